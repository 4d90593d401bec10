// The loader's behaviours as scenarios on a temporary client tree, each run on the desk loader and on the
// VM's script loader, with the exact console text.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "client_tree.h"
#include "loader_drivers.h"

namespace shipdata::testing {
namespace {

enum class Op { Load, Unload, Reload, UnloadAll };

struct Step {
  Op op;
  std::string name;
  // Empty: the step succeeds. Otherwise the start of its error text ($DB and $LUA expanded).
  std::string error = {};
};

// One row of kScenarios, filled by position. The last three members may be left out, but a row
// that needs a later one must write {} for an unused one before it, as the unload-all row does for
// same.
struct Scenario {
  // Becomes part of the generated test name, with each character but letters and digits turned
  // into an underscore, so two titles must still differ after that.
  const char* title;
  // "db:" paths are under the dataset folder, "lua:" paths under the script folder.
  std::vector<std::pair<std::string, std::string>> files;
  // Run in order on one driver, so a later step sees the registry and the kept tables left by the
  // earlier ones.
  std::vector<Step> steps;
  // The whole console log. $DB and $LUA are the folders; $ERR is the failing step's error; $OWN is "$ERR\n"
  // where the loader prints its own failures (the desk loader) and nothing where it only raises them.
  std::string log;
  // A path and the text Describe must give for it once all steps have run. Text values carry their
  // own quotes, so the number 1 and the string "1" are told apart.
  std::vector<std::pair<RegistryPath, std::string>> values = {};
  // Pairs of paths that must lead to one and the same table; equal contents are not enough, and
  // two missing entries fail.
  std::vector<std::pair<RegistryPath, RegistryPath>> same = {};
  // Pairs for which Same must be false. That also holds when a path leads to no table, so a row
  // shows two distinct tables only if both paths exist.
  std::vector<std::pair<RegistryPath, RegistryPath>> differ = {};
};

// The row in slot 1 has a = 1, so the path {"item", "1", "a"} describes as "1". The local's name
// has no effect on the dataset's: the same bytes load as Item when that is the name asked for.
const char kItem[] = "local item = \n{\n    {\n        a = 1,\n    },\n}\nreturn item\n";
const char kRule[] = "----------------------------------\n";

// Builds the console text for a file that cannot be opened or compiled. Both loaders print it,
// unlike $OWN. The path comes twice, once inside the frame and once as the plain line that a load
// which goes on also prints. The $ marks inside path and message are filled in later by the test.
std::string FramedBlock(const std::string& path, const std::string& message) {
  return "\n\n\n" + std::string(kRule) + "Load lua failed: " + path + "\nError:\n\t" + message + "\n" + kRule +
         "\n\n\n" + path + "\n";
}

const Scenario kScenarios[] = {
    {"two loads give one table and the second prints nothing",
     {{"db:item.lua", kItem}},
     {{Op::Load, "item"}, {Op::Load, "item"}},
     "$DB/item.lua\ndataset: item has been loaded\n",
     {{{"item", "1", "a"}, "1"}, {{"item", "__name"}, "\"item\""}, {{"item", "__sourcefile"}, "\"$DB/item.lua\""}},
     {{{"@0"}, {"@1"}}, {{"@0"}, {"item"}}, {{"@0"}, {"loaded", "item"}}}},
    {"a dotted name nests and keeps its whole name",
     {{"db:a/b.lua", "return {\n    {\n        x = 2,\n    },\n}\n"}},
     {{Op::Load, "a.b"}},
     "$DB/a/b.lua\ndataset: a.b has been loaded\n",
     {{{"a", "b", "__name"}, "\"a.b\""}, {{"a", "b", "__sourcefile"}, "\"$DB/a/b.lua\""}, {{"a", "__name"}, "nil"},
      {{"a.b"}, "nil"}},
     {{{"@0"}, {"a", "b"}}, {{"@0"}, {"loaded", "a.b"}}}},
    {"a name found only in the script folder loads from there",
     {{"lua:only.lua", "local only = \n{\n}\nreturn only\n"}},
     {{Op::Load, "only"}},
     "$LUA/only.lua\ndataset: only has been loaded\n",
     {{{"only", "__sourcefile"}, "\"$LUA/only.lua\""}}},
    {"a name found nowhere prints the framed block and fails",
     {{"db:item.lua", kItem}},
     {{Op::Load, "none", "cannot open $LUA/none.lua: No such file or directory"}},
     FramedBlock("$LUA/none.lua", "cannot open $LUA/none.lua: No such file or directory"),
     {{{"none"}, "nil"}, {{"loaded", "none"}, "nil"}}},
    {"a name in the wrong case prints the case message, pauses and loads the listed file",
     {{"db:item.lua", kItem}},
     {{Op::Load, "Item"}},
     "filename must be matched by case! realname: \"item.lua\", you pass: \"Item.lua\"\n<pause>\n"
     "$DB/item.lua\ndataset: Item has been loaded\n",
     {{{"Item", "__name"}, "\"Item\""}, {{"Item", "__sourcefile"}, "\"$DB/item.lua\""}, {{"item"}, "nil"}}},
    {"the case check takes the first listed file: a folder's own files come before its sub-folders",
     {{"db:A/ITEM.lua", kItem}, {"db:item.lua", kItem}},
     {{Op::Load, "item"}},
     "$DB/item.lua\ndataset: item has been loaded\n"},
    {"of two files that differ only by case, the exact one is opened and no message is printed",
     {{"db:ITEM.lua", kItem}, {"db:Item.lua", "return {{b = 2}}\n"}},
     {{Op::Load, "Item"}},
     "$DB/Item.lua\ndataset: Item has been loaded\n",
     {{{"Item", "1", "b"}, "2"}}},
    {"of two files that differ only by case from the name, the message names the one opened",
     {{"db:ITEM.lua", kItem}, {"db:Item.lua", "return {{b = 2}}\n"}},
     {{Op::Load, "item"}},
     "filename must be matched by case! realname: \"ITEM.lua\", you pass: \"item.lua\"\n<pause>\n"
     "$DB/ITEM.lua\ndataset: item has been loaded\n",
     {{{"item", "1", "a"}, "1"}}},
    {"a dotted name is never case-checked",
     {{"db:a/b.lua", "return {}\n"}, {"db:b.lua", "return {}\n"}},
     {{Op::Load, "a.B"}},
     "$DB/a/b.lua\ndataset: a.B has been loaded\n",
     {{{"a", "B", "__sourcefile"}, "\"$DB/a/b.lua\""}}},
    {"both reserved keys are reported, each with a pause, then overwritten",
     {{"db:res.lua",
       "local res = \n{\n    {\n        a = 1,\n    },\n    __name = \"x\",\n    __sourcefile = \"y\",\n}\nreturn res\n"}},
     {{Op::Load, "res"}},
     "$DB/res.lua\n"
     "table's key must not be '__name' which is the reserved keyword.\n<pause>\n"
     "table's key must not be '__sourcefile' which is the reserved keyword.\n<pause>\n"
     "dataset: res has been loaded\n",
     {{{"res", "__name"}, "\"res\""}, {{"res", "__sourcefile"}, "\"$DB/res.lua\""}}},
    {"one reserved key gives its one message",
     {{"db:res.lua", "return {\n    __sourcefile = 1,\n}\n"}},
     {{Op::Load, "res"}},
     "$DB/res.lua\ntable's key must not be '__sourcefile' which is the reserved keyword.\n<pause>\n"
     "dataset: res has been loaded\n"},
    {"unload of an unknown name prints nothing",
     {{"db:item.lua", kItem}},
     {{Op::Unload, "item"}, {Op::Load, "item"}, {Op::Unload, "other"}},
     "$DB/item.lua\ndataset: item has been loaded\n"},
    {"after unload the registry entry stays until the next load replaces it",
     {{"db:item.lua", kItem}},
     {{Op::Load, "item"}, {Op::Unload, "item"}},
     "$DB/item.lua\ndataset: item has been loaded\nunload dataset: item\n",
     {{{"loaded", "item"}, "nil"}},
     {{{"@0"}, {"item"}}}},
    {"a load after unload reads the file again into a new table",
     {{"db:item.lua", kItem}},
     {{Op::Load, "item"}, {Op::Unload, "item"}, {Op::Load, "item"}},
     "$DB/item.lua\ndataset: item has been loaded\nunload dataset: item\n"
     "$DB/item.lua\ndataset: item has been loaded\n",
     {},
     {{{"@1"}, {"item"}}},
     {{{"@0"}, {"@1"}}}},
    {"reload prints its three lines",
     {{"db:item.lua", kItem}},
     {{Op::Load, "item"}, {Op::Reload, "item"}},
     "$DB/item.lua\ndataset: item has been loaded\nunload dataset: item\n"
     "$DB/item.lua\ndataset: item has been loaded\n",
     {{{"loaded", "item"}, "table"}},
     {{{"item"}, {"loaded", "item"}}},
     {{{"@0"}, {"item"}}}},
    {"reload of a name never loaded simply loads it",
     {{"db:item.lua", kItem}},
     {{Op::Reload, "item"}},
     "$DB/item.lua\ndataset: item has been loaded\n",
     {{{"item"}, "table"}}},
    {"unload all drops the registry and the next load starts a new one",
     {{"db:item.lua", kItem}},
     {{Op::Load, "item"}, {Op::UnloadAll, ""}, {Op::Load, "item"}, {Op::UnloadAll, ""}},
     "$DB/item.lua\ndataset: item has been loaded\n$DB/item.lua\ndataset: item has been loaded\n",
     {{{}, "nil"}},
     {},
     {{{"@0"}, {"@1"}}}},
    {"a dataset file that requires a code module runs it afresh on every fresh load",
     {{"db:bank.lua",
       "-- the bank, then its check\nlocal bank = {\n    [\"idle/a\"] = { 1, 2 },\n}\n"
       "package.loaded[\"BankCheck\"] = nil\nlocal BankCheck = require(\"BankCheck\")\n"
       "bank = BankCheck.check(bank)\nreturn bank\n"},
      {"lua:BankCheck.lua",
       "print(\"BankCheck runs\")\nreturn { check = function(t) t.checked = true return t end }\n"}},
     {{Op::Load, "bank"}, {Op::Load, "bank"}, {Op::Reload, "bank"}},
     "$DB/bank.lua\nBankCheck runs\ndataset: bank has been loaded\nunload dataset: bank\n"
     "$DB/bank.lua\nBankCheck runs\ndataset: bank has been loaded\n",
     {{{"bank", "checked"}, "true"}, {{"bank", "idle/a", "2"}, "2"}, {{"bank", "__name"}, "\"bank\""}}},
    {"a syntax error in the dataset folder fails there, without trying the script folder",
     {{"db:dup.lua", "local dup = \n{\n    a = = 1,\n}\nreturn dup\n"}, {"lua:dup.lua", "return {}\n"}},
     {{Op::Load, "dup", "$DB/dup.lua:3:"}},
     FramedBlock("$DB/dup.lua", "$ERR"),
     {{{"dup"}, "nil"}}},
    {"a truncated file fails with its path",
     {{"db:cut.lua", "local cut = \n{\n    {\n        a = 1,\n"}},
     {{Op::Load, "cut", "$DB/cut.lua:"}},
     FramedBlock("$DB/cut.lua", "$ERR")},
    {"a file returning no table fails after its path",
     {{"db:five.lua", "return 5\n"}},
     {{Op::Load, "five", "$DB/five.lua: the dataset chunk must return a table, it returned number"}},
     "$DB/five.lua\n$OWN",
     {{{"five"}, "nil"}, {{"loaded", "five"}, "nil"}}},
    {"an empty file returns no table",
     {{"db:empty.lua", ""}},
     {{Op::Load, "empty", "$DB/empty.lua: the dataset chunk must return a table, it returned nil"}},
     "$DB/empty.lua\n$OWN"},
    {"a chunk that fails when it runs ends the load with its error",
     {{"db:boom.lua", "local t = {}\nerror(\"boom\")\nreturn t\n"}},
     {{Op::Load, "boom", "$DB/boom.lua:2: boom"}},
     "$DB/boom.lua\n$OWN",
     {{{"boom"}, "nil"}}},
    {"a name with an empty part is refused before any file is read",
     {{"db:a/b.lua", "return {}\n"}},
     {{Op::Load, "a..b", "cannot load dataset \"a..b\": the name has an empty part"}},
     "$OWN"},
    {"a name holding a path separator is refused",
     {{"db:a/b.lua", "return {}\n"}},
     {{Op::Load, "a/b", "cannot load dataset \"a/b\": the name holds a path separator"}},
     "$OWN"},
    {"the name loaded is refused",
     {{"db:loaded.lua", "return {}\n"}},
     {{Op::Load, "loaded", "cannot load dataset \"loaded\": \"loaded\" is the registry's name table"}},
     "$OWN",
     {{{"loaded"}, "table"}, {{"loaded", "__name"}, "nil"}}},
    {"a name nested in a registered dataset is refused",
     {{"db:a.lua", "return {\n    {\n        x = 1,\n    },\n}\n"}, {"db:a/b.lua", "return {}\n"}},
     {{Op::Load, "a"}, {Op::Load, "a.b", "cannot load dataset \"a.b\": \"a\" is a loaded dataset"}},
     "$DB/a.lua\ndataset: a has been loaded\n$OWN",
     {{{"a", "b"}, "nil"}, {{"loaded", "a.b"}, "nil"}}},
};

// GoogleTest finds this through the argument's namespace and shows the title in a failure in place
// of the struct's raw bytes.
void PrintTo(const Scenario& s, std::ostream* os) { *os << s.title; }

class LoaderScenario : public ::testing::TestWithParam<std::tuple<LoaderKind, Scenario>> {};

TEST_P(LoaderScenario, ConsoleAndRegistry) {
  const auto& [kind, s] = GetParam();
  // Declared before the driver, so the tree outlives it.
  ClientTree tree;
  for (const auto& [where, bytes] : s.files) {
    // Each entry must begin with one of the two prefixes: a path that does not start with "db:"
    // loses four characters, the length of "lua:".
    if (where.rfind("db:", 0) == 0)
      tree.WriteDataset(where.substr(3), bytes);
    else
      tree.WriteScript(where.substr(4), bytes);
  }
  // Made after the files are written, so the loader meets the complete tree however early it lists
  // the folders.
  std::unique_ptr<LoaderDriver> driver = MakeDriver(kind, tree);

  std::string error;
  for (const Step& step : s.steps) {
    std::optional<std::string> failed;
    switch (step.op) {
      case Op::Load: failed = driver->Load(step.name); break;
      case Op::Unload: driver->Unload(step.name); break;
      case Op::Reload: failed = driver->Reload(step.name); break;
      case Op::UnloadAll: driver->UnloadAll(); break;
    }
    if (step.error.empty()) {
      EXPECT_FALSE(failed) << step.name << ": " << failed.value_or("");
    } else {
      // ASSERT, not EXPECT: the lines below read *failed, which must hold a value.
      ASSERT_TRUE(failed) << step.name;
      // Only as many characters as expected are compared, so "$DB/dup.lua:3:" pins the file and
      // line and leaves the parser's wording free. An error text shorter than that still fails.
      EXPECT_EQ(failed->substr(0, tree.Expand(step.error).size()), tree.Expand(step.error));
      error = *failed;
    }
  }

  // The folders are filled in first, while the log holds only its own marks; the error text put in
  // below already has real paths.
  std::string log = tree.Expand(s.log);
  // For the five.lua row the desk loader's log is the path line and then the error line; the VM's
  // ends after the path line.
  std::string own = driver->PrintsOwnErrors() ? error + "\n" : "";
  // The search goes on behind the text just put in, so an error that contained its own mark could
  // not loop for ever. A mark absent from the log changes nothing.
  for (auto [mark, value] : {std::pair<std::string, std::string>{"$OWN", own}, {"$ERR", error}})
    for (std::size_t at = log.find(mark); at != std::string::npos; at = log.find(mark, at + value.size()))
      log.replace(at, mark.size(), value);
  EXPECT_EQ(driver->console().log(), log);

  // Checked last, on the state the final step left; what a step in between did shows only through
  // the log and the "@N" tables.
  for (const auto& [path, value] : s.values) EXPECT_EQ(driver->Describe(path), tree.Expand(value));
  for (const auto& [a, b] : s.same) EXPECT_TRUE(driver->Same(a, b));
  for (const auto& [a, b] : s.differ) EXPECT_FALSE(driver->Same(a, b));
}

// GoogleTest allows only letters, digits and underscores here and needs each name to be unique.
// The title "the name loaded is refused" on the desk loader gives
// "Desk_the_name_loaded_is_refused".
std::string ScenarioName(const ::testing::TestParamInfo<LoaderScenario::ParamType>& info) {
  std::string name = std::string(LoaderKindName(std::get<0>(info.param))) + "_";
  for (const char* c = std::get<1>(info.param).title; *c; ++c)
    name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
}

// Combine makes the full product, so a new row in kScenarios runs on both loaders with no change
// here.
INSTANTIATE_TEST_SUITE_P(BothLoaders, LoaderScenario,
                         ::testing::Combine(::testing::Values(LoaderKind::Desk, LoaderKind::Vm),
                                            ::testing::ValuesIn(kScenarios)),
                         ScenarioName);

}  // namespace
}  // namespace shipdata::testing

namespace shipdata::testing {
namespace {

// With no area the dataset folder ends in "/", and the printed paths hold "//" as they are built.
TEST(LoaderWithoutArea, PathsKeepTheDoubleSlash) {
  for (LoaderKind kind : {LoaderKind::Desk, LoaderKind::Vm}) {
    SCOPED_TRACE(LoaderKindName(kind));
    ClientTree tree("");
    tree.WriteDataset("item.lua", kItem);
    std::unique_ptr<LoaderDriver> driver = MakeDriver(kind, tree);
    // Load returns an error text or nullopt, so false here means success.
    EXPECT_FALSE(driver->Load("item"));
    // The same text must appear in the log and in __sourcefile, so neither place may fold the two
    // slashes into one.
    std::string path = tree.root() + "/Assets/Shipdata/Database//item.lua";
    EXPECT_EQ(driver->console().log(), path + "\ndataset: item has been loaded\n");
    EXPECT_EQ(driver->Describe({"item", "__sourcefile"}), "\"" + path + "\"");
  }
}

}  // namespace
}  // namespace shipdata::testing
