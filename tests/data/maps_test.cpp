// Maps and teleports of the sample client: mapsetting, mapConvey, changemaphelp, bloom, mapshadow and the
// cross-server maze and looks. Every value that the tables fix, read through the desk parser and the VM, and
// the rules that tie the rows together checked over every row, ours included.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "data/sample_data.h"
#include "data/world_data.h"
#include "desk/export_list.h"

namespace shipdata::data_test::maps {
namespace {

using namespace world;

// Loads the dataset on each call and returns the rows by value. A test that keeps a reference to a
// row must therefore hold the returned map in a local first, as the tests below do.
std::map<int, Value> Maps() { return Records(LoadedDataset("mapsetting")); }

// The `name` of every map row.
std::set<std::string> MapNames() {
  // A set hides duplicates, so this cannot show that names are unique;
  // EveryRowBuildsItsNamesFromItsMapName checks that. Callers use it just to ask whether a map of
  // some name exists.
  std::set<std::string> names;
  for (const auto& [id, row] : Maps()) names.insert(Text(row, "name"));
  return names;
}

// Two file layouts are in use, and each table has to keep its own. A table moved from one to the
// other has to change lists here.
TEST(MapLayouts, EachFileIsInItsLayout) {
  for (const char* name : {"mapsetting", "changemaphelp", "bloom"}) ExpectToolLayout(name);
  for (const char* name : {"mapConvey", "mapshadow", "Interservice_maze", "Interservice_modle"})
    ExpectUpstreamLayout(name);
}

// One expected mapsetting row. The members are filled by position in kGivenMaps, so a new member
// must go in at the same place in each row there.
struct GivenMap {
  int id;
  const char* name;
  int map_tpye, pkflag, min_level, dropid;
  // Compared as a whole list, and "no drops" has two forms: map 1 expects {0}, map 2 an empty
  // list. The two are not interchangeable in this test.
  std::vector<double> equipdropid;
  int onevsone, need_view, pitch, yaw, yawmove, world_x, world_y;
  const char* music;
  const char* cutscene;
  // Expected in two columns, since desc has to repeat show_name.
  const char* show_name;
};

const GivenMap kGivenMaps[] = {
    {1, "map21", 0, 0, 1, 0, {0}, 0, 0, 35, 120, 0, 765, 300, "map1", "Sequence_map21_1", "@151403"},
    {2, "map2", 1, 1, 4, 401, {}, 2001, 3, 43, 180, 30, 888, 315, "map2", "", "@234586"},
    {3, "map3", 1, 1, 8, 401, {2, 13}, 2002, 2, 43, 310, 15, 1025, 380, "map3", "", "@239613"},
};

TEST(Mapsetting, GivenRowsHoldTheirValues) {
  std::map<int, Value> maps = Maps();
  for (const GivenMap& g : kGivenMaps) {
    SCOPED_TRACE(g.id);
    // at() throws when the id has no row, so a missing map ends the test with an error instead of
    // comparing against an empty record.
    const Value& row = maps.at(g.id);
    EXPECT_EQ(List(row, "equipdropid"), g.equipdropid);
    ExpectTexts(row, {{"name", g.name},
                      {"music", g.music},
                      {"cutscene", g.cutscene},
                      {"show_name", g.show_name},
                      {"desc", g.show_name}});
    // The columns given as plain numbers, 100, 20 and 1, are the same for all three given maps,
    // which is why GivenMap has no members for them.
    ExpectNums(row, {{"map_tpye", g.map_tpye},
                     {"pkflag", g.pkflag},
                     {"playerEnter_MinLevel", g.min_level},
                     {"playerEnter_MaxLevel", 100},
                     {"dropid", g.dropid},
                     {"onevsone", g.onevsone},
                     {"need_view", g.need_view},
                     {"cam_pitch", g.pitch},
                     {"cam_yaw", g.yaw},
                     {"cam_yawmove", g.yawmove},
                     {"WorldMapx", g.world_x},
                     {"WorldMapy", g.world_y},
                     {"maxnum", 20},
                     {"res3", 1}});
  }
}

// Columns not listed in stated must hold a default in maps 1, 2 and 3. A new column with a real
// value in one of these rows therefore needs an entry in stated and a check of its own.
TEST(Mapsetting, RowOneWritesEveryColumnAndTheRestAreDefaults) {
  const char* stated[] = {"WorldMapx", "WorldMapy", "cam_pitch", "cam_yaw", "cam_yawmove", "cutscene", "desc",
                          "dropid", "equipdropid", "map_tpye", "maxnum", "music", "name", "need_view", "onevsone",
                          "pkflag", "playerEnter_MaxLevel", "playerEnter_MinLevel", "res1", "res2", "res3",
                          "show_name", "useminimap"};
  std::map<int, Value> maps = Maps();
  const Value& first = maps.at(1);
  // An exact count, so adding a column to row 1 or dropping one fails here. The loop below also
  // depends on that row, because it takes its column names from it.
  EXPECT_EQ(first.as_table()->size(), 46u);
  for (const auto& [key, value] : first.as_table()->entries()) {
    std::string column = key.as_text();
    if (std::find(std::begin(stated), std::end(stated), column) != std::end(stated)) continue;
    for (int id : {1, 2, 3}) {
      // Rows 2 and 3 may lack a column that row 1 writes. The lookup then gives nil, which the
      // next line accepts as a default.
      const Value& v = maps.at(id).as_table()->get(column);
      // Each type test stands before the matching as_ call, so a value is never read as a type it
      // does not have. The accepted forms are absent, 0, empty text and the list {0}.
      bool is_default = v.is_nil() || (v.is_number() && v.as_number() == 0) || (v.is_text() && v.as_text().empty()) ||
                        Canon(v) == "{0}";
      EXPECT_TRUE(is_default) << id << "." << column << " = " << Canon(v);
    }
  }
  // The list columns' "none" is {0}, written on the first row.
  for (const char* column : {"drop_show", "equipdropid", "monster_element", "scheduleConf"})
    EXPECT_EQ(Canon(first.as_table()->get(column)), "{0}") << column;
}

// The names that a map row builds from its `MapName`, never from its MapId: MapId 1 is "map21", whose music
// is nonetheless "map1".
TEST(Mapsetting, EveryRowBuildsItsNamesFromItsMapName) {
  // regex_match has to match the whole text, so "map21" passes while "map" or "map21_1" does not.
  const std::regex map_name("map[0-9]+");
  std::set<std::string> seen;
  for (const auto& [id, row] : Maps()) {
    SCOPED_TRACE(id);
    std::string name = Text(row, "name");
    EXPECT_TRUE(std::regex_match(name, map_name)) << name;
    // insert reports false when the name is already there. Uniqueness matters beyond this test:
    // the bloom test looks maps up by name, and a second row of that name would overwrite the
    // first.
    EXPECT_TRUE(seen.insert(name).second) << "two rows named " << name;
    EXPECT_EQ(Text(row, "res1"), "maps/" + name + "_PathGrid.bytes");
    EXPECT_EQ(Text(row, "res2"), "maps/" + name + "_MapInfo.bytes");
    // No prefix or suffix here, unlike res1 and res2: for "map21" the minimap is "map21" and the
    // grid file "maps/map21_PathGrid.bytes".
    EXPECT_EQ(Text(row, "useminimap"), name);
    EXPECT_FALSE(Text(row, "show_name").empty());
    EXPECT_EQ(Text(row, "desc"), Text(row, "show_name"));
    std::string cutscene = Text(row, "cutscene");
    // A map without a cutscene is allowed, as in rows 2 and 3. If there is one, it carries the
    // map's own name and a number, as in Sequence_map21_1.
    if (!cutscene.empty()) {
      EXPECT_TRUE(std::regex_match(cutscene, std::regex("Sequence_" + name + "_[0-9]+"))) << cutscene;
    }
  }
  // A literal check beside the built ones: it shows on a known row that the path comes from the
  // name map21 and not from the id 1.
  EXPECT_EQ(Text(Maps().at(1), "res1"), "maps/map21_PathGrid.bytes");
}

// The run from 1 is a plain list, so every id up to 20 is a position; the rest are explicit keys. A row
// missing from the run would shift every later map.
TEST(Mapsetting, HoldsEveryMapIdThatOtherTablesName) {
  Value table = LoadedDataset("mapsetting");
  // The array part has to end at exactly 20. Ids 21 and 22 have no row, so 23 and later cannot be
  // written as positions.
  EXPECT_EQ(table.as_table()->array().size(), 20u);
  // Pairs of first and last id, both included, so {97, 97} is one map. The keys must equal this
  // list exactly: a map added to the table has to be added here too.
  std::vector<int> named = Ids({{1, 20}, {23, 25}, {97, 97}, {101, 104}, {181, 185}, {200, 201}, {1240, 1251},
                                {1260, 1271}, {1280, 1282}, {4000, 4001}, {4010, 4010}, {6000, 6001}, {6011, 6016},
                                {6018, 6020}, {6030, 6035}, {6040, 6042}, {6045, 6048}});
  EXPECT_EQ(Keys(Records(table)), named);
  // The maps of the twenty cutscene files and of the shadow row.
  std::set<std::string> names = MapNames();
  // The ids above do not settle this, because a map's name does not follow from its id: map 1 is
  // called map21.
  for (const char* name : {"map2", "map3", "map4", "map5", "map6", "map9", "map10", "map20", "map21", "map101",
                           "map102", "map104", "map114"})
    EXPECT_TRUE(names.count(name)) << name;
}

// One expected teleport row. key is the row's own number and not the map it leads to: row 6 leads
// to map 20, and row 7 to map 6.
struct ConveyRow {
  int key, map_id, condition, parameter;
};
const ConveyRow kConvey[] = {
    {1, 1, 1, 154},    {2, 2, 1, 154},    {3, 3, 1, 154},    {4, 4, 1, 154},    {5, 5, 1, 154},
    {6, 20, 0, 14},    {7, 6, 0, 16},     {8, 7, 0, 20},     {9, 8, 0, 24},     {10, 9, 0, 28},
    {11, 10, 0, 32},   {12, 11, 0, 36},   {13, 12, 0, 36},   {14, 13, 0, 40},   {15, 14, 0, 43},
    {16, 15, 0, 46},   {17, 16, 0, 49},   {18, 17, 0, 52},   {19, 18, 0, 55},   {20, 19, 0, 58},
    {21, 201, 0, 40},  {22, 200, 0, 50},  {23, 23, 0, 60},   {24, 24, 0, 60},   {25, 6030, 0, 40},
    {26, 6031, 0, 40}, {27, 6032, 0, 40}, {28, 6033, 0, 40}, {29, 6034, 0, 40}, {30, 6035, 0, 40},
    {31, 25, 0, 70},   {32, 97, 0, 14},
};

TEST(MapConvey, AllRowsAsGiven) {
  std::map<int, Value> rows = Records(LoadedDataset("mapConvey"));
  std::map<int, Value> maps = Maps();
  // The same count as in kConvey, whose keys are all different. With at() below, this means that
  // no row of the table goes unchecked.
  ASSERT_EQ(rows.size(), 32u);
  for (const ConveyRow& c : kConvey) {
    SCOPED_TRACE(c.key);
    const Value& row = rows.at(c.key);
    EXPECT_EQ(Num(row, "MapId"), c.map_id);
    EXPECT_EQ(Num(row, "IsConvey"), 1);
    EXPECT_EQ(Num(row, "Opencondition"), c.condition);
    // Rows 6 to 32 leave the condition out: it reads 0, the level condition, not "no condition".
    EXPECT_EQ(Has(row, "Opencondition"), c.key <= 5);
    EXPECT_EQ(Num(row, "Sparameter"), c.parameter);
    // A teleport must lead to a map that has a mapsetting row, so removing a map there also breaks
    // the row here that names it.
    EXPECT_TRUE(maps.count(c.map_id));
  }
}

// Rows come in twos: pair p takes row 2p - 1 for the way from map p to p + 1, and row 2p for the
// way back. Pair 3 is rows 5 and 6 between maps 3 and 4, both with level 16.
TEST(Changemaphelp, FivePairsJoinNeighbouringMaps) {
  const char* texts[] = {"@32539", "@88572", "@484528", "@44199", "@298367"};
  const int levels[] = {8, 12, 16, 20, 26};
  std::map<int, Value> rows = Records(LoadedDataset("changemaphelp"));
  // Fatal, since the loop below reads rows 1 to 10 by key and would throw on a gap.
  ASSERT_EQ(Keys(rows), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  for (int p = 1; p <= 5; ++p) {
    const Value& there = rows.at(2 * p - 1);
    const Value& back = rows.at(2 * p);
    for (const Value* row : {&there, &back}) {
      SCOPED_TRACE(p);
      // The five columns are the three checked here and the two map ids below, so an extra column
      // fails even if its value does no harm to the rest.
      EXPECT_EQ(row->as_table()->size(), 5u);
      EXPECT_EQ(Text(*row, "message_content"), texts[p - 1]);
      EXPECT_EQ(Num(*row, "show_picid"), p);
      EXPECT_EQ(Num(*row, "need_playermaxlevel"), levels[p - 1]);
    }
    EXPECT_EQ(Num(there, "from_mapid"), p);
    EXPECT_EQ(Num(there, "to_mapid"), p + 1);
    EXPECT_EQ(Num(back, "from_mapid"), p + 1);
    EXPECT_EQ(Num(back, "to_mapid"), p);
  }
}

struct BloomRow {
  int key;
  // Absent and "0" are kept apart: row 1 writes "0", rows 2 and 3 leave the cell out. Neither
  // names a map.
  const char* name;  // nullptr: absent
  const char* content;
  // These four differ between rows. The blur, sampling and light values are the same in the five
  // given rows and are written in the test itself.
  double threshhold, threshhold2, intensity, intensity2;
};
const BloomRow kBloom[] = {
    {1, "0", "@47749", 0.65, 0.65, 0.7, 0.7},      {2, nullptr, "@156550", 0.3, 0.3, 0.7, 0.7},
    {3, nullptr, "@68709", 0.6, 0.45, 0.8, 0.8},   {4, "map21", "@151403", 0.8, 0.45, 0.6, 0.7},
    {5, "map2", "@234586", 0.7, 0.45, 0.8, 0.7},
};

TEST(Bloom, GivenRowsAndTheMapsTheyName) {
  std::map<int, Value> rows = Records(LoadedDataset("bloom"));
  for (const BloomRow& b : kBloom) {
    SCOPED_TRACE(b.key);
    const Value& row = rows.at(b.key);
    EXPECT_EQ(Has(row, "name"), b.name != nullptr);
    // The guard is needed because comparing a string with a null char pointer is undefined
    // behaviour. For a null name, the absence checked above is the whole expectation.
    if (b.name) { EXPECT_EQ(Text(row, "name"), b.name); }
    EXPECT_EQ(Text(row, "content"), b.content);
    ExpectNums(row, {{"threshhold", b.threshhold},
                     {"threshhold2", b.threshhold2},
                     {"intensity", b.intensity},
                     {"intensity2", b.intensity2},
                     {"blursize", 0.5},
                     {"blursize2", 0.5}});
    for (const char* c : {"blur_inter", "blur_inter2"}) EXPECT_EQ(Num(row, c), 1) << c;
    for (const char* c : {"down_sample", "down_sample2"}) EXPECT_EQ(Num(row, c), 4) << c;
    for (const char* c : {"LPS_Day_R", "LPS_Day_G", "LPS_Day_B", "LPS_Night_R", "LPS_Night_G", "LPS_Night_B"})
      EXPECT_EQ(Num(row, c), 62) << c;
  }
  // The columns checked above add up to this: name and content, the four of BloomRow, two each of
  // blursize, blur_inter and down_sample, and six light values. Row 1 writes them all.
  EXPECT_EQ(rows.at(1).as_table()->size(), 18u);
  // A row naming a map ("0" or no name names none) carries that map's displayed name.
  std::map<std::string, std::string> show_names;
  // Keyed by name because bloom refers to maps by name, not by id.
  for (const auto& [id, map] : Maps()) show_names[Text(map, "name")] = Text(map, "show_name");
  // Goes over the whole table, not just the five given rows. Row 4 shows the rule: it names map21,
  // so its content must be @151403, the show_name of map 1.
  for (const auto& [key, row] : rows) {
    std::string name = Text(row, "name");
    if (name.empty() || name == "0") continue;
    // Must come before the lookup below, whose operator[] would insert an empty name for an
    // unknown map and report a wrong text in place of the missing map.
    ASSERT_TRUE(show_names.count(name)) << key << ": " << name;
    EXPECT_EQ(Text(row, "content"), show_names[name]) << key;
  }
}

TEST(Mapshadow, OneRowForMapNine) {
  std::map<int, Value> rows = Records(LoadedDataset("mapshadow"));
  ASSERT_EQ(Keys(rows), std::vector<int>{1});
  EXPECT_EQ(Text(rows.at(1), "mapname"), "map9");
  for (const char* c : {"day_r", "day_g", "day_b", "night_r", "night_g", "night_b"}) EXPECT_EQ(Num(rows.at(1), c), 62) << c;
  // mapname and the six colour values, nothing else.
  EXPECT_EQ(rows.at(1).as_table()->size(), 7u);
  EXPECT_TRUE(MapNames().count("map9"));
}

TEST(InterserviceMaze, GivenPointsAndTheRowsRules) {
  std::map<int, Value> rows = Records(LoadedDataset("Interservice_maze"));
  std::vector<int> keys;
  for (int k = 1; k <= 155; ++k) keys.push_back(k);
  // No gaps and no further rows. The later at() calls, for row 155 among others, depend on it.
  ASSERT_EQ(Keys(rows), keys);
  struct Point {
    int key, map;
    double x, z;
  };
  for (const Point& p : {Point{1, 1, 87.48, 89.36}, Point{2, 1, 86.87, 78.19}, Point{155, 4, 97.47, 81.22}}) {
    EXPECT_EQ(Num(rows.at(p.key), "map"), p.map) << p.key;
    // Compared exactly, without a tolerance, so the table must hold the same decimal value as the
    // literal here.
    EXPECT_EQ(Num(rows.at(p.key), "coordinate_x"), p.x) << p.key;
    EXPECT_EQ(Num(rows.at(p.key), "coordinate_z"), p.z) << p.key;
  }
  EXPECT_EQ(Num(rows.at(1), "collection_id"), 853);
  EXPECT_EQ(Num(rows.at(155), "collection_id"), 856);
  // Rows 1 to 15 lie on map 1 inside the stated ranges, each range's ends among them.
  double min_x = 1e9, max_x = -1e9, min_z = 1e9, max_z = -1e9;
  for (int k = 1; k <= 15; ++k) {
    const Value& row = rows.at(k);
    EXPECT_EQ(Num(row, "map"), 1) << k;
    min_x = std::min(min_x, Num(row, "coordinate_x")), max_x = std::max(max_x, Num(row, "coordinate_x"));
    min_z = std::min(min_z, Num(row, "coordinate_z")), max_z = std::max(max_z, Num(row, "coordinate_z"));
  }
  // Equality, not a bound: some row among the first 15 must lie exactly on each end. Moving the
  // row at 76.07 inward fails even though it stays inside the range.
  EXPECT_EQ(min_x, 76.07);
  EXPECT_EQ(max_x, 98.5);
  EXPECT_EQ(min_z, 41.68);
  EXPECT_EQ(max_z, 102.51);
  double last_map = 1;
  for (const auto& [key, row] : rows) {
    SCOPED_TRACE(key);
    EXPECT_EQ(row.as_table()->size(), 5u);
    EXPECT_EQ(Num(row, "type"), 15);
    double map = Num(row, "map");
    // Rows are visited in ascending key order, so the map number may stay or rise but never fall.
    // The rows of one map thus form one block, and starting at 1 also rules out a map below 1.
    EXPECT_GE(map, last_map);
    EXPECT_LE(map, 4);
    last_map = map;
    // The id follows from the map: map 1 gives 853 and map 4 gives 856, as the first and last rows
    // above show.
    EXPECT_EQ(Num(row, "collection_id"), 852 + map);
    for (const char* c : {"coordinate_x", "coordinate_z"}) {
      EXPECT_GE(Num(row, c), 2) << c;
      EXPECT_LE(Num(row, c), 195) << c;
    }
  }
}

// The row number is built into the dress and the first weapon: row 3 has player_3_25 and w_3_49.
// The second weapon does not follow it, as row 2 has w_1_119, so those names are listed.
TEST(InterserviceModle, RowKWearsFamilyK) {
  std::map<int, Value> rows = Records(LoadedDataset("Interservice_modle"));
  ASSERT_EQ(Keys(rows), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  const char* second[] = {"w_1_119", "w_1_119", "w_3_49", "w_1_118", "", "", ""};
  for (int k = 1; k <= 7; ++k) {
    SCOPED_TRACE(k);
    const Value& row = rows.at(k);
    EXPECT_EQ(Text(row, "dress"), "player_" + std::to_string(k) + "_25");
    EXPECT_EQ(Text(row, "weapon_primary"), "w_" + std::to_string(k) + "_49");
    EXPECT_EQ(Text(row, "weapon_assistant"), second[k - 1]);
    // Rows 5 to 7 have no such cell, not an empty one. The text check above reads "" in both cases
    // and could not tell them apart.
    EXPECT_EQ(Has(row, "weapon_assistant"), k <= 4);
    EXPECT_EQ(Num(row, "wing"), 8);
  }
}

// The reader classes of the world tables: each with an id member and a record cache that is never swept;
// bloom and changemaphelp stand on the list twice with the same options; the shadow and spawn-pool tables
// get no class.
TEST(WorldReaderClasses, StandOnTheExportListWithTheirOptions) {
  struct Expected {
    const char* dataset;
    const char* class_name;
    // How many entries the export list must hold for the dataset; 0 means that it must not be on
    // the list.
    int calls;
    // The number of trimmed columns, not their names. Of these tables just monster has some, 36.
    std::size_t trimmed;
  };
  const Expected expected[] = {{"mapsetting", "Mapsetting", 1, 0},         {"mapConvey", "MapConveySetting", 1, 0},
                               {"bloom", "BloomSetting", 2, 0},            {"changemaphelp", "Changemaphelp", 2, 0},
                               {"Interservice_maze", "InterserviceMaze", 1, 0},
                               {"Interservice_modle", "InterserviceModle", 1, 0},
                               {"monster", "Monster", 1, 36},              {"npc", "Npc", 1, 0},
                               {"object", "Object", 1, 0},                 {"mapshadow", "", 0, 0},
                               {"monstergroup", "", 0, 0}};
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.dataset);
    int calls = 0;
    // The full list is scanned for each dataset, so a second entry is found wherever it stands,
    // and each entry found must carry the same class name and options.
    for (const desk::ExportCall& call : desk::ExportList()) {
      if (call.dataset != e.dataset) continue;
      ++calls;
      EXPECT_EQ(call.class_name, e.class_name);
      EXPECT_TRUE(call.contain_id);
      EXPECT_TRUE(call.need_cache);
      EXPECT_FALSE(call.gc_cache);
      EXPECT_EQ(call.trimmed_columns.size(), e.trimmed);
    }
    // Needed for the tables with 0 calls, where the checks inside the loop never run, and for
    // bloom and changemaphelp, where a lost second entry would otherwise go unnoticed.
    EXPECT_EQ(calls, e.calls);
  }
}

}  // namespace
}  // namespace shipdata::data_test::maps
