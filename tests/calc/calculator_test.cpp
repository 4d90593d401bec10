// The battle property calculator through the VM, on the sample client's datasets.
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "calc_fixture.h"

namespace shipdata::calc_test {
namespace {

using Mode = CalcVm::Mode;
// Property ids run from 1 to this number. The Lua chunks below spell 114 out, so they have to
// change along with it.
constexpr int kPropMax = 114;

struct Loaded : CalcVm {
  explicit Loaded(Mode mode = Mode::Game) : CalcVm(mode) {
    Run("B = require 'BattlePropCalculator'\n"
        "DT = require 'DatabaseTool'\n"
        "info = DT.Load('battlePropInfo')");
  }
  double Total(int id) { return Number("set[" + std::to_string(id) + "].total"); }
  std::vector<double> Totals() {
    std::vector<double> t(kPropMax + 1);
    for (int id = 1; id <= kPropMax; ++id) t[id] = Total(id);
    return t;
  }
  // Every field of every entry as text, for before/after comparisons.
  std::map<std::string, std::string> Snapshot() {
    // %.17g tells different doubles apart, so equal text means equal numbers, and multi is joined
    // in list order, so a reordering shows too. The table of zeros lets a set with a missing entry
    // be recorded, as in the case that sets set[114] to nil.
    Run("snap = {} for i = 1, 114 do local e = set[i] or {base = 0, add = 0, multi = {}, total = 0} "
        "snap[#snap + 1] = i .. '.base=' .. string.format('%.17g', e.base) "
        "snap[#snap + 1] = i .. '.add=' .. string.format('%.17g', e.add) "
        "local m = {} for k, v in ipairs(e.multi) do m[k] = string.format('%.17g', v) end "
        "snap[#snap + 1] = i .. '.multi=' .. table.concat(m, ',') "
        "snap[#snap + 1] = i .. '.isModified=' .. tostring(e.isModified) "
        "snap[#snap + 1] = i .. '.total=' .. string.format('%.17g', e.total) end");
    std::map<std::string, std::string> out;
    int n = static_cast<int>(Number("#snap"));
    lua_getglobal(L(), "snap");
    for (int k = 1; k <= n; ++k) {
      lua_rawgeti(L(), -1, k);
      std::string line = lua_tostring(L(), -1);
      lua_pop(L(), 1);
      auto eq = line.find('=');
      out[line.substr(0, eq)] = line.substr(eq + 1);
    }
    lua_pop(L(), 1);
    return out;
  }
  // Record field with the column default 0.
  double Info(int id, const char* field) {
    // rawget goes past the default that the calculator gives these rows, so the expected values do
    // not lean on it.
    return Number("(rawget(info[" + std::to_string(id) + "], '" + field + "') or 0)");
  }
};

std::set<std::string> Changed(const std::map<std::string, std::string>& before,
                              const std::map<std::string, std::string>& after) {
  std::set<std::string> out;
  for (const auto& [k, v] : after)
    if (before.at(k) != v) out.insert(k);
  return out;
}

// "6-39.total" expands to 6.total ... 39.total.
std::set<std::string> Fields(const std::vector<std::string>& specs) {
  std::set<std::string> out;
  for (const std::string& s : specs) {
    auto dot = s.find('.');
    std::string ids = s.substr(0, dot), field = s.substr(dot);
    auto dash = ids.find('-');
    // Without a dash, npos makes substr take all of ids, so "56.isModified" runs from 56 to 56.
    int from = std::stoi(ids.substr(0, dash));
    int to = dash == std::string::npos ? from : std::stoi(ids.substr(dash + 1));
    for (int i = from; i <= to; ++i) out.insert(std::to_string(i) + field);
  }
  return out;
}

// Unlike ==, this tells 0 from -0 and takes a NaN as equal to its own bit pattern.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(BattlePropCalculator, ModuleTableHoldsExactlyTheOperations) {
  Loaded vm;
  vm.Run("names = {} for k, v in pairs(B) do assert(type(v) == 'function', k) names[#names + 1] = k end "
         "table.sort(names) joined = table.concat(names, ' ')");
  lua_getglobal(vm.L(), "joined");
  EXPECT_STREQ(lua_tostring(vm.L(), -1),
               "AddMultiplyValue CalcDamageProp CalcEachCharBattlePropTotal CalcHpRestore CalcPetBaseProp "
               "CalcRoleBattleProp CalcSurvival DelMultiplyValue InitBattleProp SetAdditionValue SetBattlePropTotal "
               "SetLevel");
}

TEST(BattlePropCalculator, NewSetHasBasesAndZeroTotals) {
  Loaded vm;
  // next() also finds keys that # leaves out. Entries 1 and 2 must own separate multi tables, or a
  // multiplier added to one would act on the other.
  vm.Run("set = B.InitBattleProp() assert(#set == 114) "
         "for i = 1, 114 do local e = set[i] assert(e.total == 0 and e.isModified == false and e.add == 0 "
         "and #e.multi == 0 and next(e.multi) == nil) end "
         "assert(set[1].multi ~= set[2].multi) assert(set[115] == nil)");
  for (int id = 1; id <= kPropMax; ++id) EXPECT_EQ(vm.Number("set[" + std::to_string(id) + "].base"), vm.Info(id, "baseValue"));
  EXPECT_EQ(vm.Number("set[36].base"), 1.5);
}

// The total a record gives an entry that has only its base (no additions, multipliers or conversion).
double PlainTotal(Loaded& vm, int id, double base) {
  double f = vm.Info(id, "formulaIndex");
  // 1 - (1 - base) is not reduced to base because rounding makes them differ: for 0.1 it gives
  // 0.09999999999999998, which a comparison by bits would notice.
  double t = (f == 2 || f == 3 || f == 4) ? 1 - (1 - base) : base;
  // The lower bound goes first, so the upper one wins when they cross: bounds 1 and 0.5 end at
  // 0.5. A missing bound counts as 0.
  if (t < vm.Info(id, "minNum")) t = vm.Info(id, "minNum");
  if (t > vm.Info(id, "maxNum")) t = vm.Info(id, "maxNum");
  return t;
}

TEST(BattlePropCalculator, SetLevelOneOneGivesTheLevelOneTotals) {
  Loaded vm;
  vm.Run("set = B.InitBattleProp() B.SetAdditionValue(set, 31, 100) B.SetAdditionValue(set, 34, 100) "
         "assert(B.SetLevel(set, 1, 1) == set)");
  std::vector<double> t = vm.Totals();
  const double dodge_conversion = 1.0 / (1.0 + 12800);
  const double dodge_total = 1 - (1 - 0.0) * (1 - dodge_conversion) + 0;
  EXPECT_NE(dodge_total, dodge_conversion);  // the order of the formula shows in the last bits
  // Ids not listed are expected at what their base alone gives. For 31 the addition of 100 is
  // scaled by the level factor 1 + 1 * 0.002, giving 100.2.
  const std::map<int, double> expected = {
      {1, 1},     {2, 1},      {3, 1},   {4, 1}, {5, 0},
      {26, 0.1},  {28, 0.1},   {56, dodge_total},
      {18, 110},  {23, 100},   {10, 1},  // holy power cap clamped to its lower bound
      {31, (0 + 100.0) * (1 + 1 * 0.002)}, {30, 0}, {32, 0}, {33, 0}, {34, 100},
  };
  for (int id = 1; id <= kPropMax; ++id) {
    auto it = expected.find(id);
    double want = it != expected.end() ? it->second : PlainTotal(vm, id, vm.Info(id, "baseValue"));
    EXPECT_TRUE(SameBits(t[id], want)) << "id " << id << ": " << t[id] << " != " << want;
  }
  for (int id = 1; id <= kPropMax; ++id) EXPECT_EQ(vm.Number("set[" + std::to_string(id) + "].isModified and 1 or 0"), 0) << id;

  // CalcRoleBattleProp takes the level before the career, the reverse of SetLevel. Running it
  // again on an unchanged set must not stack its effects: 31 stays at 100.2 rather than being
  // scaled once more to 100.4004.
  vm.Run("B.CalcRoleBattleProp(set, 1, 1)");
  std::vector<double> again = vm.Totals();
  for (int id = 1; id <= kPropMax; ++id) EXPECT_TRUE(SameBits(again[id], t[id])) << "id " << id;
  vm.Run("B.SetLevel(set, 1, 1)");
  again = vm.Totals();
  for (int id = 1; id <= kPropMax; ++id) EXPECT_TRUE(SameBits(again[id], t[id])) << "id " << id;
}

TEST(BattlePropCalculator, CalculationWithoutSetLevelKeepsLevelOneTotals) {
  Loaded vm;
  // SetBattlePropTotal writes the total and sets no mark, which lets the 3 of id 2 survive the
  // pass. That total still feeds the conversion into 56, as 3 / (3 + 12800).
  vm.Run("set = B.InitBattleProp() B.SetAdditionValue(set, 40, 2) B.SetBattlePropTotal(set, 2, 3) "
         "B.SetAdditionValue(set, 41, -0.5) B.CalcRoleBattleProp(set, 1, 1)");
  EXPECT_EQ(vm.Number("rawget(info[41], 'minNum') == nil and set[41].total"), 0);  // absent minNum: at least 0
  for (int id = 1; id <= 5; ++id) EXPECT_EQ(vm.Total(id), id == 2 ? 3 : 0) << id;  // unmarked: kept
  EXPECT_EQ(vm.Total(56), 1 - (1 - 0.0) * (1 - 3.0 / (3 + 12800.0)));  // the kept total still converts
  EXPECT_EQ(vm.Total(40), 2);
  // From 6 on the pass computes totals even where no mark is set, so they follow from the base
  // although SetLevel did not run.
  for (int id = 6; id <= kPropMax; ++id)
    if (id != 40 && id != 41 && id != 56) {
      EXPECT_EQ(vm.Total(id), PlainTotal(vm, id, vm.Info(id, "baseValue"))) << id;
    }
}

TEST(BattlePropCalculator, EditsChangeAdditionsAndMultipliers) {
  Loaded vm;
  // Multipliers form a list that may hold duplicates: from 0.1, 0.2, 0.1 the removal of 0.1 takes
  // the first and leaves 0.2, 0.1. The full pass between the two removals clears the mark, so the
  // failed second removal can be seen not to set it. The removal returns a success flag before the
  // set.
  vm.Run("set = B.InitBattleProp() "
         "assert(B.SetAdditionValue(set, 7, 5) == set) B.SetAdditionValue(set, 7, 5) a1 = set[7].add "
         "B.SetAdditionValue(set, 7, -5) a2 = set[7].add "
         "assert(B.AddMultiplyValue(set, 8, 0.1) == set) B.AddMultiplyValue(set, 8, 0.2) B.AddMultiplyValue(set, 8, 0.1) "
         "ok1, s1 = B.DelMultiplyValue(set, 8, 0.1) assert(s1 == set) "
         "B.CalcEachCharBattlePropTotal(set) "
         "ok2, s2 = B.DelMultiplyValue(set, 8, 0.3) assert(s2 == set) "
         "m1, m2, n = set[8].multi[1], set[8].multi[2], #set[8].multi "
         "assert(B.SetBattlePropTotal(set, 9, 4) == nil) ");
  EXPECT_EQ(vm.Number("a1"), 10);
  EXPECT_EQ(vm.Number("a2"), 5);
  EXPECT_EQ(vm.Number("ok1 and 1 or 0"), 1);
  EXPECT_EQ(vm.Number("ok2 and 1 or 0"), 0);
  EXPECT_EQ(vm.Number("m1"), 0.2);
  EXPECT_EQ(vm.Number("m2"), 0.1);
  EXPECT_EQ(vm.Number("n"), 2);
  EXPECT_EQ(vm.Number("set[8].isModified and 1 or 0"), 0);  // a failed removal leaves the mark alone
  EXPECT_EQ(vm.Number("set[8].total"), (0 + 0.0) * (1 + 0.2) * (1 + 0.1));
  EXPECT_EQ(vm.Number("set[9].total"), 4);
  EXPECT_EQ(vm.Number("set[9].isModified and 1 or 0"), 0);
}

// Edits of the live attributeRegent and battlePropInfo rows, then SetLevel(set, career, level).
struct ConversionCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores and must
  // be unique in its list.
  const char* name;
  const char* edit;
  int career, level;
  std::map<int, double> totals;
};

class Conversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(Conversion, Totals) {
  const ConversionCase& c = GetParam();
  Loaded vm;
  // The edit has to come before InitBattleProp, which takes each baseValue into the set; a base
  // changed later would not reach a set already made.
  vm.Run(std::string("regent = DT.Load('attributeRegent') ") + c.edit);
  vm.Run("set = B.InitBattleProp() B.SetAdditionValue(set, 31, 100) B.SetLevel(set, " + std::to_string(c.career) +
         ", " + std::to_string(c.level) + ")");
  for (const auto& [id, want] : c.totals) EXPECT_TRUE(SameBits(vm.Total(id), want)) << id << ": " << vm.Total(id);
}

// Two attributes sent to 26 leave only the later one's 1 / 12800, not a sum. The clamp comes
// before the level factor: with maxNum 50 at level 99, 31 ends at 50 * 1.198 = 59.9, above its
// bound. The HP cap at level 2 is 100 + 10 * 2 = 120, times 1.5 for a base of 0.5 in id 7, so 180.
// An empty edit uses the rows as they are.
INSTANTIATE_TEST_SUITE_P(
    BattlePropCalculator, Conversion,
    testing::Values(
        ConversionCase{"LaterAttributeWins", "regent[1].ToAttribute2 = 26", 1, 1, {{26, 1.0 / 12800}, {56, 0}}},
        ConversionCase{"FormulaOneIgnoresConversion", "regent[1].ToAttribute1 = 31", 1, 1,
                       {{26, 0}, {31, 100 * (1 + 1 * 0.002)}}},
        ConversionCase{"NoSlotConvertsNothing", "regent[1].Attribute3 = nil regent[1].ToAttribute3 = nil", 1, 1,
                       {{28, 0}, {26, 0.1}}},
        ConversionCase{"ListTargets", "regent[1].ToAttribute3 = {27, 28}", 1, 1, {{27, 0}, {28, 0.1}}},
        ConversionCase{"MissingMaxClampsToZero", "info[41].maxNum = nil info[41].baseValue = 0.5 set0 = nil", 1, 1,
                       {{41, 0}}},
        ConversionCase{"LowerAboveUpperEndsAtUpper", "info[45].minNum = 1 info[45].maxNum = 0.5", 1, 1, {{45, 0.5}}},
        ConversionCase{"FixPassesTheUpperBound", "info[31].maxNum = 50", 1, 99, {{31, 50 * (1 + 99 * 0.002)}}},
        ConversionCase{"Career1Strength", "", 1, 99, {{31, 100 * (1 + 99 * 0.002)}, {1, 99}}},
        ConversionCase{"Career2Intelligence", "", 2, 99, {{31, 100 * (1 + 99 * 0.002)}, {1, 50}}},
        ConversionCase{"Career3Agility", "", 3, 99, {{31, 100 * (1 + 99 * 0.002)}, {1, 50}}},
        ConversionCase{"Career4Strength", "", 4, 99, {{31, 100 * (1 + 99 * 0.002)}}},
        ConversionCase{"Career5Agility", "", 5, 99, {{31, 100 * (1 + 99 * 0.002)}, {1, 50}, {2, 99}}},
        ConversionCase{"Career6Strength", "", 6, 99, {{31, 100 * (1 + 99 * 0.002)}, {2, 50}}},
        ConversionCase{"HpCapUsesConstitutionAndMastery", "info[7].baseValue = 0.5", 1, 2,
                       {{18, (100 + 10 * 2.0 + 0) * (1 + 0.5)}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BattlePropCalculator, Pet50000AtLevelOne) {
  Loaded vm;
  // The returned table maps ids to plain numbers and is separate from the set, whose bases and
  // totals are written as well. Counting with pairs makes sure it has no keys beyond the 114 ids.
  vm.Run("set = B.InitBattleProp() t = B.CalcPetBaseProp(set, 50000, 1, 0, 0) assert(t ~= set) "
         "n = 0 for k in pairs(t) do n = n + 1 end "
         "for i = 1, 114 do assert(t[i] == set[i].total and not set[i].isModified) end");
  EXPECT_EQ(vm.Number("n"), kPropMax);
  // With no additions or multipliers, base and total agree. For 31 that is 15.5 * 15 * 0.6 = 139.5
  // and for 18 it is 473 * 0.6 = 283.8; star 0 and raw 0 contribute a factor of 1.
  const std::map<int, double> bases = {{26, 80}, {27, 16}, {25, 16},   {28, 16},   {31, 139.5}, {30, 0},
                                       {32, 0},  {33, 0},  {45, 0.35}, {18, 283.8}, {40, 3.75}};
  for (const auto& [id, want] : bases) {
    EXPECT_EQ(vm.Number("set[" + std::to_string(id) + "].base"), want) << id;
    EXPECT_EQ(vm.Number("t[" + std::to_string(id) + "]"), want) << id;
  }
}

// One call of CalcPetBaseProp and the numbers it must lead to. In the rows below, s follows star
// and r follows raw, both being 1 at 0, while q goes with the pet.
struct PetCase {
  int pet, level, star, raw;
  double s, q, r;  // the coefficients the rows give
  int hp_level_value;
  double damage;  // total of physical damage
};

class PetCoefficients : public testing::TestWithParam<PetCase> {};

TEST_P(PetCoefficients, ScaleDamagesAndHpCap) {
  const PetCase& c = GetParam();
  Loaded vm;
  vm.Run("set = B.InitBattleProp() t = B.CalcPetBaseProp(set, " + std::to_string(c.pet) + ", " +
         std::to_string(c.level) + ", " + std::to_string(c.star) + ", " + std::to_string(c.raw) + ")");
  // The comparison is exact, so the factors stay in this order. The first row gives 473 * 2.79 *
  // 0.6 * 3, about 2375.4.
  EXPECT_EQ(vm.Number("t[18]"), 1.0 * c.hp_level_value * c.s * c.q * c.r);
  EXPECT_EQ(vm.Number("t[31]"), c.damage);
  // Defence is worked out from the live rows and has no s, q or r in it: star and raw leave it
  // unscaled.
  EXPECT_EQ(vm.Number("t[26]"), vm.Number("DT.Load('pet')[" + std::to_string(c.pet) + "].PhycDefMulti * DT.Load('petLevelProperty')[" +
                                          std::to_string(c.level) + "].PhyDef"));
}

// The damages are written as products so that they round the way the calculation does. Pet 50001
// has no PhycDamMulti, which reads as 0, hence a damage of 0 even at level 100.
INSTANTIATE_TEST_SUITE_P(BattlePropCalculator, PetCoefficients,
                         testing::Values(PetCase{50000, 1, 10, 10, 2.79, 0.6, 3, 473, 15.5 * 15 * 2.79 * 0.6 * 3},
                                         PetCase{50000, 1, 55, 55, 4.14, 0.6, 4.35, 473, 15.5 * 15 * 4.14 * 0.6 * 4.35},
                                         PetCase{50000, 11, 0, 10, 1, 0.6, 3, 791, 15.5 * 26 * 1 * 0.6 * 3},
                                         PetCase{51010, 1, 0, 0, 1, 2.94, 1, 473, 0},  // quality 4
                                         PetCase{50001, 100, 3, 0, 1.36, 0.6, 1, 76006, 0}));

// Totals written into a new set, then the three scores.
struct ScoreCase {
  const char* name;
  std::map<int, double> totals;
  double damage, survival, hp_restore;
};

class Scores : public testing::TestWithParam<ScoreCase> {};

TEST_P(Scores, FromTotals) {
  const ScoreCase& c = GetParam();
  Loaded vm;
  vm.Run("set = B.InitBattleProp()");
  for (const auto& [id, v] : c.totals) {
    char buf[64];
    // std::to_string would cut the value to six decimals; 17 significant digits bring the same
    // double back in Lua.
    std::snprintf(buf, sizeof buf, "%.17g", v);
    vm.Run("B.SetBattlePropTotal(set, " + std::to_string(id) + ", " + buf + ")");
  }
  // NaN is unequal to itself, so two NaNs have to be let through separately; equal infinities pass
  // the plain comparison.
  auto same = [](double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; };
  double d = vm.Number("B.CalcDamageProp(set, 1200)"), s = vm.Number("B.CalcSurvival(set)"),
         h = vm.Number("B.CalcHpRestore(set)");
  EXPECT_TRUE(same(d, c.damage)) << d;
  EXPECT_TRUE(same(s, c.survival)) << s;
  EXPECT_TRUE(same(h, c.hp_restore)) << h;
}

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Resistance enters survival as a mean of four: in Avoidance only 48 has 0.5, so the divisor is 1
// - 0.125. With 47 to 50 all at 1 the divisor is 0, and 1000 / 0 gives infinity while 0 / 0 gives
// NaN; neither raises an error. 1280 in each of 25 to 28 halves the divisor, so 1000 becomes 2000.
// The Damage product comes to 334.62.
INSTANTIATE_TEST_SUITE_P(
    BattlePropCalculator, Scores,
    testing::Values(
        ScoreCase{"AllZero", {}, 0, 0, 0},
        ScoreCase{"DefencesHalveResists", {{18, 1000}, {19, 5}, {25, 1280}, {26, 1280}, {27, 1280}, {28, 1280}}, 0, 2000, 10},
        ScoreCase{"ChaosDoesNotEnter", {{18, 1000}, {29, 1280}, {51, 0.5}, {34, 50}}, 0, 1000, 0},
        ScoreCase{"FullResistsGiveInfinity", {{18, 1000}, {47, 1}, {48, 1}, {49, 1}, {50, 1}}, 0, kInf, kNaN},
        ScoreCase{"FullResistsWithoutHp", {{47, 1}, {48, 1}, {49, 1}, {50, 1}}, 0, kNaN, kNaN},
        ScoreCase{"Damage",
                  {{30, 10}, {31, 20}, {32, 30}, {33, 40}, {34, 1000}, {42, 0.5}, {35, 0.2}, {36, 1.5}, {44, 0.1},
                   {43, 0.2}, {95, 0.3}},
                  (10.0 + 20 + 30 + 40) * (1 + 0.5) * (1 + 0.2 * 1.5) * (1 + 0.1) * (1 + 0.2) * (1 + 0.3), 0, 0},
        ScoreCase{"Avoidance",
                  {{18, 1000}, {56, 0.2}, {55, 0.1}, {57, 0.5}, {37, 0.5}, {48, 0.5}, {6, 80}, {20, 0.01}, {21, 3},
                   {94, 1}, {22, 100}},
                  0, 1000 / (1 - 0.125) / (1 - 0.2 * 0.5) / (1 - 0.1 * 0.5) / (1 - 0.5 * 0.5 * 0.5),
                  (0 + 1000 * 0.01 + 80 / 8.0 + 3) * (1 + 1) / (1 - 0.125) / (1 - 0.2 * 0.5) / (1 - 0.1 * 0.5) /
                      (1 - 0.5 * 0.5 * 0.5)}),
    [](const auto& info) { return std::string(info.param.name); });

// One failing call per row, on a set prepared by `setup`; the fields that changed are listed.
struct FailureCase {
  const char* name;
  // Runs before the first snapshot, so its own edits do not count as changes.
  const char* setup;
  const char* call;
  const char* error;  // part of the message
  std::vector<std::string> changed;
};

class Failures : public testing::TestWithParam<FailureCase> {};

TEST_P(Failures, KeepExactlyThePartialResults) {
  const FailureCase& c = GetParam();
  Loaded vm;
  vm.Run(std::string("set = B.InitBattleProp() ") + c.setup);
  auto before = vm.Snapshot();
  std::string error;
  ASSERT_FALSE(vm.TryRun(c.call, &error));
  EXPECT_NE(error.find(c.error), std::string::npos) << error;
  // Equality works both ways: a write missing from the list fails the test, and so does a listed
  // field that did not change. An empty list demands that the failed call left the entries as they
  // were.
  EXPECT_EQ(Changed(before, vm.Snapshot()), Fields(c.changed));
}

// A total recomputed as 0 over an old 0 would not show as a change; starting from -7 makes the
// reach of a pass visible. Being a macro, it joins with the string literal after it.
#define SENTINEL_TOTALS "for i = 1, 114 do B.SetBattlePropTotal(set, i, -7) end "

// The lists show how far a call gets before it fails. With formula 7 at 40 the character pass has
// done 6 to 39 but not the unmarked 1 to 5, while the full pass failing at 3 has done 1 and 2. At
// level 0, id 3 has its new total and a cleared mark before the missing regent row stops the call.
// In the pet case totals start at 0, so of the ids before 20 only 10 and 18 show; 30, 32 and 33
// are marked though their bases stay 0.
INSTANTIATE_TEST_SUITE_P(
    BattlePropCalculator, Failures,
    testing::Values(
        FailureCase{"LevelAbovePlayerBase", "", "B.SetLevel(set, 1, 100)", "assertion failed!", {}},
        FailureCase{"LevelNotAKey", "", "B.SetLevel(set, 1, 0.5)", "player_base has no record for level 0.5", {}},
        FailureCase{"CareerWithoutRecord", "", "B.SetLevel(set, 7, 1)", "player_base has no record for career 7", {}},
        FailureCase{"SetWithoutPropMaxEntries", "set[114] = nil", "B.SetLevel(set, 1, 1)", "assertion failed!", {}},
        FailureCase{"AbsentBaseAttribute", "DT.Load('player_base')[1][1].Constitution = nil",
                    "B.SetLevel(set, 1, 1)", "assertion failed!",
                    {"1-3.base", "1-3.isModified"}},
        FailureCase{"RegentLevelAboveLast", "", "B.CalcRoleBattleProp(set, 100, 1)", "assertion failed!", {}},
        FailureCase{"RegentLevelNotAKey", "B.SetAdditionValue(set, 3, 2)", "B.CalcRoleBattleProp(set, 0, 1)",
                    "attributeRegent has no record for level 0", {"3.total", "3.isModified"}},
        FailureCase{"CareerWithoutFix", "", "B.CalcRoleBattleProp(set, 1, 7)", "CalcRoleBattleProp: career 7", {}},
        FailureCase{"EditIdAbovePropMax", "", "B.SetAdditionValue(set, 115, 1)", "assertion failed!", {}},
        FailureCase{"EditIdZero", "", "B.AddMultiplyValue(set, 0, 1)", "assertion failed!", {}},
        FailureCase{"EditIdFraction", "", "B.SetBattlePropTotal(set, 2.5, 1)", "assertion failed!", {}},
        FailureCase{"FormulaSevenInCharacterPass", SENTINEL_TOTALS "info[40].formulaIndex = 7",
                    "B.CalcRoleBattleProp(set, 1, 1)", "assertion failed!", {"6-39.total", "56.isModified"}},
        FailureCase{"FormulaAbsentInFullPass", SENTINEL_TOTALS "info[3].formulaIndex = nil",
                    "B.CalcEachCharBattlePropTotal(set)", "assertion failed!", {"1-2.total"}},
        FailureCase{"FormulaSevenInPetPass", "info[20].formulaIndex = 7", "B.CalcPetBaseProp(set, 50000, 1, 0, 0)",
                    "assertion failed!",
                    {"26.base", "27.base", "25.base", "28.base", "31.base", "45.base", "18.base", "40.base",
                     "25-28.isModified", "30-33.isModified", "45.isModified", "40.isModified",
                     "10.total", "18.total"}},
        FailureCase{"BattlePropInfoShort", "info[50] = nil", "B.InitBattleProp()",
                    "battlePropInfo has no record for id 50", {}},
        FailureCase{"MissingPetRow", "", "B.CalcPetBaseProp(set, 49999, 1, 0, 0)", "CalcPetBaseProp: pet has no row 49999", {}},
        FailureCase{"MissingStarRow", "", "B.CalcPetBaseProp(set, 50000, 1, 56, 0)", "CalcPetBaseProp: petreborn has no row 56", {}},
        FailureCase{"MissingLevelRow", "", "B.CalcPetBaseProp(set, 50000, 101, 0, 0)",
                    "CalcPetBaseProp: petLevelProperty has no row 101", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BattlePropCalculator, ZeroDefaultReachesOtherReaders) {
  Loaded vm;
  // Loading the calculator is enough for battlePropInfo rows to answer 0 for an absent column,
  // even an unknown one. The rawget check shows that nothing is stored in the row itself.
  EXPECT_EQ(vm.Number("DT.Load('battlePropInfo')[2].minNum"), 0);
  EXPECT_EQ(vm.Number("DT.Load('battlePropInfo')[114].noSuchColumn"), 0);
  EXPECT_EQ(vm.Number("rawget(DT.Load('battlePropInfo')[2], 'minNum') == nil and 1 or 0"), 1);
  // pet rows get it when a pet calculation first reads them
  EXPECT_EQ(vm.Number("DT.Load('pet')[50001].PhycDamMulti == nil and 1 or 0"), 1);
  // Pet 50001, level 2, star 3, raw 4: the rows for these keys, and petreborn row 0, answer 0 from
  // here on, so the nil check on the pet row has to come before this call. Petreborn row 5 and the
  // player_base row, checked last, still give nil.
  vm.Run("B.CalcPetBaseProp(B.InitBattleProp(), 50001, 2, 3, 4)");
  const char* read[] = {"DT.Load('pet')[50001].PhycDamMulti", "DT.Load('petLevelProperty')[2].Nothing",
                        "DT.Load('petreborn')[3].Nothing", "DT.Load('petreborn')[4].Nothing",
                        "DT.Load('petreborn')[0].Nothing"};
  for (const char* expr : read) EXPECT_EQ(vm.Number(expr), 0) << expr;
  EXPECT_EQ(vm.Number("DT.Load('petreborn')[5].Nothing == nil and 1 or 0"), 1);
  EXPECT_EQ(vm.Number("DT.Load('player_base')[1][2].ExraAttribute == nil and 1 or 0"), 1);
}

TEST(BattlePropCalculator, ADatasetThatDoesNotLoadFailsTheRequire) {
  // A bare CalcVm, as Loaded would require the calculator before the loader could be replaced.
  CalcVm vm(Mode::Game);
  vm.Run("local load = DBLib.Load DBLib.Load = function(name) if name ~= 'petreborn' then return load(name) end end");
  std::string error;
  EXPECT_FALSE(vm.TryRun("require 'BattlePropCalculator'", &error));
  EXPECT_NE(error.find("DatabaseTool.Load(\"petreborn\") gave no table"), std::string::npos) << error;
  // Asks only that no module table is left behind; any other value require keeps there after a
  // failure is accepted.
  EXPECT_EQ(vm.Number("type(package.loaded.BattlePropCalculator) ~= 'table' and 1 or 0"), 1);
}

TEST(BattlePropCalculator, DeskRunPrintsTheSampleLines) {
  CalcVm vm(Mode::Desk);
  vm.Run("B = require 'BattlePropCalculator'");
  std::vector<std::string> lines = vm.console().lines();
  ASSERT_FALSE(lines.empty());
  // This line depends on where the test runs, so it is dropped when present rather than compared.
  if (lines[0].rfind("cd: ", 0) == 0) lines.erase(lines.begin());  // the desk's current folder
  std::vector<std::string> want = {"DatabaseTool: DBLib implement by Lua",
                                   "DatabaseTool.Load: battlePropInfo, player_base, attributeRegent"};
  // The lines are compared in order, so this list has to follow the order in which the datasets
  // load; each prints its path and then a confirmation.
  for (const char* name : {"pet", "globalsetup", "petreborn", "player_base", "battlePropInfo", "attributeRegent",
                           "petLevelProperty"}) {
    want.push_back(SampleDatabaseRoot() + "/" + name + ".lua");
    want.push_back(std::string("dataset: ") + name + " has been loaded");
  }
  for (const char* line : {"MaxHp:\t0", "DamageProp:\t0\t    Survival:\t0", "ok"}) want.push_back(line);
  EXPECT_EQ(lines, want);
}

// The whole log is compared, so neither the path lines nor the sample results of a desk run may
// appear.
TEST(BattlePropCalculator, GameRunPrintsOnlyTheLoadLine) {
  Loaded vm;
  // DatabaseTool's own start-up line, then the calculator's only line.
  EXPECT_EQ(vm.console().log(),
            "DatabaseTool: DBLib implement by C#\nDatabaseTool.Load: battlePropInfo, player_base, attributeRegent\n");
}

}  // namespace
}  // namespace shipdata::calc_test
