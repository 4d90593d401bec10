#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "tool_run.h"

namespace shipdata {
namespace {

using testing::ClientCopy;
using testing::RunShipdata;

TEST(RootCommand, PrintsTheThreeFolders) {
  ClientCopy copy("root");
  // Backslashes of a desk path read as folder separators.
  testing::ToolRun run = RunShipdata(copy.base(), {"root", copy.base().string() + "\\Client"});
  const std::string root = copy.root().string();
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, "cd: " + copy.base().string() + "\nproject root: " + root + "\nlua root: " + root +
                         "/Assets/Shipdata/LuaRoot\ndatabase root: " + root + "/Assets/Shipdata/Database\n");
}

TEST(RootCommand, FindsTheRootFromTheCurrentFolder) {
  ClientCopy copy("root_cwd");
  testing::ToolRun run = RunShipdata(copy.area(), {"root"});
  std::string root = copy.root().string();
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, "cd: " + copy.area().string() + "\nproject root: " + root + "\nlua root: " + root +
                         "/Assets/Shipdata/LuaRoot\ndatabase root: " + root + "/Assets/Shipdata/Database\n");
}

TEST(Help, WrappedLinesSitUnderTheirCommandAndNameWhatIsWritten) {
  testing::ToolRun run = RunShipdata(SHIPDATA_SOURCE_DIR, {"--help"});
  EXPECT_EQ(run.exit_code, 0);
  const std::string& help = run.out;
  EXPECT_NE(help.find("  export       trim five datasets (guide, monster, item, buff, task_new), "), std::string::npos) << help;
  // Every line of the command list is a command or a continuation under the summaries' column.
  std::size_t from = help.find("commands:\n") + 10, to = help.find("\n\n", from);
  for (std::size_t at = from; at < to;) {
    std::size_t end = help.find('\n', at);
    std::string line = help.substr(at, end - at);
    EXPECT_TRUE(line.starts_with("  ") && (line[2] != ' ' || line.find_first_not_of(' ') == 15)) << line;
    at = end + 1;
  }
  for (const char* written : {"Assets/Plugins/Database", "_LocaleText.csv", "TextDef.cs", "Help.fls", "ProtocalSignature.lua"})
    EXPECT_NE(help.find(written), std::string::npos) << written;
  EXPECT_NE(help.find("L:/Client, the reference desk's default root"), std::string::npos) << help;
}

class EffectsCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    fx_ = copy_.base() / "fx";
    std::filesystem::create_directories(fx_ / "qs" / "old");
    for (const char* f : {"qs/ns_10064.prefab", "qs/ns_10064.prefab.meta", "qs/ns_1.prefab"}) std::ofstream(fx_ / f) << "x";
  }
  ClientCopy copy_{"effects"};
  std::filesystem::path fx_;
};

TEST_F(EffectsCommand, ListsTheSampleClientsEffects) {
  std::string area = copy_.area().string(), fx = fx_.string();
  testing::ToolRun run = RunShipdata(copy_.base(), {"effects", "--effect-root=" + fx, copy_.root().string(), "CHS"});
  EXPECT_EQ(run.exit_code, 0);
  // The sample's buff names qs/ns_10064, its carriers (monsters 2 to 5, type 2) the animations 1, 3, 2 and 5,
  // its skill nothing.
  EXPECT_EQ(run.out, "cd: " + copy_.base().string() +
                         "\n"
                         "DatabaseTool: DBLib implement by Lua\n"
                         "\n\n\nprint all VFX source...\n\n" +
                         area + "/buff.lua\ndataset: buff has been loaded\n" + area +
                         "/skill.lua\ndataset: skill has been loaded\n" + area +
                         "/monster.lua\ndataset: monster has been loaded\n" + fx + "/carrier/s_1\n" + fx +
                         "/carrier/s_2\n" + fx + "/carrier/s_3\n" + fx + "/carrier/s_5\n" + fx +
                         "/qs/ns_10064\n\n\n"
                         "list all used vfx at : " + fx + "\\qs\n\n" + fx + "/qs/ns_10064.prefab\n\n\n"
                         "list all unused vfx at : " + fx + "\\qs\n\n" + fx + "/qs/ns_1.prefab\n" + fx +
                         "/qs/old\n\n\n");
}

TEST_F(EffectsCommand, AMissingDatasetStopsBeforeTheLists) {
  std::filesystem::remove(copy_.area() / "skill.lua");
  testing::ToolRun run = RunShipdata(copy_.base(), {"effects", "--effect-root=" + fx_.string(), copy_.root().string(), "CHS"});
  EXPECT_NE(run.exit_code, 0);
  EXPECT_NE(run.out.find("Load lua failed: "), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("vfx at"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("/qs/ns_10064\n"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace shipdata
