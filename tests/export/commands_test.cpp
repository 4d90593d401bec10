/*
 * Runs the root and effects commands on copies of the sample client and checks what they print,
 * mostly character for character. The first argument of RunShipdata is the working folder, which
 * the tool echoes in its cd: line, so a test can also start the tool from deep inside the client.
 * For effects, a fixture adds a small effect root, and each test gets its own copy, so one may
 * delete a dataset without disturbing the other.
 */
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
  // This folder does not exist on the test machine; a root with a drive letter is still accepted
  // and printed with forward slashes.
  testing::ToolRun run = RunShipdata(copy.base(), {"root", "D:\\Work\\Client"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, "cd: " + copy.base().string() +
                         "\n"
                         "project root: D:/Work/Client\n"
                         "lua root: D:/Work/Client/Assets/Shipdata/LuaRoot\n"
                         "database root: D:/Work/Client/Assets/Shipdata/Database\n");
}

TEST(RootCommand, FindsTheRootFromTheCurrentFolder) {
  ClientCopy copy("root_cwd");
  testing::ToolRun run = RunShipdata(copy.area(), {"root"});
  std::string root = copy.root().string();
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, "cd: " + copy.area().string() + "\nproject root: " + root + "\nlua root: " + root +
                         "/Assets/Shipdata/LuaRoot\ndatabase root: " + root + "/Assets/Shipdata/Database\n");
}

class EffectsCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    fx_ = copy_.base() / "fx";
    std::filesystem::create_directories(fx_ / "qs" / "old");
    // The data uses ns_10064; its .meta file shows up in neither list. The name ns_1 is the start
    // of ns_10064 and must still count as unused, as must the empty folder old.
    for (const char* f : {"qs/ns_10064.prefab", "qs/ns_10064.prefab.meta", "qs/ns_1.prefab"}) std::ofstream(fx_ / f) << "x";
  }
  ClientCopy copy_{"effects"};
  std::filesystem::path fx_;
};

TEST_F(EffectsCommand, ListsTheSampleClientsEffects) {
  std::string area = copy_.area().string(), fx = fx_.string();
  // No carrier folder exists under fx, yet carrier effects are expected: the first list comes from
  // the data, the two after it from the disk.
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
  // The buff dataset loads before the skill dataset, so its effect could already be known when the
  // run stops; it must not be printed. The newline in the pattern tells a source line from a
  // .prefab line.
  EXPECT_EQ(run.out.find("/qs/ns_10064\n"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace shipdata
