#include "host/net_proto_fake.h"

#include "lua/bridge.h"
#include "lua/vm.h"

namespace shipdata::host {

namespace {

int SendRawMessage(lua_State* L) {
  auto* sent = static_cast<std::vector<SentMessage>*>(lua_touserdata(L, lua_upvalueindex(1)));
  sent->push_back(SentMessage{lua::ToValue(L, 1), lua::ToValue(L, 2), lua::ToValue(L, 3)});
  return 0;
}

}  // namespace

void InstallRecordingNetProto(lua_State* L, std::vector<SentMessage>* sent) {
  lua::StackGuard guard(L);
  lua_newtable(L);
  lua_pushlightuserdata(L, sent);
  lua_pushcclosure(L, SendRawMessage, 1);
  lua::RawSetField(L, -2, "SendRawMessage");
  lua_setglobal(L, "LuaNetProto");
}

}  // namespace shipdata::host
