// The host's dataset service `DBLib` (Load, Unload, UnloadAll): datasets read from the host's dataset
// folder, one shared table per name until it is unloaded.
#include <string>

#include "common/files.h"
#include "host/fakes.h"
#include "host/host.h"
#include "lua/bridge.h"
#include "lua/vm.h"

namespace shipdata::host {

namespace {

const char kCacheKey[] = "shipdata.host.DBLib.loaded";

void PushCache(lua_State* L) {
  lua_getfield(L, LUA_REGISTRYINDEX, kCacheKey);
  if (lua_istable(L, -1)) return;
  lua_pop(L, 1);
  lua_newtable(L);
  lua_pushvalue(L, -1);
  lua_setfield(L, LUA_REGISTRYINDEX, kCacheKey);
}

// Leaves the dataset (or, on failure, the error text) on the stack; returns false on failure. Every VM
// call that may raise runs protected here, so the caller raises only once these C++ strings are gone.
bool LoadInto(lua_State* L, const char* name) {
  const char* folder = lua_tostring(L, lua_upvalueindex(1));
  std::string path = std::string(folder) + "/" + name + ".lua";
  std::string error;
  auto text = ReadFile(path, &error);
  if (!text) {
    lua_pushfstring(L, "DBLib.Load: %s", error.c_str());
    return false;
  }
  dataset::ParseResult result;
  if (lua::ParseChunkToLua(L, *text, path, &result) != dataset::ParseStatus::Ok) {
    // A file holding code runs as the chunk it is.
    if (result.status != dataset::ParseStatus::NeedsVm) {
      lua_pushfstring(L, "DBLib.Load: %s", result.error.c_str());
      return false;
    }
    if (luaL_loadbuffer(L, text->data(), text->size(), ("@" + path).c_str()) != 0) return false;
    if (lua_pcall(L, 0, 1, 0) != 0) return false;
  }
  return true;
}

int Load(lua_State* L) {
  const char* name = luaL_checkstring(L, 1);
  PushCache(L);
  lua_getfield(L, -1, name);
  if (!lua_isnil(L, -1)) return 1;
  lua_pop(L, 1);
  if (!LoadInto(L, name)) return lua_error(L);
  lua_pushvalue(L, -1);
  lua_setfield(L, -3, name);
  return 1;
}

int Unload(lua_State* L) {
  const char* name = luaL_checkstring(L, 1);
  PushCache(L);
  lua_pushnil(L);
  lua_setfield(L, -2, name);
  return 0;
}

int UnloadAll(lua_State* L) {
  lua_newtable(L);
  lua_setfield(L, LUA_REGISTRYINDEX, kCacheKey);
  return 0;
}

}  // namespace

void InstallDatasetService(Host& host) {
  if (host.options().dataset_folder.empty()) return;
  lua_State* L = host.L();
  lua_createtable(L, 0, 3);
  lua_pushstring(L, host.options().dataset_folder.c_str());
  lua_pushcclosure(L, Load, 1);
  lua_setfield(L, -2, "Load");
  lua_pushcfunction(L, Unload);
  lua_setfield(L, -2, "Unload");
  lua_pushcfunction(L, UnloadAll);
  lua_setfield(L, -2, "UnloadAll");
  lua_setglobal(L, "DBLib");
}

}  // namespace shipdata::host
