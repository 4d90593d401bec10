/*
 * Both variants set a global LuaNetProto table with one function and differ in the pointer its
 * closure carries: a vector that receives the converted arguments, or the host whose log gets a
 * line of text.
 */
#include "host/net_proto_fake.h"

#include <string>

#include "dataset/serializer.h"
#include "host/host.h"
#include "lua/bridge.h"
#include "lua/vm.h"

namespace shipdata::host {

namespace {

int SendRawMessage(lua_State* L) {
  auto* sent = static_cast<std::vector<SentMessage>*>(lua_touserdata(L, lua_upvalueindex(1)));
  sent->push_back(SentMessage{lua::ToValue(L, 1), lua::ToValue(L, 2), lua::ToValue(L, 3)});
  return 0;
}

int RecordSend(lua_State* L) {
  auto* host = static_cast<Host*>(lua_touserdata(L, lua_upvalueindex(1)));
  dataset::SerializeOptions compact;
  compact.campact = true;
  // A number id is logged as its text, any other as its type name, so a call without a third
  // argument logs "no value".
  std::string id = lua_type(L, 3) == LUA_TNUMBER ? NumberText(lua_tonumber(L, 3)) : luaL_typename(L, 3);
  host->Record("LuaNetProto.SendRawMessage(" + id + ", " + dataset::SerializeTable(lua::ToValue(L, 2), compact) +
               ")");
  return 0;
}

void SetNetProto(lua_State* L, void* upvalue, lua_CFunction send) {
  lua::StackGuard guard(L);
  lua_newtable(L);
  lua_pushlightuserdata(L, upvalue);
  lua_pushcclosure(L, send, 1);
  lua::RawSetField(L, -2, "SendRawMessage");
  lua_setglobal(L, "LuaNetProto");
}

}  // namespace

void InstallRecordingNetProto(lua_State* L, std::vector<SentMessage>* sent) { SetNetProto(L, sent, SendRawMessage); }

void RegisterNetworkFakes(FakeRegistry&, Host&) {}

void InstallNetworkGlobals(Host& host) { SetNetProto(host.L(), &host, RecordSend); }

}  // namespace shipdata::host
