// The VM face of `std.csv`: save(fn, t, utf8) and load(fn, utf8) over the CSV form of text/csv.h.
#pragma once

#include <lua.hpp>

namespace shipdata::lua {

int OpenCsv(lua_State* L);

}  // namespace shipdata::lua
