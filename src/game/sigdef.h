// The catalogue of the host's signals: groups, names, typed parameters and which ones scripts may use.
#pragma once

#include <lua.hpp>

#include <string_view>
#include <vector>

namespace shipdata::game {

struct SigDefine {
  std::string_view group;  // case matters: "player" and "Player" are two groups
  std::string_view name;   // unique across all groups
  std::vector<std::string_view> params;  // "type name" each, in call order
  bool tolua;              // offered to scripts
};

// The namespaces the parameter types resolve in, in order.
const std::vector<std::string_view>& SignalNamespaces();
// Every signal, in declaration order.
const std::vector<SigDefine>& SignalDefines();
// Null when no signal bears the name.
const SigDefine* FindSignal(std::string_view name);

// The namespace of the engine types and the engine's short name of its two-component vector.
inline constexpr std::string_view kEngineNamespace = "Engine";
inline constexpr std::string_view kEngineVector2 = "Vec2";

// `require "SigDef"`: a fresh table {namespaces = {...}, defines = {{group, name, params, tolua}, ...}}.
int OpenSigDef(lua_State* L);

}  // namespace shipdata::game
