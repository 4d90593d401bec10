// Loading every dataset of a real-scale client tree: the desk loader against the VM running each file.
#include <benchmark/benchmark.h>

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

namespace {

namespace fs = std::filesystem;
using namespace shipdata;

// A tree of about 200 datasets and 30 MB in the upstream layout, the largest about 2 MB.
std::string MakeTree() {
  fs::path base = fs::temp_directory_path() / "shipdata-bench-loader";
  fs::path area = base / "Client/Assets/Shipdata/Database/CHS";
  if (fs::exists(area / "ds199.lua")) return (base / "Client").string();
  fs::create_directories(area);
  fs::create_directories(base / "Client/Assets/Shipdata/LuaRoot");
  unsigned seed = 12345;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xffffff; };
  for (int i = 0; i < 200; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "ds%03d", i);
    int rows = i == 0 ? 6000 : 300 + static_cast<int>(next() % 900);
    std::string text = std::string("local ") + name + " = \n{\n";
    char line[256];
    for (int r = 0; r < rows; ++r) {
      std::snprintf(line, sizeof line,
                    "    [%d] =\n    {\n        id = %d,\n        name = \"\xe7\x89\xa9\xe5\x93\x81%d\",\n"
                    "        rate = %.15g,\n        count = %u,\n        cost = {{%d,%u},{2,%u}},\n"
                    "        icon = \"icon/item_%d\",\n        flag = 0\n    },\n",
                    10000 + r, 10000 + r, r, next() / 16777216.0, next() % 100000, r, next() % 50, next() % 9, r);
      text += line;
    }
    text += "}\nreturn " + std::string(name) + "\n";
    WriteFileAtomic(area / (std::string(name) + ".lua"), text);
  }
  return (base / "Client").string();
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

}  // namespace

BENCHMARK_MAIN();
