#include "lua/localize_module.h"

#include <map>

#include "desk/localize.h"
#include "desk/root.h"
#include "lua/bridge.h"
#include "lua/vm.h"

namespace shipdata::lua {

namespace {

using dataset::Table;
using dataset::TableRef;
using dataset::Value;

const char kFoldersKey[] = "shipdata.LocalizeDatabase.folders";

// Calls DatabaseTool.<function>(args pushed by `push`) protected, leaving its first result on the stack.
bool CallDatabaseTool(lua_State* L, const char* function, int nargs_pushed_below, std::string* error) {
  // Stack: args...; insert require("DatabaseTool")[function] below them.
  lua_getglobal(L, "require");
  lua_pushstring(L, "DatabaseTool");
  if (!ProtectedCall(L, 1, 1, error)) {
    lua_pop(L, nargs_pushed_below);
    return false;
  }
  lua_getfield(L, -1, function);
  lua_remove(L, -2);
  if (!lua_isfunction(L, -1)) {
    lua_pop(L, 1 + nargs_pushed_below);
    if (error) *error = std::string("DatabaseTool.") + function + " is not available";
    return false;
  }
  lua_insert(L, -1 - nargs_pushed_below);
  return ProtectedCall(L, nargs_pushed_below, 1, error);
}

// Writes the texts the pass changed in `copy` back into the live table at `idx` (same shape, same keys).
void SyncTexts(lua_State* L, int idx, const Table& copy) {
  if (idx < 0 && idx > LUA_REGISTRYINDEX) idx = lua_gettop(L) + idx + 1;
  auto sync = [&](const Value& key, const Value& value) {
    if (!value.is_text() && !value.is_table()) return;
    PushValue(L, key);
    lua_pushvalue(L, -1);
    lua_rawget(L, idx);
    if (value.is_table()) {
      if (lua_istable(L, -1)) SyncTexts(L, lua_gettop(L), *value.as_table());
      lua_pop(L, 2);
      return;
    }
    bool same = lua_type(L, -1) == LUA_TSTRING && ToStringView(L, -1) == value.as_text();
    lua_pop(L, 1);
    if (same) {
      lua_pop(L, 1);
      return;
    }
    lua_pushlstring(L, value.as_text().data(), value.as_text().size());
    lua_rawset(L, idx);
  };
  for (std::size_t i = 0; i < copy.array().size(); ++i) sync(Value(static_cast<double>(i + 1)), copy.array()[i]);
  for (const auto& [key, value] : copy.entries()) sync(key, value);
}

// The pass works on value copies of the live tables; each copy remembers the table it came from.
struct VmDatasets {
  lua_State* L;
  std::map<const Table*, int> live;  // copy -> registry reference of the live table
  std::vector<TableRef> keep;

  ~VmDatasets() {
    for (const auto& [copy, ref] : live) luaL_unref(L, LUA_REGISTRYINDEX, ref);
  }

  TableRef Track(int idx) {
    if (!lua_istable(L, idx)) return nullptr;
    Value value = ToValue(L, idx);
    TableRef copy = value.as_table();
    lua_pushvalue(L, idx);
    live[copy.get()] = luaL_ref(L, LUA_REGISTRYINDEX);
    keep.push_back(copy);
    return copy;
  }

  TableRef Call(const char* function, const std::string& name) {
    lua_pushlstring(L, name.data(), name.size());
    std::string error;
    if (!CallDatabaseTool(L, function, 1, &error)) {
      ConsoleOf(L).print(error);
      return nullptr;
    }
    TableRef copy = Track(-1);
    lua_pop(L, 1);
    return copy;
  }

  desk::LocalizeServices Services() {
    desk::LocalizeServices s;
    s.load = [this](const std::string& name) { return Call("Load", name); };
    s.reload = [this](const std::string& name) -> TableRef {
      lua_pushlstring(L, name.data(), name.size());
      std::string error;
      if (!CallDatabaseTool(L, "Reload", 1, &error)) {
        ConsoleOf(L).print(error);
        return nullptr;
      }
      lua_pop(L, 1);
      return Call("Load", name);
    };
    s.trim_file = [this](const TableRef& copy, const std::vector<std::string>& exclude, bool tofile) {
      auto it = live.find(copy.get());
      if (it == live.end()) return false;
      lua_rawgeti(L, LUA_REGISTRYINDEX, it->second);
      SyncTexts(L, -1, *copy);
      lua_createtable(L, static_cast<int>(exclude.size()), 0);
      for (std::size_t i = 0; i < exclude.size(); ++i) {
        lua_pushlstring(L, exclude[i].data(), exclude[i].size());
        lua_rawseti(L, -2, static_cast<int>(i + 1));
      }
      lua_pushboolean(L, tofile);
      std::string error;
      if (!CallDatabaseTool(L, "TrimDatasetFile", 3, &error)) {
        ConsoleOf(L).print(error);
        return false;
      }
      bool ok = !(lua_isboolean(L, -1) && !lua_toboolean(L, -1));
      lua_pop(L, 1);
      return ok;
    };
    return s;
  }
};

desk::LocalizeContext ContextOf(lua_State* L, VmDatasets& datasets) {
  desk::LocalizeContext context;
  RawGetField(L, LUA_REGISTRYINDEX, kFoldersKey);
  RawGetField(L, -1, "root");
  context.root = std::string(ToStringView(L, -1));
  RawGetField(L, -2, "area");
  context.area = std::string(ToStringView(L, -1));
  lua_pop(L, 3);
  context.console = &ConsoleOf(L);
  context.services = datasets.Services();
  return context;
}

// The pass has printed why it stopped; the script's run stops there too.
int PassFailed(lua_State* L, const char* pass) { return luaL_error(L, "%s stopped", pass); }

int ExportDatabaseLocalTextFn(lua_State* L) {
  bool tofile = lua_toboolean(L, 1);
  bool from_table_file = lua_toboolean(L, 2);
  bool ok;
  {
    VmDatasets datasets{L, {}, {}};
    desk::LocalizeContext context = ContextOf(L, datasets);
    ok = !context.area.empty() && desk::ExportDatabaseLocalText(context, tofile, from_table_file);
    if (context.area.empty()) context.console->print("ExportDatabaseLocalText: no data area (give the root and the area)");
  }
  return ok ? 0 : PassFailed(L, "ExportDatabaseLocalText");
}

int LocalizeDatabaseFn(lua_State* L) {
  if (lua_type(L, 1) != LUA_TSTRING) return 0;
  bool tofile = lua_toboolean(L, 2);
  bool ok;
  {
    VmDatasets datasets{L, {}, {}};
    desk::LocalizeContext context = ContextOf(L, datasets);
    std::string locale(ToStringView(L, 1));
    ok = desk::LocalizeDatabase(context, locale, tofile);
  }
  return ok ? 0 : PassFailed(L, "LocalizeDatabase");
}

int IsLanguageSupportedFn(lua_State* L) {
  lua_pushboolean(L, lua_type(L, 1) == LUA_TSTRING && desk::IsLanguageSupported(ToStringView(L, 1)));
  return 1;
}

}  // namespace

int OpenLocalizeDatabase(lua_State* L) {
  desk::ClientFolders folders = desk::DiscoverRoot(desk::RootVariant::LocalizeDatabase, RootInputOf(L), ConsoleOf(L));
  lua_createtable(L, 0, 2);
  lua_pushlstring(L, folders.root.data(), folders.root.size());
  RawSetField(L, -2, "root");
  lua_pushlstring(L, folders.area.data(), folders.area.size());
  RawSetField(L, -2, "area");
  lua_setfield(L, LUA_REGISTRYINDEX, kFoldersKey);

  lua_createtable(L, 0, 3);
  lua_pushcfunction(L, ExportDatabaseLocalTextFn);
  RawSetField(L, -2, "ExportDatabaseLocalText");
  lua_pushcfunction(L, LocalizeDatabaseFn);
  RawSetField(L, -2, "LocalizeDatabase");
  lua_pushcfunction(L, IsLanguageSupportedFn);
  RawSetField(L, -2, "IsLanguageSupported");
  return 1;
}

}  // namespace shipdata::lua

extern "C" int luaopen_LocalizeDatabase(lua_State* L) { return shipdata::lua::OpenLocalizeDatabase(L); }
