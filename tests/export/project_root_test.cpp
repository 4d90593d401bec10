/*
 * Runs the Lua module ProjectRoot in a new Lua state for each case and checks both what it prints
 * and the paths it returns. The setup chunk must run before the require, because the module looks
 * at the globals arg, io.popen and LuaTinker while it loads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desk/root.h"
#include "lua/vm.h"

namespace shipdata {
namespace {

struct Case {
  const char* what;
  const char* setup;  // run before the require
  std::vector<std::string> lines;  // after the "cd: " line, when there is one
  bool cd_line;
  const char* path;
};

class ProjectRootModule : public ::testing::TestWithParam<Case> {};

TEST_P(ProjectRootModule, FindsTheRootAndPrints) {
  const Case& c = GetParam();
  Console console = Console::Capturing();
  lua::State vm(&console);
  ASSERT_EQ(luaL_dostring(vm, c.setup), 0);
  // Four values are returned and read back from the top of the stack: -4 is Path and -1 tells
  // whether a second require gave the same table.
  ASSERT_EQ(luaL_dostring(vm, "local r = require 'ProjectRoot'\n"
                              "return r.Path, r.LuaRoot, r.DatabaseRoot, require 'ProjectRoot' == r"),
            0)
      << lua_tostring(vm, -1);
  std::vector<std::string> lines = console.lines();
  // The current folder differs between machines, so this line is checked against CurrentFolder and
  // removed, leaving lines that can be compared with literals.
  if (c.cd_line) {
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "cd: " + desk::CurrentFolder());
    lines.erase(lines.begin());
  }
  EXPECT_EQ(lines, c.lines) << c.what;
  // Held as a std::string so that the comparisons below look at the text and not at two pointers.
  std::string path = c.path;
  EXPECT_EQ(lua_tostring(vm, -4), path);
  EXPECT_EQ(lua_tostring(vm, -3), path + "/Assets/Shipdata/LuaRoot");
  EXPECT_EQ(lua_tostring(vm, -2), path + "/Assets/Shipdata/Database");
  EXPECT_TRUE(lua_toboolean(vm, -1)) << "required once, cached";
}

// The backslashes are escaped once for C++ and once for Lua: four here are a single one in the
// argument, and the module prints a forward slash. CHS adds nothing to the database root.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProjectRootModule,
    ::testing::Values(
        Case{"one argument is the root", "arg = {'D:\\\\Work\\\\Client'}",
             {"project root: D:/Work/Client", "lua root: D:/Work/Client/Assets/Shipdata/LuaRoot",
              "database root: D:/Work/Client/Assets/Shipdata/Database"},
             true, "D:/Work/Client"},
        Case{"a second argument is not read", "arg = {'/r/Client', 'CHS'}",
             {"project root: /r/Client", "lua root: /r/Client/Assets/Shipdata/LuaRoot",
              "database root: /r/Client/Assets/Shipdata/Database"},
             true, "/r/Client"},
        Case{"in the game no current folder is asked", "LuaTinker = {}",
             {"project root: L:/Client", "lua root: L:/Client/Assets/Shipdata/LuaRoot",
              "database root: L:/Client/Assets/Shipdata/Database"},
             false, "L:/Client"},
        Case{"without a process pipe no current folder is asked", "io.popen = nil arg = {'/r/Client'}",
             {"project root: /r/Client", "lua root: /r/Client/Assets/Shipdata/LuaRoot",
              "database root: /r/Client/Assets/Shipdata/Database"},
             false, "/r/Client"}));

}  // namespace
}  // namespace shipdata
