// The modules through `require` from scripts, as the system's scripts use them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/console.h"
#include "gen/temp_folder.h"
#include "lua/vm.h"

namespace shipdata::lua {
namespace {

// Runs a fixture script with `arg` as its one argument; it returns a list of failure texts.
std::vector<std::string> RunCases(lua_State* L, const char* script, const std::string& arg) {
  const std::string path = std::string(SHIPDATA_SOURCE_DIR) + "/tests/text/fixtures/" + script;
  std::vector<std::string> failures;
  // A script that can't be loaded leaves its message on top of the stack, and that message becomes
  // the one failure in the list.
  if (luaL_loadfile(L, path.c_str()) != 0) return {lua_tostring(L, -1)};
  lua_pushlstring(L, arg.data(), arg.size());
  std::string error;
  if (!ProtectedCall(L, 1, 1, &error)) return {error};
  // Reads the list from index 1 up to the first nil, so a hole in the list would end it early.
  for (int i = 1;; ++i) {
    RawGetIndex(L, -1, i);
    if (lua_isnil(L, -1)) break;
    failures.emplace_back(ToStringView(L, -1));
    lua_pop(L, 1);
  }
  // The break leaves the nil and the list on the stack. Setting the top to 0 drops them along with
  // anything the caller had there, so call this only with nothing worth keeping on the stack.
  lua_settop(L, 0);
  return failures;
}

TEST(XstrModule, EdgeCasesFromAScript) {
  Console console = Console::Capturing();
  State vm(&console);
  // Comparing with an empty list, not just its size, lets gtest print the failure texts.
  EXPECT_EQ(RunCases(vm, "xstr_cases.lua", ""), std::vector<std::string>{});
  EXPECT_EQ(console.log(), "");  // no helper prints, the nil cases included
}

TEST(XstrModule, DirAndHelpPrint) {
  Console console = Console::Capturing();
  State vm(&console);
  ASSERT_EQ(luaL_dostring(vm, R"(
    local xstr = require "std.xstr"
    xstr.dir()
    xstr:help("split")
    xstr:help("nosuch")
    xstr.help("trim")
    xstr:help("trim")
  )"), 0) << lua_tostring(vm, -1);
  const std::vector<std::string> lines = console.lines();
  // One line from dir, one nil from each of the next three help calls, and three from the last: 1
  // + 3 + 3 = 7. It is an ASSERT because the lines are indexed below.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0],
            "trim, capitalize, count, startswith, endswith, expendtabs, isalnum, isalpha, isdigit, islower, "
            "isupper, join, lower, upper, partition, zfill, ljust, rjust, center, dir, split, help");
  EXPECT_EQ(lines[1], "nil");
  EXPECT_EQ(lines[2], "nil");
  EXPECT_EQ(lines[3], "nil");  // called without the module: the name is missing
  EXPECT_EQ(lines[4], "xstr.trim(str) --> string | nil, err_msg");
  EXPECT_EQ(lines[6], "e.g. xstr.trim(\"  hello wor ld \") --> \"helloworld\"");
}

// Every entry: a usage line, a description and an example (dir has none; help shows dir's entry).
TEST(XstrModule, EveryFunctionButSplitHasHelp) {
  Console console = Console::Capturing();
  State vm(&console);
  // No local here: xstr must be a global, since each later luaL_dostring runs a chunk of its own.
  ASSERT_EQ(luaL_dostring(vm, "xstr = require 'std.xstr'"), 0);
  const char* const names[] = {"trim",    "capitalize", "count",   "startswith", "endswith", "expendtabs",
                               "isalnum", "isalpha",    "isdigit", "islower",    "isupper",  "join",
                               "lower",   "upper",      "partition", "zfill",    "ljust",    "rjust",
                               "center",  "dir",        "help"};
  for (const std::string name : names) {
    console.clear();
    ASSERT_EQ(luaL_dostring(vm, ("xstr:help('" + name + "')").c_str()), 0);
    const std::vector<std::string> lines = console.lines();
    // The usage line for help is written with a colon, the others with a dot.
    const std::string usage = (name == "help" ? "xstr:" : "xstr.") + name + "(";
    ASSERT_GE(lines.size(), 2u) << name;
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(lines[0].rfind(usage, 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(") --> "), std::string::npos) << lines[0];
    EXPECT_EQ(lines.size(), name == "dir" ? 2u : name == "help" ? 5u : 3u) << name;
    if (name != "dir") {
      EXPECT_EQ(lines[2].rfind("e.g. xstr", 0), 0u) << lines[2];
    }
  }
  // The 21 names above plus split make 22, so a function added to the module fails here until this
  // number, and normally the list, is updated.
  ASSERT_EQ(luaL_dostring(vm, "local n = 0 for _ in pairs(xstr) do n = n + 1 end return n"), 0);
  EXPECT_EQ(lua_tonumber(vm, -1), 22);
}

TEST(CsvModule, EdgeCasesFromAScript) {
  // Declared before the VM and so destroyed after it: the folder object outlives the state that
  // ran scripts on its path.
  shipdata::testing::TempFolder dir;
  Console console = Console::Capturing();
  State vm(&console);
  EXPECT_EQ(RunCases(vm, "csv_cases.lua", dir.path().string()), std::vector<std::string>{});
  EXPECT_EQ(console.log(), "");
}

}  // namespace
}  // namespace shipdata::lua
