// The whole desk run on the real-scale synthetic tree (the sample client with the export list's datasets
// generated at real size, some in the upstream layout, some made of rows of short texts): every file it writes
// and its log must stay byte for byte what the stored checksum list says. The list was taken from the run
// before the loader, parser and trims were tuned for speed, so any change of output shows here.
//
// After an intended change of output (new datasets in the export list, new sample data), rewrite the list:
//   SHIPDATA_UPDATE_CHECKSUMS=1 build/release/test_export --gtest_filter='SyntheticDeskRun.*'
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../../bench/synthetic_client.h"
#include "common/files.h"
#include "desk/export_list.h"
#include "tool_run.h"

namespace shipdata {
namespace {

namespace fs = std::filesystem;

const fs::path kChecksums = fs::path(SHIPDATA_SOURCE_DIR) / "tests/export/fixtures/synthetic_export.sums";

// 64-bit FNV-1a: enough to tell any changed byte, and the list stays readable.
std::string Checksum(const std::string& bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
  return buf;
}

std::map<std::string, std::string> Snapshot(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const std::string& rel : ListFilesRecursive(root)) files[rel] = ReadFile(root / rel).value_or("");
  return files;
}

// "CHECKSUM SIZE PATH" per file the run created or changed, then the same for its log (as "<log>", with
// the location of the tree's folder replaced by "BASE").
std::string ChecksumList(const std::map<std::string, std::string>& before, const fs::path& root,
                         std::string log) {
  std::ostringstream out;
  for (const auto& [rel, bytes] : Snapshot(root)) {
    auto old = before.find(rel);
    if (old != before.end() && old->second == bytes) continue;
    out << Checksum(bytes) << ' ' << bytes.size() << ' ' << rel << '\n';
  }
  const std::string where = root.parent_path().string();
  for (std::size_t at = 0; (at = log.find(where, at)) != std::string::npos; at += 4) log.replace(at, where.size(), "BASE");
  out << Checksum(log) << ' ' << log.size() << " <log>\n";
  return out.str();
}

TEST(SyntheticDeskRun, EveryOutputMatchesTheStoredChecksums) {
  fs::path base = fs::temp_directory_path() / ("shipdata_synthetic_run_" + std::to_string(::getpid()));
  std::vector<std::string> calls;
  for (const desk::ExportCall& call : desk::ExportList()) calls.push_back(call.dataset);
  fs::path root = bench::WriteSyntheticExportTree(fs::path(SHIPDATA_SOURCE_DIR) / "Client", base / "Client",
                                                  bench::SyntheticExportNames(calls));
  std::map<std::string, std::string> before = Snapshot(root);

  testing::ToolRun run = testing::RunShipdata(base, {"export", root.string(), "CHS"});
  ASSERT_EQ(run.exit_code, 0) << run.out.substr(run.out.size() > 4000 ? run.out.size() - 4000 : 0);
  std::string list = ChecksumList(before, root, run.out);
  fs::remove_all(base);

  if (std::getenv("SHIPDATA_UPDATE_CHECKSUMS")) {
    ASSERT_TRUE(WriteFileAtomic(kChecksums, list));
    GTEST_SKIP() << "wrote " << kChecksums;
  }
  std::optional<std::string> stored = ReadFile(kChecksums);
  ASSERT_TRUE(stored) << kChecksums;
  EXPECT_EQ(list, *stored);
}

}  // namespace
}  // namespace shipdata
