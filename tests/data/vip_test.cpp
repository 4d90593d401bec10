// The VIP, buddy, money-gift and chat preset tables of the sample client. Each is read by the desk parser and
// the VM (which agree); the given values come from tables, and the host's lookups (the colour of a VIP level,
// the emoticons open to it, the gift tiers an activeness reaches) are computed here as the host does them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "file_checks.h"
#include "live_ops_rows.h"
#include "file_checks.h"
#include "world_data.h"

namespace shipdata::data_test::vip {
namespace {

// ---------------------------------------------------------------------------------------------------------------
// What the host does with the rows

// The colour code of the row with the greatest `vip_level` not above `level`; "" when none is.
std::string VipColour(const Value& colours, int level) {
  // The rows are scanned whole, so the answer does not depend on their order. For level 19 the
  // thresholds 0, 4, 8, 12 and 16 pass and 20 does not, which leaves the code of the row at 16,
  // "66cd00".
  std::string code;
  // Starts below 0 so that a row with `vip_level` 0 still counts as greater; a start of 0 would
  // leave levels 0 to 3 without a colour.
  double best = -1;
  for (const auto& [key, r] : Rows(colours))
    if (Num(r, "vip_level") <= level && Num(r, "vip_level") > best) {
      // `best` has to move together with `code`, or a later row with a lower threshold could
      // replace the colour.
      best = Num(r, "vip_level");
      code = r.as_table()->get("colour_code").as_text();
    }
  return code;
}

// The emoticon codes open to a player of VIP level `level`, in key order.
std::vector<std::string> Emoticons(const Value& expressions, int level) {
  // Num reads a missing column as 0, so a row that left VIP_LEVEL out would be open from level 0.
  // The column is in capitals here, unlike `vip_level` in the colour table, and a name in the
  // wrong case would read 0 in the same way.
  std::vector<std::string> out;
  for (const auto& [key, r] : Rows(expressions))
    if (Num(r, "VIP_LEVEL") <= level) out.push_back(r.as_table()->get("expression").as_text());
  return out;
}

// The gift tiers that a team activeness reaches, in key order.
std::vector<double> ReachedTiers(const Value& gifts, double activeness) {
  // Holds the key of each tier reached, not just the highest. The comparison takes in the
  // threshold itself, so an activeness of 300 reaches a tier whose `active_team` is 300.
  std::vector<double> out;
  for (const auto& [key, r] : Rows(gifts))
    if (activeness >= Num(r, "active_team")) out.push_back(key);
  return out;
}

// ---------------------------------------------------------------------------------------------------------------

TEST(VipTables, Layouts) {
  // These files must equal the serializer's own output byte for byte, while the three upstream
  // ones are checked for their framing: line ends, the opening line, and each key on a line of its
  // own.
  for (const char* name : {"knighted_level", "knightedPackage", "VIP_color", "buddy_dailytask", "ChatCommon"})
    world::ExpectToolLayout(name);
  for (const char* name : {"VIP_expression", "buddy_gift", "bribery_money"}) world::ExpectUpstreamLayout(name);
}

TEST(KnightedLevel, LevelsOneAndTwoAsGivenAndTheLevelsAbove) {
  Value levels = LoadedDataset("knighted_level");
  auto rows = Rows(levels);
  ASSERT_EQ(rows.size(), 20u);
  EXPECT_TRUE(levels.as_table()->get(0.0).is_nil());  // no row for VipLevel 0
  EXPECT_EQ(Canon(At(levels, "[1].power")),
            "{{16,1},{17,1},{13,1},{14,1},{1,1},{2,1},{3,1},{6,1},{9,1},{15,1},{21,1}}");
  EXPECT_EQ(Canon(At(levels, "[2].power")), "{{10,1},{11,1},{12,1},{21,2}}");
  EXPECT_EQ(Canon(At(levels, "[1].reward_item")), "{{6010,1},{6129,1}}");
  EXPECT_EQ(Canon(At(levels, "[2].reward_item")), "{{6011,1},{6130,1}}");
  EXPECT_EQ(Canon(At(levels, "[1].welfare")), "{1,2,3,4,5}");
  EXPECT_EQ(Canon(At(levels, "[2].welfare")), "{1,2,3,4,6}");
  // Both arrays are indexed by level - 1 and cover levels 1 and 2 alone, so they may be read only
  // inside the `n <= 2` branch.
  const double exp[] = {10, 180};
  const double buff[] = {8000, 8001};
  // The start value makes level 1 need an `exp` above 0; after that each level must ask for
  // strictly more than the one before: 10, then 180, then above 180 for level 3. This relies on
  // Rows giving the keys in ascending order.
  double previous_exp = 0;
  for (const auto& [key, r] : rows) {
    int n = static_cast<int>(key);
    std::string at = "knighted_level[" + std::to_string(n) + "]";
    // Columns lists only what the record writes, so nine names mean that no column is left to its
    // default. Num alone cannot tell a written 0 from a missing column.
    EXPECT_EQ(Columns(r).size(), 9u) << at;
    // Icon and `show` both follow from the level: level 1 has 356 and "vip1", level 20 has 375 and
    // "vip20".
    EXPECT_EQ(Num(r, "icon"), 355 + n) << at;
    EXPECT_EQ(r.as_table()->get("show").as_text(), "vip" + std::to_string(n)) << at;
    EXPECT_GT(Num(r, "exp"), previous_exp) << at;
    previous_exp = Num(r, "exp");
    if (n <= 2) {
      EXPECT_EQ(Num(r, "exp"), exp[n - 1]) << at;
      EXPECT_EQ(Num(r, "vip_buff"), buff[n - 1]) << at;
    } else {
      // Ours: level 2's lists and buff.
      for (const char* c : {"power", "reward_item", "welfare", "vip_buff", "vip_buff_explain"})
        EXPECT_EQ(Canon(r.as_table()->get(c)), Canon(At(levels, std::string("[2].") + c))) << at << "." << c;
    }
    for (const char* c : {"txt", "vip_buff_explain"}) EXPECT_TRUE(IsDisplayTextOfOurs(r.as_table()->get(c))) << at << c;
  }
}

TEST(KnightedPackage, FourPackagesAsGiven) {
  Value packages = LoadedDataset("knightedPackage");
  // `items` is the text Canon gives for the item list, so the order of the pairs counts as well as
  // their numbers.
  struct Given {
    double level, diamonds, integral, model_type;
    const char* path;
    const char* items;
  } given[] = {{-1, 30, 30, 1, "duang/item_mod_2", "{{614,100},{2600,3}}"},
               {1, 100, 100, 2, "monster/m_427", "{{617,3},{2600,4},{1806,1}}"},
               {2, 200, 200, 1, "duang/item_mod_4", "{{617,4},{2600,5},{21103,4}}"},
               {3, 600, 600, 1, "duang/item_mod_3", "{{617,5},{2600,10},{21054,2}}"}};
  auto rows = Rows(packages);
  ASSERT_EQ(rows.size(), 4u);
  for (const auto& [key, r] : rows) {
    // The key is not the level: key 1 takes `given[0]`, whose level is -1, and key 4 takes
    // `given[3]`, whose level is 3.
    const Given& g = given[static_cast<int>(key) - 1];
    std::string at = "knightedPackage[" + std::to_string(static_cast<int>(key)) + "]";
    EXPECT_EQ(Num(r, "level"), g.level) << at;
    EXPECT_EQ(Num(r, "Diamonds"), g.diamonds) << at;
    EXPECT_EQ(Num(r, "Integral"), g.integral) << at;
    EXPECT_EQ(Num(r, "Model_type"), g.model_type) << at;
    EXPECT_EQ(r.as_table()->get("Model_path").as_text(), g.path) << at;
    EXPECT_EQ(Canon(r.as_table()->get("item")), g.items) << at;
    for (const char* c : {"Explain", "Model_name", "name"})
      EXPECT_TRUE(IsDisplayTextOfOurs(r.as_table()->get(c))) << at << "." << c;
    // Only the first package writes the preview's placement; the others read empty, empty and 0.
    for (const char* c : {"Angle", "PosOffset", "Size"}) EXPECT_EQ(Has(r, c), key == 1) << at << "." << c;
  }
  EXPECT_EQ(Canon(At(packages, "[1].Angle")), "{15,-170,0}");
  // Written as an empty table, which still counts as present, so Has is true for it in the loop
  // above.
  EXPECT_EQ(Canon(At(packages, "[1].PosOffset")), "{}");
  EXPECT_EQ(Num(packages.as_table()->get(1), "Size"), 1.4);
  // The nine columns that the four packages share, plus Angle, PosOffset and Size.
  EXPECT_EQ(Columns(packages.as_table()->get(1)).size(), 12u);
}

TEST(VipColour, SixThresholdsAndTheColourOfALevel) {
  Value colours = LoadedDataset("VIP_color");
  const char* codes[] = {"ffffff", "faff72", "70f3ff", "ff83fa", "66cd00", "9932cc"};
  auto rows = Rows(colours);
  ASSERT_EQ(rows.size(), 6u);
  for (const auto& [key, r] : rows) {
    int i = static_cast<int>(key) - 1;
    EXPECT_EQ(Columns(r).size(), 3u) << key;  // every row writes every column, vip_level 0 included
    // The thresholds are four levels apart: key 1 has 0, key 2 has 4 and key 6 has 20.
    EXPECT_EQ(Num(r, "vip_level"), 4 * i) << key;
    EXPECT_EQ(r.as_table()->get("colour_code").as_text(), codes[i]) << key;
    EXPECT_TRUE(IsDisplayTextOfOurs(r.as_table()->get("colour_name"))) << key;
  }
  // The neighbours 3 and 4, and 19 and 20, show that a row takes effect at exactly its own level;
  // 25 shows that the last colour runs on past the last threshold.
  struct Case {
    int level;
    const char* code;
  } cases[] = {{0, "ffffff"},  {3, "ffffff"},  {4, "faff72"}, {5, "faff72"},
               {19, "66cd00"}, {20, "9932cc"}, {25, "9932cc"}};
  for (const Case& c : cases) EXPECT_EQ(VipColour(colours, c.level), c.code) << c.level;
}

TEST(VipExpression, CodesAndTheLevelsTheyOpenAt) {
  Value expressions = LoadedDataset("VIP_expression");
  EXPECT_EQ(FirstRecordColumns(DatasetFileText("VIP_expression")),
            (std::vector<std::string>{"VIP_LEVEL", "expression"}));
  // The run from #51 to #60 has no #55, so it cannot be built as a plain range.
  const std::vector<std::string> level3 = {"#51", "#52", "#53", "#54", "#56", "#57", "#58", "#59", "#60"};
  std::vector<std::string> level8 = level3;
  // Level 8 keeps the nine codes of level 3 and adds ten, &16 to &25, which makes up the 19 rows.
  // The vectors are compared item by item, so the new codes must also come later in key order.
  for (int n = 16; n <= 25; ++n) level8.push_back("&" + std::to_string(n));
  ASSERT_EQ(Rows(expressions).size(), 19u);
  // This would also fail on a row without VIP_LEVEL, which would read 0 and be open here.
  EXPECT_TRUE(Emoticons(expressions, 2).empty());
  EXPECT_EQ(Emoticons(expressions, 3), level3);
  EXPECT_EQ(Emoticons(expressions, 8), level8);
  EXPECT_EQ(Emoticons(expressions, 20), level8);
}

TEST(BuddyDailyTask, SixTasksWithGappedKeys) {
  Value tasks = LoadedDataset("buddy_dailytask");
  // The gaps mean that a task's place in the list is not its key: the third task has key 5. The
  // loop below therefore looks records up by the given key.
  EXPECT_EQ(KeysOf(tasks), (std::vector<double>{1, 2, 5, 8, 9, 13}));
  // {key, useType, useParam1, useParam2, num, active, sort}
  const double given[6][7] = {{1, 3, 1, 1006, 1, 20, 2}, {2, 3, 1, 0, 3, 30, 1},    {5, 1, 0, 0, 5, 10, 10},
                              {8, 8, 0, 0, 1, 20, 5},    {9, 3, 1, 1001, 1, 10, 6}, {13, 9, 600, 0, 1, 20, 3}};
  for (const auto& g : given) {
    const Value& r = tasks.as_table()->get(g[0]);
    std::string at = "buddy_dailytask[" + std::to_string(static_cast<int>(g[0])) + "]";
    const char* cols[] = {"useType", "useParam1", "useParam2", "num", "active", "sort"};
    // Column 0 of `given` is the key, hence c + 1: for key 13, c = 1 is useParam1 and reads g[2],
    // 600. A given 0 matches a written 0 and an absent column alike.
    for (int c = 0; c < 6; ++c) EXPECT_EQ(Num(r, cols[c]), g[c + 1]) << at << "." << cols[c];
    EXPECT_TRUE(IsDisplayTextOfOurs(r.as_table()->get("describe"))) << at;
  }
  ExpectSparseRecords("buddy_dailytask", RecordsOf(tasks),
                      {"active", "describe", "num", "sort", "useParam1", "useParam2", "useType"});
}

TEST(BuddyGift, FiveTiersAndTheTiersAnActivenessReaches) {
  Value gifts = LoadedDataset("buddy_gift");
  // Four leading columns, then ten mate pairs and five leader pairs, 34 names in file order. A
  // pair is a name and its `_num`, such as mate1 and mate1_num.
  std::vector<std::string> columns = {"pic", "active_team", "mate_gift", "leader_gift"};
  for (int i = 1; i <= 10; ++i)
    columns.insert(columns.end(), {"mate" + std::to_string(i), "mate" + std::to_string(i) + "_num"});
  for (int i = 1; i <= 5; ++i)
    columns.insert(columns.end(), {"leader" + std::to_string(i), "leader" + std::to_string(i) + "_num"});
  EXPECT_EQ(FirstRecordColumns(DatasetFileText("buddy_gift")), columns);
  ExpectSparseRecords("buddy_gift", RecordsOf(gifts), columns);
  // `mates` and `leaders` list only the filled slots, from slot 1 on, as pairs of the slot's value
  // and its `_num`.
  struct Tier {
    double pic, active, mate_gift, leader_gift;
    std::vector<std::pair<double, double>> mates, leaders;
  } tiers[] = {{312, 300, 2025, 2026, {{270, 1}, {4200, 1}, {1111, 1}, {613, 1}}, {}},
               {95, 500, 2027, 2028, {{270, 3}, {4200, 2}, {1111, 1}, {614, 1}}, {}},
               {96, 700, 2029, 2030, {{271, 1}, {4200, 3}, {1111, 2}, {614, 1}}, {}},
               {97, 900, 2031, 2032, {{272, 1}, {4200, 4}, {4203, 1}, {1111, 3}, {616, 1}}, {{4203, 1}}},
               {98, 1000, 2033, 2034, {{273, 1}, {4200, 10}, {4203, 1}, {1111, 3}, {617, 1}}, {{4203, 1}}}};
  ASSERT_EQ(Rows(gifts).size(), 5u);
  double previous = 0;
  for (const auto& [key, r] : Rows(gifts)) {
    const Tier& t = tiers[static_cast<int>(key) - 1];
    std::string at = "buddy_gift[" + std::to_string(static_cast<int>(key)) + "]";
    EXPECT_EQ(Num(r, "pic"), t.pic) << at;
    EXPECT_EQ(Num(r, "active_team"), t.active) << at;
    EXPECT_EQ(Num(r, "mate_gift"), t.mate_gift) << at;
    EXPECT_EQ(Num(r, "leader_gift"), t.leader_gift) << at;
    for (int i = 1; i <= 10; ++i) {
      // Slots past the end of the list must read 0 in both columns. Tier 1 has four mates, so
      // mate4 is {613, 1} and mate5 to mate10 are {0, 0}. The pair type is spelt out because a
      // bare braced list cannot stand in a conditional expression.
      std::pair<double, double> slot =
          i <= static_cast<int>(t.mates.size()) ? t.mates[i - 1] : std::pair<double, double>{0, 0};
      std::string c = "mate" + std::to_string(i);
      EXPECT_EQ(Num(r, c.c_str()), slot.first) << at << "." << c;
      EXPECT_EQ(Num(r, (c + "_num").c_str()), slot.second) << at << "." << c;
    }
    for (int i = 1; i <= 5; ++i) {
      // Tiers 1 to 3 list no leaders, so their five slots must read 0; tiers 4 and 5 fill leader1
      // alone.
      std::pair<double, double> slot =
          i <= static_cast<int>(t.leaders.size()) ? t.leaders[i - 1] : std::pair<double, double>{0, 0};
      std::string c = "leader" + std::to_string(i);
      EXPECT_EQ(Num(r, c.c_str()), slot.first) << at << "." << c;
      EXPECT_EQ(Num(r, (c + "_num").c_str()), slot.second) << at << "." << c;
    }
    EXPECT_GT(Num(r, "active_team"), previous) << at;  // the tiers ascend with the key
    previous = Num(r, "active_team");
  }
  // One short of the first threshold, and the next check is exactly on it.
  EXPECT_TRUE(ReachedTiers(gifts, 299).empty());
  EXPECT_EQ(ReachedTiers(gifts, 300), (std::vector<double>{1}));
  // 899 passes 300, 500 and 700 and stops one short of 900, while 1000 meets the last threshold
  // exactly.
  EXPECT_EQ(ReachedTiers(gifts, 899), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(ReachedTiers(gifts, 1000), (std::vector<double>{1, 2, 3, 4, 5}));
}

TEST(BriberyMoney, ThreeKindsWritingEveryColumn) {
  Value money = LoadedDataset("bribery_money");
  const std::vector<std::string> columns = {"type", "min_num", "max_num", "min_money", "max_money", "time", "CD"};
  EXPECT_EQ(FirstRecordColumns(DatasetFileText("bribery_money")), columns);
  const double given[3][6] = {
      {10, 50, 200, 10000, 1800, 1800}, {5, 50, 100, 10000, 600, 600}, {10, 10, 100, 100, 600, 600}};
  ASSERT_EQ(Rows(money).size(), 3u);
  for (const auto& [key, r] : Rows(money)) {
    EXPECT_EQ(Columns(r).size(), 7u) << key;
    EXPECT_EQ(Num(r, "type"), key);
    // Starts at 1 because `type` is checked against the key and is not in `given`, which shifts
    // the index by one: for key 3, c = 5 is `time` and reads given[2][4], 600.
    for (int c = 1; c < 7; ++c)
      EXPECT_EQ(Num(r, columns[c].c_str()), given[static_cast<int>(key) - 1][c - 1]) << key << columns[c];
    // Equal bounds are allowed: kind 3 runs from 10 to 10 and from 100 to 100.
    EXPECT_LE(Num(r, "min_num"), Num(r, "max_num")) << key;
    EXPECT_LE(Num(r, "min_money"), Num(r, "max_money")) << key;
  }
}

TEST(ChatCommon, TenSentences) {
  Value chat = LoadedDataset("ChatCommon");
  auto rows = Rows(chat);
  ASSERT_EQ(rows.size(), 10u);
  // With no explicit keys, the ten records sit in the array part and their keys are their
  // positions, 1 to 10.
  EXPECT_TRUE(chat.as_table()->entries().empty());  // a plain list
  std::set<std::string> sentences;
  for (const auto& [key, r] : rows) {
    EXPECT_EQ(Columns(r), std::vector<std::string>{"sentence"}) << key;
    EXPECT_TRUE(IsDisplayTextOfOurs(r.as_table()->get("sentence"))) << key;
    sentences.insert(r.as_table()->get("sentence").as_text());
  }
  // A set drops repeats, so ten entries from ten rows mean that no sentence occurs twice.
  EXPECT_EQ(sentences.size(), 10u);
}

TEST(VipTables, ReaderClasses) {
  ExpectExportRows({{"knighted_level", 1, "KnightedLevel", true, true},
                    {"knightedPackage", 1, "KnightedPackage", true, false},
                    {"VIP_color", 1, "VIP_color", true, false},
                    {"VIP_expression", 1, "VipExpression", true, false},
                    {"buddy_dailytask", 1, "BuddyDailyTask", true, false},
                    {"buddy_gift", 1, "BuddyGift", true, false},
                    {"ChatCommon", 1, "ChatCommon", false, false},
                    {"bribery_money", 0, "", true, false}});
  const std::string package = ReaderClassText("knightedPackage");
  // The searched text stops after the 0, so a suffix on the literal would still match. Size holds
  // a fraction, 1.4, and needs a float, while `level` is an int that can also hold the first
  // package's -1.
  EXPECT_NE(package.find("private float m_Size = 0"), std::string::npos);
  EXPECT_NE(package.find("private int m_level = 0;"), std::string::npos);
  // These are the columns whose values are tables; the class text must name a hook for each of
  // them.
  for (const char* hook : {"Angle", "PosOffset", "item"})
    EXPECT_NE(package.find(std::string("onLoadComplexField_") + hook), std::string::npos) << hook;
  const std::string level = ReaderClassText("knighted_level");
  EXPECT_NE(level.find("private int m_vip_buff = 0;"), std::string::npos);
  EXPECT_NE(level.find("private string m_show"), std::string::npos);
}

}  // namespace
}  // namespace shipdata::data_test::vip
