/*
 * Pins the fixed list of export calls: its length and ends, the dataset and class names, the
 * options, the load mode and the trimmed columns. Nothing is exported; every test walks the same
 * list and gathers what it finds into sets or maps, which are compared with literal values. Call
 * numbers start at 1 and indexes at 0, so call 70 is ExportList()[69]. Adding or moving a row
 * shifts the calls after it, and the numbers used across these tests have to follow together.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "desk/csharp_gen.h"
#include "desk/export_list.h"

namespace shipdata::desk {
namespace {

// Converts ASCII letters only, so the result does not depend on the locale.
std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

TEST(ExportList, CallsAndDatasets) {
  const auto& list = ExportList();
  ASSERT_EQ(list.size(), 165u);
  std::set<std::string> datasets, classes, classes_lower;
  for (const ExportCall& c : list) {
    datasets.insert(c.dataset);
    classes.insert(c.class_name);
    // Class names become file names, and where the file system ignores case, two names differing
    // only in case would overwrite each other's file.
    classes_lower.insert(Lower(c.class_name));
  }
  EXPECT_EQ(datasets.size(), 160u);
  EXPECT_EQ(classes.size(), 160u);
  EXPECT_EQ(classes_lower.size(), 160u);  // no two class files differ by case only
  EXPECT_EQ(list.front().dataset, "ladder_item");
  EXPECT_EQ(list.back().dataset, "Interservice_maze");
}

// The five names here account for the difference between 165 calls and 160 datasets. Numbers are
// collected in list order, so the last of a pair is the call whose class file remains after a run.
TEST(ExportList, NamesCalledTwice) {
  std::map<std::string, std::vector<int>> seen;
  for (const ExportCall& c : ExportList()) seen[c.dataset].push_back(c.number);
  std::map<std::string, std::vector<int>> twice;
  for (const auto& [name, numbers] : seen)
    if (numbers.size() > 1) twice[name] = numbers;
  std::map<std::string, std::vector<int>> expected = {{"bloom", {36, 41}},        {"player_desc", {40, 55}},
                                                       {"changemaphelp", {46, 47}}, {"Lottery", {37, 153}},
                                                       {"drop", {62, 126}}};
  EXPECT_EQ(twice, expected);
}

struct NameCase {
  const char* dataset;
  const char* class_name;
};

class ClassNames : public ::testing::TestWithParam<NameCase> {};

// Every call is visited rather than the first match, so both bloom rows, 36 and 41, must name
// BloomSetting.
TEST_P(ClassNames, EveryCallOfTheDatasetNamesTheClass) {
  // Without this count a misspelled dataset name would match no row and the test would pass having
  // compared nothing.
  int calls = 0;
  for (const ExportCall& c : ExportList())
    if (c.dataset == GetParam().dataset) {
      EXPECT_EQ(c.class_name, GetParam().class_name) << "call " << c.number;
      ++calls;
    }
  EXPECT_GT(calls, 0);
}

// The samples show why the list spells out its class names: partner_animation loses its underscore
// while ladder_1v1_reward keeps them, sourceshop stays in lower case, and per_book becomes
// PetBook.
INSTANTIATE_TEST_SUITE_P(
    Listed, ClassNames,
    ::testing::Values(NameCase{"partner_animation", "PartnerAnimation"}, NameCase{"itemCDandCount", "ItemCDandCount"},
                      NameCase{"per_book", "PetBook"}, NameCase{"ladder_1v1_reward", "Ladder_1v1_reward"},
                      NameCase{"sourceshop", "sourceshop"}, NameCase{"bloom", "BloomSetting"},
                      NameCase{"help", "HelpText"}, NameCase{"strings", "strings"},
                      NameCase{"guildsupplies", "guildSupplies"}, NameCase{"fumo_bidding", "Fumo_bidding"},
                      NameCase{"petEquipment", "PetEquipment"}, NameCase{"Interservice_maze", "InterserviceMaze"},
                      NameCase{"VIP_color", "VIP_color"}, NameCase{"monster", "Monster"},
                      NameCase{"guide", "Guide"}, NameCase{"drop", "Drop"}));

TEST(ExportList, ClassNamesOtherThanTheRule) {
  int exceptions = 0;
  std::set<std::string> seen;
  // insert reports true only for a name not seen before, so a dataset called twice is judged once,
  // by its first call. With 45 exceptions, the other 115 of the 160 datasets follow
  // DerivedClassName.
  for (const ExportCall& c : ExportList())
    if (seen.insert(c.dataset).second && c.class_name != DerivedClassName(c.dataset)) ++exceptions;
  EXPECT_EQ(exceptions, 45);
}

// Options belong to calls, but most of these sets hold dataset names, so one call with the option
// is enough to put a dataset in.
TEST(ExportList, OptionsOtherThanTheDefaults) {
  std::set<std::string> without_id, without_cache, gc;
  std::set<int> gc_calls;
  for (const ExportCall& c : ExportList()) {
    if (!c.contain_id) without_id.insert(c.dataset);
    if (!c.need_cache) without_cache.insert(c.dataset);
    if (c.gc_cache) {
      gc.insert(c.dataset);
      gc_calls.insert(c.number);
    }
  }
  EXPECT_EQ(without_id, (std::set<std::string>{"rndname", "offstringingame", "TierBonus"}));
  EXPECT_EQ(without_cache, (std::set<std::string>{"rndname", "ChatCommon", "fashion"}));
  // 25 calls but 24 names below: player_desc has the option on both of its calls, whereas drop has
  // it only on the first.
  EXPECT_EQ(gc_calls.size(), 25u);
  EXPECT_EQ(gc, (std::set<std::string>{"player_desc", "mount", "MountSkin", "TierBonus", "mainMenu", "gemproperty",
                                       "pet", "bussyItemTree", "drop", "drop_package", "eq_charge", "equipdrop",
                                       "task_group", "task_new", "dungeonschallenge", "UserFeedbackType",
                                       "talktoplayer", "DailyInterface", "knighted_level", "Honor", "Welfare",
                                       "di_mixcost", "EquipAffixes", "activitylist"}));
  EXPECT_TRUE(gc_calls.count(40) && gc_calls.count(55));  // both player_desc calls
  EXPECT_TRUE(gc_calls.count(62));
  EXPECT_FALSE(gc_calls.count(126));  // the second drop call, whose class stays
}

TEST(ExportList, LoadOrReloadPerCall) {
  for (const ExportCall& c : ExportList()) {
    // Calls 1 to 69 and 71 to 88 load; call 70 and everything from 89 to the end reload.
    bool reload = c.number == 70 || c.number >= 89;
    EXPECT_EQ(c.load, reload ? LoadMode::Reload : LoadMode::Load) << "call " << c.number;
  }
  EXPECT_EQ(ExportList()[69].dataset, "equipment");
}

TEST(ExportList, FiveTrimmedCalls) {
  // Keyed by call number, with the dataset and how many columns are removed, so a trim that moves
  // to another row fails even if its columns stay the same.
  std::map<int, std::pair<std::string, std::size_t>> trims;
  for (const ExportCall& c : ExportList())
    if (!c.trimmed_columns.empty()) trims[c.number] = {c.dataset, c.trimmed_columns.size()};
  std::map<int, std::pair<std::string, std::size_t>> expected = {
      {28, {"guide", 4}}, {43, {"monster", 36}}, {48, {"item", 6}}, {60, {"buff", 19}}, {67, {"task_new", 1}}};
  EXPECT_EQ(trims, expected);
  const ExportCall& guide = ExportList()[27];
  EXPECT_EQ(guide.trimmed_columns, (std::vector<std::string>{"beizhu", "help_text", "parameter_2", "ShowHp"}));
  // Of the 36 monster columns only the first and last are named here; the map above has already
  // fixed how many there are.
  const ExportCall& monster = ExportList()[42];
  EXPECT_EQ(monster.trimmed_columns.front(), "tough");
  EXPECT_EQ(monster.trimmed_columns.back(), "SkillInterval");
}

}  // namespace
}  // namespace shipdata::desk
