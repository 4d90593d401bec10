// Loading every dataset of a real-scale client tree: the desk loader against the VM running each file.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/files.h"
#include "desk/loader.h"
#include "desk/root.h"
#include "lua/vm.h"
#include "synthetic_client.h"

namespace {

const std::string& Tree();

namespace fs = std::filesystem;
using namespace shipdata;

// The synthetic real-scale tree, written once per run and aged as a tree that a desk run meets (its folder
// settled long before), so the loader may reuse its listing.
std::string MakeTree() {
  fs::path root = fs::temp_directory_path() / ("shipdata-bench-loader-" + std::to_string(getpid())) / "Client";
  fs::remove_all(root.parent_path());
  bench::WriteSyntheticClient(root);
  fs::create_directories(root / "Assets/Shipdata/LuaRoot");
  fs::last_write_time(root / "Assets/Shipdata/Database/CHS",
                      fs::file_time_type::clock::now() - std::chrono::hours(1));
  std::atexit([] { fs::remove_all(fs::path(Tree()).parent_path()); });
  return root.string();
}

const std::string& Tree() {
  static const std::string root = MakeTree();
  return root;
}

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const std::string& f : ListFilesRecursive(Tree() + "/Assets/Shipdata/Database/CHS"))
    names.push_back(f.substr(0, f.size() - 4));
  return names;
}

std::int64_t TreeBytes() {
  std::int64_t bytes = 0;
  for (const std::string& f : ListFilesRecursive(Tree())) bytes += fs::file_size(Tree() + "/" + f);
  return bytes;
}

// Teardown (the registry freed, the VM closed) is outside the measured time on both sides.
void BM_DeskLoader(benchmark::State& state) {
  std::vector<std::string> names = Names();
  unsigned threads = static_cast<unsigned>(state.range(0));
  for (auto _ : state) {
    Console console = Console::Capturing();
    auto loader = std::make_unique<desk::DatasetLoader>(desk::DeskContext{desk::FoldersOf(Tree(), "CHS"), &console});
    if (threads > 1) loader->Prefetch(names, threads);
    for (const std::string& name : names) benchmark::DoNotOptimize(loader->Load(name));
    state.PauseTiming();
    loader.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * TreeBytes());
}
BENCHMARK(BM_DeskLoader)->ArgName("threads")->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

// Each file read and run as a chunk in the VM, its table kept as a dataset would be.
void BM_VmChunks(benchmark::State& state) {
  std::vector<std::string> names = Names();
  std::string folder = Tree() + "/Assets/Shipdata/Database/CHS/";
  for (auto _ : state) {
    Console console = Console::Capturing();
    auto vm = std::make_unique<lua::State>(&console);
    lua_State* L = vm->get();
    lua_newtable(L);
    int kept = 1;
    for (const std::string& name : names) {
      std::string path = folder + name + ".lua";
      std::string text = *ReadFile(path);
      std::string chunkname = "@" + path;
      if (luaL_loadbuffer(L, text.data(), text.size(), chunkname.c_str()) != 0 || lua_pcall(L, 0, 1, 0) != 0) {
        state.SkipWithError(lua_tostring(L, -1));
        return;
      }
      lua_rawseti(L, 1, kept++);
    }
    state.PauseTiming();
    vm.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * TreeBytes());
}
BENCHMARK(BM_VmChunks)->Unit(benchmark::kMillisecond);

// DatabaseTool.Load in the VM: the same loader steps, data chunks parsed straight into Lua tables.
void BM_VmScriptLoader(benchmark::State& state) {
  std::vector<std::string> names = Names();
  for (auto _ : state) {
    Console console = Console::Capturing();
    auto vm = std::make_unique<lua::State>(&console);
    lua_State* L = vm->get();
    lua_createtable(L, 2, 0);
    lua_pushstring(L, Tree().c_str());
    lua_rawseti(L, -2, 1);
    lua_pushstring(L, "CHS");
    lua_rawseti(L, -2, 2);
    lua_setglobal(L, "arg");
    lua_getglobal(L, "require");
    lua_pushstring(L, "DatabaseTool");
    lua_call(L, 1, 1);
    lua_getfield(L, -1, "Load");
    int load = lua_gettop(L);
    for (const std::string& name : names) {
      lua_pushvalue(L, load);
      lua_pushstring(L, name.c_str());
      if (lua_pcall(L, 1, 0, 0) != 0) {
        state.SkipWithError(lua_tostring(L, -1));
        return;
      }
    }
    state.PauseTiming();
    vm.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * TreeBytes());
}
BENCHMARK(BM_VmScriptLoader)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
