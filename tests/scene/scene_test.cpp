// The scene scripts of the sample client on the stand-in host's event log: the new-mission hint, the
// panel hooks, the script-component callbacks, the cutscene helper and the three samples.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "common/console.h"
#include "host/host.h"

namespace shipdata::host {
namespace {

const std::string kClient = std::string(SHIPDATA_SOURCE_DIR) + "/Client/Assets/Shipdata";

// Each test starts a host, builds the fake panels and scene its script will look for, runs the
// script as a thread and steps frames by hand. Results are read from the console, the event log,
// the scheduler's exit codes and the fake UI state.
class SceneTest : public ::testing::Test {
 protected:
  // Startup's own output is cleared from the console and the event log, so tests can compare
  // complete line lists and exact call counts. A second call replaces the host, and with it the
  // Lua state, the scheduler and the fake state.
  Host& Start() {
    HostOptions options;
    options.script_root = kClient + "/LuaRoot";
    options.dataset_folder = kClient + "/Database/CHS";
    host_ = std::make_unique<Host>(&console_, options);
    EXPECT_TRUE(host_->RunChunk("Startup")) << console_.log();
    console_.clear();
    host_->log().Clear();
    return *host_;
  }
  // The trace-mission panel with its button and logo, and the main panel with the chat list's body.
  std::shared_ptr<PhysicsBody> BuildPanels(bool with_button = true) {
    // Passing false for with_button leaves the trace panel open but without the button path, the
    // case in which the hint script finds nothing to attach its arrow to. button_ then stays
    // unset, so such a test must not click it.
    FakeState& s = host_->state();
    s.ui.trace_panel = s.ui.OpenPanel(s.engine, "NewMission.TraceMissionPanel", "TraceMissionPanel");
    if (with_button) {
      // Kept in the fixture because tests pass this same object to Click later.
      button_ = s.engine.MakePath(*s.ui.trace_panel->owner(), "Anchor/Offset/TraceButton");
      s.engine.MakePath(*s.ui.trace_panel->owner(), "Anchor/Offset/TraceButton/MissTypeLogo");
    }
    auto main = s.ui.OpenPanel(s.engine, "Common.MainPanel", "MainPanel");
    // The script looks the chat list up by path, so this string has to match the one it uses. The
    // body placed there is returned to let a test see that the script made it kinematic.
    auto list = s.engine.MakePath(*main->owner(), "Bottom/Chat/Window-G/Window-G/Chat-Panel/All");
    return s.engine.AddComponent(list, std::make_shared<PhysicsBody>());
  }
  std::vector<std::string> Lines() const { return console_.lines(); }

  // The host keeps a pointer to this console, so the console is declared first and outlives it.
  Console console_ = Console::Capturing();
  std::unique_ptr<Host> host_;
  std::shared_ptr<SceneObject> button_;
};

// Parentheses choose the count and character constructor, giving thirty x characters. Braces would
// build a two-character string from the values 30 and 'x'. It is the second line the hint script
// prints.
const std::string kXs(30, 'x');

TEST_F(SceneTest, PlayerAboveLevelTenRunsTheHintToItsEnd) {
  Host& host = Start();
  auto body = BuildPanels();
  // Level 11 is already past the limit of 10, so the script's first level check ends its loop.
  host.state().world.EnterScene("map21", 11);
  int id = host.RunFile("Scene/NewMissionHint.lua");
  host.RunFrames(3);
  EXPECT_FALSE(host.scheduler().IsAlive(id));
  EXPECT_EQ(host.scheduler().ExitCode(id), 0);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"map21", kXs}));
  EXPECT_TRUE(body->kinematic);
  EXPECT_EQ(host.state().ui.accept_task_handlers.size(), 0u) << "the exit function removed the handler";
  // A single level read shows that the thread finished on its first check instead of waiting for
  // another poll.
  EXPECT_EQ(host.log().Count("LocalPlayer:GetProp_Level()"), 1);
}

TEST_F(SceneTest, PlayerAtLevelTenIsPolledEveryTwoSeconds) {
  Host& host = Start();
  BuildPanels();
  // Level 10 still counts as too low: the script goes on only above 10, so the thread stays alive
  // here. The scene is kept so that the level can be raised later.
  auto scene = host.state().world.EnterScene("map21", 10);
  int id = host.RunFile("Scene/NewMissionHint.lua");
  host.RunFrames(100);  // 5 s at 50 ms a frame: polls at 0, 2000 and 4000 ms
  EXPECT_TRUE(host.scheduler().IsAlive(id));
  std::vector<double> polls;
  for (const auto& e : host.log().events())
    if (e.text == "LocalPlayer:GetProp_Level()") polls.push_back(e.time_ms);
  // Asserted, not merely expected, because the lines below index the polls and would read past the
  // end of a shorter list.
  ASSERT_EQ(polls.size(), 3u);
  EXPECT_EQ(polls[1] - polls[0], 2000);
  EXPECT_EQ(polls[2] - polls[1], 2000);
  scene->local_player->level = 11;
  // 41 frames of 50 ms are 2050 ms, just over one 2000 ms polling interval, so at least one poll
  // sees the new level wherever in the interval the change falls.
  host.RunFrames(41);
  EXPECT_FALSE(host.scheduler().IsAlive(id));
}

TEST_F(SceneTest, ArrowsListenersAndTheirCleanUp) {
  Host& host = Start();
  BuildPanels();
  auto scene = host.state().world.EnterScene("map21", 5);
  UiFakeState& ui = host.state().ui;
  int id = host.RunFile("Scene/NewMissionHint.lua");
  // Gives the thread time to register its handler. A mission accepted earlier would find no
  // handler to call.
  host.RunFrames(2);
  // Two missions while the first arrow is shown: one arrow, one listener.
  EXPECT_EQ(ui.AcceptTask(host, 101), 1);
  // The second mission still reaches the handler, but the open arrow is reused, so both counts
  // below stay at one.
  EXPECT_EQ(ui.AcceptTask(host, 102), 1);
  EXPECT_EQ(ui.arrows_made, 1);
  EXPECT_EQ(ui.ListenerCount(), 1);
  // A click closes the arrow and removes the listener; the next mission shows a new one.
  EXPECT_EQ(ui.Click(host, button_), 1);
  // The arrow object remains after the click and is marked as closed, which is why its flag can
  // still be read.
  EXPECT_FALSE(ui.arrow->open);
  EXPECT_EQ(ui.ListenerCount(), 0);
  EXPECT_EQ(ui.AcceptTask(host, 103), 1);
  EXPECT_EQ(ui.arrows_made, 2);
  EXPECT_EQ(ui.ListenerCount(), 1);
  // Passing level 10 ends the thread: handler, listener and arrow are gone.
  scene->local_player->level = 11;
  // The thread notices the level at its next poll, and 2050 ms covers a full interval.
  host.RunFrames(41);
  EXPECT_FALSE(host.scheduler().IsAlive(id));
  EXPECT_EQ(ui.ListenerCount(), 0);
  EXPECT_FALSE(ui.arrow->open);
  EXPECT_EQ(ui.accept_task_handlers.size(), 0u);
  // One removal comes from the click on the first arrow, the other from the thread's exit while
  // the second arrow was still open.
  EXPECT_EQ(host.log().Count("UIBridge.RemoveClickListener"), 2);
}

// The road of an in-game event through the whole start-up: the scene thread starts the hint, accepting a
// mission fires the signal, the arrow appears with a listener, a click closes it, and passing level 10
// takes everything down.
TEST_F(SceneTest, AcceptedMissionRoadEndToEnd) {
  Host& host = Start();
  BuildPanels();
  auto scene = host.state().world.EnterScene("map21", 3);
  // Global/__main__.lua is run before Scene/__main__.lua, and the test does not name
  // NewMissionHint.lua at all: the scene thread has to start it. Positive results are thread ids.
  ASSERT_GT(host.RunFile("Global/__main__.lua"), 0);
  ASSERT_GT(host.RunFile("Scene/__main__.lua"), 0);
  host.RunFrames(2);
  UiFakeState& ui = host.state().ui;
  EXPECT_EQ(ui.AcceptTask(host, 2001), 1);
  // The pointer is tested first because there is no arrow object until one has been shown.
  EXPECT_TRUE(ui.arrow && ui.arrow->open);
  EXPECT_EQ(ui.Click(host, button_), 1);
  EXPECT_FALSE(ui.arrow->open);
  scene->local_player->level = 11;
  // At 50 ms a frame this is 3000 ms: up to 2000 ms for the next level poll, and the rest for the
  // other threads to finish, so that none is alive below.
  host.RunFrames(60);
  EXPECT_EQ(host.scheduler().alive_count(), 0);
  EXPECT_EQ(ui.accept_task_handlers.size(), 0u);
  // Several threads print here, so each expected line is searched for without fixing the order or
  // ruling out other lines.
  std::vector<std::string> lines = Lines();
  for (const std::string& expected : std::vector<std::string>{"onExit: Scene/__main__.lua", "map21", kXs, "onExit: Global/__main__.lua",
                                      "lua GCSets exit."})
    EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
  // Collects the log entries about the mission, the hint effect and the click listener, adding an
  // entry once even if it matches several of the words. The check asks for at least four, and a
  // failure prints the whole log.
  std::vector<std::string> steps;
  for (const std::string& text : host.log().Texts())
    if (text.find("AcceptTask") != std::string::npos || text.find("MissHintEffect") != std::string::npos ||
        text.find("ClickListener") != std::string::npos)
      steps.push_back(text);
  EXPECT_GE(steps.size(), 4u) << ::testing::PrintToString(host.log().Texts());
}

TEST_F(SceneTest, MissingTraceButtonEndsTheThreadFromInsideTheHandler) {
  Host& host = Start();
  // The panel itself exists, so the script gets as far as looking for the button inside it.
  BuildPanels(false);
  host.state().world.EnterScene("map21", 5);
  int id = host.RunFile("Scene/NewMissionHint.lua");
  host.RunFrames(2);
  // The handler runs during this call and ends its own thread. The thread's exit function must
  // still take the handler out of the list, although that handler is what is being executed.
  host.state().ui.AcceptTask(host, 7);
  host.RunFrames(1);
  EXPECT_FALSE(host.scheduler().IsAlive(id));
  // Code 1 stands for the missing button, distinct from 0 for a normal end and 2 for a missing
  // world state or signal root.
  EXPECT_EQ(host.scheduler().ExitCode(id), 1);
  EXPECT_EQ(host.state().ui.arrows_made, 0);
  EXPECT_EQ(host.state().ui.accept_task_handlers.size(), 0u) << "its exit function still ran";
}

TEST_F(SceneTest, NoWorldStateOrSignalRootEndsWithCodeTwo) {
  // Each round takes a fresh host, because the assignment damages the globals of its Lua state.
  // The last case removes Game.Sig together with its parent, so the script has to check Game
  // before indexing it.
  for (const char* spoil : {"WorldState_mt = nil", "Game.Sig = nil", "Game = nil"}) {
    Host& host = Start();
    ASSERT_TRUE(host.DoString(spoil));
    int id = host.RunFile("Scene/NewMissionHint.lua");
    host.RunFrames(2);
    EXPECT_EQ(host.scheduler().ExitCode(id), 2) << spoil;
    EXPECT_EQ(host.state().ui.accept_task_handlers.size(), 0u);
    // The thread ends quietly: the exit code is the only sign of the missing globals.
    EXPECT_EQ(console_.log(), "") << spoil;
  }
}

TEST_F(SceneTest, PanelHooksAndComponentCallbacks) {
  Host& host = Start();
  auto object = host.state().engine.NewObject("StartGamePanelObject");
  std::string error;
  // Comparing names with a second GetHookedInfo call tests table identity, so the same table has
  // to come back each time. OtherPanel is not in the hooked list and leaves no line. Update runs
  // without printing, which is why the expected output goes from Start to OnEnable.
  ASSERT_TRUE(host.DoString(R"(
    local UIScene = require "UIScene"
    local names = UIScene.GetHookedInfo()
    assert(#names == 1 and names[1] == "StartGamePanel" and names == UIScene.GetHookedInfo())
    assert(UIScene.OpenScene == OpenScene and type(__Lua_Networker_NetMessageCallback) == "function")
    OpenScene("StartGamePanel", nil)
    OpenScene("OtherPanel", nil)
    require "LuaBehaviour"
    Awake() Start() Update() OnEnable() OnDisable() OnDestroy()
  )", &error)) << error;
  // Calls the hook from the host's side with a real object. The object's name follows the scene
  // line, whereas the nil passed in the chunk above adds no such line.
  EXPECT_TRUE(host.CallGlobal("OpenScene", {HostValue("StartGamePanel"), HostValue(object)}));
  EXPECT_EQ(Lines(), (std::vector<std::string>{"lua proto version: 1027",
                                               "--------------------------------------- scene name:StartGamePanel",
                                               "LuaBehaviour loaded.", "Awake", "Start", "OnEnable", "OnDisable",
                                               "OnDestroy", "--------------------------------------- scene name:StartGamePanel",
                                               "StartGamePanelObject"}));
}

TEST_F(SceneTest, CutsceneHelperFindsThePlayerWhenCalled) {
  Host& host = Start();
  std::string error;
  // This host has no cutscene folder set and no sequence loaded, and the helper calls still reach
  // the player and are logged. The 7 passes straight through, while OpenDialogBox_Test supplies
  // 11012.
  ASSERT_TRUE(host.DoString("dofile('" + kClient + "/Cutscene/base/CutsceneUtils.lua') "
                            "OpenDialogBox_Test() OpenDialogBox(7) IdleAllActors()", &error))
      << error;
  EXPECT_EQ(Lines(), (std::vector<std::string>{"CutsceneUtils loaded."}));
  EXPECT_EQ(host.log().Texts(), (std::vector<std::string>{"USCutscene:OpenDialogBox(11012)",
                                                          "USCutscene:OpenDialogBox(7)", "USCutscene:IdleAllActors()"}));
}

TEST_F(SceneTest, SamplesStageTheirScenes) {
  {
    // Every block starts its own host, so log counts and console lines do not carry over from one
    // sample to the next.
    Host& host = Start();
    auto scene = host.state().world.EnterScene("map21", 5, true);
    // Both coordinates are exact in binary, so their text is predictable. The same pair appears as
    // 12.5 and 7.25 in the CreateMonster entry and as 12.500000 and 7.250000 in the command string
    // that the script formats.
    scene->local_player->x = 12.5;
    scene->local_player->y = 7.25;
    int id = host.RunFile("test.lua");
    host.RunFrames(50);
    EXPECT_FALSE(host.scheduler().IsAlive(id));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"lua main entered.test.lua", "lua main exit."}));
    EXPECT_EQ(host.log().Count("CutsceneController:CreateMonster(508, \"testM1\", 12.5, 7.25)"), 1);
    EXPECT_EQ(host.log().Count("MonsterActor:RunASMCmd(\"anim cast,move 12.500000 7.250000,anim baseattack1\")"), 1)
        << ::testing::PrintToString(host.log().Texts());
    // The text stops at the parenthesis so that the check does not depend on the actor's id.
    EXPECT_EQ(host.log().Count("CutsceneController:DestroyActorById("), 1);
  }
  {
    Host& host = Start();
    host.state().world.EnterScene("map21", 5, true);
    // Queued answers for the script's polling. Two refusals keep it waiting, and the third call,
    // made with the queue used up, lets it go on, which gives the three calls counted below.
    host.state().missions.cutscene_all_done = {false, false};
    int id = host.RunFile("test1.lua");
    host.RunFrames(30);
    EXPECT_FALSE(host.scheduler().IsAlive(id));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"lua main entered.test1.lua", "move 73.100000 44.100000,anim battleready",
                                                 "move 72.900000 46.100000,anim battleready",
                                                 "move 72.500000 36.900000,anim battleready",
                                                 "move 74.200000 34.600000,anim battleready", "lua main exit."}));
    EXPECT_EQ(host.log().Count("MonsterActor:RunASMCmd(\"move 69.938670 40.324800,anim baseattack2,anim "
                               "baseattack1,anim battleready\")"),
              1);
    EXPECT_EQ(host.log().Count("MissionUI:IsCutSceneAllDone()"), 3);
    EXPECT_EQ(host.log().Count("CameraControl:BackToLocalPlayerImmediately()"), 1);
  }
  {
    Host& host = Start();
    host.state().world.EnterScene("map21", 5, true);
    // Four queued answers and one more call after them make the five counted below. The first wait
    // takes false and true, two calls; the second takes false, false and the call after the queue,
    // three calls.
    host.state().missions.can_play_next_camera_move = {false, true, false, false};
    int id = host.RunFile("test2.lua");
    host.RunFrames(30);
    EXPECT_FALSE(host.scheduler().IsAlive(id));
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    // The script prints a function, whose address differs between runs, so just the start is
    // compared. rfind with position 0 matches at the very beginning or not at all.
    EXPECT_EQ(lines[1].rfind("function: ", 0), 0u) << lines[1];
    EXPECT_EQ(host.log().Count("CameraControl:WatchNpc(344, 5, 1.5)"), 1);
    EXPECT_EQ(host.log().Count("LocalPlayer:RunASMCmd(\"move 58.274562 92.155300\")"), 1);
    EXPECT_EQ(host.log().Count("MonsterActor:RunASMCmd(\"anim baseattack1,anim cast,anim cast,anim cast,anim "
                               "tiaoyue,anim cast,anim cast,anim cast,anim baseattack1,anim cast,anim cast\")"),
              1);
    EXPECT_EQ(host.log().Count("MissionUI:CanPlayNextCameraMove()"), 5);
    EXPECT_EQ(host.log().Count("CameraControl:BackToLocalPlayer(11, 0.5)"), 1);
  }
  {
    Host& host = Start();
    // The same script as above, but with the last EnterScene argument false: it goes straight from
    // its entry line to its exit line and stages nothing.
    host.state().world.EnterScene("map21", 5, false);
    host.RunFile("test2.lua");
    host.RunFrames(3);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"lua main entered.test2.lua", "lua main exit."}));
  }
}

}  // namespace
}  // namespace shipdata::host
