// The desk tools leave the cutscene files alone: no export call names one, no reader class is made for one,
// and three export runs on the sample client keep the Cutscene folder byte for byte.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "common/files.h"
#include "desk/export_list.h"
#include "tool_run.h"

namespace shipdata {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> Folder(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const std::string& rel : ListFilesRecursive(root)) files[rel] = ReadFile(root / rel).value_or("");
  return files;
}

TEST(CutsceneFolder, ExportRunsKeepItByteForByte) {
  for (const desk::ExportCall& call : desk::ExportList()) EXPECT_NE(call.dataset.rfind("Sequence_", 0), 0u) << call.dataset;
  testing::ClientCopy copy("cutscene_folder");
  const fs::path folder = copy.root() / "Assets/Shipdata/Cutscene";
  const std::map<std::string, std::string> given = Folder(fs::path(SHIPDATA_SOURCE_DIR) / "Client/Assets/Shipdata/Cutscene");
  ASSERT_EQ(given.size(), 21u);  // twenty sequences and the helper script
  for (int run = 1; run <= 3; ++run) {
    testing::ToolRun r = testing::RunShipdata(copy.base(), {"export", copy.root().string(), "CHS"});
    ASSERT_EQ(r.exit_code, 0) << r.out;
    EXPECT_TRUE(Folder(folder) == given) << "run " << run << " changed the Cutscene folder";
    for (const std::string& name : ListFolder(copy.classes())) EXPECT_EQ(name.rfind("Sequence", 0), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace shipdata
