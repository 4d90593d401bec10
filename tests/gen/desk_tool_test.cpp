// The desk tool meets a class folder it cannot write: the old class file stays byte for byte, one message
// names the file, and the tool exits non-zero.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/files.h"
#include "export/tool_run.h"
#include "gen/temp_folder.h"

namespace shipdata {
namespace {

namespace fs = std::filesystem;

// Hands the whole copy to the user that RunWithoutRoot runs as, so only the class folder is locked.
void GiveAway(const fs::path& base) {
  if (geteuid() != 0) return;
  ASSERT_EQ(::chown(base.c_str(), 65534, 65534), 0);
  for (const auto& e : fs::recursive_directory_iterator(base)) ASSERT_EQ(::lchown(e.path().c_str(), 65534, 65534), 0);
}

struct LockedCase {
  const char* label;
  bool remove;  // the folder is missing; otherwise it is read-only and holds an earlier class
};

class LockedClassFolder : public ::testing::TestWithParam<LockedCase> {};

TEST_P(LockedClassFolder, ExportFailsAndKeepsTheOldClass) {
  testing::ClientCopy copy(std::string("gen_locked_") + GetParam().label);
  const fs::path old_class = copy.classes() / "Ladder_item.cs";
  const std::string old_text = "// an earlier class\r\n";
  fs::create_directories(copy.classes());
  ASSERT_TRUE(WriteFileAtomic(old_class, old_text));
  const std::vector<std::string> listed = ListFolder(copy.classes());
  GiveAway(copy.base());
  if (GetParam().remove)
    fs::remove_all(copy.classes());
  else
    fs::permissions(copy.classes(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                        fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  testing::TempFolder report;
  ::chmod(report.path().c_str(), 0777);
  const fs::path out_file = report.path() / "out.txt";
  int exit_code = testing::RunWithoutRoot([&] {
    testing::ToolRun run = testing::RunShipdata(copy.base(), {"export", copy.root().string(), "CHS"});
    WriteFileAtomic(out_file, run.log);
    return run.exit_code;
  });
  std::error_code ignored;
  fs::permissions(copy.classes(), fs::perms::owner_all, ignored);
  std::string out = ReadFile(out_file).value_or("");
  EXPECT_NE(exit_code, 0) << out;
  const std::string path = copy.root().string() + "/Assets/Plugins/Database/Ladder_item.cs";
  std::size_t first = out.find(path);
  EXPECT_NE(first, std::string::npos) << out;
  EXPECT_EQ(out.find(path, first + 1), std::string::npos) << "one message:\n" << out;
  EXPECT_EQ(out.find("write Ladder_item.cs file completed"), std::string::npos) << out;
  if (!GetParam().remove) {
    EXPECT_EQ(ReadFile(old_class).value_or(""), old_text);
    EXPECT_EQ(ListFolder(copy.classes()), listed);  // no temporary file left behind
  }
}

INSTANTIATE_TEST_SUITE_P(Folders, LockedClassFolder,
                         ::testing::Values(LockedCase{"read_only", false}, LockedCase{"missing", true}),
                         [](const ::testing::TestParamInfo<LockedCase>& info) { return info.param.label; });

}  // namespace
}  // namespace shipdata
