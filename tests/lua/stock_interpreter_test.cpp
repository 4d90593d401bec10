// The real interpreter as a peer: it loads our module, reads the files our parser reads (generated files,
// files our serializer wrote, the sample client's datasets) to the same tables, and serializes them as the
// embedded VM does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../../bench/synthetic_client.h"
#include "common/console.h"
#include "common/files.h"
#include "dataset/parser.h"
#include "dataset/serializer.h"
#include "lua/vm.h"
#include "support/random_tree.h"

namespace shipdata::lua {
namespace {

namespace fs = std::filesystem;

#ifdef SHIPDATA_LUA_MODULE_DIR

std::string Compact(const dataset::Value& v) {
  dataset::SerializeOptions o;
  o.campact = true;
  return dataset::SerializeTable(v, o);
}

struct Case {
  std::string path;
  std::string expected;  // compact text of what our parser (or our tree) gives
};

// Loads each file with loadfile and writes the module's compact text of its value to <file>.<suffix>.
std::string ReaderScript(const std::vector<Case>& cases, const std::string& suffix) {
  std::string s = "package.cpath = '" SHIPDATA_LUA_MODULE_DIR "/?.so;' .. package.cpath\n"
                  "local D = require 'DatabaseTool'\n"
                  "local files = {\n";
  for (const Case& c : cases) s += "  " + dataset::EncodeEscapeString(c.path) + ",\n";
  s += "}\n"
       "for _, path in ipairs(files) do\n"
       "  local chunk = assert(loadfile(path))\n"
       "  local out = assert(io.open(path .. '." + suffix + "', 'wb'))\n"
       "  out:write(D.SerializeTable(chunk(), false, true))\n"
       "  out:close()\n"
       "end\n";
  return s;
}

TEST(StockInterpreter, ReadsAndWritesAsWeDo) {
  fs::path dir = fs::temp_directory_path() / ("shipdata_stock_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::vector<Case> cases;

  // Files our serializer writes, from random trees.
  testing_support::RandomTree gen(11);
  for (int i = 0; i < 60; ++i) {
    dataset::Value t = gen.Tree();
    std::string name = "tree" + std::to_string(i);
    fs::path p = dir / (name + ".lua");
    ASSERT_TRUE(WriteFileAtomic(p, dataset::DatasetFileText(name, t)));
    cases.push_back({p.string(), Compact(t)});
  }
  // Generated files in both layouts, and the sample client's datasets, read by our parser.
  std::vector<fs::path> inputs;
  for (int i = 0; i < 6; ++i) {
    std::string name = "synthetic" + std::to_string(i);
    fs::path p = dir / (name + ".lua");
    ASSERT_TRUE(WriteFileAtomic(p, bench::SyntheticDataset(name, 30000, i % 2 == 1, 100u + i)));
    inputs.push_back(p);
  }
  for (const char* f : {"upstream_layout.lua", "tool_layout.lua"})
    inputs.push_back(fs::path(SHIPDATA_SOURCE_DIR "/tests/dataset/fixtures") / f);
  fs::path samples = SHIPDATA_SOURCE_DIR "/Client/Assets/Shipdata/Database/CHS";
  for (const std::string& f : ListFilesRecursive(samples))
    if (f.size() > 4 && f.substr(f.size() - 4) == ".lua") inputs.push_back(samples / f);
  int needs_vm = 0;
  for (const fs::path& p : inputs) {
    std::optional<std::string> text = ReadFile(p);
    ASSERT_TRUE(text) << p;
    dataset::ParseResult r = dataset::ParseChunk(*text, p.string());
    ASSERT_NE(r.status, dataset::ParseStatus::Error) << r.error;
    if (r.status == dataset::ParseStatus::NeedsVm) {
      ++needs_vm;
      continue;
    }
    fs::path copy = dir / ("input_" + std::to_string(cases.size()) + ".lua");
    fs::copy_file(p, copy);
    cases.push_back({copy.string(), Compact(r.value)});
  }
  EXPECT_GT(cases.size(), 70u);
  EXPECT_LE(needs_vm, 2);

  // The stock interpreter.
  ASSERT_TRUE(WriteFileAtomic(dir / "read.lua", ReaderScript(cases, "stock")));
  std::string command = "cd '" + dir.string() + "' && lua5.1 read.lua > read.log 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << ReadFile(dir / "read.log").value_or("");
  // The embedded VM.
  Console console = Console::Capturing();
  State vm(&console);
  std::string script = ReaderScript(cases, "vm");
  ASSERT_EQ(luaL_dostring(vm, script.c_str()), 0) << lua_tostring(vm, -1);

  for (const Case& c : cases) {
    std::optional<std::string> stock = ReadFile(c.path + ".stock");
    std::optional<std::string> embedded = ReadFile(c.path + ".vm");
    ASSERT_TRUE(stock && embedded) << c.path;
    EXPECT_EQ(*stock, c.expected) << c.path;
    EXPECT_EQ(*embedded, *stock) << c.path;
  }
  fs::remove_all(dir);
}

#else
// Sanitizer builds have no loadable module: the stock interpreter has no sanitizer runtime.
TEST(StockInterpreter, ReadsAndWritesAsWeDo) { GTEST_SKIP() << "no loadable module in this build"; }
#endif

}  // namespace
}  // namespace shipdata::lua
