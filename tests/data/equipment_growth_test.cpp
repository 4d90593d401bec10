// The equipment growth tables of the sample client: enhancement levels and slot shares (with the older
// per-slot tables), star-up steps, gem slots and gem bonuses, honour levels, affixes, unique affix groups and
// tier bonuses. Each is read by the desk parser and the VM (which agree); the given values are checked from
// tables, and the rules the host applies to the rows over every record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "file_checks.h"
#include "sample_data.h"
#include "world_data.h"
#include "world_rows.h"

namespace shipdata::data_test::growth {
namespace {

// The value of property p in a PropBonus list; nothing when the list does not name it.
std::optional<double> ValueOf(const Triples& list, double p) {
  // Ids are compared exactly as doubles, which suits the whole-number property ids used here. If a
  // list named p twice, the first entry would win.
  for (const auto& t : list)
    if (t[0] == p) return t[1];
  return std::nullopt;
}

// Every triple {id, value, 0}: the mode is 0 in every list of these tables.
void ExpectModeZero(const Triples& list, const std::string& where) {
  // An ASSERT in a helper leaves only the helper, so after a wrong length the calling test still
  // runs on. The length is asserted first because t[2] is read next.
  for (const auto& t : list) {
    ASSERT_EQ(t.size(), 3u) << where;
    EXPECT_EQ(t[2], 0) << where;
  }
}

// The slot names double as the column keys of equipNewInten, equipIntensify and R, so they must
// match the files letter for letter. The share sums, the older rules and the expected file columns
// are all built from this one list.
const char* const kSlots[] = {"MainHandBonus", "OffHandBonus", "ChestBonus", "BootBonus",
                              "RingBonus",     "AmuletBonus",  "HelmBonus",  "PantBonus"};

// ---------------------------------------------------------------------------------------------------------------
// equipIntenLevel, equipNewInten

const double kBonusOrder[] = {30, 31, 32, 33, 4, 6, 1, 2, 3, 26, 28};

// Positions in kBonusOrder carry meaning in both tests of this table: 0-3 are the schools 30-33, 4
// and 5 are properties 4 and 6, 6-8 are the attributes 1-3, and 9-10 are the defences 26 and 28.
TEST(EquipmentEnhancement, TheGivenLevels) {
  Value levels = LoadedDataset("equipIntenLevel");
  struct Given {
    int level;
    double damage, con, six, main, defence, all;
    double item, count, vfx;
  };
  // Each row is compressed to one number per group. Level 1 therefore expects 16 for each of
  // 30-33, 49 for 4, 194 for 6, 25 for each of 1-3 and 64 for both 26 and 28, then 1 for AllBonus
  // and one piece of item 222.
  const Given given[] = {{1, 16, 49, 194, 25, 64, 1, 222, 1, -1},  {2, 17, 52, 210, 27, 69, 1, 222, 1, -1},
                         {4, 20, 61, 244, 31, 80, 1, 222, 1, -1},  {5, 22, 66, 264, 34, 86, 2, 222, 1, -1},
                         {8, 28, 83, 332, 42, 109, 2, 222, 1, -1},
                         {75, 3773, 11320, 20582, 5795, 14833, 95, 229, 100, 6}};
  for (const Given& g : given) {
    SCOPED_TRACE("level " + std::to_string(g.level));
    const Value& r = Rec(levels, g.level);
    ASSERT_TRUE(r.is_table());
    // This array runs parallel to kBonusOrder, whose length bounds the loop below. An id added
    // there needs its value here too, or the loop reads past the end.
    const double v[] = {g.damage, g.damage, g.damage, g.damage, g.con, g.six,
                        g.main,   g.main,   g.main,   g.defence, g.defence};
    Triples want;
    for (std::size_t i = 0; i < std::size(kBonusOrder); ++i) want.push_back({kBonusOrder[i], v[i], 0});
    EXPECT_EQ(TriplesOf(r, "Bonus"), want);
    // The given number stands for the four schools, and property 4 gets ten times as much: at
    // level 75 that is 95 for each school and 950 for property 4.
    EXPECT_EQ(TriplesOf(r, "AllBonus"),
              (Triples{{30, g.all, 0}, {31, g.all, 0}, {32, g.all, 0}, {33, g.all, 0}, {4, 10 * g.all, 0}}));
    // Cost entries are pairs of item id and count with no mode, so they have two numbers where the
    // bonus lists have three.
    EXPECT_EQ(TriplesOf(r, "MaterialCost"), (Triples{{g.item, g.count}}));
    EXPECT_EQ(Num(r, "vfxLv"), g.vfx);
  }
  // The levels run from 1 to 75, and a key just outside reads as nil. There is no zero record
  // standing for an unenhanced piece.
  for (int missing : {0, 76}) EXPECT_TRUE(Rec(levels, missing).is_nil()) << missing;
}

TEST(EquipmentEnhancement, RulesOverEveryLevel) {
  Value levels = LoadedDataset("equipIntenLevel");
  Value item = LoadedDataset("item");
  EXPECT_EQ(KeysOf(levels).size(), 75u);
  // Holds the previous level's list. It is empty at level 1, which skips the rising check there.
  Triples before;
  // These starting values let level 1 pass the same comparisons as later levels: any positive item
  // id beats 0, and -1 is the grade that the first eight levels carry.
  double last_item = 0, last_count = 0, last_vfx = -1;
  for (int L = 1; L <= 75; ++L) {
    SCOPED_TRACE("level " + std::to_string(L));
    const Value& r = Rec(levels, L);
    ASSERT_TRUE(r.is_table());
    EXPECT_EQ(Num(r, "Level"), L);
    Triples bonus = TriplesOf(r, "Bonus");
    // The checks below index up to position 10, so a shorter list has to stop the test here.
    ASSERT_EQ(bonus.size(), std::size(kBonusOrder));
    ExpectModeZero(bonus, "Bonus");
    // With the id order fixed at every level, the later checks can compare values by position
    // without looking the ids up again.
    for (std::size_t i = 0; i < bonus.size(); ++i) EXPECT_EQ(bonus[i][0], kBonusOrder[i]);
    // One value for the four schools, one for the three attributes, one for both defences.
    for (std::size_t i : {1u, 2u, 3u}) EXPECT_EQ(bonus[i][1], bonus[0][1]);
    for (std::size_t i : {7u, 8u}) EXPECT_EQ(bonus[i][1], bonus[6][1]);
    EXPECT_EQ(bonus[10][1], bonus[9][1]);
    if (!before.empty()) {
      // Each value must rise strictly with every level, so equal neighbours fail. The school
      // value, for example, goes from 16 at level 1 to 17 at level 2.
      for (std::size_t i = 0; i < bonus.size(); ++i) EXPECT_GT(bonus[i][1], before[i][1]) << i;
    }
    before = bonus;
    Triples all = TriplesOf(r, "AllBonus");
    ASSERT_EQ(all.size(), 5u);
    ExpectModeZero(all, "AllBonus");
    // Property 4 is tied to the first school's value, not to a constant, so the factor of ten is
    // checked at every level. Level 5 with 2 for the schools has 20 here.
    EXPECT_EQ(all[4], (std::vector<double>{4, 10 * all[0][1], 0}));
    // The material rises through 222 to 229, its count with it; the effect grade -1 (none) to 8, then 0 to 6.
    Triples cost = TriplesOf(r, "MaterialCost");
    ASSERT_EQ(cost.size(), 1u);
    EXPECT_TRUE(Rec(item, cost[0][0]).is_table()) << cost[0][0];
    // The count may start again from a lower number only when the item id rises. While the item
    // stays the same, the count may stand still or grow but not fall.
    EXPECT_TRUE(cost[0][0] > last_item || (cost[0][0] == last_item && cost[0][1] >= last_count));
    last_item = cost[0][0];
    last_count = cost[0][1];
    double vfx = Num(r, "vfxLv");
    // Both directions are tested: levels 1-8 must carry -1, and from level 9 on -1 is not allowed.
    EXPECT_EQ(vfx == -1, L <= 8);
    EXPECT_GE(vfx, last_vfx);
    EXPECT_LE(vfx, 6);
    last_vfx = vfx;
  }
}

// The slot's bonus at level L for career c: each {p, share} of the slot's column takes share of p's value in
// the level's Bonus; a property the level does not list gives nothing.
std::map<double, double> SlotBonus(const Value& levels, const Value& shares, int L, int c, const char* slot) {
  // Shares are added up, so a property named twice in one slot column would count twice. As an
  // example, ChestBonus at level 1 holds {4, 0.3334} and the level gives 49 for property 4, so the
  // result is 0.3334 * 49 = 16.3366.
  std::map<double, double> out;
  Triples bonus = TriplesOf(Rec(levels, L), "Bonus");
  for (const auto& t : TriplesOf(Rec(shares, c), slot))
    if (auto v = ValueOf(bonus, t[0])) out[t[0]] += t[1] * *v;
  return out;
}

TEST(EquipmentEnhancement, SlotSharesOfTheSixCareers) {
  Value shares = LoadedDataset("equipNewInten");
  Value careers = LoadedDataset("player_desc");
  // Both arrays are indexed by career - 1. Careers 1 and 6 share school 30, and careers 2 and 5
  // share school 33.
  const double damage[] = {30, 33, 31, 32, 33, 30};
  const double main[] = {1, 3, 2, 1, 2, 1};
  EXPECT_EQ(KeysOf(shares), (std::vector<double>{1, 2, 3, 4, 5, 6}));
  for (int c = 1; c <= 6; ++c) {
    SCOPED_TRACE("career " + std::to_string(c));
    const Value& r = Rec(shares, c);
    ASSERT_TRUE(r.is_table());
    // Eight columns means the record holds the slots and nothing else, so the sums below leave no
    // share out.
    EXPECT_EQ(Columns(r).size(), 8u);
    const Triples four = {{4, 0.3334, 0}, {6, 0.3334, 0}}, defence = {{26, 0.5, 0}, {28, 0.5, 0}};
    // One slot carries the whole school value, so its share is 1. The other properties are split:
    // 4 and 6 over three slots, each defence over two, and the main attribute over ring and
    // amulet.
    EXPECT_EQ(TriplesOf(r, "MainHandBonus"), (Triples{{damage[c - 1], 1, 0}}));
    for (const char* s : {"OffHandBonus", "ChestBonus", "HelmBonus"}) EXPECT_EQ(TriplesOf(r, s), four) << s;
    for (const char* s : {"BootBonus", "PantBonus"}) EXPECT_EQ(TriplesOf(r, s), defence) << s;
    for (const char* s : {"RingBonus", "AmuletBonus"}) EXPECT_EQ(TriplesOf(r, s), (Triples{{main[c - 1], 0.5, 0}}));
    // The main attribute is the career table's.
    EXPECT_EQ(Num(Rec(careers, c), "prime_attribute"), main[c - 1]);
    // Over the eight slots each property's shares make its whole total: 1.0002 for 4 and 6 (0.3334, not a third).
    std::map<double, double> sum;
    for (const char* s : kSlots)
      for (const auto& t : TriplesOf(r, s)) sum[t[0]] += t[1];
    // The six properties are the career's one school, its main attribute, 4, 6, 26 and 28. A stray
    // property in any slot would make this seven.
    EXPECT_EQ(sum.size(), 6u);
    for (const auto& [p, total] : sum) EXPECT_NEAR(total, p == 4 || p == 6 ? 1.0002 : 1, 1e-12) << p;
  }
  // The table ends at career 6. Career 7, which the gem and honour tables do cover, has no shares
  // here.
  for (int missing : {0, 7}) EXPECT_TRUE(Rec(shares, missing).is_nil()) << missing;
}

TEST(EquipmentEnhancement, TheWorkedExampleFromTheData) {
  Value levels = LoadedDataset("equipIntenLevel");
  Value shares = LoadedDataset("equipNewInten");
  using Gains = std::map<double, double>;
  // The figures follow from level 1 and career 1's shares: 194 * 0.3334 = 64.6796 for property 6,
  // 64 * 0.5 = 32 for each defence and 25 * 0.5 = 12.5 for the main attribute.
  const std::pair<const char*, Gains> level1[] = {
      {"MainHandBonus", {{30, 16}}},          {"OffHandBonus", {{4, 16.3366}, {6, 64.6796}}},
      {"ChestBonus", {{4, 16.3366}, {6, 64.6796}}}, {"HelmBonus", {{4, 16.3366}, {6, 64.6796}}},
      {"BootBonus", {{26, 32}, {28, 32}}},    {"PantBonus", {{26, 32}, {28, 32}}},
      {"RingBonus", {{1, 12.5}}},             {"AmuletBonus", {{1, 12.5}}}};
  for (const auto& [slot, want] : level1) {
    Gains got = SlotBonus(levels, shares, 1, 1, slot);
    // Equal sizes rule out extra properties. A missing one shows up in the loop below, where
    // got[p] inserts 0 and the comparison fails.
    ASSERT_EQ(got.size(), want.size()) << slot;
    for (const auto& [p, v] : want) EXPECT_NEAR(got[p], v, 1e-9) << slot << " " << p;
  }
  // The share times the value in doubles, not the decimal product.
  EXPECT_EQ(SlotBonus(levels, shares, 1, 1, "OffHandBonus")[4], 16.336599999999997);
  // Exact equality is fine here because the share is 1, so the product is the level's own value.
  EXPECT_EQ(SlotBonus(levels, shares, 75, 1, "MainHandBonus"), (Gains{{30, 3773}}));
  // A career's MainHand takes its own school only.
  EXPECT_EQ(SlotBonus(levels, shares, 75, 4, "MainHandBonus"), (Gains{{32, 3773}}));
  // No enhancement, no bonus.
  EXPECT_TRUE(Rec(levels, 0).is_nil());
}

// ---------------------------------------------------------------------------------------------------------------
// equipIntensify, R

const double kOldSchools[4][2] = {{30, 31}, {30, 31}, {31, 33}, {31, 32}};
// Main attribute by career - 1, next to the two schools each career has in this table. Only
// careers 1-4 exist here, and their MainHand raises two schools where the newer table raises one.
const double kOldMain[] = {1, 3, 2, 1};

// Maps a level to the last number of the effect names: 0 for levels 1-3, 1 for 4-5, 2 for 6-10, 3
// for 11-15 and 4 for 16-19. Level 20 is a case of its own, as the formula would give 2 + 14 / 5 =
// 4 by integer division, not 5.
int EffectStage(int L) { return L <= 3 ? 0 : L <= 5 ? 1 : L == 20 ? 5 : 2 + (L - 6) / 5; }

TEST(OlderEnhancement, TheGivenLevels) {
  Value old = LoadedDataset("equipIntensify");
  struct Given {
    int level;
    double main_hand, con, six, defence, ring, item, count;
  };
  // One row serves all four careers: the values are shared, and only the school and main attribute
  // ids change with the career.
  const Given given[] = {{1, 9, 17, 70, 35, 14, 222, 10},       {2, 10, 20, 83, 41, 16, 222, 15},
                         {3, 12, 24, 98, 48, 19, 222, 25},      {4, 14, 28, 115, 57, 22, 222, 50},
                         {5, 17, 34, 135, 67, 26, 222, 70},     {20, 195, 390, 1562, 768, 300, 224, 210}};
  for (const Given& g : given)
    for (int c = 1; c <= 4; ++c) {
      SCOPED_TRACE("level " + std::to_string(g.level) + " career " + std::to_string(c));
      // The outer key is the level and the inner key the career, the reverse of equipNewInten,
      // which is keyed by career alone.
      const Value& r = At(old, "[" + std::to_string(g.level) + "][" + std::to_string(c) + "]");
      ASSERT_TRUE(r.is_table());
      const double m = kOldMain[c - 1];
      EXPECT_EQ(TriplesOf(r, "MainHandBonus"),
                (Triples{{kOldSchools[c - 1][0], g.main_hand, 0}, {kOldSchools[c - 1][1], g.main_hand, 0}}));
      for (const char* s : {"OffHandBonus", "ChestBonus", "HelmBonus"})
        EXPECT_EQ(TriplesOf(r, s), (Triples{{4, g.con, 0}, {6, g.six, 0}})) << s;
      for (const char* s : {"BootBonus", "PantBonus"})
        EXPECT_EQ(TriplesOf(r, s), (Triples{{26, g.defence, 0}, {28, g.defence, 0}})) << s;
      for (const char* s : {"RingBonus", "AmuletBonus"}) EXPECT_EQ(TriplesOf(r, s), (Triples{{m, g.ring, 0}})) << s;
      EXPECT_EQ(TriplesOf(r, "MaterialCost"), (Triples{{g.item, g.count}}));
      // Only levels 4 and 20 grant something for the whole set. TriplesOf gives an empty list both
      // for a column that is left out and for one written as {}, so level 1 passes without a
      // special case.
      Triples all = g.level == 4 ? Triples{{m, 20, 0}, {26, 50, 0}, {28, 50, 0}}
                    : g.level == 20 ? Triples{{m, 100, 0}, {26, 250, 0}, {28, 250, 0}}
                                    : Triples{};
      EXPECT_EQ(TriplesOf(r, "AllBonus"), all);
    }
  // The first record alone writes the zero and empty columns; the others leave them out and read empty.
  const Value& first = At(old, "[1][1]");
  // The sixteen columns are ID, BaseBonus, the eight slots, GoldCost, AllBonus, MaterialCost and
  // the three effects, so this record shows the full shape of the table.
  EXPECT_EQ(Columns(first).size(), 16u);
  EXPECT_EQ(Canon(Field(first, "AllBonus")), "{}");
  for (const char* c : {"sfx_1", "sfx_2", "sfx_3"}) EXPECT_EQ(Field(first, c), Value(""));
  for (const char* c : {"BaseBonus", "GoldCost"}) EXPECT_EQ(Field(first, c), Value(0));
  const Value& fifth = At(old, "[5][1]");
  EXPECT_FALSE(Has(fifth, "AllBonus"));  // level 4 has one; level 5 reads empty, not level 4's
  // The parts of an effect name are career, column number and stage. Career 4 at level 20 has
  // stage 5, so sfx_3 is w4_3_5.
  EXPECT_EQ(Str(At(old, "[20][4]"), "sfx_3"), "w4_3_5");
  EXPECT_EQ(Str(At(old, "[4][1]"), "sfx_1"), "w1_1_1");
  EXPECT_FALSE(Has(At(old, "[3][1]"), "sfx_1"));  // no effect before level 4, not the first record's ""
  // Levels end at 20 and careers at 4, so careers 5 and 6 of the newer share table find nothing at
  // either end of this one.
  for (const char* missing : {"[0]", "[21]", "[1][5]", "[1][6]", "[20][5]", "[20][6]", "[1][0]"})
    EXPECT_TRUE(At(old, missing).is_nil()) << missing;
}

TEST(OlderEnhancement, RulesOverEveryRecord) {
  Value old = LoadedDataset("equipIntensify");
  EXPECT_EQ(KeysOf(old).size(), 20u);
  std::map<int, Triples> before;  // career -> the level before's MainHand
  for (int L = 1; L <= 20; ++L) {
    const Value& level = Rec(old, L);
    ASSERT_TRUE(level.is_table()) << L;
    EXPECT_EQ(KeysOf(level), (std::vector<double>{1, 2, 3, 4})) << L;
    for (int c = 1; c <= 4; ++c) {
      SCOPED_TRACE("level " + std::to_string(L) + " career " + std::to_string(c));
      const Value& r = Rec(level, c);
      // IDs number career by career: level 3 of career 2 is 3 + 20 = 23. The flat table R uses the
      // same number as its key.
      EXPECT_EQ(Num(r, "ID"), L + 20 * (c - 1));
      for (int k = 1; k <= 3; ++k) {
        std::string column = "sfx_" + std::to_string(k);
        int stage = EffectStage(L);
        // Stage 0 expects an empty string, which holds both for the first record's written "" and
        // for the records that leave the column out.
        std::string want = stage ? "w" + std::to_string(c) + "_" + std::to_string(k) + "_" + std::to_string(stage) : "";
        EXPECT_EQ(Str(r, column.c_str()), want);
      }
      for (const char* s : kSlots) ExpectModeZero(TriplesOf(r, s), s);
      // The four careers share the values; the slot values rise with the level.
      for (const char* s : kSlots) {
        // Ids are left out of this comparison because schools and main attributes differ by
        // career. Only the list lengths and the values have to agree with career 1.
        Triples mine = TriplesOf(r, s), first = TriplesOf(Rec(level, 1), s);
        ASSERT_EQ(mine.size(), first.size()) << s;
        for (std::size_t i = 0; i < mine.size(); ++i) EXPECT_EQ(mine[i][1], first[i][1]) << s;
      }
      Triples main_hand = TriplesOf(r, "MainHandBonus");
      // Careers alternate inside each level, so the previous list is kept per career. At level 1
      // there is none yet and the check is skipped.
      if (before.count(c)) {
        EXPECT_GT(main_hand[0][1], before[c][0][1]);
      }
      before[c] = main_hand;
      // Has asks whether the column is written, not whether it grants anything. That is why level
      // 1 of career 1, with its empty list, counts along with levels 4 and 20.
      EXPECT_EQ(Has(r, "AllBonus"), L == 4 || L == 20 || (L == 1 && c == 1));
    }
  }
}

TEST(OlderEnhancement, TheFlatTableMirrorsTheTwoLevelOne) {
  Value old = LoadedDataset("equipIntensify");
  Value flat = LoadedDataset("R");
  EXPECT_EQ(KeysOf(flat).size(), 80u);
  for (int c = 1; c <= 4; ++c)
    for (int L = 1; L <= 20; ++L) {
      SCOPED_TRACE("level " + std::to_string(L) + " career " + std::to_string(c));
      // Career 1 fills keys 1-20, career 2 fills 21-40, and so on up to 80.
      const Value& row = Rec(flat, L + 20 * (c - 1));
      ASSERT_TRUE(row.is_table());
      EXPECT_EQ(Num(row, "Level"), L);
      EXPECT_EQ(Num(row, "Class"), c);
      // The expected flat row is built from the two-level record. The record is first copied into
      // a new table, so that the edits below do not reach the loaded dataset that later rounds
      // read.
      Value copy(dataset::Table::Make());
      *copy.as_table() = *Rec(Rec(old, L), c).as_table();
      // A flat row has no ID column, as its key already says it. Level and Class take over from
      // the two outer keys.
      copy.as_table()->set("ID", Value());
      copy.as_table()->set("Level", Value(L));
      copy.as_table()->set("Class", Value(c));
      EXPECT_EQ(Canon(row), Canon(copy));
    }
  // Keys 21 and 80 pin the ends of the numbering: 21 opens career 2 at level 1, and 80 closes
  // career 4 at level 20.
  EXPECT_EQ(Num(Rec(flat, 21), "Level"), 1);
  EXPECT_EQ(Num(Rec(flat, 21), "Class"), 2);
  EXPECT_EQ(Num(Rec(flat, 80), "Level"), 20);
  EXPECT_EQ(Num(Rec(flat, 80), "Class"), 4);
  for (int missing : {0, 81}) EXPECT_TRUE(Rec(flat, missing).is_nil()) << missing;
}

// ---------------------------------------------------------------------------------------------------------------
// equipstar, gembox_info, gemproperty, Honor

TEST(StarUp, TheFourSteps) {
  Value star = LoadedDataset("equipstar");
  Value item = LoadedDataset("item");
  // All three arrays are indexed by step - 1.
  const double odd[] = {0.9, 0.85, 0.8, 0.7}, bless[] = {2, 2, 3, 5}, bless_max[] = {10, 15, 15, 20};
  std::set<std::string> texts;
  ASSERT_EQ(KeysOf(star).size(), 4u);
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE("step " + std::to_string(n));
    const Value& r = Rec(star, n);
    EXPECT_DOUBLE_EQ(Num(r, "odd"), odd[n - 1]);
    EXPECT_EQ(Num(r, "bless"), bless[n - 1]);
    EXPECT_EQ(Num(r, "bless_max"), bless_max[n - 1]);
    // Coins go 2000, 3000, 4000, 5000 over the four steps, and the level limits further down go
    // 42, 43, 44, 45.
    EXPECT_EQ(Num(r, "cost_coin"), 1000 * (n + 1));
    EXPECT_EQ(Num(r, "cost_item"), 225);
    EXPECT_EQ(Num(r, "cost_num"), 1);
    EXPECT_EQ(Num(r, "limit_level"), 41 + n);
    // The ratio is 0.05, 0.07, 0.09 and 0.11. It is compared with a tolerance because 0.03 + 0.02
    // * n in doubles need not be the same double as the written decimal.
    EXPECT_NEAR(Num(r, "ratio"), 0.03 + 0.02 * n, 1e-12);
    EXPECT_EQ(Num(r, "progress"), 4);
    EXPECT_EQ(TriplesOf(r, "allbonus"), (Triples{{1, 2.0 * n, 0}, {2, 2.0 * n, 0}, {3, 2.0 * n, 0}}));
    EXPECT_TRUE(Rec(item, Num(r, "cost_item")).is_table());
    EXPECT_FALSE(IsAscii(Str(r, "desc")));
    // The wording is not pinned. Collecting the texts in a set shows only that the four steps have
    // four different ones.
    texts.insert(Str(r, "desc"));
  }
  EXPECT_EQ(texts.size(), 4u);
  // The chance falls by 0.05 a step to step 3, then by 0.1.
  EXPECT_NEAR(Num(Rec(star, 3), "odd") - Num(Rec(star, 4), "odd"), 0.1, 1e-12);
}

TEST(Gems, TheFortySlots) {
  Value slots = LoadedDataset("gembox_info");
  // Colours count from 1, so an unused empty entry at 0 lets gem_type index the array directly.
  const char* const picture[] = {"", "gem_red", "gem_blue", "gem_green", "gem_purple"};
  ASSERT_EQ(KeysOf(slots).size(), 40u);
  std::map<double, std::map<double, int>> shown;  // level -> colour -> slots
  for (int s = 1; s <= 40; ++s) {
    SCOPED_TRACE("slot " + std::to_string(s));
    const Value& r = Rec(slots, s);
    ASSERT_TRUE(r.is_table());
    double type, show;
    // Slots 1-32 are four blocks of eight, one block per level, with the same colour pattern in
    // each. Slot 10 has (10 - 1) % 8 = 1, which is colour 1, and (10 - 1) / 8 = 1, which is level
    // 40.
    if (s <= 32) {
      const double colours[] = {1, 1, 2, 2, 2, 3, 3, 3}, levels[] = {1, 40, 48, 56};
      type = colours[(s - 1) % 8];
      show = levels[(s - 1) / 8];
    } else {
      // Slots 33-40 are all purple and open in pairs: 33 and 34 at level 1, 35 and 36 at level 40,
      // and so on to 56.
      const double levels[] = {1, 1, 40, 40, 48, 48, 56, 56};
      type = 4;
      show = levels[s - 33];
    }
    EXPECT_EQ(Num(r, "gem_type"), type);
    EXPECT_EQ(Num(r, "gem_show"), show);
    EXPECT_EQ(Str(r, "gem_black"), picture[static_cast<int>(type)]);
    ++shown[show][type];
  }
  // From each of the four levels ten more slots: two red, three blue, three green, two purple.
  for (double level : {1, 40, 48, 56})
    EXPECT_EQ(shown[level], (std::map<double, int>{{1, 2}, {2, 3}, {3, 3}, {4, 2}})) << level;
  for (int missing : {0, 41}) EXPECT_TRUE(Rec(slots, missing).is_nil()) << missing;
}

// The gem bonus: the list of gemproperty[slot][level] in the column named for the career.
Triples GemBonus(const Value& gems, int slot, int level, int career) {
  // Careers are numbered from 1, while the column names sit in a zero-based array. The caller has
  // to keep career within 1-7.
  return Tuples(At(gems, "[" + std::to_string(slot) + "][" + std::to_string(level) + "]." +
                              kCareerColumns[career - 1]));
}

TEST(Gems, BonusBySlotLevelAndCareer) {
  Value gems = LoadedDataset("gemproperty");
  Value slots = LoadedDataset("gembox_info");
  // Values of slot 1 by gem level. Every career gets the same number, but career 2 receives it as
  // property 32 and the other six as 31.
  const double red[] = {5, 6, 8, 10, 19, 34, 62, 112, 203, 366};
  for (int g = 1; g <= 10; ++g)
    for (int c = 1; c <= 7; ++c)
      EXPECT_EQ(GemBonus(gems, 1, g, c), (Triples{{c == 2 ? 32.0 : 31.0, red[g - 1], 0}})) << g << " " << c;
  for (int c = 1; c <= 7; ++c) {
    // Purple lists carry three properties at once and do not depend on the career. Gem levels 1
    // and 10 are pinned, and the levels between are held by the rising check below.
    EXPECT_EQ(GemBonus(gems, 40, 1, c), (Triples{{115, 150, 0}, {4, 15, 0}, {59, 0.00384, 0}})) << c;
    EXPECT_EQ(GemBonus(gems, 40, 10, c), (Triples{{115, 825, 0}, {4, 1099, 0}, {59, 0.03, 0}})) << c;
  }
  // Every slot has gem levels 1-10 and no other; a slot's colour fixes its lists (red as slot 1, purple as 40).
  ASSERT_EQ(KeysOf(gems).size(), 40u);
  for (int s = 1; s <= 40; ++s) {
    SCOPED_TRACE("slot " + std::to_string(s));
    const Value& slot = Rec(gems, s);
    ASSERT_TRUE(slot.is_table());
    EXPECT_TRUE(Rec(slots, s).is_table());
    EXPECT_EQ(KeysOf(slot), (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    double colour = Num(Rec(slots, s), "gem_type");
    // Declared inside the slot loop so that each slot starts afresh. Level 1 of one slot is not
    // compared with level 10 of the slot before.
    Triples previous;
    for (int g = 1; g <= 10; ++g) {
      const Value& r = Rec(slot, g);
      EXPECT_EQ(Num(r, "Target"), 1);
      // These two career columns hold the same lists, compared in canonical text form.
      EXPECT_EQ(Canon(Field(r, "newplayer_2")), Canon(Field(r, "SoulReaper"))) << g;
      for (int c = 1; c <= 7; ++c) {
        Triples list = GemBonus(gems, s, g, c);
        EXPECT_FALSE(list.empty());
        ExpectModeZero(list, kCareerColumns[c - 1]);
        // Red and purple slots are compared in full with a reference slot of the same colour. For
        // blue and green, this loop asks only that the lists are not empty and have mode 0.
        if (colour == 1) {
          EXPECT_EQ(list, GemBonus(gems, 1, g, c));
        }
        if (colour == 4) {
          EXPECT_EQ(list, GemBonus(gems, 40, g, c));
        }
      }
      // The values rise with the gem level.
      Triples list = GemBonus(gems, s, g, 1);
      if (!previous.empty()) {
        for (std::size_t i = 0; i < list.size(); ++i) EXPECT_GT(list[i][1], previous[i][1]) << g;
      }
      previous = list;
    }
    // A slot has no record for an empty socket at 0 and none beyond gem level 10.
    EXPECT_TRUE(Rec(slot, 0).is_nil());
    EXPECT_TRUE(Rec(slot, 11).is_nil());
  }
}

TEST(Honour, TheCareerListIsTakenByName) {
  Value honour = LoadedDataset("Honor");
  ASSERT_EQ(KeysOf(honour).size(), 2u);
  // Schools by career - 1 for the first honour level. Careers 4 to 7 share the pair 31 and 32, and
  // the second honour level gives every career the same single property.
  const double schools[7][2] = {{30, 31}, {32, 33}, {31, 33}, {31, 32}, {31, 32}, {31, 32}, {31, 32}};
  for (int c = 1; c <= 7; ++c) {
    const char* column = kCareerColumns[c - 1];
    EXPECT_EQ(TriplesOf(Rec(honour, 1), column), (Triples{{schools[c - 1][0], 13, 0}, {schools[c - 1][1], 13, 0}}))
        << column;
    EXPECT_EQ(TriplesOf(Rec(honour, 2), column), (Triples{{4, 76, 0}})) << column;
  }
  // Each pair is Consumption followed by money for honour levels 1 and 2.
  const std::pair<double, double> costs[] = {{1000, 1000}, {3000, 2000}};
  for (int h = 1; h <= 2; ++h) {
    const Value& r = Rec(honour, h);
    EXPECT_EQ(Num(r, "level"), h);
    EXPECT_EQ(Str(r, "icon"), "item_226");
    EXPECT_EQ(Str(r, "model"), "chacha1");
    EXPECT_EQ(Num(r, "Consumption"), costs[h - 1].first);
    EXPECT_EQ(Num(r, "money"), costs[h - 1].second);
    EXPECT_FALSE(IsAscii(Str(r, "name")));
  }
  // The file writes the career columns sorted: Paladin is not the first, so taking the first is wrong.
  const std::string text = DatasetFileText("Honor");
  // Both name searches start at the first record's opening brace, so that a mention of a career
  // earlier in the file cannot be taken for its column.
  std::size_t first_record = text.find("\r\n    {\r\n");
  std::size_t assassin = text.find("Assassin = {", first_record), paladin = text.find("Paladin = {", first_record);
  // Checked before the order because npos is the largest size_t: with Paladin missing, the
  // comparison below would pass for any Assassin found.
  ASSERT_NE(paladin, std::string::npos);
  EXPECT_LT(assassin, paladin);
  // The two lists differ, so picking the wrong column gives a wrong bonus and not merely a
  // different name.
  EXPECT_NE(TriplesOf(Rec(honour, 1), "Assassin"), TriplesOf(Rec(honour, 1), "Paladin"));
}

// ---------------------------------------------------------------------------------------------------------------
// EquipAffixes, UniqTierProperty, TierBonus

TEST(Affixes, FamilyOneByEveryInnerKey) {
  Value affixes = LoadedDataset("EquipAffixes");
  Value props = LoadedDataset("battlePropInfo");
  Value equipment = LoadedDataset("equipment");
  ASSERT_EQ(KeysOf(affixes).size(), 1u);
  const Value& family = Rec(affixes, 1);
  // Walking every inner key finds all four; counting up from 1 finds only the first.
  EXPECT_EQ(KeysOf(family), (std::vector<double>{1, 8, 16, 24}));
  // Only key 1 lands in the table's array part. Keys 8, 16 and 24 lie outside it, so code that
  // walks the array alone sees one affix of four.
  EXPECT_EQ(family.as_table()->array().size(), 1u);
  struct Given {
    double key, min, max1, max2;
  };
  const Given given[] = {{1, 5, 6, 7}, {8, 8, 9, 10}, {16, 12, 14, 15}, {24, 19, 21, 23}};
  double weights = 0;
  for (std::size_t i = 0; i < std::size(given); ++i) {
    const Given& g = given[i];
    SCOPED_TRACE("key " + std::to_string(static_cast<int>(g.key)));
    const Value& r = Rec(family, g.key);
    ASSERT_TRUE(r.is_table());
    // ID and AffixLevel count the records 1 to 4 and are not the inner key: the record under key
    // 16 has ID 3.
    EXPECT_EQ(Num(r, "ID"), i + 1);
    EXPECT_EQ(Num(r, "AffixLevel"), i + 1);
    // The first key is 1 and the later ones are multiples of 8, so 8 * i gives 8, 16 and 24 for i
    // = 1 to 3.
    EXPECT_EQ(g.key, i == 0 ? 1 : 8 * static_cast<double>(i));
    EXPECT_EQ(Num(r, "PropType"), 1);
    EXPECT_EQ(Num(r, "Min"), g.min);
    EXPECT_EQ(Num(r, "Max1"), g.max1);
    EXPECT_EQ(Num(r, "Max2"), g.max2);
    EXPECT_LT(Num(r, "Min"), Num(r, "Max1"));
    EXPECT_LT(Num(r, "Max1"), Num(r, "Max2"));
    EXPECT_EQ(Num(r, "Dice"), 10);
    EXPECT_EQ(Num(r, "Weight"), 100);
    EXPECT_EQ(Num(r, "Conflict"), 1);
    EXPECT_EQ(Numbers(Field(r, "EquipClass")), (std::vector<double>{1, 4, 6}));
    EXPECT_EQ(Numbers(Field(r, "EquipType")), (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7}));
    // AffixType and MulityOrPlus are written in the first record only; the others read 0.
    for (const char* c : {"AffixType", "MulityOrPlus"}) {
      EXPECT_EQ(Has(r, c), g.key == 1) << c;
      EXPECT_EQ(Num(r, c), 0) << c;
    }
    // PropType is 1 in every record, so the affix name has to be the description of property 1.
    EXPECT_EQ(Field(r, "Name"), Field(Rec(props, 1), "desc"));
    weights += Num(r, "Weight");
  }
  // Eligibility: the piece's career in EquipClass and its type in EquipType; then weight over the pool's sum.
  auto eligible = [&](const Value& affix, const Value& piece) {
    // Both lists are kept in local vectors because begin and end must come from the same object.
    std::vector<double> careers = Numbers(Field(affix, "EquipClass")), types = Numbers(Field(affix, "EquipType"));
    return std::count(careers.begin(), careers.end(), Num(piece, "Class")) > 0 &&
           std::count(types.begin(), types.end(), Num(piece, "Type")) > 0;
  };
  // Career 1 is in {1, 4, 6} and type 2 is in 0-7, so all four affixes are eligible. The pool is 4
  // * 100 = 400, and one affix has a chance of 100 / 400 = 0.25.
  const Value& chest = Rec(equipment, 30001);  // career 1, type 2
  double pool = 0;
  for (double key : KeysOf(family))
    if (eligible(Rec(family, key), chest)) pool += Num(Rec(family, key), "Weight");
  EXPECT_EQ(pool, weights);
  EXPECT_DOUBLE_EQ(Num(Rec(family, 8), "Weight") / pool, 0.25);
  // A piece built by hand with just the two fields the rule reads. Its type 2 would be accepted,
  // so the refusal comes from career 2 alone.
  Value wizard_piece(dataset::Table::Make());
  wizard_piece.as_table()->set("Class", Value(2));
  wizard_piece.as_table()->set("Type", Value(2));
  EXPECT_FALSE(eligible(Rec(family, 1), wizard_piece));
}

TEST(Affixes, UniqueAffixGroups) {
  Value uniq = LoadedDataset("UniqTierProperty");
  using Groups = std::vector<std::vector<double>>;
  const std::vector<double> base = {1001, 1002, 1003};
  // Rows follow keys 1-9. The shared base group comes last in every row, keys 3-5 have nothing
  // else, and keys 6-9 put the same four ids in front of it.
  const Groups want[] = {{{2001}, base}, {{2019}, base}, {base}, {base}, {base},
                         {{2008, 2009, 2010, 2011}, base}, {{2008, 2009, 2010, 2011}, base},
                         {{2008, 2009, 2010, 2011}, base}, {{2008, 2009, 2010, 2011}, base}};
  ASSERT_EQ(KeysOf(uniq).size(), 9u);
  std::set<std::string> names;
  for (int k = 1; k <= 9; ++k) {
    const Value& r = Rec(uniq, k);
    // The groups hold from one to four ids, so the inner lists are compared at their own lengths
    // and not as triples.
    EXPECT_EQ(TriplesOf(r, "UniqAffix"), want[k - 1]) << k;
    EXPECT_FALSE(IsAscii(Str(r, "Name"))) << k;
    names.insert(Str(r, "Name"));
  }
  EXPECT_EQ(names.size(), 9u);
}

// What tier t grants: the PropTypeK/ValueK/MulityOrPlusK whose PropTypeK is not 0, and every SkillK not 0.
struct Grant {
  // Each entry is {property, value, mode}, the same shape as the bonus lists of the other tables.
  Triples props;
  std::vector<double> skills;
};
std::optional<Grant> TierGrant(const Value& tiers, int tier) {
  const Value& r = At(tiers, "[1][" + std::to_string(tier) + "]");
  // A tier without a record gives no value at all, which callers can tell apart from a tier whose
  // cells are all 0.
  if (!r.is_table()) return std::nullopt;
  Grant g;
  for (int k = 1; k <= 4; ++k) {
    std::string K = std::to_string(k);
    // Num reads an absent cell as 0, so written zeros and left-out cells are skipped alike.
    // Property and skill are tested separately, so a slot can grant either one without the other.
    if (double p = Num(r, ("PropType" + K).c_str()); p != 0)
      g.props.push_back({p, Num(r, ("Value" + K).c_str()), Num(r, ("MulityOrPlus" + K).c_str())});
    if (double s = Num(r, ("Skill" + K).c_str()); s != 0) g.skills.push_back(s);
  }
  return g;
}

TEST(Tiers, TheTwoTierBonuses) {
  Value tiers = LoadedDataset("TierBonus");
  ASSERT_EQ(KeysOf(tiers), (std::vector<double>{1}));
  EXPECT_EQ(KeysOf(Rec(tiers, 1)), (std::vector<double>{2, 3}));
  auto two = TierGrant(tiers, 2), three = TierGrant(tiers, 3);
  // Both must exist before they are dereferenced below.
  ASSERT_TRUE(two && three);
  EXPECT_EQ(two->props, (Triples{{25, 10, 0}, {26, 10, 0}}));
  EXPECT_EQ(two->skills, (std::vector<double>{1031, 1032}));
  EXPECT_EQ(three->props, (Triples{{27, 10, 0}, {28, 10, 0}}));
  EXPECT_EQ(three->skills, (std::vector<double>{1033, 1034}));
  EXPECT_FALSE(TierGrant(tiers, 1));
  EXPECT_FALSE(TierGrant(tiers, 4));
  // The IDs run 1 and 2 while the tier keys are 2 and 3, so an ID must not be used to look a tier
  // up.
  EXPECT_EQ(Num(At(tiers, "[1][2]"), "ID"), 1);
  EXPECT_EQ(Num(At(tiers, "[1][3]"), "ID"), 2);
  EXPECT_EQ(Field(At(tiers, "[1][2]"), "TierName"), Field(At(tiers, "[1][3]"), "TierName"));
  EXPECT_FALSE(IsAscii(Str(At(tiers, "[1][2]"), "TierName")));
  // The first record writes slots 3 and 4 as 0; the second leaves its zero cells out.
  const Value& first = At(tiers, "[1][2]");
  for (const char* c : {"PropType3", "PropType4", "Value3", "Value4", "MulityOrPlus3", "MulityOrPlus4", "Skill3",
                        "Skill4"}) {
    EXPECT_TRUE(Has(first, c)) << c;
    EXPECT_EQ(Num(first, c), 0) << c;
  }
  // Four columns for each of four slots make 16, and ID and TierName bring the count to 18.
  EXPECT_EQ(Columns(first).size(), 18u);
}

// ---------------------------------------------------------------------------------------------------------------
// File forms and reader classes

TEST(EquipmentGrowthFiles, Layouts) {
  for (const char* name : {"equipstar", "Honor", "EquipAffixes", "UniqTierProperty", "TierBonus"})
    world::ExpectToolLayout(name);
  struct Upstream {
    const char* name;
    std::vector<std::string> columns;
  };
  const std::vector<std::string> slots(std::begin(kSlots), std::end(kSlots));
  // The column list of equipIntensify is the base for that of R, so a change to it carries over to
  // both expected files.
  std::vector<std::string> old = {"ID", "BaseBonus"};
  old.insert(old.end(), slots.begin(), slots.end());
  for (const char* c : {"GoldCost", "AllBonus", "MaterialCost", "sfx_1", "sfx_2", "sfx_3"}) old.push_back(c);
  std::vector<std::string> flat = {"Level", "Class"};
  // Starting at begin() + 1 drops ID, which R lacks. Level and Class in front bring its count to
  // 17.
  flat.insert(flat.end(), old.begin() + 1, old.end());
  std::vector<std::string> gem = {"Target"};
  gem.insert(gem.end(), std::begin(kCareerColumns), std::end(kCareerColumns));
  const Upstream files[] = {{"equipIntenLevel", {"Level", "Bonus", "MaterialCost", "AllBonus", "vfxLv"}},
                            {"equipNewInten", slots},
                            {"equipIntensify", old},
                            {"R", flat},
                            {"gembox_info", {"gem_type", "gem_show", "gem_black"}},
                            {"gemproperty", gem}};
  for (const Upstream& f : files) {
    ExpectUpstreamFile(f.name, f.columns);
    const std::string text = DatasetFileText(f.name);
    // Pins the end of the file byte for byte: the last record's brace, the table's brace and the
    // return line with the dataset's name, all with CRLF line ends.
    EXPECT_NE(text.find("\r\n    }\r\n}\r\nreturn " + std::string(f.name) + "\r\n"), std::string::npos) << f.name;
  }
}

TEST(EquipmentGrowthFiles, ReaderClasses) {
  // The two-level datasets: the record is an outer group with no named fields, so no field member (but id).
  for (const char* name : {"gemproperty", "EquipAffixes", "TierBonus"}) {
    const std::string cls = ReaderClassText(name);
    std::size_t id = cls.find("private int m_id = 0;");
    // The equality asks for the id member in gemproperty and EquipAffixes and for its absence in
    // TierBonus.
    EXPECT_EQ(id == std::string::npos, std::string(name) == "TierBonus") << name;
    std::size_t other = cls.find("private int m_");
    // The first int member of any name has to be that same id. For TierBonus both searches give
    // npos, so the check then means no int member at all.
    EXPECT_EQ(other, id) << name;
    if (other != std::string::npos) {
      EXPECT_EQ(cls.find("private int m_", other + 1), std::string::npos) << name;
    }
    for (const char* member : {"private string m_", "private float m_", "onLoadComplexField_"})
      EXPECT_EQ(cls.find(member), std::string::npos) << name << " " << member;
  }

  const std::string level = ReaderClassText("equipIntenLevel");
  // The class name differs from the dataset name here, and equipIntensify is also the name of
  // another dataset. The DBName constant is what ties this class to equipIntenLevel.
  EXPECT_NE(level.find("public partial class EquipIntensify {"), std::string::npos);
  EXPECT_NE(level.find("const string DBName = \"equipIntenLevel\";"), std::string::npos);
  EXPECT_NE(level.find("private int m_vfxLv = 0;"), std::string::npos);
  for (const char* c : {"Bonus", "MaterialCost", "AllBonus"})
    EXPECT_NE(level.find(std::string("onLoadComplexField_") + c + "("), std::string::npos) << c;

  const std::string star = ReaderClassText("equipstar");
  // Columns with fractional values, such as odd at 0.85, become float members, while the
  // whole-number bless becomes an int.
  for (const char* c : {"private float m_odd", "private float m_ratio", "private int m_bless = 0;"})
    EXPECT_NE(star.find(c), std::string::npos) << c;

  const std::string honour = ReaderClassText("Honor");
  // Career columns hold lists, so each one needs its own complex-field hook in the class.
  for (const char* c : kCareerColumns)
    EXPECT_NE(honour.find(std::string("onLoadComplexField_") + c + "("), std::string::npos) << c;
}

}  // namespace
}  // namespace shipdata::data_test::growth
