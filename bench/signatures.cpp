// Signature tables for 5,000 generated message definitions: the marks and both texts from a definition
// table in memory, the whole tool (VM load of the definition file, discovery, both files) on a temporary
// client tree, and for comparison the VM load of the definition file alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "common/console.h"
#include "common/files.h"
#include "dataset/parser.h"
#include "desk/signatures.h"
#include "lua/bridge.h"
#include "lua/vm.h"

namespace {

namespace fs = std::filesystem;
using namespace shipdata;

constexpr int kMessages = 5000;

// Definitions of every shape: scalar letters, lists, a nested record with a nested list.
std::string GeneratedMessageType() {
  std::mt19937 rng(12345);
  const char letters[] = "tzlLibhfd";
  std::string keys = "return {\n\t__VERSION__ = 4242,\n";
  std::string defs;
  for (int id = 1; id <= kMessages; ++id) {
    keys += "\tMSG_" + std::string(id % 2 ? "GS2U" : "U2GS") + "_Message" + std::to_string(id) + " = " +
            std::to_string(id) + ",\n";
    int fields = 1 + static_cast<int>(rng() % 8);
    std::string names, types;
    for (int f = 0; f < fields; ++f) {
      bool list = rng() % 4 == 0;
      names += (list ? "$field" : "field") + std::to_string(f) + ",";
      types += letters[rng() % (sizeof letters - 1)];
    }
    defs += "\t[" + std::to_string(id) + "] = { fields = \"" + names;
    if (id % 3 == 0)
      defs += "$records," + types + "1\", [1] = { fields = \"code,$amounts,count,lii\" } },\n";
    else
      defs += types + "\" },\n";
  }
  return keys + defs + "}\n";
}

void BM_MarksAndTexts(benchmark::State& state) {
  dataset::ParseResult parsed = dataset::ParseChunk(GeneratedMessageType(), "MessageType");
  if (parsed.status != dataset::ParseStatus::Ok) {
    state.SkipWithError(parsed.error.c_str());
    return;
  }
  std::size_t bytes = 0;
  for (auto _ : state) {
    desk::CollectedMarks marks = desk::CollectMarks(parsed.value);
    std::string host = desk::HostSourceText(marks.tables);
    std::string script = desk::ScriptTableText(marks.tables);
    bytes = host.size() + script.size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["messages"] = kMessages;
  state.counters["output_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_MarksAndTexts)->Unit(benchmark::kMillisecond);

// The part of the whole tool that only reads the definition file into the VM, for comparison.
void BM_LoadDefinitionsOnly(benchmark::State& state) {
  const std::string chunk = GeneratedMessageType();
  for (auto _ : state) {
    Console console = Console::Capturing();
    lua::State vm(&console);
    if (luaL_loadbuffer(vm, chunk.data(), chunk.size(), "MessageType") != 0 || lua_pcall(vm, 0, 1, 0) != 0) {
      state.SkipWithError("definitions do not load");
      break;
    }
    dataset::Value value = lua::ToValue(vm, -1);
    benchmark::DoNotOptimize(value);
  }
  state.counters["messages"] = kMessages;
}
BENCHMARK(BM_LoadDefinitionsOnly)->Unit(benchmark::kMillisecond);

void BM_WholeTool(benchmark::State& state) {
  std::random_device rd;
  fs::path base = fs::temp_directory_path() / ("shipdata-bench-" + std::to_string(rd()));
  fs::path client = base / "Client";
  fs::create_directories(client / "Assets/Shipdata/Database");
  fs::create_directories(client / "Assets/Shipdata/LuaRoot/Net");
  fs::create_directories(client / "Assets/Plugins/Net/Messages");
  WriteFileAtomic(client / "Assets/Shipdata/LuaRoot/Net/MessageType.lua", GeneratedMessageType());
  for (auto _ : state) {
    Console console = Console::Capturing();
    desk::SignatureRun run = desk::RunSignatures(desk::RootInput{std::nullopt, {client.string()}}, console);
    if (run.exit_code != 0) state.SkipWithError(run.errors.empty() ? "failed" : run.errors[0].c_str());
  }
  state.counters["messages"] = kMessages;
  std::error_code ec;
  fs::remove_all(base, ec);
}
BENCHMARK(BM_WholeTool)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
