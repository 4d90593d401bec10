// The loader's side of the VM module DatabaseTool: its start-up (root discovery, which loader serves, the
// message saying so) and the fields ImpType, DatabaseCodeRoot, DatabaseRoot, LuaRoot, Load, Unload, Reload
// and UnloadAll. The script loader keeps the global registry `Database` exactly as the desk loader keeps its
// own, and prints the same lines.
#pragma once

#include <lua.hpp>

namespace shipdata::lua {

// Runs the start-up and sets the loader's fields on the export table at `table`. Called once per VM, when
// DatabaseTool is first required: a `DBLib` set later is not used.
void AddLoaderExports(lua_State* L, int table);

}  // namespace shipdata::lua
