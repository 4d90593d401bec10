// The whole export run on a client tree at real scale, against the I/O floor: reading every input file of
// the area and writing every file that the run writes, once each.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/files.h"
#include "dataset/parser.h"
#include "dataset/serializer.h"
#include "desk/export_library.h"
#include "desk/export_list.h"
#include "desk/exporter.h"

namespace {

namespace fs = std::filesystem;
using shipdata::Console;
using shipdata::dataset::Table;
using shipdata::dataset::TableRef;
using shipdata::dataset::Value;

const fs::path kSample = fs::path(SHIPDATA_SOURCE_DIR) / "Client";

// The datasets that are about 2 MB each in a real client; the others about 70 KB (about 30 MB in all).
const std::set<std::string> kLarge = {"monster", "drop", "item", "buff", "skill", "equipment", "mapsetting",
                                      "object", "drop_package", "equipdrop"};

// One synthetic record: the placeholder's own columns, then columns of every kind the datasets hold.
TableRef MakeRecord(const Table* first, int n) {
  TableRef r = Table::Make();
  if (first)
    for (const auto& [k, v] : first->entries()) r->set(k, v.is_text() ? Value(v.as_text()) : v);
  r->set(std::string_view("level"), Value(n % 100 + 1));
  r->set(std::string_view("rate"), Value(0.05 * (n % 37)));
  r->set(std::string_view("icon"), Value("icon_" + std::to_string(n)));
  r->set(std::string_view("name"), Value("@" + std::to_string((n * 7919) % 524288)));
  if (n % 10 == 0) r->set(std::string_view("desc"), Value("\xe5\x9b\xbe" + std::to_string(n)));
  TableRef list = Table::Make();
  for (int i = 0; i < 3; ++i) list->append(Value(n + i));
  r->set(std::string_view("cost"), Value(list));
  TableRef pairs = Table::Make();
  for (int i = 0; i < 2; ++i) {
    TableRef pair = Table::Make();
    pair->append(Value(1000 + i));
    pair->append(Value(n % 9 + 1));
    pairs->append(Value(pair));
  }
  r->set(std::string_view("reward"), Value(pairs));
  return r;
}

// Grows the sample file of `name` to about `bytes`, keeping its key kind and its named records.
std::string GrowDataset(const std::string& name, const std::string& text, std::size_t bytes) {
  auto parsed = shipdata::dataset::ParseChunk(text, name);
  TableRef sample = parsed.value.is_table() ? parsed.value.as_table() : Table::Make();
  TableRef grown = std::make_shared<Table>(*sample);
  const Table* first = nullptr;
  for (const Value& v : sample->array())
    if (v.is_table()) {
      first = v.as_table().get();
      break;
    }
  bool text_keys = false, two_levels = false;
  for (const auto& [k, v] : sample->entries()) {
    if (k.is_text()) text_keys = true;
    if (!first && v.is_table()) first = v.as_table().get();
  }
  if (first && first->array().size() + first->entries().size() > 0 && !first->array().empty() &&
      first->entries().empty())
    two_levels = true;
  // Records as large as the synthetic one, written in the tool layout at depth 1.
  std::size_t record_bytes = shipdata::dataset::SerializeTable(Value(MakeRecord(first, 1))).size() * 5 / 4 + 8;
  std::size_t records = bytes / record_bytes + 1;
  if (two_levels) {
    for (std::size_t g = 0; g < records / 20; ++g) {
      TableRef group = Table::Make();
      for (int m = 0; m < 20; ++m) group->append(Value(MakeRecord(nullptr, static_cast<int>(g * 20 + m))));
      grown->append(Value(group));
    }
  } else {
    for (std::size_t i = 0; i < records; ++i) {
      TableRef r = MakeRecord(first, static_cast<int>(i));
      if (text_keys)
        grown->set(Value("Key" + std::to_string(i)), Value(r));
      else
        grown->append(Value(r));
    }
  }
  return shipdata::dataset::DatasetFileText(name, Value(grown));
}

fs::path Tree() {
  static fs::path tree;
  if (!tree.empty()) return tree;
  tree = fs::temp_directory_path() / "shipdata_bench_export" / "Client";
  fs::remove_all(tree.parent_path());
  fs::create_directories(tree.parent_path());
  fs::copy(kSample, tree, fs::copy_options::recursive);
  fs::path area = tree / "Assets/Shipdata/Database/CHS";
  std::set<std::string> names;
  for (const auto& call : shipdata::desk::ExportList()) names.insert(call.dataset);
  // The calculator's datasets keep their own contents.
  for (const char* kept : {"battlePropInfo", "pet", "petLevelProperty", "petreborn", "globalsetup"}) names.erase(kept);
  for (const std::string& name : names) {
    fs::path file = area / (name + ".lua");
    auto text = shipdata::ReadFile(file);
    if (!text) continue;
    shipdata::WriteFileAtomic(file, GrowDataset(name, *text, kLarge.count(name) ? 2'000'000 : 70'000));
  }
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

int RunExport(const fs::path& root) {
  Console console = Console::Capturing();
  return shipdata::desk::RunExporter(
      {root.string(), {root.string(), "CHS"}},
      [&](const shipdata::desk::ClientFolders& folders) {
        shipdata::desk::DeskContext context;
        context.folders = folders;
        context.console = &console;
        return std::make_unique<shipdata::desk::DeskExportLibrary>(context);
      },
      console);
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
  for (auto _ : state) {
    state.PauseTiming();
    fs::path copy = FreshCopy();
    state.ResumeTiming();
    if (RunExport(copy) != 0) state.SkipWithError("the export run failed");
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
