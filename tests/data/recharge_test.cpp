// The recharge offer tables of the sample client: daily, first and cumulative recharge rewards, the advert
// rows, the activity tabs, the month card, the investment offer and the level gifts. Each is read by the desk
// parser and the VM (which agree); the reward lists are checked entry by entry against the given lists, the
// career sets against the shown equipment table and the table of the eight sets, and a reward list is
// narrowed to one career as the host does it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "file_checks.h"
#include "live_ops_rows.h"
#include "file_checks.h"
#include "world_data.h"

namespace shipdata::data_test::recharge {
namespace {

// {item, count, career, flag}
struct Entry {
  // The fields stand in the order of the four values of a reward tuple. Career 0 marks an entry
  // for every player, 1 to 6 an entry for that career alone. The defaulted comparison covers all
  // four fields, so two lists that differ in a single flag are unequal.
  int item, count, career, flag;
  bool operator==(const Entry&) const = default;
};

// GoogleTest prints a failed comparison through this operator, so a mismatch reads as {224,5,0,0}
// instead of raw bytes. It must stay in the namespace of Entry to be found.
std::ostream& operator<<(std::ostream& os, const Entry& e) {
  return os << "{" << e.item << "," << e.count << "," << e.career << "," << e.flag << "}";
}

// Turns a parsed reward list into entries, keeping the list's order. A tuple of another size is
// reported and left out, so the entries after it move up one place and the caller's comparison
// fails as well.
std::vector<Entry> Entries(const Value& list) {
  std::vector<Entry> out;
  for (const std::vector<double>& t : Tuples(list)) {
    EXPECT_EQ(t.size(), 4u);
    // EXPECT_EQ does not leave the function, so this second test is what keeps t[3] from reading
    // past a short tuple.
    if (t.size() == 4)
      out.push_back({static_cast<int>(t[0]), static_cast<int>(t[1]), static_cast<int>(t[2]), static_cast<int>(t[3])});
  }
  return out;
}

// "224x5 617x1!" -> career-0 entries; "!" marks flag 1.
std::vector<Entry> Plain(const std::string& text) {
  // Each token needs digits on both sides of its 'x', and white space alone separates tokens. An
  // empty text gives an empty list.
  std::vector<Entry> out;
  std::istringstream in(text);
  for (std::string tok; in >> tok;) {
    // The mark is read but not cut off, because std::stoi stops at the first character that is no
    // digit: "4300x1!" becomes {4300,1,0,1} and "2150x10" becomes {2150,10,0,0}.
    int flag = tok.back() == '!' ? 1 : 0;
    std::size_t x = tok.find('x');
    out.push_back({std::stoi(tok.substr(0, x)), std::stoi(tok.substr(x + 1)), 0, flag});
  }
  return out;
}

struct CareerSet {
  // The name is the key that Set() looks up and also the label in failure messages. The id at
  // index c - 1 belongs to career c.
  const char* name;
  const char* display_column;  // EquipmentDisplay
  int level;
  int ids[6];
};

// No two rows share their first id, and the tests rely on that to recognise a set by its career-1
// piece. The step of one from level 1 to level 30 holds for careers 1 to 4 only: the career-5
// off-hand goes from 50237 to 50241.
const CareerSet kSets[] = {
    {"off-hand 1", "Deputy_ID", 1, {31584, 31586, 31588, 31590, 50237, 56500}},
    {"weapon 1", "Weapon_id", 1, {31576, 31578, 31580, 31582, 50236, 56501}},
    {"helmet 1", "Helmet_ID", 1, {31600, 31602, 31604, 31606, 50239, 56400}},
    {"chest 1", "Breastplate_ID", 1, {31592, 31594, 31596, 31598, 50238, 56401}},
    {"off-hand 30", "Deputy_ID", 30, {31585, 31587, 31589, 31591, 50241, 56402}},
    {"weapon 30", "Weapon_id", 30, {31577, 31579, 31581, 31583, 50240, 56403}},
    {"helmet 30", "Helmet_ID", 30, {31601, 31603, 31605, 31607, 50243, 56404}},
    {"chest 30", "Breastplate_ID", 30, {31593, 31595, 31597, 31599, 50242, 56405}},
};

// Expands a named set into its six entries, careers 1 to 6 in order, each with count 4 and flag 1.
// Set("weapon 1") runs from {31576,4,1,1} to {56501,4,6,1}.
std::vector<Entry> Set(const std::string& name) {
  for (const CareerSet& s : kSets)
    if (name == s.name) {
      std::vector<Entry> out;
      for (int c = 1; c <= 6; ++c) out.push_back({s.ids[c - 1], 4, c, 1});
      return out;
    }
  // A misspelt name fails the running test here and yields an empty list, so the caller still goes
  // on to its comparison.
  ADD_FAILURE() << name;
  return {};
}

// The left list is taken by value and extended, so neither operand changes. Lists compare position
// by position, which is why a set has to be the left operand to end up at the head.
std::vector<Entry> operator+(std::vector<Entry> a, const std::vector<Entry>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// ---------------------------------------------------------------------------------------------------------------
// What the host does with a reward list

// The entries a player of career c receives: every career-0 entry and the set's entry for c; a career outside
// 1-6 gets the career-0 entries only.
std::vector<Entry> RewardsForCareer(const std::vector<Entry>& list, int career) {
  // Filters without sorting, so the result keeps the list's order. The range test on the career
  // matters only for an entry whose own career lies outside 0 to 6, a case that CareerSetError
  // reports.
  std::vector<Entry> out;
  for (const Entry& e : list)
    if (e.career == 0 || (career >= 1 && career <= 6 && e.career == career)) out.push_back(e);
  return out;
}

// Empty when the list's career entries form at most one well-formed set at its head: six consecutive entries,
// careers 1-6 in order, count 4, flag 1.
std::string CareerSetError(const std::vector<Entry>& list) {
  // Entries with a non-zero career are counted over the whole list, not just its head, so a stray
  // career entry behind a complete set is found too.
  std::size_t carriers = 0;
  for (const Entry& e : list) {
    if (e.career < 0 || e.career > 6) return "career " + std::to_string(e.career) + " outside 0-6";
    if (e.career != 0) ++carriers;
  }
  if (carriers == 0) return "";
  // Once this is passed there are exactly six career entries, and the list is long enough for the
  // loop below to index its first six places.
  if (carriers != 6 || list.size() < 6) return std::to_string(carriers) + " career entries, not one set of six";
  for (int c = 1; c <= 6; ++c) {
    // Only the shape is checked here, not the ids. Whether the pieces belong to a known set is
    // left to the test that walks over all lists.
    const Entry& e = list[c - 1];
    if (e.career != c || e.count != 4 || e.flag != 1)
      return "set entry " + std::to_string(c) + " is not {id,4," + std::to_string(c) + ",1}";
  }
  return "";
}

// The lists of the five reward datasets, each with its place for messages.
struct NamedList {
  // Dataset, row key and column, as in "RechargeFirst[2].item_1". The flag test builds its
  // identifiers from this text, so a change of format must be made in its expected set as well.
  std::string at;
  std::vector<Entry> entries;
};

// With the row counts that the tests below demand, this gives 49 + 3 + 7 + 15 lists and three more
// for each of the 119 month card rows, 431 in all.
std::vector<NamedList> AllRewardLists() {
  std::vector<NamedList> out;
  auto add = [&](const char* dataset, const char* column) {
    // The key is a double and std::to_string would write it with six decimals; the cast to int
    // makes the place read [5].
    for (const auto& [key, r] : Rows(LoadedDataset(dataset)))
      out.push_back({std::string(dataset) + "[" + std::to_string(static_cast<int>(key)) + "]." + column,
                     Entries(r.as_table()->get(column))});
  };
  add("Dailyrecharge", "item");
  add("RechargeFirst", "item_1");
  add("RechargeFirstAD", "item_1");
  add("RechargeAccumulation", "item_1");
  add("MonthCard", "firstday");
  add("MonthCard", "stage1");
  add("MonthCard", "stage2");
  return out;
}

// ---------------------------------------------------------------------------------------------------------------

TEST(RechargeTables, LayoutsAndFirstRecords) {
  // This table is held to the tool layout, while the seven in the array below are held to the
  // upstream layout.
  world::ExpectToolLayout("RechargeActivitie");
  struct File {
    const char* name;
    std::vector<std::string> columns;
  } files[] = {
      {"Dailyrecharge", {"day", "diamond", "item"}},
      {"RechargeFirst", {"diamond", "item_1"}},
      {"RechargeFirstAD", {"item_1", "effect", "showequipment"}},
      {"RechargeAccumulation", {"diamond", "item_1"}},
      {"MonthCard", {"level", "firstday", "stage1", "stage2"}},
      {"angel_investment", {"item", "num1", "buy", "sale"}},
      {"koreangift", {"lv", "diamond"}},
  };
  for (const File& f : files) {
    world::ExpectUpstreamLayout(f.name);
    // The column order counts, since the vectors are compared element by element against the first
    // record as it is written in the file.
    EXPECT_EQ(FirstRecordColumns(DatasetFileText(f.name)), f.columns) << f.name;
    ExpectSparseRecords(f.name, RecordsOf(LoadedDataset(f.name)), f.columns);
  }
}

TEST(Dailyrecharge, EveryListAsGivenAndTheKeyRule) {
  // Four distinct weeks of lists, indexed by list number and then by tier - 1. The last row serves
  // day 7 alone.
  const char* const days[4][7] = {
      {"224x5 617x1 902x6 2002x1", "224x10 1907x5 904x3 2022x5", "224x15 617x2 223x5 2004x5",
       "224x20 1907x5 2022x5 2002x1", "224x20 617x4 223x10 2004x5", "224x30 1907x10 2004x5",
       "224x40 1917x10 223x15 2002x1 2004x5"},
      {"2161x5 617x1 902x6 2002x1", "2161x10 1916x5 904x3 2022x5", "2161x15 617x2 201x5 2004x5",
       "2161x20 1916x5 2022x5 2002x1", "2161x30 617x4 201x10 2004x5", "2161x40 1916x10 2004x5",
       "2162x20 1917x10 201x15 2002x1 2004x5"},
      {"2104x5 617x1 902x6 2002x1", "2104x10 1907x5 904x3 2022x5", "2104x15 617x2 225x5 2004x5",
       "2104x20 1907x5 2022x5 2002x1", "2104x30 617x4 225x10 2004x5", "2104x40 1907x10 2004x5",
       "2105x20 1917x10 225x20 2002x1 2004x5"},
      {"273x1 617x1 902x6 2002x1", "274x1 1907x5 904x3 2022x5", "274x2 617x2 4201x3 2004x5",
       "274x3 1907x5 2022x5 2002x1", "275x1 617x4 4201x3 2004x5", "276x1 1907x10 2004x5",
       "277x1 1917x10 4202x3 2002x1 2004x5"},
  };
  // One amount per tier, the same on each of the seven days.
  const int kDiamonds[] = {60, 300, 980, 1980, 3280, 6480, 12880};
  // Index 0 is a filler so that the day itself can be the index: days 2 and 5 both give list 1,
  // and day 7 gives list 3.
  const int kListOfDay[] = {0, 0, 1, 2, 0, 1, 2, 3};  // days 4-6 repeat days 1-3
  Value daily = LoadedDataset("Dailyrecharge");
  // The keys have to be 1 to 49 without a gap, seven tiers for each of seven days. The arithmetic
  // on the key below depends on it.
  EXPECT_EQ(KeysOf(daily), [] {
    std::vector<double> k;
    for (int i = 1; i <= 49; ++i) k.push_back(i);
    return k;
  }());
  for (const auto& [key, r] : Rows(daily)) {
    int day = static_cast<int>(Num(r, "day"));
    // The tier follows from the key and the day column together. Key 31 on day 5 gives 31 - 28 =
    // 3, hence 980 diamonds and the list days[1][2], which starts with 2161x15.
    int tier = static_cast<int>(key) - 7 * (day - 1);
    std::string at = "Dailyrecharge[" + std::to_string(static_cast<int>(key)) + "]";
    // A fatal check, because day and tier index the tables right after it. It also ties the day
    // column to the key: key 8 marked as day 1 would give tier 8 and stop the test.
    ASSERT_TRUE(day >= 1 && day <= 7 && tier >= 1 && tier <= 7) << at;
    EXPECT_EQ(Num(r, "diamond"), kDiamonds[tier - 1]) << at;
    EXPECT_EQ(Entries(r.as_table()->get("item")), Plain(days[kListOfDay[day]][tier - 1])) << at;
    // Three days of seven tiers lie between a row and the one it repeats, so key 22 is compared
    // with key 1.
    if (day >= 4 && day <= 6) {
      EXPECT_EQ(Canon(r.as_table()->get("item")),
                Canon(At(daily, "[" + std::to_string(static_cast<int>(key) - 21) + "].item")))
          << at << " repeats day " << day - 3;
    }
  }
  // Kept as given: day 1 tier 5 gives as many of 224 as tier 4.
  EXPECT_EQ(Entries(At(daily, "[5].item"))[0], (Entry{224, 20, 0, 0}));
}

// The expected lists by row key. They are built anew on each call and returned by value, so a test
// may change its copy without touching another test.
std::map<int, std::vector<Entry>> GivenFirst() {
  return {{1, Plain("4300x1! 2150x10 614x5 1806x1 2161x20")},
          {2, Set("off-hand 1") + Plain("2150x15 614x10 222x20 904x3")},
          {3, Set("weapon 1") + Plain("2150x20 614x15 222x50 904x6")}};
}

// Rows 1 to 6 open with a career set and rows 7 to 15 hold career-0 entries only. The advert test
// reuses rows 1 to 4, so a change there shows up in both tests.
std::map<int, std::vector<Entry>> GivenAccumulation() {
  return {{1, Set("helmet 1") + Plain("2102x20 614x5 4200x1 222x10")},
          {2, Set("chest 1") + Plain("2104x20 614x10 4200x2 222x20")},
          {3, Set("off-hand 30") + Plain("2105x20 614x15 1804x1 222x30")},
          {4, Set("weapon 30") + Plain("2102x40 615x8 2160x10 222x50")},
          {5, Set("helmet 30") + Plain("2104x40 615x10 4200x4 2160x20")},
          {6, Set("chest 30") + Plain("2105x40 615x12 4200x5 2160x30")},
          {7, Plain("274x1 2102x80 616x7 1807x1! 2162x3")},
          {8, Plain("274x2 2104x80 616x8 4203x1 224x20")},
          {9, Plain("274x3 2105x80 616x9 4203x2 2161x20")},
          {10, Plain("274x4 2102x160 616x10 1816x1! 2162x10")},
          {11, Plain("275x1! 2104x160 616x20 4203x3 224x60")},
          {12, Plain("275x2! 2105x160 616x25 4207x2! 2162x20")},
          {13, Plain("276x1! 2151x1 616x50 1817x1! 224x120")},
          {14, Plain("277x4! 2101x100 616x75 1826x1! 224x240")},
          {15, Plain("277x8! 2101x200 616x100 1831x1! 224x360")}};
}

TEST(RechargeFirstAndAccumulation, EveryListAsGiven) {
  Value first = LoadedDataset("RechargeFirst");
  const int first_diamonds[] = {60, 280, 590};
  // With the row count fixed at three and each given key looked up below, an extra row cannot pass
  // unnoticed.
  ASSERT_EQ(Rows(first).size(), 3u);
  for (const auto& [key, list] : GivenFirst()) {
    EXPECT_EQ(Num(first.as_table()->get(key), "diamond"), first_diamonds[key - 1]) << key;
    EXPECT_EQ(Entries(At(first, "[" + std::to_string(key) + "].item_1")), list) << "RechargeFirst " << key;
  }
  Value acc = LoadedDataset("RechargeAccumulation");
  const int acc_diamonds[] = {10,    180,   580,   1280,   3980,   6480,   9980,  19980,
                              29980, 49980, 99980, 199980, 299980, 399980, 599980};
  ASSERT_EQ(Rows(acc).size(), 15u);
  for (const auto& [key, list] : GivenAccumulation()) {
    EXPECT_EQ(Num(acc.as_table()->get(key), "diamond"), acc_diamonds[key - 1]) << key;
    EXPECT_EQ(Entries(At(acc, "[" + std::to_string(key) + "].item_1")), list) << "RechargeAccumulation " << key;
  }
}

// Flag 1 stands on the career sets and on exactly the listed career-0 entries; every list is career-0 but
// for at most one well-formed set at its head.
TEST(RewardLists, CareerSetsAndFlagsOverEveryList) {
  // Each identifier is the list's place plus the item id, without the count. The place keeps item
  // 275 in rows 11 and 12 apart. No daily or month card list appears, so a flag on one of their
  // career-0 entries fails the test.
  std::set<std::string> flagged_plain = {"RechargeFirst[1].item_1 4300",         "RechargeFirstAD[1].item_1 4300",
                                         "RechargeAccumulation[7].item_1 1807",  "RechargeAccumulation[10].item_1 1816",
                                         "RechargeAccumulation[11].item_1 275",  "RechargeAccumulation[12].item_1 275",
                                         "RechargeAccumulation[12].item_1 4207", "RechargeAccumulation[13].item_1 276",
                                         "RechargeAccumulation[13].item_1 1817", "RechargeAccumulation[14].item_1 277",
                                         "RechargeAccumulation[14].item_1 1826", "RechargeAccumulation[15].item_1 277",
                                         "RechargeAccumulation[15].item_1 1831"};
  std::set<std::string> seen;
  // Counts the lists that carry each set, keyed by the set's career-1 id.
  std::map<int, int> set_uses;
  for (const NamedList& l : AllRewardLists()) {
    EXPECT_EQ(CareerSetError(l.entries), "") << l.at;
    for (const Entry& e : l.entries) {
      EXPECT_GE(e.count, 1) << l.at;
      EXPECT_TRUE(e.flag == 0 || e.flag == 1) << l.at;
      // The flags of career entries need no record here, because CareerSetError has already
      // demanded flag 1 of them.
      if (e.career != 0) continue;
      std::string id = l.at + " " + std::to_string(e.item);
      if (e.flag == 1) seen.insert(id);
    }
    if (!l.entries.empty() && l.entries[0].career == 1) {
      // The set is one of the eight, whole.
      bool known = false;
      // The first id picks the set, and the other careers are then compared with that row, so
      // pieces mixed from two sets are reported by career.
      for (const CareerSet& s : kSets)
        if (s.ids[0] == l.entries[0].item) {
          known = true;
          ++set_uses[s.ids[0]];
          for (int c = 1; c <= 6; ++c) EXPECT_EQ(l.entries[c - 1].item, s.ids[c - 1]) << l.at << " career " << c;
        }
      EXPECT_TRUE(known) << l.at;
    }
  }
  EXPECT_EQ(seen, flagged_plain);
  // Off-hand 1 to weapon 30 stand in two lists each (a recharge list and its advert row); helmet 30 and
  // chest 30 in one.
  for (const CareerSet& s : kSets) {
    bool advert_too = std::string(s.name) != "helmet 30" && std::string(s.name) != "chest 30";
    // Reading an id that was never counted yields 0, so a set that no list uses fails here too.
    EXPECT_EQ(set_uses[s.ids[0]], advert_too ? 2 : 1) << s.name;
  }
}

// Careers 1-4 take the pieces that the shown equipment table lists for the career in the set's slot and
// level; the ids follow career-1 id + 2 (c - 1), and the level-30 piece is the level-1 piece + 1.
TEST(RewardLists, CareerSetsAgreeWithTheShownEquipment) {
  Value display = LoadedDataset("EquipmentDisplay");
  Value equipment = LoadedDataset("equipment");
  for (const CareerSet& s : kSets) {
    for (int c = 1; c <= 4; ++c) {
      // For the off-hand set of level 1, career 3 gives 31584 + 4 = 31588.
      EXPECT_EQ(s.ids[c - 1], s.ids[0] + 2 * (c - 1)) << s.name;
      // The piece is compared only inside matching rows, so without this count a career missing
      // from the display table would pass silently. A count of two would mean an ambiguous row.
      int rows = 0;
      for (const auto& [key, r] : Rows(display))
        if (Num(r, "Occupation_ID") == c && Num(r, "level") == s.level) {
          ++rows;
          EXPECT_EQ(Num(r, s.display_column), s.ids[c - 1]) << s.name << " career " << c;
        }
      EXPECT_EQ(rows, 1) << s.name << " career " << c;
    }
    if (s.level == 30) {
      for (const CareerSet& low : kSets) {
        // Pairs a level-30 set with the level-1 set of the same slot. Making one side a
        // std::string compares the characters of the column names, not their addresses.
        if (low.level != 1 || std::string(low.display_column) != s.display_column) continue;
        for (int c = 1; c <= 4; ++c) EXPECT_EQ(s.ids[c - 1], low.ids[c - 1] + 1) << s.name;
      }
    }
    // Every piece, careers 5 and 6 included, is an equipment template of that career.
    for (int c = 1; c <= 6; ++c) {
      // Looks the piece up by id and stops the test when there is no such row, before its columns
      // are read.
      const Value& piece = equipment.as_table()->get(s.ids[c - 1]);
      ASSERT_TRUE(piece.is_table()) << s.ids[c - 1];
      EXPECT_EQ(Num(piece, "Class"), c) << s.ids[c - 1];
      EXPECT_EQ(Num(piece, "EquipLevel"), s.level) << s.ids[c - 1];
    }
  }
}

TEST(RewardLists, OneCareersShare) {
  // The map is a temporary, but auto copies the list out of it, so the list outlives the map and
  // can be filtered repeatedly.
  auto list = GivenFirst()[2];
  const std::vector<Entry> shared = Plain("2150x15 614x10 222x20 904x3");
  EXPECT_EQ(RewardsForCareer(list, 6), (std::vector<Entry>{Entry{56500, 4, 6, 1}} + shared));
  EXPECT_EQ(RewardsForCareer(list, 1), (std::vector<Entry>{Entry{31584, 4, 1, 1}} + shared));
  EXPECT_EQ(RewardsForCareer(list, 1).size(), 5u);
  // Career 0 as an argument does not mean every career: like 7 and -1, it leaves out all six set
  // entries.
  for (int outside : {0, 7, -1}) EXPECT_EQ(RewardsForCareer(list, outside), Plain("2150x15 614x10 222x20 904x3"));
  // A list without a set is the same for every career.
  auto plain = GivenAccumulation()[8];
  for (int c = 0; c <= 7; ++c) EXPECT_EQ(RewardsForCareer(plain, c), plain) << c;
  // A broken set is found.
  auto broken = list;
  // Index 2 is the career-3 entry. Its count of 3 breaks the shape while the ids and careers stay
  // right.
  broken[2].count = 3;
  EXPECT_NE(CareerSetError(broken), "");
  // Here the set itself is whole but starts one place late, so its first position holds a career-0
  // entry and the check fails.
  EXPECT_NE(CareerSetError(Plain("1x1") + list), "");
}

TEST(RechargeFirstAD, TheFlaggedEntriesAndTheTwoFlags) {
  Value ad = LoadedDataset("RechargeFirstAD");
  ASSERT_EQ(Rows(ad).size(), 7u);
  auto first = GivenFirst();
  auto acc = GivenAccumulation();
  for (int key = 1; key <= 7; ++key) {
    const Value& r = ad.as_table()->get(key);
    std::vector<Entry> flagged;
    // Advert rows 1 to 3 mirror the first recharge rows of the same key, and rows 4 to 7 mirror
    // accumulation rows 1 to 4. Key 4 therefore expects the helmet 1 set and key 7 the weapon 30
    // set.
    for (const Entry& e : key <= 3 ? first[key] : acc[key - 3])
      if (e.flag == 1) flagged.push_back(e);
    EXPECT_EQ(Entries(r.as_table()->get("item_1")), flagged) << key;
    EXPECT_EQ(Num(r, "effect"), key <= 3 ? 1 : 0) << key;
    EXPECT_EQ(Num(r, "showequipment"), key >= 5 ? 1 : 0) << key;
    EXPECT_EQ(Has(r, "effect"), key <= 3) << key;
    // Presence is checked apart from the value, since a column that is left out reads as 0. Row 1
    // writes showequipment although its value is 0; rows 2 to 4 omit it.
    EXPECT_EQ(Has(r, "showequipment"), key == 1 || key >= 5) << key;
  }
}

TEST(RechargeActivitie, FiveTabsWithoutKeyOne) {
  Value act = LoadedDataset("RechargeActivitie");
  EXPECT_EQ(KeysOf(act), (std::vector<double>{2, 3, 4, 5, 6}));
  EXPECT_EQ(DatasetFileText("RechargeActivitie").find("\r\n    {\r\n"), std::string::npos);  // every key written
  // Indexed by key - 2, as the keys start at 2. The tab with key 3 has the lowest sort value, and
  // 4 is not used.
  const double sorts[] = {3, 1, 5, 6, 2};
  std::set<std::string> names;
  for (int key = 2; key <= 6; ++key) {
    const Value& r = act.as_table()->get(key);
    EXPECT_EQ(Num(r, "sort"), sorts[key - 2]) << key;
    EXPECT_EQ(Num(r, "delete"), key <= 3 ? 1 : 0) << key;
    EXPECT_EQ(Has(r, "delete"), key <= 3) << key;
    EXPECT_TRUE(IsDisplayTextOfOurs(r.as_table()->get("name"))) << key;
    names.insert(Canon(r.as_table()->get("name")));
  }
  // A set drops duplicates, so five entries prove that no two tabs share a name.
  EXPECT_EQ(names.size(), 5u);
}

TEST(MonthCard, KeyIsLevelAndTheStages) {
  Value card = LoadedDataset("MonthCard");
  auto rows = Rows(card);
  ASSERT_EQ(rows.size(), 119u);
  for (const auto& [key, r] : rows) {
    int level = static_cast<int>(key);
    EXPECT_EQ(Num(r, "level"), level);
    EXPECT_EQ(Entries(r.as_table()->get("firstday")), Plain("904x3 2004x1")) << level;
    auto s1 = Entries(r.as_table()->get("stage1"));
    EXPECT_EQ(s1, Entries(r.as_table()->get("stage2"))) << level;
    // Fatal, because both elements are indexed below.
    ASSERT_EQ(s1.size(), 2u) << level;
    EXPECT_EQ(s1[1], (Entry{2004, 1, 0, 0})) << level;
    EXPECT_EQ(s1[0].item, 902) << level;
    // Given at 1-12 (level + 4) and 119 (28); the levels between run the rule on until it meets 28.
    EXPECT_EQ(s1[0].count, std::min(level + 4, 28)) << level;
  }
  // These three points are written as plain numbers, so a change to the rule above cannot move
  // them unnoticed.
  EXPECT_EQ(Entries(At(card, "[1].stage1"))[0].count, 5);
  EXPECT_EQ(Entries(At(card, "[12].stage1"))[0].count, 16);
  EXPECT_EQ(Entries(At(card, "[119].stage1"))[0].count, 28);
}

TEST(InvestmentAndLevelGifts, AsGiven) {
  Value angel = LoadedDataset("angel_investment");
  // One row per key, in the order item, num1, buy, sale.
  const double given[5][4] = {
      {222, 10, 80, 64}, {2160, 10, 80, 64}, {2102, 10, 80, 64}, {273, 10, 240, 192}, {622, 50, 80, 64}};
  ASSERT_EQ(Rows(angel).size(), 5u);
  for (const auto& [key, r] : Rows(angel)) {
    const double* g = given[static_cast<int>(key) - 1];
    EXPECT_EQ(Num(r, "item"), g[0]) << key;
    EXPECT_EQ(Num(r, "num1"), g[1]) << key;
    EXPECT_EQ(Num(r, "buy"), g[2]) << key;
    EXPECT_EQ(Num(r, "sale"), g[3]) << key;
    // The sale price is four fifths of the buy price. Multiplying both sides keeps the check in
    // whole numbers: 64 x 5 = 80 x 4 = 320, and 192 x 5 = 240 x 4 = 960.
    EXPECT_EQ(Num(r, "sale") * 5, Num(r, "buy") * 4) << key;
  }
  Value gift = LoadedDataset("koreangift");
  std::vector<double> levels;
  for (const auto& [key, r] : Rows(gift)) {
    levels.push_back(Num(r, "lv"));
    EXPECT_EQ(Num(r, "diamond"), 1000) << key;
  }
  // The levels are collected in row order, so this fixes their number, their values and their
  // sequence at once.
  EXPECT_EQ(levels, (std::vector<double>{1, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60}));
}

TEST(RechargeTables, ReaderClasses) {
  // The class name does not always equal the dataset name: angel_investment and koreangift gain a
  // capital first letter.
  ExpectExportRows({{"Dailyrecharge", 1, "Dailyrecharge", true, false},
                    {"RechargeFirst", 1, "RechargeFirst", true, false},
                    {"RechargeFirstAD", 1, "RechargeFirstAD", true, false},
                    {"RechargeAccumulation", 1, "RechargeAccumulation", true, false},
                    {"RechargeActivitie", 1, "RechargeActivitie", true, false},
                    {"MonthCard", 1, "MonthCard", true, false},
                    {"angel_investment", 1, "Angel_investment", true, false},
                    {"koreangift", 1, "Koreangift", true, false}});
  // Scalar columns are typed members; the reward lists go through their complex-field hooks.
  struct Want {
    // Members are fragments of declarations searched for word by word, so a changed type or
    // default value fails as well. Hooks are bare column names.
    const char* dataset;
    std::vector<const char*> members;
    std::vector<const char*> hooks;
  } wants[] = {
      {"Dailyrecharge", {"private int m_day = 0;", "private int m_diamond = 0;"}, {"item"}},
      {"RechargeFirstAD", {"private int m_effect = 0;", "private int m_showequipment = 0;"}, {"item_1"}},
      {"RechargeActivitie", {"private int m_delete = 0;", "private string m_name", "private int m_sort = 0;"}, {}},
      {"MonthCard", {"private int m_level = 0;"}, {"firstday", "stage1", "stage2"}},
      {"angel_investment", {"private int m_item = 0;", "private int m_sale = 0;"}, {}},
  };
  for (const Want& w : wants) {
    const std::string cls = ReaderClassText(w.dataset);
    for (const char* m : w.members) EXPECT_NE(cls.find(m), std::string::npos) << w.dataset << ": " << m;
    for (const char* h : w.hooks) {
      EXPECT_NE(cls.find(std::string("onLoadComplexField_") + h), std::string::npos) << w.dataset << ": " << h;
      // A hooked column must not also be a plain member. The trailing space ends the name, so a
      // longer name that merely begins the same way does not count.
      EXPECT_EQ(cls.find(std::string("m_") + h + " "), std::string::npos) << w.dataset << ": " << h;
    }
  }
}

}  // namespace
}  // namespace shipdata::data_test::recharge
