// Fake world state: the active scene, its local player, entities with their animation events, the
// cutscene controller and its actors, the camera control.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/callbacks.h"
#include "host/fake_cutscene.h"
#include "host/value.h"

namespace shipdata::host {

// The animation events an entity's dispatcher offers, in declaration order.
extern const char* const kAnimEvents[5];

class AnimEventDispatcher : public HostObject {
 public:
  AnimEventDispatcher() : HostObject("KelmScene.AnimEventDispatcher") {}
  std::map<std::string, CallbackList> handlers;  // by event name
  // Host side: the event happens; gives the number of handlers called.
  int Raise(Host& host, const std::string& event);
};

// Entities, characters, players and cutscene actors; `type` says which.
class Entity : public HostObject {
 public:
  explicit Entity(std::string type) : HostObject(std::move(type)) {}
  std::string Describe() const override;
  double x = 0, y = 0, z = 0;  // position2d is (x, y)
  double code = 0;
  std::string name;
  double template_id = 0;  // monster or NPC id of a cutscene actor
  int level = 1;
  std::shared_ptr<AnimEventDispatcher> dispatcher = std::make_shared<AnimEventDispatcher>();
  std::vector<std::string> commands;  // every RunASMCmd text, in order
};

class CutsceneController : public HostObject {
 public:
  CutsceneController() : HostObject("KelmScene.Cutscene.CutsceneController") {}
  std::vector<std::shared_ptr<Entity>> actors;
  double next_code = 1001;
  std::shared_ptr<Entity> Create(const std::string& type, double id, const std::string& name, double x, double y);
  bool Destroy(double code);
};

class Scene : public HostObject {
 public:
  explicit Scene(std::string name) : HostObject("KelmScene.Scene"), name(std::move(name)) {}
  std::string name;
  std::shared_ptr<Entity> local_player;    // of type KelmScene.LocalPlayer
  std::shared_ptr<CutsceneController> cutscene_controller;
};

struct WorldFakeState {
  std::shared_ptr<Scene> active_scene;
  std::shared_ptr<HostObject> camera_control = std::make_shared<HostObject>("KelmScene.CameraControl");

  // A scene made active, with a local player of `level` (none when level < 0) and, when asked, a
  // cutscene controller.
  std::shared_ptr<Scene> EnterScene(const std::string& name, int level, bool with_controller = false);
  static std::shared_ptr<Entity> NewLocalPlayer(int level);
};

// Missions, their UI and the cutscene player.
struct MissionFakeState {
  std::shared_ptr<HostObject> manager = std::make_shared<HostObject>("NewMission.MissionManager");
  std::shared_ptr<HostObject> mission_ui = std::make_shared<HostObject>("NewMission.MissionUI");
  std::shared_ptr<CutscenePlayer> cutscene = std::make_shared<CutscenePlayer>();
  // Answers of the polled checks, taken one per call; true once they run out.
  std::deque<bool> cutscene_all_done;
  std::deque<bool> can_play_next_camera_move;
};

}  // namespace shipdata::host
