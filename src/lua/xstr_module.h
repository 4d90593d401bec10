// The VM face of `std.xstr`: the string helpers of text/strings.h with their nil checks, messages, help
// entries and the `dir` line.
#pragma once

#include <lua.hpp>

namespace shipdata::lua {

int OpenXstr(lua_State* L);

}  // namespace shipdata::lua
