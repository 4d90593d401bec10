/*
 * Runs DiscoverRoot over a table of cases, each giving a variant, a current folder and command
 * arguments, and checks the folders it returns and the lines it prints. The parameterised test
 * compares root, area and database folder with the row, and derives the script and code folders
 * from the expected root. A capturing console lets it read back the printed lines and the number
 * of pauses. A separate test ties CurrentFolder to the file system.
 */
#include "desk/root.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace shipdata::desk {
namespace {

using Lines = std::vector<std::string>;

struct RootCase {
  const char* title;
  RootVariant variant;
  // nullopt stands for a run in which no current folder is asked for; the row that uses it prints
  // no "cd:" line and gets the default root.
  std::optional<std::string> current_folder;
  // How many are needed depends on the variant: the tool, exporter and localize rows use root and
  // area only when both are present, while the project root and signature rows take a lone
  // argument as the root.
  std::vector<std::string> arguments;
  // Expected folders and printed lines.
  std::string root;
  std::string area;
  // The tool, exporter and localize variants append "/" and the area, so an empty area leaves a
  // closing slash; ProjectRoot and NetProtoVergen have no area and end at Database.
  std::string database_root;
  // The exact lines in order. The "cd:" line shows the folder as it was given, backslashes
  // included.
  Lines printed;
};

void PrintTo(const RootCase& c, std::ostream* os) { *os << c.title; }

class RootDiscovery : public ::testing::TestWithParam<RootCase> {};

TEST_P(RootDiscovery, FoldersAndPrintedLines) {
  const RootCase& c = GetParam();
  Console console = Console::Capturing();
  ClientFolders f = DiscoverRoot(c.variant, RootInput{c.current_folder, c.arguments}, console);
  EXPECT_EQ(f.root, c.root);
  EXPECT_EQ(f.area, c.area);
  EXPECT_EQ(f.database_root, c.database_root);
  EXPECT_EQ(f.lua_root, c.root + "/Assets/Shipdata/LuaRoot");
  EXPECT_EQ(f.database_code_root, c.root + "/Assets/Plugins/Database");
  EXPECT_EQ(console.lines(), c.printed);
  // Even a row that falls back to the default root must not pause.
  EXPECT_EQ(console.pauses(), 0);
}

// Has backslashes and the word Client, so it covers both the search and the turning of slashes:
// the root is cut right after Client, giving D:/Work/Client.
const char kWinTools[] = R"(D:\Work\Client\Tools)";
// Contains neither Client nor Tool, which is what sends a row without usable arguments to
// L:/Client.
const char kNoClient[] = "/home/dev/project";

// The search takes the first match, even inside a longer word: /srv/Clientele/client/Client is cut
// to /srv/Client. The signature variant falls back to the word Tool: D:\proj\Tools\NetProto is cut
// after Tool and gets /../Client, and the .. stays in the result.
INSTANTIATE_TEST_SUITE_P(
    AllVariants, RootDiscovery,
    ::testing::Values(
        RootCase{"tool: Client found in a Windows folder, backslashes turned", RootVariant::DatabaseTool, kWinTools,
                 {}, "D:/Work/Client", "", "D:/Work/Client/Assets/Shipdata/Database/",
                 {R"(cd: D:\Work\Client\Tools)"}},
        RootCase{"tool: no Client gives the default root and a folder ending in /", RootVariant::DatabaseTool,
                 kNoClient, {}, "L:/Client", "", "L:/Client/Assets/Shipdata/Database/",
                 {"cd: /home/dev/project"}},
        RootCase{"tool: the first occurrence of Client, case matters", RootVariant::DatabaseTool,
                 "/srv/Clientele/client/Client", {}, "/srv/Client", "", "/srv/Client/Assets/Shipdata/Database/",
                 {"cd: /srv/Clientele/client/Client"}},
        RootCase{"tool: one argument alone changes nothing", RootVariant::DatabaseTool, kNoClient,
                 {"E:/Other/Client"}, "L:/Client", "", "L:/Client/Assets/Shipdata/Database/",
                 {"cd: /home/dev/project"}},
        RootCase{"tool: two arguments give root and area", RootVariant::DatabaseTool, kWinTools,
                 {R"(E:\Game\Client)", "CHS"}, "E:/Game/Client", "CHS", "E:/Game/Client/Assets/Shipdata/Database/CHS",
                 {R"(cd: D:\Work\Client\Tools)"}},
        RootCase{"tool: in the game no current folder is asked", RootVariant::DatabaseTool, std::nullopt, {},
                 "L:/Client", "", "L:/Client/Assets/Shipdata/Database/", {}},
        RootCase{"exporter: two arguments", RootVariant::DatabaseExporter, kNoClient, {"/c/Client", "XMT"},
                 "/c/Client", "XMT", "/c/Client/Assets/Shipdata/Database/XMT", {"cd: /home/dev/project"}},
        RootCase{"exporter: one argument ignored", RootVariant::DatabaseExporter, kWinTools, {"/c/Client"},
                 "D:/Work/Client", "", "D:/Work/Client/Assets/Shipdata/Database/", {R"(cd: D:\Work\Client\Tools)"}},
        RootCase{"localize: two arguments", RootVariant::LocalizeDatabase, kWinTools, {"/c/Client", "CHS"},
                 "/c/Client", "CHS", "/c/Client/Assets/Shipdata/Database/CHS", {R"(cd: D:\Work\Client\Tools)"}},
        RootCase{"localize: no arguments, no Client", RootVariant::LocalizeDatabase, kNoClient, {}, "L:/Client", "",
                 "L:/Client/Assets/Shipdata/Database/", {"cd: /home/dev/project"}},
        RootCase{"project root: one argument is the root", RootVariant::ProjectRoot, kNoClient,
                 {R"(D:\Work\Client)"}, "D:/Work/Client", "", "D:/Work/Client/Assets/Shipdata/Database",
                 {"cd: /home/dev/project", "project root: D:/Work/Client",
                  "lua root: D:/Work/Client/Assets/Shipdata/LuaRoot",
                  "database root: D:/Work/Client/Assets/Shipdata/Database"}},
        RootCase{"project root: a second argument is no area", RootVariant::ProjectRoot, kWinTools,
                 {"/r/Client", "CHS"}, "/r/Client", "", "/r/Client/Assets/Shipdata/Database",
                 {R"(cd: D:\Work\Client\Tools)", "project root: /r/Client", "lua root: /r/Client/Assets/Shipdata/LuaRoot",
                  "database root: /r/Client/Assets/Shipdata/Database"}},
        RootCase{"project root: no Client, no argument", RootVariant::ProjectRoot, kNoClient, {}, "L:/Client", "",
                 "L:/Client/Assets/Shipdata/Database",
                 {"cd: /home/dev/project", "project root: L:/Client", "lua root: L:/Client/Assets/Shipdata/LuaRoot",
                  "database root: L:/Client/Assets/Shipdata/Database"}},
        RootCase{"signatures: the Tool rule, root printed before backslashes turn", RootVariant::NetProtoVergen,
                 R"(D:\proj\Tools\NetProto)", {}, "D:/proj/Tool/../Client", "",
                 "D:/proj/Tool/../Client/Assets/Shipdata/Database",
                 {R"(cd: D:\proj\Tools\NetProto)", R"(D:\proj\Tool/../Client)"}},
        RootCase{"signatures: Client wins over Tool", RootVariant::NetProtoVergen, R"(D:\Tool\Client\x)", {},
                 "D:/Tool/Client", "", "D:/Tool/Client/Assets/Shipdata/Database",
                 {R"(cd: D:\Tool\Client\x)", R"(D:\Tool\Client)"}},
        RootCase{"signatures: neither word keeps the default", RootVariant::NetProtoVergen, kNoClient, {},
                 "L:/Client", "", "L:/Client/Assets/Shipdata/Database", {"cd: /home/dev/project", "L:/Client"}},
        RootCase{"signatures: one argument is the root", RootVariant::NetProtoVergen, kNoClient, {R"(C:\g\Client)"},
                 "C:/g/Client", "", "C:/g/Client/Assets/Shipdata/Database",
                 {"cd: /home/dev/project", R"(C:\g\Client)"}}));

TEST(RootDiscovery, CurrentFolderIsTheFileSystems) {
  // Holds whatever folder the test is started from, as both sides ask at run time.
  EXPECT_EQ(CurrentFolder(), std::filesystem::current_path().string());
}

}  // namespace
}  // namespace shipdata::desk
