// Parsing and serializing dataset text against the VM's own loader (luaL_loadbuffer plus pcall), on a
// generated 2 MB dataset and on the whole generated client tree.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "dataset/parser.h"
#include "dataset/serializer.h"
#include "lua/bridge.h"
#include "lua/vm.h"
#include "synthetic_client.h"

// Heap bytes in use, for the memory of a parsed tree.
static long long HeapInUse() {
  struct mallinfo2 m = mallinfo2();
  return static_cast<long long>(m.uordblks + m.hblkhd) + shipdata::dataset::detail::PoolBytesInUse();
}

namespace {

using namespace shipdata;

const std::string& Big(bool upstream) {
  static const std::string tool = bench::SyntheticDataset("big", 2u << 20, false, 7);
  static const std::string up = bench::SyntheticDataset("big", 2u << 20, true, 7);
  return upstream ? up : tool;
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

void VmLoad(lua_State* L, const std::string& text) {
  if (luaL_loadbuffer(L, text.data(), text.size(), "=bench") != 0 || lua_pcall(L, 0, 1, 0) != 0) std::abort();
  lua_pop(L, 1);
}

void BM_VmLoader2MB(benchmark::State& state) {
  Console console = Console::Capturing();
  lua::State vm(&console);
  const std::string& text = Big(state.range(0) != 0);
  for (auto _ : state) VmLoad(vm, text);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  lua_gc(vm, LUA_GCCOLLECT, 0);
  VmLoad(vm, text);
  luaL_loadbuffer(vm, text.data(), text.size(), "=bench");
  lua_pcall(vm, 0, 1, 0);
  lua_gc(vm, LUA_GCCOLLECT, 0);
  state.counters["memory_per_byte"] = lua_gc(vm, LUA_GCCOUNT, 0) * 1024.0 / static_cast<double>(text.size());
}
BENCHMARK(BM_VmLoader2MB)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ParseValues2MB(benchmark::State& state) {
  const std::string& text = Big(state.range(0) != 0);
  for (auto _ : state) {
    dataset::ParseResult r = dataset::ParseChunk(text, "bench");
    if (r.status != dataset::ParseStatus::Ok) std::abort();
    benchmark::DoNotOptimize(r);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  long long before = HeapInUse();
  dataset::ParseResult r = dataset::ParseChunk(text, "bench");
  state.counters["memory_per_byte"] = static_cast<double>(HeapInUse() - before) / static_cast<double>(text.size());
}
BENCHMARK(BM_ParseValues2MB)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ParseToLua2MB(benchmark::State& state) {
  Console console = Console::Capturing();
  lua::State vm(&console);
  const std::string& text = Big(state.range(0) != 0);
  for (auto _ : state) {
    if (lua::ParseChunkToLua(vm, text, "bench", nullptr) != dataset::ParseStatus::Ok) std::abort();
    lua_pop(vm, 1);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseToLua2MB)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Serialize2MB(benchmark::State& state) {
  dataset::ParseResult r = dataset::ParseChunk(Big(false), "bench");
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

void BM_VmLoaderTree(benchmark::State& state) {
  Console console = Console::Capturing();
  lua::State vm(&console);
  for (auto _ : state)
    for (const auto& f : Tree()) VmLoad(vm, f.text);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TreeBytes()));
}
BENCHMARK(BM_VmLoaderTree)->Unit(benchmark::kMillisecond);

void BM_ParseValuesTree(benchmark::State& state) {
  for (auto _ : state)
    for (const auto& f : Tree()) {
      dataset::ParseResult r = dataset::ParseChunk(f.text, f.name);
      if (r.status != dataset::ParseStatus::Ok) std::abort();
      benchmark::DoNotOptimize(r);
    }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TreeBytes()));
  long long before = HeapInUse();
  std::vector<dataset::ParseResult> all;
  for (const auto& f : Tree()) all.push_back(dataset::ParseChunk(f.text, f.name));
  state.counters["memory_per_byte"] = static_cast<double>(HeapInUse() - before) / static_cast<double>(TreeBytes());
}
BENCHMARK(BM_ParseValuesTree)->Unit(benchmark::kMillisecond);

void BM_ParseToLuaTree(benchmark::State& state) {
  Console console = Console::Capturing();
  lua::State vm(&console);
  for (auto _ : state)
    for (const auto& f : Tree()) {
      if (lua::ParseChunkToLua(vm, f.text, f.name, nullptr) != dataset::ParseStatus::Ok) std::abort();
      lua_pop(vm, 1);
    }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TreeBytes()));
}
BENCHMARK(BM_ParseToLuaTree)->Unit(benchmark::kMillisecond);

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
