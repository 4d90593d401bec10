// The VM face of `LocalizeDatabase`: `ExportDatabaseLocalText`, `LocalizeDatabase`, `IsLanguageSupported`.
#pragma once

#include <lua.hpp>

namespace shipdata::lua {

// Runs root discovery (printing "cd: " on the desk) and returns the export table. The passes load and
// rewrite through this VM's `DatabaseTool`, so datasets that scripts loaded before are the ones localized.
int OpenLocalizeDatabase(lua_State* L);

}  // namespace shipdata::lua
