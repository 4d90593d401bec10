#include "lua/project_root.h"

#include "desk/root.h"
#include "lua/vm.h"

namespace shipdata::lua {

namespace {

// The command line of the desk tools as the stock interpreter leaves it: the texts arg[1], arg[2], ...
std::vector<std::string> CommandLine(lua_State* L) {
  StackGuard guard(L);
  std::vector<std::string> args;
  lua_getglobal(L, "arg");
  if (!lua_istable(L, -1)) return args;
  for (int i = 1;; ++i) {
    RawGetIndex(L, -1, i);
    if (lua_type(L, -1) != LUA_TSTRING) break;
    args.emplace_back(ToStringView(L, -1));
    lua_pop(L, 1);
  }
  return args;
}

bool OnDesk(lua_State* L) {
  StackGuard guard(L);
  lua_getglobal(L, "LuaTinker");
  return lua_isnil(L, -1);
}

void SetText(lua_State* L, const char* key, const std::string& text) {
  lua_pushlstring(L, text.data(), text.size());
  RawSetField(L, -2, key);
}

}  // namespace

int OpenProjectRoot(lua_State* L) {
  desk::RootInput input;
  if (OnDesk(L)) input.current_folder = desk::CurrentFolder();
  input.arguments = CommandLine(L);
  desk::ClientFolders folders = desk::DiscoverRoot(desk::RootVariant::ProjectRoot, input, ConsoleOf(L));
  lua_createtable(L, 0, 3);
  SetText(L, "Path", folders.root);
  SetText(L, "LuaRoot", folders.lua_root);
  SetText(L, "DatabaseRoot", folders.database_root);
  return 1;
}

}  // namespace shipdata::lua

extern "C" int luaopen_ProjectRoot(lua_State* L) { return shipdata::lua::OpenProjectRoot(L); }
