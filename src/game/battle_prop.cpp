/*
 * Computes property totals, attribute conversions and overall scores from plain numbers, without
 * touching Lua or keeping state. FormulaTotal or HpCapTotal turns an entry's terms into a raw
 * total, which ClampTotal can then bound; the scores work on an array of finished totals.
 * SurvivalScore and HpRestoreScore share calcAvgResist and AvoidanceDivisions, so a change to
 * either helper moves both scores.
 */
#include "game/battle_prop.h"

namespace shipdata::game {

namespace {

// (1 - x1) x (1 - x2) ... onto `product`, left to right.
double TimesComplements(double product, std::span<const double> xs) {
  for (double x : xs) product = product * (1 - x);
  return product;
}

// (1 + x1) x (1 + x2) ... onto `product`, left to right.
double TimesGrowths(double product, std::span<const double> xs) {
  for (double x : xs) product = product * (1 + x);
  return product;
}

// Each avoidance counts at half its chance: with dodge 0.2 and no parry or block, 900 becomes 900
// / 0.9 = 1000.
double AvoidanceDivisions(double value, const Totals& t) {
  value = value / (1 - t[Prop_dodge] * 0.5);
  value = value / (1 - t[Prop_parry] * 0.5);
  value = value / (1 - t[Prop_block] * t[Prop_blockfactor] * 0.5);
  return value;
}

}  // namespace

// Multipliers compound: formula 1 with base 100, add 20 and multipliers 0.1 and 0.5 gives 120 x
// 1.1 x 1.5 = 198. Formulas 2 to 4 multiply what remains below 1 and put the addition on
// afterwards: in formula 2, base 0.1, multiplier 0.2 and add 0.05 give 1 - 0.9 x 0.8 + 0.05 =
// 0.33.
bool FormulaTotal(double formula, const EntryTerms& e, const EntryTerms& all, double c, double* total) {
  if (formula == 1) {
    *total = TimesGrowths(e.base + e.add, e.multi);
  } else if (formula == 2) {
    *total = 1 - TimesComplements(1 - e.base, e.multi) + e.add;
  } else if (formula == 3) {
    *total = 1 - TimesComplements((1 - e.base) * (1 - c), e.multi) + e.add;
  } else if (formula == 4) {
    *total = 1 - TimesComplements(TimesComplements(1 - e.base, e.multi), all.multi) + e.add + all.add;
  } else if (formula == 5) {
    *total = TimesGrowths(TimesGrowths(e.base + e.add + all.add, e.multi), all.multi);
  } else if (formula == 6) {
    *total = TimesGrowths(TimesGrowths(e.base + e.add + all.add + c, e.multi), all.multi);
  } else {
    return false;
  }
  return true;
}

double HpCapTotal(const EntryTerms& e, double constitution_total, double survive_mastery_total) {
  return TimesGrowths((e.base + 10 * constitution_total + e.add) * (1 + survive_mastery_total), e.multi);
}

double ClampTotal(double total, double min_num, double max_num) {
  if (total < min_num) total = min_num;
  if (total > max_num) total = max_num;
  return total;
}

// Dodge levels off while the others grow in proportion: v 100 and k 400 give 100 / 500 = 0.2 for
// dodge and 0.25 otherwise.
double ConversionValue(int target, double v, double k) { return target == Prop_dodge ? v / (v + k) : v / k; }

int CareerFixAttribute(double career) {
  for (const CareerFixRow& row : CareerFix)
    if (career == row.career) return row.attribute;
  if (career == 5) return Prop_agility;
  if (career == 6) return Prop_strength;
  return 0;
}

double CareerFixRate(double attribute_total) { return 1 + attribute_total * 0.002; }

double DamageScore(const Totals& t) {
  double sum = t[Prop_holydamage] + t[Prop_physicaldamage] + t[Prop_shadowdamage] + t[Prop_elementdamage];
  return sum * (1 + t[Prop_attackspeed]) * (1 + t[Prop_critical] * t[Prop_criticalfactor]) *
         (1 + t[Prop_coolspeed]) * (1 + t[Prop_saveenergy]) * (1 + t[Prop_master]);
}

double calcAvgResist(const Totals& t) {
  static constexpr int kSchools[4][2] = {{Prop_physicalresist, Prop_physicaldefence},
                                         {Prop_holyresist, Prop_holydefence},
                                         {Prop_shadowresist, Prop_shadowdefence},
                                         {Prop_elementresist, Prop_elementdefence}};
  double sum = 0;
  // Resist 0.2 with defence 1280 lets 0.8 / 2 = 0.4 through, so that school counts 0.6.
  for (const auto& s : kSchools) sum = sum + (1 - (1 - t[s[0]]) / (1 + t[s[1]] / kResistDefenceCoefficient));
  return sum / 4;
}

double SurvivalScore(const Totals& t) { return AvoidanceDivisions(t[Prop_maxhp] / (1 - calcAvgResist(t)), t); }

double HpRestoreScore(const Totals& t) {
  double restore = t[Prop_hpsec] + t[Prop_maxhp] * t[Prop_hppersec] + t[Prop_medicinefactor] / 8 + t[Prop_hphit];
  return AvoidanceDivisions(restore * (1 + t[Prop_regainmast]) / (1 - calcAvgResist(t)), t);
}

double PetBase(const PetBaseTerm& term, double multiplier, double level_value, double star, double quality,
               double reborn) {
  // Without a level field the `scaled` flag is not looked at.
  if (!term.level_field) return multiplier;
  if (!term.scaled) return multiplier * level_value;
  return multiplier * level_value * star * quality * reborn;
}

}  // namespace shipdata::game
