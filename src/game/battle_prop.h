// Formula kernels of the battle property calculator: plain numbers in, plain numbers out. The VM face
// (battle_prop_calculator.cpp) reads the property sets and dataset rows and hands the figures to these.
//
// Every sum and product is written in the order the figures are defined, left to right; the build turns
// floating-point contraction off so that no fused multiply-add changes a last bit.
#pragma once

#include <array>
#include <span>

namespace shipdata::game {

inline constexpr int kPropMax = 114;
inline constexpr int kPropLv2Start = 6;
inline constexpr int kRoleBaseProp[] = {1, 2, 3, 4, 5};

inline constexpr int kPropConstitution = 4;
inline constexpr int kPropMedicineFactor = 6;
inline constexpr int kPropSurviveMas = 7;
inline constexpr int kPropMaxHp = 18;
inline constexpr int kPropHpSec = 19;
inline constexpr int kPropHpPerSec = 20;
inline constexpr int kPropHpHit = 21;
inline constexpr int kPropMaxMana = 23;
inline constexpr int kPropHolyDamage = 30;
inline constexpr int kPropElementDamage = 33;
inline constexpr int kPropCritical = 35;
inline constexpr int kPropCriticalFactor = 36;
inline constexpr int kPropBlockFactor = 37;
inline constexpr int kPropAttackSpeed = 42;
inline constexpr int kPropSaveEnergy = 43;
inline constexpr int kPropCoolSpeed = 44;
inline constexpr int kPropParry = 55;
inline constexpr int kPropDodge = 56;
inline constexpr int kPropBlock = 57;
inline constexpr int kPropResistAll = 59;
inline constexpr int kPropDefenseAll = 60;
inline constexpr int kPropRegainMast = 94;
inline constexpr int kPropMaster = 95;

// The defence coefficient of the average resist, the same for every school and level.
inline constexpr double kResistDefenceCoefficient = 1280;

// Totals indexed by property id (index 0 unused).
using Totals = std::array<double, kPropMax + 1>;

// The additions and multipliers of one entry, as the formulas take them.
struct EntryTerms {
  double base = 0;
  double add = 0;
  std::span<const double> multi;
};

// Formula `formula` (1 to 6) over one entry; `all` is entry 59 (formula 4) or entry 60 (formulas 5, 6),
// of which only the addition and the multipliers enter; `conversion` enters formulas 3 and 6 only.
// Returns false, leaving `total` alone, for any other formula index.
bool FormulaTotal(double formula, const EntryTerms& entry, const EntryTerms& all, double conversion,
                  double* total);

// The HP cap: (base + 10 x constitution total + addition) x (1 + survival mastery total) x (1 + m) ...
double HpCapTotal(const EntryTerms& entry, double constitution_total, double survive_mastery_total);

// Two tests in order, so a lower bound above the upper bound ends at the upper bound; NaN passes both.
double ClampTotal(double total, double min_num, double max_num);

// The conversion value that attribute total `v` gives target `target` with coefficient `k`.
double ConversionValue(int target, double v, double k);

// The level-1 attribute whose total scales the career's damages, 0 for a career without one. Careers 5 and
// 6 use the attribute their base figures raise with the level (agility, strength).
int CareerFixAttribute(double career);
double CareerFixRate(double attribute_total);
inline constexpr int kCareerFixedDamages[] = {30, 31, 32, 33};

// The ids each score reads.
inline constexpr int kDamageScoreIds[] = {30, 31, 32, 33, 35, 36, 42, 43, 44, 95};
inline constexpr int kAvgResistIds[] = {25, 26, 27, 28, 47, 48, 49, 50};
inline constexpr int kAvoidanceIds[] = {37, 55, 56, 57};
inline constexpr int kHpRestoreIds[] = {6, 18, 19, 20, 21, 94};

double DamageScore(const Totals& t);
double AvgResist(const Totals& t);
double SurvivalScore(const Totals& t);
double HpRestoreScore(const Totals& t);

// One base of the pet calculation: property `id` gets `multiplier_field` of the pet record times
// `level_field` of the level record (times star, quality and rebirth when `scaled`); without a level
// field the pet's value is copied.
struct PetBaseTerm {
  int id;
  const char* multiplier_field;
  const char* level_field;
  bool scaled;
};
inline constexpr PetBaseTerm kPetBaseTerms[] = {
    {26, "PhycDefMulti", "PhyDef", false}, {27, "ShadDefMulti", "ShadDef", false},
    {25, "HolyDefMulti", "HolyDef", false}, {28, "EleDefMulti", "EleDef", false},
    {31, "PhycDamMulti", "PhycDam", true},  {32, "ShadDamMulti", "ShadDam", true},
    {30, "HolyDamMulti", "HolyDam", true},  {33, "EleDamMulti", "EleDam", true},
    {45, "Tough", nullptr, false},          {18, "HpMulti", "MaxHP", true},
    {40, "RunSpeed", nullptr, false},
};
double PetBase(const PetBaseTerm& term, double multiplier, double level_value, double star, double quality,
               double reborn);

}  // namespace shipdata::game
