/*
 * Checks the signal catalogue from both sides: as the C++ tables and as the Lua module SigDef that
 * scripts require. DumpModule walks the module through the Lua stack and writes it as text, which
 * is compared with a stored dump, so a changed, moved or missing entry shows as a difference. The
 * other tests pin counts, order, parameter texts and how require caches the module. C++ positions
 * start at 0 and script positions at 1.
 */
#include "game/sigdef.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "common/console.h"
#include "common/files.h"
#include "lua/vm.h"

namespace shipdata::game {
namespace {

// A value that is neither string nor number becomes its type in angle brackets, such as "<nil>",
// so a missing field shows up in the dump. The length is passed on, so zero bytes inside a string
// are kept.
std::string Text(lua_State* L, int idx) {
  size_t n = 0;
  const char* s = lua_tolstring(L, idx, &n);
  return s ? std::string(s, n) : std::string("<") + luaL_typename(L, idx) + ">";
}

// The module as a script sees it, one line per namespace and per signal.
std::string DumpModule(lua_State* L) {
  lua::StackGuard guard(L);
  lua_getglobal(L, "require");
  lua_pushstring(L, "SigDef");
  lua_call(L, 1, 1);
  // An absolute index, which stays valid while the loops below push and pop values above it.
  int sig = lua_gettop(L);
  std::string out;
  lua_getfield(L, sig, "namespaces");
  // The pop at the end of each round brings the list back to -1, where the loop condition and the
  // next lua_rawgeti expect it.
  for (int i = 1; i <= static_cast<int>(lua_objlen(L, -1)); ++i) {
    lua_rawgeti(L, -1, i);
    out += "namespace " + Text(L, -1) + "\n";
    lua_pop(L, 1);
  }
  lua_pop(L, 1);
  lua_getfield(L, sig, "defines");
  for (int i = 1; i <= static_cast<int>(lua_objlen(L, -1)); ++i) {
    lua_rawgeti(L, -1, i);
    lua_getfield(L, -1, "group");
    // The entry has moved to -2 because group now lies above it; after this call group is at -2
    // and name at -1.
    lua_getfield(L, -2, "name");
    out += std::to_string(i) + " " + Text(L, -2) + "." + Text(L, -1) + "(";
    lua_pop(L, 2);
    lua_getfield(L, -1, "params");
    for (int p = 1; p <= static_cast<int>(lua_objlen(L, -1)); ++p) {
      lua_rawgeti(L, -1, p);
      // The separator leaves blanks visible: two parameters can appear as "string type| string
      // jsonData".
      out += (p > 1 ? "|" : "") + Text(L, -1);
      lua_pop(L, 1);
    }
    lua_pop(L, 1);
    lua_getfield(L, -1, "tolua");
    out += ")";
    if (lua_toboolean(L, -1)) out += " tolua";
    out += "\n";
    // Takes off the tolua value and the entry together.
    lua_pop(L, 2);
  }
  return out;
}

TEST(SigDef, ModuleDumpMatchesTheCatalogue) {
  Console console = Console::Capturing();
  lua::State L(&console);
  auto golden = ReadFile(SHIPDATA_SOURCE_DIR "/tests/net/fixtures/sigdef_dump.txt");
  ASSERT_TRUE(golden);
  EXPECT_EQ(DumpModule(L), *golden);
}

TEST(SigDef, CountsOrderAndTheOneScriptSignal) {
  const auto& defines = SignalDefines();
  ASSERT_EQ(defines.size(), 189u);
  EXPECT_EQ(SignalNamespaces().size(), 5u);
  std::set<std::string_view> groups, names;
  std::vector<std::size_t> tolua;
  std::map<std::size_t, int> by_arity;
  for (std::size_t i = 0; i < defines.size(); ++i) {
    groups.insert(defines[i].group);
    names.insert(defines[i].name);
    // Stored as the script position, so the 82 expected below is the entry defines[81].
    if (defines[i].tolua) tolua.push_back(i + 1);
    ++by_arity[defines[i].params.size()];
  }
  EXPECT_EQ(groups.size(), 41u);
  // Group names are case-sensitive: these two count as separate groups among the 41.
  EXPECT_TRUE(groups.count("player") && groups.count("Player"));
  EXPECT_EQ(names.size(), 189u) << "signal names must be unique across groups";
  EXPECT_EQ(tolua, std::vector<std::size_t>{82});
  EXPECT_EQ(defines[81].group, "mission");
  EXPECT_EQ(defines[81].name, "AddNewAcceptTask");
  EXPECT_EQ(defines[81].params, std::vector<std::string_view>{"int missId"});
  EXPECT_EQ(defines[0].name, "RequestEnterWorld");
  EXPECT_EQ(defines[122].name, "DeadResponse");
  EXPECT_EQ(defines[123].name, "OpenSkillSlot");
  EXPECT_EQ(defines[123].group, "skill");
  EXPECT_EQ(defines[124].group, "Setting");
  EXPECT_EQ(defines[188].name, "OnGetMallData");
  // Number of parameters to number of signals; the counts add up to the 189 signals.
  const std::map<std::size_t, int> expected_arity = {{0, 31}, {1, 107}, {2, 33}, {3, 11},
                                                     {4, 2},  {5, 2},   {6, 3}};
  EXPECT_EQ(by_arity, expected_arity);
}

TEST(SigDef, ParamTextsKeptAsDeclared) {
  const SigDefine* custom = FindSignal("Currency_Statistics");
  ASSERT_TRUE(custom);
  // The blank before the second parameter is part of the expected text: declarations are not
  // trimmed.
  EXPECT_EQ(custom->params, (std::vector<std::string_view>{"string type", " string jsonData"}));
  const SigDefine* way = FindSignal("PlayerMoveToWayPointInfo");
  ASSERT_TRUE(way);
  EXPECT_EQ(way->params,
            (std::vector<std::string_view>{"System.UInt64 code", "List<" + std::string(kEngineVector2) + "> ptlist"}));
  EXPECT_EQ(FindSignal("NoSuchSignal"), nullptr);
  EXPECT_EQ(SignalNamespaces().back(), kEngineNamespace);
}

// Absent parameters must be an empty table and an unmarked signal must hold false, not nil, so
// scripts can use both without a check. Clearing package.loaded makes the next require build a new
// table.
TEST(SigDef, EmptyParamsIsAListAndRequireCaches) {
  Console console = Console::Capturing();
  lua::State L(&console);
  ASSERT_EQ(luaL_dostring(L,
                          "local s = require 'SigDef'\n"
                          "local d = s.defines[1]\n"
                          "assert(type(d.params) == 'table' and #d.params == 0)\n"
                          "assert(d.tolua == false and s.defines[82].tolua == true)\n"
                          "assert(require 'SigDef' == s)\n"
                          "package.loaded.SigDef = nil\n"
                          "assert(require 'SigDef' ~= s)\n"),
            0)
      << lua_tostring(L, -1);
}

}  // namespace
}  // namespace shipdata::game
