#include "host/client_host.h"

#include <gtest/gtest.h>

#include "host_fixture.h"

namespace shipdata::host::testing {
namespace {

class ClientHostTest : public HostTest {
 protected:
  void WriteScript(const std::string& relative, const std::string& text) {
    Write("Assets/Shipdata/LuaRoot/" + relative, text);
  }
  int Run(std::vector<std::string> args) {
    args.push_back(root_.string());
    return RunClientHost(args, console_);
  }
};

TEST_F(ClientHostTest, RunsTheStartupChunkThenTheThreadsForTheFrames) {
  WriteScript("Startup.lua", "print('startup ' .. tostring(LuaTinker ~= nil) .. ' ' .. tostring(USE_NATIVE_LUA))");
  WriteScript("Global/__main__.lua", "function main() for i = 1, 5 do print('g' .. i) yield() end end");
  WriteScript("Scene/__main__.lua",
              "function main() atexit(function() print('onExit: ' .. LuaThread.GetSourceFile()) end) end");
  EXPECT_EQ(Run({"--frames", "3"}), 0);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"startup true true", "g1", "onExit: Scene/__main__.lua", "g2", "g3"}));
}

TEST_F(ClientHostTest, OptionsChooseTheScriptsAndTheGlobals) {
  WriteScript("Boot.lua", "print('boot ' .. tostring(LuaTinker) .. ' ' .. tostring(USE_NATIVE_LUA))");
  WriteScript("T.lua", "function main() sleep(100) print('woke') end");
  EXPECT_EQ(Run({"--startup", "Boot", "--thread", "T", "--frames", "2", "--frame-ms", "100", "--no-binding",
                 "--vekluax"}),
            0);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"boot nil nil", "woke"}));
}

TEST_F(ClientHostTest, FailuresGiveExitCodes) {
  WriteScript("Startup.lua", "error('bad start')");
  EXPECT_EQ(Run({"--thread", "Missing", "--frames", "0"}), 1);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Startup.lua:1: bad start",
                                               "RunFile: cannot open script Missing.lua under " + root_.string() +
                                                   "/Assets/Shipdata/LuaRoot"}));
  struct {
    std::vector<std::string> args;
    int code;
  } cases[] = {{{"--frames"}, 2}, {{"--frames", "x"}, 2}, {{"--frames", "1.5"}, 2}, {{"--frame-ms", "0"}, 2},
               {{"--bogus"}, 2},  {{"another"}, 2},       {{"--help"}, 0}};
  for (const auto& c : cases) EXPECT_EQ(Run(c.args), c.code) << c.args[0];
  EXPECT_EQ(RunClientHost({(root_ / "nowhere").string()}, console_), 1);
}

}  // namespace
}  // namespace shipdata::host::testing
