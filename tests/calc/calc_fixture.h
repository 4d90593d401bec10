// A VM with the calculator's datasets at hand: in game mode through a stand-in of the host's loader `DBLib`
// (each name's file run once, later loads sharing its table), on the desk through `DatabaseTool`'s own
// loader on the sample client.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/console.h"
#include "lua/vm.h"

namespace shipdata::calc_test {

inline std::string SampleDatabaseRoot() { return SHIPDATA_SOURCE_DIR "/Client/Assets/Shipdata/Database/CHS"; }

// The calculator's datasets that have a reader class, its class name and whether it keeps the sweeping cache.
struct ReaderClassWant {
  const char* dataset;
  const char* class_name;
  bool gc_cache;
};
inline const ReaderClassWant kReaderClasses[] = {{"battlePropInfo", "BattlePropInfo", false},
                                                 {"pet", "Pet", true},
                                                 {"petLevelProperty", "PetLevelProperty", false},
                                                 {"petreborn", "PetReborn", false},
                                                 {"globalsetup", "GlobalSetup", false}};

// Lua source of a loader over a dataset folder: each name's file runs once, later loads share its table.
inline const char* kFolderLoader = R"(
local root = ...
local cache = {}
return function(name)
  local t = cache[name]
  if t == nil then
    t = assert(dofile(root .. "/" .. name .. ".lua"))
    cache[name] = t
  end
  return t
end
)";

class CalcVm {
 public:
  enum class Mode { Game, Desk };

  explicit CalcVm(Mode mode, const std::string& root = SampleDatabaseRoot())
      : console_(Console::Capturing()), state_(std::make_unique<lua::State>(&console_)) {
    lua_State* L = *state_;
    if (luaL_loadstring(L, kFolderLoader) != 0) throw std::runtime_error(lua_tostring(L, -1));
    lua_pushstring(L, root.c_str());
    lua_call(L, 1, 1);
    lua_setglobal(L, "__folder_loader");
    if (mode == Mode::Game) Run("DBLib = { Load = __folder_loader } LuaTinker = {}");
    // On the desk, DatabaseTool finds the sample client from the command line.
    if (mode == Mode::Desk) Run("arg = { [[" SHIPDATA_SOURCE_DIR "/Client]], 'CHS' }");
  }

  lua_State* L() const { return *state_; }
  Console& console() { return console_; }

  // Runs a chunk; fails the test with the message on error.
  void Run(const std::string& chunk) {
    std::string error;
    ASSERT_TRUE(TryRun(chunk, &error)) << error << "\n in: " << chunk;
  }
  bool TryRun(const std::string& chunk, std::string* error) {
    lua_State* L = *state_;
    if (luaL_loadbuffer(L, chunk.data(), chunk.size(), "=test") != 0) {
      *error = lua_tostring(L, -1);
      lua_pop(L, 1);
      return false;
    }
    return lua::ProtectedCall(L, 0, 0, error);
  }
  // Evaluates an expression to a number.
  double Number(const std::string& expr) {
    lua_State* L = *state_;
    std::string chunk = "return " + expr;
    if (luaL_loadbuffer(L, chunk.data(), chunk.size(), "=test") != 0) {
      ADD_FAILURE() << lua_tostring(L, -1);
      lua_pop(L, 1);
      return 0;
    }
    std::string error;
    if (!lua::ProtectedCall(L, 0, 1, &error)) {
      ADD_FAILURE() << error << "\n in: " << expr;
      return 0;
    }
    double v = lua_tonumber(L, -1);
    lua_pop(L, 1);
    return v;
  }

 private:
  Console console_;
  std::unique_ptr<lua::State> state_;
};

}  // namespace shipdata::calc_test
