// A trim followed by its reload registers the trimmed copy it wrote instead of parsing the file again: the
// registered tree must be the one a fresh load of the written file gives, and the file must change as the
// trim wrote it when the reload sees other bytes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "common/files.h"
#include "desk/export_library.h"
#include "desk/trim.h"

namespace shipdata::desk {
namespace {

namespace fs = std::filesystem;
using dataset::Table;
using dataset::Value;

class TrimClient {
 public:
  TrimClient() {
    base_ = fs::temp_directory_path() / ("shipdata_trim_reload_" + std::to_string(::getpid()));
    fs::remove_all(base_);
    fs::create_directories(area());
    fs::create_directories(base_ / "Client/Assets/Shipdata/LuaRoot");
  }
  ~TrimClient() { fs::remove_all(base_); }
  fs::path area() const { return base_ / "Client/Assets/Shipdata/Database/CHS"; }
  DeskContext Context(Console* console) const { return {FoldersOf((base_ / "Client").string(), "CHS"), console}; }

 private:
  fs::path base_;
};

// The registered dataset after Load, TrimDatasetFile and Reload, against a fresh loader reading the file.
void ExpectReloadReadsTheFile(const std::string& text, const std::string& note) {
  TrimClient client;
  ASSERT_TRUE(WriteFileAtomic(client.area() / "item.lua", text));
  Console console = Console::Capturing();
  DeskExportLibrary library(client.Context(&console));
  ASSERT_TRUE(library.Load("item"));
  ASSERT_TRUE(library.TrimDatasetFile("item", {"Desc", "drop"}));
  ASSERT_TRUE(library.Reload("item"));
  Console fresh_console = Console::Capturing();
  DatasetLoader fresh(client.Context(&fresh_console));
  dataset::TableRef reread = fresh.Load("item");
  EXPECT_TRUE(dataset::DeepEqual(Value(library.loader().Loaded("item")), Value(reread))) << note;
  EXPECT_EQ(console.log().substr(console.log().find("unload dataset: item")), "unload dataset: item\n" + fresh_console.log()) << note;
}

TEST(TrimReload, RegistersWhatTheWrittenFileHolds) {
  const std::pair<const char*, const char*> cases[] = {
      {"plain rows", "local item = {[1] = {id = 1, Desc = \"x\", rate = 0.1, list = {1, 2, 3}}, "
                     "[7] = {id = 7, drop = 2, rate = 0.3333333333333333, name = \"a\\nb\\r\\0c\"}}\nreturn item\n"},
      {"numbers that need 17 digits", "return {{a = 0.30000000000000004, b = 1e300, c = 5e-324}}\n"},
      // Zeros of both signs read back with the sign of the file's first zero: the file has the last word.
      {"zeros of both signs", "return {{a = 0, b = -0, c = {-0, 0}}}\n"},
      {"a language column", "return {{name = \"a\", name_en = \"b\", [0] = {x = 1}}}\n"},
  };
  for (const auto& [note, text] : cases) ExpectReloadReadsTheFile(text, note);
}

TEST(TrimReload, TreesThatReadBackEqual) {
  auto with = [](Value v) {
    auto t = Table::Make();
    t->set("a", v);
    return Value(t);
  };
  auto shared = Table::Make();
  auto twice = Table::Make();
  twice->append(Value(shared));
  twice->append(Value(shared));
  EXPECT_TRUE(ReadsBackEqual(with(Value(0.1))));
  EXPECT_TRUE(ReadsBackEqual(with(Value(0.0))));
  EXPECT_TRUE(ReadsBackEqual(with(Value(std::numeric_limits<double>::infinity()))));
  EXPECT_FALSE(ReadsBackEqual(with(Value(-0.0))));
  EXPECT_FALSE(ReadsBackEqual(with(Value(std::nan("")))));
  EXPECT_FALSE(ReadsBackEqual(with(Value(dataset::Function{}))));
  EXPECT_FALSE(ReadsBackEqual(Value(twice)));
}

}  // namespace
}  // namespace shipdata::desk
