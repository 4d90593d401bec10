// Instance steps, clear grades and the coefficient table of the sample client: the given rows through both
// readers, the kill invariant over the step pairs, the grade of a clear time and the coefficient rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/console.h"
#include "dataset/parser.h"
#include "dataset/serializer.h"
#include "desk/csharp_gen.h"
#include "desk/export_list.h"
#include "sample_data.h"
#include "world_rows.h"

namespace shipdata::data_test::instances {
namespace {

// Set-up key, completion key: the steps whose two rows the tables pair.
std::vector<std::pair<int, int>> StepPairs() {
  std::vector<std::pair<int, int>> pairs;
  for (int s = 1; s <= 5; ++s) pairs.emplace_back(s, s + 2);
  // From set-up 6 on the completion key lies 3 ahead instead of 2. The completion keys therefore
  // run 3 to 7 and then 9 to 21, which leaves completion row 8 without a set-up row.
  for (int s = 6; s <= 18; ++s) pairs.emplace_back(s, s + 3);
  // Step 25 has the same key in both tables. Set-up row 11348 is in no pair, so the pairwise
  // checks do not reach it.
  pairs.emplace_back(25, 25);
  return pairs;
}

// Per-monster counts of a spawn list or a kill list.
std::map<double, double> Counts(const std::vector<std::vector<double>>& tuples) {
  // Only the first two numbers of a tuple are read, kind and count, so spawn tuples with
  // coordinates and plain kill tuples both fit. Repeated kinds add up: set-up row 1 spawns 663
  // once and 659 at four points with 1 each, which gives {659: 4, 663: 1}, the same as completion
  // row 3. The map sorts by kind, so comparing two results ignores list order. A tuple with fewer
  // than two numbers makes at() throw.
  std::map<double, double> counts;
  for (const auto& t : tuples) counts[t.at(0)] += t.at(1);
  return counts;
}

// Kinds in the order they first occur.
std::vector<double> Kinds(const std::vector<std::vector<double>>& tuples) {
  // A vector with a linear search keeps the order of first occurrence, which a set would lose.
  // Set-up row 1 gives 663, 659.
  std::vector<double> kinds;
  for (const auto& t : tuples)
    if (std::find(kinds.begin(), kinds.end(), t.at(0)) == kinds.end()) kinds.push_back(t.at(0));
  return kinds;
}

// The order of the enumerators matters: GradeOf casts the index of a bound to a Grade, and RateOf
// uses the Grade as an index into its rate columns. Reordering or inserting a grade means changing
// both arrays and the rate list in the row test.
enum class Grade { S, A, B, C, D };

// The grade of a clear time t (seconds) on a dungeonschallenge row: the first bound that t is within, a
// bound itself included; none above `time_5`.
std::optional<Grade> GradeOf(const Value& row, double t) {
  // The bounds must stand in ascending order, since the first match wins. On row 101, 601 fails
  // 600 and passes 900, so index 1 gives A. There is no lower limit, so zero and negative times
  // earn S.
  const char* bounds[] = {"time_1", "time_2", "time_3", "time_4", "time_5"};
  for (int i = 0; i < 5; ++i)
    if (t <= Num(row, bounds[i])) return static_cast<Grade>(i);
  return std::nullopt;
}

double RateOf(const Value& row, Grade g) {
  // Same order as Grade, best grade first.
  const char* rates[] = {"s_rate", "a_rate", "b_rate", "c_rate", "d_rate"};
  return Num(row, rates[static_cast<int>(g)]);
}

// The cast drops the fraction digits that std::to_string prints for a double, so key 101 reads
// "101" in a failure message and not "101.000000".
std::string KeyText(double key) { return std::to_string(static_cast<long long>(key)); }

TEST(InstanceSteps, GivenRowsThroughBothReaders) {
  Value init = LoadedDataset("copymapScheduleInit");
  Value settle = LoadedDataset("copymapScheduleSettle");
  // The expected text tells apart values that are easily confused: "0" in quotes is text while a
  // bare 0 is a number, {0} is a table holding one zero, and nil is a column the row does not
  // have. The pointers refer to the two locals above, which outlive the array.
  struct Given {
    const Value* dataset;
    const char* path;
    const char* canon;
  } given[] = {
      {&init, "[1].addmonster[1]", "{663,1,68,38}"},
      {&init, "[1].addmonster", "{{663,1,68,38},{659,1,64,45},{659,1,65,37},{659,1,62,34},{659,1,63,36}}"},
      {&init, "[1].openthedoor1", "\"0\""}, {&init, "[1].openthedoor3", "\"0\""}, {&init, "[1].openthedoor4", "0"},
      {&init, "[1].play_show1", "21014"}, {&init, "[1].play_show2", "0"}, {&init, "[1].addcollect", "{0}"},
      {&init, "[1].progress", "{0}"}, {&init, "[1].elite", "{0}"}, {&init, "[1].monster", "{0}"},
      {&init, "[1].coordinate", "{0}"}, {&init, "[1].radius", "0"}, {&init, "[1].boss", "0"},
      {&init, "[1].pathfinding", "{66,40}"}, {&init, "[3].radius", "2"}, {&init, "[2].openthedoor1", "nil"},
      {&init, "[2].pathfinding", "nil"},
      {&init, "[11348].addmonster", "{{6002,1,91,66},{6002,1,100,69},{6002,1,98,77},{6005,1,91,72}}"},
      {&init, "[11348].pathfinding", "{91,67}"},
      {&settle, "[3].killmonster", "{{659,4},{663,1}}"}, {&settle, "[5].killmonster", "{{578,5},{577,4},{511,1}}"},
      {&settle, "[8].killmonster", "{{326,1}}"}, {&settle, "[26].killmonster", "{{326,1}}"},
      {&settle, "[203].killmonster", "{{659,3}}"}, {&settle, "[204].killmonster", "{{659,3}}"},
      {&settle, "[11500]", R"({"iskillall"=1})"}, {&settle, "[1].collect", "{0}"}, {&settle, "[1].countdown", "0"},
      {&settle, "[1].task", "0"}, {&settle, "[1].iskillall", "0"}, {&settle, "[2].collect", "nil"},
  };
  for (const Given& g : given) EXPECT_EQ(Canon(At(*g.dataset, g.path)), g.canon) << g.path;
  // Row 3: 577 at two points with 2 each, 578 at three with 2, 2 and 1, 511 at one with 1.
  auto spawns = Tuples(At(init, "[3].addmonster"));
  // The coordinates are dropped but order and repeats are kept, so this pins the single spawn
  // points. Summed, they are 577 four times, 578 five times and 511 once, the kill list of
  // completion row 5.
  std::vector<std::vector<double>> kinds_counts;
  for (const auto& q : spawns) kinds_counts.push_back({q.at(0), q.at(1)});
  EXPECT_EQ(kinds_counts, (std::vector<std::vector<double>>{
                              {577, 2}, {577, 2}, {578, 2}, {578, 2}, {578, 1}, {511, 1}}));
}

TEST(InstanceSteps, KeysAreTwoSpacesWithTheirGaps) {
  std::vector<double> init_keys, settle_keys;
  // Both lists are built in ascending order and compared as sequences, so a missing key, an extra
  // key or a changed order fails.
  for (int k = 1; k <= 18; ++k) init_keys.push_back(k);
  init_keys.push_back(25);
  init_keys.push_back(11348);
  for (int k = 1; k <= 22; ++k) settle_keys.push_back(k);
  for (int k : {25, 26, 201, 202, 203, 204, 205, 206, 207, 11500}) settle_keys.push_back(k);
  Value init = LoadedDataset("copymapScheduleInit");
  Value settle = LoadedDataset("copymapScheduleSettle");
  EXPECT_EQ(KeysOf(init), init_keys);
  EXPECT_EQ(KeysOf(settle), settle_keys);
  // Looking up a key inside a gap must give nil. The keys tried are at or near the edges of the
  // gaps, such as 19 just after 18 and 24 just before 25.
  for (int k : {19, 24}) EXPECT_TRUE(init.as_table()->get(k).is_nil());
  for (int k : {23, 24, 27, 200}) EXPECT_TRUE(settle.as_table()->get(k).is_nil());
}

TEST(InstanceSteps, RowsHoldWhatTheirTablesSay) {
  Value init = LoadedDataset("copymapScheduleInit");
  for (const auto& [key, row] : Rows(init)) {
    std::string at = "copymapScheduleInit[" + KeyText(key) + "]";
    std::vector<std::string> columns = Columns(row);
    // Row 1 is the wide row and only its column count is checked here. The other rows must have
    // exactly the named columns, so a new column in any of them fails.
    if (key == 1) EXPECT_EQ(columns.size(), 19u);
    else if (key == 3) EXPECT_EQ(columns, (std::vector<std::string>{"addmonster", "radius"}));
    else if (key == 11348) EXPECT_EQ(columns, (std::vector<std::string>{"addmonster", "pathfinding"}));
    else EXPECT_EQ(columns, (std::vector<std::string>{"addmonster"})) << at;
    auto spawns = Tuples(row.as_table()->get("addmonster"));
    // An empty list would let the loop below pass without checking anything.
    EXPECT_FALSE(spawns.empty()) << at;
    for (const auto& q : spawns) {
      // This has to be an ASSERT because the lines below index q without a bounds check. A failure
      // ends the whole test, so later rows and the completion table are then not examined.
      ASSERT_EQ(q.size(), 4u) << at;
      EXPECT_TRUE(q[1] == 1 || q[1] == 2) << at;
      // The last two numbers of a spawn tuple must be whole, which holds when floor leaves them
      // unchanged.
      EXPECT_TRUE(q[2] == std::floor(q[2]) && q[3] == std::floor(q[3])) << at;
    }
    // By the column checks above, this can apply only to row 1 and row 11348.
    if (Has(row, "pathfinding")) {
      EXPECT_EQ(Numbers(row.as_table()->get("pathfinding")).size(), 2u) << at;
    }
  }
  Value settle = LoadedDataset("copymapScheduleSettle");
  for (const auto& [key, row] : Rows(settle)) {
    std::vector<std::string> columns = Columns(row);
    // Row 11500 is the one row whose only column is iskillall. It has no kill list, which code
    // walking all completion rows has to allow for.
    if (key == 1) EXPECT_EQ(columns.size(), 7u);
    else if (key == 11500) EXPECT_EQ(columns, (std::vector<std::string>{"iskillall"}));
    else EXPECT_EQ(columns, (std::vector<std::string>{"killmonster"})) << "copymapScheduleSettle[" << key << "]";
  }
}

TEST(InstanceSteps, ACompletionRowCountsWhatItsSetUpRowSpawns) {
  Value init = LoadedDataset("copymapScheduleInit");
  Value settle = LoadedDataset("copymapScheduleSettle");
  for (const auto& [s, c] : StepPairs()) {
    auto spawns = Tuples(init.as_table()->get(s).as_table()->get("addmonster"));
    auto kills = Tuples(settle.as_table()->get(c).as_table()->get("killmonster"));
    // Totals per kind are compared, not the lists, because a kind may be spread over several spawn
    // points but stands once in the kill list.
    EXPECT_EQ(Counts(spawns), Counts(kills)) << "set-up " << s << " / completion " << c;
    // Counts merges equal kinds, so its size falls below the list length as soon as a kind occurs
    // twice. {{659,4},{663,1}} gives 2 and 2.
    EXPECT_EQ(Counts(kills).size(), kills.size()) << "completion " << c << " names a kind twice";
  }
  // The kill list need not follow the spawn order.
  for (auto [s, c] : {std::pair{3, 5}, std::pair{9, 12}, std::pair{11, 14}}) {
    auto spawns = Tuples(init.as_table()->get(s).as_table()->get("addmonster"));
    auto kills = Tuples(settle.as_table()->get(c).as_table()->get("killmonster"));
    // The totals of these pairs already matched above, so only the order can differ. Set-up 3
    // spawns 577, 578, 511 while completion 5 lists 578, 577, 511.
    EXPECT_NE(Kinds(spawns), Kinds(kills)) << "set-up " << s << " / completion " << c;
  }
  // Every monster a set-up row spawns is one that some completion row names, so the references checked on
  // the kill lists cover the spawn lists too.
  std::set<double> named;
  // Row 11500 has no killmonster column, so this loop relies on Tuples accepting a nil value.
  for (const auto& [key, row] : Rows(settle))
    for (const auto& [kind, n] : Counts(Tuples(row.as_table()->get("killmonster")))) named.insert(kind);
  // The check runs one way: a completion row may name a kind that no set-up row spawns. It also
  // covers set-up row 11348, whose kinds 6002 and 6005 no pair compares.
  for (const auto& [key, row] : Rows(init))
    for (double kind : Kinds(Tuples(row.as_table()->get("addmonster"))))
      EXPECT_TRUE(named.count(kind)) << "copymapScheduleInit[" << key << "] spawns " << kind;
}

TEST(ClearGrades, RowsGivenAndTheRulesOfEveryRow) {
  Value challenge = LoadedDataset("dungeonschallenge");
  struct Row {
    int key;
    double exp, gold, t1, t2, t3, t4, e1;
  } given[] = {{101, 3600, 300, 600, 900, 1500, 2000, 1216},
               {102, 6000, 300, 300, 600, 900, 1500, 1220},
               {103, 7200, 500, 600, 900, 1500, 2000, 1224},
               {104, 8400, 500, 300, 600, 900, 1500, 1232}};
  EXPECT_EQ(KeysOf(challenge), (std::vector<double>{101, 102, 103, 104}));
  for (const Row& g : given) {
    Value row = challenge.as_table()->get(g.key);
    // Num needs a real row, so a missing key stops the test here.
    ASSERT_TRUE(row.is_table()) << g.key;
    EXPECT_EQ(Num(row, "exp_reward"), g.exp) << g.key;
    EXPECT_EQ(Num(row, "gold_reward"), g.gold) << g.key;
    EXPECT_EQ((std::vector<double>{Num(row, "time_1"), Num(row, "time_2"), Num(row, "time_3"), Num(row, "time_4")}),
              (std::vector<double>{g.t1, g.t2, g.t3, g.t4}))
        << g.key;
    EXPECT_EQ(Num(row, "reward_E1"), g.e1) << g.key;
  }
  // Row 101 has giftid with the value 0, while the other rows lack the column altogether. Zero and
  // absent are different states.
  EXPECT_EQ(Canon(At(challenge, "[101].giftid")), "0");
  for (int key : {102, 103, 104}) EXPECT_FALSE(Has(challenge.as_table()->get(key), "giftid")) << key;
  for (const auto& [key, row] : Rows(challenge)) {
    std::string at = "dungeonschallenge[" + KeyText(key) + "]";
    const Value& name = row.as_table()->get("name");
    EXPECT_TRUE(name.is_text() && !name.as_text().empty()) << at;
    // Starting from 0 makes the first bound positive as well. The rise must be strict: with two
    // equal bounds GradeOf would stop at the earlier one and the later grade could not be earned.
    double previous = 0;
    for (const char* bound : {"time_1", "time_2", "time_3", "time_4", "time_5"}) {
      EXPECT_GT(Num(row, bound), previous) << at << "." << bound;
      previous = Num(row, bound);
    }
    // After the loop previous holds time_5, the limit above which GradeOf gives no grade.
    EXPECT_EQ(previous, 99999) << at;
    // Listed in Grade order. Exact comparison works because a decimal such as 1.1, read from the
    // data or written here, becomes the same nearest double.
    const double rates[] = {1.1, 1, 0.9, 0.8, 0.7};
    for (int g = 0; g < 5; ++g) EXPECT_EQ(RateOf(row, static_cast<Grade>(g)), rates[g]) << at;
    // The E rewards step by 100 from the first. Row 101 starts at 1216, so the others are 1316,
    // 1416 and 1516.
    for (int i = 2; i <= 4; ++i)
      EXPECT_EQ(Num(row, ("reward_E" + std::to_string(i)).c_str()), Num(row, "reward_E1") + 100 * (i - 1)) << at;
    EXPECT_EQ((std::vector<double>{Num(row, "reward_R1"), Num(row, "reward_R2"), Num(row, "reward_R3"),
                                   Num(row, "reward_R4")}),
              (std::vector<double>{5000, 3000, 5000, 99999}))
        << at;
  }
}

TEST(ClearGrades, AClearTimeEarnsTheFirstBoundItIsWithin) {
  Value challenge = LoadedDataset("dungeonschallenge");
  // Most cases sit on a bound or just past it. On row 101, 2000 equals time_4 and earns C, 2001
  // falls through to D, and 100000 exceeds 99999 and earns nothing.
  struct Case {
    int row;
    double time;
    std::optional<Grade> grade;
  } cases[] = {
      {101, 600, Grade::S},   {101, 601, Grade::A},       {101, 2000, Grade::C}, {101, 2001, Grade::D},
      {101, 99999, Grade::D}, {101, 100000, std::nullopt}, {102, 300, Grade::S},  {102, 1501, Grade::D},
      {101, 0, Grade::S},     {101, -5, Grade::S},         {103, 1500, Grade::B}, {104, 900, Grade::B},
  };
  for (const Case& c : cases) {
    Value row = challenge.as_table()->get(c.row);
    EXPECT_EQ(GradeOf(row, c.time), c.grade) << "row " << c.row << ", " << c.time << " s";
  }
  // Both helpers chained: 601 gives A, whose a_rate is 1. The dereference needs a time no greater
  // than time_5, since GradeOf returns nullopt beyond it.
  EXPECT_EQ(RateOf(challenge.as_table()->get(101), *GradeOf(challenge.as_table()->get(101), 601)), 1);
}

// The value lists in the next test are matched to these names by position, so reordering the names
// means reordering every list.
const char* kIndexColumns[] = {
    "DemonDamLv",        "DemonResLv",      "DemonHPLv",          "DemonDamWave",
    "DemonResWave",      "DemonHPWave",     "RiftDamLv",          "RiftResLv",
    "RiftHPLv",          "HeroDgDamLv",     "HeroDgHPLv",         "HeroDgDropLv",
    "OffLineExpFree",    "OffLineExpGold",  "OffLineGoldCost",    "OffLineExpDiamond",
    "OffLineDiamondCost", "OffLineExpunbundlingDiamond", "OffLineunbundlingDiamondCost", "question_exp",
    "question_money",    "maze_kill",       "maze_stay"};

TEST(Coefficients, GivenRowsKeepTheirWrittenValues) {
  Value index = LoadedDataset("indexFunction");
  // Row 1 to 4 and 75 in column order, with every digit.
  const std::map<int, std::vector<double>> given = {
      {1, {0.5, 1, 0.5, 1, 0.44, 1, 1, 1, 1, 1.45, 1.6, 0.93, 5, 10, 1500, 20, 2, 30, 1.5, 60, 2500, 1, 1}},
      {2, {0.609607188804495, 1, 0.605029940119761, 2, 0.48, 2, 1.21921437760899, 1, 1.21005988023952, 2.11, 2.56,
           2.26, 8, 16, 1500, 32, 2, 48, 1.5, 60, 2500, 1, 1}},
      {3, {0.722416773877154, 1, 0.711736526946108, 3, 0.52, 3, 1.44483354775431, 1, 1.42347305389222, 3.05, 4.1,
           3.8, 11, 22, 1500, 44, 2, 66, 1.5, 60, 2500, 1, 1}},
      {4, {0.838428755217979, 1, 0.820119760479042, 4, 0.56, 4, 1.67685751043596, 1, 1.64023952095808, 4.42, 6.55,
           5.53, 14, 28, 1500, 56, 2, 84, 1.5, 120, 2500, 1, 1}},
      {75, {27.8096338040352, 5, 44.604115394265, 60, 1, 180, 55.6192676080703, 1, 89.20823078853, 6.42, 10.49,
            7.53, 3000, 6000, 7500, 12000, 2, 18000, 1.5, 2100, 2500, 650, 26}},
  };
  for (const auto& [key, values] : given) {
    Value row = index.as_table()->get(key);
    ASSERT_TRUE(row.is_table()) << key;
    // The loop runs over the values, so a list must not be longer than kIndexColumns, and a
    // shorter one leaves its last columns unchecked.
    for (std::size_t i = 0; i < values.size(); ++i)
      EXPECT_EQ(Num(row, kIndexColumns[i]), values[i]) << "indexFunction[" << key << "]." << kIndexColumns[i];
  }
  // Written 55.6192676080703, though twice the written 27.8096338040352 is 55.6192676080704.
  EXPECT_NE(Num(index.as_table()->get(75), "RiftDamLv"), 2 * Num(index.as_table()->get(75), "DemonDamLv"));
}

TEST(Coefficients, EveryRowObeysTheRules) {
  Value index = LoadedDataset("indexFunction");
  std::vector<double> keys;
  for (int k = 1; k <= 75; ++k) keys.push_back(k);
  EXPECT_EQ(KeysOf(index), keys);
  auto rows = Rows(index);
  for (const auto& [key, row] : rows) {
    std::string at = "indexFunction[" + KeyText(key) + "]";
    EXPECT_EQ(Columns(row).size(), 23u) << at;
    // The tolerance is relative. On row 75 it is about 5.6e-13, which covers the 1e-13 gap between
    // the written value and the doubled one.
    EXPECT_NEAR(Num(row, "RiftDamLv"), 2 * Num(row, "DemonDamLv"), 1e-14 * Num(row, "RiftDamLv")) << at;
    EXPECT_NEAR(Num(row, "RiftHPLv"), 2 * Num(row, "DemonHPLv"), 1e-14 * Num(row, "RiftHPLv")) << at;
    EXPECT_EQ(Num(row, "RiftResLv"), 1) << at;
    // The three offline amounts are fixed multiples of the free one. Row 2 has 8 free, then 16, 32
    // and 48.
    EXPECT_EQ(Num(row, "OffLineExpGold"), 2 * Num(row, "OffLineExpFree")) << at;
    EXPECT_EQ(Num(row, "OffLineExpDiamond"), 4 * Num(row, "OffLineExpFree")) << at;
    EXPECT_EQ(Num(row, "OffLineExpunbundlingDiamond"), 6 * Num(row, "OffLineExpFree")) << at;
    EXPECT_EQ(Num(row, "OffLineDiamondCost"), 2) << at;
    EXPECT_EQ(Num(row, "OffLineunbundlingDiamondCost"), 1.5) << at;
    EXPECT_EQ(Num(row, "question_money"), 2500) << at;
    EXPECT_LE(Num(row, "DemonResWave"), 1) << at;
    // 15 significant digits at most: the shortest text that reads back has no more.
    for (const char* column : kIndexColumns) {
      char text[40];
      // Precision grows until the text reads back as exactly the same double, and 17 digits are
      // enough for any finite one. 0.609607188804495 stops at 15, while a computed sum such as 0.1
      // + 0.2 would need 17 and fail.
      for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, Num(row, column));
        if (std::strtod(text, nullptr) == Num(row, column)) {
          EXPECT_LE(digits, 15) << at << "." << column;
          break;
        }
      }
    }
    // The first four rows follow straight lines. Row 3 gives 0.44 + 0.04 * 2 = 0.52 and 5 + 3 * 2
    // = 11. The fractional column is compared with a tolerance because the sum can round
    // differently from the written decimal.
    if (key <= 4) {
      EXPECT_EQ(Num(row, "DemonDamWave"), key) << at;
      EXPECT_EQ(Num(row, "DemonHPWave"), key) << at;
      EXPECT_NEAR(Num(row, "DemonResWave"), 0.44 + 0.04 * (key - 1), 1e-12) << at;
      EXPECT_EQ(Num(row, "OffLineExpFree"), 5 + 3 * (key - 1)) << at;
    }
  }
  // From row 4 to row 75 every other column rises (never falls).
  const std::set<std::string> fixed = {"RiftResLv", "OffLineDiamondCost", "OffLineunbundlingDiamondCost",
                                       "question_money"};
  // Index 4 is key 5, so the first comparison is row 5 against row 4. This relies on the rows
  // standing in key order, as checked at the top.
  for (std::size_t i = 4; i < rows.size(); ++i)
    for (const char* column : kIndexColumns) {
      // These columns were already held to one constant value in every row above, so skipping them
      // loses nothing.
      if (fixed.count(column)) continue;
      EXPECT_GE(Num(rows[i].second, column), Num(rows[i - 1].second, column))
          << "indexFunction[" << rows[i].first << "]." << column;
    }
}

// A rewrite in the tool layout keeps every coefficient as written.
TEST(Coefficients, ARewriteKeepsEveryValue) {
  Value index = LoadedDataset("indexFunction");
  dataset::ParseResult again = dataset::ParseChunk(dataset::DatasetFileText("indexFunction", index), "indexFunction");
  // The parse must succeed before its value means anything, and the parser's own message is shown
  // if it does not.
  ASSERT_EQ(again.status, dataset::ParseStatus::Ok) << again.error;
  EXPECT_EQ(Canon(again.value), Canon(index));
}

// The member types come from the data: `a_rate` is 1 on every row, so CopyReward reads it as an int.
TEST(InstanceReaders, ClassesAndOptionsFollowTheData) {
  // Calls are grouped by dataset so that the check below can demand exactly one reader class for
  // each.
  std::map<std::string, std::vector<desk::ExportCall>> calls;
  for (const desk::ExportCall& c : desk::ExportList()) calls[c.dataset].push_back(c);
  struct Expect {
    const char* dataset;
    const char* class_name;
    bool gc;
  } expected[] = {{"copymapScheduleInit", "CopymapScheduleInit", false},
                  {"copymapScheduleSettle", "CopymapScheduleSettle", false},
                  {"dungeonschallenge", "CopyReward", true},
                  {"indexFunction", "IndexFunction", false}};
  for (const Expect& e : expected) {
    // operator[] makes an empty list for a dataset that was not exported, so that case fails here
    // with size 0. Stopping also protects the access to element 0 below.
    ASSERT_EQ(calls[e.dataset].size(), 1u) << e.dataset;
    const desk::ExportCall& c = calls[e.dataset][0];
    EXPECT_EQ(c.class_name, e.class_name);
    EXPECT_TRUE(c.contain_id && c.need_cache) << e.dataset;
    EXPECT_EQ(c.gc_cache, e.gc) << e.dataset;
    EXPECT_TRUE(c.trimmed_columns.empty()) << e.dataset;
  }
  // The space at the end of each member text closes the name, so a longer name with the same
  // beginning does not match. RiftDamLv is 1 on row 1 but 1.21921437760899 on row 2 and must be a
  // float, so the first row alone does not settle a type. giftid must appear although only row 101
  // has it.
  struct Member {
    const char* dataset;
    const char* class_name;
    const char* member;
  } members[] = {{"dungeonschallenge", "CopyReward", "public int a_rate "},
                 {"dungeonschallenge", "CopyReward", "public float s_rate "},
                 {"dungeonschallenge", "CopyReward", "public int giftid "},
                 {"indexFunction", "IndexFunction", "public int DemonResLv "},
                 {"indexFunction", "IndexFunction", "public int OffLineDiamondCost "},
                 {"indexFunction", "IndexFunction", "public float OffLineunbundlingDiamondCost "},
                 {"indexFunction", "IndexFunction", "public float RiftDamLv "}};
  for (const Member& m : members) {
    Value data = LoadedDataset(m.dataset);
    // The name entry is added to the loaded table before the class is rendered from it.
    data.as_table()->set("__name", Value(std::string(m.dataset)));
    desk::CSharpDefineOptions options;
    options.datasetName = m.class_name;
    // The same two flags that the loop above requires of the export calls.
    options.containId = options.needCache = true;
    Console console = Console::Capturing();
    auto cls = desk::RenderReaderClass(data, options, console);
    // A render without a result stops the test before cls is dereferenced.
    ASSERT_TRUE(cls) << m.dataset;
    EXPECT_NE(cls->text.find(m.member), std::string::npos) << m.class_name << " lacks '" << m.member << "'";
  }
}

}  // namespace
}  // namespace shipdata::data_test::instances
