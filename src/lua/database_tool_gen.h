// The walker, trimmer and reader-class generator part of `DatabaseTool`.
#pragma once

#include <lua.hpp>

namespace shipdata::lua {

// `GenCSharpDefine`, `TrimDataset`, `TrimDatasetFile`, `WalkDataset_Default`, `WalkDataset`. Added after the
// loader's part: the class folder is the `DatabaseCodeRoot` the module found at start-up, so a caller that
// overwrites the exported copy does not move the classes.
void AddWalkTrimGenExports(lua_State* L, int module_index);

}  // namespace shipdata::lua
