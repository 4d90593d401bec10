// The guild tables of the sample client: every given value through both readers, the rules every row obeys,
// and what the host does with them (conditions of the technology tree, opening levels, level bands, the
// ranking gift).
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "file_checks.h"
#include "live_ops_rows.h"
#include "social_rules.h"
#include "world_data.h"

namespace shipdata::data_test::guild {
namespace {

using social::Holds;
using social::NodeLevels;

// Compares the guild tables with listed values, then with the formulas their rows follow, and
// finally runs the social rules on them. Nested fields are mostly compared as the text Canon
// gives, so element order matters in the expected strings. Each test loads its own tables, and
// only the constants at the top are shared. In the rule tests a condition text is parsed and
// judged against node levels and an hour, and OpenLevel moves those levels forward. The band
// lookups pair a player's level with an element of a sibling list.
struct Given {
  const char* dataset;
  const char* path;
  const char* canon;  // "nil" for a field the record leaves out
};

// Seven bands that join without a gap from 1 to 100, both ends included. The gift and drop lists
// hold one element for each band, so a band's position is also the index into those lists.
const char* const kBands = "{{1,40},{41,50},{51,60},{61,70},{71,80},{81,90},{91,100}}";
const char* const kExpFb = "{{5002,500,500},{5003,500,500},{5004,500,500},{5005,500,500},{5006,500,500}}";

// The given values that no table below restates: first-record zeros and later absences among them.
const Given kGiven[] = {
    {"guild", "[1].wonder", "0"}, {"guild", "[2].wonder", "nil"}, {"guild", "[10].wonder", "nil"},
    {"guild_reward", "[2].gift2", "{153000,229500,306000,382500,459000,612000,765000}"},
    {"guild_technology_tree", "[1][0].consume", "0"}, {"guild_technology_tree", "[2][0].consume", "nil"},
    {"guild_technology_tree", "[1][1].preID", "{}"}, {"guild_technology_tree", "[1][0].preID", "{}"},
    {"guild_technology_tree", "[1][4]", "nil"}, {"guild_technology_tree", "[2][6]", "nil"},
    {"guild_winebottle", "[100].once_drink_exp", "{10000,20000,30000,40000,50000,60000}"},
    {"guild_winebottle", "[100].once_drink_benefity_exp", "100000"},
    {"guild_winebottle", "[1].exp_all", "\"=\"{\"&F2&\",\"&G2&\",\"&H2&\",\"&I2&\",\"&J2&\",\"&K2&\"}\"\""},
    {"guildbuff", "[1].buff", "264"}, {"guildbuff", "[1].cost", "{{3,200}}"}, {"guildbuff", "[1].guildlevel", "1"},
    {"guildbuff", "[2].buff", "265"}, {"guildbuff", "[2].cost", "{{3,100}}"}, {"guildbuff", "[2].guildlevel", "1"},
    {"guildbuff", "[3].buff", "266"}, {"guildbuff", "[3].cost", "{{3,100}}"}, {"guildbuff", "[3].guildlevel", "1"},
    {"guildhome_task", "[1].task_type", "1"}, {"guildhome_task", "[1].task_subType", "1"},
    {"guildhome_task", "[1].param1", "240"}, {"guildhome_task", "[1].param2", "1"},
    {"guildhome_task", "[1].param3", "0"}, {"guildhome_task", "[1].point_x", "0"},
    {"guildhome_task", "[1].point_y", "0"}, {"guildhome_task", "[2].task_type", "1"},
    {"guildhome_task", "[2].task_subType", "2"}, {"guildhome_task", "[2].param1", "7031"},
    {"guildhome_task", "[2].param2", "50"}, {"guildhome_task", "[2].param3", "nil"},
    {"guildhome_task", "[2].point_x", "34"}, {"guildhome_task", "[2].point_y", "79"},
    {"guildhome_task", "[1].normal_drop", "{6301,6302,6303,6304,6305,6306,6307}"},
    {"guildhome_task", "[2].waive_drop", "{6511,6512,6513,6514,6515,6516,6517}"},
    {"guildsupplies", "[106].param", "50075"}, {"guildsupplies", "[106].sourcematerial", "2"},
    {"guildsupplies", "[106].quantity", "10"}, {"guildsupplies", "[107]", "nil"},
};

// Covers the listed values only; the tests further down check the rules for the remaining rows.
TEST(GuildTables, GivenValuesThroughBothReaders) {
  std::map<std::string, Value> loaded;
  for (const Given& g : kGiven) {
    // kGiven names the same dataset many times, so each one is loaded on first use and kept.
    if (!loaded.count(g.dataset)) loaded[g.dataset] = LoadedDataset(g.dataset);
    // The path may lead to a missing field or a missing record, such as [107] of guildsupplies;
    // both are expected to read as "nil".
    EXPECT_EQ(Canon(At(loaded[g.dataset], g.path)), g.canon) << g.dataset << g.path;
  }

  struct Level {
    int level, exp, members, shop;
  };
  // menber_number stops rising at 80 from level 5 on, while guild_exp grows at each level.
  const Level levels[] = {{1, 5000, 40, 5},        {2, 50000, 50, 5},      {3, 100000, 60, 6},  {4, 200000, 70, 6},
                          {5, 400000, 80, 6},      {6, 600000, 80, 7},     {7, 1000000, 80, 7}, {8, 2000000, 80, 7},
                          {9, 4000000, 80, 8},     {10, 10000000, 80, 8}};
  Value guild = LoadedDataset("guild");
  EXPECT_EQ(KeysOf(guild).size(), 10u);
  for (const Level& l : levels) {
    const Value& r = guild.as_table()->get(l.level);
    SCOPED_TRACE("guild level " + std::to_string(l.level));
    ASSERT_TRUE(r.is_table());
    // The last three numbers are the same at all ten levels, so they are written here and not in
    // the table above.
    world::ExpectNums(r, {{"guild_exp", l.exp},
                          {"menber_number", l.members},
                          {"shop", l.shop},
                          {"leader_1", 2},
                          {"leader_2", 17},
                          {"reward", 1}});
    EXPECT_EQ(Canon(r.as_table()->get("exp_fb")), kExpFb);  // written in full in every row
  }

  struct TreeLevel {
    int node, level, consume;
    const char* condition;
    const char* pre;
    int icon;
  };
  const TreeLevel tree_levels[] = {
      {1, 0, 0, "[]", "{}", 174},
      {1, 1, 500, "[]", "{}", 174},
      {1, 2, 1000, "[{check_skill_eq,1,1}]", "{}", 174},
      {1, 3, 2000, "[{check_skill_eq,1,2}]", "{}", 174},
      {2, 0, 0, "[{check_skill_ge,1,1}]", "{1}", 175},
      {2, 1, 500, "[{check_skill_ge,1,1}]", "{1}", 175},
      {2, 2, 1000, "[{check_skill_eq,2,1}]", "{1}", 175},
      {2, 3, 2000, "[{check_skill_eq,2,2}]", "{1}", 175},
      {2, 4, 3000, "[{check_skill_eq,2,3}]", "{1}", 175},
      {2, 5, 4000, "[{check_skill_eq,2,4}]", "{1}", 175},
  };
  Value tree = LoadedDataset("guild_technology_tree");
  for (const TreeLevel& t : tree_levels) {
    // TreeEntry hides how a node is stored: level 0 is a keyed entry, and the levels from 1 up are
    // list elements.
    Value e = social::TreeEntry(tree, t.node, t.level);
    SCOPED_TRACE("node " + std::to_string(t.node) + " level " + std::to_string(t.level));
    ASSERT_TRUE(e.is_table());
    EXPECT_EQ(Num(e, "consume"), t.consume);
    EXPECT_EQ(world::Text(e, "open_condition"), t.condition);
    EXPECT_EQ(Canon(e.as_table()->get("preID")), t.pre);
    EXPECT_EQ(Num(e, "icon"), t.icon);
  }

  const char* const decs[] = {"20", "50", "100", "150", "200"};
  Value effects = LoadedDataset("guild_technology_tree_effect");
  // Each triple is the level of node 1, the level of node 2 and the expected skill_effect_argu.
  // Row 6 is {2, 1, 1205}.
  const int given_effects[8][3] = {{1, 1, 1200}, {1, 2, 1201}, {1, 3, 1202}, {1, 4, 1203},
                                   {1, 5, 1204}, {2, 1, 1205}, {2, 2, 1206}, {2, 3, 1207}};
  for (int row = 1; row <= 8; ++row) {
    const Value& r = effects.as_table()->get(row);
    const int* g = given_effects[row - 1];
    SCOPED_TRACE("effect row " + std::to_string(row));
    ASSERT_TRUE(r.is_table());
    // The whole text must match, including the order of the terms. Row 6 asks for node 5 at 1,
    // node 1 at 2 and node 2 at 1, outside the hours 0 to 9.
    EXPECT_EQ(world::Text(r, "use_condition"), "[{check_skill_eq,5,1},{check_skill_eq,1," + std::to_string(g[0]) +
                                                   "},{check_skill_eq,2," + std::to_string(g[1]) +
                                                   "},{check_time_not_in,[{0,9}]}]");
    EXPECT_EQ(Canon(r.as_table()->get("skill_effect_argu")), "{" + std::to_string(g[2]) + "}");
    // The dec text depends on the level of node 2 alone, so rows 1 and 6 both show "20".
    EXPECT_EQ(world::Text(r, "dec"), decs[g[1] - 1]);
    EXPECT_EQ(world::Text(r, "skill_effect"), "get_monster_id");
  }

  Value wine = LoadedDataset("guild_winebottle");
  // Keys 1 to 6 are flat at 1. Together with key 100 in kGiven they are the fixed ends of the
  // curve checked in HomeTasksSkillsWineAndSupplies.
  for (int key = 1; key <= 6; ++key) {
    const Value& r = wine.as_table()->get(key);
    EXPECT_EQ(Canon(r.as_table()->get("once_drink_exp")), "{1,1,1,1,1,1}") << key;
    EXPECT_EQ(Num(r, "once_drink_benefity_exp"), 1) << key;
  }
  Value supplies = LoadedDataset("guildsupplies");
  for (int key = 1; key <= 23; ++key) EXPECT_EQ(Num(supplies.as_table()->get(key), "param"), 50000 + key) << key;
}

TEST(GuildTables, FileLayouts) {
  // The nine tables come in two file layouts, five in this one and four in the upstream layout
  // below.
  for (const char* name : {"guild_technology_tree", "guild_technology_tree_effect", "guildbuff", "guildhome_task",
                           "guildskill"})
    world::ExpectToolLayout(name);
  struct Upstream {
    const char* name;
    std::vector<std::string> columns;
  };
  const Upstream upstream[] = {
      {"guild", {"guild_exp", "menber_number", "leader_1", "leader_2", "shop", "wonder", "reward", "exp_fb"}},
      {"guild_reward", {"rank", "level", "gift1", "gift2", "gift3"}},
      {"guild_winebottle",
       {"once_drink_exp", "once_drink_benefity_exp", "dringk_number", "once_time", "quality1", "quality2", "quality3",
        "quality4", "quality5", "quality6", "exp_all"}},
      {"guildsupplies", {"sourcematerial", "param", "quantity"}},
  };
  for (const Upstream& u : upstream) {
    world::ExpectUpstreamLayout(u.name);
    // The full column list is compared, so an added, dropped or moved column fails, not just a
    // change at the start.
    EXPECT_EQ(FirstRecordColumns(DatasetFileText(u.name)), u.columns) << u.name;
  }
  // The formula's quotes stand escaped in the file.
  EXPECT_NE(DatasetFileText("guild_winebottle").find("exp_all = \"=\\\"{\\\"&F2&"), std::string::npos);
}

TEST(GuildTables, RankingGiftsFollowThePercentRule) {
  Value reward = LoadedDataset("guild_reward");
  // The grade 1 amounts of rank 1, one for each level band; the other amounts are derived from
  // these.
  const long base[] = {200000, 300000, 400000, 500000, 600000, 800000, 1000000};
  EXPECT_EQ(KeysOf(reward).size(), 10u);
  int amounts = 0;
  for (int rank = 1; rank <= 10; ++rank) {
    const Value& r = reward.as_table()->get(rank);
    ASSERT_TRUE(r.is_table()) << rank;
    EXPECT_EQ(Num(r, "rank"), rank);
    EXPECT_EQ(Canon(r.as_table()->get("level")), kBands) << rank;
    // Ranks 1, 2 to 4, 5 to 7 and 8 to 10 get 100, 90, 80 and 70 percent.
    long pct = rank == 1 ? 100 : rank <= 4 ? 90 : rank <= 7 ? 80 : 70;
    for (int band = 0; band < 7; ++band) {
      long g1 = base[band] * pct / 100;
      // Grades 2 and 3 are shares of the rank's own grade 1 amount, not of the base. Rank 2 in
      // band 2 gives 300000 * 90 / 100 = 270000, then 229500 and 202500. The integer divisions
      // leave no remainder for these bases.
      const long want[] = {g1, g1 * 85 / 100, g1 * 75 / 100};
      for (int grade = 1; grade <= 3; ++grade) {
        std::vector<double> list = Numbers(r.as_table()->get("gift" + std::to_string(grade)));
        // Guards the index below, since a shorter list would be read past its end.
        ASSERT_EQ(list.size(), 7u) << rank;
        EXPECT_EQ(list[band], want[grade - 1]) << "rank " << rank << " band " << band + 1 << " grade " << grade;
        EXPECT_EQ(list[band] * 100, want[grade - 1] * 100);  // whole numbers
        ++amounts;
      }
    }
  }
  // 10 ranks, 7 bands and 3 grades make 210, which shows that no combination was skipped.
  EXPECT_EQ(amounts, 210);
}

TEST(GuildTables, TheTreeFollowsItsConditionScheme) {
  Value tree = LoadedDataset("guild_technology_tree");
  const auto& nodes = tree.as_table()->array();
  ASSERT_EQ(nodes.size(), 5u);
  EXPECT_TRUE(tree.as_table()->entries().empty());  // a plain list of nodes: no node 0
  for (int node = 1; node <= 5; ++node) {
    const Value& levels = nodes[node - 1];
    SCOPED_TRACE("node " + std::to_string(node));
    // The list part holds levels 1 to n. Level 0 is stored apart from it, so the loop below runs
    // from 0 to n and visits n + 1 entries.
    std::size_t n = levels.as_table()->array().size();
    EXPECT_EQ(n, node == 1 ? 3u : 5u);
    ASSERT_EQ(levels.as_table()->entries().size(), 1u);  // the level-0 entry, the only keyed one
    // Levels 0 and 1 share the node's entry condition. For node 3 it is "[{check_skill_ge,2,1}]";
    // with ge and not eq, it still holds after node 2 has risen further.
    std::string entry = node == 1 ? "[]" : "[{check_skill_ge," + std::to_string(node - 1) + ",1}]";
    std::string pre = node == 1 ? "{}" : "{" + std::to_string(node - 1) + "}";
    std::set<std::string> texts;
    for (int level = 0; level <= static_cast<int>(n); ++level) {
      Value e = social::TreeEntry(tree, node, level);
      ASSERT_TRUE(e.is_table()) << level;
      // From level 2 on, the condition asks for the node's own previous level exactly: node 2 at
      // level 3 wants "[{check_skill_eq,2,2}]".
      std::string want = level <= 1 ? entry
                                    : "[{check_skill_eq," + std::to_string(node) + "," + std::to_string(level - 1) + "}]";
      EXPECT_EQ(world::Text(e, "open_condition"), want) << level;
      // Parsing the expected text also covers the table, because the line above requires the
      // stored text to be the same.
      EXPECT_TRUE(social::ParseCondition(want).ok);
      EXPECT_EQ(Canon(e.as_table()->get("preID")), pre) << level;
      EXPECT_EQ(Num(e, "icon"), 173 + node) << level;
      EXPECT_FALSE(world::Text(e, "describe").empty()) << level;
      texts.insert(world::Text(e, "describe"));
      if (level == 0) {
        // Node 1 writes this 0 and node 2 leaves the field out; Num reads both as 0.
        EXPECT_EQ(Num(e, "consume"), 0);
      }
      // Starts at 2 because the comparison looks one level back and is meant for levels with a
      // price.
      if (level >= 2) {
        EXPECT_GT(Num(e, "consume"), Num(social::TreeEntry(tree, node, level - 1), "consume"));
      }
    }
    // The set drops repeats, so n + 1 texts mean that no two levels of a node share a description.
    EXPECT_EQ(texts.size(), n + 1);
  }
  // The prerequisites name nodes of the tree.
  for (int node = 2; node <= 5; ++node)
    for (double p : Numbers(social::TreeEntry(tree, node, 1).as_table()->get("preID"))) EXPECT_LT(p, node);
}

TEST(GuildTables, EffectRowsNameTheirMonsterAndLevels) {
  Value effects = LoadedDataset("guild_technology_tree_effect");
  Value tree = LoadedDataset("guild_technology_tree");
  Value monster = LoadedDataset("monster");
  const auto& rows = effects.as_table()->array();
  ASSERT_EQ(rows.size(), 15u);
  const char* const decs[] = {"20", "50", "100", "150", "200"};
  for (int row = 1; row <= 15; ++row) {
    // Rows run through five levels of node 2 for each of three levels of node 1. Row 6 gives a = 2
    // and b = 1, and row 15 gives a = 3 and b = 5.
    int a = (row - 1) / 5 + 1, b = (row - 1) % 5 + 1;
    const Value& r = rows[row - 1];
    SCOPED_TRACE("effect row " + std::to_string(row));
    double id = 1200 + 5 * (a - 1) + (b - 1);
    EXPECT_EQ(Numbers(r.as_table()->get("skill_effect_argu")), std::vector<double>{id});
    // Ties the id built from the two levels to the plain row number: row 6 gives 1200 + 5 + 0 =
    // 1205, the same as 1199 + 6.
    EXPECT_EQ(id, 1199 + row);
    EXPECT_TRUE(monster.as_table()->get(id).is_table());
    EXPECT_EQ(world::Text(r, "dec"), decs[b - 1]);
    // The condition holds at exactly its own node levels, outside the hours 0 to 9.
    NodeLevels at{{5, 1}, {1, a}, {2, b}};
    std::string condition = world::Text(r, "use_condition");
    EXPECT_TRUE(Holds(condition, at, [] { return 12; }));
    // Hour 9 is the end of the range and still lies inside it.
    EXPECT_FALSE(Holds(condition, at, [] { return 9; }));
    NodeLevels other = at;
    // Moves node 2 to another level that exists, with 5 wrapping to 1. The result never equals b,
    // so the eq term must fail.
    other[2] = b % 5 + 1;
    EXPECT_FALSE(Holds(condition, other, [] { return 12; }));
    // Every level it names exists in the tree.
    EXPECT_TRUE(social::TreeEntry(tree, 1, a).is_table());
    EXPECT_TRUE(social::TreeEntry(tree, 2, b).is_table());
  }
}

TEST(GuildTables, HomeTasksSkillsWineAndSupplies) {
  Value tasks = LoadedDataset("guildhome_task");
  const auto& rows = tasks.as_table()->array();
  ASSERT_EQ(rows.size(), 2u);
  // At row 11 normal_drop would start at 6300 + 100 + 1 = 6401, the first add_drop id of row 1.
  ASSERT_LE(rows.size(), 10u);  // the drop-id scheme repeats ids from row 11 on
  // Kept outside the loops so that ids are compared across rows and across the three outcomes.
  std::set<double> drops;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Value& r = rows[i];
    int pos = static_cast<int>(i + 1);
    SCOPED_TRACE("home task " + std::to_string(pos));
    EXPECT_EQ(Canon(r.as_table()->get("level")), kBands);
    EXPECT_FALSE(world::Text(r, "taskname").empty());
    struct Outcome {
      const char* drop;
      const char* exp;
      // o is the hundreds digit of the drop ids, and pay is the single amount expected in all
      // seven bands.
      int o, pay;
    };
    for (const Outcome& c : {Outcome{"normal_drop", "normal_exp", 3, 20}, Outcome{"add_drop", "add_exp", 4, 40},
                             Outcome{"waive_drop", "waive_exp", 5, 10}}) {
      std::vector<double> list = Numbers(r.as_table()->get(c.drop));
      ASSERT_EQ(list.size(), 7u) << c.drop;
      for (int n = 1; n <= 7; ++n) {
        // Row 1 has normal_drop ids 6301 to 6307, and row 2 has waive_drop ids 6511 to 6517.
        EXPECT_EQ(list[n - 1], 6000 + 100 * c.o + 10 * (pos - 1) + n) << c.drop;
        EXPECT_TRUE(drops.insert(list[n - 1]).second) << list[n - 1];
      }
      EXPECT_EQ(Numbers(r.as_table()->get(c.exp)), std::vector<double>(7, c.pay)) << c.exp;
    }
  }

  Value skills = LoadedDataset("guildskill");
  const auto& levels = skills.as_table()->array();
  ASSERT_EQ(levels.size(), 4u);
  std::set<std::string> names, descriptions;
  for (int L = 1; L <= 4; ++L) {
    const Value& r = levels[L - 1];
    SCOPED_TRACE("skill 1 level " + std::to_string(L));
    EXPECT_EQ(Num(r, "skillid"), 1);
    EXPECT_EQ(Num(r, "skilllevel"), L);
    EXPECT_EQ(Num(r, "skillicon"), 151);
    EXPECT_EQ(Num(r, "guildlevel"), 1);
    // Costs grow in step with the level: level 3 expects {2,30000} and {4,300}, with 3000 for
    // skillresearch and {30,9,0} for skillproperty.
    EXPECT_EQ(Tuples(r.as_table()->get("skilllearn")),
              (std::vector<std::vector<double>>{{2, 10000.0 * L}, {4, 100.0 * L}}));
    EXPECT_EQ(Num(r, "skillresearch"), 1000 * L);
    EXPECT_EQ(Tuples(r.as_table()->get("skillproperty")), (std::vector<std::vector<double>>{{30, 6.0 + L, 0}}));
    names.insert(world::Text(r, "skillname"));
    descriptions.insert(world::Text(r, "skilldes"));
  }
  EXPECT_EQ(names.size(), 1u);  // one name for the skill
  EXPECT_EQ(descriptions.size(), 4u);

  Value wine = LoadedDataset("guild_winebottle");
  EXPECT_EQ(KeysOf(wine).size(), 100u);
  // Carries the last key's list forward for the comparison; it is empty at key 1, which therefore
  // has nothing to be compared with.
  std::vector<double> previous;
  double previous_benefit = 0;
  for (int key = 1; key <= 100; ++key) {
    const Value& r = wine.as_table()->get(key);
    SCOPED_TRACE("wine level " + std::to_string(key));
    ASSERT_TRUE(r.is_table());
    std::vector<double> exp = Numbers(r.as_table()->get("once_drink_exp"));
    ASSERT_EQ(exp.size(), 6u);
    // Rebuilds the spreadsheet formula as plain text. For key 1 it opens with ="{"&F2&","&G2, goes
    // on through K2 and closes with &"}".
    std::string formula = "=\"{\"";
    for (int q = 1; q <= 6; ++q) {
      // The six quality columns repeat the list's elements one by one, so a change to either side
      // has to be made in both.
      EXPECT_EQ(Num(r, ("quality" + std::to_string(q)).c_str()), exp[q - 1]);
      EXPECT_EQ(exp[q - 1], std::floor(exp[q - 1]));
      if (!previous.empty()) {
        // Equal values are allowed, because keys 1 to 6 are flat and rounding can repeat a number
        // early in the curve.
        EXPECT_GE(exp[q - 1], previous[q - 1]);
      }
      formula += std::string(q == 1 ? "&" : "&\",\"&") + std::string(1, static_cast<char>('F' + q - 1)) +
                 std::to_string(key + 1);
    }
    EXPECT_EQ(world::Text(r, "exp_all"), formula + "&\"}\"");  // names its own row's cells
    EXPECT_GE(Num(r, "once_drink_benefity_exp"), previous_benefit);
    // Both ends are left out here because they are given values, checked in the first test.
    if (key > 6 && key < 100) {
      // Ours: the geometric curve from 1 at key 6 to key 100's value, rounded to whole numbers.
      const double top[] = {10000, 20000, 30000, 40000, 50000, 60000};
      // The exponent runs from 0 at key 6 to 1 at key 100. Key 53 is halfway, so a top of 10000
      // gives 100. Dividing by 94.0 keeps the fraction that integer division would drop.
      for (int q = 0; q < 6; ++q) EXPECT_EQ(exp[q], std::floor(std::pow(top[q], (key - 6) / 94.0) + 0.5)) << q + 1;
      EXPECT_EQ(Num(r, "once_drink_benefity_exp"), std::floor(std::pow(100000.0, (key - 6) / 94.0) + 0.5));
    }
    EXPECT_EQ(Num(r, "dringk_number"), 30);
    EXPECT_EQ(Num(r, "once_time"), 3000);
    // Has to come after the comparisons above, or each row would be compared with itself.
    previous = exp;
    previous_benefit = Num(r, "once_drink_benefity_exp");
  }

  Value supplies = LoadedDataset("guildsupplies");
  EXPECT_EQ(KeysOf(supplies).size(), 106u);
  for (int key = 1; key <= 106; ++key) {
    const Value& r = supplies.as_table()->get(key);
    ASSERT_TRUE(r.is_table()) << key;
    EXPECT_EQ(Num(r, "sourcematerial"), 2) << key;
    EXPECT_EQ(Num(r, "quantity"), 10) << key;
    // Between the given keys the params are spread by integer division: keys 24 and 25 both give
    // 50024, key 26 gives 50025 and key 105 gives 50074. A param can therefore repeat on
    // neighbouring keys but never falls.
    double want = key <= 23 ? 50000 + key : key == 106 ? 50075 : 50024 + (key - 24) * 50 / 81;
    EXPECT_EQ(Num(r, "param"), want) << key;
  }
}

TEST(GuildRules, ConditionTexts) {
  // Holds takes the hour as a callable, so each case can fix its own time and the result doesn't
  // depend on the real clock.
  auto at = [](int hour) { return [hour] { return hour; }; };
  // The condition of effect row 1. All four terms must hold, so node 5 at 0 is enough to fail it
  // at noon.
  const std::string four = "[{check_skill_eq,5,1},{check_skill_eq,1,1},{check_skill_eq,2,1},{check_time_not_in,[{0,9}]}]";
  struct Case {
    std::string text;
    NodeLevels levels;
    int hour;
    bool holds;
  } cases[] = {
      {"[]", {}, 3, true},
      {"[{check_skill_ge,1,1}]", {}, 12, false},  // a node never opened stands at 0
      {"[{check_skill_ge,1,1}]", {{1, 1}}, 12, true},
      {"[{check_skill_ge,1,1}]", {{1, 3}}, 12, true},
      {"[{check_skill_eq,1,1}]", {{1, 0}}, 12, false},
      {"[{check_skill_eq,1,1}]", {{1, 1}}, 12, true},
      {"[{check_skill_eq,1,1}]", {{1, 2}}, 12, false},
      {four, {{5, 1}, {1, 1}, {2, 1}}, 10, true},
      {four, {{5, 1}, {1, 1}, {2, 1}}, 23, true},
      {four, {{5, 1}, {1, 1}, {2, 1}}, 0, false},  // both range ends inclusive
      {four, {{5, 1}, {1, 1}, {2, 1}}, 9, false},
      {four, {{5, 1}, {1, 1}, {2, 1}}, 5, false},
      {four, {{5, 0}, {1, 1}, {2, 1}}, 12, false},
      {"[{check_time_not_in,[{0,9},{20,23}]}]", {}, 21, false},
      {"[{check_time_not_in,[{0,9},{20,23}]}]", {}, 15, true},
  };
  for (const Case& c : cases) EXPECT_EQ(Holds(c.text, c.levels, at(c.hour)), c.holds) << c.text << " at " << c.hour;

  // Malformed texts never hold; the parser names the text and where it failed.
  struct Bad {
    const char* text;
    // Offsets count from 0. A syntax error points at the character that didn't fit, while an
    // unknown check or wrong arguments point at the opening brace of the term.
    const char* error;
  } bad[] = {
      {"", "condition \"\" at 0: \"[\" expected"},
      {"[ ]", "condition \"[ ]\" at 1: \"{\" expected"},
      {"[{check_skill_eq, 1,1}]", "condition \"[{check_skill_eq, 1,1}]\" at 17: integer or range list expected"},
      {"[{check_skill_eq,1,1}", "condition \"[{check_skill_eq,1,1}\" at 21: \"]\" expected"},
      {"[{check_skill_eq,1,1}]x", "condition \"[{check_skill_eq,1,1}]x\" at 22: end of text expected"},
      {"[{Check_skill_eq,1,1}]", "condition \"[{Check_skill_eq,1,1}]\" at 2: check name expected"},
      {"[{check_level,1,1}]", "condition \"[{check_level,1,1}]\" at 1: unknown check check_level"},
      {"[{check_skill_eq,1}]", "condition \"[{check_skill_eq,1}]\" at 1: wrong arguments for check_skill_eq"},
      {"[{check_skill_ge,1,1,1}]", "condition \"[{check_skill_ge,1,1,1}]\" at 1: wrong arguments for check_skill_ge"},
      {"[{check_time_not_in,9}]", "condition \"[{check_time_not_in,9}]\" at 1: wrong arguments for check_time_not_in"},
      {"[{check_time_not_in,[]}]", "condition \"[{check_time_not_in,[]}]\" at 21: range {from,to} expected"},
      {"[{check_time_not_in,[{0,9]}]", "condition \"[{check_time_not_in,[{0,9]}]\" at 25: range {from,to} expected"},
      {"[{check_skill_eq,1,99999999999}]",
       "condition \"[{check_skill_eq,1,99999999999}]\" at 19: integer or range list expected"},
      {"[{check_skill_eq,1,1},]", "condition \"[{check_skill_eq,1,1},]\" at 22: \"{\" expected"},
  };
  for (const Bad& b : bad) {
    std::string error;
    // Node 1 stands at 1 and the hour is 12, so "[{check_skill_eq,1,1}]" would hold here. Its
    // damaged variants are thus refused for their form alone.
    EXPECT_FALSE(Holds(b.text, {{1, 1}}, at(12), &error)) << b.text;
    EXPECT_EQ(error, b.error);
  }
  social::ParsedCondition parsed = social::ParseCondition(four);
  ASSERT_TRUE(parsed.ok);
  ASSERT_EQ(parsed.terms.size(), 4u);
  EXPECT_EQ(parsed.terms[3].check, "check_time_not_in");
  // A range list is one argument however many ranges it holds, so this must be 1 before args[0] is
  // read.
  ASSERT_EQ(parsed.terms[3].args.size(), 1u);
  EXPECT_EQ(parsed.terms[3].args[0].ranges.size(), 1u);
  EXPECT_EQ(parsed.terms[3].args[0].ranges[0].to, 9);
}

TEST(GuildRules, OpeningTechnologyLevels) {
  Value tree = LoadedDataset("guild_technology_tree");
  auto noon = [] { return 12; };
  // Starts with no node opened; each successful OpenLevel writes the new level here, and the next
  // call's condition depends on it.
  NodeLevels levels;
  double paid = 0;
  for (int level = 1; level <= 3; ++level) {
    social::Opening o = social::OpenLevel(tree, 1, level, &levels, noon);
    ASSERT_TRUE(o.ok) << level << ": " << o.refusal;
    paid += o.cost;
    EXPECT_EQ(levels[1], level);
  }
  // 500 + 1000 + 2000 for the three levels of node 1.
  EXPECT_EQ(paid, 3500);

  // Level 1's condition still holds at level 3, yet reopening it is refused: the node keeps its level.
  social::Opening again = social::OpenLevel(tree, 1, 1, &levels, noon);
  EXPECT_FALSE(again.ok);
  EXPECT_EQ(again.refusal, "node 1 stands at level 3");
  EXPECT_EQ(levels[1], 3);
  // In the last case level 3 is asked for while node 2 stands at 1. Its condition fails as well,
  // yet the refusal names the standing level, so that check comes before the condition. Level 0
  // has an entry in the tree but can't be opened.
  struct Refused {
    int node, level;
    NodeLevels levels;
    const char* refusal;
  } refused[] = {
      {2, 1, {}, "the condition does not hold"},  // node 2 needs node 1 at level 1
      {1, 4, {{1, 3}}, "node 1 has no level 4"},
      {1, 0, {}, "node 1 has no level 0"},
      {6, 1, {}, "node 6 has no level 1"},
      {2, 3, {{1, 1}, {2, 1}}, "node 2 stands at level 1"},
  };
  // Not const, because OpenLevel gets a pointer to the case's own levels.
  for (Refused& r : refused) {
    NodeLevels before = r.levels;
    social::Opening o = social::OpenLevel(tree, r.node, r.level, &r.levels, noon);
    EXPECT_FALSE(o.ok) << r.node << "/" << r.level;
    EXPECT_EQ(o.refusal, r.refusal);
    // A refusal must leave the levels exactly as they were, without even an added entry for a node
    // that was never opened.
    EXPECT_EQ(r.levels, before);
  }
  // Node 1 at level 1 is all that the first level of node 2 requires.
  NodeLevels after{{1, 1}};
  social::Opening second = social::OpenLevel(tree, 2, 1, &after, noon);
  EXPECT_TRUE(second.ok);
  EXPECT_EQ(second.cost, 500);
}

TEST(GuildRules, BandsAndRankingGifts) {
  Value reward = LoadedDataset("guild_reward");
  Value tasks = LoadedDataset("guildhome_task");
  const Value& rank1 = reward.as_table()->get(1);
  struct Case {
    int level;
    // Empty where the level lies outside all the bands; 40 and 41 test the border between the
    // first two.
    std::optional<double> gift1, normal_drop;
  } cases[] = {
      {0, std::nullopt, std::nullopt},   {1, 200000, 6301},  {40, 200000, 6301},
      {41, 300000, 6302}, {100, 1000000, 6307}, {101, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    // The band is found in the row's own level column, and its position picks the element of the
    // named list. Level 41 is in the second band, so gift1 gives 300000.
    EXPECT_EQ(social::BandElement(rank1, "gift1", c.level), c.gift1) << c.level;
    EXPECT_EQ(social::BandElement(tasks.as_table()->array()[0], "normal_drop", c.level), c.normal_drop) << c.level;
  }
  // Level 45 is in band 2: 300000 at 90 percent is 270000, and grade 2 takes 85 percent of that.
  EXPECT_EQ(social::RankingGift(reward, 2, 45, 2), 229500);
  EXPECT_EQ(social::RankingGift(reward, 10, 100, 3), 525000);
  // This and the next two calls each put one argument out of range, in turn the rank, the grade
  // and the level, and get an empty result.
  EXPECT_EQ(social::RankingGift(reward, 11, 45, 1), std::nullopt);
  EXPECT_EQ(social::RankingGift(reward, 1, 45, 4), std::nullopt);
  EXPECT_EQ(social::RankingGift(reward, 1, 101, 1), std::nullopt);

  // A sibling list shorter than the bands gives no element for the bands it lacks.
  dataset::ParseResult parsed = dataset::ParseChunk("return {level = {{1,40},{41,50}}, gift1 = {7}}", "row");
  ASSERT_EQ(parsed.status, dataset::ParseStatus::Ok) << parsed.error;
  EXPECT_EQ(social::BandElement(parsed.value, "gift1", 20), 7);
  // Level 45 is in the second band, but gift1 has one element, so the index must be checked
  // against the list and not only against the bands.
  EXPECT_EQ(social::BandElement(parsed.value, "gift1", 45), std::nullopt);
}

TEST(GuildTables, ReaderClassesAsTheExportListGivesThem) {
  // The three tables at the end have 0 and an empty class name; the class texts generated below
  // are for tables listed with 1 and a name.
  ExpectExportRows({{"guild_technology_tree", 1, "GuildTechTree", true, false},
                    {"guild_winebottle", 1, "GuildWineBottle", true, false},
                    {"guildbuff", 1, "GuildBuff", true, false},
                    {"guildhome_task", 1, "GuildhomeTask", true, false},
                    {"guildskill", 1, "GuildSkill", true, false},
                    {"guildsupplies", 1, "guildSupplies", true, false},
                    {"guild", 0, "", true, false},
                    {"guild_reward", 0, "", true, false},
                    {"guild_technology_tree_effect", 0, "", true, false}});
  // A node's levels are keyed by number: the class carries the node id and no column member.
  const std::string tree = ReaderClassText("guild_technology_tree");
  // Also shows that a text was generated: ReaderClassText gives an empty string on failure, and
  // the absence checks on the next line would pass on that.
  EXPECT_NE(tree.find("m_id"), std::string::npos);
  for (const char* column : {"m_consume", "m_icon", "m_open_condition"}) EXPECT_EQ(tree.find(column), std::string::npos) << column;
  const std::string wine = ReaderClassText("guild_winebottle");
  EXPECT_NE(wine.find("private string m_exp_all"), std::string::npos);  // a text, never evaluated
  // List columns are recognised by a load hook that carries the column's name, here and for the
  // two guildskill columns below.
  EXPECT_NE(wine.find("onLoadComplexField_once_drink_exp"), std::string::npos);
  for (const char* hook : {"skilllearn", "skillproperty"})
    EXPECT_NE(ReaderClassText("guildskill").find(std::string("onLoadComplexField_") + hook), std::string::npos) << hook;
}

}  // namespace
}  // namespace shipdata::data_test::guild
