// The rune and artifact tables (runes, their base and random property groups, level curves, smelting costs,
// compounding recipes and set bonuses, the artifact levels) and the costume, collection, bag slot, mix cost
// and crafting tables. Each is read by the desk parser and the VM (which agree); the given values are checked
// from tables, and the rules the host applies to the rows over every record.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "file_checks.h"
#include "sample_data.h"
#include "shapes.h"
#include "world_data.h"
#include "world_rows.h"

namespace shipdata::data_test::runes {
namespace {

// The inner records of one group of a two-level dataset, by inner key.
std::map<double, Value> Members(const Value& dataset, double group) {
  // Building a std::map keeps the inner records in ascending key order, so a caller can take the
  // lowest and highest key with begin and rbegin, as TheCurves does for the levels of group 106.
  std::map<double, Value> out;
  for (const auto& [k, v] : Rows(Rec(dataset, group))) out[k] = v;
  return out;
}

// Main attribute of CareerId 1-6 (1 strength, 2 agility, 3 intelligence).
const double kMain[] = {1, 3, 2, 1, 2, 1};

// ---------------------------------------------------------------------------------------------------------------
// rune

TEST(Runes, TheGivenRunes) {
  Value runes = LoadedDataset("rune");
  // Comparing the whole key list means that an added, dropped or renumbered rune fails here, even
  // if the four records checked below are right.
  EXPECT_EQ(KeysOf(runes), (std::vector<double>{100000, 100001, 100002, 100003}));
  EXPECT_TRUE(Rec(runes, 0).is_nil());
  struct Given {
    double id, icon, subtype, quality, min, max, group, smelt, power;
  };
  // Columns follow the struct: id, icon, subtype, quality, min, max, group, smelt, power. So rune
  // 100001 has icon 9025, subtype 1, quality 4, a range of 4 to 6, group 2, smelt cost 2 and power
  // 1.5.
  const Given given[] = {{100000, 9019, 0, 5, 4, 6, 2, 1, 1.5},
                         {100001, 9025, 1, 4, 4, 6, 2, 2, 1.5},
                         {100002, 9028, 2, 3, 3, 5, 1, 3, 1.4},
                         {100003, 9022, 3, 2, 2, 4, 1, 4, 1.3}};
  for (const Given& g : given) {
    SCOPED_TRACE("rune " + std::to_string(static_cast<int>(g.id)));
    const Value& r = Rec(runes, g.id);
    // The fatal check ends the test at an absent rune, so the column checks below run on a real
    // record and do not bury the cause under a dozen further failures.
    ASSERT_TRUE(r.is_table());
    // The one group value is expected in both level_up_group_id and exp_group_id, so a rune whose
    // two ids part company needs a second field in Given.
    world::ExpectNums(r, {{"Icon", g.icon},
                          {"Type", 0},
                          {"Subtype", g.subtype},
                          {"quality", g.quality},
                          {"stage", 1},
                          {"EquipLevel", 30},
                          {"based_property_group_id", 55000},
                          {"random_property_group_id", 55000},
                          {"min_num", g.min},
                          {"max_num", g.max},
                          {"level_up_group_id", g.group},
                          {"exp_group_id", g.group},
                          {"property_suite_id", 100000},
                          {"smeltcost", g.smelt},
                          {"battlepower_add", g.power}});
    EXPECT_EQ(world::List(r, "material_ui"), (std::vector<double>{22, 2}));
    EXPECT_EQ(Str(r, "Description"), "");
    EXPECT_EQ(Str(r, "Explain"), "");
    EXPECT_FALSE(Str(r, "Name").empty());
    // Only the first rune names the columns every rune reads as "" or 0.
    for (const char* c : {"Description", "Explain", "inbind", "need_equipit", "usefulLife"})
      EXPECT_EQ(Has(r, c), g.id == 100000) << c;
  }
  EXPECT_EQ(Columns(Rec(runes, 100000)).size(), 22u);
}

// Takes each reference column as an outer key into its target dataset and requires a table there.
// Rune 100002, for example, has level_up_group_id 1 and so needs a record rune_level[1]; an id
// without a record reads as nil and is reported with rune, column and target.
TEST(Runes, EveryGroupIdResolves) {
  Value runes = LoadedDataset("rune");
  const std::pair<const char*, const char*> refs[] = {{"based_property_group_id", "rune_basePro"},
                                                      {"random_property_group_id", "rune_randomPro"},
                                                      {"level_up_group_id", "rune_level"},
                                                      {"exp_group_id", "rune_level"},
                                                      {"property_suite_id", "rune_suite"}};
  // Targets are kept by name because rune_level is named by two columns. Each LoadedDataset call
  // parses the file, runs it in a VM and compares the two results, so the count check below saves
  // a second pass.
  std::map<std::string, Value> targets;
  for (const auto& [column, target] : refs)
    if (!targets.count(target)) targets[target] = LoadedDataset(target);
  for (const auto& [id, rune] : Rows(runes))
    for (const auto& [column, target] : refs)
      EXPECT_TRUE(Rec(targets[target], world::Num(rune, column)).is_table())
          << "rune " << id << " " << column << " = " << world::Num(rune, column) << " names no " << target;
}

// ---------------------------------------------------------------------------------------------------------------
// rune_basePro, rune_randomPro

TEST(RuneProperties, BaseGroupsByTheRule) {
  Value base = LoadedDataset("rune_basePro");
  std::vector<double> groups;
  for (int g = 1; g <= 15; ++g) groups.push_back(g);
  groups.push_back(55000);
  EXPECT_EQ(KeysOf(base), groups);
  // Counts the inner records over the whole dataset, for the total checked after the loop.
  std::size_t inner = 0;
  for (double g : groups) {
    SCOPED_TRACE("group " + std::to_string(static_cast<int>(g)));
    std::map<double, double> want;
    if (g == 55000) {
      want = {{1, 200}, {2, 200}, {3, 200}};
    } else {
      // Groups 1 to 15 come in fives of three: m is the tier from 0 to 4 and a the attribute from
      // 1 to 3. Group 5 gives m = 1 and a = 2, so it holds property 2 at 63. Group 13 gives m = 4
      // and a = 1, so property 1 is 72 and, as m is at least 2, property 4 is 72 as well.
      const int m = (static_cast<int>(g) - 1) / 3, a = (static_cast<int>(g) - 1) % 3 + 1;
      want[a] = 60 + 3 * m;
      if (m >= 2) want[4] = 60 + 3 * m;
    }
    std::map<double, double> got;
    for (const auto& [prop, rec] : Members(base, g)) {
      // The column MulityOrPlus is written out in the first record of group 1 and left out
      // elsewhere, yet has to read as 0 in both cases. Has tells whether the record names it, Num
      // what a reader gets.
      got[prop] = world::Num(rec, "property_number");
      EXPECT_EQ(Has(rec, "MulityOrPlus"), g == 1 && prop == 1) << prop;
      EXPECT_EQ(world::Num(rec, "MulityOrPlus"), 0);
      ++inner;
    }
    // Whole maps are compared, so a property too many fails just as a wrong or absent value does.
    EXPECT_EQ(got, want);
    // The shared reader of the column form sees the same bonuses, every mode 0.
    for (const PropBonus& b : ReadRuneProperties(Rec(base, g), Where{"rune_basePro", "", ""})) {
      // Indexing want adds a 0 for a property it lacks, so an unexpected bonus with a nonzero
      // value fails here. This has to follow the comparison of got and want, which such an added
      // entry would upset.
      EXPECT_EQ(b.value, want[static_cast<double>(b.prop)]);
      EXPECT_EQ(b.mode, 0);
    }
  }
  // Groups 1 to 6 hold one record each, groups 7 to 15 two each and group 55000 three: 6 + 18 + 3
  // = 27.
  EXPECT_EQ(inner, 27u);
  EXPECT_EQ(world::Num(Rec(Rec(base, 13), 1), "property_number"), 72);
}

TEST(RuneProperties, RandomPools) {
  Value random = LoadedDataset("rune_randomPro");
  EXPECT_EQ(KeysOf(random), (std::vector<double>{1, 55000}));
  struct Band {
    std::vector<double> props;
    double min, max, weight;
  };
  const Band bands[] = {{{1, 2, 3}, 160, 240, 1000},          {{4}, 160, 240, 5000},
                        {{8, 9}, 0.03, 0.039, 5000},          {{10, 12, 14, 16}, 5, 6, 5000},
                        {{11, 13, 15, 17}, 0.83, 0.96, 5000}, {{18}, 2500, 4000, 5000},
                        {{26, 28}, 583, 1007, 5000},          {{30, 31, 32, 33}, 97, 167, 5000},
                        {{126}, 5, 6, 500},                   {{127}, 0.83, 0.96, 500}};
  // Spreads the bands into one row per property, as {min, max, mode, weight} with mode 0. The rows
  // of got below must keep this order, since the two maps are compared as they stand.
  std::map<double, std::vector<double>> want;
  for (const Band& b : bands)
    for (double p : b.props) want[p] = {b.min, b.max, 0, b.weight};
  std::map<double, std::vector<double>> got;
  for (const auto& [prop, rec] : Members(random, 1)) {
    got[prop] = {world::Num(rec, "property_number_min"), world::Num(rec, "property_number_max"),
                 world::Num(rec, "MulityOrPlus"), world::Num(rec, "Weight")};
    EXPECT_LE(got[prop][0], got[prop][1]) << prop;
  }
  // The comparison is exact, without a tolerance: a loaded 0.03 must be the very double that the
  // literal in the band table gives.
  EXPECT_EQ(got, want);
  // The bands name 3 + 1 + 2 + 4 + 4 + 1 + 2 + 4 + 1 + 1 = 23 properties. A property listed in two
  // bands would overwrite its first row and lower the count.
  EXPECT_EQ(got.size(), 23u);

  // Fractional and whole ranges stand side by side.
  EXPECT_EQ(got[8][0], 0.03);
  EXPECT_EQ(got[8][1], 0.039);
  EXPECT_EQ(got[18][0], 2500);
  EXPECT_EQ(got[18][1], 4000);

  // The pools are keyed by the outer group id as text, hence the lookups "1" and "55000" below
  // rather than numbers.
  const auto pools = ReadPools(random, "rune_randomPro", "Weight", PoolKey::Outer);
  ASSERT_EQ(pools.size(), 2u);
  const Pool& drawn = pools.at("1");
  // Three members weigh 1000, eighteen weigh 5000 and two weigh 500: 3000 + 90000 + 1000 = 94000.
  // A change to any weight in group 1 moves this sum and with it the chance of the other members.
  EXPECT_EQ(drawn.sum(), 94000);
  EXPECT_DOUBLE_EQ(drawn.Chance(0), 1000.0 / 94000);  // strength, the first member

  // Group 55000: nine fixed values with no weight; each member's chance is 0, and nothing divides by 0.
  const Pool& fixed = pools.at("55000");
  ASSERT_EQ(fixed.members.size(), 9u);
  EXPECT_EQ(fixed.sum(), 0);
  for (std::size_t i = 0; i < fixed.members.size(); ++i) EXPECT_EQ(fixed.Chance(i), 0) << i;
  for (const auto& [prop, rec] : Members(random, 55000)) {
    EXPECT_FALSE(Has(rec, "Weight")) << prop;
    EXPECT_EQ(world::Num(rec, "property_number_min"), world::Num(rec, "property_number_max")) << prop;
    // Equal bounds make each range a single value, set by the property's third of the group: 200
    // for properties 1 to 3, 300 for 4 to 6 and 400 for 7 to 9.
    EXPECT_EQ(world::Num(rec, "property_number_min"), prop <= 3 ? 200 : prop <= 6 ? 300 : 400) << prop;
  }
  EXPECT_EQ(KeysOf(Rec(random, 55000)), (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// ---------------------------------------------------------------------------------------------------------------
// rune_level, rune_smeltcost

TEST(RuneLevels, TheCurves) {
  Value levels = LoadedDataset("rune_level");
  EXPECT_EQ(KeysOf(levels), (std::vector<double>{1, 2, 106}));
  // Group 1 as given, level by level.
  const double exp1[] = {100, 140, 180, 220, 260, 300, 340, 380, 420, 460, 510, 560, 610, 660, 710, 760};
  // Both arrays start at level 1, so element i belongs to level i + 1; the ratio 1.2, for
  // instance, is that of level 3.
  const double grow1[] = {1, 1.3, 1.2, 1.1, 1.1, 1.1, 1.1, 1.1, 1.08, 1.08, 1.08, 1.08, 1.08, 1.06, 1.06, 1.06};
  const auto group1 = Members(levels, 1);
  ASSERT_EQ(group1.size(), 16u);
  for (const auto& [level, rec] : group1) {
    const int i = static_cast<int>(level) - 1;
    // The size check above does not fix which keys there are: sixteen records could still include
    // a level 0 or 17, giving index -1 or 16. These two fatal checks stop the test before exp1 and
    // grow1 are read out of bounds.
    ASSERT_GE(i, 0);
    ASSERT_LT(i, 16);
    // The value is checked against the table and then against the rule, which also proves the two
    // expectations agree. Level 10 gives 100 + 40 * 9 = 460, and level 12 gives 460 + 50 * 2 =
    // 560, the twelfth element of exp1.
    EXPECT_EQ(world::Num(rec, "exp"), exp1[i]) << level;
    // The rule behind the table: 40 more a level to level 10, then 50 more.
    EXPECT_EQ(world::Num(rec, "exp"), level <= 10 ? 100 + 40 * (level - 1) : 460 + 50 * (level - 10)) << level;
    EXPECT_EQ(world::Num(rec, "growRatio"), grow1[i]) << level;
    EXPECT_EQ(world::Num(rec, "smeltRatio"), 0.3) << level;
    EXPECT_EQ(world::Num(rec, "cost"), 5000) << level;
  }
  // Group 2, which runes name and no table gives, is group 1 again.
  EXPECT_EQ(Canon(Rec(levels, 2)), Canon(Rec(levels, 1)));

  const auto group106 = Members(levels, 106);
  // Forty records with lowest key 1 and highest key 40 leave no gap between whole-numbered levels,
  // so the loop below covers the full curve.
  ASSERT_EQ(group106.size(), 40u);
  EXPECT_EQ(group106.begin()->first, 1);
  EXPECT_EQ(group106.rbegin()->first, 40);
  for (const auto& [level, rec] : group106) {
    EXPECT_EQ(world::Num(rec, "exp"), 500 + 150 * (level - 1)) << level;
    EXPECT_EQ(world::Num(rec, "growRatio"), level == 1 ? 1 : 1.035) << level;
    EXPECT_EQ(world::Num(rec, "smeltRatio"), 0.95) << level;
    EXPECT_EQ(world::Num(rec, "cost"), 5000) << level;
  }
  // The last step of the straight line: 500 + 150 * 39 = 6350.
  EXPECT_EQ(world::Num(group106.at(40), "exp"), 6350);
}

// Cost grows by 100 a key from 500 at key 1, which makes 500 + 100 * 29 = 3400 at key 30. The six
// quality ratios are the same in each record: 1, 1.5, 2, 2.5, 3 and 3.5 for qualities 0 to 5.
TEST(RuneLevels, SmeltCostsByTheFormula) {
  Value smelt = LoadedDataset("rune_smeltcost");
  EXPECT_EQ(KeysOf(smelt).size(), 30u);
  for (const auto& [key, rec] : Rows(smelt)) {
    EXPECT_EQ(world::Num(rec, "cost"), 500 + 100 * (key - 1)) << key;
    const std::vector<double> ratio = world::List(rec, "ratio_quality");
    // Fatal, since the loop below indexes the list up to element 5.
    ASSERT_EQ(ratio.size(), 6u) << key;
    for (int q = 0; q <= 5; ++q) EXPECT_EQ(ratio[q], 1 + 0.5 * q) << key << " quality " << q;  // element q + 1
  }
  EXPECT_EQ(KeysOf(smelt).front(), 1);
  EXPECT_EQ(world::Num(Rec(smelt, 30), "cost"), 3400);
  EXPECT_TRUE(Rec(smelt, 0).is_nil());
}

// ---------------------------------------------------------------------------------------------------------------
// rune_compound, rune_suite, shenqi

TEST(RuneRecipes, Compounding) {
  Value recipes = LoadedDataset("rune_compound");
  struct Given {
    std::vector<double> items;
    double cost, drop;
  };
  const Given given[] = {{{7013, 3220, 3221}, 10000, 50000},          {{7013, 3220, 3222}, 100000, 50001},
                         {{7013, 3220, 3223}, 10000, 50000},          {{7013, 3220, 3224}, 100000, 50001},
                         {{7013, 3220, 3224, 3210}, 1000000, 50000}, {{7013, 3220, 3224, 3211}, 1000000, 50001}};
  ASSERT_EQ(KeysOf(recipes).size(), std::size(given));
  Value drops = LoadedDataset("drop");
  // Drop ids are gathered from the dropId column, not from the keys of the drop dataset. The set
  // takes in lines that share an id and gives the recipes a quick lookup.
  std::set<double> drop_ids;
  for (const auto& [key, line] : Rows(drops)) drop_ids.insert(world::Num(line, "dropId"));
  for (std::size_t i = 0; i < std::size(given); ++i) {
    SCOPED_TRACE("recipe " + std::to_string(i + 1));
    const Value& r = Rec(recipes, static_cast<double>(i + 1));
    Triples want;
    // Each material is wanted ten times, in the order listed. Recipe 5 thus expects {7013, 10},
    // {3220, 10}, {3224, 10}, {3210, 10}. Triples also holds such two-number rows.
    for (double item : given[i].items) want.push_back({item, 10});
    EXPECT_EQ(TriplesOf(r, "material"), want);
    EXPECT_EQ(world::Num(r, "cost"), given[i].cost);
    EXPECT_EQ(world::Num(r, "dropid"), given[i].drop);
    EXPECT_TRUE(drop_ids.count(given[i].drop));
    EXPECT_FALSE(Str(r, "desc").empty());
  }
}

TEST(RuneRecipes, SetBonusesByExactPieceCount) {
  Value suites = LoadedDataset("rune_suite");
  EXPECT_EQ(KeysOf(suites), (std::vector<double>{100000}));
  const Value& suite = Rec(suites, 100000);
  EXPECT_EQ(KeysOf(suite), (std::vector<double>{2, 3, 5}));
  EXPECT_TRUE(Rec(suite, 4).is_nil());  // no bonus at 4 pieces
  // The keys are piece counts. Three pieces give the same bonus as two, and five add property 31
  // to it. The lookup by at throws on a count not listed here, so a new tier fails the test until
  // its bonus is entered.
  const std::map<double, Triples> want = {{2, {{30, 200, 0}}}, {3, {{30, 200, 0}}}, {5, {{30, 200, 0}, {31, 200, 0}}}};
  for (const auto& [pieces, rec] : Rows(suite)) {
    EXPECT_EQ(TriplesOf(rec, "property"), want.at(pieces)) << pieces;
    EXPECT_EQ(world::Num(rec, "addpower"), 1.3) << pieces;
  }
  // The texts have to follow the bonuses: tiers 2 and 3 give the same and read the same, tier 5
  // gives more and reads differently.
  EXPECT_EQ(Str(Rec(suite, 2), "dec"), Str(Rec(suite, 3), "dec"));
  EXPECT_NE(Str(Rec(suite, 2), "dec"), Str(Rec(suite, 5), "dec"));
}

TEST(RuneRecipes, ArtifactLevel) {
  Value artifacts = LoadedDataset("shenqi");
  EXPECT_EQ(KeysOf(artifacts), (std::vector<double>{1}));
  EXPECT_EQ(KeysOf(Rec(artifacts, 1)), (std::vector<double>{1}));
  const Value& level = At(artifacts, "[1][1]");
  EXPECT_EQ(TriplesOf(level, "upitem"), (Triples{{2500, 1}}));
  EXPECT_EQ(world::Num(level, "skill"), 3035);
  EXPECT_EQ(world::Num(level, "Resources"), 2);
  EXPECT_FALSE(Str(level, "name").empty());
  EXPECT_FALSE(Str(level, "txt").empty());
  // Two damage schools at 7.5 per career column, taken by name.
  const std::map<std::string, std::set<double>> schools = {
      {"Paladin", {30, 31}},    {"Wizard", {32, 33}},   {"Assassin", {31, 33}},    {"SoulReaper", {31, 32}},
      {"Mechanic", {31, 33}},   {"Swbane", {30, 31}},   {"newplayer_2", {31, 32}}};
  for (const char* c : kCareerColumns) {
    // A set leaves the order of the triples within a column open, so {31, 30} and {30, 31} match
    // the same expectation.
    std::set<double> got;
    for (const auto& t : TriplesOf(level, c)) {
      ASSERT_EQ(t.size(), 3u) << c;
      EXPECT_EQ(t[1], 7.5) << c;
      EXPECT_EQ(t[2], 0) << c;
      got.insert(t[0]);
    }
    // Looking the column up by name keeps the check independent of the order in kCareerColumns. A
    // career column without an entry in schools makes at throw, which fails the test.
    EXPECT_EQ(got, schools.at(c)) << c;
  }
  EXPECT_EQ(Canon(Field(level, "newplayer_2")), Canon(Field(level, "SoulReaper")));
}

// ---------------------------------------------------------------------------------------------------------------
// fashion, fashionCollection

TEST(Costumes, TheGivenCostumes) {
  Value costumes = LoadedDataset("fashion");
  EXPECT_EQ(KeysOf(costumes), (std::vector<double>{4, 5}));
  for (double absent : {0, 1, 2, 3}) EXPECT_TRUE(Rec(costumes, absent).is_nil()) << absent;
  struct Given {
    double id;
    std::vector<double> items;
    double subtype;
    Triples props;  // Property1-7
  };
  // Builds one triple for each of the seven property columns. For 150 the attributes run 1, 3, 2,
  // 1, 2, 1 from kMain and then 1 again, each as {attribute, 150, 0}.
  auto main_attribute = [](double value) {
    Triples t;
    for (double m : kMain) t.push_back({m, value, 0});
    t.push_back({1, value, 0});  // Property7: the seventh column repeats SoulReaper's
    return t;
  };
  // Costume 4 varies its property by career, while costume 5 gives {28, 375, 0} in all seven
  // columns. Both need seven entries in props, as the loop below reads props[k - 1] for k up to 7.
  const Given given[] = {{4, {3010, 3013, 3016}, 6, main_attribute(150)},
                         {5, {3011, 3014, 3017}, 7, Triples(7, {28, 375, 0})}};
  for (const Given& g : given) {
    SCOPED_TRACE("costume " + std::to_string(static_cast<int>(g.id)));
    const Value& r = Rec(costumes, g.id);
    ASSERT_TRUE(r.is_table());
    EXPECT_EQ(world::List(r, "ItemList"), g.items);
    world::ExpectNums(r, {{"Battlepower1", 7125},
                          {"Battlepower2", 1425},
                          {"DayCost", 10},
                          {"Gain", 1},
                          {"Quality", 3},
                          {"SubType", g.subtype},
                          {"BUY5", 0},
                          {"BUY6", 1}});
    EXPECT_EQ(world::Num(r, "Battlepower1"), 5 * world::Num(r, "Battlepower2"));
    for (int k = 1; k <= 7; ++k) {
      const std::string c = "Property" + std::to_string(k);
      // Each column is a list holding one triple, so the expected triple is wrapped in a list of
      // its own.
      EXPECT_EQ(TriplesOf(r, c.c_str()), (Triples{g.props[k - 1]})) << c;
    }
    EXPECT_EQ(world::List(r, "Icon").size(), 6u);
    // One part name for all six careers.
    std::set<std::string> parts;
    // The six names collapse to one set entry when they are equal, so a size of 1 proves that they
    // match.
    for (int k = 1; k <= 6; ++k) parts.insert(Str(r, ("PartName" + std::to_string(k)).c_str()));
    EXPECT_EQ(parts.size(), 1u);
    EXPECT_FALSE(parts.begin()->empty());
    EXPECT_FALSE(Str(r, "DescriptionGain").empty());
  }
  const Value& first = Rec(costumes, 4);
  EXPECT_EQ(Columns(first).size(), 40u);
  const char* const models[] = {"w_1_54", "w_4_54", "w_3_54", "w_2_54", "w_2_54", "w_6_26"};
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(Str(first, ("Model" + std::to_string(k)).c_str()), models[k - 1]) << k;
  // Costume 4: careers of one main attribute share a description; costume 5 has one for all.
  for (double id : {4, 5}) {
    // Every pair of careers is compared in both directions of the rule: equal attributes need
    // equal texts, different attributes need different ones. In costume 4, careers 1, 4 and 6
    // share a text, 3 and 5 share another, and 2 stands alone.
    const Value& r = Rec(costumes, id);
    for (int a = 1; a <= 6; ++a)
      for (int b = 1; b <= 6; ++b)
        EXPECT_EQ(Str(r, ("Description" + std::to_string(a)).c_str()) == Str(r, ("Description" + std::to_string(b)).c_str()),
                  id == 5 || kMain[a - 1] == kMain[b - 1])
            << "costume " << id << " careers " << a << ", " << b;
  }
  // Costume 5 is offered to career 6 and has no model for it.
  EXPECT_FALSE(Has(Rec(costumes, 5), "Model6"));
  EXPECT_EQ(Str(Rec(costumes, 5), "Model6"), "");
}

TEST(Costumes, ModelNamesAndBuyFlags) {
  Value costumes = LoadedDataset("fashion");
  const int model_number[] = {1, 4, 3, 2, 5, 6};
  for (const auto& [id, r] : Rows(costumes)) {
    for (int k = 1; k <= 6; ++k) {
      const std::string model = Str(r, ("Model" + std::to_string(k)).c_str());
      const double buy = world::Num(r, ("BUY" + std::to_string(k)).c_str());
      EXPECT_TRUE(buy == 0 || buy == 1) << id << " " << k;
      // A costume may lack a model for a career, as costume 5 does for career 6, and an absent
      // column reads as an empty text. There is no name to take apart then, but the buy flag above
      // is still checked.
      if (model.empty()) continue;
      EXPECT_TRUE(IsAscii(model)) << model;
      // "w_" + model number + "_" + variant; Model5 carries career 4's model in these costumes.
      const int owner = k == 5 ? 4 : k;
      // The number is looked up by career, not taken from k. Model2 must begin with "w_4_", and
      // Model5, through owner 4, with "w_2_".
      const std::string prefix = "w_" + std::to_string(model_number[owner - 1]) + "_";
      // A search with rfind from position 0 can match only at the start, so this is a prefix test.
      // It is fatal because the substr below relies on the prefix being there: "w_4_54" leaves the
      // variant "54".
      ASSERT_EQ(model.rfind(prefix, 0), 0u) << id << " Model" << k << " = " << model;
      const std::string variant = model.substr(prefix.size());
      EXPECT_FALSE(variant.empty());
      EXPECT_EQ(variant.find_first_not_of("0123456789"), std::string::npos) << model;
    }
  }
}

TEST(Costumes, CollectionBonus) {
  Value collection = LoadedDataset("fashionCollection");
  EXPECT_EQ(KeysOf(collection), (std::vector<double>{1}));
  EXPECT_TRUE(Rec(collection, 0).is_nil());
  const Value& r = Rec(collection, 1);
  EXPECT_EQ(Columns(r).size(), 6u);
  EXPECT_FALSE(Has(r, "newplayer_2"));
  // The loop ends at six because kMain has six entries and the collection has no seventh career
  // column. The first triple follows the career's main attribute, so k = 1 expects {3, 30, 0}; the
  // other two are the same for all careers.
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(TriplesOf(r, kCareerColumns[k]), (Triples{{kMain[k], 30, 0}, {26, 75, 0}, {28, 75, 0}}))
        << kCareerColumns[k];
}

// ---------------------------------------------------------------------------------------------------------------
// openbag, di_mixcost

TEST(BagsAndMixCosts, BagSlotsInBands) {
  Value slots = LoadedDataset("openbag");
  struct Band {
    int from, to;
    double level, code, amount;
  };
  // Bands must be listed in ascending order without gaps or overlaps, because the slot keys
  // collected from them are compared with the dataset's key list. Two bands of ten and eight of
  // five make slots 1 to 60.
  const Band bands[] = {{1, 10, 25, 100, 1000},     {11, 20, 35, 100, 1000},  {21, 25, 45, 100, 10000},
                        {26, 30, 45, 100, 100000},  {31, 35, 50, 100, 100000}, {36, 40, 50, 100, 1000000},
                        {41, 45, 55, 103, 5},       {46, 50, 55, 103, 15},    {51, 55, 55, 103, 30},
                        {56, 60, 55, 103, 50}};
  std::vector<double> keys;
  for (const Band& b : bands)
    for (int s = b.from; s <= b.to; ++s) {
      keys.push_back(s);
      const Value& r = Rec(slots, s);
      ASSERT_TRUE(r.is_table()) << s;
      EXPECT_EQ(world::Num(r, "needlevel"), b.level) << s;
      // One {CurrencyCode, amount} pair, not a list of pairs.
      EXPECT_EQ(world::List(r, "needgold"), (std::vector<double>{b.code, b.amount})) << s;
      // Reads the same cell through the shared currency reader, told that it holds a single pair.
      // Slot 41 with {103, 5} must come back as one entry of code 103, not as two entries.
      const auto paid = ReadCurrencyAmounts(Field(r, "needgold"), Form::Single, Where{"openbag", "", ""});
      ASSERT_EQ(paid.size(), 1u);
      EXPECT_EQ(paid[0].code, s <= 40 ? 100 : 103) << s;
    }
  EXPECT_EQ(KeysOf(slots), keys);
  EXPECT_TRUE(Rec(slots, 0).is_nil());
  // Slots 40 and 41 switch level and currency.
  EXPECT_EQ(Canon(Rec(slots, 40)), Canon(At(slots, "[36]")));
  // Slot 40 is the last one paid in code 100 and slot 41 the first paid in 103, so a band edge
  // moved by one slot shows here.
  EXPECT_EQ(world::List(Rec(slots, 40), "needgold"), (std::vector<double>{100, 1000000}));
  EXPECT_EQ(world::List(Rec(slots, 41), "needgold"), (std::vector<double>{103, 5}));
}

TEST(BagsAndMixCosts, MixSteps) {
  Value mix = LoadedDataset("di_mixcost");
  // Element i is the cost of step i + 1. No single formula fits: the costs double from 5 at step 5
  // to 160 at step 10, then go on with powers of two from 256 at step 11 to 131072 at step 20.
  // That is why the values are listed in full.
  const double want[] = {0,   1,   2,    3,    5,    10,   20,    40,    80,    160,
                         256, 512, 1024, 2048, 4096, 8192, 16384, 32768, 65536, 131072};
  EXPECT_EQ(KeysOf(mix).size(), std::size(want));
  for (std::size_t i = 0; i < std::size(want); ++i)
    EXPECT_EQ(world::Num(Rec(mix, static_cast<double>(i + 1)), "di_mixcost"), want[i]) << "step " << i + 1;
  EXPECT_EQ(world::Num(Rec(mix, 11), "di_mixcost"), 256);  // not 320, the double of step 10
  EXPECT_TRUE(Rec(mix, 0).is_nil());
}

// ---------------------------------------------------------------------------------------------------------------
// ItemTinker

TEST(CraftingRecipes, TheGivenRecipes) {
  Value recipes = LoadedDataset("ItemTinker");
  EXPECT_EQ(KeysOf(recipes), (std::vector<double>{20000, 20001, 20002}));
  EXPECT_TRUE(Rec(recipes, 0).is_nil());
  Value items = LoadedDataset("item");
  Value equipment = LoadedDataset("equipment");
  std::set<std::string> group_names;
  for (const auto& [id, r] : Rows(recipes)) {
    SCOPED_TRACE("recipe " + std::to_string(static_cast<int>(id)));
    // The offset 0, 1 or 2 drives the values that differ between recipes. Recipe 20002 has n = 2,
    // so it makes item 35386 and stands at ordernum 3.
    const int n = static_cast<int>(id) - 20000;
    EXPECT_EQ(Columns(r).size(), 16u);
    world::ExpectNums(r, {{"Occupation", 1},
                          {"Quality", 5},
                          {"Sub_Groupid", 0},
                          {"groupid", 6},
                          {"itemid", 35384.0 + n},
                          {"level", 1},
                          {"material_ui", 0},
                          {"maxchange", -1},
                          {"maxchange_day", 9999},
                          {"openlv", 1},
                          {"ordernum", n + 1.0},
                          {"sourceType", 1},
                          {"type", 1}});
    EXPECT_TRUE(Field(r, "material_ui").is_number());  // an integer here, a pair in rune
    EXPECT_TRUE(Has(r, "name"));
    EXPECT_EQ(Str(r, "name"), "");
    group_names.insert(Str(r, "groupname"));
    const Triples first = n == 0 ? Triples{{7006, 600}, {7008, 600}} : Triples{{7005, 300}, {7007, 300}};
    // The order of the payments counts. Recipe 20001 expects {7005, 300}, {7007, 300}, then the
    // pieces {32039, 1}, {35245, 1}, {35341, 1}, and last {2003, 500} and {-2, 5000000}.
    Triples want = first;
    for (double piece : {32038.0, 35244.0, 35340.0}) want.push_back({piece + n, 1});
    want.push_back({2003, 500});
    want.push_back({-2, 5000000});
    EXPECT_EQ(TriplesOf(r, "payItem"), want);
    // Every pair but -2 is an item or a piece of equipment; -2 is a currency amount, never looked up.
    for (const ItemCount& ic : ReadItemCounts(Field(r, "payItem"), Form::List, Where{"ItemTinker", "", ""})) {
      if (!ic.is_item()) {
        EXPECT_EQ(ic.count, 5000000);
        continue;
      }
      // The payment list mixes ids from two datasets without marking which is meant, so finding
      // the id in either one is enough. The crafted itemid below has to be in equipment.
      EXPECT_TRUE(Rec(items, static_cast<double>(ic.id)).is_table() ||
                  Rec(equipment, static_cast<double>(ic.id)).is_table())
          << ic.id;
    }
    EXPECT_TRUE(Rec(equipment, world::Num(r, "itemid")).is_table());
  }
  EXPECT_EQ(group_names.size(), 1u);
  EXPECT_FALSE(group_names.begin()->empty());
}

// ---------------------------------------------------------------------------------------------------------------
// File forms and reader classes

TEST(RuneCostumeFiles, Layouts) {
  for (const char* name : {"rune", "rune_compound", "rune_suite", "shenqi", "fashion", "ItemTinker"})
    world::ExpectToolLayout(name);
  struct Upstream {
    const char* name;
    std::vector<std::string> columns;
  };
  const Upstream files[] = {
      {"rune_basePro", {"property_number", "MulityOrPlus"}},
      {"rune_randomPro", {"property_number_min", "property_number_max", "MulityOrPlus", "Weight"}},
      {"rune_level", {"exp", "smeltRatio", "growRatio", "cost"}},
      {"rune_smeltcost", {"cost", "ratio_quality"}},
      {"fashionCollection", {"Paladin", "Wizard", "Assassin", "SoulReaper", "Mechanic", "Swbane"}},
      {"openbag", {"needlevel", "needgold"}},
      {"di_mixcost", {"di_mixcost"}}};
  // The columns given here are the ones expected for each file. The collection lists six careers,
  // without newplayer_2, in line with the check in CollectionBonus.
  for (const Upstream& f : files) ExpectUpstreamFile(f.name, f.columns);
}

TEST(RuneCostumeFiles, ReaderClasses) {
  // The two-level datasets: no field member but the id, no load hook.
  for (const char* name : {"rune_basePro", "rune_randomPro", "rune_level", "rune_suite", "shenqi"}) {
    const std::string cls = ReaderClassText(name);
    // Three searches prove that m_id is the sole int member: it is present, the first "private int
    // m_" in the text is this one, and a search starting one character later finds no other.
    const std::size_t id = cls.find("private int m_id = 0;");
    EXPECT_NE(id, std::string::npos) << name;
    EXPECT_EQ(cls.find("private int m_"), id) << name;
    EXPECT_EQ(cls.find("private int m_", id + 1), std::string::npos) << name;
    for (const char* member : {"private string m_", "private float m_", "onLoadComplexField_"})
      EXPECT_EQ(cls.find(member), std::string::npos) << name << " " << member;
  }
  // The class names are not the dataset names with a capital first letter: shenqi becomes ShenQi
  // and openbag becomes OpenBag.
  EXPECT_NE(ReaderClassText("shenqi").find("public partial class ShenQi {"), std::string::npos);
  EXPECT_NE(ReaderClassText("openbag").find("public partial class OpenBag {"), std::string::npos);

  const std::string rune = ReaderClassText("rune");
  for (const char* c : {"private float m_battlepower_add", "private int m_EquipLevel = 0;",
                        "private string m_Description", "onLoadComplexField_material_ui("})
    EXPECT_NE(rune.find(c), std::string::npos) << c;

  // Costumes keep no record cache; the mix steps keep one that is swept.
  const std::string costume = ReaderClassText("fashion");
  EXPECT_NE(costume.find("public static int CacheAll() {"), std::string::npos);
  // CacheAll is still declared, so its presence says nothing about caching; the absence of an Add
  // call on the cache does.
  EXPECT_EQ(costume.find("m_idCache.Add("), std::string::npos);
  for (int k = 1; k <= 7; ++k)
    EXPECT_NE(costume.find("onLoadComplexField_Property" + std::to_string(k) + "("), std::string::npos) << k;
  EXPECT_NE(ReaderClassText("di_mixcost").find("return m_idCache.Sweep( force );"), std::string::npos);
  const std::string tinker = ReaderClassText("ItemTinker");
  // In this dataset material_ui is a plain number and gets an int member, whereas in rune it is a
  // pair and goes through a load hook. The same column name therefore needs a different
  // expectation in each class.
  EXPECT_NE(tinker.find("private int m_material_ui = 0;"), std::string::npos);
  EXPECT_NE(tinker.find("onLoadComplexField_payItem("), std::string::npos);
}

}  // namespace
}  // namespace shipdata::data_test::runes
