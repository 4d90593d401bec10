// Monsters, spawn pools, NPCs and gatherable objects of the sample client: every value that the tables fix,
// read through the desk parser and the VM, and the rules over every row, ours included.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/sample_data.h"
#include "data/world_data.h"
#include "desk/effect_lister.h"
#include "desk/export_list.h"

namespace shipdata::data_test::monsters {
namespace {

using namespace world;

TEST(MonsterLayouts, EachFileIsInItsLayout) {
  for (const char* name : {"monster", "npc", "object"}) ExpectToolLayout(name);
  ExpectUpstreamLayout("monstergroup");
}

// A mismatch in member order shows up only as wrong values, because the rows below are filled by
// position and most members are ints. The skills are doubles so that they compare directly with
// the list read from a row.
struct GivenMonster {
  int id, type, animation, attack_delay, max_hp;
  double move_speed, radius;
  std::vector<double> skills;
  const char* name;
};
// The values follow the struct's order: row 3 has type 2, animation 3, attack delay 1000, 100 hit
// points, speed 6, radius 0.1 and skill 10200. A speed of 0 in rows 2, 4 and 5 stands for a column
// that the table leaves out.
const GivenMonster kGivenMonsters[] = {
    {1, 0, 104, 1500, 300, 4, 1, {1500, 1501}, "@405904"}, {2, 2, 1, 1000, 100, 0, 0.1, {10204}, "@508265"},
    {3, 2, 3, 1000, 100, 6, 0.1, {10200}, "@292591"},      {4, 2, 2, 900, 100, 0, 0.1, {10205}, "@238134"},
    {5, 2, 5, 1000, 100, 0, 0.1, {11206}, "@30826"},
};

TEST(Monster, GivenRowsHoldTheirValues) {
  std::map<int, Value> rows = Records(LoadedDataset("monster"));
  for (const GivenMonster& g : kGivenMonsters) {
    SCOPED_TRACE(g.id);
    // A missing row ends the test here, since at() throws where operator[] would insert an empty
    // Value and compare that.
    const Value& row = rows.at(g.id);
    EXPECT_EQ(List(row, "MonsterSkill"), g.skills);
    ExpectTexts(row, {{"Name", g.name}, {"ShowName", g.name}});
    // An absent number reads as 0, so the speed of row 2 compares equal to the expected 0 although
    // the row has no such column. The Has checks after the loop tell a missing speed from a
    // written one.
    ExpectNums(row, {{"MonsterType", g.type},
                     {"Animation", g.animation},
                     {"AttackDelay", g.attack_delay},
                     {"MaxHP", g.max_hp},
                     {"MoveSpeed", g.move_speed},
                     {"Radius", g.radius}});
    for (const char* c : {"Level", "Hitaway", "ModelScal", "score"}) EXPECT_EQ(Num(row, c), 1) << c;
  }
  // Rows 2, 4 and 5 leave the speed out; row 3 writes 6.
  EXPECT_FALSE(Has(rows.at(2), "MoveSpeed"));
  EXPECT_TRUE(Has(rows.at(3), "MoveSpeed"));
  EXPECT_FALSE(Has(rows.at(4), "MoveSpeed"));
  EXPECT_FALSE(Has(rows.at(5), "MoveSpeed"));
  const Value& first = rows.at(1);
  // The count matters beyond row 1: the next test takes this row's keys as the full set of client
  // columns, so a new column has to be written here as well as in the row that needs it.
  EXPECT_EQ(first.as_table()->size(), 25u);
  EXPECT_EQ(Num(first, "Icon"), 6);
  EXPECT_EQ(Num(first, "MaxMana"), 100);
  EXPECT_EQ(Text(first, "MonsterDieSound"), "0");
  // Canon compares the exact shape of a list, so an empty list and a list holding one 0 are
  // different results, as this field and worldlevel show.
  EXPECT_EQ(Canon(first.as_table()->get("MonsterBorn")), "{}");
  EXPECT_EQ(Canon(first.as_table()->get("MonsterExSkill")), "{{1508,2,6000,3000,3,0}}");
  EXPECT_EQ(Canon(first.as_table()->get("worldlevel")), "{0}");
  // Canon puts quotes around a text, so a bare 0 means that the column is a number;
  // MonsterDieSound above is read as the text "0" instead.
  for (const char* c : {"DieSoundRate", "MonsterSubType", "PveSpeed", "forceshow", "multiblood", "needrecover"})
    EXPECT_EQ(Canon(first.as_table()->get(c)), "0") << c;
}

// Ours: the monsters that other tables, the cutscene skins, the guild technologies and the samples name.
TEST(Monster, HoldsEveryNamedMonsterAndNoServerColumn) {
  // Each pair is a first and a last id, both included: {1, 5} gives five ids and {221, 221} gives
  // one. The pairs ascend because the rows come from an ordered map and the two lists are compared
  // position by position.
  std::vector<int> named =
      Ids({{1, 5},       {221, 221},   {305, 305},   {326, 326},   {508, 508},   {511, 511},   {577, 578},
           {659, 659},   {663, 686},   {689, 689},   {700, 718},   {800, 800},   {931, 931},   {979, 980},
           {1050, 1055}, {1074, 1085}, {1110, 1121}, {1200, 1214}, {2001, 2004}, {2600, 2601}, {3100, 3104},
           {4000, 4029}, {6002, 6002}, {6005, 6005}, {7024, 7025}, {7031, 7031}, {7039, 7044}});
  Value table = LoadedDataset("monster");
  // Only ids 1 to 5 follow one another from 1 and sit in the array part of the table; the others,
  // from 221 on, are written with explicit keys.
  EXPECT_EQ(table.as_table()->array().size(), 5u);
  std::map<int, Value> rows = Records(table);
  EXPECT_EQ(Keys(rows), named);

  // The trimmed columns of the export calls for this dataset are merged into one set, so a column
  // trimmed by several calls counts once.
  std::set<std::string> server;
  for (const desk::ExportCall& call : desk::ExportList())
    if (call.dataset == "monster") server.insert(call.trimmed_columns.begin(), call.trimmed_columns.end());
  // With an empty set the check for server columns below would pass on any row, so the size is
  // settled first and a failure stops the test.
  ASSERT_EQ(server.size(), 36u);
  std::set<std::string> client;
  for (const auto& [key, value] : rows.at(1).as_table()->entries()) client.insert(key.as_text());
  for (const auto& [id, row] : rows) {
    SCOPED_TRACE(id);
    for (const auto& [key, value] : row.as_table()->entries()) {
      EXPECT_FALSE(server.count(key.as_text())) << key.as_text();
      // Row 1 serves as the reference. A column that appears only in some later row fails here
      // even when it is no server column.
      EXPECT_TRUE(client.count(key.as_text())) << key.as_text();
    }
    EXPECT_EQ(Text(row, "ShowName"), Text(row, "Name"));
    // Since an absent number reads as 0, asking for more than 0 also asks for the column to be
    // there.
    EXPECT_GT(Num(row, "Level"), 0);
    EXPECT_GT(Num(row, "MaxHP"), 0);
    if (id > 5) { EXPECT_NE(Num(row, "MonsterType"), 2) << "ours are no carriers"; }
  }
}

// A carrier's visual is the effect "carrier/s_" + its Animation; the effect lister collects them.
TEST(Monster, CarriersNameTheirEffects) {
  Value monster = LoadedDataset("monster");
  std::set<std::string> carriers;
  for (const auto& [id, row] : Records(monster)) {
    // Row 1 has type 0 and the previous test bars type 2 above id 5, so rows 2 to 5 are the ones
    // that get past this line.
    if (Num(row, "MonsterType") != 2) continue;
    // Num yields a double, and to_string would turn 1.0 into "1.000000"; the cast gives
    // "carrier/s_1".
    carriers.insert("carrier/s_" + std::to_string(static_cast<int>(Num(row, "Animation"))));
    EXPECT_EQ(List(row, "MonsterSkill").size(), 1u) << id;
    EXPECT_EQ(Num(row, "MaxHP"), 100) << id;
    EXPECT_EQ(Num(row, "Radius"), 0.1) << id;
  }
  EXPECT_EQ(carriers, (std::set<std::string>{"carrier/s_1", "carrier/s_2", "carrier/s_3", "carrier/s_5"}));
  // The first two arguments are empty Values, so whatever names come back must stem from the
  // monster table.
  EXPECT_EQ(desk::GatherEffectNames(Value(), Value(), monster), carriers);
}

// The sum is that of the weights of all members in the group, and the call type is the one that
// each of them must carry.
struct GroupRule {
  int group;
  double sum;
  int call_type;
};

TEST(Monstergroup, PoolsAsGiven) {
  Value table = LoadedDataset("monstergroup");
  std::map<int, Value> groups = Records(table);
  ASSERT_EQ(Keys(groups), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // The sums fit the broadcast rule checked at the end: group 4 has five members at 10000, which
  // is 50000, while group 6 has four at 10000 and monster 4029 at 100, which is 40100.
  const GroupRule rules[] = {{1, 50500, 1}, {2, 50500, 1}, {3, 50500, 1}, {4, 50000, 1}, {5, 50000, 1},
                             {6, 40100, 1}, {7, 10000, 2}, {8, 10000, 2}, {9, 10000, 2}, {10, 10000, 2}};
  std::map<int, Value> monsters = Records(LoadedDataset("monster"));
  std::map<int, std::map<int, double>> broadcast;  // group -> member -> weight, the broadcast members only
  // The count over all groups also catches a member with weight 0, which would leave every sum as
  // it is.
  std::size_t members = 0;
  for (const GroupRule& r : rules) {
    SCOPED_TRACE(r.group);
    double sum = 0;
    // A pool is keyed by monster id, so a monster stands in a pool at most once and its id can be
    // looked up in the monster table.
    for (const auto& [id, member] : Records(groups.at(r.group))) {
      ++members;
      sum += Num(member, "weight");
      EXPECT_EQ(Num(member, "min"), 1);
      EXPECT_EQ(Num(member, "max"), 1);
      EXPECT_EQ(Num(member, "callType"), r.call_type);
      EXPECT_TRUE(monsters.count(id)) << id;
      if (Num(member, "need_broadcast") == 1) broadcast[r.group][id] = Num(member, "weight");
      // Only the very first member writes a broadcast flag of 0.
      if (Has(member, "need_broadcast") && Num(member, "need_broadcast") == 0) {
        // The condition asks Has first because an absent flag reads as 0 too, and most members
        // would otherwise land here.
        EXPECT_TRUE(r.group == 1 && id == 4000) << id;
      }
    }
    EXPECT_EQ(sum, r.sum);
  }
  EXPECT_EQ(members, 49u);
  // The loop only rejects a written 0 in other places; this line makes sure that member 4000 of
  // group 1 really writes its flag.
  EXPECT_TRUE(Has(Records(groups.at(1)).at(4000), "need_broadcast"));
  // Groups 4 to 6 hold the broadcast members of groups 1 to 3 at weight 10000, except 4029 at 100.
  for (int g = 1; g <= 3; ++g) {
    // This has to be a copy. The next line overwrites the weights, and the original ones are still
    // needed below, where member 4015 weighs 100 in group 1 but 10000 in group 4.
    std::map<int, double> expected = broadcast[g];
    for (auto& [id, weight] : expected) weight = id == 4029 ? 100 : 10000;
    EXPECT_EQ(broadcast[g + 3], expected) << g;
    // Two empty maps would also be equal, so the size shows that there was something to compare.
    EXPECT_EQ(broadcast[g].size(), 5u) << g;
  }
  EXPECT_EQ(broadcast[1].at(4015), 100);
  EXPECT_EQ(broadcast[4].at(4015), 10000);
  EXPECT_EQ(broadcast[7], (std::map<int, double>{{2600, 10000}}));
  // A group without broadcast members was never entered in the map; operator[] creates an empty
  // entry for it, which is the expected result.
  EXPECT_TRUE(broadcast[8].empty() && broadcast[9].empty() && broadcast[10].empty());
}

struct GivenNpc {
  int id, mo_type, multiple, head, level;
  const char* talk1;
  const char* talk2;
  const char* title;
};
// Row 7 reads as mo_type 2, multiple 120, head 20 and level 60, then the two talks and the title.
const GivenNpc kGivenNpcs[] = {
    {1, 67, 100, 5, 3, "nt12", "nt61", "@382976"}, {2, 65, 100, 3, 3, "", "", ""},
    {3, 58, 100, 4, 3, "nt11", "nt60", ""},        {4, 31, 100, 3, 3, "nt23", "nt65", ""},
    {5, 57, 100, 3, 5, "", "", "@349356"},         {6, 57, 100, 3, 5, "", "", "@349356"},
    {7, 2, 120, 20, 60, "nt33", "", "@130878"},
};

TEST(Npc, GivenRowsAndTheNpcsOthersName) {
  Value table = LoadedDataset("npc");
  std::map<int, Value> rows = Records(table);
  // Rows 1 to 7 form the array part; the eight from 344 on have gaps between them and carry
  // explicit keys.
  EXPECT_EQ(table.as_table()->array().size(), 7u);
  EXPECT_EQ(Keys(rows), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 344, 347, 348, 349, 350, 351, 354, 376}));
  std::set<std::string> texts;
  for (const GivenNpc& g : kGivenNpcs) {
    SCOPED_TRACE(g.id);
    const Value& row = rows.at(g.id);
    ExpectTexts(row, {{"npc_talk1", g.talk1}, {"npc_talk2", g.talk2}, {"title", g.title}, {"param", "n"}});
    ExpectNums(row, {{"mo_type", g.mo_type}, {"multiple", g.multiple}, {"npc_head", g.head}, {"npc_level", g.level}});
    // Own texts: refname equals name on row 7 only.
    EXPECT_EQ(Text(row, "refname") == Text(row, "name"), g.id == 7);
    // insert reports false for a text already in the set, so a repeat within a row or across rows
    // fails. Over the seven rows this gathers 20 different texts: 14 here and 6 from refname.
    for (const char* c : {"name", "commonTalk"}) EXPECT_TRUE(texts.insert(Text(row, c)).second) << c;
    // Row 7 is left out because its refname repeats its name, which is already in the set.
    if (g.id != 7) { EXPECT_TRUE(texts.insert(Text(row, "refname")).second); }
  }
  EXPECT_EQ(Text(rows.at(7), "name"), "@40698");
  EXPECT_EQ(rows.at(1).as_table()->size(), 19u);
  for (const char* c : {"button_para1", "button_type", "enter_map", "ncp_miniicon", "ndirection", "npc_minimap",
                        "npcface", "type"})
    EXPECT_EQ(Canon(rows.at(1).as_table()->get(c)), "0") << c;
  std::map<int, Value> maps = Records(LoadedDataset("mapsetting"));
  for (const auto& [id, row] : rows) {
    EXPECT_FALSE(Text(row, "name").empty()) << id;
    // An enter_map of 0, written or absent, names no map; any other value has to be a key of
    // mapsetting.
    if (Num(row, "enter_map") != 0) {
      EXPECT_TRUE(maps.count(static_cast<int>(Num(row, "enter_map")))) << id;
    }
  }
}

struct GivenObject {
  int key, type;
  const char* animation;
  const char* animation2;  // nullptr: absent
  int collect_time, hold_time, refresh_time;
};
// Object 107 differs from the rest in type, second animation and all three times. The "0" of
// object 101 is a written text and not the same as nullptr.
const GivenObject kGivenObjects[] = {
    {101, 1, "sc_caijiwu01", "0", 2000, 0, 1000},   {102, 1, "sc_caijiwu01", nullptr, 2000, 0, 1000},
    {103, 1, "sc_caijiwu01", nullptr, 2000, 0, 1000}, {104, 1, "sc_object2", nullptr, 2000, 0, 1000},
    {105, 1, "sc_object1", nullptr, 2000, 0, 1000},   {106, 1, "sc_object13", nullptr, 2000, 0, 1000},
    {107, 2, "sc_object14_01", "sc_object14_02", 5000, 3000, 0}, {108, 1, "sc_object5", nullptr, 2000, 0, 1000},
};

TEST(Object, GivenRows) {
  Value table = LoadedDataset("object");
  // The keys start at 101, so nothing lands in the array part.
  EXPECT_TRUE(table.as_table()->array().empty());
  std::map<int, Value> rows = Records(table);
  EXPECT_EQ(Keys(rows), (std::vector<int>{101, 102, 103, 104, 105, 106, 107, 108}));
  std::set<std::string> texts;
  for (const GivenObject& g : kGivenObjects) {
    SCOPED_TRACE(g.key);
    const Value& row = rows.at(g.key);
    EXPECT_EQ(Num(row, "type"), g.type);
    EXPECT_EQ(Text(row, "animation"), g.animation);
    EXPECT_EQ(Has(row, "animation2"), g.animation2 != nullptr);
    // The guard keeps a null pointer out of the text comparison; for such rows the line above has
    // already asked for the column to be absent.
    if (g.animation2) { EXPECT_EQ(Text(row, "animation2"), g.animation2); }
    ExpectNums(row, {{"collect_time", g.collect_time},
                     {"hold_time", g.hold_time},
                     {"refresh_time", g.refresh_time},
                     {"collect_sfx", 1},
                     {"icon", 316},
                     {"dropid", 0}});
    for (const char* c : {"name", "collect_string"}) EXPECT_TRUE(texts.insert(Text(row, c)).second) << c;
  }
  EXPECT_EQ(rows.at(101).as_table()->size(), 14u);
  for (const char* c : {"freshCD", "gather_Times", "param1"}) EXPECT_EQ(Canon(rows.at(101).as_table()->get(c)), "0") << c;
}

}  // namespace
}  // namespace shipdata::data_test::monsters
