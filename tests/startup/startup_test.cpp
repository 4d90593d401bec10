// The script layer starting in the stand-in host: the start-up chunk, the two thread entry scripts and
// the device settings scripts of the sample client.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/console.h"
#include "host/host.h"

namespace shipdata::host {
namespace {

const std::string kClient = std::string(SHIPDATA_SOURCE_DIR) + "/Client/Assets/Shipdata";

// Start must run before Eval, because host_ is null until then. Every test gets its own fixture
// object, so console lines and host state do not carry over from one test to another.
class StartupTest : public ::testing::Test {
 protected:
  // The two folders and the frame length are overwritten whatever the caller passes; other
  // options, such as binding, are kept. The returned reference lives as long as host_ and ends if
  // Start is called again.
  Host& Start(HostOptions options = {}) {
    options.script_root = kClient + "/LuaRoot";
    options.dataset_folder = kClient + "/Database/CHS";
    options.frame_ms = 50;
    host_ = std::make_unique<Host>(&console_, options);
    return *host_;
  }
  std::vector<std::string> Lines() const { return console_.lines(); }
  // Compares whole lines and gives the first match; npos stands for a line that was not printed.
  std::size_t IndexOf(const std::string& line) const {
    auto lines = Lines();
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i] == line) return i;
    return std::string::npos;
  }
  // The tostring wrapper turns any result into text, so an undefined global gives "nil" for
  // type(). A chunk that fails to load or run gives a text starting with "error: ", which then
  // shows up in the failed comparison.
  std::string Eval(const std::string& expression) {
    lua_State* L = host_->L();
    std::string code = "return tostring(" + expression + ")";
    if (luaL_dostring(L, code.c_str()) != 0) return std::string("error: ") + lua_tostring(L, -1);
    std::string out = lua_tostring(L, -1);
    lua_pop(L, 1);
    return out;
  }

  // Declared before host_ because the host is given this object's address: members are destroyed
  // in reverse order, so the console outlives the host.
  Console console_ = Console::Capturing();
  std::unique_ptr<Host> host_;
};

TEST_F(StartupTest, StartupSetsTheGlobalsAndSwitchesGravityOff) {
  Host& host = Start();
  ASSERT_TRUE(host.RunChunk("Startup")) << console_.log();
  auto lines = Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "Lua startup begin...");
  EXPECT_EQ(lines.back(), "Lua startup end.");
  EXPECT_NE(IndexOf("DatabaseTool: DBLib implement by C#"), std::string::npos) << console_.log();
  for (const char* global : {"DatabaseTool", "BattlePropCalculator", "GamePerformanceCaculate", "Orsk", "EngineFFI"})
    EXPECT_EQ(Eval("type(" + std::string(global) + ")"), "table") << global;
  EXPECT_EQ(Eval("type(ScriptManager_mt)"), "table");
  const double* g = host.state().engine.gravity;
  EXPECT_EQ(g[0], 0);
  EXPECT_EQ(g[1], 0);
  EXPECT_EQ(g[2], 0);
}

TEST_F(StartupTest, WithoutTheBindingObjectTheGravityStepIsSkipped) {
  HostOptions options;
  // Has to be set before Start, since the options go into the host's constructor.
  options.binding = false;
  Host& host = Start(options);
  ASSERT_TRUE(host.RunChunk("Startup")) << console_.log();
  EXPECT_NE(IndexOf("Startup: no host bindings, gravity left as it is"), std::string::npos) << console_.log();
  EXPECT_EQ(Lines().back(), "Lua startup end.");
}

TEST_F(StartupTest, GlobalThreadTunesTheDeviceOnSchedule) {
  Host& host = Start();
  ASSERT_TRUE(host.RunChunk("Startup"));
  // Drops the start-up lines so that the comparison of the whole list below sees just what the
  // threads print.
  console_.clear();
  // Set before the thread is started, so that the device scripts find this value when they read
  // the device.
  host.state().device.available_ram = 1279;
  int global = host.RunFile("Global/__main__.lua");
  ASSERT_GT(global, 0) << console_.log();
  // 30 frames of 50 ms leave about 500 ms beyond the 1000 ms pause for the later scripts to start
  // and finish.
  host.RunFrames(30);  // 1.5 s of virtual time
  EXPECT_FALSE(host.scheduler().IsAlive(global));
  // DeviceInfo reads the device while the memory script's chunk runs; a started script's main runs from
  // the next frame on, so the global thread has ended by then.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"lua Adaptation exit.", "lua DeviceInfo exit.", "onExit: Global/__main__.lua",
                                               "lua MemorySets exit.", "lua GCSets exit."}))
      << console_.log();
  // The memory script starts 1000 ms after the adaptation script, and before the collection script.
  auto events = host.log().events();
  // -1 marks a start that was not logged. The check on adaptation_ms has to come first: with it
  // left at -1, a memory start at 1000 ms would give a gap of 1001 and pass.
  double adaptation_ms = -1, memory_ms = -1, gc_ms = -1;
  for (const auto& e : events) {
    if (e.text.find("RunFile(\"Global/Adaptation.lua\")") != std::string::npos) adaptation_ms = e.time_ms;
    if (e.text.find("RunFile(\"Global/MemorySets.lua\")") != std::string::npos) memory_ms = e.time_ms;
    if (e.text.find("RunFile(\"Global/GCSets.lua\")") != std::string::npos) gc_ms = e.time_ms;
  }
  ASSERT_GE(adaptation_ms, 0);
  // The accepted gap is one 50 ms frame wide, from 1000 up to but not including 1050, so a pause
  // that ends one frame late fails.
  EXPECT_GE(memory_ms - adaptation_ms, 1000);
  EXPECT_LT(memory_ms - adaptation_ms, 1050);
  // Equal times mean both scripts were started in the same frame; their order shows in the console
  // lines compared above, not here.
  EXPECT_EQ(gc_ms, memory_ms);
  EXPECT_EQ(host.log().Count("GCUtils.SetUnloadMininumInterval(180)"), 1) << host.log().Texts().size();
  EXPECT_EQ(host.log().Count("MemoryUtils.SetHighRAMStandard(150)"), 1);
  EXPECT_EQ(host.log().Count("KelmScene.ModelPathMan"), 0) << "Global/Preload is never started";
}

TEST_F(StartupTest, WithoutAScriptManagerBothThreadsEndWithCodeOne) {
  Host& host = Start();
  ASSERT_TRUE(host.RunChunk("Startup"));
  // Removed after Startup has run, so the start-up chunk still works with a manager and just the
  // two threads meet the missing one.
  host.state().script.manager = nullptr;
  console_.clear();
  // Without this, calls logged during start-up could count towards the ScriptManager check at the
  // end.
  host.log().Clear();
  int global = host.RunFile("Global/__main__.lua");
  int scene = host.RunFile("Scene/__main__.lua");
  host.RunFrames(3);
  EXPECT_EQ(host.scheduler().ExitCode(global), 1);
  EXPECT_EQ(host.scheduler().ExitCode(scene), 1);
  // Comparing the full list also proves that no settings script printed its exit line.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"onExit: Global/__main__.lua", "onExit: Scene/__main__.lua"}));
  EXPECT_EQ(host.log().Count("ScriptManager"), 0);
}

}  // namespace
}  // namespace shipdata::host

#include "host/client_host.h"

namespace shipdata::host {
namespace {

// The whole start-up through the clienthost program on the sample client, 50 ms a frame.
TEST(ClientHostStartup, SampleClientStartsInOrder) {
  Console console = Console::Capturing();
  std::string root = std::string(SHIPDATA_SOURCE_DIR) + "/Client";
  ASSERT_EQ(RunClientHost({"--frames", "30", "--frame-ms", "50", root}, console), 0) << console.log();
  std::vector<std::string> lines = console.lines();
  // An assertion rather than an expectation, because lines[0] is read next.
  ASSERT_GE(lines.size(), 4u) << console.log();
  EXPECT_EQ(lines[0], "Lua startup begin...");
  // Gives the index of the first equal line, or lines.size() when there is none. A missing line on
  // the left of a less-than check therefore fails it.
  auto at = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) - lines.begin();
  };
  EXPECT_LT(at("Lua startup end."), at("lua Adaptation exit."));
  EXPECT_LT(at("lua Adaptation exit."), at("lua MemorySets exit."));
  EXPECT_LT(at("lua MemorySets exit."), at("lua GCSets exit."));
  // Comparing with the size tests presence alone; the order of the two thread exits is left open.
  EXPECT_LT(at("onExit: Scene/__main__.lua"), static_cast<long>(lines.size()));
  EXPECT_LT(at("onExit: Global/__main__.lua"), static_cast<long>(lines.size()));
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "lua preload exit."), 0);
}

}  // namespace
}  // namespace shipdata::host
