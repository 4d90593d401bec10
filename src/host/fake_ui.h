// Fake UI: panels (components on scene objects), the UI manager, the panel manager with its one mission
// hint arrow, the mission signal group, and the UI bridge global that adds and removes click listeners.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "host/callbacks.h"
#include "host/fake_engine.h"
#include "host/value.h"

namespace shipdata::host {

// A panel: "Common.UIScene", "Common.MainPanel" or "NewMission.TraceMissionPanel".
class Panel : public Component {
 public:
  explicit Panel(std::string type) : Component(std::move(type)) {}
};

class MissHintEffect : public HostObject {
 public:
  MissHintEffect(int number, std::shared_ptr<Transform> target)
      : HostObject("Common.MissHintEffect"), number(number), target(target) {}
  std::string Describe() const override { return "MissHintEffect#" + std::to_string(number); }
  int number;
  std::weak_ptr<Transform> target;
  bool open = true;
};

struct UiFakeState {
  std::shared_ptr<HostObject> ui_manager = std::make_shared<HostObject>("Common.UIManager");
  std::shared_ptr<HostObject> panel_manager = std::make_shared<HostObject>("Common.SinglePanelMgr");
  std::map<std::string, std::shared_ptr<Panel>> panels;  // what FindScene finds, by name
  std::shared_ptr<Panel> trace_panel;                     // SinglePanelMgr.MainTraceMissionPanel
  std::shared_ptr<MissHintEffect> arrow;                  // the arrow shown now, if any
  int arrows_made = 0;
  std::map<const HostObject*, CallbackList> click_listeners;  // by scene object
  CallbackList accept_task_handlers;                          // Game.Sig.mission: AddNewAcceptTask

  // A panel on a new scene object of that name, found by FindScene under the name.
  std::shared_ptr<Panel> OpenPanel(EngineState& engine, const std::string& type, const std::string& name);
  // Host side: a click on the scene object; gives the number of listeners called.
  int Click(Host& host, const std::shared_ptr<SceneObject>& object);
  // Host side: a mission was accepted.
  int AcceptTask(Host& host, int mission_id);
  int ListenerCount() const;
};

}  // namespace shipdata::host
