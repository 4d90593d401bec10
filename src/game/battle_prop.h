// Formula kernels of the battle property calculator: plain numbers in, plain numbers out. The VM face
// (battle_prop_calculator.cpp) reads the property sets and dataset rows and hands the figures to these.
//
// Every sum and product is written in the order the figures are defined, left to right; the build turns
// floating-point contraction off so that no fused multiply-add changes a last bit.
#pragma once

#include <array>
#include <span>

namespace shipdata::game {

inline constexpr int PropMax = 114;
inline constexpr int Prop_lv2_start = 6;

// The calculator's names of the battle property ids 1 to 106; ids 107 to PropMax have no name.
inline constexpr int Prop_strength = 1, Prop_agility = 2, Prop_intelligence = 3, Prop_constitution = 4,
                     Prop_lucky = 5, Prop_medicinefactor = 6, Prop_survivemas = 7, Prop_attackboss = 8,
                     Prop_defenceboss = 9, Prop_maxholypower = 10, Prop_holypowersec = 11, Prop_maxmagicpower = 12,
                     Prop_magicpowersec = 13, Prop_maxragepower = 14, Prop_ragepowersec = 15,
                     Prop_maxshadowpower = 16, Prop_shadowpowersec = 17, Prop_maxhp = 18, Prop_hpsec = 19,
                     Prop_hppersec = 20, Prop_hphit = 21, Prop_hpdam = 22, Prop_mana = 23, Prop_manapersec = 24,
                     Prop_holydefence = 25, Prop_physicaldefence = 26, Prop_shadowdefence = 27,
                     Prop_elementdefence = 28, Prop_chaosdefence = 29, Prop_holydamage = 30,
                     Prop_physicaldamage = 31, Prop_shadowdamage = 32, Prop_elementdamage = 33,
                     Prop_chaosdamage = 34, Prop_critical = 35, Prop_criticalfactor = 36, Prop_blockfactor = 37,
                     Prop_healfactor = 38, Prop_gethealfactor = 39, Prop_movespeed = 40, Prop_thorn = 41,
                     Prop_attackspeed = 42, Prop_saveenergy = 43, Prop_coolspeed = 44, Prop_tough = 45,
                     Prop_absorbshield = 46, Prop_holyresist = 47, Prop_physicalresist = 48,
                     Prop_shadowresist = 49, Prop_elementresist = 50, Prop_chaosresist = 51,
                     Prop_dominateresist = 52, Prop_sealresist = 53, Prop_slowresist = 54, Prop_parry = 55,
                     Prop_dodge = 56, Prop_block = 57, Prop_damageabsorb = 58, Prop_resistall = 59,
                     Prop_defenseall = 60, Prop_becritical = 61, Prop_adddefense = 62, Prop_shieldbash = 63,
                     Prop_spiritual = 64, Prop_revenge = 65, Prop_everlight = 66, Prop_counterstrike = 67,
                     Prop_punish = 68, Prop_honourlaw = 69, Prop_fireball = 70, Prop_meteor = 71,
                     Prop_fireblast = 72, Prop_icepike = 73, Prop_icestorm = 74, Prop_disintegrate = 75,
                     Prop_lifereap = 76, Prop_soulreap = 77, Prop_blasphemy = 78, Prop_leap = 79,
                     Prop_soulstorm = 80, Prop_deathstorm = 81, Prop_cleave = 82, Prop_crippling = 83,
                     Prop_impale = 84, Prop_thunderstab = 85, Prop_execute = 86, Prop_shadowstrike = 87,
                     Prop_sweep = 88, Prop_shock = 89, Prop_evilstrike = 90, Prop_dagronpet = 91,
                     Prop_demon = 92, Prop_ancientdemon = 93, Prop_regainmast = 94, Prop_master = 95,
                     Prop_blasphemycd = 96, Prop_anciendemoncd = 97, Prop_counterstrikecost = 98,
                     Prop_fireballcast = 99, Prop_castmeteor = 100, Prop_holyrestore = 101,
                     Prop_maxragerestore = 102, Prop_energyMax = 103, Prop_energyRegenPersecond = 104,
                     Prop_reduceTransFormCd = 105, Prop_lastTransFormTime = 106;

inline constexpr int RoleBaseProp[] = {Prop_strength, Prop_agility, Prop_intelligence, Prop_constitution,
                                       Prop_lucky};

inline constexpr int CareerKnight = 1, CareerMagician = 2, CareerBravo = 3, CareerSoulReaper = 4;

// The level-1 attribute whose total scales each career's damages.
struct CareerFixRow {
  int career;
  int attribute;
};
inline constexpr CareerFixRow CareerFix[] = {{CareerKnight, Prop_strength},
                                             {CareerMagician, Prop_intelligence},
                                             {CareerBravo, Prop_agility},
                                             {CareerSoulReaper, Prop_strength}};

// The defence coefficient of the average resist, the same for every school and level.
inline constexpr double kResistDefenceCoefficient = 1280;

// Totals indexed by property id (index 0 unused).
using Totals = std::array<double, PropMax + 1>;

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

// The `CareerFix` attribute of a career, 0 for a career without one. Careers 5 and 6, which `CareerFix`
// leaves out, use the attribute their base figures raise with the level (agility, strength).
int CareerFixAttribute(double career);
double CareerFixRate(double attribute_total);
inline constexpr int kCareerFixedDamages[] = {Prop_holydamage, Prop_physicaldamage, Prop_shadowdamage,
                                               Prop_elementdamage};

// The ids each score reads.
inline constexpr int kDamageScoreIds[] = {30, 31, 32, 33, 35, 36, 42, 43, 44, 95};
inline constexpr int kAvgResistIds[] = {25, 26, 27, 28, 47, 48, 49, 50};
inline constexpr int kAvoidanceIds[] = {37, 55, 56, 57};
inline constexpr int kHpRestoreIds[] = {6, 18, 19, 20, 21, 94};

double DamageScore(const Totals& t);
double calcAvgResist(const Totals& t);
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
    {Prop_physicaldefence, "PhycDefMulti", "PhyDef", false},
    {Prop_shadowdefence, "ShadDefMulti", "ShadDef", false},
    {Prop_holydefence, "HolyDefMulti", "HolyDef", false},
    {Prop_elementdefence, "EleDefMulti", "EleDef", false},
    {Prop_physicaldamage, "PhycDamMulti", "PhycDam", true},
    {Prop_shadowdamage, "ShadDamMulti", "ShadDam", true},
    {Prop_holydamage, "HolyDamMulti", "HolyDam", true},
    {Prop_elementdamage, "EleDamMulti", "EleDam", true},
    {Prop_tough, "Tough", nullptr, false},
    {Prop_maxhp, "HpMulti", "MaxHP", true},
    {Prop_movespeed, "RunSpeed", nullptr, false},
};
double PetBase(const PetBaseTerm& term, double multiplier, double level_value, double star, double quality,
               double reborn);

}  // namespace shipdata::game
