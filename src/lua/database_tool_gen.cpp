// The walker, trimmer and generator part of `DatabaseTool`. The walk and the trim work on the VM's tables
// directly (visitors get the very values, and a trimmed copy shares its nested tables with the dataset);
// the rewrite and the generator read the dataset into values and call the desk code.
//
// A Lua error unwinds with longjmp, past C++ destructors; so every error is raised only after the C++
// work of the call has ended: the work leaves its error value on the stack and reports failure.
#include "lua/database_tool_gen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "dataset/serializer.h"
#include "desk/csharp_gen.h"
#include "desk/root.h"
#include "desk/trim.h"
#include "desk/walk.h"
#include "lua/bridge.h"
#include "lua/database_tool.h"
#include "lua/vm.h"
#include "text/pattern.h"

namespace shipdata::lua {

namespace {

using dataset::Value;

const char kDefaultVisitorKey[] = "shipdata.DatabaseTool.DefaultVisitor";

void PushText(lua_State* L, const std::string& s) { lua_pushlstring(L, s.data(), s.size()); }

std::string CopyString(lua_State* L, int idx) {
  size_t len = 0;
  const char* s = lua_tolstring(L, idx, &len);
  return s ? std::string(s, len) : std::string();
}

std::string PrintfG(double n) { return desk::WalkKeyText(n, false); }
std::string PrintfD(double n) { return desk::WalkKeyText(n, true); }
using desk::FieldPath;

// The plain text of the value at `idx`, as the VM prints it (without __tostring).
std::string PlainTextAt(lua_State* L, int idx) {
  char buf[64];
  switch (lua_type(L, idx)) {
    case LUA_TSTRING: return CopyString(L, idx);
    case LUA_TNUMBER: return dataset::StandardNumberText(lua_tonumber(L, idx));
    case LUA_TBOOLEAN: return lua_toboolean(L, idx) ? "true" : "false";
    case LUA_TNIL: return "nil";
    default:
      std::snprintf(buf, sizeof buf, "%s: %p", luaL_typename(L, idx), lua_topointer(L, idx));
      return buf;
  }
}

bool IsScalar(lua_State* L, int idx) { return lua_type(L, idx) == LUA_TNUMBER || lua_type(L, idx) == LUA_TSTRING; }

// ---- the default visitor

void PrintLine(lua_State* L, const std::string& line) { ConsoleOf(L).print(line); }

int DefaultIVisit(lua_State* L) {
  PrintLine(L, CopyString(L, 3) + "[" + PrintfD(lua_tonumber(L, 1)) + "] = " + PlainTextAt(L, 2));
  lua_pushboolean(L, 1);
  return 1;
}

int DefaultNVisit(lua_State* L) {
  PrintLine(L, CopyString(L, 3) + "[" + PrintfG(lua_tonumber(L, 1)) + "] = " + PlainTextAt(L, 2));
  lua_pushboolean(L, 1);
  return 1;
}

// sVisit and xVisit: the key's text after the path.
int DefaultKeyVisit(lua_State* L) {
  PrintLine(L, FieldPath(CopyString(L, 3), PlainTextAt(L, 1)) + " = " + PlainTextAt(L, 2));
  lua_pushboolean(L, 1);
  return 1;
}

// Pushes the VM's one `DefaultVisitor`.
void PushDefaultVisitor(lua_State* L) {
  lua_getfield(L, LUA_REGISTRYINDEX, kDefaultVisitorKey);
  if (lua_istable(L, -1)) return;
  lua_pop(L, 1);
  lua_newtable(L);
  lua_pushboolean(L, 1);
  lua_setfield(L, -2, "recursive");
  lua_pushcfunction(L, DefaultIVisit);
  lua_setfield(L, -2, "iVisit");
  lua_pushcfunction(L, DefaultNVisit);
  lua_setfield(L, -2, "nVisit");
  lua_pushcfunction(L, DefaultKeyVisit);
  lua_setfield(L, -2, "sVisit");
  lua_pushcfunction(L, DefaultKeyVisit);
  lua_setfield(L, -2, "xVisit");
  lua_pushvalue(L, -1);
  lua_setfield(L, LUA_REGISTRYINDEX, kDefaultVisitorKey);
}

// ---- the walk

struct LuaWalk {
  lua_State* L;
  int visitor;  // the visitor table
  int flag;     // the go-on flag: the last visit's result
  int error;    // the error value of a visit that failed
  bool recursive = false;
  bool has_i = false;
  bool failed = false;
  std::vector<const void*> on_path;

  // Calls visitor[member](key, value, parent) when the member is there; false stops the walk.
  bool Visit(const char* member, int key, int value, const std::string& parent) {
    if (!lua_checkstack(L, 6)) return Fail("WalkDataset: the dataset is nested too deeply");
    lua_getfield(L, visitor, member);
    if (lua_isnil(L, -1)) {
      lua_pop(L, 1);
      return true;
    }
    lua_pushvalue(L, key);
    lua_pushvalue(L, value);
    PushText(L, parent);
    if (lua_pcall(L, 3, 1, 0) != 0) {
      lua_replace(L, error);
      failed = true;
      return false;
    }
    lua_replace(L, flag);
    return lua_toboolean(L, flag) != 0;
  }

  bool Fail(const char* message) {
    lua_pushstring(L, message);
    lua_replace(L, error);
    failed = true;
    return false;
  }

  bool Walk(int t, const std::string& p) {
    const void* id = lua_topointer(L, t);
    if (std::find(on_path.begin(), on_path.end(), id) != on_path.end()) return true;
    if (!lua_checkstack(L, 8)) return Fail("WalkDataset: the dataset is nested too deeply");
    on_path.push_back(id);
    bool go = Entries(t, p);
    on_path.pop_back();
    return go;
  }

  // Visits the value on the top of the stack, held under the key at `key`, and pops it.
  bool Element(const char* scalar_member, int key, double k, const std::string& p, bool whole) {
    int v = lua_gettop(L);
    bool go = true;
    if (IsScalar(L, v)) {
      go = Visit(scalar_member, key, v, p);
    } else if (lua_istable(L, v)) {
      if (recursive) go = Walk(v, p + "[" + (whole ? PrintfD(k) : PrintfG(k)) + "]");
    } else {
      go = Visit("xVisit", key, v, p);
    }
    lua_settop(L, v - 1);
    return go;
  }

  bool Entries(int t, const std::string& p) {
    int base = lua_gettop(L);
    std::size_t n = 0;
    for (;;) {
      lua_rawgeti(L, t, static_cast<int>(n + 1));
      bool present = !lua_isnil(L, -1);
      lua_pop(L, 1);
      if (!present) break;
      ++n;
    }
    if (has_i) {
      for (std::size_t i = 1; i <= n; ++i) {
        lua_pushnumber(L, static_cast<lua_Number>(i));
        int key = lua_gettop(L);
        lua_rawgeti(L, t, static_cast<int>(i));
        int v = key + 1;
        bool go;
        if (lua_istable(L, v) && recursive)
          go = Walk(v, p + "[" + PrintfG(static_cast<double>(i)) + "]");
        else if (IsScalar(L, v))
          go = Visit("iVisit", key, v, p);
        else
          go = Visit("xVisit", key, v, p);
        lua_settop(L, base);
        if (!go) return false;
      }
    }
    // Sort out the other entries; keys of other kinds are visited once the traversal is over.
    std::vector<double> numbers;
    std::vector<std::string> texts;
    lua_newtable(L);
    int others = lua_gettop(L);
    int other_count = 0;
    lua_pushnil(L);
    while (lua_next(L, t) != 0) {
      lua_pop(L, 1);
      if (lua_type(L, -1) == LUA_TNUMBER) {
        double k = lua_tonumber(L, -1);
        if (!(std::floor(k) == k && k >= 1 && k <= static_cast<double>(n))) numbers.push_back(k);
      } else if (lua_type(L, -1) == LUA_TSTRING) {
        texts.push_back(CopyString(L, -1));
      } else {
        lua_pushvalue(L, -1);
        lua_rawseti(L, others, ++other_count);
      }
    }
    for (int i = 1; i <= other_count; ++i) {
      lua_rawgeti(L, others, i);
      int key = lua_gettop(L);
      lua_pushvalue(L, key);
      lua_rawget(L, t);
      bool go = Visit("xVisit", key, key + 1, p);
      lua_settop(L, others);
      if (!go) return false;
    }
    std::sort(numbers.begin(), numbers.end());
    for (double k : numbers) {
      bool whole = std::floor(k) == k;
      lua_pushnumber(L, k);
      int key = lua_gettop(L);
      lua_pushnumber(L, k);
      lua_rawget(L, t);
      bool go = Element(whole ? "iVisit" : "nVisit", key, k, p, whole);
      lua_settop(L, others);
      if (!go) return false;
    }
    std::sort(texts.begin(), texts.end());
    std::vector<const std::string*> tables;
    for (const std::string& s : texts) {
      PushText(L, s);
      int key = lua_gettop(L);
      lua_pushvalue(L, key);
      lua_rawget(L, t);
      int v = key + 1;
      bool go = true;
      if (IsScalar(L, v))
        go = Visit("sVisit", key, v, p);
      else if (lua_istable(L, v))
        tables.push_back(&s);
      else
        go = Visit("xVisit", key, v, p);
      lua_settop(L, others);
      if (!go) return false;
    }
    if (recursive) {
      for (const std::string* s : tables) {
        PushText(L, *s);
        lua_rawget(L, t);
        bool go = Walk(lua_gettop(L), FieldPath(p, *s));
        lua_settop(L, others);
        if (!go) return false;
      }
    }
    lua_settop(L, base);
    return true;
  }
};

// Walks the table at 1 with the visitor at `visitor`; returns the go-on flag, or raises a visit's error.
int RunWalk(lua_State* L, int visitor) {
  lua_pushboolean(L, 1);
  int flag = lua_gettop(L);
  lua_pushnil(L);
  int error = lua_gettop(L);
  bool failed;
  {
    LuaWalk walk{L, visitor, flag, error, false, false, false, {}};
    lua_getfield(L, visitor, "recursive");
    walk.recursive = lua_toboolean(L, -1) != 0;
    lua_getfield(L, visitor, "iVisit");
    walk.has_i = !lua_isnil(L, -1);
    lua_settop(L, error);
    walk.Walk(1, "");
    failed = walk.failed;
  }
  if (failed) {
    lua_pushvalue(L, error);
    return lua_error(L);
  }
  lua_pushvalue(L, flag);
  return 1;
}

int WalkDataset(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  if (lua_isnoneornil(L, 2)) {
    lua_settop(L, 1);
    PushDefaultVisitor(L);
  } else {
    luaL_checktype(L, 2, LUA_TTABLE);
    lua_settop(L, 2);
  }
  return RunWalk(L, 2);
}

int WalkDataset_Default(lua_State* L) {
  if (lua_isnoneornil(L, 2)) {
    lua_settop(L, 1);
    lua_newtable(L);
  } else if (!lua_istable(L, 2)) {
    lua_pushboolean(L, 0);
    return 1;
  }
  luaL_checktype(L, 1, LUA_TTABLE);
  lua_settop(L, 2);
  lua_newtable(L);
  PushDefaultVisitor(L);
  lua_setfield(L, -2, "__index");
  lua_setmetatable(L, 2);
  return RunWalk(L, 2);
}

// ---- the trim

// The keys of the record at `record` that the list keeps go into the new table on the top of the stack.
// False (with the message on the stack) for a malformed pattern.
bool CopyKeptKeys(lua_State* L, int record, const desk::ExclusionList& list) {
  int row = lua_gettop(L);
  lua_pushnil(L);
  while (lua_next(L, record) != 0) {
    int t = lua_type(L, -2);
    bool excluded = false;
    if (t == LUA_TSTRING || t == LUA_TNUMBER || t == LUA_TBOOLEAN) {
      std::string message;
      try {
        excluded = list.Excludes(ToValue(L, -2));
      } catch (const text::PatternError& e) {
        message = std::string("TrimDataset: ") + e.what();
      }
      if (!message.empty()) {
        lua_settop(L, row);
        PushText(L, message);
        return false;
      }
    }
    if (excluded) {
      lua_pop(L, 1);
      continue;
    }
    lua_pushvalue(L, -2);
    lua_insert(L, -2);
    lua_rawset(L, row);
  }
  return true;
}

// Replaces the row on the top of the stack by its language fold: plain columns first, then each language
// column (in byte order of the names, the last winning) over its base name.
void FoldLanguageColumns(lua_State* L) {
  int row = lua_gettop(L);
  lua_newtable(L);
  int folded = row + 1;
  std::vector<std::pair<std::string, std::string>> languages;  // column, base
  lua_pushnil(L);
  while (lua_next(L, row) != 0) {
    std::optional<std::string> base;
    if (lua_type(L, -2) == LUA_TSTRING) base = desk::LanguageBaseName(ToStringView(L, -2));
    if (base) {
      languages.emplace_back(CopyString(L, -2), *base);
      lua_pop(L, 1);
      continue;
    }
    lua_pushvalue(L, -2);
    lua_insert(L, -2);
    lua_rawset(L, folded);
  }
  std::sort(languages.begin(), languages.end());
  for (const auto& [column, base] : languages) {
    PushText(L, base);
    PushText(L, column);
    lua_rawget(L, row);
    lua_rawset(L, folded);
  }
  lua_replace(L, row);
}

// Builds the trimmed copy of the dataset at 1 with the list at 2; false with the message on the stack.
bool BuildTrimmed(lua_State* L) {
  desk::ExcludeKeys entries;
  for (int i = 1;; ++i) {
    lua_rawgeti(L, 2, i);
    if (lua_isnil(L, -1)) {
      lua_pop(L, 1);
      break;
    }
    entries.push_back(ToValue(L, -1));
    lua_pop(L, 1);
  }
  desk::ExclusionList list(entries);
  lua_newtable(L);
  int out = lua_gettop(L);
  lua_pushnil(L);
  while (lua_next(L, 1) != 0) {
    if (!lua_istable(L, -1)) {
      lua_pop(L, 1);
      continue;
    }
    int record = lua_gettop(L);
    lua_newtable(L);
    if (!CopyKeptKeys(L, record, list)) {
      lua_replace(L, out);
      lua_settop(L, out);
      return false;
    }
    if (list.language()) FoldLanguageColumns(L);
    lua_pushvalue(L, record - 1);
    lua_insert(L, -2);
    lua_rawset(L, out);
    lua_pop(L, 1);
  }
  return true;
}

int TrimDataset(lua_State* L) {
  if (!lua_istable(L, 2)) {
    lua_settop(L, 1);
    return 1;
  }
  luaL_checktype(L, 1, LUA_TTABLE);
  lua_settop(L, 2);
  if (!BuildTrimmed(L)) return lua_error(L);
  return 1;
}

// ---- the rewrite and the generator

// Runs the rewrite; false with the message on the stack.
bool RunTrimFile(lua_State* L) {
  std::string error;
  {
    Value dataset = ToValue(L, 1);
    bool has_list = lua_istable(L, 2);
    desk::ExcludeKeys list = has_list ? desk::ExcludeKeysOf(ToValue(L, 2)) : desk::ExcludeKeys{};
    desk::TrimDatasetFile(dataset, has_list ? &list : nullptr, lua_toboolean(L, 3) != 0, ConsoleOf(L),
                          NumberSerializedFormat(L), &error);
  }
  if (error.empty()) return true;
  PushText(L, error);
  return false;
}

int TrimDatasetFile(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  lua_settop(L, 3);
  if (!RunTrimFile(L)) return lua_error(L);
  return 0;
}

bool Absent(lua_State* L, int idx) { return lua_isnoneornil(L, idx) || (lua_isboolean(L, idx) && !lua_toboolean(L, idx)); }

// A name option: absent (nil or false), a text, or a number (in its number text).
bool IsNameOption(lua_State* L, int idx) { return Absent(L, idx) || IsScalar(L, idx); }

std::optional<std::string> NameOption(lua_State* L, int idx) {
  if (Absent(L, idx)) return std::nullopt;
  if (lua_type(L, idx) == LUA_TNUMBER) return dataset::StandardNumberText(lua_tonumber(L, idx));
  return CopyString(L, idx);
}

// Runs the generator; false with the message on the stack.
bool RunGenerator(lua_State* L) {
  std::string error;
  {
    desk::CSharpDefineOptions o;
    o.datasetName = NameOption(L, 2);
    o.containId = lua_toboolean(L, 3) != 0;
    o.needCache = lua_toboolean(L, 4) != 0;
    o.nameKey = NameOption(L, 5);
    o.tofile = lua_toboolean(L, 6) != 0;
    o.gcCache = lua_toboolean(L, 7) != 0;
    if (lua_type(L, 8) == LUA_TNUMBER || lua_type(L, 8) == LUA_TSTRING) o.sweepInterval = ToValue(L, 8);
    Value dataset = ToValue(L, 1);
    if (desk::ClassNameOf(dataset, o, &error))
      desk::GenCSharpDefine(dataset, o, CopyString(L, lua_upvalueindex(1)), ConsoleOf(L), &error);
  }
  if (error.empty()) return true;
  PushText(L, error);
  return false;
}

int GenCSharpDefine(lua_State* L) {
  if (Absent(L, 1)) return 0;
  luaL_checktype(L, 1, LUA_TTABLE);
  lua_settop(L, 8);
  if (!IsNameOption(L, 2)) luaL_argerror(L, 2, "a class name (string) expected");
  if (!IsNameOption(L, 5)) luaL_argerror(L, 5, "a field name (string) expected");
  if (!RunGenerator(L)) return lua_error(L);
  return 0;
}

}  // namespace

void AddWalkTrimGenExports(lua_State* L, int module_index) {
  lua_getfield(L, module_index, "DatabaseCodeRoot");
  if (lua_type(L, -1) != LUA_TSTRING) {
    lua_pop(L, 1);
    PushText(L, desk::FoldersOf(desk::kDefaultRoot, "").database_code_root);
  }
  lua_pushcclosure(L, GenCSharpDefine, 1);
  lua_setfield(L, module_index, "GenCSharpDefine");
  lua_pushcfunction(L, TrimDataset);
  lua_setfield(L, module_index, "TrimDataset");
  lua_pushcfunction(L, TrimDatasetFile);
  lua_setfield(L, module_index, "TrimDatasetFile");
  lua_pushcfunction(L, WalkDataset_Default);
  lua_setfield(L, module_index, "WalkDataset_Default");
  lua_pushcfunction(L, WalkDataset);
  lua_setfield(L, module_index, "WalkDataset");
}

}  // namespace shipdata::lua
