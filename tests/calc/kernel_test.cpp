// The formula kernels alone, on hand-picked figures.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

#include "game/battle_prop.h"

namespace shipdata::game {
namespace {

struct FormulaCase {
  double formula;
  double base, add;
  std::vector<double> multi;
  double all_add;
  std::vector<double> all_multi;
  double conversion;
  double want;  // NaN: the formula index is refused
};

class Formula : public testing::TestWithParam<FormulaCase> {};

TEST_P(Formula, Total) {
  const FormulaCase& c = GetParam();
  EntryTerms e{c.base, c.add, c.multi};
  EntryTerms all{123, c.all_add, c.all_multi};  // the base of entry 59 or 60 never enters
  double total = -1;
  bool ok = FormulaTotal(c.formula, e, all, c.conversion, &total);
  if (std::isnan(c.want)) {
    EXPECT_FALSE(ok);
    EXPECT_EQ(total, -1);
  } else {
    ASSERT_TRUE(ok);
    EXPECT_EQ(total, c.want);
  }
}

const double kRefused = std::numeric_limits<double>::quiet_NaN();

// The wants are written term by term in the order the formulas define, so any other order of the same
// sums and products shows in the last bits.
INSTANTIATE_TEST_SUITE_P(
    Kernels, Formula,
    testing::Values(
        // grow: (b + a) x (1 + m) ...; neither conversion nor entry 59/60 enter
        FormulaCase{1, 2, 3, {0.5, 1}, 7, {1}, 9, 15},
        FormulaCase{1, 0.1, 0.2, {0.3, 0.7}, 7, {1}, 9, (0.1 + 0.2) * (1 + 0.3) * (1 + 0.7)},
        // combine rates: 1 - (1 - b)(1 - m) ... + a
        FormulaCase{2, 0.5, 0.1, {0.5}, 7, {1}, 9, 1 - (1 - 0.5) * (1 - 0.5) + 0.1},
        FormulaCase{2, 0.1, 0.1, {0.1, 0.3}, 7, {1}, 9, 1 - (1 - 0.1) * (1 - 0.1) * (1 - 0.3) + 0.1},
        // with the conversion as one more source, right after the base
        FormulaCase{3, 0, 0, {}, 7, {1}, 0.5, 0.5},
        FormulaCase{3, 0.1, 0.1, {0.3}, 7, {1}, 0.1, 1 - (1 - 0.1) * (1 - 0.1) * (1 - 0.3) + 0.1},
        // resist-all's multipliers after the entry's own, its addition after the entry's
        FormulaCase{4, 0.2, 0.1, {0.5}, 0.05, {0.5}, 9, 1 - 0.8 * 0.25 + 0.1 + 0.05},
        FormulaCase{4, 0.1, 0.3, {0.1}, 0.15, {0.3}, 9, 1 - (1 - 0.1) * (1 - 0.1) * (1 - 0.3) + 0.3 + 0.15},
        // defence-all's addition and multipliers; only formula 6 takes the conversion, after defence-all's addition
        FormulaCase{5, 10, 2, {0.5}, 3, {1}, 5, 45}, FormulaCase{6, 10, 2, {0.5}, 3, {1}, 5, 60},
        FormulaCase{5, 0.1, 0.1, {0.1}, 0.35, {0.03}, 9, (0.1 + 0.1 + 0.35) * (1 + 0.1) * (1 + 0.03)},
        FormulaCase{6, 0.1, 0.1, {0.1}, 0.1, {}, 0.03, (0.1 + 0.1 + 0.1 + 0.03) * (1 + 0.1)},
        FormulaCase{0, 1, 1, {}, 0, {}, 0, kRefused}, FormulaCase{7, 1, 1, {}, 0, {}, 0, kRefused},
        FormulaCase{2.5, 1, 1, {}, 0, {}, 0, kRefused}));

TEST(Kernels, HpCap) {
  std::vector<double> multi = {0.1};
  EXPECT_EQ(HpCapTotal({100, 5, multi}, 1, 0.5), (100 + 10 + 5) * 1.5 * 1.1);
  std::vector<double> one = {0.7};
  EXPECT_EQ(HpCapTotal({0.1, 0.1, one}, 0.1, 0.3), (0.1 + 10 * 0.1 + 0.1) * (1 + 0.3) * (1 + 0.7));
  EXPECT_EQ(HpCapTotal({100, 0, {}}, 1, 0), 110);
}

TEST(Kernels, ClampTestsLowerThenUpper) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Row {
    double t, lo, hi, want;
  } rows[] = {{5, 0, 3, 3}, {-1, 0, 3, 0}, {2, 0, 3, 2}, {0.5, 1, 0, 0}, {5, 1, 0, 0}, {-9, -2147483647, 0, -9}};
  for (const Row& r : rows) EXPECT_EQ(ClampTotal(r.t, r.lo, r.hi), r.want) << r.t << " " << r.lo << " " << r.hi;
  EXPECT_TRUE(std::isnan(ClampTotal(nan, 0, 1)));
}

TEST(Kernels, ConversionAndCareerFix) {
  EXPECT_EQ(ConversionValue(56, 1, 12800), 1.0 / 12801);
  EXPECT_EQ(ConversionValue(26, 1, 10), 0.1);
  EXPECT_EQ(ConversionValue(28, 0, 10), 0);
  const int attribute[] = {0, 1, 3, 2, 1, 2, 1, 0};  // careers 0 to 7
  for (int career = 0; career <= 7; ++career) EXPECT_EQ(CareerFixAttribute(career), attribute[career]) << career;
  EXPECT_EQ(CareerFixAttribute(1.5), 0);
  // the four careers the fix names, by name
  const std::pair<int, int> named[] = {{CareerKnight, Prop_strength}, {CareerMagician, Prop_intelligence},
                                       {CareerBravo, Prop_agility}, {CareerSoulReaper, Prop_strength}};
  ASSERT_EQ(std::size(CareerFix), std::size(named));
  for (size_t i = 0; i < std::size(named); ++i) {
    EXPECT_EQ(CareerFix[i].career, named[i].first);
    EXPECT_EQ(CareerFix[i].attribute, named[i].second);
  }
  EXPECT_EQ(CareerFixRate(99), 1 + 99 * 0.002);
}

TEST(Kernels, AverageResist) {
  Totals t{};
  EXPECT_EQ(calcAvgResist(t), 0);
  for (int id : {25, 26, 27, 28}) t[id] = 1280;
  EXPECT_EQ(calcAvgResist(t), 0.5);
  t = Totals{};
  t[48] = 1;  // one school fully resisted
  EXPECT_EQ(calcAvgResist(t), 0.25);
  t[29] = 1280, t[51] = 1;  // chaos does not enter
  EXPECT_EQ(calcAvgResist(t), 0.25);
}

TEST(Kernels, PropertyNames) {
  // spot checks across the id table: both ends and the groups between
  const std::pair<int, int> ids[] = {{Prop_strength, 1},         {Prop_lucky, 5},          {Prop_lv2_start, 6},
                                     {Prop_maxhp, 18},           {Prop_chaosdefence, 29},  {Prop_chaosdamage, 34},
                                     {Prop_resistall, 59},       {Prop_defenseall, 60},    {Prop_shieldbash, 63},
                                     {Prop_ancientdemon, 93},    {Prop_counterstrikecost, 98},
                                     {Prop_lastTransFormTime, 106}, {PropMax, 114}};
  for (const auto& [name, id] : ids) EXPECT_EQ(name, id);
  EXPECT_EQ(std::vector<int>(std::begin(RoleBaseProp), std::end(RoleBaseProp)), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(Kernels, PetBases) {
  const PetBaseTerm& defence = kPetBaseTerms[0];
  const PetBaseTerm& damage = kPetBaseTerms[4];
  const PetBaseTerm& tough = kPetBaseTerms[8];
  EXPECT_EQ(defence.id, 26);
  EXPECT_EQ(PetBase(defence, 5, 16, 2, 3, 4), 80);
  EXPECT_EQ(PetBase(damage, 15.5, 15, 1, 0.6, 1), 139.5);
  EXPECT_EQ(PetBase(tough, 0.35, 999, 2, 3, 4), 0.35);
}

}  // namespace
}  // namespace shipdata::game
