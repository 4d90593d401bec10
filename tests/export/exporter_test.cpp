/*
 * Drives the exporter with a fake library in place of the real one and reads the order of events
 * from the console. The fake prints each operation on the same console the exporter writes to, so
 * a single list of lines shows how both interleave. RunExportCalls is given rows directly, while
 * RunExporter also works out the folders from its arguments and asks a factory for the library.
 * After the last row come the key 0 warnings, the listing and the localization, and a failing row
 * must prevent all three.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "desk/exporter.h"

namespace shipdata::desk {
namespace {

// Records every operation as a line on the console, fails where told to.
class FakeLibrary : public ExportLibrary {
 public:
  // The console is held by reference and has to outlive the fake. An empty failing name means that
  // no operation fails.
  FakeLibrary(Console& console, std::string failing) : console_(console), failing_(std::move(failing)) {}
  bool Load(const std::string& name) override { return Op("Load " + name, name); }
  bool Reload(const std::string& name) override { return Op("Reload " + name, name); }
  bool TrimDatasetFile(const std::string& name, const std::vector<std::string>& columns) override {
    return Op("Trim " + name + " " + std::to_string(columns.size()), name);
  }
  // Passes no dataset name to Op, so generation succeeds here whatever the failing name is; a test
  // that needs it to fail overrides this method.
  bool GenCSharpDefine(const ExportCall& call) override {
    generated.push_back(call.class_name);
    if (generated_out) generated_out->push_back(call.class_name);
    return Op("Gen " + call.class_name, "");
  }
  std::vector<RegistryEntry> RegistryEntries() const override { return registry; }
  bool ExportDatabaseLocalText() override { return Op("Localize", ""); }

  std::vector<std::string> generated;
  // RunExporter takes ownership of the library it is given, so a test cannot count on reading
  // generated afterwards. This pointer lets the names reach a vector that the test itself owns.
  std::vector<std::string>* generated_out = nullptr;
  std::vector<RegistryEntry> registry;

 private:
  // Prints before it decides, so a failing operation still leaves its line and can be recognised
  // as the last thing that ran.
  bool Op(const std::string& line, const std::string& name) {
    console_.print(line);
    return name.empty() || name != failing_;
  }
  Console& console_;
  std::string failing_;
};

// Takes call numbers, which start at 1: 28 picks the element at index 27. A number outside 1 to
// the list's size would read out of bounds.
std::vector<ExportCall> Calls(std::initializer_list<int> numbers) {
  std::vector<ExportCall> out;
  for (int n : numbers) out.push_back(ExportList()[n - 1]);
  return out;
}

TEST(Exporter, EachKindOfRowIsPrecededAsTheListSays) {
  Console console = Console::Capturing();
  FakeLibrary lib(console, "");
  // 1: load; 28: trimmed; 70: reload; 89: reload
  ASSERT_TRUE(RunExportCalls(lib, Calls({1, 28, 70, 89}), console));
  std::vector<std::string> lines = console.lines();
  // Nine lines cover the four rows up to the point of interest: two for call 1, four for the
  // trimmed call 28, two for call 70 and the reload of call 89. The trimmed row is loaded, trimmed
  // and loaded anew, so that its class is generated from the file without the removed columns.
  std::vector<std::string> head(lines.begin(), lines.begin() + 9);
  EXPECT_EQ(head, (std::vector<std::string>{"Load ladder_item", "Gen Ladder_item", "Load guide", "Trim guide 4",
                                            "Reload guide", "Gen Guide", "Reload equipment", "Gen Equipment",
                                            "Reload UniqTierProperty"}));
  EXPECT_EQ(lines.back(), "Localize");
}

TEST(Exporter, StartUpLines) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> expected;
  };
  const std::string cwd = "/w/Client/Assets";
  // Without arguments the root comes from the current folder, /w/Client/Assets giving /w/Client,
  // and the database path ends in a slash. With two arguments the first is the root, its
  // backslashes turned round, and the second names the area folder with its case kept. The
  // language line appears for chs but not for CHS.
  std::vector<Case> cases = {
      {{}, {"cd: " + cwd, "cd: " + cwd, "DatabaseTool: DBLib implement by Lua", "cd: " + cwd,
            "DatabaseRoot:/w/Client/Assets/Shipdata/Database/"}},
      {{"D:\\W\\Client", "CHS"}, {"cd: " + cwd, "cd: " + cwd, "DatabaseTool: DBLib implement by Lua", "cd: " + cwd,
                                  "DatabaseRoot:D:/W/Client/Assets/Shipdata/Database/CHS"}},
      {{"/r", "chs"}, {"cd: " + cwd, "cd: " + cwd, "DatabaseTool: DBLib implement by Lua", "cd: " + cwd,
                       "current language: chs", "DatabaseRoot:/r/Assets/Shipdata/Database/chs"}},
  };
  for (const Case& c : cases) {
    Console console = Console::Capturing();
    ClientFolders seen;
    // The empty list at the end leaves no rows to run, so only the start-up and closing lines are
    // printed.
    int code = RunExporter({cwd, c.args},
                           [&](const ClientFolders& f) {
                             seen = f;
                             return std::make_unique<FakeLibrary>(console, "");
                           },
                           console, {});
    EXPECT_EQ(code, 0);
    std::vector<std::string> lines = console.lines();
    // Drops the closing lines. Should too few lines have been printed, this pads with empty ones
    // and the comparison fails.
    lines.resize(c.expected.size());
    EXPECT_EQ(lines, c.expected);
    // The folder printed must also be the one the factory received, or the log would name a
    // different place from the one used.
    EXPECT_EQ("DatabaseRoot:" + seen.database_root, c.expected.back());
  }
}

TEST(Exporter, AFailingRowStopsTheRunThere) {
  Console console = Console::Capturing();
  std::vector<std::string> generated;
  int code = RunExporter({"/w/Client", {}},
                         [&](const ClientFolders&) {
                           auto made = std::make_unique<FakeLibrary>(console, "skill");
                           made->generated_out = &generated;
                           return made;
                         },
                         console);
  EXPECT_NE(code, 0);
  // Calls 1 to 50 have generated their classes by then, and these are kept: a failure stops the
  // run but does not undo earlier rows.
  EXPECT_EQ(generated.size(), 50u);  // skill is call 51
  EXPECT_EQ(console.lines().back(), "Load skill");
  for (const std::string& line : console.lines()) {
    EXPECT_NE(line, ">>>>>");
    EXPECT_NE(line, "Localize");
  }
}

TEST(Exporter, AFailingGenerationStopsTheRunToo) {
  Console console = Console::Capturing();
  class FailingGen : public FakeLibrary {
   public:
    using FakeLibrary::FakeLibrary;
    bool GenCSharpDefine(const ExportCall& call) override {
      FakeLibrary::GenCSharpDefine(call);
      return false;
    }
  } lib(console, "");
  // The whole list is passed, so a count of one shows that the run ended at the first row.
  EXPECT_FALSE(RunExportCalls(lib, ExportList(), console));
  EXPECT_EQ(lib.generated.size(), 1u);
}

TEST(Exporter, KeyZeroWarningsThenTheListing) {
  Console console = Console::Capturing();
  FakeLibrary lib(console, "");
  // The last value of an entry marks a key 0. Gorgeous and petreborn have it and are warned about,
  // in sorted order rather than the order given here.
  lib.registry = {{"petreborn", true, true}, {"loaded", true, false}, {"Gorgeous", true, true},
                  {"achievement", true, false}, {"Accessresources", true, false}};
  ASSERT_TRUE(RunExportCalls(lib, {}, console));
  // Group letters are upper case whatever the name's own case is, so Accessresources and
  // achievement share A. The warnings stand between the first marker and the listing, and
  // localization follows the second marker.
  EXPECT_EQ(console.log(),
            ">>>>>\n\n"
            "table key must not be 0!! name = Gorgeous\n"
            "table key must not be 0!! name = petreborn\n"
            "A\t\n\tAccessresources\n\tachievement\n"
            "G\t\n\tGorgeous\n"
            "L\t\n\tloaded\n"
            "P\t\n\tpetreborn\n"
            ">>>>>\n\n"
            "Localize\n");
}

TEST(Exporter, ListingOfTheWholeRegistry) {
  std::set<std::string> names;
  for (const ExportCall& c : ExportList()) names.insert(c.dataset);
  names.insert("loaded");
  std::vector<std::string> lines = RegistryListing({names.begin(), names.end()});
  // 160 datasets and "loaded" make 161 name lines, and the 22 initial letters in use add a header
  // line each. No name begins with J, X, Y or Z.
  EXPECT_EQ(lines.size(), 183u);
  std::string headers;
  for (const std::string& line : lines)
    if (line.size() == 2 && line[1] == '\t') headers += line[0];
  EXPECT_EQ(headers, "ABCDEFGHIKLMNOPQRSTUVW");
  // Name lines start with a tab and header lines do not, so each header switches collecting on or
  // off for the names below it.
  auto group = [&](const std::string& header) {
    std::vector<std::string> out;
    bool in = false;
    for (const std::string& line : lines) {
      if (line[0] != '\t') in = line == header + "\t";
      else if (in) out.push_back(line.substr(1));
    }
    return out;
  };
  EXPECT_EQ(group("A"), (std::vector<std::string>{"Accessresources", "achievecollection", "achievement", "activity",
                                                  "activitylist", "angel_investment"}));
  // Sorting ignores case: by plain character codes, Lottery would come before ladder_1v1_reward.
  EXPECT_EQ(group("L"), (std::vector<std::string>{"ladder_1v1_reward", "ladder_item", "level_reward", "loaded",
                                                  "Lottery", "LotteryForTower"}));
}

}  // namespace
}  // namespace shipdata::desk
