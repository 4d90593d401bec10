#include "lua/project_root.h"

#include "desk/root.h"
#include "lua/vm.h"

namespace shipdata::lua {

namespace {

void SetText(lua_State* L, const char* key, const std::string& text) {
  lua_pushlstring(L, text.data(), text.size());
  RawSetField(L, -2, key);
}

}  // namespace

int OpenProjectRoot(lua_State* L) {
  desk::ClientFolders folders = desk::DiscoverRoot(desk::RootVariant::ProjectRoot, RootInputOf(L), ConsoleOf(L));
  lua_createtable(L, 0, 3);
  SetText(L, "Path", folders.root);
  SetText(L, "LuaRoot", folders.lua_root);
  SetText(L, "DatabaseRoot", folders.database_root);
  return 1;
}

}  // namespace shipdata::lua

extern "C" int luaopen_ProjectRoot(lua_State* L) { return shipdata::lua::OpenProjectRoot(L); }
