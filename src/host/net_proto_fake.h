// Stand-in for the host's network service `LuaNetProto`: records every message the scripts send.
#pragma once

#include <lua.hpp>

#include <vector>

#include "dataset/value.h"

namespace shipdata::host {

class FakeRegistry;
class Host;

struct SentMessage {
  dataset::Value def;  // the message's definition as passed
  dataset::Value msg;  // the message table (its functions as function marks)
  dataset::Value id;
};

// Sets the global `LuaNetProto` whose `SendRawMessage(def, msg, id)` appends to `sent`, which must outlive
// every call.
void InstallRecordingNetProto(lua_State* L, std::vector<SentMessage>* sent);

// The network area of the stand-in host: `LuaNetProto` records each send in the host's event log as
// "LuaNetProto.SendRawMessage(<id>, <message in the compact layout>)". It adds no classes.
void RegisterNetworkFakes(FakeRegistry& registry, Host& host);
void InstallNetworkGlobals(Host& host);

}  // namespace shipdata::host
