// The system's C++ modules as the VM sees them.
#pragma once

#include <lua.hpp>

namespace shipdata::lua {

// Puts every system module into package.preload of `L`, so `require` loads and caches it like a file
// module (and clearing package.loaded[name] makes the next require run it afresh).
void RegisterSystemModules(lua_State* L);

}  // namespace shipdata::lua
