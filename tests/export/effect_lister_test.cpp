/*
 * Checks which effect names the datasets give and how the files of the effect folder are then
 * split into used and unused ones. The datasets are small tables built in memory and handed over
 * by a loader lambda that answers by name, so no dataset file is read. The effect folder of the
 * first test is real and lies under the temporary folder. Console output is captured and compared
 * as one literal text, so order, blank lines and slashes count as much as the names.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "desk/effect_lister.h"

namespace shipdata::desk {
namespace {

namespace fs = std::filesystem;
using dataset::Table;
using dataset::TableRef;
using dataset::Value;

TableRef Record(std::initializer_list<std::pair<const char*, Value>> fields) {
  TableRef r = Table::Make();
  for (const auto& [k, v] : fields) r->set(std::string_view(k), v);
  return r;
}

// Records are appended without an id of their own; a test that needs particular ids sets them on a
// table by hand.
Value List(std::initializer_list<TableRef> records) {
  TableRef t = Table::Make();
  for (const TableRef& r : records) t->append(r);
  return t;
}

class EffectLister : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so the tests of this fixture do not work in one
    // another's folder.
    dir_ = fs::temp_directory_path() / ("effect_lister_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                        "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that ended before TearDown may have left files here, and any extra one would show up
    // in the unused list.
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "VFX" / "qs" / "sub");
    // Each name is a case: a used prefab, its .meta companion that neither list may show, a prefab
    // no record names, a file that merely ends in the letters "meta" and is still listed, and a
    // used prefab one folder deeper.
    for (const char* file : {"ns_10064.prefab", "ns_10064.prefab.meta", "old.prefab", "teammeta", "sub/ns_2.prefab"})
      std::ofstream(dir_ / "VFX" / "qs" / file) << "x";
    root_ = (dir_ / "VFX").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
  std::string root_;
};

TEST_F(EffectLister, UsedAndUnusedFiles) {
  // Four records give one name: the second repeat adds nothing, "0" stands for no effect, and the
  // last record lacks the field altogether.
  Value buff = List({Record({{"BuffSfx", "qs/ns_10064"}}), Record({{"BuffSfx", "0"}}),
                     Record({{"BuffSfx", "qs/ns_10064"}}), Record({})});
  Value skill = List({Record({{"ChargeSfx", "qs/sub/ns_2"}, {"SkillAttackSfx", "0"}, {"SkillBeAtkSfx", "qs/ns_10064"}})});
  // Only id 1 gives a name: type 2 with animation 3 becomes carrier/s_3. Id 2 has no animation, id
  // 508 has animation 0 and id 659 has another type. The ids have gaps, so reading must not stop
  // at the first missing one.
  TableRef monsters = Table::Make();
  monsters->set(Value(1), Record({{"MonsterType", 2}, {"Animation", 3}}));
  monsters->set(Value(2), Record({{"MonsterType", 2}}));
  monsters->set(Value(508), Record({{"MonsterType", 2}, {"Animation", 0}}));
  monsters->set(Value(659), Record({{"MonsterType", 1}, {"Animation", 5}}));

  Console console = Console::Capturing();
  std::vector<std::string> loaded;
  ListAllUsedVFX(
      [&](const std::string& name) {
        loaded.push_back(name);
        return name == "buff" ? buff : name == "skill" ? skill : Value(monsters);
      },
      root_, console);
  EXPECT_EQ(loaded, (std::vector<std::string>{"buff", "skill", "monster"}));
  const std::string& r = root_;
  // The names come out sorted and without an extension. carrier/s_3 is printed as a source
  // although no such file exists, since that list comes from the datasets alone. The folder qs/sub
  // counts as unused even though the prefab inside it is used, because entries are matched by
  // their own path.
  EXPECT_EQ(console.log(),
            "\n\n\nprint all VFX source...\n\n" +
            r + "/carrier/s_3\n" +
            r + "/qs/ns_10064\n" +
            r + "/qs/sub/ns_2\n"
            "\n\n"
            "list all used vfx at : " + r + "\\qs\n\n" +
            r + "/qs/ns_10064.prefab\n" +
            r + "/qs/sub/ns_2.prefab\n"
            "\n\n"
            "list all unused vfx at : " + r + "\\qs\n\n" +
            r + "/qs/old.prefab\n" +
            r + "/qs/sub\n" +
            r + "/qs/teammeta\n"
            "\n\n");
}

// The default root is expected to be absent where the tests run. Both file lists then stay empty
// under their headings and nothing is thrown, while the source list still prints its name.
TEST_F(EffectLister, DefaultRootAndMissingFolderGiveEmptyLists) {
  Value buff = List({Record({{"BuffSfx", "qs/ns_10064"}})});
  Console console = Console::Capturing();
  ListAllUsedVFX([&](const std::string& name) { return name == "buff" ? buff : List({}); }, kDefaultEffectRoot,
                 console);
  EXPECT_EQ(console.log(),
            "\n\n\nprint all VFX source...\n\n"
            "L:/Client/Assets/Resources/VFX/qs/ns_10064\n"
            "\n\n"
            "list all used vfx at : L:\\Client\\Assets\\Resources\\VFX\\qs\n\n"
            "\n\n"
            "list all unused vfx at : L:\\Client\\Assets\\Resources\\VFX\\qs\n\n"
            "\n\n");
}

// This has a suite name of its own because GoogleTest does not allow TEST and TEST_F to share one.
TEST(EffectListerLoads, AFailingLoadStopsBeforeAnyList) {
  Console console = Console::Capturing();
  EXPECT_THROW(ListAllUsedVFX(
                   [&](const std::string& name) -> Value {
                     if (name == "skill") throw std::runtime_error("no skill");
                     return List({});
                   },
                   kDefaultEffectRoot, console),
               std::runtime_error);
  // The heading comes before the first load and the names after the last. A failure at the second
  // dataset therefore leaves the heading alone, without the names buff could have given.
  EXPECT_EQ(console.log(), "\n\n\nprint all VFX source...\n\n");
}

TEST(EffectNames, Sources) {
  struct Case {
    const char* what;
    Value buff, skill, monster;
    std::set<std::string> expected;
  };
  std::vector<Case> cases;
  cases.push_back({"zero adds nothing", List({Record({{"BuffSfx", "0"}})}), List({}), List({}), {}});
  cases.push_back({"duplicates once", List({Record({{"BuffSfx", "a/b"}}), Record({{"BuffSfx", "a/b"}})}), List({}),
                   List({}), {"a/b"}});
  // OtherSfx looks like an effect field but is not among the six that are read, so q/7 must stay
  // out.
  cases.push_back({"all six skill fields", List({}),
                   List({Record({{"ChargeSfx", "q/1"}, {"SkillAttackSfx", "q/2"}, {"SkillPrepareSfx", "q/3"},
                                 {"SkillMissileSfx", "q/4"}, {"SkillBeAtkSfx", "q/5"}, {"SkillAbsorbSfx", "q/6"},
                                 {"OtherSfx", "q/7"}})}),
                   List({}), {"q/1", "q/2", "q/3", "q/4", "q/5", "q/6"}});
  cases.push_back({"monster type 2 only", List({}), List({}),
                   List({Record({{"MonsterType", 2}, {"Animation", 3}}), Record({{"MonsterType", 3}, {"Animation", 4}}),
                         Record({{"MonsterType", 2}, {"Animation", 0}}), Record({{"MonsterType", 2}})}),
                   {"carrier/s_3"}});
  for (const Case& c : cases) EXPECT_EQ(GatherEffectNames(c.buff, c.skill, c.monster), c.expected) << c.what;
}

}  // namespace
}  // namespace shipdata::desk
