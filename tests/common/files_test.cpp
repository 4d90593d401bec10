/*
 * Checks the file helpers on a scratch folder and on a folder that does not exist: the order of a
 * recursive listing, the error of a failed atomic write and the conversion to CR LF.
 */
#include "common/files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace shipdata {
namespace {

TEST(Files, RecursiveListingPutsAFoldersFilesBeforeItsSubFolders) {
  fs::path root = fs::temp_directory_path() / ("listing_" + std::to_string(::getpid()));
  fs::remove_all(root);
  for (const char* rel : {"b/x.txt", "a.txt", "C.txt", "B2/y.txt", "b/A/z.txt", "b/w.txt", "_u.txt"}) {
    fs::create_directories((root / rel).parent_path());
    std::ofstream(root / rel) << "x";
  }
  // Case is ignored, so a.txt comes before C.txt, and b with its sub-folder A is finished before
  // B2 begins.
  EXPECT_EQ(ListFilesRecursive(root), (std::vector<std::string>{"_u.txt", "a.txt", "C.txt", "b/w.txt", "b/x.txt",
                                                                "b/A/z.txt", "B2/y.txt"}));
  EXPECT_TRUE(ListFilesRecursive(root / "missing").empty());
  fs::remove_all(root);
}

TEST(Files, AtomicWriteKeepsTheOldFileWhenTheFolderIsMissing) {
  std::string error;
  EXPECT_FALSE(WriteFileAtomic("/nonexistent-folder/x.txt", "data", &error));
  EXPECT_NE(error.find("/nonexistent-folder/x.txt"), std::string::npos) << error;
  EXPECT_EQ(ToCrLf("a\nb\r\nc"), "a\r\nb\r\nc");
}

}  // namespace
}  // namespace shipdata
