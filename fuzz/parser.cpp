// The parser against the VM: a chunk read as data gives the VM's table (by both parse paths), a chunk
// reported as an error does not compile in the VM either, and nothing crashes or hangs.
#include <lua.hpp>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "dataset/parser.h"
#include "dataset/serializer.h"
#include "lua/bridge.h"

namespace {

using namespace shipdata;

std::string Compact(const dataset::Value& v) {
  dataset::SerializeOptions o;
  o.campact = true;
  return dataset::SerializeTable(v, o);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // No libraries are opened: only chunks read as pure data ever run.
  static lua_State* L = luaL_newstate();
  std::string_view text(reinterpret_cast<const char*>(data), size);
  dataset::ParseResult r = dataset::ParseChunk(text, "fuzz");
  dataset::ParseExpression(text, "fuzz");
  if (r.status == dataset::ParseStatus::Error) {
    if (luaL_loadbuffer(L, text.data(), text.size(), "fuzz") == 0) std::abort();
    lua_settop(L, 0);
  } else if (r.status == dataset::ParseStatus::Ok) {
    std::string ours = Compact(r.value);
    if (luaL_loadbuffer(L, text.data(), text.size(), "fuzz") != 0 || lua_pcall(L, 0, 1, 0) != 0) std::abort();
    if (Compact(lua::ToValue(L, -1)) != ours) std::abort();
    lua_settop(L, 0);
    if (lua::ParseChunkToLua(L, text, "fuzz", nullptr) != dataset::ParseStatus::Ok) std::abort();
    if (Compact(lua::ToValue(L, -1)) != ours) std::abort();
    lua_settop(L, 0);
  }
  lua_gc(L, LUA_GCSTEP, 100);
  return 0;
}
