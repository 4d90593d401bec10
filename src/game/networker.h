// `Networker`: message prototypes from the definition table `Net.MessageType`, sending through the host's
// network service, the receive callback and the show functions.
#pragma once

#include <lua.hpp>

namespace shipdata::game {

// `require "Networker"`: loads `Net.MessageType`, `DatabaseTool` and `std.xstr`, prints the protocol
// version, builds the name table, defines the global `__Lua_Networker_NetMessageCallback` and returns the
// export table.
int OpenNetworker(lua_State* L);

}  // namespace shipdata::game
