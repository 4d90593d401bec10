/*
 * Drives RunClientHost from end to end: scripts are written below a root folder, the argument list
 * is built as a command line would give it, and the exit code and the captured console are then
 * compared. The order of the expected lines matters as much as their text, because it shows when
 * chunks, threads and exit functions ran relative to one another. The last test uses the sample
 * client in the source tree instead and also reads the host's event log through a callback.
 */
#include "host/client_host.h"

#include <gtest/gtest.h>

#include "host_fixture.h"

namespace shipdata::host::testing {
namespace {

class ClientHostTest : public HostTest {
 protected:
  // The folder is the same one that the host names as the script root in its "cannot open script"
  // message.
  void WriteScript(const std::string& relative, const std::string& text) {
    Write("Assets/Shipdata/LuaRoot/" + relative, text);
  }
  // The root goes in last, after the options. For {"--frames"} the argument that follows the
  // option is therefore the root path, not the end of the list.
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
  // The Global thread asks for five rounds but gets three frames, so it is still unfinished at the
  // end and the code is 0 all the same. Global runs before Scene within a frame. Scene's main
  // returns in the first frame, so its exit function prints between g1 and g2.
  EXPECT_EQ(Run({"--frames", "3"}), 0);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"startup true true", "g1", "onExit: Scene/__main__.lua", "g2", "g3"}));
}

TEST_F(ClientHostTest, OptionsChooseTheScriptsAndTheGlobals) {
  WriteScript("Boot.lua", "print('boot ' .. tostring(LuaTinker) .. ' ' .. tostring(USE_NATIVE_LUA))");
  WriteScript("T.lua", "function main() sleep(100) print('woke') end");
  // The start-up script is named without its extension, while a thread needs the full file name.
  // With 100 ms a frame, sleep(100) begins in the first frame and is over by the second, so two
  // frames are just enough for "woke".
  EXPECT_EQ(Run({"--startup", "Boot", "--thread", "T.lua", "--frames", "2", "--frame-ms", "100", "--no-binding",
                 "--vekluax"}),
            0);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"boot nil nil", "woke"}));
}

// The thread scripts read what the start-up chunk sets up, so a failed one starts none of them.
TEST_F(ClientHostTest, AFailedStartupChunkStartsNoThread) {
  WriteScript("Startup.lua", "error('bad start')");
  WriteScript("T.lua", "function main() print('ran') end");
  EXPECT_EQ(Run({"--thread", "T.lua", "--frames", "3"}), 1);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Startup.lua:1: bad start"}));
  console_.clear();
  // The watchdog covers the start-up chunk too, and the limit given on the command line is the
  // number in the message.
  WriteScript("Startup.lua", "while true do end");
  EXPECT_EQ(Run({"--thread", "T.lua", "--max-instructions", "5000"}), 1);
  EXPECT_EQ(Lines(), (std::vector<std::string>{
                         "Startup.lua:1: stopped by the watchdog after 5000 instructions without yielding"}));
}

struct ThreadRow {
  const char* name;
  std::string script;  // X.lua; empty: the file is missing
  const char* path;    // handed to --thread
  // 1 when a script could not be started, 3 when main raised an error, 4 when the watchdog stopped
  // it, otherwise 0.
  int code;
  std::vector<std::string> lines;  // "{root}" stands for the script root
};

class ClientHostThreads : public ClientHostTest, public ::testing::WithParamInterface<ThreadRow> {};

// Each row runs after a thread First.lua whose main prints one line: were a chunk without its own main to
// start the global left behind, "first" would show twice.
TEST_P(ClientHostThreads, ConsoleAndExitCode) {
  const ThreadRow& row = GetParam();
  WriteScript("First.lua", "function main() print('first') end");
  if (!row.script.empty()) WriteScript("X.lua", row.script);
  int code = Run({"--startup", "", "--thread", "First.lua", "--thread", row.path, "--frames", "5",
                  "--max-instructions", "10000"});
  std::vector<std::string> expected;
  // Taken by value, since the row is const and the placeholder is replaced in the copy.
  for (std::string line : row.lines) {
    std::size_t at = line.find("{root}");
    // 6 is the length of "{root}"; one placeholder a line is replaced.
    if (at != std::string::npos) line.replace(at, 6, (root_ / "Assets/Shipdata/LuaRoot").string());
    expected.push_back(line);
  }
  EXPECT_EQ(Lines(), expected);
  EXPECT_EQ(code, row.code);
}

// The spaces at both ends let it stand between "function main()" and the body. It has to come
// before the failing statement, or nothing would be registered when main stops.
const char kOnExit[] = " atexit(function() print('onExit: ' .. LuaThread.GetSourceFile()) end) ";

// A script that cannot start is reported before "first", because both threads are set up before
// the first frame, and the good thread still runs. The rows with an exit function show that it
// runs after an error and after a watchdog stop, following the message. The row names become test
// names, so they must be unique and hold letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Scripts, ClientHostThreads,
    ::testing::Values(
        ThreadRow{"Runs", "function main() print('ran') end", "X.lua", 0, {"first", "ran"}},
        ThreadRow{"NoMain", "x = 1", "X.lua", 1, {"RunFile: X.lua defines no function main", "first"}},
        ThreadRow{"MainRaises", std::string("function main()") + kOnExit + "error('boom') end", "X.lua", 3,
                  {"first", "X.lua:1: boom", "onExit: X.lua"}},
        ThreadRow{"EndlessLoop", std::string("function main()") + kOnExit + "while true do end end",
                  "X.lua", 4,
                  {"first", "X.lua:1: stopped by the watchdog after 10000 instructions without yielding",
                   "onExit: X.lua"}},
        ThreadRow{"MissingFile", "", "X.lua", 1, {"RunFile: cannot open script X.lua under {root}", "first"}},
        ThreadRow{"PathWithoutExtension", "function main() print('ran') end", "X", 1,
                  {"RunFile: cannot open script X under {root}", "first"}}),
    [](const ::testing::TestParamInfo<ThreadRow>& info) { return std::string(info.param.name); });

TEST_F(ClientHostTest, BadCommandLines) {
  struct {
    std::vector<std::string> args;
    int code;
  } cases[] = {{{"--frames"}, 2},          {{"--frames", "x"}, 2},         {{"--frames", "1.5"}, 2},
               {{"--frame-ms", "0"}, 2},   {{"--max-instructions", "0"}, 2}, {{"--max-instructions", "2.5"}, 2},
               {{"--max-instructions"}, 2}, {{"--bogus"}, 2},              {{"another"}, 2},
               {{"--help"}, 0}};
  for (const auto& c : cases) EXPECT_EQ(Run(c.args), c.code) << c.args[0];
  // Calls the host directly so that the missing folder is the only argument. The command line
  // itself is well formed, hence 1 and not 2.
  EXPECT_EQ(RunClientHost({(root_ / "nowhere").string()}, console_), 1);
}

// The sample client's start-up in clienthost's default run: the console it has always printed, and each
// script that the entry threads start handed to the script manager as a path with its extension.
TEST_F(ClientHostTest, SampleClientStartsAndHandsOverPathsWithTheExtension) {
  std::vector<std::string> handed;
  // The host is reachable only inside the callback, so the texts are copied out to a vector that
  // outlives the run. Were the callback not called, the vector would stay empty and the last check
  // would fail.
  int code = RunClientHost({std::string(SHIPDATA_SOURCE_DIR) + "/Client"}, console_, [&](Host& host) {
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    for (const auto& e : host.log().events())
      if (e.text.rfind("ScriptManager:RunFile(", 0) == 0) handed.push_back(e.text);
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Lua startup begin...", "DatabaseTool: DBLib implement by C#",
                                               "DatabaseTool.Load: battlePropInfo, player_base, attributeRegent",
                                               "Lua startup end.", "onExit: Scene/__main__.lua",
                                               "lua Adaptation exit.", "lua DeviceInfo exit.",
                                               "onExit: Global/__main__.lua", "lua MemorySets exit.",
                                               "lua GCSets exit."}));
  // NewMissionHint.lua is handed over like the other three, though no exit line of its own is
  // among the console lines above.
  EXPECT_EQ(handed, (std::vector<std::string>{"ScriptManager:RunFile(\"Global/Adaptation.lua\")",
                                              "ScriptManager:RunFile(\"Scene/NewMissionHint.lua\")",
                                              "ScriptManager:RunFile(\"Global/MemorySets.lua\")",
                                              "ScriptManager:RunFile(\"Global/GCSets.lua\")"}));
}

}  // namespace
}  // namespace shipdata::host::testing
