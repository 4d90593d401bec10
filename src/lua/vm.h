// Small helpers over the Lua 5.1 C API shared by every VM face of the system.
#pragma once

#include <lua.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/console.h"
#include "desk/root.h"

namespace shipdata::lua {

// Restores the stack top when it leaves scope.
class StackGuard {
 public:
  explicit StackGuard(lua_State* L) : L_(L), top_(lua_gettop(L)) {}
  ~StackGuard() { lua_settop(L_, top_); }
  StackGuard(const StackGuard&) = delete;
  StackGuard& operator=(const StackGuard&) = delete;
  int top() const { return top_; }

 private:
  lua_State* L_;
  int top_;
};

// A VM owned by C++: closed on destruction.
class State {
 public:
  // Opens the standard libraries, routes `print` to `console` and preloads the system's C++ modules.
  explicit State(Console* console);
  ~State();
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  lua_State* get() const { return L_; }
  operator lua_State*() const { return L_; }

 private:
  lua_State* L_;
};

// The console that `print` of this VM writes to (standard output when none was attached).
void AttachConsole(lua_State* L, Console* console);
Console& ConsoleOf(lua_State* L);

// Makes `require(name)` run `open` (through package.preload, so package.loaded caches the result).
void Preload(lua_State* L, const char* name, lua_CFunction open);

// Raw table access on the table at `idx`; each pushes the value read.
void RawGetField(lua_State* L, int idx, const char* key);
void RawGetIndex(lua_State* L, int idx, lua_Number key);
// Pops a value and stores it raw under `key` of the table at `idx`.
void RawSetField(lua_State* L, int idx, const char* key);

// Calls `visit(key_index, value_index)` for each raw entry of the table at `idx` (order is the VM's).
// The visitor must leave the stack as it found it.
void ForEachRaw(lua_State* L, int idx, const std::function<void(int key, int value)>& visit);

// The text of the string at `idx` (no conversion from numbers).
std::string_view ToStringView(lua_State* L, int idx);

// Runs `fn` protected with `nargs` arguments below it; on failure returns false and leaves the error
// message text in `error`.
bool ProtectedCall(lua_State* L, int nargs, int nresults, std::string* error);

// The command line of the desk tools as the stock interpreter leaves it: the texts arg[1], arg[2], ...
std::vector<std::string> CommandLineArguments(lua_State* L);

// True on the developer's desk: the VM offers a process pipe (`io.popen`) and the host's binding object
// `LuaTinker` is absent.
bool OnDesk(lua_State* L);

// What a module runs root discovery from: the current folder when on the desk, and the command line.
desk::RootInput RootInputOf(lua_State* L);

}  // namespace shipdata::lua
