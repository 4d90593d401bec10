#include "lua/vm.h"

#include "lua/modules.h"

namespace shipdata::lua {

namespace {

const char kConsoleKey[] = "shipdata.console";

// print(...) with the VM's own conversion of each argument, joined by tabs, as one console line.
int Print(lua_State* L) {
  int n = lua_gettop(L);
  std::string line;
  lua_getglobal(L, "tostring");
  for (int i = 1; i <= n; ++i) {
    lua_pushvalue(L, -1);
    lua_pushvalue(L, i);
    lua_call(L, 1, 1);
    size_t len = 0;
    const char* s = lua_tolstring(L, -1, &len);
    if (!s) return luaL_error(L, "'tostring' must return a string to 'print'");
    if (i > 1) line.push_back('\t');
    line.append(s, len);
    lua_pop(L, 1);
  }
  ConsoleOf(L).print(line);
  return 0;
}

}  // namespace

State::State(Console* console) : L_(luaL_newstate()) {
  luaL_openlibs(L_);
  AttachConsole(L_, console);
  RegisterSystemModules(L_);
}

State::~State() { lua_close(L_); }

void AttachConsole(lua_State* L, Console* console) {
  lua_pushlightuserdata(L, console);
  lua_setfield(L, LUA_REGISTRYINDEX, kConsoleKey);
  lua_pushcfunction(L, Print);
  lua_setglobal(L, "print");
}

Console& ConsoleOf(lua_State* L) {
  static Console standard_output;
  lua_getfield(L, LUA_REGISTRYINDEX, kConsoleKey);
  auto* console = static_cast<Console*>(lua_touserdata(L, -1));
  lua_pop(L, 1);
  return console ? *console : standard_output;
}

void Preload(lua_State* L, const char* name, lua_CFunction open) {
  StackGuard guard(L);
  lua_getglobal(L, "package");
  lua_getfield(L, -1, "preload");
  lua_pushcfunction(L, open);
  lua_setfield(L, -2, name);
}

void RawGetField(lua_State* L, int idx, const char* key) {
  idx = idx < 0 && idx > LUA_REGISTRYINDEX ? lua_gettop(L) + idx + 1 : idx;
  lua_pushstring(L, key);
  lua_rawget(L, idx);
}

void RawGetIndex(lua_State* L, int idx, lua_Number key) {
  idx = idx < 0 && idx > LUA_REGISTRYINDEX ? lua_gettop(L) + idx + 1 : idx;
  lua_pushnumber(L, key);
  lua_rawget(L, idx);
}

void RawSetField(lua_State* L, int idx, const char* key) {
  idx = idx < 0 && idx > LUA_REGISTRYINDEX ? lua_gettop(L) + idx + 1 : idx;
  lua_pushstring(L, key);
  lua_insert(L, -2);
  lua_rawset(L, idx);
}

void ForEachRaw(lua_State* L, int idx, const std::function<void(int key, int value)>& visit) {
  idx = idx < 0 && idx > LUA_REGISTRYINDEX ? lua_gettop(L) + idx + 1 : idx;
  lua_pushnil(L);
  while (lua_next(L, idx) != 0) {
    int top = lua_gettop(L);
    visit(top - 1, top);
    lua_settop(L, top - 1);
  }
}

std::string_view ToStringView(lua_State* L, int idx) {
  if (lua_type(L, idx) != LUA_TSTRING) return {};
  size_t len = 0;
  const char* s = lua_tolstring(L, idx, &len);
  return {s, len};
}

bool ProtectedCall(lua_State* L, int nargs, int nresults, std::string* error) {
  if (lua_pcall(L, nargs, nresults, 0) == 0) return true;
  if (error) {
    size_t len = 0;
    const char* s = lua_tolstring(L, -1, &len);
    *error = s ? std::string(s, len) : std::string("(error object is not a string)");
  }
  lua_pop(L, 1);
  return false;
}

std::vector<std::string> CommandLineArguments(lua_State* L) {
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
  if (!lua_isnil(L, -1)) return false;
  lua_getglobal(L, "io");
  if (!lua_istable(L, -1)) return false;
  lua_getfield(L, -1, "popen");
  return !lua_isnil(L, -1);
}

desk::RootInput RootInputOf(lua_State* L) {
  desk::RootInput input;
  if (OnDesk(L)) input.current_folder = desk::CurrentFolder();
  input.arguments = CommandLineArguments(L);
  return input;
}

}  // namespace shipdata::lua
