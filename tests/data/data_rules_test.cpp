// The data rules over the sample client, and over a small fixture client that each mutation breaks once.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/files.h"
#include "data/data_rules.h"
#include "desk/bank_csv.h"
#include "export/tool_run.h"

namespace shipdata::data_test {
namespace {

namespace fs = std::filesystem;

// Holds the data rules check to account in two ways: on the sample client as it stands in the
// source tree, and on a small client written to a temp folder, where each case breaks one thing.
// The Fixture constructor writes datasets, declarations, gap list and text bank; a mutation then
// rewrites one or two of those files, and Check passes the folders to CheckDataRules. Failure
// lists are joined into one text, so a comparison covers wording, number and order at once. The
// last test exports a copy of the sample client and then looks for text slots that the saved bank
// does not hold.
std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

// Only the datasets and PLACEHOLDERS.md follow client_root; the declarations and the gap list come
// from the source tree whatever client is passed.
DataRulesInput SampleInput(const fs::path& client_root) {
  fs::path here = fs::path(SHIPDATA_SOURCE_DIR) / "tests/data";
  return {client_root, here / "decl", here / "gaps.txt", client_root / "PLACEHOLDERS.md"};
}

TEST(DataRules, TheSampleClientPasses) {
  std::vector<std::string> failures = CheckDataRules(SampleInput(fs::path(SHIPDATA_SOURCE_DIR) / "Client"));
  EXPECT_TRUE(failures.empty()) << failures.size() << " failures:\n" << Joined(failures);
}

// A small client: items and equipment, drops that name them, bands, a two-level pool dataset with an all-0
// group, a text by slot in the starting bank, and one listed gap.
class Fixture {
 public:
  // The process id keeps test processes that run side by side out of each other's folder. Within
  // one process every Fixture gets the same path, so two must not be alive at once.
  Fixture() : base_(fs::temp_directory_path() / ("shipdata_rules_" + std::to_string(::getpid()))) {
    // A run that died before its destructor could have left files here, and a stray dataset would
    // count as undeclared.
    fs::remove_all(base_);
    // drop[1].scene = "intro" resolves to this file through ref @cutscene.
    Put("Client/Assets/Shipdata/Cutscene/intro.lua", "return {}\n");
    Data("item", "local item = \n{\n    [4200] = {\n        name = \"@35039\",\n    },\n}\nreturn item\n");
    Data("equipment", "local equipment = \n{\n    [30001] = {\n        SubType = 1,\n    },\n}\nreturn equipment\n");
    // Four records, each for its own path through the dataId rule: 4200 is an item, 30001 is found
    // in equipment instead, 7777 is in neither and is the listed gap, and 9 has dropType 1, so the
    // condition dropType=0 leaves it out of the lookup.
    Data("drop",
         "local drop = \n{\n    {\n        dataId = 4200,\n        dropType = 0,\n        scene = \"intro\",\n    },\n"
         "    {\n        dataId = 30001,\n    },\n    {\n        dataId = 7777,\n    },\n"
         "    {\n        dataId = 9,\n        dropType = 1,\n    },\n}\nreturn drop\n");
    // Each band starts one above the end of the band before: 20000 then 20001, 30000 then 30001.
    // The end 999999999 counts as open, while 40000 in its place is reported as closed.
    Data("treasure",
         "local treasure = \n{\n    {\n        bands = {{1, 20000, 10}, {20001, 30000, 20}, {30001, 999999999, 100}},\n"
         "    },\n}\nreturn treasure\n");
    // Pool 1 weighs 60 + 40. The only member of pool 55000 leaves Weight out, which counts as 0,
    // so the pool passes only because its declaration lists 55000 after allzero.
    Data("runepool",
         "local runepool = \n{\n    [1] = {\n        [5] = {\n            Weight = 60,\n        },\n"
         "        [7] = {\n            Weight = 40,\n        },\n    },\n"
         "    [55000] = {\n        [5] = {\n        },\n    },\n}\nreturn runepool\n");
    // The link between a career and its clips: partner_animation[1] has profession 1, which is
    // this record, and player_4_1 is the model that the bank lists as player_4/player_4_1.
    Data("player_desc", "local player_desc = \n{\n    {\n        base_model_3 = \"player_4_1\",\n    },\n}\nreturn player_desc\n");
    // The numbers in animIds are keys of animationFiles: cast = 2 leads to player_4@cast, and the
    // events under 2 belong to that same clip. The statements after the table are why this dataset
    // is declared with layout code.
    Data("RoleAnimEventBank",
         "local bank = {\n    root = \"Prefab/role\",\n    models = {\n        [\"player_4/player_4_1\"] = {\n"
         "            animIds = {\n                cast = 2,\n                hit = 1,\n            },\n        },\n    },\n"
         "    animationFiles = {\n        [1] = \"player_4@hit\",\n        [2] = \"player_4@cast\",\n    },\n"
         "    animationEvents = {\n        [2] = {\n            {\n                func = \"Missile\",\n            },\n"
         "        },\n    },\n}\n"
         "package.loaded[\"RoleAnimEventTool\"] = nil\nlocal RoleAnimEventTool = require(\"RoleAnimEventTool\")\n"
         "bank = RoleAnimEventTool.check(bank)\nreturn bank\n");
    Data("partner_animation",
         "local partner_animation = \n{\n    [1] =\n    {\n    profession = 1,\n    anima = \"cast\",\n    number = 3,\n"
         "    all = 9\n    }\n}\nreturn partner_animation\n");
    Decl("player_desc", "keys list\ncolumn base_model_3 text\n");
    Decl("RoleAnimEventBank", "keys bank\nlayout code\n");
    Decl("partner_animation", "keys ids\nlayout upstream\ncolumn profession int ref player_desc\n"
                              "column anima text ref @careerclip\ncolumn number int\ncolumn all int\n");
    Decl("item", "keys ids\ncolumn name textref\n");
    Decl("equipment", "keys ids\ncolumn SubType int\n");
    Decl("drop",
         "keys list\ncolumn dataId int ref item,equipment when dropType=0\ncolumn dropType int\n"
         "column scene text ref @cutscene none 0\n");
    Decl("treasure", "keys list\ncolumn bands bands\n");
    Decl("runepool", "keys two\ncolumn Weight int\npool Weight by @outer allzero 55000\n");
    // The entry names record, column and value, so moving or adding records before the third in
    // drop means changing it too. Once 7777 exists as an item, the entry itself becomes the
    // failure.
    Put("gaps.txt", "drop[3].dataId = 7777 -- item templates are still placeholders\n");
    // The bank row takes the address of this string, so it must be a named variable that outlives
    // the call. Slot 35039 is the one item[4200].name asks for.
    std::string text = "一本书";
    std::string error;
    // The area folder exists by now, made by the Data calls above. EXPECT is used because gtest's
    // fatal assertions cannot be used in a constructor.
    EXPECT_TRUE(desk::WriteStringBankCSV(area() / "_LocaleText.csv", {{35039, &text}}, &error)) << error;
  }
  // Clears the shared path, so that the next Fixture of this process starts from nothing.
  ~Fixture() { fs::remove_all(base_); }

  // Creates missing parent folders, so callers may write in any order. A failed ASSERT returns
  // from Put alone: the test is marked as failed, but the caller goes on.
  void Put(const std::string& rel, const std::string& text) {
    fs::create_directories((base_ / rel).parent_path());
    std::string error;
    ASSERT_TRUE(WriteFileAtomic(base_ / rel, text, &error)) << error;
  }
  void Data(const std::string& name, const std::string& text) { Put("Client/Assets/Shipdata/Database/CHS/" + name + ".lua", text); }
  // Replaces the whole declaration, so a mutation has to restate each column line it wants to
  // keep; a dropped line would change more than the case means to.
  void Decl(const std::string& name, const std::string& text) { Put("decl/CHS/" + name + ".decl", text); }
  // Replaces the one occurrence of `from` in a dataset file.
  void Edit(const std::string& name, const std::string& from, const std::string& to) {
    fs::path file = area() / (name + ".lua");
    // A file that cannot be read becomes an empty text and is caught by the assertion below.
    std::string text = ReadFile(file).value_or("");
    // Finds the first match only, so `from` has to be long enough to be unique in the file.
    auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    Put("Client/Assets/Shipdata/Database/CHS/" + name + ".lua", text);
  }
  fs::path area() const { return base_ / "Client/Assets/Shipdata/Database/CHS"; }
  std::vector<std::string> Check() const {
    // The fixture has no PLACEHOLDERS.md, hence the empty last path.
    return CheckDataRules({base_ / "Client", base_ / "decl", base_ / "gaps.txt", ""});
  }

 private:
  fs::path base_;
};

// The baseline for the mutations: a failure here would also show up as an extra line in the cases
// below.
TEST(DataRules, TheFixtureClientPasses) {
  Fixture f;
  EXPECT_EQ(Joined(f.Check()), "");
}

TEST(DataRules, EachMutationGivesExactlyItsMessage) {
  struct Case {
    const char* what;
    // Takes the fixture as an argument because the table is built before any fixture exists.
    std::function<void(Fixture&)> mutate;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"a dangling reference", [](Fixture& f) { f.Edit("drop", "dataId = 4200", "dataId = 4201"); },
       "drop[1].dataId = 4201: no item or equipment 4201"},
      {"a cutscene that is no file", [](Fixture& f) { f.Edit("drop", "\"intro\"", "\"outro\""); },
       "drop[1].scene = \"outro\": no cutscene file outro"},
      {"a band with a hole", [](Fixture& f) { f.Edit("treasure", "{20001,", "{20002,"); },
       "treasure[1].bands: band 2 starts at 20002, not 20001"},
      {"a band that gives no item",
       [](Fixture& f) {
         // Plain bands do not look their third number up, so the declaration first makes it an
         // item reference. The edit then puts the unknown 4201 between two valid 4200s, which
         // leaves exactly one failure.
         f.Decl("treasure", "keys list\ncolumn bands bands ref item\n");
         f.Edit("treasure", "{{1, 20000, 10}, {20001, 30000, 20}, {30001, 999999999, 100}}",
                "{{1, 20000, 4200}, {20001, 30000, 4201}, {30001, 999999999, 4200}}");
       },
       "treasure[1].bands = 4201: no item 4201"},
      {"property tuples of the wrong length",
       [](Fixture& f) { f.Decl("treasure", "keys list\ncolumn bands proptuples ref @battleprop\n"); },
       "treasure[1].bands = table: a tuple is not {e1, e2, BattlePropId, value, e5}"},
      {"bands that end at a closed bound", [](Fixture& f) { f.Edit("treasure", "999999999", "40000"); },
       "treasure[1].bands: the last band ends at 40000, not an open bound"},
      {"a later record with a column the first lacks",
       [](Fixture& f) { f.Edit("drop", "dataId = 30001,", "dataId = 30001,\n        extra = 1,"); },
       "drop[2].extra: a column the first record lacks"},
      {"a negative weight", [](Fixture& f) { f.Edit("runepool", "Weight = 40", "Weight = -40"); },
       "runepool[1][7].Weight = -40: a weight is a whole number, 0 or more"},
      {"an all-0 pool that is not declared so", [](Fixture& f) { f.Decl("runepool", "keys two\ncolumn Weight int\npool Weight by @outer\n"); },
       "runepool pool 55000 of Weight: every weight is 0, and the declaration does not say so"},
      {"an undeclared dataset file", [](Fixture& f) { f.Data("extra", "local extra = \n{\n}\nreturn extra\n"); },
       "CHS/extra.lua: no declaration decl/CHS/extra.decl"},
      {"a declaration without its file", [](Fixture& f) { f.Decl("ghost", "keys list\n"); },
       "decl/CHS/ghost.decl: no dataset file CHS/ghost.lua"},
      {"a reference that holds only where another column says so",
       [](Fixture& f) { f.Decl("drop", "keys list\ncolumn dataId int ref item,equipment when dropType=0\n"
                                       "column dataId int ref treasure when dropType=1\ncolumn dropType int\n"
                                       "column scene text ref @cutscene none 0\n"); },
       "drop[4].dataId = 9: no treasure 9"},
      {"a listed gap that now resolves",
       [](Fixture& f) { f.Edit("item", "    [4200] = {", "    [4200] = {\n        name = \"@35039\",\n    },\n    [7777] = {"); },
       "gaps.txt:1: drop[3].dataId = 7777 resolves now: remove the gap"},
      {"an unresolved TextRef", [](Fixture& f) { f.Edit("item", "@35039", "@99"); },
       "item[4200].name = \"@99\": no text at slot 99 of the bank"},
      {"a value of the wrong kind", [](Fixture& f) { f.Edit("equipment", "SubType = 1", "SubType = \"a\""); },
       "equipment[30001].SubType = \"a\": a string, not a number"},
      {"a list that holds no pairs", [](Fixture& f) { f.Decl("treasure", "keys list\ncolumn bands pairs\n"); },
       "treasure[1].bands = table: not a list of number pairs"},
      {"a list of triples read as points", [](Fixture& f) { f.Decl("treasure", "keys list\ncolumn bands points\n"); },
       "treasure[1].bands = table: not a {x, y} point"},
      {"a list of lists read as one tuple", [](Fixture& f) { f.Decl("treasure", "keys list\ncolumn bands tuple1\n"); },
       "treasure[1].bands = table: a tuple is no list of numbers"},
      {"triples read as reward entries", [](Fixture& f) { f.Decl("treasure", "keys list\ncolumn bands rewardentry\n"); },
       "treasure[1].bands = table: an entry is not {ItemId, count, CareerId, flag}"},
      {"a list of lists read as a UI jump", [](Fixture& f) { f.Decl("treasure", "keys list\ncolumn bands uijump\n"); },
       "treasure[1].bands = table: not a {UiJumpId, parameter} pair"},
      {"an unknown shape in a declaration", [](Fixture& f) { f.Decl("treasure", "keys list\n\ncolumn bands band\n"); },
       "decl/CHS/treasure.decl:3: unknown shape 'band'"},
      {"a clip index without its clip file", [](Fixture& f) { f.Edit("RoleAnimEventBank", "cast = 2", "cast = 3"); },
       "RoleAnimEventBank.models[\"player_4/player_4_1\"].animIds.cast = 3: no animationFiles entry 3"},
      {"an event without a text func", [](Fixture& f) { f.Edit("RoleAnimEventBank", "func = \"Missile\"", "func = 2"); },
       "RoleAnimEventBank.animationEvents[2][1]: an event without a text func"},
      {"a clip that no model of the career's family lists",
       [](Fixture& f) { f.Edit("partner_animation", "\"cast\"", "\"walk\""); },
       "partner_animation[1].anima = \"walk\": no clip of the career's model family walk"},
      {"a career whose body model names no family of the bank",
       [](Fixture& f) { f.Edit("player_desc", "player_4_1", "player_5_1"); },
       "partner_animation[1].anima = \"cast\": no clip of the career's model family cast"},
      {"a reserved field at the top level",
       [](Fixture& f) { f.Edit("equipment", "    [30001] = {", "    __name = \"equipment\",\n    [30001] = {"); },
       "equipment.__name: a reserved field at the top level"},
      {"a linked text that the other table lacks",
       [](Fixture& f) { f.Decl("item", "keys ids\ncolumn name textref\nlink 4200 name equipment.SubType\n"); },
       "item[4200].name = \"@35039\": no equipment.SubType @35039"},
      {"a link to a record that does not exist",
       [](Fixture& f) { f.Decl("item", "keys ids\ncolumn name textref\nlink 4201 name item\n"); },
       "item[4201].name: linked, but no such value"},
  };
  for (const Case& c : cases) {
    // Built inside the loop so that it is destroyed, folder included, before the next case uses
    // the same path.
    Fixture f;
    c.mutate(f);
    // Compares the whole output: a second failure set off by the same mutation breaks the case
    // just as a missing one does.
    EXPECT_EQ(Joined(f.Check()), c.message + "\n") << c.what;
  }
}

TEST(DataRules, EveryTextRefResolvesInTheBankTheDeskRunSaves) {
  testing::ClientCopy copy("rules_desk_run");
  testing::ToolRun run = testing::RunShipdata(copy.base(), {"export", copy.root().string(), "CHS"});
  // Without a finished export, the lookup below would not be judging the bank that the run saves.
  ASSERT_EQ(run.exit_code, 0) << run.out;
  std::vector<std::string> unresolved = UnresolvedTextRefs(copy.root(), "CHS");
  EXPECT_TRUE(unresolved.empty()) << Joined(unresolved);
}

}  // namespace
}  // namespace shipdata::data_test
