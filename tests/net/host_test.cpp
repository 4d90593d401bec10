// The catalogue and the message code inside the stand-in host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/console.h"
#include "game/sigdef.h"
#include "host/host.h"

namespace shipdata::game {
namespace {

// Used in both directions below: appended to a catalogue group to name its host class, and cut off
// a class name to get the group back.
constexpr std::string_view kGroupSuffix = "_SigGroup";

// The scripts that HostNetwork requires come from this folder, so its expected version, ids and
// field names follow the sample client's files.
host::HostOptions SampleClient() {
  host::HostOptions options;
  options.script_root = SHIPDATA_SOURCE_DIR "/Client/Assets/Shipdata/LuaRoot";
  return options;
}

// The host's signal classes offer scripts exactly the signals the catalogue marks for them.
TEST(HostSignals, GroupsFollowTheCatalogue) {
  Console console = Console::Capturing();
  host::Host host(&console, SampleClient());
  const host::FakeRegistry& registry = host.registry();
  const host::FakeClass* sig = registry.Find("Game.Sig");
  ASSERT_TRUE(sig);
  int offered = 0;
  for (const SigDefine& d : SignalDefines()) {
    if (!d.tolua) continue;
    // Counting the marked signals keeps this loop from passing without having checked anything;
    // the total is compared with 1 after it.
    ++offered;
    const std::string group = "Game." + std::string(d.group) + std::string(kGroupSuffix);
    EXPECT_TRUE(sig->statics.count(std::string(d.group))) << d.group;
    const host::FakeClass* cls = registry.Find(group);
    ASSERT_TRUE(cls) << group;
    EXPECT_TRUE(cls->members.count("AddEvent_" + std::string(d.name))) << d.name;
    EXPECT_TRUE(cls->members.count("RemoveEvent_" + std::string(d.name))) << d.name;
  }
  EXPECT_EQ(offered, 1);
  // The reverse direction: an event on a group class that the catalogue doesn't mark fails here,
  // which the first loop can't notice.
  for (const std::string& name : registry.Names()) {
    if (!name.starts_with("Game.") || !name.ends_with(kGroupSuffix)) continue;
    // Drops the 5 characters of "Game." and the suffix: "Game.mission_SigGroup" has 21 characters,
    // and 21 - 5 - 9 leaves the 7 of "mission".
    std::string group = name.substr(5, name.size() - 5 - kGroupSuffix.size());
    for (const auto& [member, _] : registry.Find(name)->members) {
      if (!member.starts_with("AddEvent_")) continue;
      // The 9 skipped characters are "AddEvent_"; the rest has to be a signal name the catalogue
      // knows.
      const SigDefine* d = FindSignal(member.substr(9));
      ASSERT_TRUE(d) << member;
      EXPECT_EQ(d->group, group);
      EXPECT_TRUE(d->tolua) << member;
    }
  }
}

TEST(HostNetwork, SendsAreRecorded) {
  Console console = Console::Capturing();
  host::Host host(&console, SampleClient());
  std::string error;
  // One prototype is made by key and one by id. The script sets just newName, so petId and
  // clientTick show their defaults, a number 0 and the text "0".
  ASSERT_TRUE(host.DoString("local N = require 'Networker'\n"
                            "N.SendMessage(N.CreateProto('MSG_U2GS_HeartBeat'))\n"
                            "local p = N.CreateProto(1302) p.newName = 'Mia' N.SendMessage(p)",
                            &error))
      << error;
  EXPECT_EQ(host.log().Texts("LuaNetProto"),
            (std::vector<std::string>{"LuaNetProto.SendRawMessage(1, {clientTick=\"0\",})",
                                      "LuaNetProto.SendRawMessage(1302, {newName=\"Mia\",petId=0,})"}));
  EXPECT_NE(console.log().find("lua proto version: 1027\n"), std::string::npos);
}

}  // namespace
}  // namespace shipdata::game
