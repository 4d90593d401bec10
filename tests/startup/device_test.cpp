// Device scores, the settings scripts and the helper module's waits, in the stand-in host.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "common/console.h"
#include "game/device_tuning.h"
#include "host/host.h"

namespace shipdata::host {
namespace {

// One row of the score table: three inputs in the order MobilePerformancePoint takes them, and the
// expected deduction. A tolerance of 0 asks for exact equality; other values are the absolute
// difference allowed.
struct ScoreCase {
  const char* what;
  double c, m, a;
  double expected;
  double tolerance;  // where the expected figure is a rounded decimal
};

TEST(DeviceScores, DeductionsAtBandEdgesAndCaps) {
  // Midpoints of two bands, 1376240 and 1274. The processor deduction halfway between 10.5 and 6.3
  // is 8.4, the memory deduction halfway between 7 and 2.8 is 4.9, and 350 MB free out of 700
  // gives half of 35, or 17.5. Together they make the 30.8 in the second row.
  const double mid_cpu = (1162240.0 + 1590240.0) / 2, mid_memory = (1024.0 + 1524.0) / 2;
  const ScoreCase cases[] = {
      {"nothing known", 0, 0, 0, 0, 0},
      {"half-way bands and 350 MB free", mid_cpu, mid_memory, 350, 30.8, 1e-9},
      {"lower processor bound belongs to the upper band", 1162240, 0, 0, 10.5, 1e-12},
      {"normal processor bound", 1590240, 0, 0, 6.3, 1e-12},
      {"top processor", 1803264, 0, 0, 0, 0},
      {"processor above the top", 2500000, 0, 0, 0, 0},
      {"a frequency of 100 adds nothing", 100, 0, 0, 0, 0},
      {"a frequency just above 100", 101, 0, 0, (2 - 101.0 / 1162240) * 21 * 0.5, 0},
      {"total memory 1024 MB", 0, 1024, 0, 7, 1e-12},
      {"total memory 1524 MB", 0, 1524, 0, 2.8, 1e-12},
      {"total memory 2186 MB and more", 0, 4096, 0, 0, 0},
      {"available memory above 700 MB", 0, 0, 701, 0, 0},
      {"available memory near zero", 0, 0, 0.001, (699.999 / 700) * 35, 1e-12},
  };
  // An input of 0 means unknown and deducts nothing, although a value just above it deducts nearly
  // the full amount: 0.001 MB available gives almost 35. A frequency counts from just above 100,
  // where 101 gives almost 21.
  for (const ScoreCase& c : cases) {
    double got = game::MobilePerformancePoint(c.c, c.m, c.a);
    if (c.tolerance == 0) {
      EXPECT_EQ(got, c.expected) << c.what;
    } else {
      EXPECT_NEAR(got, c.expected, c.tolerance) << c.what;
    }
  }
  EXPECT_EQ(game::MobileGPUPerformancePoint(0, 0), 0);
  // The one pair here that deducts something, about 13.33. Zero, negative and very large inputs in
  // the neighbouring checks give exactly 0.
  EXPECT_NEAR(game::MobileGPUPerformancePoint(1500, 20), 10 + 10.0 / 3, 1e-12);
  EXPECT_EQ(game::MobileGPUPerformancePoint(3001, 31), 0);
  EXPECT_EQ(game::MobileGPUPerformancePoint(-5, -1), 0);
}

const std::string kClient = std::string(SHIPDATA_SOURCE_DIR) + "/Client/Assets/Shipdata";

// A copy of the sample's script folder, so a test can add a probe script beside the system's own.
class ScriptsTest : public ::testing::Test {
 protected:
  // The process id separates runs and the counter separates tests within one run. A folder left by
  // an earlier process with the same id is removed first, because a copy without an overwrite
  // option fails on files that already exist.
  void SetUp() override {
    static int counter = 0;
    root_ = std::filesystem::temp_directory_path() /
            ("shipdata_scripts_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(root_);
    std::filesystem::copy(kClient + "/LuaRoot", root_, std::filesystem::copy_options::recursive);
  }
  // The host goes first, so it no longer exists when the script folder it was given is deleted.
  void TearDown() override {
    host_.reset();
    std::filesystem::remove_all(root_);
  }
  // Takes the name without its extension. Binary mode writes the text unchanged, and the temporary
  // stream closes at the end of the statement, so the file is complete before a host reads it.
  void WriteScript(const std::string& name, const std::string& text) {
    std::ofstream(root_ / (name + ".lua"), std::ios::binary) << text;
  }
  // Scripts come from this test's own copy, while the dataset is taken from the sample itself.
  // Fake device and screen values have to be set after this call, since they live in the new
  // host's state.
  Host& Start() {
    HostOptions options;
    options.script_root = root_.string();
    options.dataset_folder = kClient + "/Database/CHS";
    host_ = std::make_unique<Host>(&console_, options);
    EXPECT_TRUE(host_->RunChunk("Startup")) << console_.log();
    console_.clear();
    host_->log().Clear();
    return *host_;
  }
  // Runs a thread script until it ends (at most `frames` frames).
  int RunToEnd(const std::string& script, int frames = 5) {
    int id = host_->RunFile(script);
    // Stops stepping as soon as the thread ends. A thread that outlasts the frames is left alive
    // and its id is returned all the same, so callers judge the outcome by what was printed or
    // logged.
    for (int i = 0; i < frames && host_->scheduler().IsAlive(id); ++i) host_->RunFrame();
    return id;
  }
  std::filesystem::path root_;
  // Must stay above host_, which holds a pointer to it and has to be destroyed first.
  Console console_ = Console::Capturing();
  std::unique_ptr<Host> host_;
};

TEST_F(ScriptsTest, AdaptationPicksTheLightProfileOnSmallScreensOutsideTheEditor) {
  // A width of up to 960 or a height of up to 640 is enough for the light profile: 960x1080 and
  // 1920x640 each qualify by one side, while 961x641 misses both by one pixel. In the editor even
  // 800x480 keeps the normal profile.
  struct Case {
    int width, height;
    bool editor;
    bool light;
  } cases[] = {{960, 1080, false, true}, {1920, 640, false, true}, {961, 641, false, false},
               {800, 480, true, false}, {1280, 720, false, false}};
  for (const Case& c : cases) {
    Host& host = Start();
    host.state().engine.screen_width = c.width;
    host.state().engine.screen_height = c.height;
    host.state().engine.is_editor = c.editor;
    RunToEnd("Global/Adaptation.lua");
    std::vector<std::string> expected;
    // The light profile adds one line before the exit line, and both outcomes end with that exit
    // line.
    if (c.light) expected.push_back("run dynamic set quality");
    expected.push_back("lua Adaptation exit.");
    EXPECT_EQ(console_.lines(), expected) << c.width << "x" << c.height << (c.editor ? " editor" : "");
    EXPECT_EQ(host.log().Count("QualitySettingsEx.SetQualitySettings(\"Orsk\")"), c.light ? 1 : 0);
  }
}

TEST_F(ScriptsTest, CollectionIntervalsFollowTheAvailableMemory) {
  // Values on both sides of each threshold: 1280 and up gives 300, 1024 to 1279 gives 180, 512 to
  // 1023 gives 120, and less gives 60.
  for (auto [ram, interval] : std::vector<std::pair<double, int>>{{1280, 300}, {1279, 180}, {1024, 180},
                                                                   {1023, 120}, {512, 120}, {511, 60}}) {
    Host& host = Start();
    host.state().device.available_ram = ram;
    RunToEnd("Global/GCSets.lua");
    std::string n = std::to_string(interval);
    // The complete log is compared, so order counts too: the device is read in full before the
    // intervals are set, and both intervals get the same number.
    EXPECT_EQ(host.log().Texts(), (std::vector<std::string>{
                                      "DevicesInfo.GetPhoneBrand()",
                                      "DevicesInfo.GetPhoneModel()",
                                      "DevicesInfo.GetPhoneMaxRAM()",
                                      "DevicesInfo.GetAvavibleRAM()",
                                      "DevicesInfo.GetPhoneCPUName()",
                                      "DevicesInfo.GetPhoneCPUFrequency()",
                                      "DevicesInfo.GetPhoneCores()",
                                      "GCUtils.SetUnloadMininumInterval(" + n + ")",
                                      "GCUtils.SetGCMiniInterval(" + n + ")",
                                      "GCUtils.SetIsPrintMemory(false)",
                                  }))
        << ram;
    EXPECT_EQ(console_.lines(), (std::vector<std::string>{"lua DeviceInfo exit.", "lua GCSets exit."}));
  }
}

TEST_F(ScriptsTest, PreloadStartsEveryLoadInOrder) {
  Host& host = Start();
  auto& groups = host.state().resources.model_path_groups;
  groups.push_back(std::make_shared<ModelPathGroup>("p/base0", "p/morph0"));
  // An empty slot between two groups has to be skipped without ending the loop, so the paths of
  // the third group must still appear.
  groups.push_back(nullptr);
  groups.push_back(std::make_shared<ModelPathGroup>("p/base2", "p/morph2"));
  RunToEnd("Global/Preload.lua");
  // Base paths of all groups come before the morph paths, not group by group. The fixed list of
  // effects and the guide panel follows.
  EXPECT_EQ(console_.lines(),
            (std::vector<std::string>{"p/base0", "p/base2", "p/morph0", "p/morph2", "start load eternal/ef_chuansong03",
                                      "start load eternal/ef_levelup", "start load eternal/g_4", "start load eternal/g_8",
                                      "start load eternal/ef_select", "start load eternal/ef_selcet2",
                                      "start load eternal/ns_4", "start load eternal/s_10151_01",
                                      "start load UI/Panel/Guide/NewSystemGuidePanel", "lua preload exit."}));
}

TEST_F(ScriptsTest, SceneCallWaitsAtMostAThousandFrames) {
  // The scene appears after the thread's first frame plus `wait` more frames.
  for (int wait : {999, 1000}) {
    // The probe prints from inside the callback, so its output shows whether SceneCall found a
    // scene or gave up.
    WriteScript("Probe", "function main() Orsk.SceneCall(function(scene) print('called in ' .. scene.name) end) end");
    Host& host = Start();
    int id = host.RunFile("Probe.lua");
    // With 999 frames gone by, the scene entered next is still seen and the callback runs. With
    // 1000 the wait is already over, so the same scene comes too late.
    for (int i = 0; i < wait; ++i) host.RunFrame();
    host.state().world.EnterScene("map21", 5);
    for (int i = 0; i < 3; ++i) host.RunFrame();
    EXPECT_FALSE(host.scheduler().IsAlive(id));
    bool called = console_.log() == "SceneCall: name: map21\ncalled in map21\n";
    EXPECT_EQ(called, wait == 999) << wait << ": " << console_.log();
    if (wait == 1000) {
      // Giving up is silent: neither SceneCall's own line nor the callback's appears.
      EXPECT_EQ(console_.log(), "");
    }
  }
}

TEST_F(ScriptsTest, SceneAlreadyActiveIsUsedAtOnce) {
  // The second printed value checks that WaitForScene also leaves the global WorldState pointing
  // at the static instance, not just that it returns the scene.
  WriteScript("Probe", R"(function main()
    local scene = Orsk.WaitForScene()
    print(scene.name .. " " .. tostring(WorldState == WorldState_mt.__static_instance))
    Orsk.SceneCall(function(s) print("same frame") end)
    print(Orsk.WaitForLocalPlayer() ~= nil)
  end)");
  Host& host = Start();
  host.state().world.EnterScene("map1", 3);
  int id = host.RunFile("Probe.lua");
  // One frame has to be enough for all three calls: with a scene and player present, none of them
  // may wait for a later frame.
  host.RunFrame();
  EXPECT_FALSE(host.scheduler().IsAlive(id));
  EXPECT_EQ(console_.log(), "map1 true\nSceneCall: name: map1\nsame frame\ntrue\n");
}

TEST_F(ScriptsTest, AnimationEventHookFiresOnce) {
  // The callback prints its argument count, so "hit\t0" means it was called with none. The hook on
  // Jump stays silent because that event is not raised, and a nil dispatcher is accepted without
  // an error.
  WriteScript("Probe", R"(function main()
    local player = Orsk.WaitForLocalPlayer()
    Orsk.PlanAnimEventCall(player.animationEventDispatcher, "Hit", function(...) print("hit", select("#", ...)) end)
    Orsk.PlanAnimEventCall(player.animationEventDispatcher, "Jump", function() print("never") end)
    Orsk.PlanAnimEventCall(nil, "Hit", function() print("never") end)
  end)");
  Host& host = Start();
  auto scene = host.state().world.EnterScene("map1", 3);
  host.RunFile("Probe.lua");
  host.RunFrames(2);
  auto& dispatcher = *scene->local_player->dispatcher;
  // Raised twice on purpose: the hook removes itself on the first event, so the second prints
  // nothing and the handler list for Hit ends up empty.
  dispatcher.Raise(host, "Hit");
  dispatcher.Raise(host, "Hit");
  EXPECT_EQ(console_.log(), "hit\t0\n");
  EXPECT_EQ(dispatcher.handlers["Hit"].size(), 0u);
}

TEST_F(ScriptsTest, WaitingWithoutTheWorldStateRecordEndsWithCodeTwo) {
  // The record is removed inside the thread, after Startup has run. WaitForScene ends the thread
  // itself instead of returning nil, so the print after it is not reached.
  WriteScript("Probe", "function main() WorldState_mt = nil Orsk.WaitForScene() print('not reached') end");
  Host& host = Start();
  int id = host.RunFile("Probe.lua");
  host.RunFrames(2);
  EXPECT_EQ(host.scheduler().ExitCode(id), 2);
  EXPECT_EQ(console_.log(), "");
}

TEST_F(ScriptsTest, HelperModuleTableAndDeclarationReloads) {
  Host& host = Start();
  std::string error;
  // Replacing EngineFFI.Load with a counter shows that LoadFFI hands back the existing table
  // without loading again. ReloadFFI has to return that same table too, so references scripts
  // already hold stay valid. On the builder, toString joins the pieces with the given separator,
  // appendFormat adds one piece, which makes three, and clear empties it. A new builder gets its
  // own content table.
  ASSERT_TRUE(host.DoString(R"(
    local names = {}
    for k in pairs(Orsk) do names[#names + 1] = k end
    table.sort(names)
    print(table.concat(names, " "))
    local calls = 0
    local load = EngineFFI.Load
    EngineFFI.Load = function() calls = calls + 1 end
    assert(Orsk.LoadFFI() == EngineFFI and calls == 0)
    local fresh = Orsk.ReloadFFI()
    assert(fresh == EngineFFI and fresh.Load ~= nil)
    local b = Orsk.StringBuilder()
    print("[" .. b:toString() .. "]")
    b:append("anim cast") b:append("anim baseattack1")
    print(b:toString(","))
    b:appendFormat("move %f %f", 1.5, 2)
    print(#b.content)
    b:clear() b:append(7)
    print(b:toString(), Orsk.StringBuilder().content ~= b.content)
  )", &error)) << error;
  // The names are sorted before printing because pairs has no fixed order. Adding or removing a
  // function in Orsk changes this line.
  EXPECT_EQ(console_.lines().front(),
            "LoadFFI PlanAnimEventCall ReloadFFI SceneCall StringBuilder WaitForLocalPlayer WaitForScene");
  auto lines = console_.lines();
  // The builder's lines are counted from the end, so output printed by the reload before them
  // would not shift the checks.
  EXPECT_EQ(lines[lines.size() - 4], "[]");
  EXPECT_EQ(lines[lines.size() - 3], "anim cast,anim baseattack1");
  EXPECT_EQ(lines[lines.size() - 2], "3");
  EXPECT_EQ(lines.back(), "7\ttrue");
}

}  // namespace
}  // namespace shipdata::host
