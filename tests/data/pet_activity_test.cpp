// The pet activity tables of the sample client (petTreasure, petWar, pet_pvp), and what one desk run makes of
// every pet table: the key-0 warnings, the shared display texts and the reader classes.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "desk/export_list.h"
#include "file_checks.h"
#include "pet_tables.h"
#include "sample_data.h"
#include "shapes.h"

namespace shipdata::data_test::pet_activity {
namespace {

using pet::Key;
using pet::Keys;
using pet::Range;
using pet::Tuples;
using Rows = std::vector<std::vector<double>>;

// The percent of the band in which x falls, as the data tests' shape reader finds it; none outside every band.
std::optional<double> BandValue(const Value& t, const std::string& record, long long x) {
  std::vector<ValueBand> bands = ReadBands(At(t, record + ".bonusprobability"), {"petTreasure", record, "bonusprobability"});
  const ValueBand* band = FindBand(bands, x);
  // A miss becomes nullopt and not 0, so that "in no band" cannot be mistaken for a band of 0
  // percent.
  if (band == nullptr) return std::nullopt;
  return band->values.at(0);
}

TEST(PetTreasure, TwoExpeditionsAndTheirBonusBands) {
  Value t = LoadedDataset("petTreasure");
  ASSERT_EQ(t.as_table()->entries().size(), 0u) << "a plain list";
  ASSERT_EQ(t.as_table()->array().size(), 2u);
  EXPECT_EQ(Tuples(t, "[1].fixed"), (Rows{{201, 2}, {2160, 1}}));
  EXPECT_EQ(Tuples(t, "[2].fixed"), (Rows{{201, 1}, {2160, 1}}));
  EXPECT_EQ(Tuples(t, "[1].bonus"), (Rows{{2161, 1}}));
  EXPECT_EQ(Tuples(t, "[2].bonus"), (Rows{{3510, 1}}));
  // The first band is twice as wide as those after it. For n = 2 the loop adds {20001, 30000, 20}
  // and for n = 9 {90001, 100000, 90}, so each band starts one above the end of the last, and the
  // closing band takes over at 100001.
  Rows want = {{1, 20000, 10}};
  for (double n = 2; n <= 9; ++n) want.push_back({10000 * n + 1, 10000 * (n + 1), 10 * n});
  want.push_back({100001, 999999999, 100});
  for (int k = 1; k <= 2; ++k) {
    std::string r = Key(k);
    Rows bands = Tuples(t, r + ".bonusprobability");
    EXPECT_EQ(bands, want) << k;
    // An empty text from CheckBands means that it has nothing to report; otherwise the text itself
    // appears in the failure.
    EXPECT_EQ(CheckBands(ReadBands(At(t, r + ".bonusprobability"), {"petTreasure", r, "bonusprobability"})), "");
    struct Case {
      double x;
      std::optional<double> percent;
    };
    // The cases sit on both sides of the edges: 20000 still gives 10 percent and 20001 gives 20,
    // while 0 lies below the first band and gives none.
    for (const Case& c : {Case{0, std::nullopt}, Case{1, 10}, Case{20000, 10}, Case{20001, 20}, Case{100000, 90},
                          Case{100001, 100}, Case{999999999, 100}})
      EXPECT_EQ(BandValue(t, r, static_cast<long long>(c.x)), c.percent) << c.x;
    EXPECT_EQ(Num(t, r + ".number"), 1);
    EXPECT_EQ(Num(t, r + ".time"), 90);
    EXPECT_EQ(Num(t, r + ".type"), 1);
    EXPECT_FALSE(Text(t, r + ".name").empty());
  }
  EXPECT_EQ(Text(t, "[1].name"), Text(t, "[2].name")) << "the two share one text";
}

TEST(PetWar, GivenStagesAndTheChain) {
  Value t = LoadedDataset("petWar");
  ASSERT_EQ(t.as_table()->entries().size(), 0u) << "a plain list";
  const auto& stages = t.as_table()->array();
  // The fourth stage has a nextid of 5, so the chain walked below needs a fifth stage to step
  // onto.
  ASSERT_GE(stages.size(), 5u) << "stage 4 names stage 5";
  const double kExp[] = {110, 120, 130, 140}, kMoney[] = {100, 125, 150, 175}, kPower[] = {900, 900, 1000, 1000};
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE("stage " + std::to_string(k));
    std::string r = Key(k);
    EXPECT_EQ(Num(t, r + ".chapter"), 1);
    EXPECT_EQ(Num(t, r + ".cost"), 6);
    EXPECT_EQ(Num(t, r + ".dorpid"), 10000 + k);
    EXPECT_EQ(Num(t, r + ".exp"), kExp[k - 1]);
    EXPECT_EQ(Num(t, r + ".money"), kMoney[k - 1]);
    EXPECT_EQ(Num(t, r + ".monsterpower"), kPower[k - 1]);
    EXPECT_EQ(Numbers(t, r + ".gift_1"), (std::vector<double>{1901, 2160, 62}));
    // The first place holds the stage's own monster, 2003 at stage 3, and the other four are
    // empty. Writing 2000.0 keeps the elements doubles, as a braced list does not accept narrowing
    // from a computed int.
    EXPECT_EQ(Numbers(t, r + ".monster"), (std::vector<double>{2000.0 + k, 0, 0, 0, 0}));
    EXPECT_EQ(Numbers(t, r + ".monstericon"), (std::vector<double>{432, 0, 0, 0, 0}));
    EXPECT_EQ(Num(t, r + ".nextid"), k + 1);
    EXPECT_EQ(Num(t, r + ".point"), k);
    EXPECT_EQ(Num(t, r + ".roundoff"), 30);
  }
  // From stage 1 the chain meets every stage once and ends at 0, the last stage's none.
  std::set<double> met;
  double at = 1;
  // The insert fails on a stage already met, which ends the walk if the chain loops. With 1, 2 and
  // back to 1 it stops at 1 and not at 0, and the check after the loop fails.
  while (at != 0 && met.insert(at).second) {
    // The range is checked before nextid is read, so a link that leads outside the list is
    // reported with its value and not followed.
    ASSERT_TRUE(at >= 1 && at <= static_cast<double>(stages.size())) << "nextid " << at;
    at = Num(t, Key(at) + ".nextid");
  }
  EXPECT_EQ(at, 0) << "the chain ends";
  // Reaching 0 alone would allow a chain that skips stages; the count shows that none was left
  // out.
  EXPECT_EQ(met.size(), stages.size()) << "every stage once";
  std::map<double, std::string> chapter_names;
  for (std::size_t k = 1; k <= stages.size(); ++k) {
    std::string r = Key(static_cast<double>(k));
    std::vector<double> monsters = Numbers(t, r + ".monster"), icons = Numbers(t, r + ".monstericon");
    ASSERT_EQ(monsters.size(), 5u) << k;
    ASSERT_EQ(icons.size(), 5u) << k;
    EXPECT_NE(monsters[0], 0) << "the enemy has a monster in its first place";
    // The rule works in both directions: a monster needs an icon, and an icon needs a monster.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(icons[i] == 0, monsters[i] == 0) << "an empty place has no icon";
    // try_emplace stores the name from the first stage of a chapter and leaves it alone for later
    // ones, so each stage is compared with the first of its chapter.
    auto [it, fresh] = chapter_names.try_emplace(Num(t, r + ".chapter"), Text(t, r + ".chapterName"));
    EXPECT_EQ(it->second, Text(t, r + ".chapterName")) << "one chapter name per chapter";
    EXPECT_EQ(Num(t, r + ".dorpid"), 10000 + static_cast<double>(k));
  }
}

TEST(PetPvp, FiveSitesTheirYieldAndPlaces) {
  Value t = LoadedDataset("pet_pvp");
  ASSERT_EQ(t.as_table()->entries().size(), 0u) << "a plain list";
  ASSERT_EQ(t.as_table()->array().size(), 5u);
  const double kXY[5][2] = {{-776, 367}, {-608, 403}, {-449, 384}, {-287, 416}, {-367, 222}};
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE("site " + std::to_string(k));
    std::string r = Key(k);
    double level = Num(t, r + ".level");
    EXPECT_EQ(level, k);
    // The points run 5, 8, 11, 14 and 17 over the five sites; the money is 10000 times the level,
    // so site 3 yields 11 points and 30000.
    EXPECT_EQ(Num(t, r + ".integral"), 3 * level + 2);
    EXPECT_EQ(Tuples(t, r + ".drop_money"), (Rows{{1, 10000 * level}}));
    // The panel shows the money through display item 50 and the points through item 49.
    EXPECT_EQ(Tuples(t, r + ".drop_show"), (Rows{{50, 10000 * level}, {49, 3 * level + 2}}));
    EXPECT_EQ(Num(t, r + ".drop_item"), 0) << "no item";
    EXPECT_EQ(Num(t, r + ".petmapx"), kXY[k - 1][0]);
    EXPECT_EQ(Num(t, r + ".petmapy"), kXY[k - 1][1]);
    EXPECT_EQ(Text(t, r + ".res"), "Mine");
    EXPECT_EQ(Num(t, r + ".time"), 1);
    EXPECT_EQ(Num(t, r + ".type"), 1);
    EXPECT_EQ(Text(t, r + ".name"), Text(t, "[1].name"));
  }
  // The Num check in the loop would also pass if the column were absent, so the written 0 is
  // checked on its own.
  EXPECT_EQ(Canon(At(t, "[1].drop_item")), "0") << "the first record names every column";
}

// The exported pet datasets and the list fields their classes load only through hooks.
const std::map<std::string, std::set<std::string>>& HookFields() {
  // The map is built on the first call and then shared by reference. The tests also use its keys
  // as the list of datasets to go through, so a dataset without hooks still needs its entry with
  // an empty set.
  static const std::map<std::string, std::set<std::string>> kHooks = {
      {"pet",
       {"AddSkill", "BaseSkill", "EnhCost", "PetBorn", "RandomSkill", "SkillOpen", "TalentSkill2", "avatar", "stronger"}},
      {"petLevelProperty", {}},
      {"petreborn", {}},
      {"petAvatareffect", {}},
      {"per_book", {}},
      {"Gorgeous", {"Skill"}},
      {"pet_stronger", {"value_1", "value_2", "value_3", "value_4", "value_5"}},
      {"petEquipment", {"BaseProperty"}},
      {"petEquipmentLevel", {"item", "PropertyIndex"}},
      {"petSkill", {}},
      {"petfairy_level", {"Bouns", "skill", "skill1"}},
      {"petfairy_point", {"enhan_point", "reborn_point", "enhance_material", "reborn_material"}},
      {"petTreasure", {"bonus", "bonusprobability", "fixed"}},
      {"petWar", {"gift_1", "monster", "monstericon"}},
      {"pet_pvp", {"drop_money", "drop_show"}},
  };
  return kHooks;
}

// The one run is made before the first test of the suite and shared by all three. The test that
// exports again into the same copy stands last, because the two before it look at what the first
// run left.
class PetDeskRun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { run_ = new pet::DeskRun(); }
  static void TearDownTestSuite() {
    delete run_;
    run_ = nullptr;
  }
  static pet::DeskRun* run_;
};
pet::DeskRun* PetDeskRun::run_ = nullptr;

// regex_match has to cover the whole string: "@12" passes, while "@" and "@12a" do not.
bool IsTextRef(const std::string& s) { return std::regex_match(s, std::regex("@[0-9]+")); }

TEST_F(PetDeskRun, KeyZeroWarningsSharedTextsAndUntouchedUpstreamFiles) {
  ASSERT_EQ(run_->run.exit_code, 0) << run_->run.out;
  std::set<std::string> warned;
  std::size_t at = 0;
  const std::string kWarning = "table key must not be 0!! name = ";
  while ((at = run_->run.out.find(kWarning, at)) != std::string::npos) {
    // Moving past the message does two things: the name starts here, and the next search cannot
    // find the same message again.
    at += kWarning.size();
    std::string name = run_->run.out.substr(at, run_->run.out.find('\n', at) - at);
    // Warnings for datasets outside the map are passed over, as are those for the three tables
    // named here. The set counts a dataset once however often it is warned about.
    if (HookFields().count(name) && name != "pet" && name != "petLevelProperty" && name != "petreborn")
      warned.insert(name);
  }
  EXPECT_EQ(warned, (std::set<std::string>{"Gorgeous", "petAvatareffect", "petfairy_level"}));

  // These nine files must come out of the run exactly as they went in. The map of earlier contents
  // is keyed by file name with its extension, whereas After takes the bare dataset name.
  for (const char* name : {"petAvatareffect", "Gorgeous", "petrelation", "petenhance", "petEquipmentLevel", "petSkill",
                           "petSkillRoll", "petfairy_level", "petfairy_point"})
    EXPECT_EQ(run_->After(name), run_->before.at(std::string(name) + ".lua")) << name << " is byte-unchanged";

  Value book = run_->Read("per_book"), pets = run_->Read("pet"), stronger = run_->Read("pet_stronger");
  Value equipment = run_->Read("petEquipment"), treasure = run_->Read("petTreasure"), war = run_->Read("petWar");
  Value pvp = run_->Read("pet_pvp");
  for (int e = 1; e <= 11; ++e) {
    std::string name = Text(book, Key(e) + ".name");
    EXPECT_TRUE(IsTextRef(name)) << name;
    // The entry's per_id leads to its pet. Equal references in two different tables show that
    // sharing reaches across datasets and not just across rows.
    EXPECT_EQ(name, Text(pets, Key(Num(book, Key(e) + ".per_id")) + ".PetName")) << "an entry shares its pet's name";
  }
  for (double k : Keys(stronger)) EXPECT_TRUE(IsTextRef(Text(stronger, Key(k) + ".info"))) << k;
  std::set<std::string> piece_names;
  for (int k = 1; k <= 20; ++k) {
    EXPECT_TRUE(IsTextRef(Text(equipment, Key(k) + ".Name"))) << k;
    EXPECT_TRUE(IsTextRef(Text(equipment, Key(k) + ".info"))) << k;
    piece_names.insert(Text(equipment, Key(k) + ".Name"));
  }
  // The opposite of the sharing checks: 20 pieces with 20 different references mean that no two
  // names were merged.
  EXPECT_EQ(piece_names.size(), 20u) << "every piece its own name";
  EXPECT_TRUE(IsTextRef(Text(treasure, "[1].name")));
  EXPECT_EQ(Text(treasure, "[1].name"), Text(treasure, "[2].name"));
  for (std::size_t k = 1; k <= war.as_table()->array().size(); ++k) {
    EXPECT_TRUE(IsTextRef(Text(war, Key(static_cast<double>(k)) + ".chapterName"))) << k;
    EXPECT_EQ(Text(war, Key(static_cast<double>(k)) + ".chapterName"), Text(war, "[1].chapterName")) << k;
  }
  for (int k = 1; k <= 5; ++k) {
    EXPECT_TRUE(IsTextRef(Text(pvp, Key(k) + ".name"))) << k;
    EXPECT_EQ(Text(pvp, Key(k) + ".name"), Text(pvp, "[1].name")) << k;
    // res is a plain word and must come through the run unchanged, where name beside it becomes a
    // reference.
    EXPECT_EQ(Text(pvp, Key(k) + ".res"), "Mine") << "no display text";
  }
}

// Each record field: a hook exactly where the table description names a list field, else a typed member, float only
// where some row holds a fraction; the key-0 guard exactly where the dataset has no key 0.
TEST_F(PetDeskRun, ReaderClassesHookTheListFieldsAndTypeTheOthers) {
  ASSERT_EQ(run_->run.exit_code, 0);
  std::map<std::string, const desk::ExportCall*> calls;
  // The calls are indexed by dataset for the lookups below; if a dataset had several, the last
  // would stay.
  for (const desk::ExportCall& call : desk::ExportList()) calls[call.dataset] = &call;
  for (const char* unexported : {"petrelation", "petenhance", "petSkillRoll"})
    EXPECT_EQ(calls.count(unexported), 0u) << unexported << " has no class";
  // Group 1 is the type and group 2 the field. A member of some other type would not match, and
  // its field would then be missing from the comparison below.
  const std::regex member("private (int|float|string) m_([A-Za-z0-9_]+) = ");
  // This matches the text of a hook with exactly these arguments and spaces, and captures the
  // field name behind the prefix.
  const std::regex hook("onLoadComplexField_([A-Za-z0-9_]+)\\( temp, q \\)");
  for (const auto& [name, hooks] : HookFields()) {
    SCOPED_TRACE(name);
    ASSERT_EQ(calls.count(name), 1u);
    const desk::ExportCall& call = *calls[name];
    EXPECT_TRUE(call.contain_id);
    EXPECT_TRUE(call.need_cache);
    // The pet dataset alone among these has gc_cache set.
    EXPECT_EQ(call.gc_cache, name == "pet");
    std::string cs = run_->Class(call.class_name);
    ASSERT_FALSE(cs.empty()) << call.class_name;

    Value t = run_->Read(name);
    std::map<std::string, std::string> want;  // field -> type
    std::set<std::string> lists;
    // The scan derives the expected class from the data: a field holding a table goes to the
    // lists, any other gets a type from its value.
    auto scan = [&](const Value& record) {
      for (const auto& [k, v] : record.as_table()->entries()) {
        const std::string& field = k.as_text();
        if (v.is_table()) {
          lists.insert(field);
          continue;
        }
        // A number is a float if cutting it to a whole number changes it: 0.5 becomes 0 and
        // differs, 6 stays 6 and counts as an int.
        std::string type = v.is_text() ? "string" : v.as_number() != static_cast<double>(static_cast<long long>(v.as_number())) ? "float" : "int";
        auto [it, fresh] = want.try_emplace(field, type);
        // The type only ever widens. A field first seen as 1 and later as 1.5 becomes a float, and
        // a further whole number does not turn it back.
        if (!fresh && type == "float") it->second = type;
      }
    };
    // All records have to be scanned, since a single fraction or list in one row decides the field
    // for the whole class.
    for (double k : Keys(t)) scan(At(t, Key(k)));
    EXPECT_EQ(lists, hooks) << "the list fields are the described hook fields";

    std::map<std::string, std::string> members;
    // The id member is skipped because the expected map, built from the fields of the records, has
    // no entry for it.
    for (std::sregex_iterator m(cs.begin(), cs.end(), member), end; m != end; ++m)
      if ((*m)[2] != "id") members[(*m)[2]] = (*m)[1];
    // A field may be a list in one row and a plain value in another and then stands in both
    // collections. The hook takes precedence, so the field must not be expected as a typed member.
    for (const std::string& h : hooks) want.erase(h);
    EXPECT_EQ(members, want);
    std::set<std::string> hooked;
    for (std::sregex_iterator m(cs.begin(), cs.end(), hook), end; m != end; ++m) hooked.insert((*m)[1]);
    EXPECT_EQ(hooked, hooks);
    // Both sides are booleans, so the guard must be there when record 0 is missing and must not be
    // there when the dataset has one.
    EXPECT_EQ(cs.find("if ( id == 0 ) {") != std::string::npos, At(t, "[0]").is_nil()) << "the key-0 guard";
  }
}

// Further runs over the same client: the second rewrites only the classes of the datasets that arrived with
// raw display texts (their fields now hold TextRefs, read raw), the third changes nothing.
TEST_F(PetDeskRun, LaterRunsChangeNothingButTheFirstClassesOfRawTexts) {
  ASSERT_EQ(run_->run.exit_code, 0);
  std::set<std::string> relocalized;
  // A snapshot holds the data file and the classes of each dataset. As a side effect it fills
  // relocalized with the classes of those whose file had characters outside ASCII before the first
  // run; that state is fixed, so repeated calls add nothing new.
  auto snapshot = [&] {
    std::map<std::string, std::string> files;
    for (const auto& [name, hooks] : HookFields()) {
      files[name] = run_->After(name);
      for (const desk::ExportCall& call : desk::ExportList())
        if (call.dataset == name) files[call.class_name + ".cs"] = run_->Class(call.class_name);
      if (!IsAscii(run_->before.at(name + ".lua")))
        for (const desk::ExportCall& call : desk::ExportList())
          if (call.dataset == name) relocalized.insert(call.class_name + ".cs");
    }
    // These three have no class, so only their data files are followed.
    for (const char* name : {"petrelation", "petenhance", "petSkillRoll"}) files[name] = run_->After(name);
    return files;
  };
  // The suite's own run has already happened, so this is the state after run 1, and the loop below
  // starts its count at 2.
  std::map<std::string, std::string> previous = snapshot();
  EXPECT_EQ(relocalized, (std::set<std::string>{"Pet.cs", "PetBook.cs", "PetStronger.cs", "PetEquipment.cs",
                                                "PetTreasure.cs", "PetWar.cs", "PetPVP.cs"}));
  for (int run = 2; run <= 3; ++run) {
    ASSERT_EQ(testing::RunShipdata(run_->copy.base(), {"export", run_->copy.root().string(), "CHS"}).exit_code, 0);
    std::map<std::string, std::string> now = snapshot();
    std::set<std::string> changed;
    for (const auto& [file, text] : previous)
      if (now[file] != text) changed.insert(file);
    // For run 2 the sets must match exactly: a class of raw texts that stayed the same fails, and
    // so does any data file that changed. Run 3 must leave everything as it was.
    EXPECT_EQ(changed, run == 2 ? relocalized : std::set<std::string>{}) << "run " << run;
    // Each run is compared with the one before it; measured against the first snapshot, run 3
    // would show the changes of run 2 again.
    previous = now;
  }
}

}  // namespace
}  // namespace shipdata::data_test::pet_activity
