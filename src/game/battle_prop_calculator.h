// The VM module `BattlePropCalculator`: battle property sets of characters and pets, computed in place on
// the tables the host holds, from the datasets loaded through `DatabaseTool.Load` at first require.
#pragma once

#include <lua.hpp>

namespace shipdata::game {

// The module's loader for package.preload: loads the seven datasets, gives battlePropInfo's records the
// zero default, runs the desk sample computation when the host's `DBLib` is absent, and returns the table
// of operations.
int OpenBattlePropCalculator(lua_State* L);

}  // namespace shipdata::game

extern "C" int luaopen_BattlePropCalculator(lua_State* L);
