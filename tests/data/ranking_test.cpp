// The leaderboards and the two rank rewards: every given value, the boards' refresh times and the reward band
// of a rank.
#include <gtest/gtest.h>

#include <set>

#include "data/file_checks.h"
#include "data/schedule.h"

namespace shipdata::data_test::ranking {
namespace {

using namespace schedule;

// The text fields hold the exact spelling that Canon gives a value, so a list such as {400,1600}
// must be written without spaces, and "nil" stands for a column the row leaves out.
struct Board {
  int board;
  const char* fresh_cycle;  // "nil": left out (0)
  const char* fresh_time;
  int player_number;
  const char* show_client;
  int show_id;
};

const Board kBoards[] = {
    {1, "1", "{400,1600}", 100, "1", 3},   {2, "1", "{400,1600}", 100, "1", 4},   {3, "nil", "{400,1600}", 100, "nil", 11},
    {4, "1", "{400,1600}", 100, "1", 1},   {5, "1", "{400,1600}", 100, "1", 2},   {6, "1", "{400,1600}", 100, "1", 6},
    {7, "1", "{400,1600}", 100, "1", 7},   {8, "1", "{400}", 30, "1", 9},         {9, "1", "{400,1600}", 100, "1", 8},
    {10, "1", "{357}", 100, "1", 10},
    {11, "1", "{1000,1100,1200,1300,1400,1500,1600,1700,1800,1900,2000,2100,2200}", 100, "1", 12},
    {12, "1", "{400,1600}", 100, "1", 5},
    {13, "2", "{{3,400},{3,1000},{3,1400},{3,1900}}", 100, "1", 13},
    {14, "1", "{400}", 25, "1", 14},
};

TEST(Leaderboards, EveryGivenValue) {
  Value rank = LoadedDataset("rank");
  world::ExpectToolLayout("rank");
  auto boards = Records(rank);
  // Both counts stop the test at once on a mismatch, before the loop looks boards up by id.
  ASSERT_EQ(rank.as_table()->array().size(), 14u);
  ASSERT_EQ(boards.size(), 14u);
  std::set<int> show_ids;
  for (const Board& b : kBoards) {
    SCOPED_TRACE("board " + std::to_string(b.board));
    const Value& row = boards.at(b.board);
    EXPECT_EQ(Canon(row.as_table()->get("fresh_cycle")), b.fresh_cycle);
    EXPECT_EQ(Canon(row.as_table()->get("fresh_time")), b.fresh_time);
    EXPECT_EQ(Num(row, "player_number"), b.player_number);
    EXPECT_EQ(Canon(row.as_table()->get("show_client")), b.show_client);
    EXPECT_EQ(Num(row, "show_id"), b.show_id);
    // Board 1 spells out a zero here while the other boards leave the column out, so an explicit 0
    // and an absent value have to stay distinguishable.
    EXPECT_EQ(Canon(row.as_table()->get("rank_reward")), b.board == 1 ? "0" : "nil");
    show_ids.insert(b.show_id);
    // The texts are display texts of ours, banked by the desk run; board 10's description is the brave trial's name.
    std::string dec = world::Text(row, "dec"), name = world::Text(row, "show_name");
    if (b.board == 10)
      EXPECT_EQ(dec, "@229383");
    else
      EXPECT_FALSE(IsAscii(dec)) << dec;
    EXPECT_FALSE(IsAscii(name)) << name;
  }
  // A repeated id would shrink the set. Fourteen distinct integers with minimum 1 and maximum 14
  // can only be 1 to 14 without a gap.
  EXPECT_EQ(show_ids.size(), 14u);
  EXPECT_EQ(*show_ids.begin(), 1);
  EXPECT_EQ(*show_ids.rbegin(), 14);
  EXPECT_EQ(boards.at(1).as_table()->size(), 8u) << "board 1 names every column";
}

TEST(Leaderboards, RefreshTimes) {
  Value rank = LoadedDataset("rank");
  auto boards = Records(rank);
  auto times = [&](int board, int weekday) { return RefreshTimes(boards.at(board), weekday, RowAt("rank", board)); };
  for (int day = 1; day <= 7; ++day) {
    SCOPED_TRACE("weekday " + std::to_string(day));
    EXPECT_EQ(times(11, day).size(), 13u);
    // List entries are HHMM numbers and the results are seconds since midnight: 1000 becomes 10 *
    // 3600 = 36000.
    EXPECT_EQ(times(11, day).front(), 10 * 3600);
    EXPECT_EQ(times(11, day).back(), 22 * 3600);
    // The last two digits are minutes, not a fraction of an hour: 357 is 3:57, or 10800 + 3420 =
    // 14220 seconds.
    EXPECT_EQ(times(10, day), std::vector<int>{3 * 3600 + 57 * 60});
    EXPECT_EQ(times(8, day), std::vector<int>{4 * 3600});
    EXPECT_EQ(times(14, day), std::vector<int>{4 * 3600});
    EXPECT_EQ(times(1, day), (std::vector<int>{4 * 3600, 16 * 3600}));
    EXPECT_TRUE(times(3, day).empty()) << "cycle 0: no scheduled refresh";
    // With cycle 2 each entry is a pair of weekday and HHMM. All four pairs of board 13 name
    // weekday 3, so the other six days must give an empty list.
    EXPECT_EQ(times(13, day), day == 3 ? (std::vector<int>{4 * 3600, 10 * 3600, 14 * 3600, 19 * 3600}) : std::vector<int>{});
  }
  // A time that is no HHMM is an error naming the board.
  for (const char* bad : {"{1260}", "{2400}", "{\"400\"}"}) {
    dataset::ParseResult r = dataset::ParseChunk(
        std::string("local b = \n{\n    fresh_cycle = 1,\n    fresh_time = ") + bad + ",\n}\nreturn b\n", "b");
    // The chunk has to parse, so that the error expected below comes from reading the time and not
    // from broken syntax. 1260 fails on minute 60, 2400 on hour 24, and "400" is a string instead
    // of a number.
    ASSERT_EQ(r.status, dataset::ParseStatus::Ok) << bad;
    try {
      // The row is the small table parsed above; the 4 only labels it, and must agree with the
      // prefix checked in the handler.
      RefreshTimes(r.value, 1, RowAt("rank", 4));
      ADD_FAILURE() << bad << " was taken";
    } catch (const ShapeError& e) {
      // rfind with start position 0 can match only at the beginning, so this tests that the
      // message starts with the row's label.
      EXPECT_EQ(std::string(e.what()).rfind("rank[4]: ", 0), 0u) << e.what();
    }
  }
}

TEST(RankRewards, Bands) {
  Value prestige = LoadedDataset("Prestige_Reward");
  Value top = LoadedDataset("Top_award");
  world::ExpectUpstreamLayout("Prestige_Reward");
  world::ExpectUpstreamLayout("Top_award");
  EXPECT_EQ(FirstRecordColumns(DatasetFileText("Prestige_Reward")),
            (std::vector<std::string>{"di", "ranking_1", "ranking_2", "item"}));
  // The given bands, contiguous from rank 1.
  const std::vector<std::vector<double>> given = {{1, 1, 100}, {2, 10, 101}, {11, 35, 102}, {36, 75, 103}, {76, 9999999, 104}};
  auto rows = Records(prestige);
  ASSERT_EQ(rows.size(), given.size());
  // Holds the rank at which the coming band must start. After the band 2 to 10 it is 11, which is
  // where the third band begins. This relies on the rows being visited in ascending key order.
  double next = 1;
  for (const auto& [key, row] : rows) {
    EXPECT_EQ(Num(row, "di"), key);
    // Keys count from 1 and the vector from 0, so key 1 is compared with given[0]; the keys must
    // stay within 1 to 5.
    EXPECT_EQ((std::vector<double>{Num(row, "ranking_1"), Num(row, "ranking_2"), Num(row, "item")}), given[key - 1]) << key;
    EXPECT_EQ(Num(row, "ranking_1"), next) << key;
    next = Num(row, "ranking_2") + 1;
  }
  const Where where{"Top_award", "[1]", "Sequence"};
  std::vector<ValueBand> bands = ReadBands(At(top, "[1].Sequence"), where);
  // Each entry reads first rank, last rank, item, count.
  EXPECT_EQ(Canon(At(top, "[1].Sequence")),
            "{{1,3,100,1},{4,9,101,1},{10,20,102,2},{21,50,103,1},{51,100,104,1},{101,999999,105,1}}");
  EXPECT_EQ(bands.front().from, 1);
  // Starts at the second band because each one is compared with its predecessor: 4 must equal 3 +
  // 1. Both ends are inclusive, so no rank is skipped or shared.
  for (std::size_t i = 1; i < bands.size(); ++i) EXPECT_EQ(bands[i].from, bands[i - 1].to + 1) << i;

  struct Case {
    long long rank;
    std::optional<int> prestige;
    std::vector<double> top;  // item, count; empty: none
  };
  // The ranks sit on band edges, where the two tables differ. Rank 3 still belongs to the first
  // top band but already to the second prestige band, and rank 10 closes a prestige band while
  // opening a top band. 1000000 lies just past the top table's end at 999999, and 10000000 just
  // past the prestige end at 9999999.
  const Case cases[] = {
      {0, {}, {}},
      {1, 100, {100, 1}},
      {3, 101, {100, 1}},
      {10, 101, {102, 2}},
      {11, 102, {102, 2}},
      {101, 104, {105, 1}},
      {1000000, 104, {}},
      {9999999, 104, {}},
      {10000000, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("rank " + std::to_string(c.rank));
    EXPECT_EQ(PrestigeItem(prestige, c.rank), c.prestige);
    const ValueBand* band = FindBand(bands, c.rank);
    // A null band means the rank earns nothing and is compared as an empty list. Otherwise values
    // holds what follows the two bounds, so rank 10 gives {102, 2}.
    EXPECT_EQ(band ? band->values : std::vector<double>{}, c.top);
  }
}

}  // namespace
}  // namespace shipdata::data_test::ranking
