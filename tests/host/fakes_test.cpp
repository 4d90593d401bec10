// The binding object over the fake classes, with the declarations loaded as the helper module does.
#include <gtest/gtest.h>

#include "host/fakes.h"
#include "host_fixture.h"

namespace shipdata::host::testing {
namespace {

class FakesTest : public HostTest {
 protected:
  // Starts a host and loads the declarations into it. Call it before touching the fake state,
  // which belongs to the host it returns. The check for an empty console means that the lines a
  // test compares later come from its own steps.
  Host& StartDeclared(HostOptions options = {}) {
    Host& h = Start(options);
    Do("EngineFFI = require('EngineFFI') EngineFFI.Load()");
    EXPECT_EQ(Lines(), std::vector<std::string>{});
    return h;
  }
};

struct ExprCase {
  const char* expression;
  const char* value;
};

// Each row gets a fixture and a host of its own, so a row that changes the state, such as the one
// that destroys a monster, cannot affect another.
class Expressions : public FakesTest, public ::testing::WithParamInterface<ExprCase> {};

// A scene "Town" with a local player at level 7 and a controller, a main panel with the chat body.
TEST_P(Expressions, Evaluate) {
  Host& h = StartDeclared();
  FakeState& s = h.state();
  s.world.EnterScene("Town", 7, true);
  auto panel = s.ui.OpenPanel(s.engine, "Common.MainPanel", "MainPanel");
  // MakePath builds the nested objects and returns the innermost. Only that one receives a
  // PhysicsBody, so the row that asks "Bottom" for the component reads nil although the object
  // exists.
  auto chat = s.engine.MakePath(*panel->owner(), "Bottom/Chat/Window-G/Window-G/Chat-Panel/All");
  s.engine.AddComponent(chat, std::make_shared<PhysicsBody>());
  s.engine.screen_width = 960;
  s.engine.screen_height = 540;
  // Results are compared as text: a Boolean reads "true" or "false", and a null or absent member
  // reads "nil".
  EXPECT_EQ(Eval(GetParam().expression), GetParam().value) << GetParam().expression;
}

// Rows hold one Lua expression each; where several steps are needed, a function is defined and
// called in place. In the monster row the first DestroyActorById finds the actor and gives true,
// and the second gives false because the same code no longer names one. The number in new_3 or
// new_2 is the argument count, and new_2 leaves z at 0. There is no new_4, so it reads nil like
// other unknown members.
INSTANTIATE_TEST_SUITE_P(
    Members, Expressions,
    ::testing::Values(
        // Statics through the record, the class table and the static instance.
        ExprCase{"WorldState_mt.__static_instance.activeScene.name", "Town"},
        ExprCase{"KelmScene.WorldState.activeScene.name", "Town"},
        ExprCase{"KelmScene.WorldState.__static_instance == WorldState_mt.__static_instance", "true"},
        ExprCase{"Engine.Screen.currentResolution.width .. 'x' .. Engine.Screen.__static_instance.currentResolution.height",
                 "960x540"},
        ExprCase{"Engine.Application.isEditor", "false"},
        // Objects are wrapped by their real type.
        ExprCase{"getmetatable(Common.UIManager.sharedInstance:FindScene('MainPanel')) == MainPanel_mt", "true"},
        ExprCase{"getmetatable(WorldState_mt.__static_instance.activeScene:GetLocalPlayer()) == LocalPlayer_mt", "true"},
        ExprCase{"getmetatable(Common.UIManager.sharedInstance:FindScene('MainPanel').transform"
                 ":FindChild('Bottom/Chat/Window-G/Window-G/Chat-Panel/All'):GetComponent('PhysicsBody')) == PhysicsBody_mt",
                 "true"},
        ExprCase{"Common.UIManager.sharedInstance:FindScene('MainPanel').transform:FindChild('Bottom/Chat').sceneObject.name",
                 "Chat"},
        ExprCase{"Common.UIManager.sharedInstance:FindScene('MainPanel').transform:FindChild('Bottom/Nothing')", "nil"},
        ExprCase{"Common.UIManager.sharedInstance:FindScene('MainPanel').transform:FindChild('Bottom'):GetComponent('PhysicsBody')",
                 "nil"},
        // Host null and unknown members read nil.
        ExprCase{"Common.UIManager.sharedInstance:FindScene('NoPanel')", "nil"},
        ExprCase{"SinglePanelMgr_mt.__static_instance.sharedInstance.MainTraceMissionPanel", "nil"},
        ExprCase{"WorldState_mt.__static_instance.activeScene.NoSuchMember", "nil"},
        ExprCase{"KelmScene.Scene.NoSuchStatic", "nil"},
        // Inherited members through the declared bases, and the aliased overload.
        ExprCase{"WorldState_mt.__static_instance.activeScene:GetLocalPlayer():GetProp_Level()", "7"},
        ExprCase{"WorldState_mt.__static_instance.activeScene:GetLocalPlayer():RunASMCmd('anim cast')", "true"},
        ExprCase{"type(WorldState_mt.__static_instance.activeScene:GetLocalPlayer().SetTargetPosition2d)", "function"},
        ExprCase{"WorldState_mt.__static_instance.activeScene:GetLocalPlayer():IsInDeadZone()", "false"},
        ExprCase{"WorldState_mt.__static_instance.activeScene:GetLocalPlayer():GetProp_HpPercent()", "0"},
        // Constructors by argument count.
        ExprCase{"Engine.Vec3.new_3(1, 2, 3).z", "3"},
        ExprCase{"Engine.Vec3.new_2(1, 2).z", "0"},
        ExprCase{"Engine.Vec3.new_4", "nil"},
        ExprCase{"Engine.Vec2.new_2(4, 5).y", "5"},
        // Enumerations.
        ExprCase{"Common.ArrowPanel.ArrowDir.Down + Common.ArrowPanel.ArrowDir.Up", "360"},
        ExprCase{"Common.Career.Undefine", "0"},
        // Members the host offers without a declaration.
        ExprCase{"type(KelmScene.Scene.GetCameraControl().WatchNpc)", "function"},
        ExprCase{"Common.TransformUtil.GetCameraControl() == KelmScene.Scene.GetCameraControl()", "true"},
        ExprCase{"NewMission.MissionManager.Instance.MissUI:IsCutSceneAllDone()", "true"},
        // A UInt64 code passes where UInt32 is declared.
        ExprCase{"(function() local c = KelmScene.WorldState.activeScene.cutsceneController "
                 "local m = c:CreateMonster(508, 'testM1', 1.5, 2) "
                 "return tostring(c:DestroyActorById(m.code)) .. ' ' .. tostring(c:DestroyActorById(m.code)) end)()",
                 "true false"},
        // Game.Sig's mission group, through the static instance and directly.
        ExprCase{"Game.Sig.__static_instance.mission == Game.Sig.mission", "true"}));

TEST_F(FakesTest, StaticWritesReachTheHost) {
  Host& h = StartDeclared();
  Do("Engine.Physics.gravity = Engine.Vec3.new_3(0, 0, 0)");
  // Index 1 is y. The write goes through the class table, and the read below through the static
  // instance, so both must reach the same host value.
  EXPECT_EQ(h.state().engine.gravity[1], 0);
  EXPECT_EQ(Eval("Engine.Physics.__static_instance.gravity.y"), "0");
  // The right-hand side is evaluated first, so the constructor is logged before the assignment.
  // Reading gravity in the line above leaves no entry.
  EXPECT_EQ(h.log().Texts(), (std::vector<std::string>{"Vec3.new_3(0, 0, 0)", "Physics.gravity = Vec3(0, 0, 0)"}));
  std::string error;
  EXPECT_FALSE(h.DoString("Engine.Application.isEditor = true", &error));
  EXPECT_NE(error.find("Application.isEditor is read-only"), std::string::npos) << error;
  // A refused write must leave no trace in the log, which would otherwise report a change that did
  // not happen.
  EXPECT_EQ(h.log().Count("Application.isEditor"), 0);
}

// Each error must carry the script's name for the constructor and the position of the first bad
// argument. An argument left out is told apart from one of the wrong type: new_3(1, 2) complains
// of "no value" in position 3.
TEST_F(FakesTest, BadConstructorCallsNameTheConstructor) {
  Host& h = StartDeclared();
  struct {
    const char* code;
    const char* error;
  } cases[] = {
      {"Engine.Vec3.new_3('a', 2, 3)", "bad argument #1 to 'new_3' (number expected, got string)"},
      {"Engine.Vec3.new_3(1, 2)", "bad argument #3 to 'new_3' (number expected, got no value)"},
      {"Engine.Vec2.new_2(1, {})", "bad argument #2 to 'new_2' (number expected, got table)"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(h.DoString(c.code, &error)) << c.code;
    // Searched for as a part of the text, since the error may have the chunk name and line in
    // front of it.
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST_F(FakesTest, SettersAndCallsAreLoggedInOrder) {
  Host& h = StartDeclared();
  FakeState& s = h.state();
  auto panel = s.ui.OpenPanel(s.engine, "Common.MainPanel", "MainPanel");
  // The pointer is kept so that the write made in Lua can be checked on the C++ object itself.
  auto body = s.engine.AddComponent(s.engine.MakePath(*panel->owner(), "A/B"), std::make_shared<PhysicsBody>());
  Do("local b = Common.UIManager.sharedInstance:FindScene('MainPanel').transform:FindChild('A/B'):GetComponent('PhysicsBody') "
     "b.kinematic = true "
     "GCUtils.SetGCMiniInterval(300) "
     "Common.CommonHelper.QualitySettingsEx.SetQualitySettings('Orsk')");
  EXPECT_TRUE(body->kinematic);
  // Method calls, static calls and property writes are logged, but the reads of sharedInstance and
  // transform in the same chain are not. Opening the panel and building the path from C++ add no
  // entries either.
  EXPECT_EQ(h.log().Texts(), (std::vector<std::string>{
                                 "UIManager:FindScene(\"MainPanel\")", "Transform:FindChild(\"A/B\")",
                                 "Transform:GetComponent(\"PhysicsBody\")", "PhysicsBody.kinematic = true",
                                 "GCUtils.SetGCMiniInterval(300)", "QualitySettingsEx.SetQualitySettings(\"Orsk\")"}));
}

// A handle is opaque to the script, which sees a userdata. It works for one removal: the first
// gives true, and the second, with the same handle, false.
TEST_F(FakesTest, HandlesGoOutAndComeBack) {
  StartDeclared();
  Do("local g = Game.Sig.__static_instance.mission "
     "local h = g:AddEvent_AddNewAcceptTask(function() end) "
     "first = tostring(g:RemoveEvent_AddNewAcceptTask(h)) second = tostring(g:RemoveEvent_AddNewAcceptTask(h)) "
     "kind = type(h)");
  EXPECT_EQ(Eval("first .. ' ' .. second .. ' ' .. kind"), "true false userdata");
}

// The handler belongs to the thread that added it; so does the listener the handler adds, and `exit`
// inside the listener ends that thread after the handler's own exit function was registered.
TEST_F(FakesTest, CallbacksActOnTheThreadThatHandedThemOver) {
  Write("Hint.lua", R"lua(
    function main()
      atexit(function() print("end " .. LuaThread.GetSourceFile()) end)
      local group = Game.Sig.__static_instance.mission
      group:AddEvent_AddNewAcceptTask(function(id)
        atexit(function() print("cleanup " .. id) end)
        local button = Common.UIManager.sharedInstance:FindScene("MainPanel").transform:FindChild("Button").sceneObject
        UIBridge.AddClickListener(button, function(o) print("click " .. o.name) exit(2) end)
      end)
      while true do yield() end
    end)lua");
  Host& h = StartDeclared();
  FakeState& s = h.state();
  auto panel = s.ui.OpenPanel(s.engine, "Common.MainPanel", "MainPanel");
  auto button = s.engine.MakePath(*panel->owner(), "Button");
  int id = h.RunFile("Hint.lua");
  // Lets main run as far as its endless yield loop, so that the handler is registered and the
  // thread is alive but idle when the event comes.
  h.RunFrames(2);
  // The result is the number of handlers called. The handler registers the second exit function
  // and the click listener, which the next line counts.
  EXPECT_EQ(s.ui.AcceptTask(h, 7), 1);
  EXPECT_EQ(s.ui.ListenerCount(), 1);
  EXPECT_TRUE(h.scheduler().IsAlive(id));
  EXPECT_EQ(s.ui.Click(h, button), 1);
  // The thread is already dead when Click returns; exit inside the listener does not wait for the
  // next frame.
  EXPECT_FALSE(h.scheduler().IsAlive(id));
  EXPECT_EQ(h.scheduler().ExitCode(id), 2);
  h.RunFrames(2);
  // Exit functions run in the order in which they were registered, so main's "end" line comes
  // before the handler's "cleanup 7". The two extra frames before this check would show an exit
  // function that ran a second time.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"click Button", "end Hint.lua", "cleanup 7"}));
}

TEST_F(FakesTest, AnimationEventHandlerRemovingItselfFiresOnce) {
  Host& h = StartDeclared();
  auto scene = h.state().world.EnterScene("Town", 3);
  // handle is declared in a statement of its own because a Lua local is not visible inside its own
  // initialiser; written as one statement, the function would read a global named handle instead.
  // AddEventHandler_Jump reads nil, since there is no such member.
  Do("local d = KelmScene.WorldState.activeScene:GetLocalPlayer().animationEventDispatcher "
     "local handle handle = d:AddEventHandler_Hit(function() d:RemoveEventHandler_Hit(handle) print('hit') end) "
     "print(tostring(d.AddEventHandler_Jump))");
  auto& dispatcher = *scene->local_player->dispatcher;
  // Raise returns how many handlers it called. The handler removes itself while it is being
  // called, so the first event must still complete and the second must find none.
  EXPECT_EQ(dispatcher.Raise(h, "Hit"), 1);
  EXPECT_EQ(dispatcher.Raise(h, "Hit"), 0);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"nil", "hit"}));
}

TEST_F(FakesTest, OneArrowAtATime) {
  Host& h = StartDeclared();
  FakeState& s = h.state();
  s.ui.trace_panel = s.ui.OpenPanel(s.engine, "NewMission.TraceMissionPanel", "TraceMissionPanel");
  s.engine.MakePath(*s.ui.trace_panel->owner(), "Anchor/Offset/TraceButton/MissTypeLogo");
  // While the first effect is open, a second request gives nil. After Close the next one succeeds
  // and is numbered 2, so the refused request used up no number.
  Do("local m = SinglePanelMgr_mt.__static_instance.sharedInstance "
     "local logo = m.MainTraceMissionPanel.transform:FindChild('Anchor/Offset/TraceButton/MissTypeLogo') "
     "a = m:SetMissHintEffect(logo) b = m:SetMissHintEffect(logo) a:Close() c = m:SetMissHintEffect(logo)");
  EXPECT_EQ(Eval("tostring(a) .. ' ' .. tostring(b) .. ' ' .. tostring(c)"), "MissHintEffect#1 nil MissHintEffect#2");
  EXPECT_EQ(Eval("getmetatable(SinglePanelMgr_mt.__static_instance.sharedInstance.MainTraceMissionPanel) == TraceMissionPanel_mt"),
            "true");
}

TEST_F(FakesTest, PolledAnswersComeInOrder) {
  Host& h = StartDeclared();
  // The list is a queue of answers, one used for each call. Once both are gone the third call
  // gives true, the answer for an empty list.
  h.state().missions.can_play_next_camera_move = {false, false};
  Do("local ui = NewMission.MissionManager.Instance.MissUI "
     "answers = tostring(ui:CanPlayNextCameraMove()) .. tostring(ui:CanPlayNextCameraMove()) .. tostring(ui:CanPlayNextCameraMove())");
  EXPECT_EQ(Eval("answers"), "falsefalsetrue");
}

TEST_F(FakesTest, HostCallsScriptEntryPoints) {
  Host& h = StartDeclared();
  auto object = h.state().engine.NewObject("StartGamePanel");
  // Both functions sit on one line of the chunk, which is why the error below is reported at
  // "(host):1".
  Do("function OpenScene(name, obj) print(name .. ' ' .. tostring(obj and obj.name)) return 5 end "
     "function Broken() error('broken') end");
  HostValue result;
  // Covers a call with a result and, just below, one without. Leaving out the second argument
  // makes obj nil in the script, hence "Other nil".
  EXPECT_TRUE(h.CallGlobal("OpenScene", {HostValue("StartGamePanel"), HostValue(object)}, &result));
  EXPECT_EQ(result.number(), 5);
  EXPECT_TRUE(h.CallGlobal("OpenScene", {HostValue("Other")}));
  // A missing function and one that raises both return false to the caller and leave one console
  // line each, with different prefixes. Neither stops the host.
  EXPECT_FALSE(h.CallGlobal("Missing"));
  EXPECT_FALSE(h.CallGlobal("Broken"));
  EXPECT_EQ(Lines(), (std::vector<std::string>{"StartGamePanel StartGamePanel", "Other nil", "host: no global function Missing",
                                               "callback: (host):1: broken"}));
}

TEST_F(FakesTest, DeviceFactsAreSettable) {
  Host& h = StartDeclared();
  // Set after the host has started and the module is loaded, so the getters must read the state at
  // each call and not a copy taken at start-up.
  h.state().device.available_ram = 1279;
  h.state().device.phone_brand = "Brand";
  EXPECT_EQ(Eval("PlatformHelper.DevicesInfo.GetAvavibleRAM() .. PlatformHelper.DevicesInfo.GetPhoneBrand()"), "1279Brand");
  // Indices start at 0. Entry 1 is null and index 6 lies past the end of the two entries; the
  // script gets nil for both and no error.
  h.state().resources.model_path_groups = {std::make_shared<ModelPathGroup>("a/base", "a/morph"), nullptr};
  EXPECT_EQ(Eval("KelmScene.ModelPathMan.GetPlayerModelPathGroup(0).morphedBodyPath"), "a/morph");
  EXPECT_EQ(Eval("KelmScene.ModelPathMan.GetPlayerModelPathGroup(1)"), "nil");
  EXPECT_EQ(Eval("KelmScene.ModelPathMan.GetPlayerModelPathGroup(6)"), "nil");
}

}  // namespace
}  // namespace shipdata::host::testing
