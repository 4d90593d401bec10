#include "game/role_anim_event_tool.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <string_view>
#include <vector>

#include "lua/vm.h"

namespace shipdata::game {

namespace {

// The clips whose events the check prints and removes, in the order of its passes.
constexpr const char* kClearedClips[] = {"hit", "run", "idle"};

// Every VM call below may raise, and the VM's error jump skips C++ destructors: the check keeps no C++
// object alive across such a call, only the sorting of keys holds a vector, and it calls nothing that raises.

[[noreturn]] void Fail(lua_State* L, const char* format, const char* a = "", const char* b = "") {
  char what[512];
  std::snprintf(what, sizeof what, format, a, b);
  // The position is the bank's line that calls check, so the failing load names the bank file.
  luaL_where(L, 1);
  lua_pushfstring(L, "RoleAnimEventTool.check: %s", what);
  lua_concat(L, 2);
  lua_error(L);
  __builtin_unreachable();
}

using KeyBuffer = char[256];

// A key as the error messages show it between brackets: a number in the standard number text, a text
// quoted.
const char* KeyText(lua_State* L, int idx, KeyBuffer& buffer) {
  if (lua_type(L, idx) == LUA_TNUMBER) {
    std::snprintf(buffer, sizeof buffer, "%.14g", lua_tonumber(L, idx));
    return buffer;
  }
  if (lua_type(L, idx) == LUA_TSTRING) {
    std::snprintf(buffer, sizeof buffer, "\"%s\"", lua_tostring(L, idx));
    return buffer;
  }
  return luaL_typename(L, idx);
}

// Hands the value on top of the stack to the VM's global `print`, so the lines join whatever the host or a
// test captures, in order with the loader's own lines.
void PrintTop(lua_State* L) {
  lua_getglobal(L, "print");
  lua_insert(L, -2);
  lua_call(L, 1, 0);
}

enum class KeyFilter { All, PositiveIntegers };

bool IsPositiveInteger(lua_State* L, int idx) {
  if (lua_type(L, idx) != LUA_TNUMBER) return false;
  lua_Number n = lua_tonumber(L, idx);
  return n >= 1 && std::isfinite(n) && std::floor(n) == n;
}

// Pushes a list of the raw keys of the table at `t` that pass `filter`, in the serializer's key order:
// numbers ascending, then texts by bytes, then any other key in the VM's order. The model order the check
// leaves open is fixed this way, so every transcript is the same on every run.
void PushSortedKeys(lua_State* L, int t, KeyFilter filter) {
  int n = 0;
  lua_pushnil(L);
  while (lua_next(L, t) != 0) {
    lua_pop(L, 1);
    if (filter == KeyFilter::All || IsPositiveInteger(L, -1)) ++n;
  }
  // Both lists are sized up front, so filling them allocates nothing and cannot raise.
  lua_createtable(L, n, 0);
  int raw = lua_gettop(L);
  lua_createtable(L, n, 0);
  int sorted = lua_gettop(L);
  int slot = 0;
  lua_pushnil(L);
  while (lua_next(L, t) != 0) {
    lua_pop(L, 1);
    if (filter != KeyFilter::All && !IsPositiveInteger(L, -1)) continue;
    lua_pushvalue(L, -1);
    lua_rawseti(L, raw, ++slot);
  }

  bool out_of_memory = false;
  try {
    struct Key {
      int rank;  // 0 number, 1 text, 2 other
      lua_Number number;
      std::string_view text;
      int slot;
    };
    std::vector<Key> keys;
    keys.reserve(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
      lua_rawgeti(L, raw, i);
      Key k{2, 0, {}, i};
      if (lua_type(L, -1) == LUA_TNUMBER) {
        k.rank = 0;
        k.number = lua_tonumber(L, -1);
      } else if (lua_type(L, -1) == LUA_TSTRING) {
        size_t len = 0;
        const char* s = lua_tolstring(L, -1, &len);  // stays valid: the list `raw` holds the string
        k.rank = 1;
        k.text = std::string_view(s, len);
      }
      lua_pop(L, 1);
      keys.push_back(k);
    }
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
      if (a.rank != b.rank) return a.rank < b.rank;
      if (a.rank == 0) return a.number < b.number;
      if (a.rank == 1) return a.text < b.text;
      return false;
    });
    for (int i = 0; i < n; ++i) {
      lua_rawgeti(L, raw, keys[static_cast<std::size_t>(i)].slot);
      lua_rawseti(L, sorted, i + 1);
    }
  } catch (const std::bad_alloc&) {
    out_of_memory = true;
  }
  if (out_of_memory) {
    lua_pushliteral(L, "not enough memory");
    lua_error(L);
  }
  lua_remove(L, raw);
}

// Pushes bank[field] after checking that it is a table.
void PushBankTable(lua_State* L, int bank, const char* field) {
  lua::RawGetField(L, bank, field);
  if (!lua_istable(L, -1)) Fail(L, "the bank has no %s table", field);
}

// Prints the clip file and the events of clip index I (at `index`) and gives the index a new empty list,
// when its list holds events. `events` is the bank's animationEvents table.
void ClearClip(lua_State* L, int bank, int events, int index) {
  int base = lua_gettop(L);
  lua_pushvalue(L, index);
  lua_rawget(L, events);
  int list = lua_gettop(L);
  if (lua_isnil(L, list)) return lua_settop(L, base);
  KeyBuffer index_text;
  if (!lua_istable(L, list)) Fail(L, "animationEvents[%s] is not a list", KeyText(L, index, index_text));
  // Empty means no positive integer key at all; the length operator would stop at a hole.
  PushSortedKeys(L, list, KeyFilter::PositiveIntegers);
  int positions = lua_gettop(L);
  int count = static_cast<int>(lua_objlen(L, positions));
  if (count == 0) return lua_settop(L, base);

  PushBankTable(L, bank, "animationFiles");
  lua_pushvalue(L, index);
  lua_rawget(L, -2);
  PrintTop(L);  // an absent file prints "nil", as print would
  for (int i = 1; i <= count; ++i) {
    lua_rawgeti(L, positions, i);
    int position = lua_gettop(L);
    lua_pushvalue(L, position);
    lua_rawget(L, list);
    bool has_func = false;
    if (lua_istable(L, -1)) {
      lua::RawGetField(L, -1, "func");
      has_func = lua_type(L, -1) == LUA_TSTRING;
    }
    if (!has_func) {
      KeyBuffer position_text;
      Fail(L, "animationEvents[%s][%s] has no func", KeyText(L, index, index_text), KeyText(L, position, position_text));
    }
    lua_pushliteral(L, "\t");
    lua_insert(L, -2);
    lua_concat(L, 2);
    PrintTop(L);
    lua_settop(L, position - 1);
  }
  // A new list, not the old one emptied: whoever still holds the old list keeps its events.
  lua_pushvalue(L, index);
  lua_newtable(L);
  lua_rawset(L, events);
  lua_settop(L, base);
}

// Prints a model key followed by `suffix`.
void PrintModelLine(lua_State* L, int key, const char* suffix) {
  if (lua_type(L, key) == LUA_TSTRING) {
    lua_pushvalue(L, key);
  } else if (lua_type(L, key) == LUA_TNUMBER) {
    char text[64];
    std::snprintf(text, sizeof text, "%.14g", lua_tonumber(L, key));
    lua_pushstring(L, text);
  } else {
    Fail(L, "the models table has a %s key", luaL_typename(L, key));
  }
  lua_pushstring(L, suffix);
  lua_concat(L, 2);
  PrintTop(L);
}

void ClipPass(lua_State* L, const char* clip) {
  constexpr int bank = 1;
  int base = lua_gettop(L);
  lua_pushfstring(L, "check animation events: %s", clip);
  PrintTop(L);
  if (!lua_istable(L, bank)) Fail(L, "the bank is not a table");
  PushBankTable(L, bank, "models");
  int models = lua_gettop(L);
  PushSortedKeys(L, models, KeyFilter::All);
  int keys = lua_gettop(L);
  int count = static_cast<int>(lua_objlen(L, keys));
  for (int i = 1; i <= count; ++i) {
    lua_rawgeti(L, keys, i);
    int key = lua_gettop(L);
    lua_pushvalue(L, key);
    lua_rawget(L, models);
    KeyBuffer key_text;
    if (!lua_istable(L, -1)) Fail(L, "models[%s] is not a model record", KeyText(L, key, key_text));
    lua::RawGetField(L, -1, "animIds");
    if (lua_isnil(L, -1)) {
      PrintModelLine(L, key, " has no animation clips!");
    } else {
      if (!lua_istable(L, -1)) Fail(L, "models[%s].animIds is not a table", KeyText(L, key, key_text));
      lua::RawGetField(L, -1, clip);
      int index = lua_gettop(L);
      if (!lua_isnil(L, index)) {
        // Looked up per model, as the bank's own order of work does: a bank without events fails only
        // once a model names one of the clips.
        PushBankTable(L, bank, "animationEvents");
        ClearClip(L, bank, lua_gettop(L), index);
      }
    }
    lua_settop(L, keys);
  }
  lua_settop(L, base);
}

int Check(lua_State* L) {
  lua_settop(L, 1);
  luaL_checkstack(L, 40, "RoleAnimEventTool.check");
  for (const char* clip : kClearedClips) ClipPass(L, clip);
  return 1;
}

}  // namespace

int OpenRoleAnimEventTool(lua_State* L) {
  lua_createtable(L, 0, 1);
  lua_pushcfunction(L, Check);
  lua_setfield(L, -2, "check");
  return 1;
}

}  // namespace shipdata::game

extern "C" int luaopen_RoleAnimEventTool(lua_State* L) { return shipdata::game::OpenRoleAnimEventTool(L); }
