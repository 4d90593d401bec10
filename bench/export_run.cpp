// The whole export run on a client tree at real scale (the sample client with the export list's datasets
// generated at real size), side by side with its I/O floor: in process against reading every input file of
// the area and writing every file that the run writes, once each (x_io_floor); as a process against a copy
// of the area folder (x_area_copy).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/files.h"
#include "desk/export_library.h"
#include "desk/export_list.h"
#include "desk/exporter.h"
#include "ratio.h"
#include "synthetic_client.h"

namespace {

namespace fs = std::filesystem;
using shipdata::Console;

const fs::path kSample = fs::path(SHIPDATA_SOURCE_DIR) / "Client";

fs::path Tree() {
  static fs::path tree;
  if (!tree.empty()) return tree;
  std::vector<std::string> calls;
  for (const auto& call : shipdata::desk::ExportList()) calls.push_back(call.dataset);
  fs::path base = fs::temp_directory_path() / "shipdata_bench_export";
  fs::remove_all(base);
  tree = shipdata::bench::WriteSyntheticExportTree(kSample, base / "Client", shipdata::bench::SyntheticExportNames(calls));
  return tree;
}

// A fresh copy of the tree (the run rewrites files in place).
fs::path FreshCopy() {
  fs::path copy = Tree().parent_path() / "run" / "Client";
  fs::remove_all(copy.parent_path());
  fs::create_directories(copy.parent_path());
  fs::copy(Tree(), copy, fs::copy_options::recursive);
  return copy;
}

// As `shipdata export` runs it: the loaded registry is handed back rather than freed inside the run.
int RunExport(const fs::path& root, std::unique_ptr<shipdata::desk::ExportLibrary>* keep = nullptr) {
  Console console = Console::Capturing();
  return shipdata::desk::RunExporter(
      {root.string(), {root.string(), "CHS"}},
      [&](const shipdata::desk::ClientFolders& folders) {
        shipdata::desk::DeskContext context;
        context.folders = folders;
        context.console = &console;
        return std::make_unique<shipdata::desk::DeskExportLibrary>(context);
      },
      console, shipdata::desk::ExportList(), keep);
}

std::map<std::string, std::string> Snapshot(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const std::string& rel : shipdata::ListFilesRecursive(root)) files[rel] = *shipdata::ReadFile(root / rel);
  return files;
}

// What one run writes: every file it creates or changes, with its final bytes.
const std::map<std::string, std::string>& Outputs() {
  static std::map<std::string, std::string> outputs;
  if (!outputs.empty()) return outputs;
  std::map<std::string, std::string> before = Snapshot(Tree());
  fs::path copy = FreshCopy();
  RunExport(copy);
  for (auto& [rel, bytes] : Snapshot(copy)) {
    auto old = before.find(rel);
    if (old == before.end() || old->second != bytes) outputs[rel] = bytes;
  }
  return outputs;
}

std::size_t TreeBytes() {
  std::size_t n = 0;
  for (auto& [rel, bytes] : Snapshot(Tree() / "Assets/Shipdata/Database/CHS")) n += bytes.size();
  return n;
}

// Runs a program to its end (argv[0] is its path); false when it fails.
bool Spawn(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  return rc == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// In process: the run against reading every input of the area and writing every file the run writes.
void BM_ExportRun(benchmark::State& state) {
  const auto& outputs = Outputs();
  std::unique_ptr<shipdata::desk::ExportLibrary> kept;
  fs::path copy;
  bool failed = false;
  shipdata::bench::Side run([&] { failed = RunExport(copy, &kept) != 0 || failed; }, [&] { copy = FreshCopy(); },
                            [&] { kept.reset(); });
  shipdata::bench::Side floor(
      [&] {
        std::size_t read = 0;
        fs::path area = copy / "Assets/Shipdata/Database/CHS";
        for (const std::string& rel : shipdata::ListFilesRecursive(area))
          read += shipdata::ReadFile(area / rel)->size();
        for (const auto& [rel, bytes] : outputs) shipdata::WriteFileAtomic(copy / rel, bytes);
        benchmark::DoNotOptimize(read);
      },
      [&] { copy = FreshCopy(); });
  shipdata::bench::MeasureRatio(state, run, floor, "x_io_floor", shipdata::bench::Ratio::OursOverOther);
  if (failed) state.SkipWithError("the export run failed");
  state.counters["area_MB"] = static_cast<double>(TreeBytes()) / 1e6;
  state.counters["files_written"] = static_cast<double>(outputs.size());
}
BENCHMARK(BM_ExportRun)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

// Whole process: `shipdata export` against `cp -r` of the area folder.
void BM_ExportProcess(benchmark::State& state) {
  fs::path copy;
  bool failed = false;
  const std::string program = SHIPDATA_BINARY_DIR "/shipdata";
  shipdata::bench::Side run([&] { failed = !Spawn({program, "export", copy.string(), "CHS"}) || failed; },
                            [&] { copy = FreshCopy(); });
  shipdata::bench::Side area_copy(
      [&] {
        fs::path area = copy / "Assets/Shipdata/Database/CHS";
        failed = !Spawn({"cp", "-r", area.string(), (copy / "area_copy").string()}) || failed;
      },
      [&] { copy = FreshCopy(); });
  shipdata::bench::MeasureRatio(state, run, area_copy, "x_area_copy", shipdata::bench::Ratio::OursOverOther);
  if (failed) state.SkipWithError("a run failed");
}
BENCHMARK(BM_ExportProcess)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
