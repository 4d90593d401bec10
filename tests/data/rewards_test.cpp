// The milestone reward and achievement tables of the sample client: every given value through both readers,
// the rules every row obeys, and the gifts, goals and stages a host reads from them.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "file_checks.h"
#include "live_ops_rows.h"
#include "social_rules.h"
#include "world_data.h"

namespace shipdata::data_test::rewards {
namespace {

using social::RewardGift;
using social::Slot;
using Gift = std::vector<Slot>;

// A gift of type-0 slots from (item, count) pairs.
Gift Of(std::initializer_list<std::pair<double, double>> pairs) {
  // The order of the pairs is the order of the slots, and gifts compare by position, so the same
  // items in another order are a different gift.
  Gift g;
  for (const auto& [item, count] : pairs) g.push_back({item, count, 0});
  return g;
}

// Both ends are included: IdRun(5000, 5007) gives eight ids. A start above the end gives none.
std::vector<double> IdRun(int from, int to) {
  std::vector<double> ids;
  for (int id = from; id <= to; ++id) ids.push_back(id);
  return ids;
}

// The slots fill from 1: no filled slot after an empty one.
void ExpectSlotsFillFromOne(const Value& row, const std::string& at) {
  // Once an empty slot is met the mark stays set, so each filled slot behind it is reported. Slots
  // 1, 2 and 4 filled would report slot 4. A column that is left out reads as 0 and counts as
  // empty.
  bool empty_seen = false;
  for (int k = 1; k <= 5; ++k) {
    bool filled = Num(row, ("item" + std::to_string(k)).c_str()) != 0;
    EXPECT_FALSE(filled && empty_seen) << at << " slot " << k;
    empty_seen = empty_seen || !filled;
  }
}

// Lists the columns slot by slot: item1, num1, tpye1, item2 and so on, fifteen names or sixteen
// with time in front. The spelling "tpye" is the one the data uses and has to match it.
std::vector<std::string> SlotColumns(bool with_time) {
  std::vector<std::string> names;
  if (with_time) names.push_back("time");
  for (int k = 1; k <= 5; ++k)
    for (const char* c : {"item", "num", "tpye"}) names.push_back(c + std::to_string(k));
  return names;
}

TEST(RewardTables, LevelAndOnlineGifts) {
  // The expected gifts by level. Level 75 fills only four slots, which the checks on its missing
  // fifth slot depend on.
  const std::pair<int, Gift> levels[] = {
      {10, Of({{1905, 5}, {2161, 5}, {222, 10}, {7004, 5}, {4200, 1}})},
      {20, Of({{1905, 5}, {2161, 10}, {222, 20}, {7004, 5}, {4200, 1}})},
      {30, Of({{273, 1}, {2161, 15}, {222, 30}, {7004, 5}, {4200, 1}})},
      {40, Of({{274, 1}, {2161, 20}, {222, 40}, {7004, 5}, {4203, 3}})},
      {45, Of({{274, 1}, {2162, 25}, {222, 20}, {7004, 8}, {4203, 3}})},
      {50, Of({{275, 1}, {2162, 30}, {222, 30}, {7000, 40}, {4203, 3}})},
      {55, Of({{275, 1}, {2162, 30}, {222, 40}, {7000, 40}, {4203, 3}})},
      {60, Of({{1914, 15}, {2162, 40}, {224, 40}, {7001, 50}, {4203, 3}})},
      {65, Of({{1914, 20}, {2162, 50}, {224, 50}, {7021, 100}, {4203, 4}})},
      {70, Of({{1914, 35}, {2162, 50}, {224, 80}, {7023, 100}, {4203, 4}})},
      {75, Of({{1916, 40}, {2162, 100}, {229, 100}, {7026, 100}})},
  };
  Value level = LoadedDataset("level_reward");
  std::vector<double> keys;
  for (const auto& [lvl, gift] : levels) {
    // The keys are gathered while the given rows are visited and compared with the table's keys
    // after the loop, so a row that is not in this list fails too.
    keys.push_back(lvl);
    const Value& r = level.as_table()->get(lvl);
    ASSERT_TRUE(r.is_table()) << lvl;
    EXPECT_EQ(RewardGift(r), gift) << "level " << lvl;
    ExpectSlotsFillFromOne(r, "level_reward[" + std::to_string(lvl) + "]");
    // Later records write only the item and count of their filled slots.
    if (lvl != 10) {
      // Two columns per filled slot: level 20 has five slots and so ten columns, level 75 has four
      // and so eight. Any zero or type written out would raise the count.
      EXPECT_EQ(Columns(r).size(), 2 * gift.size()) << lvl;
    }
  }
  EXPECT_EQ(KeysOf(level), keys);
  EXPECT_EQ(FirstRecordColumns(DatasetFileText("level_reward")), SlotColumns(false));
  // The first record spells out its zeros, while later ones omit the type. RewardGift still has to
  // give type 0 for both, as the comparisons above show.
  EXPECT_EQ(Canon(At(level, "[10].tpye5")), "0");
  EXPECT_EQ(Canon(At(level, "[20].tpye1")), "nil");
  EXPECT_EQ(Canon(At(level, "[75].item5")), "nil");  // an empty slot 5, not item 0 x 0
  EXPECT_EQ(RewardGift(level.as_table()->get(75)).size(), 4u);

  Value online = LoadedDataset("online_reward");
  const struct {
    int key, time;
    double item;
  } rows[] = {{1, 10, 616}, {2, 30, 384}, {3, 60, 4203}, {4, 120, 618}};
  EXPECT_EQ(KeysOf(online), (std::vector<double>{1, 2, 3, 4}));
  // Starting from 0 makes the first time positive as well, and the strict comparison rules out two
  // rows with equal times.
  double previous = 0;
  for (const auto& o : rows) {
    const Value& r = online.as_table()->get(o.key);
    ASSERT_TRUE(r.is_table()) << o.key;
    EXPECT_EQ(Num(r, "time"), o.time);
    EXPECT_GT(Num(r, "time"), previous);
    previous = Num(r, "time");
    // Row 1 writes zeros for slots 2 to 5, yet the gift must hold one slot: an item of 0 means
    // that there is no slot.
    EXPECT_EQ(RewardGift(r), Of({{o.item, 1}})) << "online " << o.key;
    if (o.key > 1) {
      EXPECT_EQ(Columns(r).size(), 3u) << o.key;  // time, item1, num1
    }
  }
  EXPECT_EQ(FirstRecordColumns(DatasetFileText("online_reward")), SlotColumns(true));
  EXPECT_EQ(Canon(At(online, "[1].item2")), "0");
  EXPECT_EQ(Canon(At(online, "[1].tpye1")), "0");
  for (const char* name : {"level_reward", "online_reward", "monthly_signinaward"}) world::ExpectUpstreamLayout(name);
}

TEST(RewardTables, MonthlySignInGifts) {
  // Gifts by the number of days signed in. The same six stand for each of the twelve months, so
  // the loop below compares them all with this one table.
  const std::pair<int, Gift> days[] = {
      {3, Of({{1903, 5}, {222, 30}, {904, 1}, {618, 1}})},     {5, Of({{1910, 10}, {222, 100}, {904, 2}, {618, 3}})},
      {7, Of({{1910, 10}, {224, 20}, {904, 5}, {618, 5}})},    {10, Of({{1923, 10}, {224, 50}, {2150, 20}, {618, 6}})},
      {15, Of({{1923, 10}, {2161, 50}, {2150, 40}, {618, 8}})}, {20, Of({{1931, 2}, {2162, 30}, {2150, 60}, {618, 10}})},
  };
  Value sign = LoadedDataset("monthly_signinaward");
  EXPECT_EQ(KeysOf(sign), IdRun(1, 12));
  for (int month = 1; month <= 12; ++month) {
    const Value& m = sign.as_table()->get(month);
    ASSERT_TRUE(m.is_table()) << month;
    std::vector<double> counts;
    for (const auto& [count, gift] : days) {
      counts.push_back(count);
      // SigninGift may return no value. Comparing the optional directly with a gift is then simply
      // unequal, with no need to unwrap it first.
      EXPECT_EQ(social::SigninGift(sign, month, count), gift) << "month " << month << ", " << count << " days";
      ExpectSlotsFillFromOne(m.as_table()->get(count), "month " + std::to_string(month));
    }
    // The inner keys must be exactly the six day counts, so a seventh gift in some month is
    // caught.
    EXPECT_EQ(KeysOf(m), counts) << month;
  }
  // Month 1 writes the zeros that month 2 leaves out; both read as the same gifts.
  EXPECT_EQ(Columns(At(sign, "[1][3]")).size(), 15u);
  EXPECT_EQ(Canon(At(sign, "[1][3].item5")), "0");
  EXPECT_EQ(Canon(At(sign, "[1][3].num5")), "0");
  EXPECT_EQ(Canon(At(sign, "[1][3].tpye3")), "0");
  // Four filled slots with item and num make eight columns, against the fifteen of month 1.
  EXPECT_EQ(Columns(At(sign, "[2][3]")).size(), 8u);
  EXPECT_EQ(Canon(At(sign, "[2][3].tpye1")), "nil");

  EXPECT_EQ(social::SigninGift(sign, 2, 10), Of({{1923, 10}, {224, 50}, {2150, 20}, {618, 6}}));
  EXPECT_EQ(social::SigninGift(sign, 2, 4), std::nullopt);  // no gift for a count that is no key
  // Months outside 1 to 12 give no value even for a day count that exists in the real months.
  EXPECT_EQ(social::SigninGift(sign, 13, 3), std::nullopt);
  EXPECT_EQ(social::SigninGift(sign, 0, 3), std::nullopt);
}

TEST(RewardTables, SevenDayGoals) {
  struct Row {
    // One expected goal. The first number of events is the kind that the checks on the texts go
    // by.
    int day;
    std::vector<double> events;
    int task_num;
    std::vector<double> ui;
    const char* show;
  };
  const Row rows[] = {
      {1, {1, 0}, 10, {9, 0}, "@121491"},   {1, {2, 0}, 5, {37, 0}, "@434185"},   {1, {3, 0}, 30, {41, 0}, "@189056"},
      {2, {1, 0}, 10, {38, 0}, "@121491"},  {2, {4, 0}, 5, {22, 16}, "@274645"},  {2, {16, 8}, 1, {15, 0}, "@141379"},
      {3, {6, 0}, 1, {13, 0}, "@228151"},   {3, {7, 0}, 1, {24, 0}, "@327080"},   {3, {3, 0}, 50, {41, 0}, "@189056"},
      {4, {2, 0}, 5, {37, 0}, "@434185"},   {4, {8, 0}, 1, {37, 1}, "@443754"},   {4, {9, 0}, 1, {5, 0}, "@228946"},
      {5, {1, 0}, 3, {9, 0}, "@121491"},    {5, {10, 0}, 3, {38, 0}, "@323217"},  {5, {11, 0}, 3, {39, 0}, "@118264"},
      {6, {5, 5000}, 1, {22, 12}, "@504492"}, {6, {12, 0}, 1, {22, 15}, "@348680"}, {6, {4, 0}, 10, {22, 16}, "@274645"},
      {7, {15, 0}, 5, {22, 13}, "@207106"}, {7, {14, 0}, 3, {15, 0}, "@145976"},  {7, {3, 0}, 70, {41, 0}, "@189056"},
  };
  Value table = LoadedDataset("severday_task");
  world::ExpectToolLayout("severday_task");
  const auto& list = table.as_table()->array();
  ASSERT_EQ(list.size(), 21u);
  // The rows stand in the array part alone, without explicit keys, so a row's position is its only
  // number.
  EXPECT_TRUE(table.as_table()->entries().empty());
  std::map<double, std::string> show_of_kind;
  std::map<std::string, double> kind_of_show;
  for (int i = 0; i < 21; ++i) {
    const Row& want = rows[i];
    const Value& r = list[i];
    // Adds the row number, counted from 1, to each failure inside the loop body.
    SCOPED_TRACE("seven-day row " + std::to_string(i + 1));
    EXPECT_EQ(Num(r, "type"), want.day);
    EXPECT_EQ(Num(r, "type"), i / 3 + 1);  // rows 3d-2 to 3d are day d
    EXPECT_EQ(Numbers(r.as_table()->get("events")), want.events);
    EXPECT_EQ(Num(r, "task_num"), want.task_num);
    EXPECT_EQ(Numbers(r.as_table()->get("Relation_UI")), want.ui);
    EXPECT_EQ(world::Text(r, "show"), want.show);
    // Days 1 and 2 give two of item 1910, and days 3 to 7 give three of item 1923. The second item
    // is the same on each day.
    EXPECT_EQ(Num(r, "item1"), want.day <= 2 ? 1910 : 1923);
    EXPECT_EQ(Num(r, "num1"), want.day <= 2 ? 2 : 3);
    EXPECT_EQ(Num(r, "item2"), 622);
    EXPECT_EQ(Num(r, "num2"), 20);
    // One text per kind of event, and one kind per text.
    double kind = want.events[0];
    // emplace leaves an existing entry alone and returns it, so the first row of a kind sets the
    // text and later rows are compared with it. Kind 1 occurs in rows 1, 4 and 13, each time with
    // "@121491".
    auto [s, fresh_kind] = show_of_kind.emplace(kind, want.show);
    EXPECT_EQ(s->second, want.show);
    // The reverse map catches two kinds that share one text, which the first map cannot see.
    auto [k, fresh_show] = kind_of_show.emplace(want.show, kind);
    EXPECT_EQ(k->second, kind);
  }
  std::set<double> kinds;
  for (const auto& [kind, show] : show_of_kind) kinds.insert(kind);
  std::set<double> expected_kinds;
  // Kind 13 occurs in no row, which leaves fifteen kinds.
  for (int kind = 1; kind <= 16; ++kind)
    if (kind != 13) expected_kinds.insert(kind);
  EXPECT_EQ(kinds, expected_kinds);

  // The goals come back as row numbers counted from 1, so day 3 gives 7, 8 and 9.
  for (int day = 1; day <= 7; ++day)
    EXPECT_EQ(social::SevenDayGoals(table, day), (std::vector<int>{3 * day - 2, 3 * day - 1, 3 * day})) << day;
  EXPECT_TRUE(social::SevenDayGoals(table, 8).empty());
  // Kind 3 recurs with rising targets.
  std::vector<double> targets;
  // Collected in row order from rows 3, 9 and 21, so the expected vector also fixes that the
  // targets rise from day to day.
  for (const Value& r : list)
    if (Numbers(r.as_table()->get("events"))[0] == 3) targets.push_back(Num(r, "task_num"));
  EXPECT_EQ(targets, (std::vector<double>{30, 50, 70}));
}

TEST(RewardTables, AchievementsAndCollections) {
  using social::Stage;
  Value ach = LoadedDataset("achievement");
  Value coll = LoadedDataset("achievecollection");
  for (const char* name : {"achievement", "achievecollection"}) world::ExpectToolLayout(name);
  EXPECT_EQ(KeysOf(ach), (std::vector<double>{101, 104, 105, 401, 402, 403, 404, 406, 407}));

  struct Given {
    // Each reward triple is a goal followed by two amounts. The title list is held as text, so
    // that "nil" can stand for a column that is not written.
    int key, subtype;
    std::vector<std::vector<double>> reward;
    const char* titleid;  // "nil": no titleid
  };
  // Only these three rows are compared value by value. The six rows from 401 on are held to the
  // general rules and to the collections that point to them.
  const Given given[] = {
      {101, 1, {{10, 5, 5}, {20, 10, 10}, {30, 15, 20}, {40, 20, 50}, {50, 25, 50}, {60, 30, 50}, {70, 30, 50}, {75, 30, 50}},
       "{0,0,807,0,0,0,0,0}"},
      {104, 4, {{50, 10, 10}, {100, 10, 10}, {200, 10, 10}, {300, 10, 10}, {400, 10, 10}}, "{0,808,0,0,0}"},
      {105, 5, {{5, 5, 5}, {10, 10, 10}, {20, 15, 15}, {30, 20, 20}, {40, 25, 25}, {50, 30, 30}, {60, 40, 35},
                {70, 45, 40}, {80, 45, 45}, {90, 50, 50}, {100, 55, 55}},
       "nil"},
  };
  for (const Given& g : given) {
    const Value& r = ach.as_table()->get(g.key);
    SCOPED_TRACE("achievement " + std::to_string(g.key));
    ASSERT_TRUE(r.is_table());
    EXPECT_EQ(Num(r, "type"), 1);
    EXPECT_EQ(Num(r, "subtype"), g.subtype);
    EXPECT_EQ(Tuples(r.as_table()->get("reward")), g.reward);
    EXPECT_EQ(Canon(r.as_table()->get("titleid")), g.titleid);
  }
  EXPECT_EQ(Canon(At(ach, "[101].goal_kill")), "{0}");
  EXPECT_EQ(Canon(At(ach, "[101].open")), "0");
  EXPECT_EQ(Canon(At(ach, "[104].goal_kill")), "nil");  // none, like {0}
  EXPECT_EQ(Canon(At(ach, "[104].open")), "nil");

  // Every row: key = 100 x type + subtype; goals rise, amounts never fall; one title per stage or none.
  for (const auto& [key, r] : Rows(ach)) {
    SCOPED_TRACE("achievement " + std::to_string(static_cast<int>(key)));
    // For key 407 the type is 4 and the subtype 7.
    EXPECT_EQ(key, 100 * Num(r, "type") + Num(r, "subtype"));
    std::vector<std::vector<double>> reward = Tuples(r.as_table()->get("reward"));
    ASSERT_FALSE(reward.empty());
    for (std::size_t i = 0; i < reward.size(); ++i) {
      ASSERT_EQ(reward[i].size(), 3u);
      if (i > 0) {
        // Goals must rise strictly, while amounts may stay level: row 104 gives 10 and 10 at each
        // of its five goals.
        EXPECT_GT(reward[i][0], reward[i - 1][0]);
        EXPECT_GE(reward[i][1], reward[i - 1][1]);
        EXPECT_GE(reward[i][2], reward[i - 1][2]);
      }
    }
    // A row may omit its titles, but if it writes them there must be one number per stage, with 0
    // for a stage without a title. Row 101 has eight of each.
    if (Has(r, "titleid")) {
      EXPECT_EQ(Numbers(r.as_table()->get("titleid")).size(), reward.size());
    }
    for (const char* text : {"describe", "name", "show"}) EXPECT_FALSE(world::Text(r, text).empty()) << text;
  }

  // The stages with their titles; a short titleid leaves the stages it does not reach without a title.
  std::vector<Stage> stages = social::Stages(ach.as_table()->get(101));
  ASSERT_EQ(stages.size(), 8u);
  // The third number of the title list is 807, and it lands on the third stage.
  EXPECT_EQ(stages[2], (Stage{30, 15, 20, 807}));
  EXPECT_EQ(stages[7], (Stage{75, 30, 50, 0}));
  for (const Stage& s : social::Stages(ach.as_table()->get(105))) EXPECT_EQ(s.title, 0);
  // The row is written inline because no titleid in the table is shorter than its reward list, so
  // the dataset could not exercise this case.
  dataset::ParseResult short_titles =
      dataset::ParseChunk("return {reward = {{1,1,1},{2,2,2},{3,3,3}}, titleid = {0,9}}", "row");
  ASSERT_EQ(short_titles.status, dataset::ParseStatus::Ok);
  EXPECT_EQ(social::Stages(short_titles.value),
            (std::vector<Stage>{{1, 1, 1, 0}, {2, 2, 2, 9}, {3, 3, 3, 0}}));

  struct Collection {
    // The item ids run from first to last, both included.
    int key, achieveid, first, last;
    const char* pic;
  };
  // The achievement ids are not a fixed distance from the keys: key 5 goes with 404 but key 6 with
  // 406, as there is no 405.
  const Collection collections[] = {{2, 401, 5000, 5007, "badge_4"}, {3, 402, 5008, 5015, "badge_5"},
                                    {4, 403, 5016, 5023, "badge_6"}, {5, 404, 5024, 5029, "badge_7"},
                                    {6, 406, 5030, 5038, "badge_8"}, {7, 407, 5039, 5048, "badge_9"}};
  EXPECT_EQ(KeysOf(coll), IdRun(2, 7));
  EXPECT_TRUE(coll.as_table()->get(1).is_nil());
  // Carried from one collection to the next, so the runs must join without gap or overlap: the
  // first ends at 5007 and the second has to start at 5008. The collections must therefore be
  // visited in key order.
  double next_item = 5000;
  for (const Collection& c : collections) {
    const Value& r = coll.as_table()->get(c.key);
    SCOPED_TRACE("collection " + std::to_string(c.key));
    ASSERT_TRUE(r.is_table());
    EXPECT_EQ(Num(r, "achieveid"), c.achieveid);
    // The referenced achievement has to exist, since its stages are read further down.
    EXPECT_TRUE(ach.as_table()->get(c.achieveid).is_table());
    std::vector<double> items = Numbers(r.as_table()->get("items"));
    EXPECT_EQ(items, IdRun(c.first, c.last));
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.front(), next_item);  // each run starts right after the one before
    next_item = items.back() + 1;
    EXPECT_EQ(world::Text(r, "pic"), c.pic);
    EXPECT_EQ(Num(r, "rank"), c.key - 1);
    EXPECT_EQ(Num(r, "drop"), 300);
    EXPECT_FALSE(world::Text(r, "title").empty());
    // The tied achievement of ours counts the collected items: its last stage is the whole set.
    std::vector<Stage> s = social::Stages(ach.as_table()->get(c.achieveid));
    ASSERT_FALSE(s.empty());
    // Collection 5 holds items 5024 to 5029, so the last goal of achievement 404 must be 6. Adding
    // an item without raising that goal fails here.
    EXPECT_EQ(s.back().goal, static_cast<double>(items.size()));
  }
  EXPECT_EQ(Canon(At(coll, "[2].newflag")), "0");
  EXPECT_EQ(Canon(At(coll, "[3].newflag")), "nil");
  // Collections 2 and 3 share the texts of maps 2 and 3.
  Value maps = LoadedDataset("mapsetting");
  // The text ids are fixed first, so the two comparisons with the map table that follow cannot
  // succeed on a pair of missing values.
  EXPECT_EQ(Canon(At(coll, "[2].describe")), "\"@234586\"");
  EXPECT_EQ(Canon(At(coll, "[3].describe")), "\"@239613\"");
  EXPECT_EQ(At(coll, "[2].describe"), At(maps, "[2].desc"));
  EXPECT_EQ(At(coll, "[3].describe"), At(maps, "[3].desc"));
  // Collections 4 to 7 name the rift maps: the same text as the rift row of the same key, so one slot.
  Value rifts = LoadedDataset("rift");
  for (int key = 4; key <= 7; ++key) {
    const std::string path = "[" + std::to_string(key) + "]";
    EXPECT_EQ(At(coll, path + ".describe"), At(rifts, path + ".desc1")) << key;
    // Two absent columns would compare equal above, so the value must also be a text.
    EXPECT_TRUE(At(coll, path + ".describe").is_text()) << key;
  }
  // Holds the gap between 404 and 406 open, in agreement with the key list at the start of the
  // test.
  EXPECT_FALSE(ach.as_table()->has(Value(405)));
}

TEST(RewardTables, ReaderClassesAsTheExportListGivesThem) {
  // The class names follow no single pattern: level_reward becomes LevelReward, while
  // severday_task keeps its underscore. They are therefore listed one by one.
  ExpectExportRows({{"level_reward", 1, "LevelReward", true, false},
                    {"online_reward", 1, "OnlineReward", true, false},
                    {"monthly_signinaward", 1, "MonthlySigninaward", true, false},
                    {"severday_task", 1, "Severday_task", true, false},
                    {"achievement", 1, "Achievement", true, false},
                    {"achievecollection", 1, "Achievecollection", true, false}});
  // The first records name every slot column, so the classes carry all fifteen.
  for (const char* name : {"level_reward", "online_reward"}) {
    const std::string cls = ReaderClassText(name);
    for (int k = 1; k <= 5; ++k)
      for (const char* c : {"item", "num", "tpye"})
        EXPECT_NE(cls.find("private int m_" + std::string(c) + std::to_string(k) + " = 0;"), std::string::npos)
            << name << " " << c << k;
  }
  // A month's entries are keyed by day count: the class carries the month id and no column member.
  const std::string month = ReaderClassText("monthly_signinaward");
  EXPECT_NE(month.find("m_id"), std::string::npos);
  // Slot columns lie one level deeper here, below the day count, so a member for one of them would
  // mean that the nesting had been lost.
  EXPECT_EQ(month.find("m_item1"), std::string::npos);
  for (const char* hook : {"reward", "titleid", "goal_kill"})
    EXPECT_NE(ReaderClassText("achievement").find(std::string("onLoadComplexField_") + hook), std::string::npos) << hook;
}

}  // namespace
}  // namespace shipdata::data_test::rewards
