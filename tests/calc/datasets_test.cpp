// The calculator's seven datasets of the sample client: both readers give the same tables, and every value
// that the dataset descriptions fix is in them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "calc_fixture.h"
#include "common/files.h"
#include "data/file_checks.h"
#include "data/sample_data.h"
#include "dataset/parser.h"
#include "desk/csharp_gen.h"
#include "desk/export_list.h"
#include "lua/bridge.h"

namespace shipdata::calc_test {
namespace {

using dataset::Value;

// These names serve as the test parameters and as the key by which the checks below are picked. A
// name added here therefore needs a check list of its own; with none, the value test fails on its
// empty list.
const char* kNames[] = {"battlePropInfo", "attributeRegent", "player_base", "pet",
                        "petLevelProperty", "petreborn", "globalsetup"};

using data_test::At;
using data_test::Canon;

// Reads the dataset's file with the C++ parser and expects the local variable of the chunk to
// carry the dataset's name. A wrong name is recorded as a failure but does not stop the test: the
// parsed value is returned all the same.
Value ParsedByCpp(const std::string& name) {
  dataset::ParseResult r = data_test::ParsedDatasetFile(name);
  EXPECT_EQ(r.local_name, name);
  return r.value;
}

// Expected numbers go through the same Canon as the values read, so both sides are compared as
// text in one form and no check has to spell out the digits of a double such as 0.35.
std::string N(double d) { return Canon(Value(d)); }

// One expected cell. The path is walked from the dataset's root, as in "[50001].PetBorn", and want
// is compared as Canon text. "nil" demands that the field is absent, while "~0" takes a stored 0
// as well.
struct Check {
  std::string dataset, path, want;  // want "~0": 0 or absent (the column default)
};

void Add(std::vector<Check>& c, const std::string& ds, const std::string& path, const std::string& want) {
  c.push_back({ds, path, want});
}

std::string I(int n) { return std::to_string(n); }

std::vector<Check> BattlePropChecks() {
  std::vector<Check> c;
  for (int i = 1; i <= 10; ++i) {
    std::string r = "[" + I(i) + "].";
    Add(c, "battlePropInfo", r + "baseValue", "~0");
    // Three of the ten records set a lower bound of their own: 6, 9 and 10. For the rest a stored
    // 0 and a missing column count as the same thing.
    Add(c, "battlePropInfo", r + "minNum", i == 6 ? N(-2147483647) : i == 9 ? N(-0.75) : i == 10 ? N(1) : "~0");
    Add(c, "battlePropInfo", r + "maxNum", N(2147483647));
    Add(c, "battlePropInfo", r + "formulaIndex", N(1));
    Add(c, "battlePropInfo", r + "ownerType", N((i <= 4 || (i >= 7 && i <= 9)) ? 3 : 1));
    Add(c, "battlePropInfo", r + "Propclass", i == 10 ? N(1) : "~0");
    Add(c, "battlePropInfo", r + "RolePanelShow", i == 5 || i == 7 ? N(1) : "~0");
    Add(c, "battlePropInfo", r + "display", i >= 7 && i <= 9 ? N(3) : "~0");
    // Records 1 to 6 are numbered as they stand, 7 to 9 give 39 + i, that is 46, 47 and 48, and
    // record 10 takes the 7 that this jump leaves free.
    Add(c, "battlePropInfo", r + "sequence", N(i <= 6 ? i : i <= 9 ? 39 + i : 7));
  }
  return c;
}

std::vector<Check> RegentChecks() {
  std::vector<Check> c;
  for (int level : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 99}) {
    std::string r = "[" + I(level) + "].";
    // All eleven sampled levels hold the same nine values. ToAttribute3 is a list with one member,
    // so its want is "{" + N(28) + "}"; a plain 28 there would not match.
    const std::pair<const char*, std::string> slots[] = {
        {"Attribute1", N(1)}, {"ToAttribute1", N(26)}, {"Regent1", N(10)},    {"Attribute2", N(2)},
        {"ToAttribute2", N(56)}, {"Regent2", N(12800)}, {"Attribute3", N(3)}, {"ToAttribute3", "{" + N(28) + "}"},
        {"Regent3", N(10)}};
    for (const auto& [field, want] : slots) Add(c, "attributeRegent", r + field, want);
  }
  return c;
}

std::vector<Check> PlayerBaseChecks() {
  std::vector<Check> c;
  // the attribute each career raises with its level
  const char* raised[] = {"", "Strength", "Intelligence", "Agility", "Strength", "Agility", "Strength"};
  // These lists are written out as Canon text, which shows 0.3 as 0.29999999999999999, so the
  // digits must stay exactly so. The entry for career 2 is "nil": its column has to be absent, and
  // a stored 0 fails.
  const std::string extra[] = {"", "{57,0.29999999999999999,1}", "nil", "{56,0.14999999999999999,1}",
                               "{55,0.10000000000000001,1}", "{56,0.14999999999999999,1}", "{57,0.29999999999999999,1}"};
  for (int level : {1, 2, 99}) {
    for (int career = 1; career <= 6; ++career) {
      std::string r = "[" + I(level) + "][" + I(career) + "].";
      for (const char* a : {"Strength", "Agility", "Intelligence"}) {
        // The std::string makes this a comparison of text and not of pointers. At level 99, career
        // 2 has Intelligence 99 and the other two at 50; at level 2 the raised attribute is 2 and
        // the others 1; at level 1 all three are 1.
        int want = level == 1 ? 1 : level == 2 ? (a == std::string(raised[career]) ? 2 : 1)
                                               : (a == std::string(raised[career]) ? 99 : 50);
        Add(c, "player_base", r + a, N(want));
      }
      Add(c, "player_base", r + "Constitution", N(level));
      Add(c, "player_base", r + "MaxHP", N(100));
      Add(c, "player_base", r + "MaxMana", N(100));
      Add(c, "player_base", r + "Exp", N(level == 1 ? 40 : level == 2 ? 60 : 500000000));
      Add(c, "player_base", r + "DropRate", N(level == 99 ? 300 : 100));
      Add(c, "player_base", r + "Tough", N(0.15));
      Add(c, "player_base", r + "ExraAttribute", extra[career]);
      Add(c, "player_base", r + "score", N(1));
    }
  }
  return c;
}

std::vector<Check> PetChecks() {
  std::vector<Check> c;
  // N(0) and "~0" are not interchangeable here: MainProp must be stored as 0, while Petquality may
  // also be left out. "{}" asks for an empty table, which is not the same as an absent one.
  const std::pair<const char*, std::string> pet50000[] = {
      {"AddSkill", "{1025,1026}"}, {"AnimSpeedScale", N(1)}, {"AtkDelay", N(1500)}, {"BaseSkill", "{1023,1024}"},
      {"Combatcoefficient", N(1)}, {"MainProp", N(0)}, {"MasterAdd", N(0)}, {"MountModelID", N(215)},
      {"MountSpeed", N(0)}, {"PetBorn", "{}"}, {"PetHeadIco", N(1)}, {"PetModelID", N(215)},
      {"PetModelScale", N(1)}, {"PetToMaster", N(0)}, {"PetType", N(1)}, {"Petquality", "~0"},
      {"PhycDamMulti", N(15.5)}, {"PhycDefMulti", N(5)}, {"ShadDefMulti", N(1)}, {"HolyDefMulti", N(1)},
      {"EleDefMulti", N(1)}, {"ShadDamMulti", "~0"}, {"HolyDamMulti", "~0"}, {"EleDamMulti", "~0"},
      {"HpMulti", N(1)}, {"PveNormalAtk", N(5001)}, {"PveSpeed", N(100)}, {"RunSpeed", N(3.75)},
      {"Tough", N(0.35)}, {"UIModelScale", N(1)}, {"petwarModelScale", N(1)}, {"prosType", N(0)},
      {"score", N(1)}, {"strongervalue", N(0)}, {"time", N(0)}, {"TalentSkill", N(0)},
      {"EnhCost", "{}"}, {"SkillOpen", "{}"}, {"avatar", "{}"}, {"stronger", "{}"}};
  for (const auto& [field, want] : pet50000) Add(c, "pet", std::string("[50000].") + field, want);
  Add(c, "pet", "[50001].BaseSkill", "{1023}");
  Add(c, "pet", "[50001].PetBorn", "{67,68}");
  Add(c, "pet", "[50001].MainProp", N(1));
  Add(c, "pet", "[50001].PhycDamMulti", "nil");
  for (const char* f : {"ShadDamMulti", "EleDamMulti"}) Add(c, "pet", std::string("[50001].") + f, "~0");
  return c;
}

std::vector<Check> PetLevelChecks() {
  std::vector<Check> c;
  // The columns are level, MaxHP, the value shared by the four defences and the value shared by
  // the four damages. Row {11, 791, 28, 26} thus yields nine checks on level 11.
  const int rows[][4] = {{1, 473, 16, 15},  {2, 498, 17, 16},  {3, 524, 18, 17},  {4, 552, 19, 18},
                         {5, 581, 20, 19},  {6, 612, 21, 20},  {7, 644, 22, 21},  {8, 678, 24, 22},
                         {9, 714, 25, 23},  {10, 751, 26, 25}, {11, 791, 28, 26}, {100, 76006, 2702, 2533}};
  for (const auto& row : rows) {
    std::string r = "[" + I(row[0]) + "].";
    Add(c, "petLevelProperty", r + "MaxHP", N(row[1]));
    for (const char* f : {"PhyDef", "HolyDef", "ShadDef", "EleDef"}) Add(c, "petLevelProperty", r + f, N(row[2]));
    for (const char* f : {"PhycDam", "HolyDam", "ShadDam", "EleDam"}) Add(c, "petLevelProperty", r + f, N(row[3]));
  }
  return c;
}

// A decimal written with two places, read as the reader reads it.
std::string Hundredths(int h) {
  char buf[32];
  // The padding matters: 303 has to become "3.03", and without it would read "3.3". Going through
  // text gives the double nearest to the written decimal, which a sum such as 3 + 0.03 * n need
  // not hit. The argument must not be negative, since the sign would show up in both parts.
  std::snprintf(buf, sizeof buf, "%d.%02d", h / 100, h % 100);
  return N(std::strtod(buf, nullptr));
}

std::vector<Check> PetRebornChecks() {
  std::vector<Check> c;
  const int star[] = {100, 111, 123, 136, 151, 167, 185, 205, 227, 252, 279};
  const int quality[] = {60, 117, 159, 216, 294};
  // The rows start at 0, so 55 is the 56th. Up to row 10 reborn grows by 0.20 a row, from 1 to 3,
  // and after that by 0.03: row 11 has 3.03 and row 55 has 4.35. star follows its table up to 2.79
  // and then the same 0.03 steps, and quanlity stays at 2.94 from row 4 on.
  for (int n = 0; n <= 55; ++n) {
    std::string r = "[" + I(n) + "].";
    Add(c, "petreborn", r + "reborn", Hundredths(n <= 10 ? 100 + 20 * n : 300 + 3 * (n - 10)));
    Add(c, "petreborn", r + "star", Hundredths(n <= 10 ? star[n] : 279 + 3 * (n - 10)));
    Add(c, "petreborn", r + "quanlity", Hundredths(n <= 4 ? quality[n] : 294));
  }
  return c;
}

struct Setting {
  const char* name;
  int id;
  const char* setpara;
};
// The order counts: TextForms compares this list with the names in the file position by position,
// so a new setting goes in at its place in the file. KeysAndShapes states the number of settings
// separately and has to change with it.
const Setting kSettings[] = {
    {"achievement_level", 293, "{20}"}, {"active_leader", 209, "{100}"}, {"active_member", 210, "{80}"},
    {"active_money", 229, "{10000}"},
    {"activereward", 510, "{{20,440},{40,441},{60,442},{80,443},{100,444},{150,445}}"},
    {"activeSkill", 465, "{{1,2},{2,5},{3,6},{4,25},{5,1000}}"}, {"activity_ipad", 252, "{2211}"},
    {"aftercast", 75, "{500}"}, {"arena_AddLevel", 601, "{45}"}, {"arena_DanPoint_1", 584, "{0,200,40}"},
    {"arena_DanPoint_2", 585, "{1000,100,20}"}, {"arena_DanPoint_3", 586, "{2000,50,10}"},
    {"arena_DanPoint_4", 587, "{3000,20,5}"}, {"arena_DanPoint_5", 588, "{3500,10,1}"},
    {"arena_DanPoint_6", 589, "{3950,1,0}"}, {"arena_Dapao", 600, "{120}"}, {"arena_LoseReward", 591, "{2451,1}"},
    {"arena_Match", 581, "{500}"}, {"arena_MaxMapLine", 580, "{100}"}, {"arena_RewardNumber", 583, "{5}"},
    {"arena_Time", 582, "{300}"},
    {"arena_Title", 599, "{{0,1},{1000,2},{2000,3},{3000,4},{3500,5},{3950,6}}"},
    {"arena_WeekRewardNo1", 592, "{{1,2453},{2,2453},{3,2453},{4,2453},{5,2453},{6,2453}}"},
    {"arena_WeekRewardNo2", 593, "{{1,2454},{2,2454},{3,2454},{4,2454},{5,2454},{6,2454}}"},
    {"worldlevel_num", 470, "{50}"},
};

std::vector<Check> GlobalSetupChecks() {
  std::vector<Check> c;
  for (const Setting& s : kSettings) {
    // The keys of this dataset are text, so the path needs the quoted form, as in
    // ["activeSkill"].id.
    Add(c, "globalsetup", std::string("[\"") + s.name + "\"].id", N(s.id));
    Add(c, "globalsetup", std::string("[\"") + s.name + "\"].setpara", s.setpara);
  }
  return c;
}

class DatasetValues : public testing::TestWithParam<const char*> {};

TEST_P(DatasetValues, BothReadersAgreeAndHoldTheGivenValues) {
  const std::string name = GetParam();
  Value cpp = ParsedByCpp(name), vm = data_test::VmDataset(name);
  ASSERT_TRUE(cpp.is_table());
  EXPECT_TRUE(dataset::DeepEqual(cpp, vm));
  std::vector<Check> all;
  // Each run builds all the lists and keeps the checks of its own dataset. A new check function
  // has no effect until it is named here.
  for (auto make : {BattlePropChecks, RegentChecks, PlayerBaseChecks, PetChecks, PetLevelChecks, PetRebornChecks,
                    GlobalSetupChecks})
    for (Check& c : make())
      if (c.dataset == name) all.push_back(c);
  // Without this a dataset with no checks would pass the loops below without testing a value.
  EXPECT_FALSE(all.empty());
  // The checks run on both readers' tables even though these were compared above. DeepEqual alone
  // would accept two readers that share one mistake, and this way a value that only one of them
  // gets wrong is shown with its path.
  for (const Value* v : {&cpp, &vm}) {
    for (const Check& c : all) {
      std::string got = Canon(At(*v, c.path));
      if (c.want == "~0") {
        EXPECT_TRUE(got == "nil" || got == "0") << name << c.path << " = " << got;
      } else {
        EXPECT_EQ(got, c.want) << name << c.path;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Calc, DatasetValues, testing::ValuesIn(kNames));

TEST(CalcDatasets, KeysAndShapes) {
  Value info = ParsedByCpp("battlePropInfo");
  // This has to stop the test when it fails, because the next lines take the first record by
  // index. Length and size must both be 114.
  ASSERT_EQ(info.as_table()->length(), 114u);
  EXPECT_EQ(info.as_table()->size(), 114u);
  EXPECT_EQ(info.as_table()->array()[0].as_table()->size(), 11u);  // the first record names every column
  std::set<double> sequences;
  for (const Value& r : info.as_table()->array()) {
    double f = r.as_table()->get("formulaIndex").as_number();
    // The cast drops any fraction, so the comparison with f holds for whole numbers only: 2.5
    // would become 2 and fail.
    EXPECT_TRUE(f >= 1 && f <= 6 && f == static_cast<int>(f));
    EXPECT_TRUE(r.as_table()->get("maxNum").is_number());
    EXPECT_FALSE(r.as_table()->get("desc").as_text().empty());
    sequences.insert(r.as_table()->get("sequence").as_number());
  }
  // As many different sequence numbers as records means that no two records share one.
  EXPECT_EQ(sequences.size(), 114u);
  for (int id : {7, 9}) EXPECT_EQ(At(info, "[" + I(id) + "].minitips"), At(info, "[" + I(id) + "].desc"));
  EXPECT_NE(At(info, "[8].minitips"), At(info, "[8].desc"));

  const std::pair<const char*, size_t> counts[] = {
      {"attributeRegent", 99}, {"player_base", 99}, {"petLevelProperty", 100}, {"petreborn", 56}, {"globalsetup", 25}};
  for (const auto& [name, n] : counts) EXPECT_EQ(ParsedByCpp(name).as_table()->size(), n) << name;
  Value base = ParsedByCpp("player_base");
  for (int level = 1; level <= 99; ++level) EXPECT_EQ(At(base, "[" + I(level) + "]").as_table()->length(), 6u);

  Value pet = ParsedByCpp("pet");
  EXPECT_EQ(At(pet, "[50000]").as_table()->size(), 49u);
  std::vector<int> ids;
  for (int id = 50000; id <= 50004; ++id) ids.push_back(id);
  // The sampled pets are 50000 to 50004 and 51001 to 51011, sixteen in all. The gap between the
  // two runs is not looked at.
  for (int id = 51001; id <= 51011; ++id) ids.push_back(id);
  for (int id : ids) {
    ASSERT_TRUE(At(pet, "[" + I(id) + "]").is_table()) << id;
    for (const char* f : {"PhycDefMulti", "ShadDefMulti", "HolyDefMulti", "EleDefMulti"})
      EXPECT_GE(At(pet, "[" + I(id) + "]." + f).as_number(), 1) << id << f;
    // A pet without Petquality counts as quality 0, in line with the "~0" that the value checks
    // use for this column.
    double q = At(pet, "[" + I(id) + "].Petquality").is_nil() ? 0 : At(pet, "[" + I(id) + "].Petquality").as_number();
    EXPECT_TRUE(q >= 0 && q <= 4) << id;
  }
  Value level = ParsedByCpp("petLevelProperty");
  // Stops at 99 because each step also reads level l + 1. Equal MaxHP on two neighbouring levels
  // fails as well.
  for (int l = 1; l < 100; ++l)
    EXPECT_LT(At(level, "[" + I(l) + "].MaxHP").as_number(), At(level, "[" + I(l + 1) + "].MaxHP").as_number()) << l;
}

TEST(CalcDatasets, TextForms) {
  // short decimals and the field order of the coefficient rows
  const std::string reborn = data_test::DatasetFileText("petreborn");
  for (const char* line : {"reborn = 3.03", "star = 2.82", "star = 4.14", "reborn = 4.35", "quanlity = 1.17"})
    EXPECT_NE(reborn.find(line), std::string::npos) << line;
  // This is row 0 in full: whole numbers stand without decimals, 0.60 is cut to 0.6, the fields
  // come in the order reborn, star, quanlity, and the lines end in CR LF.
  EXPECT_NE(reborn.find("reborn = 1,\r\n    star = 1,\r\n    quanlity = 0.6\r\n"), std::string::npos);

  // setting names in case-insensitive order, ASCII only
  const std::string setup = data_test::DatasetFileText("globalsetup");
  EXPECT_TRUE(data_test::IsAscii(setup));
  std::vector<std::string> keys;
  // Every [" in the text is taken as the start of a setting name: the name begins two characters
  // on and runs to the next quote. A text key nested inside a setting would be collected too and
  // upset the count below.
  for (size_t at = setup.find("[\""); at != std::string::npos; at = setup.find("[\"", at + 1))
    keys.push_back(setup.substr(at + 2, setup.find('"', at + 2) - at - 2));
  // Must stop the test on a mismatch, as the loop below uses the index of keys to read kSettings.
  ASSERT_EQ(keys.size(), std::size(kSettings));
  for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(keys[i], kSettings[i].name);
  auto lower = [](std::string s) {
    // std::tolower is undefined for negative values other than EOF, and a plain char may be
    // negative, hence the cast to unsigned char first.
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
  };
  // The strict comparison also rules out two names that differ in case only.
  for (size_t i = 1; i < keys.size(); ++i) EXPECT_LT(lower(keys[i - 1]), lower(keys[i]));
  // "activereward" stands before "activeSkill" when case is ignored, but by bytes the capital S
  // sorts before the small r. The file's order therefore must not pass as a plain byte sort.
  EXPECT_FALSE(std::is_sorted(keys.begin(), keys.end()));  // byte order would differ
}

TEST(CalcDatasets, ReaderClassesWithTheExportSettings) {
  for (const ReaderClassWant& w : kReaderClasses) {
    // The begin and end come from separate calls, so this relies on ExportList() handing back the
    // same list each time.
    auto call = std::find_if(desk::ExportList().begin(), desk::ExportList().end(),
                             [&](const desk::ExportCall& c) { return c.dataset == w.dataset; });
    // Stops here when the dataset is not exported, because the lines below read through call.
    ASSERT_NE(call, desk::ExportList().end()) << w.dataset;
    EXPECT_EQ(call->class_name, w.class_name);
    EXPECT_TRUE(call->contain_id && call->need_cache);
    EXPECT_EQ(call->gc_cache, w.gc_cache) << w.dataset;
    // The class is generated from the freshly parsed table together with the settings of the real
    // export call, so a change to either one shows up here.
    const std::string cls = data_test::ReaderClassText(ParsedByCpp(w.dataset), w.dataset, *call);
    EXPECT_NE(cls.find(std::string("public partial class ") + w.class_name + " {"), std::string::npos);
    EXPECT_NE(cls.find(std::string("const string DBName = \"") + w.dataset + "\";"), std::string::npos);
  }
}

}  // namespace
}  // namespace shipdata::calc_test
