// Stand-in for the host's network service `LuaNetProto`: records every message the scripts send.
#pragma once

#include <lua.hpp>

#include <vector>

#include "dataset/value.h"

namespace shipdata::host {

struct SentMessage {
  dataset::Value def;  // the message's definition as passed
  dataset::Value msg;  // the message table (its functions as function marks)
  dataset::Value id;
};

// Sets the global `LuaNetProto` whose `SendRawMessage(def, msg, id)` appends to `sent`, which must outlive
// every call.
void InstallRecordingNetProto(lua_State* L, std::vector<SentMessage>* sent);

}  // namespace shipdata::host
