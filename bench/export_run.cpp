// The whole export run on a client tree at real scale (the sample client with the export list's datasets
// generated at real size), against the I/O floor: reading every input file of the area and writing every
// file that the run writes, once each.
#include <benchmark/benchmark.h>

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

void BM_ExportRun(benchmark::State& state) {
  Outputs();
  std::unique_ptr<shipdata::desk::ExportLibrary> kept;
  for (auto _ : state) {
    state.PauseTiming();
    kept.reset();
    fs::path copy = FreshCopy();
    state.ResumeTiming();
    if (RunExport(copy, &kept) != 0) {
      state.SkipWithError("the export run failed");
      break;
    }
  }
  state.counters["area_MB"] = static_cast<double>(TreeBytes()) / 1e6;
  state.counters["files_written"] = static_cast<double>(Outputs().size());
}

void BM_IoFloor(benchmark::State& state) {
  const auto& outputs = Outputs();
  for (auto _ : state) {
    state.PauseTiming();
    fs::path copy = FreshCopy();
    state.ResumeTiming();
    std::size_t read = 0;
    fs::path area = copy / "Assets/Shipdata/Database/CHS";
    for (const std::string& rel : shipdata::ListFilesRecursive(area)) read += shipdata::ReadFile(area / rel)->size();
    for (const auto& [rel, bytes] : outputs) shipdata::WriteFileAtomic(copy / rel, bytes);
    benchmark::DoNotOptimize(read);
  }
}

BENCHMARK(BM_ExportRun)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_IoFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
