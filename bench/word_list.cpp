// The largest dataset of the sample client, the in-game banned-word list (about 2 MB, 30385 records): read by
// the desk parser against the VM running it as a chunk, and its reader class generated.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "common/console.h"
#include "common/files.h"
#include "dataset/parser.h"
#include "desk/csharp_gen.h"
#include "desk/export_list.h"
#include "lua/vm.h"

namespace {

using namespace shipdata;

const std::string kName = "offstringingame";

const std::string& ListText() {
  static const std::string text =
      ReadFile(std::string(SHIPDATA_SOURCE_DIR) + "/Client/Assets/Shipdata/Database/CHS/" + kName + ".lua").value_or("");
  return text;
}

void BM_WordListDeskParser(benchmark::State& state) {
  const std::string& text = ListText();
  for (auto _ : state) {
    dataset::ParseResult r = dataset::ParseChunk(text, kName);
    if (r.status != dataset::ParseStatus::Ok) {
      state.SkipWithError(r.error.c_str());
      return;
    }
    benchmark::DoNotOptimize(r.value);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_WordListDeskParser)->Unit(benchmark::kMillisecond);

// The chunk run in a fresh VM each time, its table kept; closing the VM is outside the measured time.
void BM_WordListVmChunk(benchmark::State& state) {
  const std::string& text = ListText();
  for (auto _ : state) {
    Console console = Console::Capturing();
    auto vm = std::make_unique<lua::State>(&console);
    lua_State* L = vm->get();
    if (luaL_loadbuffer(L, text.data(), text.size(), "@offstringingame.lua") != 0 || lua_pcall(L, 0, 1, 0) != 0) {
      state.SkipWithError(lua_tostring(L, -1));
      return;
    }
    state.PauseTiming();
    vm.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_WordListVmChunk)->Unit(benchmark::kMillisecond);

// The class as the export list's call generates it: every record scanned for its fields.
void BM_WordListClass(benchmark::State& state) {
  dataset::Value ds = dataset::ParseChunk(ListText(), kName).value;
  ds.as_table()->set(dataset::Value("__name"), dataset::Value(kName));
  desk::CSharpDefineOptions options;
  for (const desk::ExportCall& call : desk::ExportList()) {
    if (call.dataset != kName) continue;
    options.datasetName = call.class_name;
    options.containId = call.contain_id;
    options.needCache = call.need_cache;
    options.gcCache = call.gc_cache;
  }
  for (auto _ : state) {
    Console console = Console::Capturing();
    auto cls = desk::RenderReaderClass(ds, options, console);
    if (!cls) {
      state.SkipWithError("no class");
      return;
    }
    benchmark::DoNotOptimize(cls->text);
  }
}
BENCHMARK(BM_WordListClass)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
