// Conversion between dataset values and Lua values.
#pragma once

#include <lua.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "dataset/parser.h"
#include "dataset/value.h"

namespace shipdata::lua {

// Pushes the value; a table reachable twice becomes one Lua table reached twice.
void PushValue(lua_State* L, const dataset::Value& value);
// Reads the value at `idx` raw (metatables ignored); functions become the function mark; a Lua table
// reached twice becomes one shared TableRef, and a table met again inside itself is left out (values form
// trees). Userdata and threads become nil, so their entries are left out, as are keys that are not numbers,
// texts or booleans.
// Tables nested more than a thousand levels deep raise the VM error "value nested too deeply".
dataset::Value ToValue(lua_State* L, int idx);
// The same without raising: nullopt for a value nested too deeply.
std::optional<dataset::Value> TryToValue(lua_State* L, int idx);
// ToValue inside a protected call, for a value that code of a dataset built (callable outside any protected
// call): false with `error` ("nested too deeply ..." or the VM's error) when it cannot be converted.
bool ToValueProtected(lua_State* L, int idx, dataset::Value* out, std::string* error);

// Parses a dataset chunk straight into Lua tables, with the VM's own order of stores (so the tables equal
// what running the chunk gives). On Ok pushes the value and returns Ok; otherwise pushes nothing and
// returns the status with `result` (may be null) describing it.
dataset::ParseStatus ParseChunkToLua(lua_State* L, std::string_view text, std::string_view source,
                                     dataset::ParseResult* result);

}  // namespace shipdata::lua
