// Timed field events, the demon battle and escort events, rifts and the 1v1 ladder of the sample client:
// every value the tables give through the desk parser and the VM, the rules that every row obeys (ours
// included), and the lookups a host performs on these rows, written here as test support: no module of the
// system reads these tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "data/file_checks.h"
#include "data/live_ops_rows.h"
#include "data/sample_data.h"
#include "data/world_data.h"
#include "dataset/parser.h"
#include "dataset/serializer.h"

namespace shipdata::data_test::events {
namespace {

using world::ExpectNums;
using world::ExpectToolLayout;
using world::ExpectUpstreamLayout;
using world::Has;
using world::List;
using world::Num;
using world::Records;
using world::Text;

using Pairs = std::vector<std::vector<double>>;
using Range = std::pair<long long, long long>;

// A list of number lists as plain vectors.
Pairs Tuples(const Value& record, const char* column) {
  // A column that is absent or holds a plain value gives an empty list here, so callers can loop
  // over the result without asking first whether the row writes the column. A test that must tell
  // an absent column from an empty one uses Has instead.
  Pairs out;
  const Value& v = record.as_table()->get(column);
  if (v.is_table())
    for (const Value& e : v.as_table()->array()) {
      // The inner list is added before the element's type is looked at, so a plain number keeps
      // its place as an empty list. A column written {0} therefore reads as one empty tuple, not
      // as no tuple, and the readers of itemid skip it by its size.
      out.emplace_back();
      // An entry that is no number becomes -1 rather than being dropped, which keeps the later
      // entries at their positions. The callers read by position, such as the weight at index 2 of
      // a lot.
      if (e.is_table())
        for (const Value& n : e.as_table()->array()) out.back().push_back(n.is_number() ? n.as_number() : -1);
    }
  return out;
}

// ----------------------------------------------------------------------------------------------------------
// The host's lookups (test support)

// Band of a turn: the first demonBattleLoc row, in key order, whose `Turns` is at least t.
std::optional<int> TurnBand(const Value& loc, long long turn) {
  // The first match is the right band only while Turns rises with the key, a rule that
  // VariantsAndSpawnBands checks. For turn 6, band 1 ends at 5 and is passed over, and band 2 ends
  // at 10 and is returned.
  for (const auto& [key, row] : Records(loc))
    if (Num(row, "Turns") >= static_cast<double>(turn)) return key;
  // Reached when the turn lies above the last row's Turns, as with 10001 against 10000. There is
  // no lower limit, so turn 0 falls into band 1.
  return std::nullopt;
}

// Band of a rank in a `RankRangeKey` table: the band whose first rank is the largest outer key not above r,
// when r is not above that band's last rank (its single inner key). An empty record is a record.
std::optional<Value> RankBand(const Value& table, long long rank) {
  // Keeps the outer key beside its inner table while the search runs. It stays empty when no band
  // starts at or below the rank, which is how rank 0 ends up without a band.
  std::optional<std::pair<int, Value>> band;
  // The records come in rising key order and a later emplace replaces the earlier one, so the last
  // hit is the largest first rank not above the rank. For rank 7 in ladder_1v1 the bands from 1 to
  // 6 replace one another, and band 11 is too high.
  for (const auto& [first, inner] : Records(table))
    if (first <= rank) band.emplace(first, inner);
  // The rank test stands on its own so that zero and negative ranks are refused whatever outer
  // keys a table has, and not merely because the bands happen to start at 1.
  if (!band || rank < 1) return std::nullopt;
  std::map<int, Value> last = Records(band->second);
  // The choice above looked at first ranks alone, so the upper end is tested here. Rank 1001 in
  // ladder_1v1 picks the band starting at 401, finds its last rank 1000 and gets nothing. A band
  // with no inner key or with several is refused too, since its end would be unclear.
  if (last.size() != 1 || rank > last.begin()->first) return std::nullopt;
  // What comes back is the inner row, even when it has no columns. Callers must ask whether the
  // optional holds a value, not whether the row has content: rank 5000 of the reward table gives a
  // row of size 0.
  return last.begin()->second;
}

// A `rank` text of ladder_item: "N" is N to N, "N-M" is N to M; anything else is an error naming the text.
std::variant<Range, std::string> RankText(const std::string& text) {
  // Accepts one to nine digits and nothing else, so signs and blanks are refused and std::stoll
  // below can neither throw nor overflow. The largest number it can return is 999999999.
  auto number = [](const std::string& s) -> std::optional<long long> {
    if (s.empty() || s.size() > 9) return std::nullopt;
    // The cast to unsigned char is needed because std::isdigit is undefined for negative values
    // other than EOF, which a plain char can hold for bytes outside ASCII.
    for (char c : s)
      if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    return std::stoll(s);
  };
  // The split is at the first dash, so a second one lands in the right half and fails the digit
  // test: "4-1-0" becomes "4" and "1-0". Without a dash, find gives npos and substr(0, npos) is
  // the whole text.
  std::size_t dash = text.find('-');
  std::optional<long long> from = number(text.substr(0, dash));
  // A single number serves as both ends, so "3" becomes 3 to 3. For "4-" the substr starts exactly
  // at the end of the text, which is allowed and yields an empty string that number refuses.
  std::optional<long long> to = dash == std::string::npos ? from : number(text.substr(dash + 1));
  // The order of the tests matters: both optionals are known to hold a value before they are read.
  // "0" fails on the lower limit and "10-4" on the order of its ends, while "7-7" passes as a
  // group of one rank.
  if (!from || !to || *from < 1 || *from > *to) return "not a rank group: \"" + text + "\"";
  return Range{*from, *to};
}

// The ranks a player of rank r may be offered, from the player's band of ladder_1v1_rand: front pairs
// {a, b} count toward rank 1 (r - b to r - a), back pairs away from it (r + a to r + b); {0} is no range.
struct Opponents {
  std::vector<Range> fronts, backs;  // front_1 to front_4, back_1 and back_2, where given
};
// Finds the player's band through RankBand and shifts its distance pairs by the rank itself. A
// rank outside the table and a rank in a band written with {0} both give two empty lists, so the
// result does not tell these cases apart.
Opponents OpponentRanges(const Value& rand, long long rank) {
  Opponents out;
  std::optional<Value> band = RankBand(rand, rank);
  if (!band) return out;
  auto pair = [&](const char* column) -> std::optional<Range> {
    // The count of numbers decides: two make a range and anything else is taken as none. That is
    // how {0} drops out before p[1] is read.
    std::vector<double> p = List(*band, column);
    if (p.size() != 2) return std::nullopt;
    return Range{static_cast<long long>(p[0]), static_cast<long long>(p[1])};
  };
  // Subtracting from the rank swaps the ends, so the second number of the pair gives the lower
  // rank. At rank 11 the pair {4, 10} becomes 1 to 7. With front_1 the farthest, the ranges are
  // stored from the best ranks down to those next to the player.
  for (const char* c : {"front_1", "front_2", "front_3", "front_4"})
    if (auto p = pair(c)) out.fronts.push_back({rank - p->second, rank - p->first});
  // Adding keeps the order of the pair: at rank 11, {1, 10} gives 12 to 21 and {11, 30} gives 22
  // to 41. The upper end is not held to the table's bound, so rank 1000000000 yields ranges that
  // begin at 1000000001.
  for (const char* c : {"back_1", "back_2"})
    if (auto p = pair(c)) out.backs.push_back({rank + p->first, rank + p->second});
  return out;
}

// The chance of each lot of a fumo_bidding row: its weight over the row's weight sum. A row without a lot
// ({0}) draws nothing.
std::vector<double> LotChances(const Value& row) {
  // Works in two passes, the weight sum first and then the quotients, because a chance cannot be
  // known before the last weight is read. The results keep the order of the lots.
  std::vector<double> chances;
  double sum = 0;
  // A lot has four numbers with its weight at index 2. The size test passes over the empty tuple
  // that Tuples makes from {0}, where lot[2] would read past the end.
  for (const auto& lot : Tuples(row, "itemid"))
    if (lot.size() == 4) sum += lot[2];
  // Leaves with an empty list when there is nothing to draw, which also keeps the division below
  // from running with a sum of zero.
  if (sum <= 0) return chances;
  // The same size test as in the first pass, so exactly the lots that were summed get a chance.
  // Row 8003 has the weights 60, 20, 10 and 10, and so the chances 0.6, 0.2, 0.1 and 0.1.
  for (const auto& lot : Tuples(row, "itemid"))
    if (lot.size() == 4) chances.push_back(lot[2] / sum);
  return chances;
}

// ----------------------------------------------------------------------------------------------------------
// Every file

const char* const kUpstream[] = {"chaos",           "darkness",          "goblin",        "goddess",
                                 "arena",           "fumo_bidding",      "demonBattleID", "demonBattleLoc",
                                 "demonreward",     "escort_monster",    "rift_rand",     "ladder_1v1",
                                 "ladder_1v1_rand", "ladder_1v1_reward", "ladder_item"};

TEST(EventTables, EachFileIsInItsLayoutAndItsFirstRecordNamesTheColumnsInOrder) {
  // Two layouts are in play: escort_event and rift follow the tool's own, and the names in
  // kUpstream the upstream one. A new table has to go into one of the two lists to be covered here
  // and in the rewrite test.
  for (const char* name : {"escort_event", "rift"}) ExpectToolLayout(name);
  for (const char* name : kUpstream) ExpectUpstreamLayout(name);
  struct Case {
    const char* dataset;
    std::vector<std::string> columns;
  } cases[] = {
      {"chaos", {"type", "monsterType", "monsterIdList", "posList", "time"}},
      {"darkness", {"drop", "elite_coordinate", "relive", "boss_id", "boss_coordinate", "bossfreshtime"}},
      {"goblin", {"refreshtime", "monsterid", "refreshpos", "bossid", "bossrefreshpos"}},
      {"goddess",
       {"MonsterA_ID", "MonsterB_ID", "MonsterC_ID", "MonsterA_num", "MonsterB_num", "MonsterC_num", "MonsterA_cd",
        "MonsterB_cd", "MonsterC_cd", "Boss_ID", "Boss_num", "interval"}},
      {"arena", {"event_type", "event_id", "coordinate", "event_num", "event_time"}},
      {"fumo_bidding",
       {"itemid", "currencytype", "price", "addmoney", "time", "mapid", "auctionnumber", "airwall", "monsterintegral",
        "bidding", "ceiling", "premium"}},
      {"demonBattleID", {"Monster", "Boss"}},
      {"demonBattleLoc", {"Turns", "MonsterLoc", "BossLoc"}},
      {"demonreward", {"expreward", "waverate"}},
      {"escort_monster", {"monster"}},
      {"rift_rand", {"mapsetting_id"}},
      {"ladder_1v1", {"monsterID", "fc_value"}},
      {"ladder_1v1_rand", {"back_1", "back_2", "front_1", "front_2", "front_3", "front_4"}},
      {"ladder_1v1_reward", {"normal", "extra", "item"}},
      {"ladder_item", {"rank", "item"}},
  };
  // The columns are taken from the file's text and compared as vectors, so a changed order fails
  // just as a changed name does.
  for (const Case& c : cases) EXPECT_EQ(FirstRecordColumns(DatasetFileText(c.dataset)), c.columns) << c.dataset;
  // The tool-layout files write every column of the table description on every row (escort_event's names are ours).
  for (const auto& [key, row] : Records(LoadedDataset("rift"))) EXPECT_EQ(row.as_table()->size(), 5u) << key;
  // The three columns are event, event_num and event_name. Because a size is compared, a row that
  // leaves out a column and a row that gains one both fail.
  for (const auto& [key, row] : Records(LoadedDataset("escort_event"))) EXPECT_EQ(row.as_table()->size(), 3u) << key;
}

// Keys beyond six digits and the 15-digit fractions survive a rewrite in the tool layout: what the serializer
// writes reads back as the same table.
TEST(EventTables, ARewriteInTheToolLayoutReadsBackEqual) {
  // Copies the upstream names so that the two tool-layout tables can be added, and all 17 tables
  // go through the same write and read.
  std::vector<std::string> names(std::begin(kUpstream), std::end(kUpstream));
  names.insert(names.end(), {"escort_event", "rift"});
  for (const std::string& name : names) {
    Value table = LoadedDataset(name);
    std::string text = dataset::DatasetFileText(name, table);
    dataset::ParseResult back = dataset::ParseChunk(text, name);
    // Must be fatal: back.value is worth comparing only after a good parse, and on failure the
    // parser's own message is the useful output.
    ASSERT_EQ(back.status, dataset::ParseStatus::Ok) << name << ": " << back.error;
    EXPECT_EQ(Canon(back.value), Canon(table)) << name;
  }
  // A round trip alone would not show how the key was spelled. The text is searched so that
  // 9999999 stands there in full digits; a six-digit format such as %g would write it as 1e+07.
  EXPECT_NE(dataset::DatasetFileText("ladder_1v1_reward", LoadedDataset("ladder_1v1_reward")).find("[9999999]"),
            std::string::npos);
}

// Every monster, item, map and NPC these tables name has its record (the data rules test checks the same
// through the declarations; arena kinds 2 and 3, escort events and darkness drops name open id spaces).
TEST(EventTables, TheIdsTheyNameHaveRecords) {
  // The four target tables are loaded once up front and then looked up by id for the whole test,
  // instead of being loaded again for each row.
  std::map<std::string, std::map<int, Value>> targets;
  for (const char* t : {"monster", "item", "mapsetting", "npc"}) targets[t] = Records(LoadedDataset(t));
  // A missing id is reported without stopping, so one run lists all the broken references with the
  // row that names them. The target must be one of the four loaded names, since operator[] would
  // make an empty map for another and fail each lookup in it.
  auto expect = [&](const char* target, double id, const std::string& where) {
    EXPECT_TRUE(targets[target].count(static_cast<int>(id))) << where << " names " << target << " " << id;
  };
  // Runs the given check over all records of a table and builds the label for its messages, such
  // as "goblin[3]", so the checks below hold nothing but the columns that name ids.
  auto each = [](const char* dataset, auto&& f) {
    for (const auto& [key, row] : Records(LoadedDataset(dataset)))
      f(std::string(dataset) + "[" + std::to_string(key) + "]", key, row);
  };
  each("chaos", [&](const std::string& at, int, const Value& row) {
    for (double id : List(row, "monsterIdList")) expect("monster", id, at);
  });
  each("darkness",
       [&](const std::string& at, int, const Value& row) { expect("monster", List(row, "boss_id").at(0), at); });
  // The key is itself an id here: goblin rows are filed under their map, so the key is looked up
  // like a column. The same holds for arena, rift and rift_rand.
  each("goblin", [&](const std::string& at, int key, const Value& row) {
    expect("mapsetting", key, at);
    expect("monster", Num(row, "monsterid"), at);
    expect("monster", Num(row, "bossid"), at);
  });
  // The id comes first in each tuple, followed by the point. A wave that writes Boss_ID = {} gives
  // no tuple and so nothing to look up.
  each("goddess", [&](const std::string& at, int, const Value& row) {
    for (const char* c : {"MonsterA_ID", "MonsterB_ID", "MonsterC_ID", "Boss_ID"})
      for (const auto& t : Tuples(row, c)) expect("monster", t.at(0), at);
  });
  each("arena", [&](const std::string& at, int key, const Value& row) {
    expect("mapsetting", key, at);
    // What event_id names depends on the kind of the row. With the given values, the six ids of
    // row 6018 are looked up as monsters and those of 6019 and 6020 are passed over.
    if (Num(row, "event_type") == 1) {
      for (double id : List(row, "event_id")) expect("monster", id, at);
    }
  });
  each("fumo_bidding", [&](const std::string& at, int, const Value& row) {
    expect("mapsetting", Num(row, "mapid"), at);
    for (const auto& lot : Tuples(row, "itemid"))
      if (lot.size() == 4) expect("item", lot[0], at);
  });
  each("demonBattleID", [&](const std::string& at, int, const Value& row) {
    for (const char* c : {"Monster", "Boss"})
      for (const auto& list : Tuples(row, c))
        for (double id : list) expect("monster", id, at);
  });
  each("escort_monster", [&](const std::string& at, int, const Value& row) {
    for (const auto& m : Tuples(row, "monster")) expect("monster", m.at(0), at);
  });
  each("rift", [&](const std::string& at, int key, const Value& row) {
    expect("mapsetting", key, at);
    for (double id : List(row, "move_npc_list")) expect("npc", id, at);
  });
  // Two levels deep: the outer key is a map and the inner key an NPC. Both are checked, then the
  // instance maps listed in the row below them.
  each("rift_rand", [&](const std::string& at, int key, const Value& inner) {
    expect("mapsetting", key, at);
    for (const auto& [npc, row] : Records(inner)) {
      expect("npc", npc, at);
      for (double id : List(row, "mapsetting_id")) expect("mapsetting", id, at);
    }
  });
  each("ladder_1v1", [&](const std::string& at, int, const Value& inner) {
    for (const auto& [last, row] : Records(inner)) expect("monster", Num(row, "monsterID"), at);
  });
  // Num reads 0 both for a column left out and for a written 0. Either means no item, so such
  // bands are skipped rather than looked up as item 0.
  each("ladder_1v1_reward", [&](const std::string& at, int, const Value& inner) {
    for (const auto& [last, row] : Records(inner))
      if (Num(row, "item")) expect("item", Num(row, "item"), at);
  });
  each("ladder_item", [&](const std::string& at, int, const Value& row) {
    for (const auto& t : Tuples(row, "item")) expect("item", t.at(0), at);
  });
}

// ----------------------------------------------------------------------------------------------------------
// Timed field events

const Pairs kPointsP = [] {
  // Builds the point list shared by chaos rows 4 to 8: a grid of five by five, row by row from
  // (84, 112) to (96, 100) in steps of 3, then two single points, 27 in all. The order counts,
  // because the list is later compared as a whole.
  Pairs p;
  for (int j = 0; j < 5; ++j)
    for (int i = 0; i < 5; ++i) p.push_back({84.0 + 3 * i, 112.0 - 3 * j});
  p.push_back({86, 115});
  p.push_back({83, 115});
  return p;
}();

TEST(FieldEvents, ChaosGivenValuesAndRules) {
  Value chaos = LoadedDataset("chaos");
  // The two numbers after the monster id are how many monsters and how many points the row lists.
  // They differ on purpose in rows 4 to 8 and 11, where there are more points than monsters.
  struct Row {
    int key, type, kind, monster, count, points;
    std::vector<double> first, last;
    int time;  // -1: left out
  } rows[] = {
      {1, 1, 4, 800, 1, 1, {92, 97}, {92, 97}, 60},      {2, 1, 2, 931, 1, 1, {63, 71}, {63, 71}, -1},
      {3, 1, 4, 800, 11, 11, {30, 95}, {98, 86}, 60},    {4, 2, 3, 1050, 25, 27, {84, 112}, {83, 115}, 30},
      {5, 2, 3, 1051, 25, 27, {84, 112}, {83, 115}, 30}, {6, 2, 3, 1052, 25, 27, {84, 112}, {83, 115}, 30},
      {7, 2, 3, 1053, 25, 27, {84, 112}, {83, 115}, 30}, {8, 2, 3, 1054, 25, 27, {84, 112}, {83, 115}, 30},
      {9, 2, 2, 1055, 1, 1, {92, 102}, {92, 102}, 1},    {10, 2, 4, 221, 5, 5, {92, 102}, {}, -1},
      {11, 3, 1, 7031, 8, 11, {33, 82}, {44, 88}, 3},
  };
  std::map<int, Value> records = Records(chaos);
  // Fixes the key set before the loop, so that records.at below finds each expected row and an
  // additional row in the file does not go unnoticed.
  ASSERT_EQ(world::Keys(records), world::Ids({{1, 11}}));
  for (const Row& r : rows) {
    SCOPED_TRACE(r.key);
    const Value& row = records.at(r.key);
    EXPECT_EQ(Num(row, "type"), r.type);
    EXPECT_EQ(Num(row, "monsterType"), r.kind);
    // The parentheses matter: they make count copies of the one monster id. Braces would make a
    // list of two numbers, the count and the id.
    EXPECT_EQ(List(row, "monsterIdList"), std::vector<double>(r.count, r.monster));
    Pairs points = Tuples(row, "posList");
    // Fatal on a wrong count, because front and back of an empty list are undefined.
    ASSERT_EQ(points.size(), static_cast<std::size_t>(r.points));
    EXPECT_EQ(points.front(), r.first);
    // An empty last point means that the table of expectations does not fix it, which is the case
    // for row 10 alone.
    if (!r.last.empty()) {
      EXPECT_EQ(points.back(), r.last);
    }
    // The two checks together tell "left out" from "written as 0". For rows 2 and 10 the expected
    // time is -1: the column must be absent, and reading it must still give 0.
    EXPECT_EQ(Has(row, "time"), r.time >= 0);
    EXPECT_EQ(Num(row, "time"), std::max(r.time, 0));
    for (const auto& p : points) EXPECT_EQ(p.size(), 2u);
    if (r.key >= 4 && r.key <= 8) {
      EXPECT_EQ(points, kPointsP);
    }
  }
  // Row 11 lists (33, 75) twice; every other row's points are apart.
  for (const auto& [key, row] : records) {
    // There must be at least as many points as monsters, and the set then counts the different
    // points. Row 11 has 11 points of which 10 differ, so its difference is 1, and for the other
    // rows it is 0.
    Pairs points = Tuples(row, "posList");
    EXPECT_GE(points.size(), List(row, "monsterIdList").size()) << key;
    std::set<std::vector<double>> apart(points.begin(), points.end());
    EXPECT_EQ(points.size() - apart.size(), key == 11 ? 1u : 0u) << key;
  }
  Pairs row11 = Tuples(records.at(11), "posList");
  EXPECT_EQ(std::count(row11.begin(), row11.end(), std::vector<double>{33, 75}), 2);
}

TEST(FieldEvents, DarknessGivenValuesAndRules) {
  Value darkness = LoadedDataset("darkness");
  const Pairs kB = {{57, 141}, {57, 101}, {57, 60}, {97, 60}, {139, 60}, {139, 101}, {139, 141}, {98, 141}};
  const Pairs kLevel5 = {{57, 101}, {97, 60}, {139, 101}, {98, 141}};
  const Pairs kRelive = {{97.5, 111.9}, {90.3, 100.9}, {97.5, 90.1}};
  std::map<int, Value> levels = Records(darkness);
  ASSERT_EQ(world::Keys(levels), world::Ids({{1, 5}}));
  // Level 1 serves as the reference: its list is examined in detail here, and levels 2 and 3 are
  // then compared with it. The size is fixed at 32 because group_at below cuts it into eight
  // groups of four by plain iterator steps.
  const Pairs elite = Tuples(levels.at(1), "elite_coordinate");
  ASSERT_EQ(elite.size(), 32u);
  // The given groups of list E: one rectangle and the two groups that name two points twice.
  auto group_at = [&](std::size_t g) { return Pairs(elite.begin() + 4 * g, elite.begin() + 4 * g + 4); };
  std::vector<Pairs> groups;
  for (std::size_t g = 0; g < 8; ++g) groups.push_back(group_at(g));
  // The place of a group among the eight is left open, but the order of the four points inside it
  // counts, since whole lists are compared.
  auto holds = [&](const Pairs& want) { return std::find(groups.begin(), groups.end(), want) != groups.end(); };
  EXPECT_TRUE(holds({{143, 147}, {143, 135}, {133, 135}, {133, 147}}));
  EXPECT_TRUE(holds({{102, 65}, {95, 54}, {102, 65}, {95, 54}}));
  EXPECT_TRUE(holds({{60, 65}, {53, 54}, {60, 65}, {53, 54}}));
  // Six groups are rectangles, one round each point of list B that the doubled groups do not stand by.
  int rectangles = 0;
  // Collecting the x and y values apart shows whether four points span a box. Two values on each
  // axis are not enough: {102, 65}, {95, 54}, written twice, has them as well, and the count of
  // different points, 2 instead of 4, sorts it out.
  for (const Pairs& g : groups) {
    std::set<double> xs, ys;
    for (const auto& p : g) xs.insert(p[0]), ys.insert(p[1]);
    if (xs.size() != 2 || ys.size() != 2 || std::set<std::vector<double>>(g.begin(), g.end()).size() != 4) continue;
    ++rectangles;
    // The centre is the middle of the smallest and largest value on each axis. The group from
    // (133, 135) to (143, 147) has its centre at (138, 141), one step from (139, 141) in list B,
    // which is just within the tolerance.
    double cx = (*xs.begin() + *xs.rbegin()) / 2, cy = (*ys.begin() + *ys.rbegin()) / 2;
    EXPECT_TRUE(std::any_of(kB.begin(), kB.end(),
                            [&](const auto& b) { return std::abs(b[0] - cx) <= 1 && std::abs(b[1] - cy) <= 1; }))
        << cx << "," << cy;
  }
  EXPECT_EQ(rectangles, 6);

  // Drop triples for each elite point, by level. That gives 32 triples for levels 1 to 3 from 32
  // points, 32 for level 4 from 8 points, and 12 for level 5 from 4 points.
  const int triples_per_point[] = {1, 1, 1, 4, 3};
  for (const auto& [level, row] : levels) {
    SCOPED_TRACE(level);
    // The boss ids run on with the level, from 3100 at level 1 to 3104 at level 5, while the two
    // numbers after the id stay the same.
    EXPECT_EQ(List(row, "boss_id"), (std::vector<double>{3099.0 + level, 0, 10}));
    EXPECT_EQ(List(row, "bossfreshtime"), std::vector<double>{57600});
    EXPECT_EQ(Tuples(row, "relive"), kRelive);
    Pairs points = Tuples(row, "elite_coordinate");
    Pairs drop = Tuples(row, "drop");
    EXPECT_EQ(drop.size(), triples_per_point[level - 1] * points.size());
    for (const auto& t : drop) {
      ASSERT_EQ(t.size(), 3u);
      EXPECT_EQ(t[1], 0);
      // The third number follows from the first: 3130 goes with 5, 3131 with 10, and so on up to
      // 3143 with 70. A changed id therefore needs its partner changed too.
      EXPECT_EQ(t[2], 5 * (t[0] - 3129));
    }
    if (level <= 3) {
      EXPECT_EQ(points, elite);
      EXPECT_EQ(Tuples(row, "boss_coordinate"), kB);
      // The integer division gives the group of four and the remainder makes two ids take turns.
      // At level 1 triples 0 to 3 hold 3130, triples 4 to 7 hold 3131, then 3130 again. Level 3
      // ends at 3135, just below the ids of level 4.
      for (std::size_t i = 0; i < drop.size(); ++i) EXPECT_EQ(drop[i][0], 3128 + 2 * level + (i / 4) % 2) << i;
    } else if (level == 4) {
      EXPECT_EQ(points, kB);
      EXPECT_EQ(Tuples(row, "boss_coordinate"), kB);
      for (std::size_t i = 0; i < drop.size(); ++i) EXPECT_EQ(drop[i][0], 3136 + i % 4) << i;
    } else {
      EXPECT_EQ(points, kLevel5);
      EXPECT_EQ(Tuples(row, "boss_coordinate"), kLevel5);
      // Here the id changes with each triple, and the cycle of four does not line up with the
      // three triples per point: twelve triples are three full rounds of 3140 to 3143.
      for (std::size_t i = 0; i < drop.size(); ++i) EXPECT_EQ(drop[i][0], 3140 + i % 4) << i;
    }
  }
}

TEST(FieldEvents, GoblinGivenValues) {
  std::map<int, Value> maps = Records(LoadedDataset("goblin"));
  struct Row {
    int map, hour;
    std::size_t points;
    std::vector<double> boss;
  } rows[] = {{3, 0, 16, {77, 127}}, {6, 6, 17, {100, 98}},  {8, 11, 16, {72, 49}},
              {9, 17, 14, {20, 48}}, {10, 23, 16, {57, 50}}, {11, 18, 14, {63, 22}}};
  // The keys are map ids with gaps, so they are spelled out rather than given as a range.
  ASSERT_EQ(world::Keys(maps), (std::vector<int>{3, 6, 8, 9, 10, 11}));
  for (const Row& r : rows) {
    SCOPED_TRACE(r.map);
    const Value& row = maps.at(r.map);
    // {0} is midnight: a list holding the hour 0, not the column's none.
    EXPECT_EQ(List(row, "refreshtime"), std::vector<double>{static_cast<double>(r.hour)});
    EXPECT_EQ(Num(row, "monsterid"), 979);
    EXPECT_EQ(Num(row, "bossid"), 980);
    // One boss point, but stored as a list of points, so the expected pair is wrapped in a list of
    // its own.
    EXPECT_EQ(Tuples(row, "bossrefreshpos"), Pairs{r.boss});
    Pairs points = Tuples(row, "refreshpos");
    EXPECT_EQ(points.size(), r.points);
    // The set drops repeats, so equal sizes show that no point is listed twice.
    EXPECT_EQ(std::set<std::vector<double>>(points.begin(), points.end()).size(), r.points);
    for (const auto& p : points) EXPECT_EQ(p.size(), 2u);
  }
}

TEST(FieldEvents, GoddessGivenWavesAndRules) {
  std::map<int, Value> waves = Records(LoadedDataset("goddess"));
  ASSERT_EQ(world::Keys(waves), world::Ids({{1, 30}}));
  const int kinds[3][3] = {{664, 666, 667}, {668, 670, 671}, {672, 674, 675}};
  // Puts the kind in front of each point, turning {33, 43} into {664, 33, 43} as the table stores
  // it. The points are taken by value, so the shared lists a, b and c46 stay as they are.
  auto with = [](int kind, Pairs points) {
    for (auto& p : points) p.insert(p.begin(), kind);
    return points;
  };
  const Pairs a = {{33, 43}, {32, 26}, {48, 26}}, b = {{30, 35}, {40, 44}, {40, 25}};
  const Pairs c13 = {{46, 41}, {46, 28}}, c46 = {{34, 40}, {34, 29}};
  struct Given {
    int wave;
    int c_num;
    int boss;  // 0: none
  } given[] = {{1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {4, 1, 0}, {5, 1, 665}, {6, 2, 0}, {30, 2, 673}};
  for (const Given& g : given) {
    SCOPED_TRACE(g.wave);
    const Value& row = waves.at(g.wave);
    const int* k = kinds[(g.wave - 1) % 3];
    // Copies, because wave 30 changes them: it gets a fourth point for A and for B, and its C
    // group joins the points of waves 1 to 3 with those of the later waves.
    Pairs pa = a, pb = b, pc = g.wave <= 3 ? c13 : c46;
    if (g.wave == 30) {
      pa.push_back({48, 44});
      pb.push_back({47, 34});
      pc = {{46, 41}, {46, 28}, {34, 40}, {34, 29}};
    }
    EXPECT_EQ(Tuples(row, "MonsterA_ID"), with(k[0], pa));
    EXPECT_EQ(Tuples(row, "MonsterB_ID"), with(k[1], pb));
    EXPECT_EQ(Tuples(row, "MonsterC_ID"), with(k[2], pc));
    EXPECT_EQ(Num(row, "MonsterC_num"), g.c_num);
    // Tuples gives an empty list both for Boss_ID = {} and for a missing column, so this passes
    // for either. Which of the two the file writes is checked separately below.
    EXPECT_EQ(Tuples(row, "Boss_ID"), (g.boss ? Pairs{{static_cast<double>(g.boss), 47, 34}} : Pairs{}));
  }
  // Waves 2, 3, 4 and 6 write Boss_ID = {} and leave Boss_num out.
  for (int wave : {2, 3, 4, 6}) {
    EXPECT_TRUE(Has(waves.at(wave), "Boss_ID")) << wave;
    EXPECT_FALSE(Has(waves.at(wave), "Boss_num")) << wave;
  }
  for (const auto& [wave, row] : waves) {
    SCOPED_TRACE(wave);
    // Boss_num is tied to the boss list: 1 where a boss is given and 0 where the list is empty.
    // The 0 also covers rows that leave the column out.
    ExpectNums(row, {{"MonsterA_num", 3},
                     {"MonsterB_num", 3},
                     {"MonsterA_cd", 9000},
                     {"MonsterB_cd", 12000},
                     {"MonsterC_cd", 15000},
                     {"interval", 8000},
                     {"Boss_num", Tuples(row, "Boss_ID").empty() ? 0 : 1}});
    for (const char* group : {"MonsterA_ID", "MonsterB_ID", "MonsterC_ID"}) {
      Pairs triples = Tuples(row, group);
      // Fatal, because the loop after it compares against the first triple and the kind checks
      // further down read it too.
      ASSERT_FALSE(triples.empty()) << group;
      for (const auto& t : triples) EXPECT_EQ(t.size(), 3u);
      for (const auto& t : triples) EXPECT_EQ(t[0], triples[0][0]) << group << ": one kind per row";
    }
    // The kind sets cycle, and ours keep C count 2 on the wave 4-6 points.
    const int* k = kinds[(wave - 1) % 3];
    EXPECT_EQ(Tuples(row, "MonsterA_ID")[0][0], k[0]);
    EXPECT_EQ(Tuples(row, "MonsterC_ID")[0][0], k[2]);
    // The waves between the given ones are held to rules, not to fixed rows. A boss is optional
    // there, but if one is listed it must be 665 or 673 at the point (47, 34).
    if (wave >= 7 && wave <= 29) {
      EXPECT_EQ(Num(row, "MonsterC_num"), 2);
      EXPECT_EQ(Tuples(row, "MonsterC_ID"), with(k[2], c46));
      for (const auto& boss : Tuples(row, "Boss_ID"))
        EXPECT_TRUE(boss == (std::vector<double>{665, 47, 34}) || boss == (std::vector<double>{673, 47, 34}));
    }
  }
}

TEST(FieldEvents, ArenaAndFumoGivenValues) {
  std::map<int, Value> arena = Records(LoadedDataset("arena"));
  ASSERT_EQ(world::Keys(arena), (std::vector<int>{6018, 6019, 6020}));
  EXPECT_EQ(List(arena.at(6018), "event_id"), (std::vector<double>{7039, 7040, 7041, 7042, 7043, 7044}));
  EXPECT_EQ(Tuples(arena.at(6018), "coordinate"), (Pairs{{128, 65}}));
  // Looks at the text because the loaded value cannot show it: 128.0 and 128 are the same number
  // once read, and this check keeps the written form with its fraction.
  EXPECT_NE(DatasetFileText("arena").find("{{128.0,65.0}}"), std::string::npos);
  EXPECT_EQ(List(arena.at(6019), "event_id"), (std::vector<double>{230, 231, 232, 233, 234, 235, 236, 237, 238}));
  EXPECT_EQ(Tuples(arena.at(6019), "coordinate"), (Pairs{{19.9, 17.3}, {48.5, 16.1}, {74.9, 20.3}, {38.3, 15.7}}));
  EXPECT_EQ(List(arena.at(6020), "event_id"), std::vector<double>{229});
  EXPECT_EQ(Tuples(arena.at(6020), "coordinate"), (Pairs{{147.4, 116.4}}));
  const double types[] = {1, 2, 3}, times[] = {180, 80, 0};
  for (int i = 0; i < 3; ++i) {
    const Value& row = arena.at(6018 + i);
    EXPECT_EQ(Num(row, "event_type"), types[i]);
    EXPECT_EQ(Num(row, "event_num"), 1);
    EXPECT_EQ(Num(row, "event_time"), times[i]);
  }
  // The loop above has already read this time as 0. This line adds that the 0 comes from the
  // column being absent and not from a written value.
  EXPECT_FALSE(Has(arena.at(6020), "event_time"));

  std::map<int, Value> fumo = Records(LoadedDataset("fumo_bidding"));
  ASSERT_EQ(world::Keys(fumo), world::Ids({{8000, 8015}}));
  struct Lot {
    int key;
    Pairs lots;
    double currency, price, step, wall, points, bidding, premium;
  } lots[] = {
      {8003, {{224, 10, 60, 1}, {3501, 1, 20, 2}, {4592, 1, 10, 3}, {4594, 1, 10, 3}}, 6, 15, 5, 1, 100, 0, 100},
      {8008, {{4590, 1, 70, 1}, {21202, 1, 30, 1}}, 3, 50, 10, 2, 200, 0, 200},
      {8009, {{21203, 1, 85, 2}, {21204, 1, 15, 4}}, 3, 50, 10, 3, 500, 0, 100},
      {8014, {{3512, 1, 25, 1}, {3502, 1, 25, 1}, {26001, 1, 25, 1}, {11000, 1, 25, 2}}, 3, 100, 10, 4, 700, 0, 200},
      {8015, {{27200, 1, 95, 1}, {27201, 1, 5, 18}}, 3, 500, 50, 0, 1000, 1, 500},
  };
  // Remembers which rows have lots while they are checked, so that the loop over the whole table
  // can hold all the others to the rules for a row without one.
  std::set<int> lot_rows;
  for (const Lot& l : lots) {
    SCOPED_TRACE(l.key);
    lot_rows.insert(l.key);
    const Value& row = fumo.at(l.key);
    EXPECT_EQ(Tuples(row, "itemid"), l.lots);
    ExpectNums(row, {{"currencytype", l.currency},
                     {"price", l.price},
                     {"addmoney", l.step},
                     {"airwall", l.wall},
                     {"monsterintegral", l.points},
                     {"bidding", l.bidding},
                     {"premium", l.premium},
                     {"time", 10},
                     {"auctionnumber", 999},
                     {"ceiling", 999999}});
  }
  // Row 8000 writes every column, itemid {0}; the other rows without a lot hold mapid and monsterintegral.
  EXPECT_EQ(fumo.at(8000).as_table()->size(), 12u);
  // Compared through Canon because the exact form matters: it tells a written {0} from an empty
  // list or a missing column.
  EXPECT_EQ(Canon(fumo.at(8000).as_table()->get("itemid")), "{0}");
  for (const auto& [key, row] : fumo) {
    SCOPED_TRACE(key);
    EXPECT_EQ(Num(row, "mapid"), 6042);
    // The weights of the given lot rows add up to 100, so they can be read as percentages: 95 and
    // 5 in row 8015. LotChances does not need this, as it divides by the sum it finds.
    if (lot_rows.count(key)) {
      double sum = 0;
      for (const auto& lot : Tuples(row, "itemid")) sum += lot.at(2);
      EXPECT_EQ(sum, 100);
    } else {
      EXPECT_EQ(Num(row, "monsterintegral"), 10);
      EXPECT_TRUE(LotChances(row).empty());
      // Row 8000 is the exception among the rows without a lot, since it writes all 12 columns.
      // The others must hold exactly two, so a stray column fails here.
      if (key != 8000) {
        EXPECT_EQ(row.as_table()->size(), 2u);
      }
    }
  }
}

TEST(FieldEvents, TheChanceOfALot) {
  std::map<int, Value> fumo = Records(LoadedDataset("fumo_bidding"));
  // Exact comparison of fractions works here: 60 and 100 are exact as doubles, and IEEE division
  // rounds 60 / 100 to the same nearest double as the literal 0.6.
  EXPECT_EQ(LotChances(fumo.at(8003)), (std::vector<double>{0.6, 0.2, 0.1, 0.1}));
  EXPECT_EQ(LotChances(fumo.at(8015)), (std::vector<double>{0.95, 0.05}));
  EXPECT_TRUE(LotChances(fumo.at(8000)).empty());  // {0}: no lot, nothing drawn, no division by zero
  EXPECT_TRUE(LotChances(fumo.at(8001)).empty());  // no itemid at all
}

// ----------------------------------------------------------------------------------------------------------
// Demon battle and escort events

TEST(DemonBattle, VariantsAndSpawnBands) {
  std::map<int, Value> variants = Records(LoadedDataset("demonBattleID"));
  ASSERT_EQ(world::Keys(variants), world::Ids({{1, 3}}));
  struct Variant {
    int key;
    Pairs waves, bosses;
  } given[] = {
      {1,
       {{664, 664, 664, 665, 665}, {666, 667, 666, 667, 666}, {667, 667, 668, 668, 667}, {670, 671, 670, 670, 671},
        {672, 672, 672, 673, 673}, {673, 673, 674, 674, 674}},
       {{669}, {675}}},
      {2,
       {{676, 677, 676, 677, 676}, {678, 679, 678, 679, 679}, {679, 680, 680, 680, 679}, {682, 682, 683, 683, 682},
        {684, 684, 684, 685, 685}, {685, 686, 686, 686, 685}},
       {{681}, {689}}},
      {3,
       {{700, 700, 701, 701, 700}, {702, 702, 703, 703, 703}, {703, 704, 704, 704, 704}, {705, 705, 706, 706, 706},
        {707, 707, 707, 708, 708}, {709, 708, 709, 708, 709}, {710, 710, 710, 711, 711}, {712, 712, 712, 712, 713},
        {713, 713, 714, 714, 714}},
       {{715}, {716}, {717}, {718}}},
  };
  for (const Variant& v : given) {
    EXPECT_EQ(Tuples(variants.at(v.key), "Monster"), v.waves) << v.key;
    EXPECT_EQ(Tuples(variants.at(v.key), "Boss"), v.bosses) << v.key;
  }
  // Every wave list holds five entries of two kinds with adjacent ids.
  for (const auto& [key, row] : variants)
    for (const auto& wave : Tuples(row, "Monster")) {
      EXPECT_EQ(wave.size(), 5u) << key;
      // The set leaves the different ids of the wave. There must be exactly two before the
      // distance between its smallest and largest is worth testing; {666, 667, 666, 667, 666}
      // gives 666 and 667, one apart.
      std::set<double> kinds(wave.begin(), wave.end());
      ASSERT_EQ(kinds.size(), 2u) << key;
      EXPECT_EQ(*kinds.rbegin() - *kinds.begin(), 1) << key;
    }

  std::map<int, Value> bands = Records(LoadedDataset("demonBattleLoc"));
  ASSERT_EQ(world::Keys(bands), world::Ids({{1, 5}}));
  // The last turn of each band, counted as part of it. The large final value keeps the last band
  // open for a long time, though not without end.
  const double turns[] = {5, 10, 15, 20, 10000};
  const Pairs points[] = {
      {{35, 48}, {36, 35}, {38, 22}},
      {{29, 47}, {28, 24}, {43, 48}, {42, 22}},
      {{28, 47}, {27, 23}, {43, 49}, {41, 21}, {39, 35}},
      {{26, 49}, {28, 36}, {27, 22}, {41, 50}, {40, 35}, {41, 22}},
      {{26, 46}, {26, 24}, {38, 50}, {38, 35}, {38, 20}, {48, 46}, {48, 22}},
  };
  for (const auto& [key, row] : bands) {
    EXPECT_EQ(Num(row, "Turns"), turns[key - 1]);
    EXPECT_EQ(Tuples(row, "MonsterLoc"), points[key - 1]) << key;
    // The number of points follows from the key: 3 for band 1, up to 7 for band 5.
    EXPECT_EQ(Tuples(row, "MonsterLoc").size(), key + 2u) << key;           // one more point each band
    EXPECT_EQ(List(row, "BossLoc"), (std::vector<double>{50, 34})) << key;  // one pair, not a list of pairs
    // TurnBand returns the first row that fits, so Turns must rise strictly. If a later band had a
    // smaller or equal limit, it could never be chosen.
    if (key > 1) {
      EXPECT_GT(Num(row, "Turns"), Num(bands.at(key - 1), "Turns"));
    }
  }
}

TEST(DemonBattle, TheBandOfATurn) {
  Value loc = LoadedDataset("demonBattleLoc");
  struct Case {
    long long turn;
    std::optional<int> band;
  } cases[] = {{1, 1}, {5, 1}, {6, 2}, {20, 4}, {21, 5}, {10000, 5}, {10001, std::nullopt}, {0, 1}};
  // The cases sit on both sides of the limits: turn 5 still belongs to band 1 and 6 to band 2, and
  // 10000 is the last turn with a band at all.
  for (const Case& c : cases) EXPECT_EQ(TurnBand(loc, c.turn), c.band) << c.turn;
}

TEST(DemonBattle, RewardsByWave) {
  std::map<int, Value> rows = Records(LoadedDataset("demonreward"));
  ASSERT_EQ(world::Keys(rows), world::Ids({{1, 75}}));
  // The expected rewards are put together in runs: 32 equal waves, four values held for four
  // waves, five single ones, three held for two, then 16 rising by 1481 from 44411 to 66626. That
  // is 32 + 16 + 5 + 6 + 16 = 75.
  std::vector<double> exp(32, 1890);
  for (double v : {2966, 4590, 6891, 10103}) exp.insert(exp.end(), 4, v);
  for (double v : {14572, 18606, 24704, 33078, 38489}) exp.push_back(v);
  for (double v : {39970, 41450, 42930}) exp.insert(exp.end(), 2, v);
  for (int i = 0; i < 16; ++i) exp.push_back(44411 + 1481 * i);
  ASSERT_EQ(exp.size(), 75u);
  double sum = 1;
  for (const auto& [n, row] : rows) {
    // The rate is summed up step by step instead of being computed as 1 + 0.1 * (n - 1). The
    // table's values carry the rounding error that these repeated additions gather, and the closed
    // form would not reproduce it.
    if (n > 1) sum += 0.1;
    EXPECT_EQ(Num(row, "expreward"), exp[n - 1]) << n;
    char stored[32];
    // Fifteen significant digits are what the table keeps, so the running sum goes through the
    // same text form and back before it is compared. The sum itself is left unrounded for the next
    // wave.
    std::snprintf(stored, sizeof stored, "%.15g", sum);
    EXPECT_EQ(Num(row, "waverate"), std::stod(stored)) << n;
  }
  EXPECT_EQ(Num(rows.at(51), "waverate"), 6);
  EXPECT_EQ(Num(rows.at(52), "waverate"), 6.1);
  // Shows the gathered error directly: wave 52 still prints as 6.1, and wave 53 falls just short
  // of 6.2. Tidying such values in the table would break this test.
  EXPECT_EQ(Num(rows.at(53), "waverate"), 6.19999999999999);
  EXPECT_EQ(Num(rows.at(75), "waverate"), 8.39999999999999);
  EXPECT_NE(Num(rows.at(53), "waverate"), 6.2);
}

TEST(Escort, EventsAndMonsterGroups) {
  Value events = LoadedDataset("escort_event");
  ASSERT_EQ(events.as_table()->array().size(), 11u);
  // The array part and the whole table have the same size, so no entry stands under a key outside
  // the list.
  EXPECT_EQ(events.as_table()->size(), 11u);  // a plain list: the key is the position
  const Pairs kEvents = {{1, 0.1}, {1, 0.25}, {2, 237},  {2, 241}, {2, 240}, {3, 234},
                         {3, 236}, {3, 235},  {5, 0, 5}, {4, 238}, {4, 239}};
  std::set<std::string> names;
  for (std::size_t i = 0; i < 11; ++i) {
    const Value& row = events.as_table()->array()[i];
    EXPECT_EQ(List(row, "event"), kEvents[i]) << i + 1;
    // The first two rows, the ones of event kind 1, carry a count of 1; the other nine carry -1.
    EXPECT_EQ(Num(row, "event_num"), i < 2 ? 1 : -1) << i + 1;
    EXPECT_FALSE(IsAscii(Text(row, "event_name"))) << i + 1;
    names.insert(Text(row, "event_name"));
  }
  // The names went into a set, so a size of 11 means that no two events share one.
  EXPECT_EQ(names.size(), 11u);

  std::map<int, Value> groups = Records(LoadedDataset("escort_monster"));
  ASSERT_EQ(world::Keys(groups), world::Ids({{1, 9}}));
  const Pairs mixed[] = {
      {{1111, 1}, {1115, 1}, {1114, 2}}, {{1119, 1}, {1115, 1}, {1118, 2}}, {{1110, 4}, {1114, 4}, {1118, 4}}};
  // Sums of the monster counts by row: 4 + 2 + 1 + 4 = 11 for the odd family rows, 6 + 4 + 6 = 16
  // for the even ones, and 4, 4 and 12 for the three mixed rows.
  const double totals[] = {11, 16, 11, 16, 11, 16, 4, 4, 12};
  for (const auto& [key, row] : groups) {
    Pairs monsters = Tuples(row, "monster");
    double total = 0;
    for (const auto& m : monsters) total += m.at(1);
    EXPECT_EQ(total, totals[key - 1]) << key;
    if (key >= 7) {
      EXPECT_EQ(monsters, mixed[key - 7]) << key;
      continue;
    }
    // The family rule: family f holds kinds first .. first + 3; an odd row takes the first kind 4, the fourth
    // 2, the second 1, the third 4; the even row after it the first 6, the fourth 4, the third 6.
    double first = 1110 + 4 * ((key - 1) / 2);
    Pairs want = key % 2 ? Pairs{{first, 4}, {first + 3, 2}, {first + 1, 1}, {first + 2, 4}}
                         : Pairs{{first, 6}, {first + 3, 4}, {first + 2, 6}};
    EXPECT_EQ(monsters, want) << key;
  }
}

// ----------------------------------------------------------------------------------------------------------
// Rifts and the 1v1 ladder

TEST(Rifts, RiftRowsAndTheirInstanceMaps) {
  std::map<int, Value> rifts = Records(LoadedDataset("rift"));
  ASSERT_EQ(world::Keys(rifts), world::Ids({{4, 19}}));
  // Used twice: as the NPC of each rift row, and further down as the inner key of rift_rand for
  // rows 8 to 19. This keeps the two tables in step.
  const std::map<int, double> npc = {{4, 347},  {5, 348},  {6, 350},  {7, 351},  {8, 347},  {9, 348},
                                     {10, 349}, {11, 350}, {12, 350}, {13, 350}, {14, 350}, {15, 350},
                                     {16, 354}, {17, 354}, {18, 354}, {19, 354}};
  // Rows 4 to 7 offer several places for the rift; a key not listed here must have exactly one.
  const std::map<int, std::size_t> places = {{4, 8}, {5, 9}, {6, 10}, {7, 8}};
  EXPECT_EQ(Tuples(rifts.at(4), "position"),
            (Pairs{{102, 96}, {102, 81}, {101, 55}, {91, 63}, {72, 51}, {53, 47}, {63, 69}, {52, 93}}));
  EXPECT_EQ(Tuples(rifts.at(5), "position"),
            (Pairs{{22, 64}, {13, 62}, {26, 43}, {21, 17}, {30, 16}, {52, 29}, {80, 22}, {50, 61}, {66, 63}}));
  std::map<int, Value> maps = Records(LoadedDataset("mapsetting"));
  for (const auto& [key, row] : rifts) {
    SCOPED_TRACE(key);
    EXPECT_EQ(Num(row, "cd"), key <= 7 ? 180 : 900);
    EXPECT_EQ(List(row, "move_npc_list"), std::vector<double>{npc.at(key)});
    Pairs points = Tuples(row, "position");
    EXPECT_EQ(points.size(), places.count(key) ? places.at(key) : 1u);
    for (const auto& p : points) {
      ASSERT_EQ(p.size(), 2u);
      // A value equal to its own floor has no fraction, so the positions must be whole numbers,
      // although they are read as doubles.
      EXPECT_EQ(p[0], std::floor(p[0]));
      EXPECT_EQ(p[1], std::floor(p[1]));
      EXPECT_TRUE(p[0] >= 4 && p[0] <= 159 && p[1] >= 2 && p[1] <= 170) << p[0] << "," << p[1];
    }
    // desc1 names the map: the text its map settings row writes; desc2 is a display text too.
    EXPECT_EQ(Text(row, "desc1"), Text(maps.at(key), "desc"));
    EXPECT_FALSE(IsAscii(Text(row, "desc1")));
    EXPECT_FALSE(IsAscii(Text(row, "desc2")));
  }

  // rift_rand: rows 8 to 19 under the rift row's NPC, one instance map four times, then a second one.
  std::map<int, Value> rand = Records(LoadedDataset("rift_rand"));
  ASSERT_EQ(world::Keys(rand), world::Ids({{8, 19}}));
  for (const auto& [key, inner] : rand) {
    std::map<int, Value> members = Records(inner);
    // Fatal, because the single member is then read through begin, which must not be dereferenced
    // on an empty map.
    ASSERT_EQ(members.size(), 1u) << key;
    EXPECT_EQ(members.begin()->first, npc.at(key)) << key;
    // Both instance ids move along with the key: row 8 has 1240 and 1260, row 19 has 1251 and
    // 1271, so the two runs do not overlap.
    double a = 1240 + (key - 8), b = 1260 + (key - 8);
    EXPECT_EQ(List(members.begin()->second, "mapsetting_id"), (std::vector<double>{a, a, a, a, b})) << key;
  }
}

// A `RankRangeKey` table: one inner key per outer key, bands contiguous from 1 to the table's bound.
void ExpectRankBands(const char* name, long long bound, std::size_t count) {
  SCOPED_TRACE(name);
  std::map<int, Value> bands = Records(LoadedDataset(name));
  EXPECT_EQ(bands.size(), count);
  // Holds the first rank that no band has covered yet. In ladder_1v1 the band 6 to 10 moves it to
  // 11, where the following band must start; a gap or an overlap fails the comparison with the
  // outer key.
  long long next = 1;
  for (const auto& [first, inner] : bands) {
    std::map<int, Value> last = Records(inner);
    // In a helper, a fatal assertion leaves the helper alone, and the calling test goes on with
    // its next table.
    ASSERT_EQ(last.size(), 1u) << first;
    EXPECT_EQ(first, next);
    EXPECT_GE(last.begin()->first, first);
    next = last.begin()->first + 1LL;
  }
  // After the last band, next is one past its end, so the bound is one less. This also catches a
  // table that has no bands.
  EXPECT_EQ(next - 1, bound);
}

TEST(Ladder, RankBandTablesAndTheirGivenValues) {
  ExpectRankBands("ladder_1v1", 1000, 12);
  ExpectRankBands("ladder_1v1_rand", 1000000000, 9);
  ExpectRankBands("ladder_1v1_reward", 9999999, 26);

  Value ladder = LoadedDataset("ladder_1v1");
  const int firsts[] = {1, 2, 3, 4, 5, 6, 11, 51, 101, 201, 301, 401};
  const int lasts[] = {1, 2, 3, 4, 5, 10, 50, 100, 200, 300, 400, 1000};
  for (int i = 0; i < 12; ++i) {
    // The path names both keys, first rank and last rank, so a band with the right start but
    // another end is not found and fails the table check below.
    Value row = At(ladder, "[" + std::to_string(firsts[i]) + "][" + std::to_string(lasts[i]) + "]");
    ASSERT_TRUE(row.is_table()) << firsts[i];
    EXPECT_EQ(Num(row, "monsterID"), 1074 + i);
    EXPECT_EQ(Num(row, "fc_value"), 130000 - 10000 * i);
  }

  Value rand = LoadedDataset("ladder_1v1_rand");
  struct Band {
    int first, last;
    std::vector<double> f1, f2, f3, f4;
  } bands[] = {
      {1, 10, {0}, {0}, {0}, {0}},
      {11, 100, {4, 10}, {3, 3}, {2, 2}, {1, 1}},
      {101, 500, {10, 50}, {5, 6}, {3, 4}, {1, 2}},
      {501, 1000, {30, 100}, {5, 6}, {3, 4}, {1, 2}},
      {1001, 2000, {300, 500}, {5, 6}, {3, 4}, {1, 2}},
      {2001, 3000, {1000, 1500}, {5, 6}, {3, 4}, {1, 2}},
      {3001, 5000, {2000, 2500}, {5, 6}, {3, 4}, {1, 2}},
      {5001, 10000, {4000, 4500}, {5, 6}, {3, 4}, {1, 2}},
      {10001, 1000000000, {9000, 9500}, {5, 6}, {3, 4}, {1, 2}},
  };
  for (const Band& b : bands) {
    SCOPED_TRACE(b.first);
    Value row = At(rand, "[" + std::to_string(b.first) + "][" + std::to_string(b.last) + "]");
    ASSERT_TRUE(row.is_table());
    EXPECT_EQ(List(row, "front_1"), b.f1);
    EXPECT_EQ(List(row, "front_2"), b.f2);
    EXPECT_EQ(List(row, "front_3"), b.f3);
    EXPECT_EQ(List(row, "front_4"), b.f4);
    EXPECT_EQ(List(row, "back_1"), (b.first == 1 ? std::vector<double>{0} : std::vector<double>{1, 10}));
    EXPECT_EQ(List(row, "back_2"), (b.first == 1 ? std::vector<double>{0} : std::vector<double>{11, 30}));
    // The first band has {0} in all its columns, and the checks below read a second number that
    // such a list does not have.
    if (b.first == 1) continue;
    // front_4 the closest range and front_1 the farthest, apart; every rank of the band finds its fronts
    // within the ranking.
    std::vector<std::vector<double>> fronts = {b.f4, b.f3, b.f2, b.f1};
    // With the closest range first, each one must begin beyond the end of the one before: for the
    // band from 11 these are 1-1, 2-2, 3-3 and 4-10.
    for (std::size_t i = 1; i < fronts.size(); ++i) EXPECT_GT(fronts[i][0], fronts[i - 1][1]);
    // Checking one number is enough: the band's first rank with the farthest distance reaches the
    // best rank of all. For the band from 11 this is 11 - 10 = 1, right at the limit.
    EXPECT_GE(b.first - b.f1[1], 1);
  }

  Value reward = LoadedDataset("ladder_1v1_reward");
  struct Reward {
    int first, last;
    double normal, item;
  } rewards[] = {{1, 1, 1000, 2400},  {2, 2, 800, 2401},    {3, 3, 700, 2402},   {4, 4, 600, 2403},
                 {5, 5, 500, 2403},   {6, 6, 400, 2403},    {7, 7, 380, 2403},   {8, 8, 360, 2403},
                 {9, 9, 340, 2403},   {10, 10, 320, 2403},  {11, 20, 300, 2404}, {21, 25, 280, 2404},
                 {26, 30, 260, 2404}, {31, 35, 240, 2404},  {36, 40, 220, 2404}, {41, 45, 200, 2404},
                 {46, 50, 190, 2404}, {51, 60, 180, 2405},  {61, 70, 170, 2405}, {71, 80, 160, 2405},
                 {81, 90, 150, 2405}, {91, 100, 140, 2405}, {101, 200, 130, 0},  {201, 500, 120, 0},
                 {501, 2000, 110, 0}, {2001, 9999999, 0, 0}};
  for (const Reward& r : rewards) {
    SCOPED_TRACE(r.first);
    Value row = At(reward, "[" + std::to_string(r.first) + "][" + std::to_string(r.last) + "]");
    ASSERT_TRUE(row.is_table());
    EXPECT_EQ(Num(row, "normal"), r.normal);
    EXPECT_EQ(Num(row, "extra"), 0);
    EXPECT_EQ(Num(row, "item"), r.item);
    // The first record names all three columns; later ones leave extra and an item of 0 out.
    EXPECT_EQ(Has(row, "extra"), r.first == 1);
    EXPECT_EQ(Has(row, "item"), r.item != 0);
  }
  // The last band also leaves out normal, which is 0 there, so its record has no column at all. It
  // must still be there, because RankBand returns it for ranks from 2001 up.
  EXPECT_EQ(At(reward, "[2001][9999999]").as_table()->size(), 0u);
}

TEST(Ladder, ItemGroupsAreTheBandsOfTheRewardItems) {
  std::map<int, Value> items = Records(LoadedDataset("ladder_item"));
  ASSERT_EQ(world::Keys(items), world::Ids({{1, 6}}));
  const char* ranks[] = {"1", "2", "3", "4-10", "11-50", "51-100"};
  const Pairs lists[] = {{{1926, 10, 1}, {1920, 5, 1}, {618, 1, 0}},
                         {{1926, 3, 1}, {1920, 5, 1}, {616, 8, 0}},
                         {{1926, 1, 1}, {1920, 5, 1}, {616, 5, 0}},
                         {{1920, 3, 1}, {616, 3, 0}},
                         {{1920, 2, 1}, {616, 2, 0}},
                         {{1920, 1, 1}, {616, 1, 0}}};
  // The ranks holding reward item 2400 + g, from the reward bands.
  Value reward = LoadedDataset("ladder_1v1_reward");
  // Gathers, for each reward item, the span of ranks whose bands carry it. The bands come in rank
  // order, so a span can be built by moving its end.
  std::map<int, Range> item_ranks;
  for (const auto& [first, inner] : Records(reward))
    for (const auto& [last, row] : Records(inner)) {
      int item = static_cast<int>(Num(row, "item"));
      if (!item) continue;
      // emplace leaves an existing entry alone and says so through fresh. A band with a known item
      // must follow directly on the span so far and then extends it: the bands from 4 to 10 all
      // carry 2403 and end up as 4 to 10.
      auto [at, fresh] = item_ranks.emplace(item, Range{first, last});
      if (!fresh) {
        EXPECT_EQ(at->second.second + 1, first) << item;
        at->second.second = last;
      }
    }
  ASSERT_EQ(item_ranks.size(), 6u);
  for (const auto& [key, row] : items) {
    SCOPED_TRACE(key);
    EXPECT_EQ(Text(row, "rank"), ranks[key - 1]);
    EXPECT_TRUE(IsAscii(Text(row, "rank")));
    EXPECT_EQ(Tuples(row, "item"), lists[key - 1]);
    auto group = RankText(Text(row, "rank"));
    ASSERT_TRUE(std::holds_alternative<Range>(group));
    // Ties the two tables together: group 1 belongs to item 2400 and group 4 to item 2403, whose
    // ranks 4 to 10 must equal the text "4-10". Moving a reward band means changing the rank text
    // as well.
    EXPECT_EQ(std::get<Range>(group), item_ranks.at(2399 + key));
  }
}

TEST(Ladder, Lookups) {
  Value ladder = LoadedDataset("ladder_1v1");
  struct Robot {
    long long rank;
    double monster;  // 0: no record
  } robots[] = {{10, 1079}, {11, 1080}, {1000, 1085}, {1001, 0}, {1, 1074}, {5, 1078}, {0, 0}, {-3, 0}};
  for (const Robot& r : robots) {
    std::optional<Value> band = RankBand(ladder, r.rank);
    // The expected monster 0 stands for "no record", so the presence of a band is compared first
    // and its content is read only where there is one.
    EXPECT_EQ(band.has_value(), r.monster != 0) << r.rank;
    if (band) {
      EXPECT_EQ(Num(*band, "monsterID"), r.monster) << r.rank;
    }
  }
  EXPECT_EQ(Num(*RankBand(ladder, 1000), "fc_value"), 20000);

  Value reward = LoadedDataset("ladder_1v1_reward");
  // Asserted before the dereference in the following line, which would be undefined on an empty
  // optional.
  ASSERT_TRUE(RankBand(reward, 5000));
  EXPECT_EQ(RankBand(reward, 5000)->as_table()->size(), 0u);
  ASSERT_TRUE(RankBand(reward, 9999999));  // the empty record is a record
  EXPECT_EQ(Num(*RankBand(reward, 9999999), "normal"), 0);
  EXPECT_EQ(Num(*RankBand(reward, 9999999), "item"), 0);
  EXPECT_FALSE(RankBand(reward, 10000000));
  EXPECT_EQ(Num(*RankBand(reward, 150), "item"), 0);
  EXPECT_EQ(Num(*RankBand(reward, 150), "normal"), 130);

  Value rand = LoadedDataset("ladder_1v1_rand");
  EXPECT_TRUE(RankBand(rand, 1000000000));
  EXPECT_FALSE(RankBand(rand, 1000000001));
  // Rank 10 is the end of the band with {0} and gets no opponents, while rank 11 is the first with
  // ranges. The last case sits at the table's bound, where the arithmetic needs long long for its
  // back ranges to stay clear of any limit.
  struct Case {
    long long rank;
    std::vector<Range> fronts, backs;
  } cases[] = {
      {10, {}, {}},
      {11, {{1, 7}, {8, 8}, {9, 9}, {10, 10}}, {{12, 21}, {22, 41}}},
      {101, {{51, 91}, {95, 96}, {97, 98}, {99, 100}}, {{102, 111}, {112, 131}}},
      {1000000000,
       {{999990500, 999991000}, {999999994, 999999995}, {999999996, 999999997}, {999999998, 999999999}},
       {{1000000001, 1000000010}, {1000000011, 1000000030}}},
  };
  for (const Case& c : cases) {
    Opponents o = OpponentRanges(rand, c.rank);
    EXPECT_EQ(o.fronts, c.fronts) << c.rank;
    EXPECT_EQ(o.backs, c.backs) << c.rank;
  }
  // Every band's fronts stay within the ranking and apart, for its first and its last rank.
  for (const auto& [first, inner] : Records(rand))
    for (long long rank : {static_cast<long long>(first), static_cast<long long>(Records(inner).begin()->first)}) {
      Opponents o = OpponentRanges(rand, rank);
      // For the first band this loop has nothing to do, as its fronts are empty. The fronts run
      // from the best ranks toward the player, so each range must end before the next one begins.
      for (std::size_t i = 0; i < o.fronts.size(); ++i) {
        EXPECT_GE(o.fronts[i].first, 1) << rank;
        EXPECT_LE(o.fronts[i].first, o.fronts[i].second) << rank;
        if (i > 0) {
          EXPECT_LT(o.fronts[i - 1].second, o.fronts[i].first) << rank;
        }
      }
    }
}

TEST(Ladder, RankTexts) {
  struct Good {
    const char* text;
    Range band;
  } good[] = {{"1", {1, 1}}, {"4-10", {4, 10}}, {"51-100", {51, 100}}, {"7-7", {7, 7}}};
  for (const Good& g : good) {
    auto r = RankText(g.text);
    ASSERT_TRUE(std::holds_alternative<Range>(r)) << g.text;
    EXPECT_EQ(std::get<Range>(r), g.band) << g.text;
  }
  // Each text breaks the form in its own way: blanks, a missing end, reversed ends, a letter, a
  // second dash, rank 0, and a number too long for the digit limit, which must come back as an
  // error and not as an exception.
  for (const char* bad :
       {"", " ", "4-", "-4", "10-4", " 4-10", "4 -10", "4-10 ", "a", "4-1-0", "0", "4--10", "99999999999999999999"}) {
    auto r = RankText(bad);
    ASSERT_TRUE(std::holds_alternative<std::string>(r)) << bad;
    // The message must hold the rejected text in quotes, so that even an empty or blank text can
    // be seen in it.
    EXPECT_NE(std::get<std::string>(r).find("\"" + std::string(bad) + "\""), std::string::npos) << bad;
  }
}

// ----------------------------------------------------------------------------------------------------------
// Reader classes

TEST(EventTables, ReaderClassesAsTheExportListGivesThem) {
  ExpectExportRows({{"chaos", 1, "Chaos", true, false},
                    {"fumo_bidding", 1, "Fumo_bidding", true, false},
                    {"escort_event", 1, "EscortEvent", true, false},
                    {"ladder_1v1_reward", 1, "Ladder_1v1_reward", true, false},
                    {"ladder_item", 1, "Ladder_item", true, false}});
  // These twelve tables are expected with a 0 and an empty class name, in contrast to the five
  // above, which are listed with a class.
  for (const char* unread : {"darkness", "goblin", "goddess", "arena", "demonBattleID", "demonBattleLoc", "demonreward",
                             "escort_monster", "rift", "rift_rand", "ladder_1v1", "ladder_1v1_rand"})
    ExpectExportRows({{unread, 0, "", true, false}});
  // A band's record lies one level under its first rank: the class has the id and no column member.
  const std::string reward = ReaderClassText("ladder_1v1_reward");
  EXPECT_NE(reward.find("m_id"), std::string::npos);
  for (const char* column : {"m_normal", "m_extra", "m_item"}) EXPECT_EQ(reward.find(column), std::string::npos) << column;
  // The class keeps rank as a string, so a reader receives texts such as "4-10" and has to split
  // them itself, which is what RankText does here.
  EXPECT_NE(ReaderClassText("ladder_item").find("private string m_rank"), std::string::npos);
  const std::string escort = ReaderClassText("escort_event");
  EXPECT_NE(escort.find("private int m_event_num = 0;"), std::string::npos);
  // A list column such as event shows up in the class as a hook named after the column, while the
  // plain number event_num is a field with a default of 0.
  EXPECT_NE(escort.find("onLoadComplexField_event"), std::string::npos);
  for (const char* hook : {"monsterIdList", "posList"})
    EXPECT_NE(ReaderClassText("chaos").find(std::string("onLoadComplexField_") + hook), std::string::npos) << hook;
  EXPECT_NE(ReaderClassText("fumo_bidding").find("onLoadComplexField_itemid"), std::string::npos);
}

}  // namespace
}  // namespace shipdata::data_test::events
