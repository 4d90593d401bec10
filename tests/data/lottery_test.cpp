// The draw tables of the sample client: the lottery, its copy without binding, the tower lottery and the
// divination draw. Each is read by the desk parser and the VM (which agree); the given rows come from tables,
// and the pools a host draws from are gathered here as it gathers them.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "file_checks.h"
#include "live_ops_rows.h"
#include "world_data.h"

namespace shipdata::data_test::lottery {
namespace {

// Both pool builders fill this row by row. Each field starts at zero or empty, so the entry that a
// map's operator[] creates for a new pool is ready for its first row.
struct Pool {
  double pool_weight = 0;  // the group's weight as a pool (divine), 0 where a dataset has none
  double total = 0;        // the sum of its members' weights
  // Row keys in the order the rows were visited, not item ids, so two rows with the same item stay
  // two members. The tests take front() and back() as the lowest and highest key, which relies on
  // rows arriving in ascending key order.
  std::vector<double> members;
};

// The pools of a dataset keyed by integers: by `group` column, or one pool of every row when none.
std::map<double, Pool> Pools(const Value& dataset, const char* weight, const char* group) {
  // An ordered map, so a loop over the pools goes by ascending pool id; the tower test needs that
  // to check that each pool starts where the one before it ended.
  std::map<double, Pool> out;
  for (const auto& [key, r] : Rows(dataset)) {
    // A null group sends every row to key 0, which is why callers passing nullptr read the result
    // at [0]. With a column, the cell is the key: LotteryForTower row 7 has Pool_id 2 and lands in
    // out[2]. pool_weight keeps its 0 here.
    Pool& p = out[group ? Num(r, group) : 0];
    p.total += Num(r, weight);
    p.members.push_back(key);
  }
  return out;
}

// The divination pools: one per group, carrying the group's pool weight, which every member repeats.
std::map<double, Pool> DivinePools(const Value& divine) {
  std::map<double, Pool> out;
  for (const InnerRow& row : InnerRows(divine)) {
    Pool& p = out[row.outer];
    // The member list is empty just for a group's first row, so this has to run before the
    // push_back below. Moved after it, the pool weight would stay 0 and the comparison would fail.
    if (p.members.empty()) p.pool_weight = Num(row.record, "Pool_weight");
    // The first member is compared with its own value and passes; a later member that disagrees is
    // reported by group and key. This has to be an EXPECT: a fatal ASSERT returns without a value,
    // which does not compile in a function returning a map.
    EXPECT_EQ(Num(row.record, "Pool_weight"), p.pool_weight) << "divine[" << row.outer << "][" << row.inner << "]";
    p.total += Num(row.record, "Item_weight");
    p.members.push_back(row.inner);
  }
  return out;
}

// The order matters, because the list is compared as a whole with the columns of the file's first
// record. The spellings are the table's own, Item_numberMix included, and the reader class test
// builds its member names from them.
const std::vector<std::string> kLotteryColumns = {"Item_id",           "Item_weight1",   "Item_weight2",
                                                  "Item_numberMix",    "Item_numberMax", "Is_binded",
                                                  "Pool_times_perday", "Need_broadcast", "Is_show"};
// One Item_weight stands where the lottery has two, there is no Is_show, and the minimum is spelt
// Item_numberMin here, so the two column lists cannot be shared.
const std::vector<std::string> kBkColumns = {"Item_id",   "Item_weight",       "Item_numberMin", "Item_numberMax",
                                             "Is_binded", "Pool_times_perday", "Need_broadcast"};
// Need_brodcast is spelt without the "a" here and in the divine columns, unlike Need_broadcast in
// the two lists above. A lookup with the other spelling would ask for a different column.
const std::vector<std::string> kTowerColumns = {
    "Pool_id",   "Pool_times_perday", "Item_id", "Item_number", "Item_weight", "Need_brodcast",
    "Is_binded", "Is_record",         "Is_win",  "for_1",       "for_10",      "for_50"};
// Used for the sparse record check alone. The order of the first divine record is fixed by the
// literal text that the divine test compares.
const std::vector<std::string> kDivineColumns = {
    "Pool_weight",   "Pool_times_perday", "Item_id",          "Item_number", "Item_weight",
    "Need_brodcast", "Need_onboard",      "Is_binded",        "Is_flash",    "Is_record",
    "gold_open",     "own_counts_open",   "sever_counts_open"};

// {item, weight1, weight2, bound, cap, broadcast, show}
const double kLottery[22][7] = {
    {611, 10000, 10000, 1, -1, 0, 0}, {612, 9000, 9000, 1, -1, 0, 0},    {613, 8000, 8000, 1, -1, 0, 0},
    {614, 7000, 7000, 1, -1, 1, 0},   {615, 6000, 6000, 1, 20, 1, 0},    {616, 5000, 5000, 1, 10, 1, 1},
    {270, 10000, 10000, 1, -1, 0, 0}, {270, 10000, 10000, 1, -1, 0, 0},  {2005, 10000, 10000, 1, -1, 0, 0},
    {2006, 5000, 10000, 1, -1, 0, 0}, {2007, 2000, 10000, 1, 10, 1, 1},  {300, 10000, 10000, 1, -1, 0, 0},
    {301, 8000, 8000, 1, -1, 0, 0},   {1111, 10000, 10000, 1, 20, 1, 0}, {1113, 5000, 5000, 1, 10, 1, 0},
    {1115, 1000, 1000, 1, 5, 1, 1},   {900, 10000, 10000, 1, 99, 0, 0},  {901, 5000, 5000, 1, 50, 0, 0},
    {902, 3000, 3000, 1, 20, 0, 0},   {903, 500, 1000, 1, 10, 1, 0},     {904, 200, 500, 1, 5, 1, 1},
    {15006, 10000, 10000, 0, 1, 1, 1}};

// Checks the file's layout and columns first, then the cells against kLottery, then the facts that
// concern several rows at once: the omitted cell, the twin rows and the pool sums.
TEST(Lottery, EveryMemberAsGiven) {
  Value lottery = LoadedDataset("Lottery");
  world::ExpectUpstreamLayout("Lottery");
  EXPECT_EQ(FirstRecordColumns(DatasetFileText("Lottery")), kLotteryColumns);
  ExpectSparseRecords("Lottery", RecordsOf(lottery), kLotteryColumns);
  auto rows = Rows(lottery);
  ASSERT_EQ(rows.size(), 22u);
  for (const auto& [key, r] : rows) {
    // Keys start at 1 and the array at 0, so row 22 reads kLottery[21]. Rows in the array must
    // therefore stay in key order.
    const double* g = kLottery[static_cast<int>(key) - 1];
    std::string at = "Lottery[" + std::to_string(static_cast<int>(key)) + "]";
    EXPECT_EQ(Num(r, "Item_id"), g[0]) << at;
    EXPECT_EQ(Num(r, "Item_weight1"), g[1]) << at;
    EXPECT_EQ(Num(r, "Item_weight2"), g[2]) << at;
    EXPECT_EQ(Num(r, "Item_numberMix"), 1) << at;
    EXPECT_EQ(Num(r, "Item_numberMax"), 1) << at;
    EXPECT_EQ(Num(r, "Is_binded"), g[3]) << at;
    EXPECT_EQ(Num(r, "Pool_times_perday"), g[4]) << at;
    EXPECT_EQ(Num(r, "Need_broadcast"), g[5]) << at;
    EXPECT_EQ(Num(r, "Is_show"), g[6]) << at;
  }
  // Row 22 is the unbound one. Its cell is left out of the file, yet the loop above read it as 0,
  // so the value and the absence need separate checks.
  EXPECT_FALSE(Has(lottery.as_table()->get(22), "Is_binded"));
  // Item 270 stands in two identical rows. They count as two members, adding 20000 to the pool
  // rather than 10000, so merging them would change the sums below.
  EXPECT_EQ(Canon(lottery.as_table()->get(7)), Canon(lottery.as_table()->get(8)));
  // One pool, both weight columns; neither sum is a multiple of 10000.
  EXPECT_EQ(Pools(lottery, "Item_weight1", nullptr)[0].total, 144700);
  // The columns differ in four rows: 10, 11, 20 and 21 gain 5000, 8000, 500 and 300, together
  // 13800, and 144700 + 13800 = 158500.
  EXPECT_EQ(Pools(lottery, "Item_weight2", nullptr)[0].total, 158500);
}

// bkreward repeats the lottery's first 21 rows but for binding (none) and three broadcast cells.
TEST(Bkreward, TheLotteryUnboundWithTwoMembersOfItsOwn) {
  // Both tables are loaded because the shared rows are compared with the lottery's live values
  // instead of a second copy of the numbers. A change to a shared lottery cell has to be made in
  // both datasets.
  Value bk = LoadedDataset("bkreward");
  Value lottery = LoadedDataset("Lottery");
  world::ExpectUpstreamLayout("bkreward");
  EXPECT_EQ(FirstRecordColumns(DatasetFileText("bkreward")), kBkColumns);
  ExpectSparseRecords("bkreward", RecordsOf(bk), kBkColumns);
  auto rows = Rows(bk);
  ASSERT_EQ(rows.size(), 23u);
  for (const auto& [key, r] : rows) {
    std::string at = "bkreward[" + std::to_string(static_cast<int>(key)) + "]";
    EXPECT_EQ(Num(r, "Is_binded"), 0) << at;
    EXPECT_EQ(Num(r, "Item_numberMin"), 1) << at;
    EXPECT_EQ(Num(r, "Item_numberMax"), 1) << at;
    // Rows 22 and 23 are checked from the own array below. Lottery also has a row 22, but it holds
    // a different item, so comparing by key must stop at 21.
    if (key > 21) continue;
    const Value& l = lottery.as_table()->get(key);
    EXPECT_EQ(Num(r, "Item_id"), Num(l, "Item_id")) << at;
    // The single weight follows the lottery's first weight column. Row 10 shows the difference:
    // 5000 in Item_weight1 against 10000 in Item_weight2.
    EXPECT_EQ(Num(r, "Item_weight"), Num(l, "Item_weight1")) << at;
    EXPECT_EQ(Num(r, "Pool_times_perday"), Num(l, "Pool_times_perday")) << at;
    bool listed = key == 4 || key == 14 || key == 15;
    // Rows 4, 14 and 15 are 1 in the lottery and 0 here; for the other shared rows the lottery's
    // own flag is expected.
    EXPECT_EQ(Num(r, "Need_broadcast"), listed ? 0 : Num(l, "Need_broadcast")) << at;
  }
  const double own[2][4] = {{16000, 500, 1, 1}, {2214, 20000, 5, 1}};
  for (int i = 0; i < 2; ++i) {
    const Value& r = bk.as_table()->get(22 + i);
    EXPECT_EQ(Num(r, "Item_id"), own[i][0]);
    EXPECT_EQ(Num(r, "Item_weight"), own[i][1]);
    EXPECT_EQ(Num(r, "Pool_times_perday"), own[i][2]);
    EXPECT_EQ(Num(r, "Need_broadcast"), own[i][3]);
  }
  // Row 1 writes the binding cell although its value is 0, unlike the lottery's row 22, which
  // leaves a zero out. The first record is where the column list is read from, so it has to state
  // its zeros.
  EXPECT_TRUE(Has(bk.as_table()->get(1), "Is_binded"));
  EXPECT_EQ(Canon(bk.as_table()->get(7)), Canon(bk.as_table()->get(8)));
  // The lottery's 144700 less its row 22 (10000) gives 134700 for the shared rows; adding 500 and
  // 20000 for the two own rows makes 155200.
  EXPECT_EQ(Pools(bk, "Item_weight", nullptr)[0].total, 155200);
}

// The cells are checked row by row against the given table, then the rows are gathered by Pool_id
// to check what a single row cannot show: the sum, the unbroken key run and the place of the win
// row.
TEST(LotteryForTower, SixPoolsOfTenThousand) {
  // {pool, item, count, weight, cap, broadcast, bound, record, win}
  const double given[21][9] = {
      {1, 614, 1, 1500, -1, 0, 1, 0, -1},  {1, 815, 1, 1500, -1, 0, 1, 0, -1},   {1, 225, 1, 1500, -1, 0, 1, 0, -1},
      {1, 201, 1, 1500, -1, 0, 1, 0, -1},  {1, 810, 1, 1500, -1, 0, 1, 0, -1},   {1, 902, 1, 2500, -1, 0, 1, 0, 1},
      {2, 222, 3, 1500, -1, 0, 1, 0, -1},  {2, 818, 1, 2500, -1, 0, 1, 0, -1},   {2, 2160, 3, 2000, -1, 0, 1, 0, -1},
      {2, 813, 1, 2500, -1, 0, 1, 0, -1},  {2, 903, 1, 1500, -1, 0, 1, 0, 1},    {3, 4303, 3, 3000, -1, 0, 1, 0, -1},
      {3, 224, 3, 2500, -1, 0, 1, 0, -1},  {3, 2161, 3, 3000, -1, 0, 1, 0, -1},  {3, 904, 1, 1500, -1, 0, 1, 1, 1},
      {4, 4305, 3, 6000, -1, 0, 1, 1, -1}, {4, 4444, 1, 3000, 100, 0, 0, 1, -1}, {4, 904, 3, 1000, 100, 1, 1, 1, 1},
      {5, 4443, 1, 7000, -1, 1, 0, 1, -1}, {5, 905, 2, 3000, 20, 1, 1, 1, 1},    {6, 279, 1, 10000, -1, 1, 1, 1, -1}};
  Value tower = LoadedDataset("LotteryForTower");
  world::ExpectUpstreamLayout("LotteryForTower");
  EXPECT_EQ(FirstRecordColumns(DatasetFileText("LotteryForTower")), kTowerColumns);
  ExpectSparseRecords("LotteryForTower", RecordsOf(tower), kTowerColumns);
  auto rows = Rows(tower);
  ASSERT_EQ(rows.size(), 21u);
  for (const auto& [key, r] : rows) {
    const double* g = given[static_cast<int>(key) - 1];
    std::string at = "LotteryForTower[" + std::to_string(static_cast<int>(key)) + "]";
    const char* cols[] = {"Pool_id",       "Item_id",   "Item_number", "Item_weight", "Pool_times_perday",
                          "Need_brodcast", "Is_binded", "Is_record",   "Is_win"};
    // The column names must stand in the same order as the values in given, since one index walks
    // both. Exchanging two names on one side alone would compare unrelated cells.
    for (int c = 0; c < 9; ++c) EXPECT_EQ(Num(r, cols[c]), g[c]) << at << "." << cols[c];
    EXPECT_EQ(Num(r, "for_1"), 10) << at;
    // The two larger costs are tied to for_1, not to literals: 9 * 10 = 90 for ten draws and 45 *
    // 10 = 450 for fifty.
    EXPECT_EQ(Num(r, "for_10"), 9 * Num(r, "for_1")) << at;
    EXPECT_EQ(Num(r, "for_50"), 45 * Num(r, "for_1")) << at;
    EXPECT_EQ(Has(r, "Is_binded"), key != 17 && key != 19) << at;
  }
  auto pools = Pools(tower, "Item_weight", "Pool_id");
  ASSERT_EQ(pools.size(), 6u);
  // Starts at 0 so that the first pool is required to begin at row 1. After pool 1, which ends at
  // row 6, pool 2 has to begin at row 7.
  double previous_last = 0;
  for (const auto& [id, pool] : pools) {
    EXPECT_EQ(pool.total, 10000) << "pool " << id;
    // The rows of a pool are consecutive.
    EXPECT_EQ(pool.members.front(), previous_last + 1) << "pool " << id;
    // The key span has to equal the member count: pool 2 runs from 7 to 11, and 11 - 7 + 1 = 5
    // members. A row of another pool in between would widen the span but not the count.
    EXPECT_EQ(pool.members.back() - pool.members.front() + 1, static_cast<double>(pool.members.size())) << id;
    previous_last = pool.members.back();
    // One win row, the last, in pools 1-5; none in pool 6.
    std::vector<double> wins;
    // A row that does not win holds -1, not 0, so the test has to be for 1; treating any nonzero
    // value as a win would pick up every row.
    for (double key : pool.members)
      if (Num(tower.as_table()->get(key), "Is_win") == 1) wins.push_back(key);
    EXPECT_EQ(wins, id <= 5 ? std::vector<double>{pool.members.back()} : std::vector<double>{}) << "pool " << id;
  }
}

// Fixes the file's opening text, the ten given members and then the rules over the whole table.
// The members that are not given have their cells checked in the next test.
TEST(Divine, GivenMembersAndTheGroups) {
  Value divine = LoadedDataset("divine");
  world::ExpectUpstreamLayout("divine");
  // rfind with position 0 can match at the very start alone, so a result of 0 means the file
  // begins with this text. The comparison includes the \r\n line ends, the indentation and the
  // missing comma after the last cell.
  EXPECT_EQ(
      DatasetFileText("divine").rfind(
          "local divine = \r\n{\r\n    [1] =\r\n    {\r\n        [1] =\r\n        {\r\n        Pool_weight = 10000,\r\n"
          "        Pool_times_perday = -1,\r\n        Item_id = 72,\r\n        Item_number = 1,\r\n"
          "        Item_weight = 10000,\r\n        Need_brodcast = 0,\r\n        Need_onboard = 0,\r\n"
          "        Is_binded = 1,\r\n        Is_flash = 0,\r\n        Is_record = 0,\r\n"
          "        gold_open = {{1,0},{2,0}},\r\n        own_counts_open = 0,\r\n        sever_counts_open = 0\r\n"
          "        },\r\n",
          0),
      0u);
  ExpectSparseRecords("divine", InnerRecordsOf(divine), kDivineColumns);
  // {group, member, item, pool weight, weight, cap, broadcast, onboard, bound}
  const double given[10][9] = {{1, 1, 72, 10000, 10000, -1, 0, 0, 1},  {1, 2, 129, 10000, 10000, -1, 0, 0, 1},
                               {1, 3, 201, 10000, 10000, -1, 0, 0, 1}, {1, 4, 222, 10000, 10000, -1, 0, 0, 1},
                               {1, 5, 223, 10000, 10000, -1, 0, 0, 1}, {1, 6, 224, 10000, 10000, -1, 0, 0, 1},
                               {1, 7, 225, 10000, 10000, -1, 0, 0, 1}, {1, 8, 270, 10000, 10000, -1, 0, 0, 1},
                               {5, 245, 1807, 10, 5000, -1, 1, 0, 1},  {5, 584, 9354, 10, 10, 2, 1, 1, 0}};
  for (const auto& g : given) {
    std::string path =
        "[" + std::to_string(static_cast<int>(g[0])) + "][" + std::to_string(static_cast<int>(g[1])) + "]";
    Value r = At(divine, path);
    ASSERT_TRUE(r.is_table()) << path;
    const char* cols[] = {"Item_id",       "Pool_weight",  "Item_weight", "Pool_times_perday",
                          "Need_brodcast", "Need_onboard", "Is_binded"};
    // The first two entries of g are the group and member used for the path, so column c is
    // compared with g[c + 2]: Item_id with g[2], Is_binded with g[8].
    for (int c = 0; c < 7; ++c) EXPECT_EQ(Num(r, cols[c]), g[c + 2]) << path << "." << cols[c];
    EXPECT_EQ(Num(r, "Item_number"), 1) << path;
    for (const char* zero : {"Is_flash", "Is_record", "own_counts_open", "sever_counts_open"})
      EXPECT_EQ(Num(r, zero), 0) << path << "." << zero;
  }
  EXPECT_FALSE(Has(At(divine, "[5][584]"), "Is_binded"));

  // Member keys never repeat across groups and run 1 to 584; every opening cost is {{1,0},{2,0}}.
  std::set<double> members;
  // Together with the start at 0, the comparison in the loop asks for the keys 1, 2, 3 and so on
  // across group borders. Group 2 must go on at 17 after group 1 ends at 16.
  double previous = 0;
  for (const InnerRow& row : InnerRows(divine)) {
    EXPECT_TRUE(members.insert(row.inner).second) << "member " << row.inner << " twice";
    EXPECT_EQ(row.inner, previous + 1) << "divine[" << row.outer << "]";
    previous = row.inner;
    EXPECT_EQ(Canon(row.record.as_table()->get("gold_open")), "{{1,0},{2,0}}") << row.inner;
  }
  EXPECT_EQ(members.size(), 584u);
  auto pools = DivinePools(divine);
  ASSERT_EQ(pools.size(), 5u);
  EXPECT_EQ(pools[1].members.front(), 1);
  EXPECT_EQ(pools[5].members.front(), 245);
  EXPECT_EQ(pools[5].members.back(), 584);
  EXPECT_EQ(pools[1].pool_weight, 10000);
  EXPECT_EQ(pools[5].pool_weight, 10);
  // The sum of the member weights differs from group to group and is not fixed here, but it may
  // not be zero, or the group would have no member with weight to draw.
  for (const auto& [group, pool] : pools) EXPECT_GT(pool.total, 0) << group;
}

// The members the table leaves open follow one rule: the groups' bounds and pool weights, and the given
// members' items taken in a cycle by member key, one of each, bound, without cap or cost.
TEST(Divine, TheMembersOfOursFollowOneRule) {
  Value divine = LoadedDataset("divine");
  // The items of the ten given members in their key order. The position in this list is part of
  // the rule, so sorting it or adding an item would change what the members after it should hold.
  const double items[10] = {72, 129, 201, 222, 223, 224, 225, 270, 1807, 9354};
  struct Group {
    // Both bounds are inclusive and each group starts right after the one before it, so a member
    // key from 1 to 584 fits exactly one entry. weight is what the rule gives a member and does
    // not cover the given ones.
    double group, first, last, pool_weight, weight;
  } groups[] = {{1, 1, 16, 10000, 10000},
                {2, 17, 95, 1000, 10000},
                {3, 96, 174, 100, 10000},
                {4, 175, 244, 50, 10000},
                {5, 245, 584, 10, 100}};
  std::size_t ours = 0;
  for (const InnerRow& row : InnerRows(divine)) {
    const Group* g = nullptr;
    for (const Group& candidate : groups)
      if (row.inner >= candidate.first && row.inner <= candidate.last) g = &candidate;
    // Fatal, because g is dereferenced just below and stays null for a member key outside every
    // range.
    ASSERT_NE(g, nullptr) << row.inner;
    const std::string at = "divine[" + std::to_string(static_cast<int>(row.outer)) + "][" +
                           std::to_string(static_cast<int>(row.inner)) + "]";
    EXPECT_EQ(row.outer, g->group) << at;
    EXPECT_EQ(Num(row.record, "Pool_weight"), g->pool_weight) << at;
    // These ten do not have to obey the rule. Member 245 holds item 1807 with weight 5000, where
    // the cycle would give 223 and the group weight 100. Their group and pool weight have already
    // been checked above.
    if (row.inner <= 8 || row.inner == 245 || row.inner == 584) continue;  // given
    ++ours;
    // One is subtracted because keys start at 1: member 9 gives index 8, item 1807; member 10
    // gives 9354; member 11 wraps round to 72. The cycle runs on across groups and does not
    // restart with each one.
    EXPECT_EQ(Num(row.record, "Item_id"), items[static_cast<int>(row.inner - 1) % 10]) << at;
    EXPECT_EQ(Num(row.record, "Item_number"), 1) << at;
    EXPECT_EQ(Num(row.record, "Item_weight"), g->weight) << at;
    EXPECT_EQ(Num(row.record, "Pool_times_perday"), -1) << at;
    EXPECT_EQ(Num(row.record, "Is_binded"), 1) << at;
    for (const char* zero :
         {"Need_brodcast", "Need_onboard", "Is_flash", "Is_record", "own_counts_open", "sever_counts_open"})
      EXPECT_EQ(Num(row.record, zero), 0) << at << "." << zero;
  }
  // 584 members less the 10 given ones. Without this count, the loop would also pass if rows were
  // missing.
  EXPECT_EQ(ours, 574u);
}

// Compares the export list with the four draw tables and then looks into the class texts. bkreward
// is expected with no entry and an empty class name.
TEST(DrawTables, ReaderClasses) {
  // The lottery stands twice (the second time after a reload) with the same class and options.
  ExpectExportRows({{"Lottery", 2, "Lottery", true, false},
                    {"LotteryForTower", 1, "LotteryForTower", true, false},
                    {"divine", 1, "divine", true, false},
                    {"bkreward", 0, "", true, false}});
  // The column list is reused to build the expected declarations, so a column added to
  // kLotteryColumns must also appear in the class as a private int starting at 0.
  const std::string lottery = ReaderClassText("Lottery");
  for (const std::string& c : kLotteryColumns)
    EXPECT_NE(lottery.find("private int m_" + c + " = 0;"), std::string::npos) << c;
  const std::string tower = ReaderClassText("LotteryForTower");
  for (const std::string& c : kTowerColumns)
    EXPECT_NE(tower.find("private int m_" + c + " = 0;"), std::string::npos) << c;
  // The divine records sit one level deeper, under group and then member, and its class is
  // expected to have no field for the inner column Item_id.
  EXPECT_EQ(ReaderClassText("divine").find("m_Item_id"), std::string::npos);
}

}  // namespace
}  // namespace shipdata::data_test::lottery
