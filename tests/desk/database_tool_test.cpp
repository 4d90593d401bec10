// DatabaseTool's start-up in the VM: which loader serves, the message saying so, and the folder fields.
#include <gtest/gtest.h>

#include <string>

#include "desk/root.h"
#include "lua/vm.h"

namespace shipdata::testing {
namespace {

// Runs `setup`, requires DatabaseTool as the global DatabaseTool, then runs `check`, which must return
// true; returns the console log of all three.
std::string RequireAndCheck(const std::string& setup, const std::string& check) {
  // The VM holds a pointer to the console, so the console is declared first and destroyed last.
  Console console = Console::Capturing();
  lua::State L(&console);
  // The setup must run before the require, because DatabaseTool picks its loader while it is being
  // loaded.
  std::string script = setup + "\nDatabaseTool = require('DatabaseTool')\n";
  EXPECT_EQ(luaL_dostring(L, script.c_str()), 0) << lua_tostring(L, -1);
  std::string body = "return (function() " + check + " end)()";
  // A failed assert inside the check arrives here as a Lua error with its message; a check that
  // merely returns something false is caught below.
  if (luaL_dostring(L, body.c_str()) != 0) {
    ADD_FAILURE() << lua_tostring(L, -1);
  } else {
    EXPECT_TRUE(lua_toboolean(L, -1)) << check;
  }
  return console.log();
}

// Each host function notes its call in calls, so a test can compare the order as one string.
// Setting LuaTinker keeps the line with the current folder out of the log.
const char kHostDBLib[] = R"(
calls = {}
DBLib = {
  Load = function(name) calls[#calls + 1] = 'Load ' .. name return { host = name } end,
  Unload = function(name) calls[#calls + 1] = 'Unload ' .. name end,
  UnloadAll = function() calls[#calls + 1] = 'UnloadAll' end,
}
LuaTinker = {}
)";

TEST(DatabaseToolGame, HostLoaderTakesEveryPlace) {
  // rawequal shows that the host functions are taken as they are, not wrapped. Reload returns
  // nothing and runs Unload before Load, which gives the middle two calls. Database stays nil
  // because the script loader never sets up its table.
  std::string log = RequireAndCheck(kHostDBLib, R"(
    assert(DatabaseTool.ImpType == 'C#')
    assert(rawequal(DatabaseTool.Load, DBLib.Load))
    assert(rawequal(DatabaseTool.Unload, DBLib.Unload))
    assert(rawequal(DatabaseTool.UnloadAll, DBLib.UnloadAll))
    local t = DatabaseTool.Load('pet')
    assert(t.host == 'pet')
    assert(DatabaseTool.Reload('pet') == nil)
    DatabaseTool.UnloadAll()
    assert(table.concat(calls, ',') == 'Load pet,Unload pet,Load pet,UnloadAll')
    return Database == nil)");
  EXPECT_EQ(log, "DatabaseTool: DBLib implement by C#\n");
}

TEST(DatabaseToolGame, MissingHostFunctionsFallBackOneByOne) {
  // With Load alone on the host side, Reload joins both sides: the fallback Unload clears
  // Database.loaded.pet and prints the line, then the host's Load runs. The fallback UnloadAll
  // drops the Database global.
  std::string log = RequireAndCheck(R"(
    calls = {}
    DBLib = { Load = function(name) calls[#calls + 1] = 'Load ' .. name return {} end }
    LuaTinker = {})",
                        R"(
    assert(DatabaseTool.ImpType == 'C#')
    assert(rawequal(DatabaseTool.Load, DBLib.Load))
    assert(type(DatabaseTool.Unload) == 'function' and type(DatabaseTool.UnloadAll) == 'function')
    Database = { loaded = { pet = {} } }
    DatabaseTool.Reload('pet')
    assert(Database.loaded.pet == nil)
    assert(table.concat(calls, ',') == 'Load pet')
    DatabaseTool.UnloadAll()
    return Database == nil)");
  EXPECT_EQ(log, "DatabaseTool: DBLib implement by C#\nunload dataset: pet\n");
}

TEST(DatabaseToolGame, AHostLoaderSetAfterTheFirstRequireIsNotUsed) {
  // Clearing package.loaded makes require run the module a second time. The table from the first
  // run keeps its script loader, and the host's Load raises an error if anything calls it.
  std::string log = RequireAndCheck("LuaTinker = {}", R"(
    DBLib = { Load = function() error('not to be called') end }
    package.loaded.DatabaseTool = nil
    local again = require('DatabaseTool')
    return DatabaseTool.ImpType == 'Lua' and again.ImpType == 'C#' and not rawequal(DatabaseTool.Load, DBLib.Load))");
  EXPECT_EQ(log, "DatabaseTool: DBLib implement by Lua\nDatabaseTool: DBLib implement by C#\n");
}

TEST(DatabaseToolDesk, ScriptLoaderWithTheFoldersOfTheCommandLine) {
  // The Lua long bracket keeps backslashes as they stand, so the root arrives as E:\Game\Client
  // and the fields must show forward slashes. Overwriting DatabaseRoot afterwards does not change
  // the script path that the failed load names.
  std::string log = RequireAndCheck("arg = { [0] = 'tool', [[E:\\Game\\Client]], 'CHS' }", R"(
    assert(DatabaseTool.ImpType == 'Lua')
    assert(DatabaseTool.DatabaseRoot == 'E:/Game/Client/Assets/Shipdata/Database/CHS')
    assert(DatabaseTool.LuaRoot == 'E:/Game/Client/Assets/Shipdata/LuaRoot')
    assert(DatabaseTool.DatabaseCodeRoot == 'E:/Game/Client/Assets/Plugins/Database')
    DatabaseTool.DatabaseRoot = 'elsewhere'
    local ok, err = pcall(DatabaseTool.Load, 'nothing')
    return not ok and err:find('E:/Game/Client/Assets/Shipdata/LuaRoot/nothing.lua', 1, true) ~= nil)");
  // Just the first line is compared whole, since the failed load may print more after it.
  EXPECT_EQ(log.substr(0, log.find('\n') + 1), "cd: " + desk::CurrentFolder() + "\n");
  EXPECT_NE(log.find("\nDatabaseTool: DBLib implement by Lua\n"), std::string::npos);
}

TEST(DatabaseToolDesk, OneArgumentAloneKeepsTheDefaultRoot) {
  // The root is replaced when both root and area are given; with one argument the default stays,
  // ending in an empty area.
  std::string log = RequireAndCheck("LuaTinker = {} arg = { '/somewhere/Client' }",
                                   "return DatabaseTool.DatabaseRoot == 'L:/Client/Assets/Shipdata/Database/'");
  EXPECT_EQ(log, "DatabaseTool: DBLib implement by Lua\n");
}

TEST(DatabaseToolDesk, WithoutAProcessPipeTheCurrentFolderIsNotAsked) {
  // The folder line needs io.popen, but the folders still come from the two arguments.
  std::string log = RequireAndCheck("io.popen = nil arg = { '/r/Client', 'CHS' }",
                                    "return DatabaseTool.DatabaseRoot == '/r/Client/Assets/Shipdata/Database/CHS'");
  EXPECT_EQ(log, "DatabaseTool: DBLib implement by Lua\n");
}

TEST(DatabaseToolDesk, HostLoaderOnADeveloperMachineStillAsksTheCurrentFolder) {
  // An empty DBLib is enough to choose the host side. LuaTinker is not set here, so the current
  // folder is printed first.
  std::string log = RequireAndCheck("DBLib = {}", "return DatabaseTool.ImpType == 'C#'");
  EXPECT_EQ(log, "cd: " + desk::CurrentFolder() + "\nDatabaseTool: DBLib implement by C#\n");
}

}  // namespace
}  // namespace shipdata::testing
