// `RoleAnimEventTool`: the load-time check that the role animation event bank runs on itself. It prints the
// events of the clips "hit", "run" and "idle" and leaves those clips without events.
#pragma once

#include <lua.hpp>

namespace shipdata::game {

// `require "RoleAnimEventTool"`: a table holding `check(bank)`.
int OpenRoleAnimEventTool(lua_State* L);

}  // namespace shipdata::game

extern "C" int luaopen_RoleAnimEventTool(lua_State* L);
