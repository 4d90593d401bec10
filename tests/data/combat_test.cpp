// The combat rule tables of the sample client: buff, comboSkill, defRegent, fightall, FactionList and
// RemoveSkillAffix hold every given record, and their rules hold over every record.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "desk/export_list.h"
#include "file_checks.h"
#include "sample_data.h"

namespace shipdata::data_test::combat {
namespace {

// Checks six rule tables against literal rows, then applies rules to their records and follows ids
// from one table into another. Keys lists the record keys of a table so that a test can compare
// the exact set, and Key turns one key into a path step for Num, Text and At. Key prints without
// decimals because keys are held as doubles and reach 100000000 in fightall. Canon turns a nested
// table into text, which lets a whole cell be compared in one step. The last test reads file text
// instead, for what parsing loses.
std::string Key(double k) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "[%.0f]", k);
  return buf;
}

// Array records come first, with their key rebuilt from the position, then the other entries in
// the order the table holds them. Nothing is sorted, so callers also test the order. Keys outside
// the array part must be numbers.
std::vector<double> Keys(const Value& t) {
  std::vector<double> keys;
  for (std::size_t i = 1; i <= t.as_table()->array().size(); ++i) keys.push_back(static_cast<double>(i));
  for (const auto& [k, v] : t.as_table()->entries()) keys.push_back(k.as_number());
  return keys;
}

TEST(Buff, TheGivenBuffsAndTheIdsOthersName) {
  Value t = LoadedDataset("buff");
  std::vector<double> ids = {1, 2, 3};
  for (int id = 207; id <= 216; ++id) ids.push_back(id);
  for (int id : {264, 265, 266, 8000, 8001}) ids.push_back(id);
  // Comparing the full list catches an additional buff as well as a missing or misplaced one.
  EXPECT_EQ(Keys(t), ids);

  struct Given {
    int id;
    double icon;
    const char* duration;
    double display, factor;
    const char* property;
    // The text "0" is a written value and not the same as an absent cell: buff 1 has "0", buff 3
    // has no cell.
    const char* sfx;  // nullptr: absent
    double slots;
  };
  // The long decimals are how Canon writes a double, with 17 significant digits: 0.1 appears as
  // 0.10000000000000001 and 0.15 as 0.14999999999999999, while 0.25 is exact and stays short.
  const Given kGiven[] = {
      {1, 14, "{5000,0}", 1, 0, "{{1,1,59,0.10000000000000001,0}}", "0", 0},
      {2, 24, "{5000,0}", 1, 108,
       "{{1,1,1,0.14999999999999999,0},{1,1,2,0.14999999999999999,0},{1,1,3,0.14999999999999999,0}}",
       "qs/ns_10064", 4},
      {3, 16, "{15000,1000}", 0, 0, "{{1,1,59,0.25,0},{2,0,41,1,1},{1,0,11,5,0}}", nullptr, 0},
  };
  for (const Given& g : kGiven) {
    std::string r = Key(g.id);
    EXPECT_EQ(Num(t, r + ".BuffICON"), g.icon) << r;
    EXPECT_EQ(Canon(At(t, r + ".BuffDuration")), g.duration) << r;
    EXPECT_EQ(Num(t, r + ".DurationDisplay"), g.display) << r;
    EXPECT_EQ(Num(t, r + ".DurationFactor"), g.factor) << r;
    EXPECT_EQ(Num(t, r + ".BuffDeathdel"), 1) << r;
    EXPECT_EQ(Num(t, r + ".BuffEffect"), 0) << r;
    EXPECT_EQ(Num(t, r + ".SfxScal"), 1) << r;
    EXPECT_EQ(Canon(At(t, r + ".Property")), g.property) << r;
    if (g.sfx)
      EXPECT_EQ(Text(t, r + ".BuffSfx"), g.sfx) << r;
    else
      EXPECT_TRUE(At(t, r + ".BuffSfx").is_nil()) << r;
    EXPECT_EQ(Num(t, r + ".BuffSfxSlots"), g.slots) << r;
  }
  for (int p = 1; p <= 4; ++p) { EXPECT_EQ(Num(t, "[1].BuffParam" + std::to_string(p)), 0); }
  // The cell must be written as an empty table; an absent one would not give "{}" here.
  EXPECT_EQ(Canon(At(t, "[1].DamageMultiply")), "{}");
  EXPECT_EQ(Canon(At(t, "[1].DamagePlus")), "{}");
}

TEST(Buff, EveryRecordFollowsThePropertyRulesAndNamesNoOtherEffect) {
  Value t = LoadedDataset("buff");
  std::set<std::string> effects;
  // The ASSERT checks inside return from the lambda only, so a broken record ends its own check
  // and the loops below go on to the next one.
  auto check = [&](const Value& key, const Value& r) {
    SCOPED_TRACE("buff " + Canon(key));
    EXPECT_FALSE(Text(r, ".BuffName").empty());
    std::string sfx = Text(r, ".BuffSfx");
    // Gathers effect names across the records, leaving out empty and "0", so that the set can be
    // compared once after both loops.
    if (!sfx.empty() && sfx != "0") effects.insert(sfx);
    ASSERT_TRUE(At(r, ".Property").is_table());
    for (const Value& e : At(r, ".Property").as_table()->array()) {
      ASSERT_EQ(e.as_table()->array().size(), 5u);
      double e1 = Num(e, "[1]"), e2 = Num(e, "[2]"), id = Num(e, "[3]"), e5 = Num(e, "[5]");
      EXPECT_TRUE(e1 == 1 || e1 == 2);
      EXPECT_TRUE(e2 == 0 || e2 == 1);
      // e2 splits like a PropBonus mode: 1 on a fraction, 0 on a whole amount.
      double value = Num(e, "[4]");
      // Holds in both directions: 0.25 needs e2 to be 1, and a whole amount such as 5 needs 0.
      EXPECT_EQ(e2 == 1, value != std::floor(value)) << id << " " << value;
      // In buff 3 the entry {2,0,41,1,1} has e5 set and passes because its e1 is 2.
      EXPECT_TRUE(e5 == 0 || (e5 == 1 && e1 == 2)) << "e5 is 1 only with e1 2";
      EXPECT_TRUE(id >= 1 && id <= 114) << id;
    }
  };
  // Array records carry no key of their own, so it is rebuilt as i + 1 for the trace message.
  for (std::size_t i = 0; i < t.as_table()->array().size(); ++i) check(Value(static_cast<double>(i + 1)), t.as_table()->array()[i]);
  for (const auto& [k, r] : t.as_table()->entries()) check(k, r);
  EXPECT_EQ(effects, (std::set<std::string>{"qs/ns_10064"}));
}

TEST(Buff, TheFirstRecordNamesEveryClientAndServerColumn) {
  Value t = LoadedDataset("buff");
  const Value& first = t.as_table()->array()[0];
  std::vector<std::string> trimmed;
  for (const desk::ExportCall& call : desk::ExportList())
    if (call.dataset == "buff") trimmed = call.trimmed_columns;
  // If the export list had no call for buff, trimmed would stay empty and the loop below would
  // pass without checking anything; this stops the test first.
  ASSERT_EQ(trimmed.size(), 19u);
  for (const std::string& c : trimmed) { EXPECT_TRUE(first.as_table()->has(Value(c))) << c; }
  for (const char* c : {"BuffName", "BuffICON", "BuffDuration", "DurationDisplay", "DurationFactor", "BuffDeathdel",
                        "BuffEffect", "BuffParam1", "BuffParam2", "BuffParam3", "BuffParam4", "Property",
                        "DamageMultiply", "DamagePlus", "BuffSfx", "BuffSfxSlots", "SfxScal"})
    EXPECT_TRUE(first.as_table()->has(Value(c))) << c;
  // The check in the other direction: no record may hold a column that the first one lacks.
  auto named = [&](const Value& r) {
    for (const auto& [k, v] : r.as_table()->entries()) { EXPECT_TRUE(first.as_table()->has(k)) << k.as_text(); }
  };
  for (const Value& r : t.as_table()->array()) named(r);
  for (const auto& [k, r] : t.as_table()->entries()) named(r);
}

TEST(ComboSkill, TheThirteenChains) {
  Value t = LoadedDataset("comboSkill");
  struct Chain {
    int key, s1, s2, s3;
  };
  const Chain kChains[] = {{1, 602, 603, 604},         {2, 606, 607, 608},         {3, 101, 102, 103},
                           {4, 301, 302, 303},         {5, 501, 502, 503},         {6, 701, 702, 703},
                           {101, 10300, 10301, 10302}, {102, 11300, 11301, 11302}, {103, 12300, 12301, 12302},
                           {104, 13300, 13301, 13302}, {105, 14300, 14301, 14302}, {106, 21000, 21001, 21002},
                           {200, 12007, 12008, 12009}};
  // With thirteen chains read below, this size leaves no room for another. A missing chain would
  // read as 0 and fail, since none of the listed skills is 0.
  EXPECT_EQ(t.as_table()->size(), 13u);
  for (const Chain& c : kChains) {
    std::string r = Key(c.key);
    EXPECT_EQ(Num(t, r + ".Skill1"), c.s1) << r;
    EXPECT_EQ(Num(t, r + ".Skill2"), c.s2) << r;
    EXPECT_EQ(Num(t, r + ".Skill3"), c.s3) << r;
  }
}

TEST(DefRegent, EveryLevelHoldsTheCalculatorsConstant) {
  Value t = LoadedDataset("defRegent");
  // The array part has to reach 99, so the levels run from 1 without a gap.
  ASSERT_EQ(t.as_table()->array().size(), 99u);
  for (int lv = 1; lv <= 99; ++lv)
    for (const char* c : {"HolyDefArg", "PhyDefArg", "ShadowDefArg", "EleDefArg", "ChaosDefArg"})
      EXPECT_EQ(Num(t, Key(lv) + "." + c), 1280) << lv << " " << c;
}

TEST(Fightall, ThresholdsRiseAndTheLastClosesTheList) {
  Value t = LoadedDataset("fightall");
  const double kList[][2] = {{100000, 207}, {150000, 208}, {200000, 209}, {250000, 210},
                             {300000, 211}, {350000, 212}, {400000, 213}, {450000, 214},
                             {600000, 215}, {700000, 216}, {100000000, 216}};
  std::vector<double> keys = Keys(t);
  ASSERT_EQ(keys.size(), 11u);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(keys[i], kList[i][0]);
    EXPECT_EQ(Num(t, Key(keys[i]) + ".bufid"), kList[i][1]);
    // Only the thresholds have to rise. The buff ids may repeat, as the last two thresholds both
    // give 216.
    if (i > 0) { EXPECT_GT(keys[i], keys[i - 1]) << "thresholds read in rising key order"; }
  }
  Value buff = LoadedDataset("buff");
  // Resolves each bufid as a key of buff, so 100000 leads to 207 and from there to "[207]". A
  // threshold naming a buff that does not exist fails.
  for (double k : keys) { EXPECT_TRUE(At(buff, Key(Num(t, Key(k) + ".bufid"))).is_table()) << k; }
}

// Gives the column order for the nine numbers in each kMatrix row, so the two must be changed
// together.
const char* kRelations[] = {"Player",   "AlliedMonster", "HostileMonster", "BattleBlue",   "BattleRed",
                            "TeamMate", "NonTeamMate",   "MemberShip",     "NonMemberShip"};

TEST(FactionList, TheMatrixAndItsSymmetries) {
  Value t = LoadedDataset("FactionList");
  struct Row {
    const char* faction;
    int relation[9];
  };
  const Row kMatrix[] = {{"Player", {1, 0, 2, 0, 0, 0, 0, 0, 0}},     {"BattleRed", {0, 0, 2, 2, 1, 1, 1, 0, 0}},
                         {"BattleBlue", {0, 0, 2, 1, 2, 1, 1, 0, 0}}, {"AlliedMonster", {0, 1, 2, 0, 0, 0, 0, 0, 0}},
                         {"HostileMonster", {2, 2, 1, 2, 2, 0, 0, 0, 0}}, {"PeaceMode", {0, 0, 0, 0, 0, 1, 0, 0, 0}},
                         {"SoleMode", {0, 0, 0, 0, 0, 1, 2, 0, 0}},    {"BeastMode", {0, 0, 0, 0, 0, 1, 0, 0, 2}}};
  // Guards the fixed row numbers below: 1 to 5 are factions and 6 to 8 are modes.
  ASSERT_EQ(t.as_table()->array().size(), 8u);
  for (int k = 1; k <= 8; ++k) {
    EXPECT_EQ(Text(t, Key(k) + ".Faction"), kMatrix[k - 1].faction);
    for (int c = 0; c < 9; ++c)
      EXPECT_EQ(Num(t, Key(k) + "." + kRelations[c]), kMatrix[k - 1].relation[c]) << k << " " << kRelations[c];
  }
  // The factions (rows 1 to 5): 1 on their own column, and what one is to another the other is to it.
  for (int a = 1; a <= 5; ++a) {
    // A faction's name is also a column name, so it can be used directly as a path step. Player
    // reads 2 under HostileMonster, and HostileMonster must read 2 under Player.
    std::string fa = Text(t, Key(a) + ".Faction");
    EXPECT_EQ(Num(t, Key(a) + "." + fa), 1) << fa;
    for (int b = 1; b <= 5; ++b) {
      std::string fb = Text(t, Key(b) + ".Faction");
      EXPECT_EQ(Num(t, Key(a) + "." + fb), Num(t, Key(b) + "." + fa)) << fa << " and " << fb;
    }
  }
  for (int mode = 6; mode <= 8; ++mode) { EXPECT_EQ(Num(t, Key(mode) + ".TeamMate"), 1) << "modes keep team mates"; }
}

TEST(RemoveSkillAffix, FourCareersAndTheirLists) {
  Value t = LoadedDataset("RemoveSkillAffix");
  ASSERT_EQ(t.as_table()->array().size(), 4u);
  // One line per career, with the three texts in the order of columns below: buff, carrier, pet.
  const char* kRows[][3] = {{"{7}", "{2,3}", "{}"}, {"{9,10,12}", "{5,6}", "{5}"}, {"{60}", "{}", "{}"},
                            {"{20}", "{7}", "{6,7}"}};
  Value desc = LoadedDataset("player_desc");
  for (int k = 1; k <= 4; ++k) {
    std::string r = Key(k);
    EXPECT_EQ(Num(t, r + ".class"), k);
    EXPECT_TRUE(At(desc, Key(Num(t, r + ".class"))).is_table()) << "class names a career";
    const char* columns[] = {"buff", "carrier", "pet"};
    for (int c = 0; c < 3; ++c) {
      Value v = At(t, r + "." + columns[c]);
      // An absent cell is treated as "{}", so this loop can't tell the two apart. The two checks
      // after it pin down one case of each.
      EXPECT_EQ(v.is_nil() ? "{}" : Canon(v), kRows[k - 1][c]) << r << " " << columns[c] << ": absent and {} are none";
    }
  }
  EXPECT_TRUE(At(t, "[3].carrier").is_nil());
  EXPECT_EQ(Canon(At(t, "[1].pet")), "{}") << "the first row writes every column";
}

// The upstream files: plain ASCII, so the localization pass never rewrites them, and their first row writes
// every column in the spreadsheet's order.
TEST(UpstreamFiles, AsciiWithTheColumnsInOrder) {
  struct File {
    const char* name;
    std::vector<std::string> columns;
  };
  // Builds the 47 names in file order, Level first and then Index1 to Index46.
  std::vector<std::string> growth = {"Level"};
  for (int k = 1; k <= 46; ++k) growth.push_back("Index" + std::to_string(k));
  const File kFiles[] = {
      {"IndexGrowth", growth},
      {"battlepower",
       {"playerlvpower", "godpower", "gempower", "gemskillpower", "equipintpower", "sqpower", "sqskillpower",
        "equipbasepower", "equipaddpower", "petlvpower", "petequippower", "talentpower1", "talentpower2",
        "LegionSkills", "wingpower", "fashion"}},
      {"comboSkill", {"Skill1", "Skill2", "Skill3"}},
      {"defRegent", {"HolyDefArg", "PhyDefArg", "ShadowDefArg", "EleDefArg", "ChaosDefArg"}},
      {"fightall", {"bufid"}},
      {"FactionList",
       {"Faction", "Player", "AlliedMonster", "HostileMonster", "BattleBlue", "BattleRed", "TeamMate", "NonTeamMate",
        "MemberShip", "NonMemberShip"}},
      {"RemoveSkillAffix", {"class", "buff", "carrier", "pet"}},
  };
  for (const File& f : kFiles) {
    std::string text = DatasetFileText(f.name);
    EXPECT_TRUE(IsAscii(text)) << f.name;
    // Compares vectors, so a column in the wrong place fails even when the names are right. Parsed
    // records could not show this.
    EXPECT_EQ(FirstRecordColumns(text), f.columns) << f.name;
    // Looks for a key line followed by an opening brace on its own line, indented by four blanks,
    // with CR LF at both ends.
    EXPECT_NE(text.find("] =\r\n    {\r\n"), std::string::npos) << f.name << " is in the upstream layout";
  }
}

}  // namespace
}  // namespace shipdata::data_test::combat
