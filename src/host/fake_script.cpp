// ScriptManager and the callback parameter type of the two binding layers.
#include "host/fakes.h"
#include "host/host.h"

namespace shipdata::host {

void RegisterScriptServiceFakes(FakeRegistry& registry, Host& host) {
  ScriptServicesState& s = host.state().script;
  s.manager = std::make_shared<HostObject>("Common.ScriptManager");
  // Only the layer that USE_NATIVE_LUA selects is offered, so LuaFunctor resolves only under the
  // matching `Using`.
  registry.FunctorType(host.options().native_lua ? "NativeLua.LuaFunctor" : "VekLuax.LuaFunctor");
  registry.Class("Common.ScriptManager")
      .StaticProperty("sharedInstance", [&s](Host&, HostObject*) { return HostValue(s.manager); })
      .Method("RunFile", [](CallArgs& c) { return HostValue(c.host.RunFile(c.Text(0))); })
      .Method("IsAlive", [](CallArgs& c) { return HostValue(c.host.scheduler().IsAlive(static_cast<int>(c.Number(0)))); })
      .Method("Close", [](CallArgs& c) { return HostValue(c.host.scheduler().Close(static_cast<int>(c.Number(0)))); });
}

}  // namespace shipdata::host
