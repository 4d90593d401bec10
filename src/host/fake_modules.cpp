/*
 * Gathers the fake modules in one table, walked once to register classes and once to install Lua
 * globals, both in table order.
 */
#include "host/fakes.h"
#include "host/host.h"
#include "host/net_proto_fake.h"

namespace shipdata::host {

namespace {

// The last field may be null, but the registration function is called unchecked, so the dataset
// service, which has only globals, supplies an empty one.
const FakeModule kFakeModules[] = {
    {"script services", RegisterScriptServiceFakes, nullptr},
    {"engine", RegisterEngineFakes, nullptr},
    {"world, actors, missions and cutscenes", RegisterWorldFakes, nullptr},
    {"UI, panels and the mission signal", RegisterUiFakes, InstallUiGlobals},
    {"device, settings and resources", RegisterDeviceFakes, nullptr},
    {"network service", RegisterNetworkFakes, InstallNetworkGlobals},
    {"dataset service", [](FakeRegistry&, Host&) {}, InstallDatasetService},
};

}  // namespace

void RegisterFakes(FakeRegistry& registry, Host& host) {
  for (const FakeModule& m : kFakeModules) m.register_classes(registry, host);
}

void InstallFakeGlobals(Host& host) {
  for (const FakeModule& m : kFakeModules)
    if (m.install_globals) m.install_globals(host);
}

}  // namespace shipdata::host
