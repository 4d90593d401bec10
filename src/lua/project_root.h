// The VM face of `ProjectRoot`: requiring it finds the client root and returns the project's main folders.
#pragma once

#include <lua.hpp>

namespace shipdata::lua {

// Runs root discovery (the current folder on the desk, that is when the host binding `LuaTinker` is absent;
// the global `arg` as the command line) and returns {Path, LuaRoot, DatabaseRoot}.
int OpenProjectRoot(lua_State* L);

}  // namespace shipdata::lua
