/*
 * Keeps panels, click listeners, mission handlers and the hint arrow in UiFakeState and offers
 * them to scripts through registered classes and the UIBridge global. Scripts add a callback and
 * get a handle with which to remove it; the host side fires the callbacks through Click and
 * AcceptTask.
 */
#include "host/fake_ui.h"

#include "host/fakes.h"
#include "host/host.h"

namespace shipdata::host {

std::shared_ptr<Panel> UiFakeState::OpenPanel(EngineState& engine, const std::string& type, const std::string& name) {
  auto object = engine.NewObject(name);
  auto panel = engine.AddComponent(object, std::make_shared<Panel>(type));
  // Opening a name again replaces the entry, so FindScene gives the newest panel, while the
  // earlier scene object stays in the engine's list.
  panels[name] = panel;
  return panel;
}

int UiFakeState::Click(Host& host, const std::shared_ptr<SceneObject>& object) {
  // Uses find rather than operator[], so clicking an object without listeners returns 0 and adds
  // no empty list to the map.
  auto it = click_listeners.find(object.get());
  if (it == click_listeners.end()) return 0;
  return it->second.Raise(host, {HostValue(object)});
}

int UiFakeState::AcceptTask(Host& host, int mission_id) { return accept_task_handlers.Raise(host, {HostValue(mission_id)}); }

// Counts click listeners only; handlers for accepted tasks are not included.
int UiFakeState::ListenerCount() const {
  int n = 0;
  for (const auto& [object, list] : click_listeners) n += static_cast<int>(list.size());
  return n;
}

namespace {

// UIBridge.AddClickListener(sceneObject, fn) -> handle; UIBridge.RemoveClickListener(sceneObject, handle)
// -> bool. Both log like a host member.
int BridgeBody(lua_State* L, bool add) {
  Host& host = *static_cast<Host*>(lua_touserdata(L, lua_upvalueindex(1)));
  // Both call styles work: in UIBridge:AddClickListener(obj, fn) the table is in slot 1 and the
  // arguments start at 2, while with a dot they start at 1.
  int base = lua_type(L, 1) == LUA_TTABLE ? 2 : 1;
  HostValue object = host.binder().ToHost(L, base);
  if (!object.as<SceneObject>()) {
    lua_pushstring(L, add ? "AddClickListener: a scene object expected" : "RemoveClickListener: a scene object expected");
    // -1 tells the wrapper that an error text is on the stack. Raising here could jump past the
    // destructors of the C++ locals, so the wrappers call lua_error after this function has
    // returned.
    return -1;
  }
  // The key is the bare address, which doesn't keep the scene object alive. The list is created on
  // first use.
  auto& list = host.state().ui.click_listeners[object.object().get()];
  if (add) {
    if (lua_type(L, base + 1) != LUA_TFUNCTION) {
      lua_pushstring(L, "AddClickListener: a function expected");
      return -1;
    }
    host.Record("UIBridge.AddClickListener(" + object.Format() + ", function)");
    host.binder().Push(L, HostValue(list.Add(host.binder().MakeFunctor(L, base + 1))));
    return 1;
  }
  HostValue handle = host.binder().ToHost(L, base + 1);
  host.Record("UIBridge.RemoveClickListener(" + object.Format() + ", " + handle.Format() + ")");
  lua_pushboolean(L, list.Remove(handle.object()));
  return 1;
}

int AddClickListener(lua_State* L) {
  int n = BridgeBody(L, true);
  return n < 0 ? lua_error(L) : n;
}

int RemoveClickListener(lua_State* L) {
  int n = BridgeBody(L, false);
  return n < 0 ? lua_error(L) : n;
}

}  // namespace

void RegisterUiFakes(FakeRegistry& registry, Host& host) {
  UiFakeState& u = host.state().ui;
  registry.Class("Common.UIScene", "Engine.ScriptBehaviour");
  registry.Class("Common.MainPanel", "Common.UIScene");
  registry.Class("NewMission.TraceMissionPanel", "Common.UIScene");
  registry.Class("Common.LuaBehaviour", "Engine.ScriptBehaviour");
  registry.Class("Common.ArrowPanel");
  registry.Enum("Common.ArrowPanel+ArrowDir", {{"Left", 0}, {"Down", 90}, {"Right", 180}, {"Up", 270}});
  registry.Class("Common.UIManager")
      .StaticProperty("sharedInstance", [&u](Host&, HostObject*) { return HostValue(u.ui_manager); })
      .Method("FindScene", [&u](CallArgs& c) {
        auto it = u.panels.find(c.Text(0));
        return it == u.panels.end() ? HostValue() : HostValue(it->second);
      });
  registry.Class("Common.SinglePanelMgr")
      .StaticProperty("sharedInstance", [&u](Host&, HostObject*) { return HostValue(u.panel_manager); })
      .Property("MainTraceMissionPanel", [&u](Host&, HostObject*) { return HostValue(u.trace_panel); })
      .Method("SetMissHintEffect", [&u](CallArgs& c) {
        // One arrow can be open at a time, and a further request gets an empty value. Close only
        // clears the flag, so the next request replaces the closed arrow: MissHintEffect#1 is
        // followed by MissHintEffect#2.
        if (u.arrow && u.arrow->open) return HostValue();
        u.arrow = std::make_shared<MissHintEffect>(++u.arrows_made, c.ObjectAs<Transform>(0));
        return HostValue(u.arrow);
      });
  registry.Class("Common.MissHintEffect").Method("Close", [](CallArgs& c) {
    c.Self<MissHintEffect>()->open = false;
    return HostValue();
  });

  // Captured by value below, so the handler keeps the group alive after this function returns and
  // each read gives the same object.
  auto group = std::make_shared<HostObject>("Game.mission_SigGroup");
  registry.Class("Game.Sig").StaticProperty("mission", [group](Host&, HostObject*) { return HostValue(group); });
  registry.Class("Game.mission_SigGroup")
      .Method("AddEvent_AddNewAcceptTask", [&u](CallArgs& c) { return HostValue(u.accept_task_handlers.Add(c.Function(0))); })
      .Method("RemoveEvent_AddNewAcceptTask", [&u](CallArgs& c) { return HostValue(u.accept_task_handlers.Remove(c.Object(0))); });
}

void InstallUiGlobals(Host& host) {
  lua_State* L = host.L();
  lua_newtable(L);
  // BridgeBody reads the host back from upvalue 1 as a plain pointer, so the Host must outlive
  // calls to these closures.
  lua_pushlightuserdata(L, &host);
  lua_pushcclosure(L, AddClickListener, 1);
  lua_setfield(L, -2, "AddClickListener");
  lua_pushlightuserdata(L, &host);
  lua_pushcclosure(L, RemoveClickListener, 1);
  lua_setfield(L, -2, "RemoveClickListener");
  lua_setglobal(L, "UIBridge");
}

}  // namespace shipdata::host
