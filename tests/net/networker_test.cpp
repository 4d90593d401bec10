/*
 * Runs Lua snippets against the Networker module in a capturing VM and compares what they print
 * and send with exact text. NetworkerVm joins the console, the VM and a recording network service,
 * so a case can look at both the log and the sent messages. The Messages table covers creating,
 * showing and sending prototypes from the fixture definitions, with a fresh VM for each row.
 * Separate tests cover loading, modules that can't be found, and the sample client's own
 * definitions. Networker has to be required before a case's code runs, and loading it prints a
 * version line that the cases must clear first.
 */
#include "game/networker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/console.h"
#include "dataset/serializer.h"
#include "game/integer_text.h"
#include "host/net_proto_fake.h"
#include "lua/vm.h"

namespace shipdata::game {
namespace {

using Sends = std::vector<std::string>;

// A VM with the fixture definitions and the sample client's hook module on the search path, the recording
// network service, and `N` = require "Networker".
class NetworkerVm {
 public:
  // The VM receives the address of console_ and the recording service that of sent_, so an object
  // of this class has to stay where it was built.
  NetworkerVm() : console_(Console::Capturing()), vm_(&console_) {
    host::InstallRecordingNetProto(vm_, &sent_);
    // Replaces the search path instead of extending it, so Lua files installed on the machine
    // can't be picked up. The fixture folder comes first: its Net.MessageType is found before the
    // sample client's, while NetMsgHook comes from the sample client.
    std::string path = "package.path = '" SHIPDATA_SOURCE_DIR "/tests/net/fixtures/networker/?.lua;" SHIPDATA_SOURCE_DIR
                       "/Client/Assets/Shipdata/LuaRoot/?.lua'";
    EXPECT_EQ(luaL_dostring(vm_, path.c_str()), 0);
  }
  // Runs `code`; an error is returned as text.
  std::string Run(const std::string& code) {
    // An empty result means success, which lets callers compare with "" and see the Lua error in
    // the failure output.
    if (luaL_dostring(vm_, code.c_str()) == 0) return "";
    // The text is copied before the pop, because Lua may collect the string once it is off the
    // stack.
    std::string error = lua_tostring(vm_, -1);
    lua_pop(vm_, 1);
    return error;
  }
  Console& console() { return console_; }
  // Each message sent as its id and its compact text.
  Sends sends() const {
    // Builds the list anew from sent_ at each call. A message {v = 1} sent with id 11 becomes "11
    // {v=1,} {fields=\"v,i\",}": id, message, then the definition it was sent with. An id that is
    // not a number shows as "?".
    Sends out;
    dataset::SerializeOptions compact;
    compact.campact = true;
    for (const host::SentMessage& m : sent_)
      out.push_back((m.id.is_number() ? IntegerText(m.id.as_number()) : "?") + " " +
                    dataset::SerializeTable(m.msg, compact) + " " + dataset::SerializeTable(m.def, compact));
    return out;
  }

 private:
  // Must stay declared before vm_: members are built in this order and destroyed in reverse, so
  // the console exists before the VM takes its address and outlives it.
  Console console_;
  lua::State vm_;
  std::vector<host::SentMessage> sent_;
};

TEST(Networker, LoadingPrintsTheVersionAndDefinesTheCallback) {
  NetworkerVm vm;
  ASSERT_EQ(vm.Run("N = require 'Networker'"), "");
  const std::string& log = vm.console().log();
  // The 7 is the fixture table's version; the sample client's table would print another, so this
  // also shows which definitions were loaded.
  EXPECT_NE(log.find("lua proto version: 7\n"), std::string::npos) << log;
  // The callback has to be a global, while the other functions are fields of the module. The last
  // assertion checks that a second require gives the same table.
  EXPECT_EQ(vm.Run("assert(type(__Lua_Networker_NetMessageCallback) == 'function')\n"
                   "for _, f in ipairs{'CreateProto', 'SendMessage', 'GetProtoName', 'ShowProtoDef',\n"
                   "  'ShowMessageContent', 'ShowMessageTemplate', 'GetHookedMessages', 'GetMsgSignatureInfo'} do\n"
                   "  assert(type(N[f]) == 'function', f) end\n"
                   "assert(require 'Networker' == N)"),
            "");
}

// Networker itself is still found with a useless search path, so the error names the definition
// table it needs and not the module.
TEST(Networker, WithoutTheDefinitionTableTheLoadFails) {
  Console console = Console::Capturing();
  lua::State vm(&console);
  ASSERT_NE(luaL_dostring(vm, "package.path = '/nonexistent/?.lua' require 'Networker'"), 0);
  EXPECT_NE(std::string(lua_tostring(vm, -1)).find("module 'Net.MessageType' not found"), std::string::npos);
}

// Both modules are looked up when their function is called, not when Networker loads: the require
// succeeds here and just the two calls fail. An empty table in package.loaded stands for the
// definitions, and the preload entry is tried before the search path, so it hides the fixture's
// signature table behind an error.
TEST(Networker, WithoutTheHookOrSignatureModuleTheirCallsFail) {
  Console console = Console::Capturing();
  lua::State vm(&console);
  ASSERT_EQ(luaL_dostring(vm, "package.path = '" SHIPDATA_SOURCE_DIR "/tests/net/fixtures/networker/?.lua'\n"
                              "package.loaded['Net.MessageType'] = {}\n"
                              "package.preload['Net.ProtocalSignature'] = function() error('no such table') end\n"
                              "N = require 'Networker'\n"
                              "local ok, e = pcall(N.GetHookedMessages)\n"
                              "assert(not ok and e:find(\"module 'NetMsgHook' not found\", 1, true), e)\n"
                              "ok, e = pcall(N.GetMsgSignatureInfo)\n"
                              "assert(not ok and e:find('no such table', 1, true), e)"),
            0)
      << lua_tostring(vm, -1);
}

struct MessageCase {
  // The default for s lets a row leave out its sends; such a row then expects that nothing was
  // sent, since the lists are compared in full.
  MessageCase(const char* t, std::string c, std::string l, Sends s = {})
      : title(t), code(std::move(c)), log(std::move(l)), sends(std::move(s)) {}
  const char* title;
  std::string code;  // runs with N = Networker
  std::string log;   // everything printed
  Sends sends;       // "id message definition", compact
};

// GoogleTest finds this by argument lookup and shows the title for a failing row in place of the
// raw bytes of the struct.
void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.title; }

class Messages : public ::testing::TestWithParam<MessageCase> {};

// Each row gets its own VM, so a row that changes a loaded module, as the self-holding definition
// does, can't affect another.
TEST_P(Messages, PrintedTextAndSends) {
  const MessageCase& c = GetParam();
  NetworkerVm vm;
  ASSERT_EQ(vm.Run("N = require 'Networker' DT = require 'DatabaseTool'"), "");
  // Loading Networker has already printed its version line; without this the log of every row
  // would begin with it.
  vm.console().clear();
  EXPECT_EQ(vm.Run(c.code), "");
  EXPECT_EQ(vm.console().log(), c.log);
  EXPECT_EQ(vm.sends(), c.sends);
}

// A definition's fields text lists names, then a last segment with one letter per name.
// "id,name,lz" pairs id with l and name with z, giving id = "0" and name = "". The letters l and L
// give the text "0", z an empty text, t false, and another letter 0. A digit takes the nested
// definition under that key, and "$" before the name makes it a list, empty unless a demo is asked
// for. MSG_Undefined has the id 14 but no definition, so the messages about it name 14 and not the
// key.
INSTANTIATE_TEST_SUITE_P(
    Cases, Messages,
    ::testing::Values(
        MessageCase{"text and 64-bit fields", "local p = N.CreateProto(1) N.ShowMessageContent(p) print(p:getId())",
                    "{\n    id = \"0\",\n    name = \"\",\n}\n1\n"},
        MessageCase{"truth value, and any other letter is a number",
                    "local p = N.CreateProto('MSG_Flags') N.ShowMessageContent(p) print(p:getId())",
                    "{\n    count = 0,\n    flag = false,\n}\n2\n"},
        MessageCase{"more names than letters, one segment, no fields: empty with getId",
                    "for id = 3, 5 do local p = N.CreateProto(id) N.ShowMessageContent(p) print(p:getId()) end",
                    "{\n}\n3\n{\n}\n4\n{\n}\n5\n"},
        MessageCase{"empty segments do not count", "N.ShowMessageContent(N.CreateProto(6))",
                    "{\n    a = \"\",\n    b = \"\",\n}\n"},
        MessageCase{"names keep their blanks", "N.ShowMessageContent(N.CreateProto(7))",
                    "{\n    [\" b\"] = \"\",\n    a = \"\",\n}\n"},
        MessageCase{"a list of nested records is empty", "N.ShowMessageContent(N.CreateProto(8))",
                    "{\n    items = {\n    },\n}\n"},
        MessageCase{"a demo list holds one nested demo record without getId",
                    "local p = N.CreateProto(8, true) N.ShowMessageContent(p)\n"
                    "print(p.items[1].getId == nil, p.getId ~= nil)",
                    "{\n    items = {\n        {\n            count = 0,\n            itemId = 0,\n        },\n"
                    "    },\n}\ntrue\ttrue\n"},
        MessageCase{"a digit without a nested table", "N.ShowMessageContent(N.CreateProto(9)) N.ShowMessageTemplate(9)",
                    "{\n    recs = {\n    },\n}\n{\n    recs = {\n    },\n}\n"},
        MessageCase{"the digit 0 is the key 0", "N.ShowMessageContent(N.CreateProto(10))",
                    "{\n    path = {\n    },\n    pos = {\n        x = 0,\n        y = 0,\n    },\n}\n"},
        MessageCase{"a later equal name overwrites", "N.ShowMessageContent(N.CreateProto(12))", "{\n    a = 0,\n}\n"},
        MessageCase{"demo lists of every letter", "N.ShowMessageTemplate('MSG_Letters')",
                    "{\n    L = {\n        \"0\",\n    },\n    l = {\n        \"0\",\n    },\n    n = {\n        0,\n"
                    "    },\n    t = {\n        false,\n    },\n    z = {\n        \"\",\n    },\n}\n"},
        MessageCase{"key and id give equal prototypes",
                    "local a, b = N.CreateProto('MSG_Items', true), N.CreateProto(8, true)\n"
                    "print(a:getId(), b:getId(), type(a:getId()), DT.SerializeTable(a) == DT.SerializeTable(b))",
                    "8\t8\tnumber\ttrue\n"},
        MessageCase{"unknown messages give no prototype",
                    "print(select('#', N.CreateProto(99)), select('#', N.CreateProto('MSG_Nope')),\n"
                    "  select('#', N.CreateProto('MSG_Undefined')))",
                    "0\t0\t0\n"},
        MessageCase{"sending a prototype",
                    "local p = N.CreateProto(1) p.id = '42' N.SendMessage(p) N.SendMessage({v = 1}, 11)", "",
                    {"1 {id=\"42\",name=\"\",} {fields=\"id,name,lz\",}", "11 {v=1,} {fields=\"v,i\",}"}},
        MessageCase{"sending what has no definition",
                    "N.SendMessage({}, 99) N.SendMessage({}) N.SendMessage(N.CreateProto(1), 'MSG_Login')\n"
                    "N.SendMessage({}, 14)",
                    "undefine message type id: 99\nundefine message type id: nil\n"
                    "undefine message type id: MSG_Login\nundefine message type id: 14\n"},
        MessageCase{"showing definitions", "N.ShowProtoDef(1) N.ShowProtoDef('MSG_Items') N.ShowProtoDef(11)",
                    "proto MSG_Login[1]\n{\n    fields = \"id,name,lz\",\n}\n"
                    "proto MSG_Items[8]\n{\n    {\n        fields = \"itemId,count,ii\",\n    },\n"
                    "    fields = \"$items,1\",\n}\n"
                    "proto ?[11]\n{\n    fields = \"v,i\",\n}\n"},
        MessageCase{"showing what is not there",
                    "N.ShowProtoDef(99) N.ShowProtoDef('MSG_Nope') N.ShowProtoDef('MSG_Undefined')\n"
                    "N.ShowMessageTemplate(99)",
                    "proto id[99] not found!\nproto id[MSG_Nope] not found!\nproto id[14] not found!\n\n"},
        MessageCase{"names by id", "print(N.GetProtoName(8), N.GetProtoName(11), N.GetProtoName(nil))",
                    "MSG_Items\tnil\tnil\n"},
        MessageCase{"the receive callback",
                    "print(__Lua_Networker_NetMessageCallback(1)) print(__Lua_Networker_NetMessageCallback(99))\n"
                    "print(__Lua_Networker_NetMessageCallback(2.5))",
                    "false\nunknown netmsg id: 99\nfalse\nunknown netmsg id: 2.5\nfalse\n"},
        MessageCase{"the hook list is loaded afresh at every call",
                    "local a = N.GetHookedMessages() local b = N.GetHookedMessages() print(#a, #b, a ~= b)",
                    "invalid message type: MSG_GS2U_PetInfoList\ninvalid message type: MSG_GS2U_PetInfoList\n"
                    "0\t0\ttrue\n"},
        MessageCase{"the signature table is loaded once",
                    "local s = N.GetMsgSignatureInfo() print(string.format('%x', s[5]), N.GetMsgSignatureInfo() == s)",
                    "619f8c98\ttrue\n"},
        MessageCase{"a definition that holds itself is an error, not a crash",
                    "local MT = require 'Net.MessageType' MT[20] = {fields = 'me,1'} MT[20][1] = MT[20]\n"
                    "print(pcall(N.CreateProto, 20))",
                    "false\tNetworker: definitions nested deeper than 100 (does a definition hold itself?)\n"}));

// With the sample client's own definitions the hooked message is known, so the list keeps its one
// entry. Under the fixture definitions the same hook module gives an empty list and a complaint,
// as the Messages rows show.
TEST(Networker, SampleClientHookListAndTemplate) {
  Console console = Console::Capturing();
  lua::State vm(&console);
  ASSERT_EQ(luaL_dostring(vm, "package.path = '" SHIPDATA_SOURCE_DIR "/Client/Assets/Shipdata/LuaRoot/?.lua'\n"
                              "N = require 'Networker'\n"
                              "local hooks = N.GetHookedMessages()\n"
                              "assert(#hooks == 1 and hooks[1] == 'MSG_GS2U_PetInfoList')"),
            0)
      << lua_tostring(vm, -1);
  EXPECT_EQ(console.log().find("invalid message type"), std::string::npos);
  // Drops the version line and anything else printed while loading, so the template text can be
  // compared whole.
  console.clear();
  ASSERT_EQ(luaL_dostring(vm, "N.ShowMessageTemplate('MSG_GS2U_PetInfoList')"), 0);
  // Checks nesting three lists deep: pets, equips and gems each hold one demo record, lists of
  // plain values hold one default, and pos, which is no list, is a record with its fields filled.
  // Keys come out sorted at each level.
  EXPECT_EQ(console.log(),
            "{\n"
            "    battlePetId = 0,\n"
            "    ownerId = \"0\",\n"
            "    pets = {\n"
            "        {\n"
            "            dataId = 0,\n"
            "            equips = {\n"
            "                {\n"
            "                    gems = {\n"
            "                        {\n"
            "                            gemId = 0,\n"
            "                        },\n"
            "                    },\n"
            "                    itemId = 0,\n"
            "                    slot = 0,\n"
            "                },\n"
            "            },\n"
            "            flags = {\n"
            "                false,\n"
            "            },\n"
            "            isBattle = false,\n"
            "            level = 0,\n"
            "            name = \"\",\n"
            "            petId = 0,\n"
            "            pos = {\n"
            "                x = 0,\n"
            "                y = 0,\n"
            "            },\n"
            "            skillIds = {\n"
            "                0,\n"
            "            },\n"
            "            star = 0,\n"
            "        },\n"
            "    },\n"
            "}\n");
}

}  // namespace
}  // namespace shipdata::game
