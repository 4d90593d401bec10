#include "lua/database_loader.h"

#include <exception>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "desk/dataset_source.h"
#include "desk/root.h"
#include "lua/bridge.h"
#include "lua/vm.h"

namespace shipdata::lua {

namespace {

using desk::ClientFolders;

const char kStateMeta[] = "shipdata.DatabaseTool.loader";

// The folders fixed at the first require; the loader's functions hold it as their upvalue.
struct LoaderState {
  ClientFolders folders;
  desk::FolderListing listing;
};

int CollectState(lua_State* L) {
  static_cast<LoaderState*>(lua_touserdata(L, 1))->~LoaderState();
  return 0;
}

LoaderState& StateOf(lua_State* L) { return *static_cast<LoaderState*>(lua_touserdata(L, lua_upvalueindex(1))); }

std::string CopyString(lua_State* L, int idx) {
  size_t len = 0;
  const char* s = lua_tolstring(L, idx, &len);
  return s ? std::string(s, len) : std::string();
}

// Pushes `Database` and its `loaded`, creating either where missing. Returns false (pushing nothing) when
// the global is something other than a table.
bool PushRegistry(lua_State* L) {
  lua_getglobal(L, "Database");
  if (lua_isnil(L, -1)) {
    lua_pop(L, 1);
    lua_newtable(L);
    lua_pushvalue(L, -1);
    lua_setglobal(L, "Database");
  } else if (!lua_istable(L, -1)) {
    lua_pop(L, 1);
    return false;
  }
  RawGetField(L, -1, "loaded");
  if (!lua_istable(L, -1)) {
    lua_pop(L, 1);
    lua_newtable(L);
    lua_pushvalue(L, -1);
    RawSetField(L, -3, "loaded");
  }
  return true;
}

void AppendSearchPath(lua_State* L, const ClientFolders& folders) {
  StackGuard guard(L);
  lua_getglobal(L, "package");
  if (!lua_istable(L, -1)) return;
  lua_getfield(L, -1, "path");
  std::string path = CopyString(L, -1);
  for (const std::string& folder : {folders.database_root, folders.lua_root}) {
    std::string pattern = folder + "/?" + std::string(desk::kScriptExtension);
    if (path.find(pattern) == std::string::npos) path += ";" + pattern;
  }
  lua_pushlstring(L, path.data(), path.size());
  lua_setfield(L, -3, "path");
}

// The script loader's Load; on success leaves the dataset on top of the stack and returns true, else
// returns false with the error text in `error` (raised by the caller once no C++ object is alive).
bool LoadDataset(lua_State* L, const std::string& name, std::string* error) {
  LoaderState& state = StateOf(L);
  Console& console = ConsoleOf(L);
  int base = lua_gettop(L);

  if (!PushRegistry(L)) {
    *error = "the global Database is not a table";
    return false;
  }
  lua_pushlstring(L, name.data(), name.size());
  lua_rawget(L, -2);
  if (!lua_isnil(L, -1)) return true;
  lua_settop(L, base);

  if (std::string problem = desk::DatasetNameProblem(name); !problem.empty()) {
    *error = problem;
    return false;
  }
  const std::string path_name = desk::PathNameOf(name);
  const std::vector<std::string> parts = desk::PathParts(path_name);
  if (parts.front() == "loaded") {
    *error = desk::LoadedNameMessage(name);
    return false;
  }
  {
    PushRegistry(L);
    lua_pop(L, 1);
    std::string prefix;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
      prefix += (i ? "." : "") + parts[i];
      RawGetField(L, -1, parts[i].c_str());
      if (lua_isnil(L, -1)) break;
      bool nested_in_dataset = !lua_istable(L, -1);
      if (!nested_in_dataset) {
        RawGetField(L, -1, "__name");
        nested_in_dataset = lua_type(L, -1) == LUA_TSTRING;
        lua_pop(L, 1);
      }
      if (nested_in_dataset) {
        lua_settop(L, base);
        *error = desk::NestedInDatasetMessage(name, prefix);
        return false;
      }
    }
    lua_settop(L, base);
  }

  desk::CheckNameCase(state.listing, state.folders.database_root, path_name, console);
  std::optional<desk::DatasetSource> source = desk::ReadDatasetSource(state.folders, path_name, console, error);
  if (!source) return false;

  dataset::ParseResult parsed;
  if (ParseChunkToLua(L, source->text, source->path, &parsed) == dataset::ParseStatus::Ok) {
    console.print(source->path);
  } else {
    std::string chunkname = "@" + source->path;
    if (luaL_loadbuffer(L, source->text.data(), source->text.size(), chunkname.c_str()) != 0) {
      *error = parsed.status == dataset::ParseStatus::Error ? parsed.error
                                                            : desk::WithWholePath(CopyString(L, -1), source->path);
      lua_settop(L, base);
      desk::PrintLoadFailure(source->path, *error, console);
      return false;
    }
    console.print(source->path);
    AppendSearchPath(L, state.folders);
    if (!ProtectedCall(L, 0, 1, error)) {
      *error = desk::WithWholePath(*error, source->path);
      return false;
    }
  }

  if (!lua_istable(L, -1)) {
    *error = desk::NoTableMessage(source->path, luaL_typename(L, -1));
    lua_settop(L, base);
    return false;
  }
  int dataset = lua_gettop(L);
  RawGetField(L, dataset, "__name");
  RawGetField(L, dataset, "__sourcefile");
  desk::ReportReservedKeys(!lua_isnil(L, -2), !lua_isnil(L, -1), console);
  lua_pop(L, 2);
  lua_pushlstring(L, name.data(), name.size());
  RawSetField(L, dataset, "__name");
  lua_pushlstring(L, source->path.data(), source->path.size());
  RawSetField(L, dataset, "__sourcefile");

  // The chunk may have changed the registry (even dropped it), so it is looked up again.
  if (!PushRegistry(L)) {
    *error = "the global Database is not a table";
    lua_settop(L, base);
    return false;
  }
  int loaded = lua_gettop(L);
  lua_pushvalue(L, loaded - 1);
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    RawGetField(L, -1, parts[i].c_str());
    if (!lua_istable(L, -1)) {
      lua_pop(L, 1);
      lua_newtable(L);
      lua_pushvalue(L, -1);
      RawSetField(L, -3, parts[i].c_str());
    }
    lua_remove(L, -2);
  }
  lua_pushvalue(L, dataset);
  RawSetField(L, -2, parts.back().c_str());
  lua_pop(L, 1);
  console.print(desk::LoadedLine(name));
  lua_pushlstring(L, name.data(), name.size());
  lua_pushvalue(L, dataset);
  lua_rawset(L, loaded);
  lua_settop(L, dataset);
  return true;
}

int ScriptLoad(lua_State* L) {
  size_t len = 0;
  const char* s = luaL_checklstring(L, 1, &len);
  bool ok;
  {
    std::string error;
    try {
      ok = LoadDataset(L, std::string(s, len), &error);
    } catch (const std::exception& e) {
      ok = false;
      error = e.what();
    }
    if (!ok) lua_pushlstring(L, error.data(), error.size());
  }
  if (!ok) return lua_error(L);
  return 1;
}

int ScriptUnload(lua_State* L) {
  luaL_checkstring(L, 1);
  lua_getglobal(L, "Database");
  if (!lua_istable(L, -1)) return 0;
  RawGetField(L, -1, "loaded");
  if (!lua_istable(L, -1)) return 0;
  lua_pushvalue(L, 1);
  lua_rawget(L, -2);
  if (lua_isnil(L, -1)) return 0;
  ConsoleOf(L).print(desk::UnloadLine(ToStringView(L, 1)));
  lua_pushvalue(L, 1);
  lua_pushnil(L);
  lua_rawset(L, -4);
  return 0;
}

int ScriptUnloadAll(lua_State* L) {
  lua_pushnil(L);
  lua_setglobal(L, "Database");
  return 0;
}

// Reload: the chosen Unload (upvalue 1), then the chosen Load (upvalue 2); returns nothing.
int Reload(lua_State* L) {
  lua_settop(L, 1);
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_pushvalue(L, 1);
  lua_call(L, 1, 0);
  lua_pushvalue(L, lua_upvalueindex(2));
  lua_pushvalue(L, 1);
  lua_call(L, 1, 0);
  return 0;
}

// Pushes DBLib[field] when the host's DBLib (at `dblib`) offers it, else the script loader's function.
void PushImplementation(lua_State* L, int dblib, const char* field, lua_CFunction script, int state) {
  if (lua_istable(L, dblib) || lua_isuserdata(L, dblib)) {
    lua_getfield(L, dblib, field);
    if (!lua_isnil(L, -1)) return;
    lua_pop(L, 1);
  }
  lua_pushvalue(L, state);
  lua_pushcclosure(L, script, 1);
}

void SetString(lua_State* L, int table, const char* field, const std::string& value) {
  lua_pushlstring(L, value.data(), value.size());
  lua_setfield(L, table, field);
}

}  // namespace

void AddLoaderExports(lua_State* L, int table) {
  StackGuard guard(L);
  table = table < 0 && table > LUA_REGISTRYINDEX ? lua_gettop(L) + table + 1 : table;

  void* memory = lua_newuserdata(L, sizeof(LoaderState));
  auto* state = new (memory) LoaderState{desk::DiscoverRoot(desk::RootVariant::DatabaseTool, RootInputOf(L),
                                                            ConsoleOf(L)), {}};
  int state_index = lua_gettop(L);
  if (luaL_newmetatable(L, kStateMeta)) {
    lua_pushcfunction(L, CollectState);
    lua_setfield(L, -2, "__gc");
  }
  lua_setmetatable(L, state_index);

  lua_getglobal(L, "DBLib");
  int dblib = lua_gettop(L);
  bool host = !lua_isnil(L, dblib);
  ConsoleOf(L).print(host ? "DatabaseTool: DBLib implement by C#" : "DatabaseTool: DBLib implement by Lua");

  lua_pushstring(L, host ? "C#" : "Lua");
  lua_setfield(L, table, "ImpType");
  SetString(L, table, "DatabaseCodeRoot", state->folders.database_code_root);
  SetString(L, table, "DatabaseRoot", state->folders.database_root);
  SetString(L, table, "LuaRoot", state->folders.lua_root);

  PushImplementation(L, dblib, "Load", ScriptLoad, state_index);
  int load = lua_gettop(L);
  PushImplementation(L, dblib, "Unload", ScriptUnload, state_index);
  int unload = lua_gettop(L);
  PushImplementation(L, dblib, "UnloadAll", ScriptUnloadAll, state_index);
  lua_setfield(L, table, "UnloadAll");
  lua_pushvalue(L, unload);
  lua_pushvalue(L, load);
  lua_pushcclosure(L, Reload, 2);
  lua_setfield(L, table, "Reload");
  lua_pushvalue(L, unload);
  lua_setfield(L, table, "Unload");
  lua_pushvalue(L, load);
  lua_setfield(L, table, "Load");
}

}  // namespace shipdata::lua
