// DeserializeTable's VM fallback on hostile text: whatever the text's code does (loops, huge strings, deep
// tables, pattern matching), the call returns within the instruction and memory bounds and the caller's VM
// stays usable.
#include <lua.hpp>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/console.h"
#include "lua/vm.h"

namespace {

shipdata::Console quiet = shipdata::Console::Capturing();

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static shipdata::lua::State state(&quiet);
  lua_State* L = state.get();
  shipdata::lua::StackGuard guard(L);
  quiet.clear();
  lua_getglobal(L, "require");
  lua_pushstring(L, "DatabaseTool");
  if (lua_pcall(L, 1, 1, 0) != 0) std::abort();
  lua_getfield(L, -1, "DeserializeTable");
  lua_pushlstring(L, reinterpret_cast<const char*>(data), size);
  if (lua_pcall(L, 1, 1, 0) != 0) std::abort();  // a failure is reported, never raised
  // The caller's globals are untouched.
  lua_getglobal(L, "string");
  if (!lua_istable(L, -1)) std::abort();
  return 0;
}
