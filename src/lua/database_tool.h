// The VM face of `DatabaseTool`: one export table, filled by the parts of the module in a fixed order.
//
// Each part lives in its own file, declares its adder `void Add...Exports(lua_State*, int module_index)` in
// its own header (the loader's is in lua/database_loader.h) and adds one row to the list in
// database_tool.cpp.
#pragma once

#include <lua.hpp>

#include <string>
#include <string_view>

namespace shipdata::lua {

// The open function of `require "DatabaseTool"`: a fresh export table (and a fresh NumberSerializedFormat).
int OpenDatabaseTool(lua_State* L);

// `SerializeTable`, `SerializeTableToPythonDict`, `DeserializeTable`, `PrintDataset`,
// `SetNumberSerializedFormat`.
void AddSerializerExports(lua_State* L, int module_index);

// The module's NumberSerializedFormat in this VM: "%g" until `SetNumberSerializedFormat` changes it.
std::string NumberSerializedFormat(lua_State* L);
void SetNumberSerializedFormatOf(lua_State* L, std::string_view format);

}  // namespace shipdata::lua
