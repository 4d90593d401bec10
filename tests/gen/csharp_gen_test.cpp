/*
 * Checks the C# reader classes that RenderReaderClass renders and GenCSharpDefine prints or
 * stores. Small builders make datasets and options, and the GoldenCases table joins them with a
 * stored template and the expected messages; the same table then goes through the C# compiler.
 * Tests of RenderReaderClass look at the returned text and at what a capturing Console collected,
 * while tests of GenCSharpDefine also look at the GenResult and the target folder. A new shape
 * needs a row in GoldenCases and a template under fixtures/classes. The tests share no changing
 * state, so they can run in any order.
 */
#include "desk/csharp_gen.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "common/files.h"
#include "dataset/serializer.h"
#include "gen/build_values.h"
#include "gen/compile_csharp.h"
#include "gen/temp_folder.h"

namespace shipdata::desk {
namespace {

using testing::D;
using testing::L;
using testing::T;
using dataset::Value;

// A missing template is reported by name but does not stop the test: it goes on with the empty
// text, so the comparison that follows fails as well.
std::string Golden(const std::string& name) {
  auto text = ReadFile(std::string(SHIPDATA_SOURCE_DIR) + "/tests/gen/fixtures/classes/" + name);
  EXPECT_TRUE(text) << name;
  return text.value_or("");
}

// Leaves tofile and datasetName at their defaults, so GenCSharpDefine prints the class instead of
// storing it and derives the class name from the dataset's name.
CSharpDefineOptions Opt(bool containId, bool needCache) {
  CSharpDefineOptions o;
  o.containId = containId;
  o.needCache = needCache;
  return o;
}

// The sweep interval is a dataset Value, not a number, because scripts may pass it as a number, as
// text or not at all; the gc_sweep cases cover each of these.
CSharpDefineOptions Gc(bool containId, bool needCache, Value sweep) {
  CSharpDefineOptions o = Opt(containId, needCache);
  o.gcCache = true;
  o.sweepInterval = std::move(sweep);
  return o;
}

// An empty `class_name` leaves datasetName unset, which is not the same as setting it to the empty
// text: GenCSharpDefine refuses an empty name.
CSharpDefineOptions Named(CSharpDefineOptions o, std::string name_key, std::string class_name = "") {
  o.nameKey = std::move(name_key);
  if (!class_name.empty()) o.datasetName = std::move(class_name);
  return o;
}

// The second record lacks Name and Prop, and Rate is whole in one record and fractional in the
// other, so the class depends on both records. The script test that writes Demo.cs builds the same
// data in Lua and compares with the same template, so change the two together.
Value DemoSet() {
  return D("demo", {{1, T({{"Lv", 3}, {"Name", "abc"}, {"Prop", L({1, 2})}, {"Rate", 1}})},
                    {2, T({{"Lv", 2}, {"Rate", 2.5}})}});
}
Value BloomSet() { return D("bloom", {{1, T({{"n", 1}})}}); }
Value RankSet() { return D("rank", {{1, T({{"score", 10}})}, {2, T({{"score", 20}})}}); }
Value ItemSet(const std::string& name) {
  return D(name, {{1, T({{"name", "a"}, {"lv", 1}})}, {2, T({{"name", "b"}, {"lv", 2}})}});
}

// One row of the golden table: the dataset and options to render, the template file the text must
// equal, and the messages that must be printed. Several rows may name the same template, which
// states that their options make no difference to the class.
struct GoldenCase {
  const char* label;
  const char* golden;
  Value dataset;
  CSharpDefineOptions options;
  std::vector<std::string> messages;  // before the completion line
};

class ReaderClassGolden : public ::testing::TestWithParam<GoldenCase> {};

// The text is compared with its line ends as rendered; the change to CRLF belongs to storing the
// file and is tested with GenCSharpDefine. The messages must match in full and in order, so an
// extra warning fails the case too.
TEST_P(ReaderClassGolden, MatchesTheTemplate) {
  const GoldenCase& c = GetParam();
  Console console = Console::Capturing();
  auto cls = RenderReaderClass(c.dataset, c.options, console);
  ASSERT_TRUE(cls);
  EXPECT_EQ(cls->text, Golden(c.golden));
  EXPECT_EQ(console.lines(), c.messages);
}

// Printed for text keys when the record cache is on. It is a warning only: text_keys still gets
// its class, while text_keys_no_table is rejected for another reason and prints this line first.
const char* kInverse = "inverse cache not support for string-key-table";

// Builds the rows afresh on each call, for the golden tests and for ShapesCompile. Labels must be
// unique and hold only letters, digits and underscores, since they become test names and parts of
// C# class names. Sweep values 30, "30" and " 30 " share one template, while "abc" gives the class
// of no sweep at all. In inference_and_decoding, mixed kinds come in both orders (a is 3 then 2.5,
// b is 2.5 then 3), so a result that depends on the first record alone would show.
std::vector<GoldenCase> GoldenCases() {
  return {
        GoldenCase{"number_keys_without_0", "Demo.cs", DemoSet(), Opt(true, true), {}},
        GoldenCase{"number_keys_with_0", "Grade.cs",
                   D("grade", {{0, T({{"lv", 0}})}, {1, T({{"lv", 5}})}}), Opt(true, true), {}},
        GoldenCase{"text_keys", "PanelHelp.cs",
                   D("panel_help", {{"Main", T({{"title", "a"}})}, {"Bag", T({{"title", "b"}})}}),
                   Named(Opt(true, true), "title"), {kInverse}},
        GoldenCase{"two_levels", "TierBonus.cs",
                   D("TierBonus", {{1, T({{1, T({{"x", 1}})}, {2, T({{"x", 2}})}})},
                                   {2, T({{1, T({{"x", 3}})}})}}),
                   Opt(true, true), {}},
        GoldenCase{"gc_sweep_number", "Bloom_sweep30.cs", BloomSet(), Gc(true, true, 30), {}},
        GoldenCase{"gc_sweep_text", "Bloom_sweep30.cs", BloomSet(), Gc(true, true, "30"), {}},
        GoldenCase{"gc_sweep_blank_text", "Bloom_sweep30.cs", BloomSet(), Gc(true, true, " 30 "), {}},
        GoldenCase{"gc_sweep_not_a_number", "Bloom_nosweep.cs", BloomSet(), Gc(true, true, "abc"), {}},
        GoldenCase{"gc_no_sweep", "Bloom_nosweep.cs", BloomSet(), Gc(true, true, Value()), {}},
        GoldenCase{"no_record_cache", "Rank.cs", RankSet(), Opt(false, false), {}},
        GoldenCase{"gc_without_record_cache", "Rank.cs", RankSet(), Gc(false, false, 30), {}},
        GoldenCase{"gc_with_name_key", "Item.cs", ItemSet("item"), Named(Gc(true, true, 30), "name"),
                   {"go cache not support two cache"}},
        GoldenCase{"name_key_other_case", "PetBook.cs", ItemSet("per_book"),
                   Named(Opt(true, true), "NAME", "PetBook"), {}},
        GoldenCase{"inference_and_decoding", "Infer.cs",
                   D("infer", {{1, T({{"a", 3}, {"b", 2.5}, {"c", "x"}, {"d", 3}, {"f", "@12"}})},
                               {2, T({{"a", 2.5}, {"b", 3}, {"c", 3}, {"d", "y"}, {"f", "@7"}})},
                               {3, T({{"e", "\xE4\xB8\xAD"}})}}),
                   Opt(false, false), {}},
        GoldenCase{"id_column_and_keyword", "Gear.cs",
                   D("gear", {{1, T({{"id", 1}, {"class", 2}, {"fixed", L({1})}})}}), Opt(true, false),
                   {"this table already has a field named 'id'"}}};
}

INSTANTIATE_TEST_SUITE_P(Shapes, ReaderClassGolden, ::testing::ValuesIn(GoldenCases()),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.label); });

// Every shape compiles against stand-ins of the host components the classes call (each under a class name
// of its own, so they compile together).
TEST(ReaderClass, ShapesCompile) {
  // The loop takes each case by value because it changes the options. The label in the class name
  // also keeps the files apart: the three sweep cases share a template but become three files in
  // this folder.
  testing::TempFolder dir;
  std::vector<std::string> files;
  for (GoldenCase c : GoldenCases()) {
    c.options.datasetName = std::string("Shape_") + c.label;
    c.options.tofile = true;
    Console console = Console::Capturing();
    ASSERT_EQ(GenCSharpDefine(c.dataset, c.options, dir.path().string(), console), GenResult::Written) << c.label;
  }
  // Comparing with the empty text makes a failure print the compiler's whole output.
  EXPECT_EQ(testing::CompileCSharp(dir.path()), "");
}

// Tables are named "table" here although that is no C# type, and both nil and functions give
// "void".
TEST(ReaderClass, ValueTypes) {
  struct Row {
    Value v;
    const char* type;
  } rows[] = {{"x", "string"}, {3, "int"}, {-2, "int"}, {2.5, "float"}, {true, "bool"},
              {L({}), "table"},  {Value(), "void"}, {Value(dataset::Function{}), "void"}};
  for (const Row& r : rows) EXPECT_STREQ(GetValueTypeNameCS(r.v), r.type) << dataset::KindName(r.v.kind());
}

// A whole number that a 32-bit int cannot hold makes a float member, reported with dataset and column.
TEST(ReaderClass, WholeNumbersOutsideTheIntRangeReadAsFloat) {
  // The rows sit on both sides of each limit: 2147483647 and -2147483648 still fit, one step
  // further does not. The two long literals are not exact doubles and round to 9007199254740992
  // and 9223372036854775808; the expected report is made from the same double, so the rounding
  // does not matter.
  struct Row {
    double value;
    bool wide;
  } rows[] = {{2147483647.0, false},  {-2147483648.0, false},         {2147483648.0, true},
              {-2147483649.0, true},  {9007199254740993.0, true},      {9223372036854775807.0, true},
              {std::numeric_limits<double>::infinity(), true}};
  for (const Row& r : rows) {
    Console console = Console::Capturing();
    // The second record holds 1 in `big`, so one wide value in one record must be enough to turn
    // the whole column to float. Column `n` is the control: it stays int whatever `big` holds.
    auto cls = RenderReaderClass(D("wide", {{1, T({{"big", r.value}, {"n", 1}})}, {2, T({{"big", 1}, {"n", 2}})}}),
                                 Opt(true, false), console);
    ASSERT_TRUE(cls) << r.value;
    EXPECT_EQ(cls->text.find("q.RawGetFloat( \"big\" )") != std::string::npos, r.wide) << r.value;
    EXPECT_EQ(cls->text.find("q.RawGetInt( \"big\" )") != std::string::npos, !r.wide) << r.value;
    EXPECT_NE(cls->text.find("q.RawGetInt( \"n\" )"), std::string::npos);
    std::string report = "wide: column big holds " + dataset::StandardNumberText(r.value) +
                         ", which a 32-bit int cannot hold; its member is float";
    EXPECT_EQ(console.log().find(report) != std::string::npos, r.wide) << console.log();
  }
}

// Underscores go away and the letter after each becomes a capital, as does the first letter; other
// letters keep their case. So ladder_1v1_reward gives Ladder1v1Reward, where the 1 has no capital
// and the v stays small, and repeated or outer underscores add nothing.
TEST(ReaderClass, DerivedNames) {
  struct Row {
    const char* dataset;
    const char* cls;
  } rows[] = {{"ladder_1v1_reward", "Ladder1v1Reward"}, {"petEquipment", "PetEquipment"}, {"a__b", "AB"},
              {"_x_", "X"}, {"EquipAffixes", "EquipAffixes"}, {"x", "X"}};
  for (const Row& r : rows) EXPECT_EQ(DerivedClassName(r.dataset), r.cls) << r.dataset;
}

// Options that change nothing: the class equals the one without them.
TEST(ReaderClass, NameKeyWithoutAStringFieldAddsNothing) {
  // `lv` exists but holds numbers and `missing` is in no record, so neither can serve as the name
  // key.
  for (const char* key : {"lv", "missing"}) {
    Console a = Console::Capturing(), b = Console::Capturing();
    auto with = RenderReaderClass(ItemSet("item"), Named(Opt(true, true), key), a);
    auto without = RenderReaderClass(ItemSet("item"), Opt(true, true), b);
    ASSERT_TRUE(with && without);
    EXPECT_EQ(with->text, without->text) << key;
    EXPECT_EQ(with->text.find("m_nameCache"), std::string::npos);
  }
}

// The guard is matched with its tabs and line end, so a change of the template's layout must be
// carried over here: otherwise the two checks for its absence would pass without testing anything.
TEST(ReaderClass, KeyZeroGuardOnlyForNumberKeysWithoutZero) {
  Console console = Console::Capturing();
  const std::string guard = "\t\t\tif ( id == 0 ) {\n";
  auto without0 = RenderReaderClass(RankSet(), Opt(true, true), console);
  auto with0 = RenderReaderClass(D("r", {{0, T({{"a", 1}})}, {5, T({{"a", 1}})}}), Opt(true, true), console);
  auto text = RenderReaderClass(D("r", {{"k", T({{"a", 1}})}}), Opt(true, true), console);
  ASSERT_TRUE(without0 && with0 && text);
  EXPECT_NE(without0->text.find(guard), std::string::npos);
  EXPECT_EQ(with0->text.find(guard), std::string::npos);
  EXPECT_EQ(text->text.find(guard), std::string::npos);
}

// A column that only a later, narrower record holds, and one that is a list in one record only.
TEST(ReaderClass, FieldsAreTheUnionOfAllRecords) {
  Console console = Console::Capturing();
  // Column `l` is 4 in the first record and a list in the second, and the list wins: the class
  // gets a complex-field loader and no plain member. `late` is only in the second record, which
  // has fewer columns than the first.
  auto cls = RenderReaderClass(
      D("wide", {{1, T({{"a", 1}, {"b", 2}, {"c", 3}, {"l", 4}})}, {2, T({{"late", "x"}, {"l", L({1})}})}}),
      Opt(false, false), console);
  ASSERT_TRUE(cls);
  EXPECT_NE(cls->text.find("\t\tprivate string m_late = String.Empty;\n"), std::string::npos);
  // The blank after m_l matters: without it the search would find the start of m_late.
  EXPECT_EQ(cls->text.find("m_l "), std::string::npos);
  EXPECT_NE(cls->text.find("\t\tstatic LoadComplexField OnLoadComplexField_l = null;\n"), std::string::npos);
}

// One dataset the generator must refuse, with the full list of messages it prints on the way. The
// label becomes part of the test's name.
struct RejectCase {
  const char* label;
  Value dataset;
  std::vector<std::string> messages;
};

class ReaderClassRejected : public ::testing::TestWithParam<RejectCase> {};

// A rejected dataset prints its message and leaves an earlier class file as it was.
TEST_P(ReaderClassRejected, KeepsTheOldFile) {
  const RejectCase& c = GetParam();
  testing::TempFolder dir;
  const std::string old_text = "// an earlier class\r\n";
  ASSERT_TRUE(WriteFileAtomic(dir.path() / "Bad.cs", old_text));
  Console console = Console::Capturing();
  // tofile must be on, or the file check below would prove nothing, and the class name must be the
  // stem of the file stored above.
  CSharpDefineOptions o = Opt(true, true);
  o.tofile = true;
  o.datasetName = "Bad";
  EXPECT_EQ(GenCSharpDefine(c.dataset, o, dir.path().string(), console), GenResult::Rejected);
  EXPECT_EQ(console.lines(), c.messages);
  EXPECT_EQ(ReadFile(dir.path() / "Bad.cs").value_or(""), old_text);
}

// D adds __name and __sourcefile to every dataset, so reserved_keys_only shows that these do not
// count as records. In fractional_key the valid key 1 does not save the dataset from 2.5. In the
// two no_table cases the keys are fine but no record is a table, so there are no columns to make
// members from.
INSTANTIATE_TEST_SUITE_P(
    Datasets, ReaderClassRejected,
    ::testing::Values(
        RejectCase{"fractional_key", D("bad", {{1, T({{"a", 1}})}, {2.5, T({{"a", 1}})}}),
                   {"key is not string or int, failed!"}},
        RejectCase{"reserved_keys_only", D("bad", {}),
                   {"invalid table: key of this table must be string or number"}},
        RejectCase{"boolean_key", D("bad", {{true, T({{"a", 1}})}}),
                   {"invalid table: key of this table must be string or number"}},
        RejectCase{"no_table", D("bad", {{1, 5}, {2, "x"}}), {"write Bad.cs file failed"}},
        RejectCase{"text_keys_no_table", D("bad", {{"a", 5}}), {kInverse, "write Bad.cs file failed"}}),
    [](const ::testing::TestParamInfo<RejectCase>& info) { return std::string(info.param.label); });

// The folder does not exist, so a try to write would not end as NoDataset with an empty log.
TEST(GenCSharpDefine, NoDatasetDoesNothing) {
  Console console = Console::Capturing();
  EXPECT_EQ(GenCSharpDefine(Value(), Opt(true, true), "/nonexistent", console), GenResult::NoDataset);
  EXPECT_EQ(console.log(), "");
}

TEST(GenCSharpDefine, WritesTheClassFileInTextMode) {
  testing::TempFolder dir;
  Console console = Console::Capturing();
  CSharpDefineOptions o = Opt(true, true);
  o.tofile = true;
  Value ds = D("ladder_1v1_reward", {{1, T({{"a", 1}})}});
  ASSERT_EQ(GenCSharpDefine(ds, o, dir.path().string(), console), GenResult::Written);
  EXPECT_EQ(console.lines(), std::vector<std::string>{"write Ladder1v1Reward.cs file completed"});
  auto text = ReadFile(dir.path() / "Ladder1v1Reward.cs");
  ASSERT_TRUE(text);
  // The second rendering gets a console of its own, so its messages do not mix with those already
  // checked. The stored file must be exactly that text with CRLF line ends.
  Console quiet = Console::Capturing();
  EXPECT_EQ(*text, ToCrLf(RenderReaderClass(ds, o, quiet)->text));
  EXPECT_NE(text->find("const string DBName = \"ladder_1v1_reward\";\r\n"), std::string::npos);
  // Seven is the length of "//EOF" plus CR and LF, so this also checks that nothing follows the
  // last line end.
  EXPECT_EQ(text->substr(text->size() - 7), "//EOF\r\n");
}

// Without tofile the folder is not used, and the class goes to the console with the line ends of
// the template, followed by the completion line. The result is still Written.
TEST(GenCSharpDefine, PrintsTheClassWithoutTofile) {
  Console console = Console::Capturing();
  ASSERT_EQ(GenCSharpDefine(DemoSet(), Opt(true, true), "/nonexistent", console), GenResult::Written);
  EXPECT_EQ(console.log(), Golden("Demo.cs") + "write Demo.cs file completed\n");
}

TEST(GenCSharpDefine, RefusesAClassNameThatIsNoIdentifier) {
  testing::TempFolder dir;
  // The names cover a path, an empty name, a dot inside and a leading digit. The target is a
  // subfolder, so the path of ../Escape points into `dir`, where the listing at the end would find
  // the file.
  for (const char* name : {"../Escape", "", "A.b", "9x"}) {
    Console console = Console::Capturing();
    CSharpDefineOptions o = Opt(true, true);
    o.tofile = true;
    o.datasetName = name;
    EXPECT_EQ(GenCSharpDefine(DemoSet(), o, (dir.path() / "sub").string(), console), GenResult::Rejected);
    EXPECT_EQ(console.lines().size(), 1u) << name;
  }
  EXPECT_TRUE(ListFilesRecursive(dir.path()).empty());
}

// A class file that cannot be stored: the old file stays byte for byte, one message names the path.
TEST(GenCSharpDefine, FailedWriteKeepsTheOldFile) {
  testing::TempFolder dir;
  const auto locked = dir.path() / "locked";
  std::filesystem::create_directories(locked);
  const std::string old_text = "// an earlier class\r\n";
  ASSERT_TRUE(WriteFileAtomic(locked / "Demo.cs", old_text));
  // Everyone may list and enter the folder but nobody may write to it, so no file can be created
  // or replaced in it. The old file must be stored before this step.
  std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                           std::filesystem::perms::group_read | std::filesystem::perms::others_read |
                                           std::filesystem::perms::group_exec | std::filesystem::perms::others_exec);
  for (const auto& folder : {locked, dir.path() / "missing"}) {
    // Root is not held back by permission bits, so the check has to run without it. The returned
    // number tells which check failed: 1 the result, 2 the count of messages, 3 the path in the
    // message.
    int rc = testing::RunWithoutRoot([&] {
      Console console = Console::Capturing();
      CSharpDefineOptions o = Opt(true, true);
      o.tofile = true;
      if (GenCSharpDefine(DemoSet(), o, folder.string(), console) != GenResult::WriteFailed) return 1;
      auto lines = console.lines();
      if (lines.size() != 1) return 2;
      if (lines[0].find((folder / "Demo.cs").string()) == std::string::npos) return 3;
      return 0;
    });
    EXPECT_EQ(rc, 0) << folder;
  }
  EXPECT_EQ(ReadFile(locked / "Demo.cs").value_or(""), old_text);
  // The old file must be the only entry, so a failed write may not leave a temporary file beside
  // it.
  EXPECT_EQ(ListFolder(locked), std::vector<std::string>{"Demo.cs"});
}

}  // namespace
}  // namespace shipdata::desk
