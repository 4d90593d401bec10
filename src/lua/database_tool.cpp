#include "lua/database_tool.h"

#include "dataset/serializer.h"
#include "lua/database_loader.h"
#include "lua/database_tool_gen.h"

namespace shipdata::lua {

namespace {

// The module's serializer state is per VM, kept in the registry.
const char kNumberFormatKey[] = "shipdata.DatabaseTool.NumberSerializedFormat";

using AddExports = void (*)(lua_State* L, int module_index);

// The parts of the module, in the order their exports are added.
const AddExports kParts[] = {
    AddLoaderExports,
    AddSerializerExports,
    AddWalkTrimGenExports,
};

}  // namespace

std::string NumberSerializedFormat(lua_State* L) {
  lua_getfield(L, LUA_REGISTRYINDEX, kNumberFormatKey);
  size_t len = 0;
  const char* s = lua_type(L, -1) == LUA_TSTRING ? lua_tolstring(L, -1, &len) : nullptr;
  std::string format = s ? std::string(s, len) : std::string(dataset::kDefaultNumberSerializedFormat);
  lua_pop(L, 1);
  return format;
}

void SetNumberSerializedFormatOf(lua_State* L, std::string_view format) {
  lua_pushlstring(L, format.data(), format.size());
  lua_setfield(L, LUA_REGISTRYINDEX, kNumberFormatKey);
}

int OpenDatabaseTool(lua_State* L) {
  SetNumberSerializedFormatOf(L, dataset::kDefaultNumberSerializedFormat);
  lua_newtable(L);
  int module_index = lua_gettop(L);
  for (AddExports add : kParts) {
    add(L, module_index);
    lua_settop(L, module_index);
  }
  return 1;
}

}  // namespace shipdata::lua

extern "C" int luaopen_DatabaseTool(lua_State* L) { return shipdata::lua::OpenDatabaseTool(L); }
