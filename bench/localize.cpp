// The localization pass over the synthetic real-scale tree (about 200 datasets, 30 MB), each run on a fresh
// copy of the tree as it arrives, side by side with the I/O floor: reading every dataset file and writing it
// once.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "common/console.h"
#include "common/files.h"
#include "desk/localize_desk.h"
#include "ratio.h"
#include "synthetic_client.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Pristine() {
  static fs::path root;
  if (root.empty()) {
    root = fs::temp_directory_path() / "shipdata_bench_localize" / "pristine";
    fs::remove_all(root);
    shipdata::bench::WriteSyntheticClient(root);
  }
  return root;
}

fs::path FreshCopy() {
  fs::path work = Pristine().parent_path() / "work";
  fs::remove_all(work);
  fs::copy(Pristine(), work, fs::copy_options::recursive);
  return work;
}

// The pass against reading every dataset file and writing it once, side by side (x_io_floor).
void BM_LocalizationPass(benchmark::State& state) {
  fs::path root;
  bool failed = false;
  shipdata::bench::Side pass(
      [&] {
        shipdata::Console console = shipdata::Console::Capturing();
        shipdata::desk::DeskContext context{shipdata::desk::FoldersOf(root.string(), "CHS"), &console};
        shipdata::desk::DatasetLoader loader(context);
        shipdata::desk::LocalizeContext run = shipdata::desk::LocalizeContextOf(loader);
        shipdata::desk::ReadAheadArea(loader, run);
        failed = !shipdata::desk::ExportDatabaseLocalText(run, true, true) || failed;
      },
      [&] { root = FreshCopy(); });
  shipdata::bench::Side floor(
      [&] {
        fs::path area = root / "Assets/Shipdata/Database/CHS";
        for (const std::string& rel : shipdata::ListFilesRecursive(area)) {
          auto bytes = shipdata::ReadFile(area / rel);
          if (bytes) shipdata::WriteFileAtomic(area / rel, *bytes);
        }
      },
      [&] { root = FreshCopy(); });
  shipdata::bench::MeasureRatio(state, pass, floor, "x_io_floor", shipdata::bench::Ratio::OursOverOther);
  if (failed) state.SkipWithError("the pass failed");
}
BENCHMARK(BM_LocalizationPass)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
