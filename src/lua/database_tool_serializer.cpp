// The serializer part of `DatabaseTool`.
#include <cstdlib>
#include <string>

#include "dataset/serializer.h"
#include "lua/bridge.h"
#include "lua/database_tool.h"
#include "lua/vm.h"

namespace shipdata::lua {

namespace {

// Bounds of one `DeserializeTable` run: the text is data, so a runaway loop or a huge string ends it.
constexpr int kHookInterval = 1000;
constexpr long kMaxInstructions = 20'000'000;
constexpr long long kMaxBytes = 64LL << 20;

dataset::SerializeOptions Options(lua_State* L, std::string* format) {
  dataset::SerializeOptions o;
  o.skipnewlines = lua_toboolean(L, 2) != 0;
  o.campact = lua_toboolean(L, 3) != 0;
  *format = NumberSerializedFormat(L);
  o.number_format = *format;
  return o;
}

void PushText(lua_State* L, const std::string& s) { lua_pushlstring(L, s.data(), s.size()); }

int SerializeTable(lua_State* L) {
  std::string format;
  dataset::SerializeOptions o = Options(L, &format);
  PushText(L, dataset::SerializeTable(ToValue(L, 1), o));
  return 1;
}

int SerializeTableToPythonDict(lua_State* L) {
  std::string format;
  dataset::SerializeOptions o = Options(L, &format);
  PushText(L, dataset::SerializeTableToPythonDict(ToValue(L, 1), o));
  return 1;
}

struct Bound {
  long long limit = kMaxBytes;
  long long used = 0;
  long steps_left = kMaxInstructions / kHookInterval;
};

void* BoundedAlloc(void* ud, void* ptr, size_t osize, size_t nsize) {
  auto* b = static_cast<Bound*>(ud);
  if (nsize == 0) {
    std::free(ptr);
    b->used -= static_cast<long long>(osize);
    return nullptr;
  }
  // Shrinking never fails (the VM relies on it); only growth counts against the bound.
  if (nsize > osize && b->used + static_cast<long long>(nsize - osize) > b->limit) return nullptr;
  void* r = std::realloc(ptr, nsize);
  if (r) b->used += static_cast<long long>(nsize) - static_cast<long long>(osize);
  return r;
}

void StepHook(lua_State* L, lua_Debug*) {
  void* ud = nullptr;
  lua_getallocf(L, &ud);
  auto* b = static_cast<Bound*>(ud);
  if (--b->steps_left < 0) luaL_error(L, "instruction limit reached");
}

// Runs "return " .. text in a VM of its own with no libraries at all, under the bounds: the caller's VM
// would lend it the string library through the string metatable, whose C loops no instruction count
// stops. The value comes back converted (functions and other VM-only values are left out). Pushes it on
// `L` on success.
bool RunBounded(lua_State* L, const std::string& chunk) {
  Bound bound;
  lua_State* sandbox = lua_newstate(BoundedAlloc, &bound);
  if (!sandbox) return false;
  dataset::Value value;
  bool ok = luaL_loadbuffer(sandbox, chunk.data(), chunk.size(), "=DeserializeTable") == 0;
  if (ok) {
    lua_sethook(sandbox, StepHook, LUA_MASKCOUNT, kHookInterval);
    std::string error;
    ok = lua_pcall(sandbox, 0, 1, 0) == 0;
    // The conversion's own few allocations (a registry reference) must not meet the bound outside a
    // protected call.
    lua_sethook(sandbox, nullptr, 0, 0);
    bound.limit += 1 << 20;
    ok = ok && ToValueProtected(sandbox, -1, &value, &error);
  }
  lua_close(sandbox);
  if (ok) PushValue(L, value);
  return ok;
}

int DeserializeTable(lua_State* L) {
  size_t len = 0;
  const char* text = luaL_checklstring(L, 1, &len);
  std::string chunk = "return ";
  chunk.append(text, len);
  // Pure data needs no code run at all.
  if (ParseChunkToLua(L, chunk, "DeserializeTable", nullptr) == dataset::ParseStatus::Ok) return 1;
  if (RunBounded(L, chunk)) return 1;
  std::string message = "DeserializeTable failed!";
  message.append(text, len);
  ConsoleOf(L).print(message);
  return 0;
}

int PrintDataset(lua_State* L) {
  std::string parent;
  if (lua_type(L, 2) == LUA_TSTRING || lua_type(L, 2) == LUA_TNUMBER) {
    size_t len = 0;
    const char* s = lua_tolstring(L, 2, &len);
    parent.assign(s, len);
  }
  Console& console = ConsoleOf(L);
  dataset::PrintDataset(ToValue(L, 1), parent, [&](std::string_view line) { console.print(line); });
  return 0;
}

int SetNumberSerializedFormat(lua_State* L) {
  size_t len = 0;
  const char* s = lua_isnoneornil(L, 1) ? nullptr : luaL_checklstring(L, 1, &len);
  std::string format = s ? std::string(s, len) : std::string();
  if (format.empty()) format = dataset::kDefaultNumberSerializedFormat;
  Console& console = ConsoleOf(L);
  if (format == dataset::kDefaultNumberSerializedFormat || dataset::IsNumberFormat(format))
    SetNumberSerializedFormatOf(L, format);
  else
    console.print("SetNumberSerializedFormat: \"" + format +
                  "\" is not a format with exactly one floating conversion; the format is unchanged");
  console.print("set NumberSerializedFormat: " + NumberSerializedFormat(L));
  return 0;
}

}  // namespace

void AddSerializerExports(lua_State* L, int module_index) {
  const luaL_Reg functions[] = {
      {"SerializeTable", SerializeTable},
      {"SerializeTableToPythonDict", SerializeTableToPythonDict},
      {"DeserializeTable", DeserializeTable},
      {"PrintDataset", PrintDataset},
      {"SetNumberSerializedFormat", SetNumberSerializedFormat},
  };
  for (const luaL_Reg& f : functions) {
    lua_pushcfunction(L, f.func);
    lua_setfield(L, module_index, f.name);
  }
}

}  // namespace shipdata::lua
