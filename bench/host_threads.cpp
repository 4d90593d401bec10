// Cost of one frame of the stand-in host's scheduler with many script threads that yield every frame,
// side by side with the same number of bare coroutines resumed from a script loop.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "common/console.h"
#include "common/files.h"
#include "host/host.h"

namespace {

namespace fs = std::filesystem;

struct ScriptRoot {
  ScriptRoot() {
    path = fs::temp_directory_path() / ("shipdata_bench_threads_" + std::to_string(::getpid()));
    fs::create_directories(path);
    shipdata::WriteFileAtomic(path / "Yield.lua", "function main() while true do yield() end end");
    shipdata::WriteFileAtomic(path / "Wait.lua", "function main() while true do LuaThread.WaitFrame(0) end end");
  }
  ~ScriptRoot() { fs::remove_all(path); }
  fs::path path;
};

void RunThreads(benchmark::State& state, const char* script) {
  ScriptRoot root;
  shipdata::Console console = shipdata::Console::Capturing();
  shipdata::host::HostOptions options;
  options.script_root = root.path.string();
  shipdata::host::Host host(&console, options);
  for (int i = 0; i < state.range(0); ++i) host.RunFile(script);
  host.RunFrame();  // every thread has started
  for (auto _ : state) host.RunFrame();
  if (host.scheduler().alive_count() != state.range(0)) state.SkipWithError("threads ended");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_HostFrameYield(benchmark::State& state) { RunThreads(state, "Yield.lua"); }
void BM_HostFrameWaitFrame(benchmark::State& state) { RunThreads(state, "Wait.lua"); }

// The same resumes done by a script loop over plain coroutines: the floor the host's frame stands on.
void BM_ScriptLoopCoroutines(benchmark::State& state) {
  shipdata::Console console = shipdata::Console::Capturing();
  shipdata::lua::State L(&console);
  std::string setup = "local n = " + std::to_string(state.range(0)) +
                      " cos = {} for i = 1, n do cos[i] = coroutine.create(function() while true do "
                      "coroutine.yield() end end) coroutine.resume(cos[i]) end "
                      "function frame() for i = 1, n do coroutine.resume(cos[i]) end end";
  luaL_dostring(L, setup.c_str());
  for (auto _ : state) {
    lua_getglobal(L, "frame");
    lua_call(L, 0, 0);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_HostFrameYield)->Arg(1000)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HostFrameWaitFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScriptLoopCoroutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
