// Cost of one SetLevel with its full character calculation, and of one pet calculation, through the VM on
// the sample client's datasets (in game mode: a host loader `DBLib` hands the tables over).
#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "common/console.h"
#include "lua/vm.h"

namespace {

// Times script calls from inside the VM. The setup chunk takes the dataset folder as its argument
// and leaves the loader, the property set and two loop functions as globals. RunLoop runs it once
// in a fresh state, untimed, then calls one loop by name. The loops run in Lua, so C++ enters the
// VM once per iteration and not once per call.
const char kSetup[] = R"(
local root = ...
local cache = {}
DBLib = { Load = function(name)
  local t = cache[name]
  if t == nil then t = assert(dofile(root .. "/" .. name .. ".lua")) cache[name] = t end
  return t
end }
LuaTinker = {}
B = require "BattlePropCalculator"
set = B.InitBattleProp()
function level_loop(n) for i = 1, n do B.SetLevel(set, 1 + i % 6, 1 + i % 99) end end
function pet_loop(n) for i = 1, n do B.CalcPetBaseProp(set, 50000, 1 + i % 100, i % 56, i % 56) end end
)";

void RunLoop(benchmark::State& state, const char* loop) {
  shipdata::Console console = shipdata::Console::Capturing();
  // The state keeps a pointer to the console, so the console is declared first and destroyed last.
  shipdata::lua::State L(&console);
  if (luaL_loadstring(L, kSetup) != 0) throw std::runtime_error(lua_tostring(L, -1));
  lua_pushstring(L, SHIPDATA_SOURCE_DIR "/Client/Assets/Shipdata/Database/CHS");
  if (lua_pcall(L, 1, 0, 0) != 0) throw std::runtime_error(lua_tostring(L, -1));
  const int calls = static_cast<int>(state.range(0));
  double seconds = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    lua_getglobal(L, loop);
    lua_pushinteger(L, calls);
    if (lua_pcall(L, 1, 0, 0) != 0) throw std::runtime_error(lua_tostring(L, -1));
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  // Average over all script calls: 0.5 s for one iteration of 100000 calls gives 5 us.
  state.counters["us_per_call"] = seconds * 1e6 / (static_cast<double>(state.iterations()) * calls);
}

void BM_SetLevelAndCalculation(benchmark::State& state) { RunLoop(state, "level_loop"); }
void BM_PetCalculation(benchmark::State& state) { RunLoop(state, "pet_loop"); }

BENCHMARK(BM_SetLevelAndCalculation)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PetCalculation)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
