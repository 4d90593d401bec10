// A script tool on the stock interpreter: its visitors are called back through the loaded module, its
// class is written, and a class file that cannot be stored stops it with one message and a non-zero exit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/files.h"
#include "export/tool_run.h"
#include "gen/temp_folder.h"

namespace shipdata {
namespace {

namespace fs = std::filesystem;

#ifdef SHIPDATA_LUA_MODULE_DIR

// Runs `body` in lua5.1 with DatabaseTool found for the client root `root` (area CHS).
testing::ToolRun RunScript(const fs::path& dir, const fs::path& root, const std::string& body) {
  const fs::path script = dir / "tool.lua";
  std::string text = "package.cpath = '" SHIPDATA_LUA_MODULE_DIR "/?.so;' .. package.cpath\n"
                     "arg = { [0] = 'tool', [[" + root.string() + "]], 'CHS' }\n"
                     "local D = require 'DatabaseTool'\n" + body;
  EXPECT_TRUE(WriteFileAtomic(script, text));
  const fs::path out = dir / "tool.out";
  int status = std::system(("cd " + testing::Quoted(dir.string()) + " && lua5.1 " + testing::Quoted(script.string()) +
                            " </dev/null >" + testing::Quoted(out.string()) + " 2>&1")
                               .c_str());
  testing::ToolRun run;
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadFile(out).value_or("");
  return run;
}

const char kBody[] = R"(
local seen = {}
local ok = D.WalkDataset({ 1, a = 2, t = { 3 } }, { recursive = true,
  iVisit = function(i, v, p) seen[#seen + 1] = p .. '[' .. i .. ']' return true end,
  sVisit = function(s, v, p) seen[#seen + 1] = s return true end })
print(ok, table.concat(seen, ' '))
D.GenCSharpDefine({ { a = 1 }, __name = 'demo_set' }, nil, true, true, nil, true)
print('after')
)";

TEST(StockScript, WritesItsClass) {
  testing::TempFolder dir;
  fs::create_directories(dir.path() / "Client/Assets/Plugins/Database");
  testing::ToolRun run = RunScript(dir.path(), dir.path() / "Client", kBody);
  EXPECT_EQ(run.exit_code, 0) << run.out;
  EXPECT_NE(run.out.find("true\t[1] a t[1]\nwrite DemoSet.cs file completed\nafter\n"), std::string::npos) << run.out;
  EXPECT_TRUE(fs::exists(dir.path() / "Client/Assets/Plugins/Database/DemoSet.cs"));
}

TEST(StockScript, UnwritableClassFolderStopsTheTool) {
  testing::TempFolder dir;
  testing::ToolRun run = RunScript(dir.path(), dir.path() / "Client", kBody);
  EXPECT_NE(run.exit_code, 0) << run.out;
  const std::string path = (dir.path() / "Client").string() + "/Assets/Plugins/Database/DemoSet.cs";
  std::size_t first = run.out.find(path);
  EXPECT_NE(first, std::string::npos) << run.out;
  EXPECT_EQ(run.out.find(path, first + 1), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("after"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("file completed"), std::string::npos) << run.out;
}

#endif

}  // namespace
}  // namespace shipdata
