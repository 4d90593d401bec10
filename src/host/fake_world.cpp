/*
 * Models the active scene, its entities, and the cutscene and mission services, and registers the
 * classes through which scripts use them. EnterScene sets up a scene, which scripts reach through
 * WorldState.activeScene; its cutscene controller creates and removes actors. Scripts subscribe to
 * animation events on an entity's dispatcher, and the host side fires them with Raise. Mission
 * checks that scripts poll take their answers from queues in the host state, which the handlers
 * hold by reference and which must outlive them.
 */
#include "host/fake_world.h"

#include <algorithm>

#include "host/fake_engine.h"
#include "host/fakes.h"
#include "host/host.h"

namespace shipdata::host {

// Each name here becomes a pair of script methods in RegisterWorldFakes, such as
// AddEventHandler_Hit and RemoveEventHandler_Hit. The name is also the key that Raise uses, so the
// spelling must agree with what the host side raises.
const char* const kAnimEvents[5] = {"ActionBegin", "ActionEnd", "Missile", "Hit", "BladeBegin"};

// The event isn't checked against kAnimEvents: an unknown name gets a new, empty handler list, and
// no handler runs.
int AnimEventDispatcher::Raise(Host& host, const std::string& event) { return handlers[event].Raise(host); }

// An entity without a name is told apart by its code, so an unnamed one with code 7 ends in "#7",
// while a named one shows the name in parentheses.
std::string Entity::Describe() const {
  std::string shown(ShortTypeName(type()));
  return name.empty() ? shown + "#" + NumberText(code) : shown + "(" + name + ")";
}

std::shared_ptr<Entity> CutsceneController::Create(const std::string& type, double id, const std::string& name,
                                                   double x, double y) {
  auto actor = std::make_shared<Entity>(type);
  actor->template_id = id;
  actor->name = name;
  actor->x = x;
  actor->y = y;
  // The counter only moves forward here, and Destroy doesn't turn it back, so a removed actor's
  // code is not handed to the next one.
  actor->code = next_code++;
  actors.push_back(actor);
  return actor;
}

bool CutsceneController::Destroy(double code) {
  // Exact comparison of the numbers is enough, because scripts pass back a code they read from an
  // actor. Destroying the same code twice gives true, then false.
  auto it = std::find_if(actors.begin(), actors.end(), [&](const auto& a) { return a->code == code; });
  if (it == actors.end()) return false;
  actors.erase(it);
  return true;
}

std::shared_ptr<Entity> WorldFakeState::NewLocalPlayer(int level) {
  auto player = std::make_shared<Entity>("KelmScene.LocalPlayer");
  player->level = level;
  player->code = 1;
  player->name = "LocalPlayer";
  return player;
}

// Replaces the active scene as a whole, so the former player, controller and actors are no longer
// reachable through it. A negative level means no local player, while level 0 still makes one.
// Without a controller, that field keeps what the new Scene starts with.
std::shared_ptr<Scene> WorldFakeState::EnterScene(const std::string& name, int level, bool with_controller) {
  active_scene = std::make_shared<Scene>(name);
  if (level >= 0) active_scene->local_player = NewLocalPlayer(level);
  if (with_controller) active_scene->cutscene_controller = std::make_shared<CutsceneController>();
  return active_scene;
}

namespace {

Entity* AsEntity(HostObject* self) { return dynamic_cast<Entity*>(self); }

// Serves members that scripts may call but that change no state here; the result is an empty
// value.
MethodFn Nothing() {
  return [](CallArgs&) { return HostValue(); };
}

// The next answer of a polled check; true once the list runs out.
HostValue Next(std::deque<bool>& answers) {
  // With the answers false, false queued, a polling script sees false twice and then true from
  // there on, so a wait loop comes to an end without further setup.
  if (answers.empty()) return HostValue(true);
  // The answer is copied out first, because pop_front returns nothing and ends the life of the
  // front element.
  bool answer = answers.front();
  answers.pop_front();
  return HostValue(answer);
}

}  // namespace

void RegisterWorldFakes(FakeRegistry& registry, Host& host) {
  WorldFakeState& w = host.state().world;

  auto dispatcher = registry.Class("KelmScene.AnimEventDispatcher");
  dispatcher.Method("ClearAllSigSlots", [](CallArgs& c) {
    // Empties the lists in place and leaves the event names as keys, so handlers can be added
    // again afterwards.
    for (auto& [name, list] : c.Self<AnimEventDispatcher>()->handlers) list.Clear();
    return HostValue();
  });
  for (const char* event : kAnimEvents) {
    // The handlers run long after this loop has ended, so each lambda captures its own copy of the
    // string, not the loop variable.
    std::string name = event;
    dispatcher.Method("AddEventHandler_" + name, [name](CallArgs& c) {
      return HostValue(c.Self<AnimEventDispatcher>()->handlers[name].Add(c.Function(0)));
    });
    dispatcher.Method("RemoveEventHandler_" + name, [name](CallArgs& c) {
      return HostValue(c.Self<AnimEventDispatcher>()->handlers[name].Remove(c.Object(0)));
    });
  }

  // Both position properties build a new vector at each read. Changing x on the result therefore
  // doesn't move the entity; the coordinates live in its own x, y and z.
  registry.Class("KelmScene.Entity")
      .Property("position2d", [](Host&, HostObject* self) { return HostValue(std::make_shared<Vec2>(AsEntity(self)->x, AsEntity(self)->y)); })
      .Property("position",
                [](Host&, HostObject* self) {
                  Entity* e = AsEntity(self);
                  return HostValue(std::make_shared<Vec3>(e->x, e->y, e->z));
                })
      .Property("code", [](Host&, HostObject* self) { return HostValue(AsEntity(self)->code); })
      .Property("animationEventDispatcher", [](Host&, HostObject* self) { return HostValue(AsEntity(self)->dispatcher); });
  registry.Class("KelmScene.Character", "KelmScene.Entity").Method("RunASMCmd", [](CallArgs& c) {
    // The command is only noted, in call order, and not interpreted. The script gets true whatever
    // the text says.
    c.Self<Entity>()->commands.push_back(c.Text(0));
    return HostValue(true);
  });
  registry.Class("KelmScene.Player", "KelmScene.Character")
      .Method("GetProp_Level", [](CallArgs& c) { return HostValue(c.Self<Entity>()->level); })
      .Method("GetProp_Name", [](CallArgs& c) { return HostValue(c.Self<Entity>()->name); });
  registry.Class("KelmScene.LocalPlayer", "KelmScene.Player");
  registry.Class("KelmScene.RemotePlayer", "KelmScene.Player");
  registry.Class("KelmScene.Cutscene.PlayerActor", "KelmScene.Player");
  registry.Class("KelmScene.Cutscene.NpcActor", "KelmScene.Character");
  registry.Class("KelmScene.Cutscene.MonsterActor", "KelmScene.Character");
  registry.Enum("Common.Camp", {{"Neutral", 0}, {"Friendly", 1}, {"Hostile", 2}});
  registry.Enum("Common.Career", {{"Undefine", 0}, {"Career1", 1}, {"Career2", 2}, {"Career3", 3},
                                  {"Career4", 4}, {"Career5", 5}, {"Career6", 6}});

  registry.Class("KelmScene.CameraControl")
      .Method("ViewCameraByPath", Nothing(), Reach::Offered)
      .Method("BackToLocalPlayerImmediately", Nothing(), Reach::Offered)
      .Method("WatchNpc", Nothing(), Reach::Offered)
      .Method("WatchActor", Nothing(), Reach::Offered)
      .Method("BackToLocalPlayer", Nothing(), Reach::Offered);

  // Shorthand for the typed receiver. The methods below capture it by copy, since this local is
  // gone by the time a script calls them.
  auto controller = [](CallArgs& c) { return c.Self<CutsceneController>(); };
  // Monsters and NPCs take id, name, x, y. Players take name, x, y, which shifts the argument
  // indexes by one, and their template id is set to 0.
  registry.Class("KelmScene.Cutscene.CutsceneController")
      .Method("CreateMonster",
              [controller](CallArgs& c) {
                return HostValue(controller(c)->Create("KelmScene.Cutscene.MonsterActor", c.Number(0), c.Text(1),
                                                       c.Number(2), c.Number(3)));
              })
      .Method("CreateNpc",
              [controller](CallArgs& c) {
                return HostValue(controller(c)->Create("KelmScene.Cutscene.NpcActor", c.Number(0), c.Text(1),
                                                       c.Number(2), c.Number(3)));
              })
      .Method("CreatePlayer",
              [controller](CallArgs& c) {
                return HostValue(
                    controller(c)->Create("KelmScene.Cutscene.PlayerActor", 0, c.Text(0), c.Number(1), c.Number(2)));
              })
      .Method("DestroyActorById", [controller](CallArgs& c) { return HostValue(controller(c)->Destroy(c.Number(0))); })
      .Method("DestroyActor",
              [controller](CallArgs& c) {
                // An argument that isn't an entity gives null, and the && then yields false before
                // the code is read. Removal goes by the actor's code, as in DestroyActorById.
                auto actor = c.ObjectAs<Entity>(0);
                return HostValue(actor && controller(c)->Destroy(actor->code));
              })
      .Method("DestroyAllActors",
              [controller](CallArgs& c) {
                controller(c)->actors.clear();
                return HostValue();
              },
              Reach::Offered);

  registry.Class("VekScene.BaseScene").Property("name", [](Host&, HostObject* self) {
    auto* s = dynamic_cast<Scene*>(self);
    return s ? HostValue(s->name) : HostValue();
  });
  registry.Class("KelmScene.Scene", "VekScene.BaseScene")
      .Method("GetLocalPlayer", [](CallArgs& c) { return HostValue(c.Self<Scene>()->local_player); })
      .Property("cutsceneController", [](Host&, HostObject* self) { return HostValue(static_cast<Scene*>(self)->cutscene_controller); })
      .StaticMethod("GetCameraControl", [&w](CallArgs&) { return HostValue(w.camera_control); });
  // The scene is looked up at each read, so after EnterScene scripts get the new one without
  // registering again.
  registry.Class("KelmScene.WorldState").StaticProperty("activeScene", [&w](Host&, HostObject*) {
    return HostValue(w.active_scene);
  });
  registry.Class("Common.TransformUtil")
      .StaticMethod("GetCameraControl", [&w](CallArgs&) { return HostValue(w.camera_control); }, Reach::Offered);

  MissionFakeState& m = host.state().missions;
  registry.Class("NewMission.MissionManager")
      .StaticProperty("Instance", [&m](Host&, HostObject*) { return HostValue(m.manager); })
      .Property("MissUI", [&m](Host&, HostObject*) { return HostValue(m.mission_ui); });
  registry.Class("NewMission.MissionUI")
      .Method("OpenCutScenePanel", Nothing(), Reach::Offered)
      .Method("IsCutSceneAllDone", [&m](CallArgs&) { return Next(m.cutscene_all_done); }, Reach::Offered)
      .Method("CanPlayNextCameraMove", [&m](CallArgs&) { return Next(m.can_play_next_camera_move); }, Reach::Offered);
  // OpenDialogBox, CloseDialogBox and IdleAllActors are only declared: their calls are logged.
  auto player = [](CallArgs& c) { return c.Self<CutscenePlayer>(); };
  // Turns a pointer to a bool member into a getter. The inner lambda copies the pointer, so it
  // doesn't depend on this function's parameter after the return.
  auto flag = [](bool CutscenePlayer::*field) {
    return [field](Host&, HostObject* self) { return HostValue(static_cast<CutscenePlayer*>(self)->*field); };
  };
  // isLoading is a constant false because Load does its work within the call and returns the
  // outcome; a script doesn't see a state in between. Unload, Play and Stop use the comma operator
  // to run the player's method and then return an empty value.
  registry.Class("KelmScene.USCutscene")
      .StaticProperty("Instance", [&m](Host&, HostObject*) { return HostValue(m.cutscene); })
      .Property("isLoading", [](Host&, HostObject*) { return HostValue(false); })
      .Property("isLoaded", flag(&CutscenePlayer::loaded))
      .Property("isPlaying", flag(&CutscenePlayer::playing))
      .Property("sourceFileName",
                [](Host&, HostObject* self) { return HostValue(static_cast<CutscenePlayer*>(self)->source_file_name); })
      .Method("Load",
              [player](CallArgs& c) {
                std::string error;
                bool ok = player(c)->Load(c.host.options().cutscene_folder, c.Text(0), &error);
                // A failed load doesn't raise a Lua error: the reason goes to the console and the
                // script gets false, so it has to check the result.
                if (!ok) c.host.console().print("USCutscene.Load: " + error);
                return HostValue(ok);
              })
      .Method("Unload", [player](CallArgs& c) { return player(c)->Unload(), HostValue(); })
      .Method("Play", [player](CallArgs& c) { return player(c)->Play(), HostValue(); })
      .Method("Stop", [player](CallArgs& c) { return player(c)->Stop(), HostValue(); })
      .Method("FindActor", [player](CallArgs& c) { return HostValue(player(c)->FindActor(c.Text(0))); });
}

}  // namespace shipdata::host
