// Parsing dataset text against the VM's own loader (luaL_loadbuffer plus pcall on a fresh state), side by
// side over the same texts, with the ratio as the counter x_vm: generated 2 MB datasets in the tool layout,
// the upstream layout and made of rows of short texts, and the whole generated client tree. Serializing too.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "dataset/parser.h"
#include "dataset/serializer.h"
#include "lua/bridge.h"
#include "lua/vm.h"
#include "ratio.h"
#include "synthetic_client.h"

// Heap bytes in use, for the memory of a parsed tree: the pools' blocks in use rather than their chunks.
static long long HeapInUse() {
  struct mallinfo2 m = mallinfo2();
  return static_cast<long long>(m.uordblks + m.hblkhd) - shipdata::dataset::detail::PoolChunkBytes() +
         shipdata::dataset::detail::PoolBytesInUse();
}

namespace {

using namespace shipdata;

// The 2 MB texts: 0 the tool layout, 1 the upstream layout, 2 rows of short texts (tool layout).
const std::string& Big(int64_t which) {
  static const std::string tool = bench::SyntheticDataset("big", 2u << 20, false, 7);
  static const std::string up = bench::SyntheticDataset("big", 2u << 20, true, 7);
  static const std::string words = bench::SyntheticDataset("big", 2u << 20, false, 7, true);
  return which == 0 ? tool : which == 1 ? up : words;
}

const std::vector<bench::SyntheticFile>& Tree() {
  static const std::vector<bench::SyntheticFile> files = bench::SyntheticClient();
  return files;
}

std::size_t TreeBytes() {
  std::size_t n = 0;
  for (const auto& f : Tree()) n += f.text.size();
  return n;
}

// The texts of one measure: arg 0-2 one 2 MB text (see Big), arg 3 every file of the tree.
std::vector<const std::string*> Texts(int64_t arg) {
  std::vector<const std::string*> texts;
  if (arg < 3) texts.push_back(&Big(arg));
  else
    for (const auto& f : Tree()) texts.push_back(&f.text);
  return texts;
}

std::size_t Bytes(const std::vector<const std::string*>& texts) {
  std::size_t n = 0;
  for (const std::string* t : texts) n += t->size();
  return n;
}

void VmLoad(lua_State* L, const std::string& text) {
  if (luaL_loadbuffer(L, text.data(), text.size(), "=bench") != 0 || lua_pcall(L, 0, 1, 0) != 0) std::abort();
}

// The VM's loader on a fresh state per text, closed outside the timing.
bench::Side VmSide(const std::vector<const std::string*>& texts, lua_State** L) {
  bench::Side side;
  side.pieces = texts.size();
  side.piece = [&texts, L](std::size_t i) {
    const std::string* text = texts[i];
    return bench::Side([L, text] { VmLoad(*L, *text); }, [L] { *L = luaL_newstate(); }, [L] { lua_close(*L); });
  };
  return side;
}

// Bytes the VM holds for the chunk's result (after a full collection), per byte of text.
double VmMemoryPerByte(const std::string& text) {
  lua_State* L = luaL_newstate();
  lua_gc(L, LUA_GCCOLLECT, 0);
  int base = lua_gc(L, LUA_GCCOUNT, 0) * 1024 + lua_gc(L, LUA_GCCOUNTB, 0);
  VmLoad(L, text);
  lua_gc(L, LUA_GCCOLLECT, 0);
  int used = lua_gc(L, LUA_GCCOUNT, 0) * 1024 + lua_gc(L, LUA_GCCOUNTB, 0);
  lua_close(L);
  return static_cast<double>(used - base) / static_cast<double>(text.size());
}

void SetBytes(benchmark::State& state, std::size_t bytes) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

// Parse to values against the VM loader, side by side; memory of the parsed tree against the VM's.
void BM_ParseValues(benchmark::State& state) {
  std::vector<const std::string*> texts = Texts(state.range(0));
  std::vector<dataset::ParseResult> results(texts.size());
  bench::Side ours;
  ours.pieces = texts.size();
  ours.piece = [&](std::size_t i) {
    return bench::Side(
        [&, i] {
          results[i] = dataset::ParseChunk(*texts[i], "bench");
          if (results[i].status != dataset::ParseStatus::Ok) std::abort();
        },
        [] {}, [&, i] { results[i] = dataset::ParseResult(); });
  };
  lua_State* L = nullptr;
  bench::MeasureRatio(state, ours, VmSide(texts, &L), "x_vm");
  SetBytes(state, Bytes(texts));
  long long before = HeapInUse();
  for (std::size_t i = 0; i < texts.size(); ++i) results[i] = dataset::ParseChunk(*texts[i], "bench");
  state.counters["memory_per_byte"] = static_cast<double>(HeapInUse() - before) / static_cast<double>(Bytes(texts));
  double vm = 0;
  for (const std::string* t : texts) vm += VmMemoryPerByte(*t) * static_cast<double>(t->size());
  state.counters["vm_memory_per_byte"] = vm / static_cast<double>(Bytes(texts));
}
BENCHMARK(BM_ParseValues)->ArgName("tool_upstream_words_tree")->Arg(0)->Arg(1)->Arg(2)->Iterations(9)->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseValues)->ArgName("tool_upstream_words_tree")->Arg(3)->Iterations(5)->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Parse straight into Lua tables against the VM loader, each on a fresh state.
void BM_ParseToLua(benchmark::State& state) {
  std::vector<const std::string*> texts = Texts(state.range(0));
  lua_State* ours_state = nullptr;
  bench::Side ours;
  ours.pieces = texts.size();
  ours.piece = [&](std::size_t i) {
    const std::string* text = texts[i];
    lua_State** L = &ours_state;
    return bench::Side(
        [L, text] {
          if (lua::ParseChunkToLua(*L, *text, "bench", nullptr) != dataset::ParseStatus::Ok) std::abort();
        },
        [L] { *L = luaL_newstate(); }, [L] { lua_close(*L); });
  };
  lua_State* L = nullptr;
  bench::MeasureRatio(state, ours, VmSide(texts, &L), "x_vm");
  SetBytes(state, Bytes(texts));
}
BENCHMARK(BM_ParseToLua)->ArgName("tool_upstream_words_tree")->Arg(0)->Arg(1)->Arg(2)->Iterations(9)->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseToLua)->ArgName("tool_upstream_words_tree")->Arg(3)->Iterations(5)->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_Serialize2MB(benchmark::State& state) {
  dataset::ParseResult r = dataset::ParseChunk(Big(0), "bench");
  dataset::SerializeOptions o;
  o.campact = state.range(0) != 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string text = dataset::SerializeTable(r.value, o);
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_Serialize2MB)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SerializeTree(benchmark::State& state) {
  std::vector<dataset::Value> values;
  for (const auto& f : Tree()) values.push_back(dataset::ParseChunk(f.text, f.name).value);
  for (auto _ : state)
    for (const auto& v : values) benchmark::DoNotOptimize(dataset::SerializeTable(v));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TreeBytes()));
}
BENCHMARK(BM_SerializeTree)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
