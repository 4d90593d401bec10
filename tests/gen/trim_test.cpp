#include "desk/trim.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/files.h"
#include "dataset/parser.h"
#include "dataset/serializer.h"
#include "desk/file_writer.h"
#include "gen/build_values.h"
#include "gen/temp_folder.h"
#include "text/pattern.h"

namespace shipdata::desk {
namespace {

using dataset::Value;
using testing::D;
using testing::L;
using testing::T;

std::string Compact(const Value& v) {
  dataset::SerializeOptions o;
  o.campact = true;
  return dataset::SerializeTable(v, o);
}

const char* const kOtherThanChs[] = {"@%a+.*_(cht)$", "@%a+.*_(kor)$", "@%a+.*_(eng)$"};

struct TrimCase {
  const char* label;
  Value dataset;
  ExcludeKeys exclude;
  const char* expected;  // compact layout of the copy
};

class Trim : public ::testing::TestWithParam<TrimCase> {};

TEST_P(Trim, Copies) {
  const TrimCase& c = GetParam();
  Value copy = TrimDataset(c.dataset, &c.exclude);
  EXPECT_EQ(Compact(copy), c.expected);
  EXPECT_NE(copy.as_table(), c.dataset.as_table());
}

ExcludeKeys Languages() { return {kOtherThanChs[0], kOtherThanChs[1], kOtherThanChs[2]}; }

INSTANTIATE_TEST_SUITE_P(
    Cases, Trim,
    ::testing::Values(
        TrimCase{"exact_column", D("t", {{1, T({{"a", 1}, {"b", 2}, {"c", 3}})}, {2, T({{"a", 4}})}}), {"b"},
                 "{{a=1,c=3,},{a=4,},}"},
        TrimCase{"case_matters", D("t", {{1, T({{"b", 2}, {"c", 3}})}}), {"B"}, "{{b=2,c=3,},}"},
        TrimCase{"number_entry_is_not_text_key", D("t", {{1, T({{1, "x"}, {"1", "y"}, {"z", 0}})}}), {1},
                 "{{[\"1\"]=\"y\",z=0,},}"},
        TrimCase{"empty_list_keeps_columns", D("t", {{1, T({{"a", 1}})}, {"k", 5}}), {}, "{{a=1,},}"},
        TrimCase{"language_fold", D("t", {{1, T({{"name_chs", "s"}, {"name_cht", "t"}, {"name", "n"}})}}),
                 Languages(), "{{name=\"s\",},}"},
        TrimCase{"codes_are_lower_case", D("t", {{1, T({{"x_CHS", 1}, {"chs", 2}, {"y_kor", 3}})}}), Languages(),
                 "{{chs=2,x_CHS=1,},}"},
        TrimCase{"language_column_beats_plain_column", D("t", {{1, T({{"a_chs", 1}, {"a", 2}, {"b", 3}})}}),
                 {"@%a+.*_(eng)$"}, "{{a=1,b=3,},}"},
        TrimCase{"base_starts_at_first_letter", D("t", {{1, T({{"_9title_chs", 1}, {"_chs", 2}})}}),
                 {"@%a+.*_(eng)$"}, "{{_chs=2,title=1,},}"},
        TrimCase{"pattern_without_capture_excludes_nothing", D("t", {{1, T({{"name_cht", 1}})}}),
                 {"@%a+_cht$"}, "{{name=1,},}"},
        TrimCase{"pattern_is_lower_cased", D("t", {{1, T({{"Name_CHT", 1}, {"k", 2}})}}), {"@%A+.*_(CHT)$"},
                 "{{k=2,},}"},
        TrimCase{"exact_then_pattern_entries", D("t", {{1, T({{"a_eng", 1}, {"b_eng", 2}, {"c", 3}})}}),
                 {"a_eng", "@%a+.*_(eng)$"}, "{{c=3,},}"},
        TrimCase{"two_levels_trim_members_only",
                 D("t", {{1, T({{1, T({{"b", 1}})}, {2, T({{"b", 2}})}})}}), {2, "b"}, "{{{b=1,},},}"}),
    [](const ::testing::TestParamInfo<TrimCase>& info) { return std::string(info.param.label); });

TEST(Trim, WithoutAListTheDatasetItself) {
  Value ds = D("t", {{1, T({{"a", 1}})}});
  EXPECT_EQ(TrimDataset(ds, nullptr).as_table(), ds.as_table());
}

TEST(Trim, NestedTablesAreShared) {
  Value list = L({1, 2});
  Value ds = D("t", {{1, T({{"a", list}, {"b", 1}})}});
  ExcludeKeys exclude{"b"};
  Value copy = TrimDataset(ds, &exclude);
  EXPECT_EQ(copy.as_table()->get(1.0).as_table()->get("a").as_table(), list.as_table());
  EXPECT_TRUE(ds.as_table()->get(1.0).as_table()->has(Value("b")));  // the dataset is unchanged
}

TEST(Trim, MalformedPatternIsAnError) {
  ExcludeKeys exclude{"@%a+(.*"};
  EXPECT_THROW(TrimDataset(D("t", {{1, T({{"a", 1}})}}), &exclude), text::PatternError);
}

TEST(LanguageBaseName, Table) {
  struct Row {
    const char* key;
    std::optional<std::string> base;
  } rows[] = {{"name_chs", "name"},     {"a_b_eng", "a_b"},    {"x_CHS", std::nullopt}, {"chs", std::nullopt},
              {"_chs", std::nullopt},   {"9_kor", std::nullopt}, {"1x_kor", "x"},         {"name_fr", std::nullopt},
              {"name_chs1", std::nullopt}};
  for (const Row& r : rows) EXPECT_EQ(LanguageBaseName(r.key), r.base) << r.key;
}

// A dataset as the loader gives it: parsed from its file, with the reserved keys set.
Value LoadFile(const std::filesystem::path& path, const std::string& name) {
  auto text = ReadFile(path);
  EXPECT_TRUE(text) << path;
  dataset::ParseResult r = dataset::ParseChunk(text.value_or(""), path.string());
  EXPECT_EQ(r.status, dataset::ParseStatus::Ok) << r.error;
  if (!r.value.is_table()) return Value();
  r.value.as_table()->set(Value("__name"), Value(name));
  r.value.as_table()->set(Value("__sourcefile"), Value(path.string()));
  return r.value;
}

std::string Fixture(const std::string& name) {
  return ReadFile(std::string(SHIPDATA_SOURCE_DIR) + "/tests/gen/fixtures/trim/" + name).value_or("");
}

class TrimFile : public ::testing::Test {
 protected:
  void SetUp() override {
    file_ = dir_.path() / "guide.lua";
    ASSERT_TRUE(WriteFileAtomic(file_, Fixture("guide.lua")));
  }
  testing::TempFolder dir_;
  std::filesystem::path file_;
  Console console_ = Console::Capturing();
  ExcludeKeys columns_ = ExcludeKeysOf(std::vector<std::string>{"beizhu", "help_text", "parameter_2", "ShowHp"});
};

TEST_F(TrimFile, RewritesTheSourceFileInTheToolLayout) {
  Value ds = LoadFile(file_, "guide");
  std::string before = Compact(ds);
  ASSERT_TRUE(TrimDatasetFile(ds, &columns_, true, console_));
  EXPECT_EQ(ReadFile(file_).value_or(""), ToCrLf(Fixture("guide_trimmed.lua")));
  EXPECT_EQ(Compact(ds), before);  // the table in memory is left as it was
  EXPECT_EQ(console_.log(), "");
  EXPECT_EQ(ListFolder(dir_.path()), std::vector<std::string>{"guide.lua"});
}

TEST_F(TrimFile, SecondRewriteGivesTheSameBytes) {
  ASSERT_TRUE(TrimDatasetFile(LoadFile(file_, "guide"), &columns_, true, console_));
  std::string first = ReadFile(file_).value_or("");
  ASSERT_TRUE(TrimDatasetFile(LoadFile(file_, "guide"), &columns_, true, console_));
  EXPECT_EQ(ReadFile(file_).value_or(""), first);
  ExcludeKeys none;
  ASSERT_TRUE(TrimDatasetFile(LoadFile(file_, "guide"), &none, true, console_));
  EXPECT_EQ(ReadFile(file_).value_or(""), first);
}

TEST_F(TrimFile, PrintsWithoutTofile) {
  std::string before = ReadFile(file_).value_or("");
  ASSERT_TRUE(TrimDatasetFile(LoadFile(file_, "guide"), &columns_, false, console_));
  std::string expected = Fixture("guide_trimmed.lua");
  // Three writes, each printed as one line: the head, the table, the tail.
  std::size_t open = expected.find('{');
  std::size_t ret = expected.rfind("return");
  EXPECT_EQ(console_.log(), expected.substr(0, open) + "\n" + expected.substr(open, ret - open - 1) + "\n" + "\n" +
                                expected.substr(ret) + "\n");
  EXPECT_EQ(ReadFile(file_).value_or(""), before);
}

TEST_F(TrimFile, WithoutAListWritesTheReservedKeys) {
  Value ds = LoadFile(file_, "guide");
  ASSERT_TRUE(TrimDatasetFile(ds, nullptr, true, console_));
  std::string text = ReadFile(file_).value_or("");
  EXPECT_NE(text.find("    __name = \"guide\",\r\n"), std::string::npos);
  EXPECT_NE(text.find("    __sourcefile = \""), std::string::npos);
}

TEST_F(TrimFile, RefusesWhatWouldNotReadBack) {
  std::string before = ReadFile(file_).value_or("");
  Value ds = LoadFile(file_, "sub.guide");
  EXPECT_FALSE(TrimDatasetFile(ds, &columns_, true, console_));
  EXPECT_EQ(console_.lines().size(), 1u);
  EXPECT_NE(console_.log().find(file_.string()), std::string::npos);
  ds.as_table()->set(Value("__name"), Value());
  EXPECT_FALSE(TrimDatasetFile(ds, &columns_, true, console_));
  ExcludeKeys bad{"@(%a"};
  EXPECT_FALSE(TrimDatasetFile(LoadFile(file_, "guide"), &bad, true, console_));
  EXPECT_EQ(console_.lines().size(), 3u);
  EXPECT_EQ(ReadFile(file_).value_or(""), before);
}

// A file that cannot be stored: the old file stays byte for byte and one message names its path.
TEST_F(TrimFile, FailedWriteKeepsTheOldFile) {
  std::string before = ReadFile(file_).value_or("");
  Value ds = LoadFile(file_, "guide");
  std::filesystem::permissions(dir_.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                                std::filesystem::perms::others_read |
                                                std::filesystem::perms::others_exec);
  Value elsewhere = LoadFile(file_, "guide");
  elsewhere.as_table()->set(Value("__sourcefile"), Value((dir_.path() / "missing" / "guide.lua").string()));
  for (const Value& target : {ds, elsewhere}) {
    int rc = testing::RunWithoutRoot([&] {
      Console console = Console::Capturing();
      if (TrimDatasetFile(target, &columns_, true, console)) return 1;
      auto lines = console.lines();
      if (lines.size() != 1) return 2;
      if (lines[0].find(target.as_table()->get("__sourcefile").as_text()) == std::string::npos) return 3;
      return 0;
    });
    EXPECT_EQ(rc, 0);
  }
  EXPECT_EQ(ReadFile(file_).value_or(""), before);
  EXPECT_EQ(ListFolder(dir_.path()), std::vector<std::string>{"guide.lua"});
}

TEST(FileWriter, LevelsAndForms) {
  testing::TempFolder dir;
  FileWriter w = FileWriter::ToFile((dir.path() / "x.txt").string());
  w.indent(2);
  w.write("x");
  w.outdent(3);
  EXPECT_EQ(w.level(), 2);
  w.outdent();
  w.write({"a", "b\n"});
  w.indent();
  w.outdent(2);
  EXPECT_EQ(w.level(), 0);
  EXPECT_TRUE(ListFolder(dir.path()).empty());  // stored only when closed
  ASSERT_TRUE(w.close());
  EXPECT_EQ(ReadFile(dir.path() / "x.txt").value_or(""), "\t\tx\tab\r\n");

  FileWriter b = FileWriter::ToFile((dir.path() / "y.bin").string(), FileWriter::Mode::Binary);
  b.write("a\nb\n");
  ASSERT_TRUE(b.close());
  EXPECT_EQ(ReadFile(dir.path() / "y.bin").value_or(""), "a\nb\n");

  Console console = Console::Capturing();
  FileWriter p = FileWriter::ToConsole(console);
  p.indent(2);
  p.write({"a", "b"});
  EXPECT_TRUE(p.close());
  EXPECT_EQ(console.log(), "\t\n\t\na\tb\n");
}

TEST(FileWriter, CloseReportsThePath) {
  testing::TempFolder dir;
  const std::string path = (dir.path() / "no" / "x.cs").string();
  FileWriter w = FileWriter::ToFile(path);
  w.write("x");
  std::string error;
  EXPECT_FALSE(w.close(&error));
  EXPECT_NE(error.find(path), std::string::npos);
}

}  // namespace
}  // namespace shipdata::desk
