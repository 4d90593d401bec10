// The drop system's four datasets of the sample client: the given lines, packages, limit rules and
// equipment drops through both readers, and the rules that every row obeys.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "desk/export_list.h"
#include "sample_data.h"
#include "world_rows.h"

namespace shipdata::data_test::drops {
namespace {

// Checks the drop, drop_package, drop_control and equipdrop datasets of the sample client, first
// against a table of known values and then against rules that hold row by row. The datasets form a
// chain: a drop line with dropType 1 names a package through dataId, and a dropcontrol other than
// 0 names a limit rule. Canon turns a value into text and shows a left-out field as nil, while Num
// reads such a field as 0, so the choice between them decides whether a test can see an omission.
// Each test loads what it needs itself, so the tests can run in any order. The last one looks at
// the export calls instead of the data.
struct Given {
  const char* dataset;
  const char* path;
  const char* canon;  // "nil" for a field the record leaves out
};

// Every value the tables give, and the fields they say a row leaves out.
const Given kGiven[] = {
    {"drop", "[1].dropId", "1"}, {"drop", "[1].dropType", "0"}, {"drop", "[1].dataId", "11"},
    {"drop", "[1].probability", "5000"}, {"drop", "[1].min", "1"}, {"drop", "[1].max", "5"},
    {"drop", "[1].isbind", "0"}, {"drop", "[1].dropcontrol", "0"}, {"drop", "[1].dropclass", "0"},
    {"drop", "[2].dropId", "2"}, {"drop", "[2].dropType", "1"}, {"drop", "[2].dataId", "1"},
    {"drop", "[2].probability", "5000"}, {"drop", "[2].min", "nil"}, {"drop", "[2].max", "nil"},
    {"drop", "[2].isbind", "nil"}, {"drop", "[3].dropId", "2"}, {"drop", "[3].dropType", "1"},
    {"drop", "[3].dataId", "2"}, {"drop", "[3].probability", "5000"}, {"drop", "[3].min", "nil"},
    {"drop", "[3].max", "nil"}, {"drop", "[14].dropId", "71"}, {"drop", "[14].dropType", "1"},
    {"drop", "[14].dataId", "11"}, {"drop", "[14].probability", "10000"}, {"drop", "[14].min", "1"},
    {"drop", "[14].max", "1"}, {"drop", "[14].isbind", "1"}, {"drop", "[3690].dropId", "110022"},
    {"drop", "[3690].dropType", "nil"}, {"drop", "[3690].dataId", "225"}, {"drop", "[3690].probability", "10000"},
    {"drop", "[3690].min", "300"}, {"drop", "[3690].max", "300"}, {"drop", "[3690].isbind", "1"},
    {"drop_package", "[1].packageId", "1"}, {"drop_package", "[1].itemId", "14"}, {"drop_package", "[1].min", "1"},
    {"drop_package", "[1].max", "5"}, {"drop_package", "[1].weight", "10000"},
    {"drop_package", "[2].itemId", "15"}, {"drop_package", "[3].packageId", "2"},
    {"drop_package", "[3].itemId", "16"}, {"drop_package", "[4].itemId", "17"}, {"drop_package", "[4].max", "5"},
    {"drop_package", "[17].packageId", "15"}, {"drop_package", "[17].itemId", "21004"},
    {"drop_package", "[17].weight", "2000"}, {"drop_package", "[18].packageId", "15"},
    {"drop_package", "[18].itemId", "21054"}, {"drop_package", "[18].weight", "3000"},
    {"drop_package", "[3038].packageId", "200016"}, {"drop_package", "[3038].itemId", "2161"},
    {"drop_package", "[3038].min", "50"}, {"drop_package", "[3038].max", "50"},
    {"drop_package", "[3038].weight", "2000"},
    {"drop_control", "[1].server_limits", "0"}, {"drop_control", "[1].drop_cd", "0"},
    {"drop_control", "[2].server_limits", "10"}, {"drop_control", "[3].server_limits", "nil"},
    {"drop_control", "[3].drop_cd", "nil"}, {"drop_control", "[3500].server_limits", "15"},
    {"drop_control", "[3500].drop_cd", "3600"}, {"drop_control", "[19999].drop_cd", "10"},
    {"equipdrop", "[1].DropLevel", "1"}, {"equipdrop", "[1].DropSource", "{1}"}, {"equipdrop", "[1].DropType", "1"},
    {"equipdrop", "[1].EquipID", "0"}, {"equipdrop", "[1].EquipQuality", "0"}, {"equipdrop", "[1].MapDiffcult", "0"},
    {"equipdrop", "[1].MinDiffcult", "1"}, {"equipdrop", "[1].MaxDiffcult", "1"}, {"equipdrop", "[1].NoDrop", "0.98999999999999999"},
    {"equipdrop", "[1].isbind", "1"}, {"equipdrop", "[1].quality0", "50"}, {"equipdrop", "[1].quality1", "50"},
    {"equipdrop", "[1].quality5", "0"}, {"equipdrop", "[1].times", "1"},
    {"equipdrop", "[2].DropType", "2"}, {"equipdrop", "[2].EquipID", "31000"}, {"equipdrop", "[2].EquipQuality", "nil"},
    {"equipdrop", "[2].DropLevel", "nil"}, {"equipdrop", "[2].MinDiffcult", "nil"},
    {"equipdrop", "[2].MaxDiffcult", "nil"}, {"equipdrop", "[2].DropSource", "nil"}, {"equipdrop", "[2].NoDrop", "1"},
    {"equipdrop", "[3].EquipID", "31000"}, {"equipdrop", "[3].EquipQuality", "4"}, {"equipdrop", "[3].DropLevel", "nil"},
    {"equipdrop", "[3].DropSource", "nil"}, {"equipdrop", "[3].isbind", "1"},
    {"equipdrop", "[4].DropSource", "{1,3}"}, {"equipdrop", "[4].quality2", "9750"}, {"equipdrop", "[4].quality3", "200"},
    {"equipdrop", "[4].quality4", "50"}, {"equipdrop", "[4].isbind", "nil"}, {"equipdrop", "[4].NoDrop", "nil"},
    {"equipdrop", "[5].quality0", "5000"}, {"equipdrop", "[5].quality1", "2500"}, {"equipdrop", "[5].quality2", "2250"},
    {"equipdrop", "[5].quality3", "200"}, {"equipdrop", "[5].quality4", "50"}, {"equipdrop", "[5].isbind", "nil"},
    {"equipdrop", "[6].MaxDiffcult", "2"}, {"equipdrop", "[6].quality0", "10000"}, {"equipdrop", "[6].isbind", "1"},
    {"equipdrop", "[7].MinDiffcult", "1"}, {"equipdrop", "[7].MaxDiffcult", "2"}, {"equipdrop", "[7].quality0", "3000"},
    {"equipdrop", "[7].quality1", "3000"}, {"equipdrop", "[7].quality2", "3000"}, {"equipdrop", "[7].quality3", "1000"},
    {"equipdrop", "[7].DropSource", "{1,3}"},
};

TEST(DropSystem, GivenValuesThroughBothReaders) {
  // Loads each dataset once, at the first line that names it, since the table repeats four names
  // over many lines.
  std::map<std::string, Value> loaded;
  for (const Given& g : kGiven) {
    if (!loaded.count(g.dataset)) loaded[g.dataset] = LoadedDataset(g.dataset);
    // Compared as text, so a written 0 and a left-out field differ: equipdrop[1].EquipQuality is
    // "0" but equipdrop[2].EquipQuality is "nil". Fractions need their full digits, which is why
    // 0.99 stands in the table as 0.98999999999999999.
    EXPECT_EQ(Canon(At(loaded[g.dataset], g.path)), g.canon) << g.dataset << g.path;
  }
  // The given lines 4 to 13: drops 51 to 60, one certain bound line each on package dropId - 40.
  Value drop = loaded["drop"];
  // Both offsets come from the key: key 4 is drop 51 on package 11, key 13 is drop 60 on package
  // 20.
  for (int key = 4; key <= 13; ++key) {
    Value line = drop.as_table()->get(key);
    EXPECT_EQ(Num(line, "dropId"), key + 47);
    EXPECT_EQ(Num(line, "dropType"), 1);
    EXPECT_EQ(Num(line, "dataId"), key + 7);
    EXPECT_EQ(Num(line, "probability"), 10000);
    EXPECT_EQ(Num(line, "min"), 1);
    EXPECT_EQ(Num(line, "max"), 1);
    EXPECT_EQ(Num(line, "isbind"), 1);
  }
  for (int key : {1, 3, 2, 4}) EXPECT_EQ(Num(loaded["equipdrop"].as_table()->get(key), "EquipdropId"), key);
}

// The first record names every column; a later one leaves the defaults out.
TEST(DropSystem, FirstRecordsNameEveryColumn) {
  struct Case {
    const char* dataset;
    std::size_t columns;
  } cases[] = {{"drop", 9}, {"drop_package", 5}, {"drop_control", 4}, {"equipdrop", 19}};
  for (const Case& c : cases) {
    auto rows = Rows(LoadedDataset(c.dataset));
    // Must be fatal, because front() on an empty list is undefined.
    ASSERT_FALSE(rows.empty()) << c.dataset;
    std::set<std::string> first;
    for (const std::string& name : Columns(rows.front().second)) first.insert(name);
    // The count is exact, so a new column has to be added to the first record and to the number in
    // the table above.
    EXPECT_EQ(first.size(), c.columns) << c.dataset;
    // Later records may hold fewer columns but no new one: drop[2] without min is fine, while a
    // column that first appears in drop[2] fails.
    for (const auto& [key, record] : rows)
      for (const std::string& name : Columns(record))
        EXPECT_TRUE(first.count(name)) << c.dataset << "[" << key << "]." << name;
  }
  // drop_package writes every column on every row.
  for (const auto& [key, record] : Rows(LoadedDataset("drop_package")))
    EXPECT_EQ(Columns(record).size(), 5u) << "drop_package[" << key << "]";
}

TEST(DropSystem, EveryDropLineObeysTheRules) {
  Value drop = LoadedDataset("drop");
  Value control = LoadedDataset("drop_control");
  // Collected before the walk, so that each line of dropType 1 needs just one lookup for its
  // package.
  std::set<double> packages;
  for (const auto& [key, row] : Rows(LoadedDataset("drop_package"))) packages.insert(Num(row, "packageId"));
  auto rows = Rows(drop);
  ASSERT_FALSE(rows.empty());
  // The two ends pin the first and last key; a row added at the end of drop means changing 3690
  // here.
  EXPECT_EQ(rows.front().first, 1);
  EXPECT_EQ(rows.back().first, 3690);
  // Starts below every valid id, as ids must be greater than 0.
  double previous = 0;
  std::set<double> seen;
  for (const auto& [key, line] : rows) {
    std::string at = "drop[" + std::to_string(static_cast<int>(key)) + "]";
    double id = Num(line, "dropId");
    EXPECT_GT(id, 0) << at;
    // Adjacent and ascending: a drop id never comes back once a greater one was seen.
    EXPECT_GE(id, previous) << at;
    // Only a change of id is looked up, so the neighbours 2, 2 of one drop pass. In a run 2, 3, 2
    // the last line fails both here and at the ascending check above.
    if (id != previous) {
      EXPECT_FALSE(seen.count(id)) << at;
    }
    seen.insert(id);
    previous = id;
    // A left-out dropType reads as 0, so drop[3690], which has none, counts as type 0.
    double type = Num(line, "dropType");
    EXPECT_TRUE(type == 0 || type == 1) << at;
    // Probabilities are in ten-thousandths: 5000 is an even chance and 10000 is certain.
    EXPECT_GE(Num(line, "probability"), 0) << at;
    EXPECT_LE(Num(line, "probability"), 10000) << at;
    // A line that leaves both counts out compares 0 with 0 and passes.
    EXPECT_LE(Num(line, "min"), Num(line, "max")) << at;
    // Num cannot tell a missing field from a 0, and a missing probability would pass the range
    // check above, so presence is tested on its own.
    EXPECT_TRUE(Has(line, "dataId") && Has(line, "probability")) << at;
    // Only for type 1 is dataId a package id; for type 0 the same number must not be looked up
    // here.
    if (type == 1) {
      EXPECT_TRUE(packages.count(Num(line, "dataId"))) << at << " names no package";
    }
    // Written as 0 or left out, the line has no limit rule.
    double rule = Num(line, "dropcontrol");
    if (rule != 0) {
      EXPECT_FALSE(control.as_table()->get(rule).is_nil()) << at << " names no limit rule";
    }
  }
  // The drops that the maps, the pet campaign (one per stage) and rune compounding name.
  for (double id : {401.0, 10001.0, 10002.0, 10003.0, 10004.0, 10005.0, 50000.0, 50001.0})
    EXPECT_TRUE(seen.count(id)) << "drop " << id;
}

TEST(DropSystem, AGroupIsGatheredByWalkingTheKeys) {
  Value drop = LoadedDataset("drop");
  // Returns the keys of the rows whose column holds the value, in key order: drop 2 sits on keys 2
  // and 3.
  EXPECT_EQ(GroupKeys(drop, "dropId", 2), (std::vector<double>{2, 3}));
  EXPECT_EQ(GroupKeys(drop, "dropId", 1), (std::vector<double>{1}));
  EXPECT_EQ(GroupKeys(drop, "dropId", 110022), (std::vector<double>{3690}));
  for (int id = 51; id <= 60; ++id) {
    std::vector<double> keys = GroupKeys(drop, "dropId", id);
    // Guards keys[0] below as well as checking that each of these drops is a single line.
    ASSERT_EQ(keys.size(), 1u) << "drop " << id;
    EXPECT_EQ(Num(drop.as_table()->get(keys[0]), "dataId"), id - 40);
  }
  // Drop 2's lines leave the count out: 0 to 0.
  for (double key : GroupKeys(drop, "dropId", 2)) {
    EXPECT_EQ(Num(drop.as_table()->get(key), "min"), 0);
    EXPECT_EQ(Num(drop.as_table()->get(key), "max"), 0);
  }
  // No drop has id 0, so gathering by it must find no line.
  EXPECT_TRUE(GroupKeys(drop, "dropId", 0).empty());
  Value package = LoadedDataset("drop_package");
  EXPECT_EQ(GroupKeys(package, "packageId", 1), (std::vector<double>{1, 2}));
  // Rows 17 to 19 are one whole package; the package test below derives their items and weights
  // from a formula.
  EXPECT_EQ(GroupKeys(package, "packageId", 15), (std::vector<double>{17, 18, 19}));
  EXPECT_EQ(GroupKeys(package, "packageId", 200016), (std::vector<double>{3038}));
}

TEST(DropSystem, PackagesAreAdjacentPoolsAndElevenToTwentyFollowTheirRule) {
  Value package = LoadedDataset("drop_package");
  auto rows = Rows(package);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.back().first, 3038);
  double previous = 0;
  std::map<double, double> sums;
  for (const auto& [key, row] : rows) {
    // Ids that do not descend are enough to keep the rows of a package together: to come back to
    // package 2 after package 15, the id would have to fall.
    EXPECT_GE(Num(row, "packageId"), previous) << "drop_package[" << key << "]";
    previous = Num(row, "packageId");
    EXPECT_GE(Num(row, "weight"), 0) << "drop_package[" << key << "]";
    EXPECT_LE(Num(row, "min"), Num(row, "max")) << "drop_package[" << key << "]";
    // previous already holds this row's id here, so the weight goes to its own package. Adding
    // before the assignment above would credit the first row of each package to the one before it.
    sums[previous] += Num(row, "weight");
  }
  // Weights are relative: the sum of a pool is free.
  EXPECT_EQ(sums[1], 20000);
  EXPECT_EQ(sums[2], 20000);
  // Packages 11 to 20 are the ones that drops 51 to 60 name.
  for (int k = 11; k <= 20; ++k) {
    // The three weights below add up to this: 2000 + 3000 + 3000.
    EXPECT_EQ(sums[k], 8000) << "package " << k;
    std::vector<double> keys = GroupKeys(package, "packageId", k);
    // Fatal, because the loop below reads keys[0] to keys[2].
    ASSERT_EQ(keys.size(), 3u) << "package " << k;
    // Each package moves all three items on by one: package 15 gives 21004, 21054 and 21104, and
    // the first two are the given rows 17 and 18. The order matters, as members are compared by
    // position.
    const double items[] = {21000.0 + (k - 11), 21050.0 + (k - 11), 21100.0 + (k - 11)};
    const double weights[] = {2000, 3000, 3000};
    for (int i = 0; i < 3; ++i) {
      Value member = package.as_table()->get(keys[i]);
      EXPECT_EQ(Num(member, "itemId"), items[i]) << "package " << k;
      EXPECT_EQ(Num(member, "weight"), weights[i]) << "package " << k;
      EXPECT_EQ(Num(member, "min"), 1) << "package " << k;
      EXPECT_EQ(Num(member, "max"), 1) << "package " << k;
    }
  }
}

TEST(DropSystem, LimitRulesHoldTheThirtySixKeys) {
  Value control = LoadedDataset("drop_control");
  // Kept in ascending order throughout, because the comparison with KeysOf goes by position. The
  // count is 8 here, 24 from the loops and 4 at the end, 36 in all.
  std::vector<double> expected = {1, 2, 3, 4, 5, 6, 3200, 3500};
  // Builds 2 * 6 * 2 = 24 keys from 4400 to 4551; with the last digit in the innermost loop they
  // come out ascending.
  for (int a = 0; a <= 1; ++a)
    for (int b = 0; b <= 5; ++b)
      for (int c = 0; c <= 1; ++c) expected.push_back(4400 + 100 * a + 10 * b + c);
  for (double k : {4590.0, 11000.0, 11010.0, 19999.0}) expected.push_back(k);
  EXPECT_EQ(KeysOf(control), expected);
  // The twelve keys outside the generated block, each with its own numbers. A 0 here matches a
  // left-out field too, as with server_limits of key 3.
  struct Rule {
    double key, cycle, server, personal, cd;
  } rules[] = {{1, 1, 0, 10, 0},      {2, 1, 10, 5, 0},       {3, 2, 0, 10, 0},  {4, 2, 10, 5, 0},
               {5, 3, 0, 10, 0},      {6, 3, 10, 5, 0},       {3200, 1, 0, 18, 0}, {3500, 1, 15, 10, 3600},
               {4590, 1, 0, 2, 0},    {11000, 1, 10, 1, 3600}, {11010, 1, 10, 1, 3600}, {19999, 1, 0, 100, 10}};
  for (const Rule& r : rules) {
    Value row = control.as_table()->get(r.key);
    EXPECT_EQ(Num(row, "trigger_cycle"), r.cycle) << r.key;
    EXPECT_EQ(Num(row, "server_limits"), r.server) << r.key;
    EXPECT_EQ(Num(row, "personal_limits"), r.personal) << r.key;
    EXPECT_EQ(Num(row, "drop_cd"), r.cd) << r.key;
  }
  // Positions 8 to 31 of the expected list are the generated keys, from 4400 to 4551, so this
  // range depends on the eight keys placed before them.
  for (std::size_t i = 8; i < 32; ++i) {
    Value row = control.as_table()->get(expected[i]);
    // Comparing the whole record as text also rejects an extra column, which checks column by
    // column would miss.
    EXPECT_EQ(Canon(row), R"({"drop_cd"=3600,"personal_limits"=1,"server_limits"=10,"trigger_cycle"=1})") << expected[i];
  }
  // Later keys leave zeros out.
  for (const auto& [key, row] : Rows(control)) {
    // The first record has to name every column, so it does write zeros, in server_limits and
    // drop_cd.
    if (key == 1) continue;
    for (const auto& [column, value] : row.as_table()->entries())
      EXPECT_NE(Canon(value), "0") << "drop_control[" << key << "]." << Canon(column);
  }
}

TEST(DropSystem, EquipmentDropsObeyTheNoDropRule) {
  Value equipdrop = LoadedDataset("equipdrop");
  // An empty entries() means that no row lies outside the list part, so the rows are numbered from
  // 1 without a hole.
  EXPECT_TRUE(equipdrop.as_table()->entries().empty()) << "a plain list";
  auto rows = Rows(equipdrop);
  ASSERT_GE(rows.size(), 13u) << "map 3 names equipment drop 13";
  for (const auto& [key, row] : rows) {
    std::string at = "equipdrop[" + std::to_string(static_cast<int>(key)) + "]";
    // The id in the row equals its position, so a reference by EquipdropId can be read as a list
    // index.
    EXPECT_EQ(Num(row, "EquipdropId"), key) << at;
    EXPECT_EQ(Num(row, "times"), 1) << at;
    const Value& text = row.as_table()->get("DropDes");
    EXPECT_TRUE(text.is_text() && !text.as_text().empty()) << at;
    // Sums the six quality chances, with a left-out one as 0. Row 1 gives 50 + 50 = 100, so NoDrop
    // must be 1 - 0.01 = 0.99. Row 4 gives 9750 + 200 + 50 = 10000, so NoDrop is 0 and the row
    // leaves it out.
    double sum = 0;
    for (int q = 0; q <= 5; ++q) {
      double chance = Num(row, ("quality" + std::to_string(q)).c_str());
      EXPECT_GE(chance, 0) << at;
      sum += chance;
    }
    EXPECT_LE(sum, 10000) << at;
    // The tolerance is needed because the stored fraction and the computed one may differ in their
    // last bits.
    EXPECT_NEAR(Num(row, "NoDrop"), 1 - sum / 10000, 1e-12) << at;
    double type = Num(row, "DropType");
    // Type 1 is bounded by a level and a difficulty range and names no single piece of equipment,
    // so EquipID must be 0.
    if (type == 1) {
      EXPECT_GT(Num(row, "DropLevel"), 0) << at;
      EXPECT_GE(Num(row, "MinDiffcult"), 1) << at;
      EXPECT_LE(Num(row, "MinDiffcult"), Num(row, "MaxDiffcult")) << at;
      EXPECT_EQ(Num(row, "EquipID"), 0) << at;
    } else {
      // This branch takes everything other than 1, so the type still has to be pinned to 2.
      EXPECT_EQ(type, 2) << at;
      EXPECT_GT(Num(row, "EquipID"), 30000) << at;
      // With no quality chances, the rule above forces NoDrop to 1, as in row 2.
      EXPECT_EQ(sum, 0) << at;
      // Has rather than Num, so that even a written 0 in one of these columns fails.
      EXPECT_FALSE(Has(row, "DropLevel") || Has(row, "MinDiffcult") || Has(row, "DropSource")) << at;
    }
  }
}

// Drop twice (the later call, without the sweeping cache, stands); DropPackage and EquipDrop with it;
// drop_control on no list.
TEST(DropSystem, ExportListGivesTheReaderClassesTheirOptions) {
  std::map<std::string, std::vector<desk::ExportCall>> calls;
  // Calls of one dataset keep the order of the export list, so index 1 of drop is the later call.
  for (const desk::ExportCall& c : desk::ExportList()) calls[c.dataset].push_back(c);
  // The size checks in this test are fatal because the lines after them index into the lists.
  ASSERT_EQ(calls["drop"].size(), 2u);
  EXPECT_TRUE(calls["drop"][0].gc_cache);
  EXPECT_FALSE(calls["drop"][1].gc_cache);
  for (const char* name : {"drop", "drop_package", "equipdrop"})
    for (const desk::ExportCall& c : calls[name]) EXPECT_TRUE(c.contain_id && c.need_cache) << name;
  EXPECT_EQ(calls["drop"][1].class_name, "Drop");
  ASSERT_EQ(calls["drop_package"].size(), 1u);
  EXPECT_EQ(calls["drop_package"][0].class_name, "DropPackage");
  EXPECT_TRUE(calls["drop_package"][0].gc_cache);
  ASSERT_EQ(calls["equipdrop"].size(), 1u);
  EXPECT_EQ(calls["equipdrop"][0].class_name, "EquipDrop");
  EXPECT_TRUE(calls["equipdrop"][0].gc_cache);
  // Uses count because operator[] would insert an empty list. For the same reason, drop_control
  // must not be indexed earlier in this test.
  EXPECT_FALSE(calls.count("drop_control"));
}

}  // namespace
}  // namespace shipdata::data_test::drops
