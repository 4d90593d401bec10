/*
 * Exposes device facts, setting services and resource loaders to scripts as registered classes.
 * The handlers keep references into the host's state and read the fields when called, so a value
 * changed after registration shows up at the next call, and that state has to outlive the
 * handlers.
 */
#include "host/fake_device.h"

#include "host/fakes.h"
#include "host/host.h"

namespace shipdata::host {

void RegisterDeviceFakes(FakeRegistry& registry, Host& host) {
  DeviceFakeState& d = host.state().device;
  registry.Class("PlatformHelper.DevicesInfo")
      .StaticMethod("GetPhoneBrand", [&d](CallArgs&) { return HostValue(d.phone_brand); })
      .StaticMethod("GetPhoneModel", [&d](CallArgs&) { return HostValue(d.phone_model); })
      .StaticMethod("GetPhoneMaxRAM", [&d](CallArgs&) { return HostValue(d.phone_max_ram); })
      .StaticMethod("GetAvavibleRAM", [&d](CallArgs&) { return HostValue(d.available_ram); })
      .StaticMethod("GetPhoneCPUName", [&d](CallArgs&) { return HostValue(d.cpu_name); })
      .StaticMethod("GetPhoneCPUFrequency", [&d](CallArgs&) { return HostValue(d.cpu_frequency); })
      .StaticMethod("GetPhoneCores", [&d](CallArgs&) { return HostValue(d.cores); });
  // Setters only: every call is in the event log.
  registry.Class("MemoryUtils");
  registry.Class("GCUtils");
  registry.Class("Common.CommonHelper.QualitySettingsEx");
  registry.Class("Common.CommonHelper.UIHelps");

  ResourceFakeState& r = host.state().resources;
  registry.Class("KelmScene.ModelPathMan+PlayerModelPathGroup")
      .Property("baseBodyPath", [](Host&, HostObject* self) { return HostValue(static_cast<ModelPathGroup*>(self)->base_body_path); })
      .Property("morphedBodyPath",
                [](Host&, HostObject* self) { return HostValue(static_cast<ModelPathGroup*>(self)->morphed_body_path); });
  registry.Class("KelmScene.ModelPathMan").StaticMethod("GetPlayerModelPathGroup", [&r](CallArgs& c) {
    double index = c.Number(0);
    // The bounds are checked while the index is still a double, because converting a negative
    // double to an unsigned type is undefined. With two groups, 1.5 passes and is cut to slot 1,
    // while 2 and -1 give an empty value.
    if (index < 0 || index >= static_cast<double>(r.model_path_groups.size())) return HostValue();
    return HostValue(r.model_path_groups[static_cast<std::size_t>(index)]);
  });
  registry.Class("KelmScene.VFXPreLoader");
  registry.Class("VekScene.ResLoader");
  registry.Class("ResourcesManager").StaticProperty("sharedInstance", [&r](Host&, HostObject*) {
    return HostValue(r.resources_manager);
  });
}

}  // namespace shipdata::host
