// The career and level tables of the sample client: player_desc, player_skills_upgrading, IndexGrowth,
// battlepower and rune_battlepower hold the values their descriptions fix, and the rules hold over every
// record. Each dataset is read by the desk parser and by the VM, which must agree.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "file_checks.h"
#include "game/battle_prop.h"
#include "sample_data.h"

namespace shipdata::data_test::career {
namespace {

// Loads the tables one test at a time and compares them with literal values, then with relations
// between columns, levels and other datasets. Key builds the "[n]" step of a path, and At, Num,
// Text and Numbers read the cell at such a path. Num reads an absent cell as 0 and Text as an
// empty string, so tests that must tell absent from default ask At for nil. kCareers drives the
// first two PlayerDesc tests; the later ones follow ids into comboSkill, player_base and
// equipment.
std::string Key(int k) { return "[" + std::to_string(k) + "]"; }

// The id is the key in player_desc, while model_number goes into weapon and player model names.
// They differ for careers 2 and 4, which use models 4 and 2, so the two must not be swapped in a
// path.
struct Career {
  int id;
  int prime, energy, restore;
  // Left empty where Numbers is expected to return nothing; for career 2 the cell itself is
  // absent.
  std::vector<double> born;
  double move_speed;
  int sex, model_number;
  // The part of an effect path before its first slash, as "qs" in "qs/s_10152".
  const char* folder;
  std::vector<double> equip;
};

const Career kCareers[] = {
    {1, 1, 10, 11, {10207}, 3.75, 1, 1, "qs", {31000, 31084, 31148, 31260}},
    {2, 3, 12, 13, {}, 3.75, 0, 4, "mfs", {31021, 31100, 31164, 31260}},
    {3, 2, 16, 17, {12203}, 4.125, 1, 3, "ck", {31063, 31132, 31196, 31260}},
    {4, 1, 14, 15, {13206, 13210}, 3.75, 0, 2, "ll", {31042, 31116, 31180, 31260}},
    {5, 2, 126, 127, {}, 3.75, 0, 5, "pn", {50000, 50021, 50037, 31260}},
    {6, 1, 135, 136, {}, 3.75, 1, 6, "dd", {50254, 50255, 50256, 31260}},
};
// Ordered by career id and read as kMorph[c.id - 1].
const char* kMorph[] = {"qs/s_10152", "mfs/s_20152", "ck/s_40152", "ll/s_30152", "pn/ns_50011", "dd/ns_60014"};

TEST(PlayerDesc, EachCareerHoldsItsGivenValues) {
  Value t = LoadedDataset("player_desc");
  // The array part holds the records at keys 1 to 6 and entries() the remaining keys, so the two
  // sizes together rule out a stray record.
  ASSERT_EQ(t.as_table()->array().size(), 6u);
  ASSERT_EQ(t.as_table()->entries().size(), 0u) << "a plain list of six careers";
  for (const Career& c : kCareers) {
    SCOPED_TRACE("career " + std::to_string(c.id));
    std::string r = Key(c.id);
    std::string n = std::to_string(c.model_number);
    EXPECT_EQ(Num(t, r + ".prime_attribute"), c.prime);
    EXPECT_EQ(Num(t, r + ".prime_energy"), c.energy);
    EXPECT_EQ(Num(t, r + ".prime_energy_restore"), c.restore);
    EXPECT_EQ(Numbers(t, r + ".BornSkill"), c.born);
    EXPECT_EQ(Num(t, r + ".MoveSpeed"), c.move_speed);
    EXPECT_EQ(Num(t, r + ".sex"), c.sex);
    EXPECT_EQ(Numbers(t, r + ".Equip"), c.equip);
    EXPECT_EQ(Text(t, r + ".morph_vfx"), kMorph[c.id - 1]);
    EXPECT_EQ(Text(t, r + ".changehighmodel"), "player_" + n + "_100");
    // Every effect of a career lies in its effect folder; career 1's fall effect in "eternal".
    for (const char* column : {"before_morph_vfx", "morph_vfx", "fall_vfx", "glass_vfx"}) {
      std::string path = Text(t, r + "." + column);
      std::string folder = std::string(column) == "fall_vfx" && c.id == 1 ? "eternal" : c.folder;
      // An effect column may be empty or absent, and both read as an empty string, so only a path
      // that is present has its folder checked.
      if (!path.empty()) { EXPECT_EQ(path.substr(0, path.find('/')), folder) << column; }
    }
    // Fixed for every career.
    EXPECT_EQ(Num(t, r + ".Energy"), 100);
    EXPECT_EQ(Num(t, r + ".stamina"), 10000);
    EXPECT_EQ(Num(t, r + ".baseattack_rate"), 0.5);
    EXPECT_EQ(Num(t, r + ".player_switch"), 1);
    EXPECT_EQ(Text(t, r + ".BaseSkill"), "");
    EXPECT_EQ(Numbers(t, r + ".model").size(), 3u);
    EXPECT_FALSE(Text(t, r + ".jobname").empty());
    EXPECT_FALSE(Text(t, r + ".jobdesc").empty());
  }
  // Career 2 leaves out what it lacks; the reader gets the column defaults.
  for (const char* absent : {"sex", "BornSkill", "fall_vfx", "glass_vfx"})
    EXPECT_TRUE(At(t, "[2]." + std::string(absent)).is_nil()) << absent;
  EXPECT_EQ(Text(t, "[2].fall_vfx"), "");
  EXPECT_EQ(Num(t, "[5].prime_energy"), 126) << "kept although above the calculator's last property";
}

TEST(PlayerDesc, ModelAndGlowNamesFollowTheirRules) {
  Value t = LoadedDataset("player_desc");
  EXPECT_EQ(Text(t, "[1].base_model_1"), "w_1_0");
  EXPECT_EQ(Text(t, "[1].base_model_2"), "w_1_101");
  EXPECT_EQ(Text(t, "[1].base_model_3"), "player_1_1");
  for (const Career& c : kCareers) {
    SCOPED_TRACE("career " + std::to_string(c.id));
    std::string r = Key(c.id), n = std::to_string(c.model_number), id = std::to_string(c.id);
    // Careers 5 and 6 must leave the second weapon cells out altogether; an empty string there
    // would fail the nil check.
    bool second_weapon = c.id <= 4;
    for (const char* prefix : {"base_model_", "model_"}) {
      std::string p = r + "." + prefix;
      // For career 2 this asks for "w_4_" and, for slot 3, "player_4_". The trailing underscore
      // keeps a longer number from matching.
      EXPECT_TRUE(Text(t, p + "1").starts_with("w_" + n + "_"));
      EXPECT_TRUE(Text(t, p + "3").starts_with("player_" + n + "_"));
      if (second_weapon)
        EXPECT_TRUE(Text(t, p + "2").starts_with("w_" + n + "_"));
      else
        EXPECT_TRUE(At(t, p + "2").is_nil()) << "no second weapon";
    }
    // Glow names use the CareerId, not the model number; career 3's second slot is the known exception.
    EXPECT_EQ(Text(t, r + ".vfx_1"), "equip/w" + id + "_1_5");
    EXPECT_EQ(Text(t, r + ".vfx_3"), "equip/w" + id + "_3_5");
    // Careers 1 and 2 follow the pattern, as in "equip/w2_2_5". Career 3 repeats the name of its
    // first slot, and careers 4 to 6 have none, although career 4 does have a second weapon model.
    std::string vfx2 = c.id == 3 ? "equip/w3_1_5" : c.id <= 2 ? "equip/w" + id + "_2_5" : "";
    EXPECT_EQ(Text(t, r + ".vfx_2"), vfx2);
  }
  EXPECT_EQ(Numbers(t, "[6].model")[0], 56254) << "career 6's model gear is 56xxx";
}

TEST(PlayerDesc, CareersPointAtTheirChainsAndAttributes) {
  Value desc = LoadedDataset("player_desc");
  Value combo = LoadedDataset("comboSkill");
  Value base = LoadedDataset("player_base");
  // Skill number range of each career's basic attacks.
  const int kRange[] = {10, 11, 12, 13, 14, 21};
  for (int c = 1; c <= 6; ++c) {
    SCOPED_TRACE("career " + std::to_string(c));
    int normal = static_cast<int>(Num(desc, Key(c) + ".normalSkill"));
    EXPECT_EQ(normal, 100 + c);
    // Stops here if the chain is missing, since its three steps would then read as 0 and report
    // misleading ranges.
    ASSERT_TRUE(At(combo, Key(normal)).is_table()) << "comboSkill holds the chain";
    for (const char* step : {"Skill1", "Skill2", "Skill3"})
      EXPECT_EQ(static_cast<int>(Num(combo, Key(normal) + "." + step)) / 1000, kRange[c - 1]) << step;
    int prime = static_cast<int>(Num(desc, Key(c) + ".prime_attribute"));
    // Careers 1 to 4 are compared with the calculator's own function. For 5 and 6 the expected
    // attribute is worked out from player_base instead.
    if (c <= 4) {
      EXPECT_EQ(prime, game::CareerFixAttribute(c));
    } else {
      // The attribute that player_base raises with the level for this career.
      const char* kAttributes[] = {"Strength", "Agility", "Intelligence"};
      // Stays empty when no attribute equals 99 in the level 99 record, so the comparison below
      // fails. The 1-based prime indexes the names: career 5 has 2, which is "Agility".
      std::string raised;
      for (const char* a : kAttributes)
        if (Num(base, "[99]" + Key(c) + "." + a) == 99) raised = a;
      EXPECT_EQ(raised, kAttributes[prime - 1]);
    }
  }
}

// The gear lists name equipment templates that the career itself wears (the shared fourth piece: every
// career); the template says so, the id never does (career 6 starts in 50xxx gear).
TEST(PlayerDesc, GearListsNameTemplatesOfTheCareer) {
  Value desc = LoadedDataset("player_desc");
  Value equipment = LoadedDataset("equipment");
  for (int c = 1; c <= 6; ++c) {
    for (const char* list : {".Equip", ".model"}) {
      for (double id : Numbers(desc, Key(c) + list)) {
        SCOPED_TRACE("career " + std::to_string(c) + list + " " + std::to_string(static_cast<int>(id)));
        // The ids arrive as doubles, and std::to_string on a double would write decimals into the
        // path, so the cast is needed to get "[31260]".
        std::string piece = Key(static_cast<int>(id));
        // Without this stop, a missing template would read as Class 0, which is just the value
        // expected of the shared piece 31260.
        ASSERT_TRUE(At(equipment, piece).is_table());
        EXPECT_EQ(Num(equipment, piece + ".Class"), id == 31260 ? 0 : c);
      }
    }
  }
}

TEST(PlayerDesc, TheFirstRecordNamesEveryColumn) {
  Value t = LoadedDataset("player_desc");
  // Later records may leave columns out, as career 2 does with sex, but may not bring in one that
  // the first record lacks.
  const Value& first = t.as_table()->array()[0];
  for (const Value& r : t.as_table()->array())
    for (const auto& [k, v] : r.as_table()->entries()) { EXPECT_TRUE(first.as_table()->has(k)) << k.as_text(); }
}

TEST(PlayerSkillsUpgrading, SkillTenThousandHasTheGivenSteps) {
  Value t = LoadedDataset("player_skills_upgrading");
  ASSERT_TRUE(At(t, "[10000]").is_table());
  const int kLevel[] = {20, 50, 52, 54, 56, 58, 61, 64, 67, 70};
  // Ten records in the array part mean that the steps are keyed 1 to 10 without a gap, which the
  // loop relies on.
  ASSERT_EQ(At(t, "[10000]").as_table()->array().size(), 10u);
  for (int step = 1; step <= 10; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    std::string s = "[10000]" + Key(step);
    EXPECT_EQ(Num(t, s + ".id"), step);
    EXPECT_EQ(Num(t, s + ".player_level"), kLevel[step - 1]);
    EXPECT_FALSE(Text(t, s + ".describe").empty());
    // The free step writes a single 0 where the other steps write a list of pairs, so it is
    // compared on its own and the rest of the loop body is skipped.
    if (step == 1) {
      EXPECT_EQ(Canon(At(t, s + ".currency")), "{0}") << "a free step";
      EXPECT_EQ(Canon(At(t, s + ".item")), "{0}");
      continue;
    }
    EXPECT_EQ(Canon(At(t, s + ".currency")), "{{2,100000}}");
    // The item changes after step 5 and its amount starts again at 1: step 5 gives {{4400,4}},
    // step 6 {{4401,1}} and step 10 {{4401,5}}.
    std::string item = step <= 5 ? "{{4400," + std::to_string(step - 1) + "}}" : "{{4401," + std::to_string(step - 5) + "}}";
    EXPECT_EQ(Canon(At(t, s + ".item")), item);
  }
}

// IndexGrowth: the given levels, then the relations and constants at every level.
TEST(IndexGrowth, GivenLevelsRelationsAndConstants) {
  Value t = LoadedDataset("IndexGrowth");
  ASSERT_EQ(t.as_table()->array().size(), 75u);
  struct Given {
    int column;
    // Only l2 and l3 are tested for a negative value; l1 and l75 are compared for each entry and
    // so must be given.
    double l1, l2, l3, l75;  // a negative value: not given at that level
  };
  const Given kGiven[] = {
      {1, 11, 12, 13, 244},  {2, 4, 4, 4, 87},       {3, 3, 4, 4, 60},       {4, 3, 4, 4, 60},
      {5, 41, -1, -1, 3640}, {17, 161, -1, -1, 3760}, {18, 0.131, -1, -1, 3.73}, {19, 0.141, -1, -1, 3.74},
      {20, 0.151, -1, -1, 3.75}, {24, 11.78, -1, -1, 233.33}, {26, 19.52, -1, -1, 465.29},
      {27, 1, -1, -1, 94.43}, {28, 1, -1, -1, 5},   {29, 1, -1, -1, 149.13}, {33, 1, 1.13, 1.27, 1792.31},
      {36, 5000, -1, -1, 20000}, {37, 1, -1, -1, 7.2}, {42, 1, -1, -1, 7.2}, {43, 1, -1, -1, 4},
      {44, 1, -1, -1, 10},   {45, 1, -1, -1, 2.5},   {46, 1, -1, -1, 8.4},
  };
  for (const Given& g : kGiven) {
    std::string c = ".Index" + std::to_string(g.column);
    EXPECT_EQ(Num(t, "[1]" + c), g.l1) << c;
    if (g.l2 >= 0) { EXPECT_EQ(Num(t, "[2]" + c), g.l2) << c; }
    if (g.l3 >= 0) { EXPECT_EQ(Num(t, "[3]" + c), g.l3) << c; }
    EXPECT_EQ(Num(t, "[75]" + c), g.l75) << c;
  }
  for (int lv = 1; lv <= 75; ++lv) {
    SCOPED_TRACE("level " + std::to_string(lv));
    std::string r = Key(lv);
    // The array is zero-based while levels start at 1, so level 75 is element 74.
    const Value& rec = t.as_table()->array()[lv - 1];
    EXPECT_EQ(rec.as_table()->size(), 47u) << "Level and Index1 to Index46";
    EXPECT_EQ(Num(t, r + ".Level"), lv);
    auto index = [&](int k) { return Num(t, r + ".Index" + std::to_string(k)); };
    EXPECT_EQ(index(3), index(4));
    // Twelve steps of 10 lead from Index5 to Index17: at level 1 from 41 to 161, at level 75 from
    // 3640 to 3760, as in the given rows.
    for (int k = 6; k <= 17; ++k) { EXPECT_EQ(index(k), index(k - 1) + 10) << k; }
    // At level 1 Index14 is 131, so Index18 must be 0.131. The comparison can be exact because the
    // division rounds to the same double as the decimal written in the file.
    for (int k = 18; k <= 20; ++k) { EXPECT_EQ(index(k), index(k - 4) / 1000) << k; }
    for (int k : {21, 22, 23, 25}) { EXPECT_EQ(index(k), 1) << k; }
    EXPECT_EQ(index(30), 2.85);
    EXPECT_EQ(index(31), 2.85);
    EXPECT_EQ(index(32), 2.15);
    EXPECT_EQ(index(33), index(34));
    EXPECT_EQ(index(33), index(35));
    for (int k = 38; k <= 42; ++k) { EXPECT_EQ(index(k), index(37)) << k; }
    // Level 1 has no level below it. Equal values pass, since some columns stand still for a
    // while: Index2 is 4 at levels 1 to 3.
    if (lv > 1) {
      for (int k = 1; k <= 46; ++k) {
        EXPECT_GE(index(k), Num(t, Key(lv - 1) + ".Index" + std::to_string(k))) << "Index" << k << " falls";
      }
    }
  }
}

// The order matters: kLevel1 in the test below lists its sixteen values in the same order.
const char* kSources[] = {"playerlvpower", "godpower",     "gempower",     "gemskillpower", "equipintpower",
                          "sqpower",       "sqskillpower", "equipbasepower", "equipaddpower", "petlvpower",
                          "petequippower", "talentpower1", "talentpower2", "LegionSkills",  "wingpower",
                          "fashion"};

TEST(Battlepower, GivenLevelsAndTheRulesOfEverySource) {
  Value t = LoadedDataset("battlepower");
  ASSERT_EQ(t.as_table()->array().size(), 200u);
  const double kLevel1[] = {5, 714, 49, 735, 198, 264, 190, 184, 74, 353, 349, 79, 79, 63, 396, 600};
  for (int i = 0; i < 16; ++i) { EXPECT_EQ(Num(t, std::string("[1].") + kSources[i]), kLevel1[i]) << kSources[i]; }
  EXPECT_EQ(At(t, "[200]").as_table()->size(), 5u);
  EXPECT_EQ(Num(t, "[200].talentpower1"), 15800);
  EXPECT_EQ(Num(t, "[200].LegionSkills"), 69556);
  EXPECT_EQ(Num(t, "[200].wingpower"), 193254);
  EXPECT_EQ(Num(t, "[200].playerlvpower"), 0) << "an empty cell reads 0";
  for (const char* s : kSources) {
    SCOPED_TRACE(s);
    // Reset for each source. Once an empty cell has been seen, a later filled one fails, so a
    // source may stop early but may not have gaps.
    bool ended = false;
    for (int lv = 1; lv <= 200; ++lv) {
      Value cell = At(t, Key(lv) + "." + s);
      if (cell.is_nil()) {
        ended = true;
        continue;
      }
      EXPECT_FALSE(ended) << "level " << lv << ": a source once empty stays empty";
      std::string name = s;
      // Both talent sources are 79 times the level, which gives 79 at level 1 and the 15800
      // checked above at level 200.
      if (name.starts_with("talentpower")) { EXPECT_EQ(cell.as_number(), 79 * lv); }
      if (name == "fashion") { EXPECT_EQ(cell.as_number(), 600); }
      // The growth must be strict. With gaps ruled out, the level below holds a real value and not
      // the 0 of an empty cell. The constant "fashion" is left out.
      if (lv > 1 && name != "fashion") { EXPECT_GT(cell.as_number(), Num(t, Key(lv - 1) + "." + s)) << lv; }
    }
  }
}

TEST(RuneBattlePower, GivenRowsAndTheRowsRuneGroupOneDraws) {
  Value t = LoadedDataset("rune_battlepower");
  // The position is the key in the list. It equals propertyId for the rows given here, but not
  // from position 19 on.
  struct Row {
    int position;
    double power, addition, multi;
  };
  const Row kRows[] = {{1, 1000, 100, 0}, {2, 1000, 100, 0}, {3, 1000, 100, 0}, {4, 1000, 100, 0},
                       {5, 0, 0, 0},      {6, 900, 100, 1},  {7, 0, -1, 1},     {8, 600, 0.01, 1},
                       {9, 600, 0.01, 1}, {10, 1600, 5, 1},  {11, 2000, 1, 1}};
  for (const Row& row : kRows) {
    std::string r = Key(row.position);
    EXPECT_EQ(Num(t, r + ".propertyId"), row.position);
    EXPECT_EQ(Num(t, r + ".power"), row.power) << r;
    // A negative addition means that the value is not given, as for row 7, so only its other
    // columns are compared.
    if (row.addition >= 0) { EXPECT_EQ(Num(t, r + ".standard_addition"), row.addition) << r; }
    EXPECT_EQ(Num(t, r + ".standard_multi"), row.multi) << r;
    if (row.position <= 4) { EXPECT_EQ(Num(t, r + ".pet_power"), 0.2) << r; }
  }
  // Row 5 (luck) is texts only.
  EXPECT_EQ(Num(t, "[5].pet_power"), 0);
  EXPECT_FALSE(Text(t, "[5].desc").empty());
  EXPECT_EQ(Text(t, "[7].desc"), Text(t, "[7].minitips"));
  EXPECT_EQ(Text(t, "[9].desc"), Text(t, "[9].minitips"));
  EXPECT_NE(Text(t, "[1].desc"), Text(t, "[1].minitips"));

  std::vector<double> ids;
  for (const Value& r : t.as_table()->array()) ids.push_back(Num(r, ".propertyId"));
  std::vector<double> expected;
  for (int i = 1; i <= 18; ++i) expected.push_back(i);
  for (int i : {26, 28, 30, 31, 32, 33, 126, 127}) expected.push_back(i);
  // Compares order as well as content. The 26 ids put 26 at position 19, and 126 and 127 at
  // positions 25 and 26.
  EXPECT_EQ(ids, expected);
  // Energy rows value like the holy-power rows 10 (a maximum) and 11 (its regeneration).
  for (int position = 12; position <= 26; ++position) {
    std::string r = Key(position);
    int id = static_cast<int>(Num(t, r + ".propertyId"));
    // Ids 12 to 17 and those from 126 up are energy rows: an even id is compared with row 10, an
    // odd one with row 11. Position 25 holds id 126 and so follows row 10, while position 19 holds
    // id 26, gets 0 and is skipped.
    int like = (id >= 12 && id <= 17) || id >= 126 ? (id % 2 == 0 ? 10 : 11) : 0;
    if (like == 0) continue;
    for (const char* c : {"power", "standard_addition", "standard_multi"})
      EXPECT_EQ(Num(t, r + "." + c), Num(t, Key(like) + "." + c)) << "property " << id << " " << c;
  }
}

}  // namespace
}  // namespace shipdata::data_test::career
