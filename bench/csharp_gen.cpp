// The reader classes of a real-scale tree: the 160 classes of the export list, each generated from one
// dataset of the generated tree (the largest ones included), against parsing the same files.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/console.h"
#include "dataset/parser.h"
#include "desk/csharp_gen.h"
#include "desk/export_list.h"
#include "synthetic_client.h"

namespace {

namespace fs = std::filesystem;
using shipdata::Console;
using shipdata::dataset::Value;
using shipdata::desk::CSharpDefineOptions;

struct Job {
  std::string text;  // the dataset file
  Value dataset;     // as the loader gives it
  CSharpDefineOptions options;
};

// One job per distinct dataset of the export list (its last call's options), on the files of the tree.
const std::vector<Job>& Jobs() {
  static std::vector<Job> jobs;
  if (!jobs.empty()) return jobs;
  std::map<std::string, const shipdata::desk::ExportCall*> calls;
  for (const auto& call : shipdata::desk::ExportList()) calls[call.dataset] = &call;
  std::vector<shipdata::bench::SyntheticFile> files = shipdata::bench::SyntheticClient();
  std::size_t i = 0;
  for (const auto& [name, call] : calls) {
    if (i == files.size()) break;
    Job job;
    job.text = std::move(files[i++].text);
    shipdata::dataset::ParseResult r = shipdata::dataset::ParseChunk(job.text, name);
    job.dataset = r.value;
    job.dataset.as_table()->set(Value("__name"), Value(name));
    job.options.datasetName = call->class_name;
    job.options.containId = call->contain_id;
    job.options.needCache = call->need_cache;
    job.options.gcCache = call->gc_cache;
    jobs.push_back(std::move(job));
  }
  return jobs;
}

std::size_t TextBytes() {
  std::size_t n = 0;
  for (const Job& j : Jobs()) n += j.text.size();
  return n;
}

void BM_RenderClasses(benchmark::State& state) {
  const auto& jobs = Jobs();
  std::size_t classes = 0;
  for (auto _ : state) {
    Console console = Console::Capturing();
    classes = 0;
    for (const Job& j : jobs) classes += shipdata::desk::RenderReaderClass(j.dataset, j.options, console) ? 1 : 0;
  }
  state.counters["classes"] = static_cast<double>(classes);
  state.counters["datasets_MB"] = static_cast<double>(TextBytes()) / 1e6;
}

void BM_WriteClasses(benchmark::State& state) {
  const auto& jobs = Jobs();
  fs::path folder = fs::temp_directory_path() / "shipdata_bench_csharp";
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (auto _ : state) {
    Console console = Console::Capturing();
    for (const Job& j : jobs) {
      CSharpDefineOptions o = j.options;
      o.tofile = true;
      if (shipdata::desk::GenCSharpDefine(j.dataset, o, folder.string(), console) !=
          shipdata::desk::GenResult::Written)
        state.SkipWithError("a class was not written");
    }
  }
  fs::remove_all(folder);
}

// The reference beside it: reading the same dataset files into values.
void BM_ParseDatasets(benchmark::State& state) {
  const auto& jobs = Jobs();
  for (auto _ : state)
    for (const Job& j : jobs) benchmark::DoNotOptimize(shipdata::dataset::ParseChunk(j.text, "bench"));
}

BENCHMARK(BM_RenderClasses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteClasses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseDatasets)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
