// One whole desk export run on a copy of the sample client, through the shipdata program.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/files.h"
#include "dataset/parser.h"
#include "desk/export_list.h"
#include "desk/localize.h"
#include "tool_run.h"

namespace shipdata {
namespace {

namespace fs = std::filesystem;
using dataset::Value;
using testing::ClientCopy;
using testing::RunShipdata;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
  return text;
}

Value ReadDataset(const fs::path& file) {
  auto text = ReadFile(file);
  if (!text) return Value();
  return dataset::ParseChunk(*text, file.string()).value;
}

std::set<std::string> ClassFiles(const fs::path& folder) {
  std::set<std::string> out;
  for (const std::string& name : ListFolder(folder))
    if (name.size() > 3 && name.ends_with(".cs")) out.insert(name);
  return out;
}

std::map<std::string, std::string> Snapshot(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const std::string& rel : ListFilesRecursive(root)) files[rel] = ReadFile(root / rel).value_or("");
  return files;
}

testing::ToolRun Export(const ClientCopy& copy) {
  return RunShipdata(copy.base(), {"export", copy.root().string(), "CHS"});
}

TEST(DeskRun, OnTheSampleClient) {
  ClientCopy copy("desk_run");
  // Which datasets hold a key 0, read from the files as they arrive.
  std::set<std::string> datasets, with_key_zero;
  for (const desk::ExportCall& call : desk::ExportList()) datasets.insert(call.dataset);
  for (const std::string& name : datasets) {
    Value t = ReadDataset(copy.area() / (name + ".lua"));
    ASSERT_TRUE(t.is_table()) << name;
    if (t.as_table()->has(Value(0))) with_key_zero.insert(name);
  }
  std::map<std::string, std::string> arrived = Snapshot(copy.area());
  const fs::path other_area = copy.root() / "Assets/Shipdata/Database/XMT";
  std::map<std::string, std::string> other_arrived = Snapshot(other_area);

  testing::ToolRun run = Export(copy);
  ASSERT_EQ(run.exit_code, 0) << run.out;

  // A file that is neither trimmed, nor holds a display text, nor is localized whole is never rewritten:
  // it keeps its upstream layout byte for byte.
  std::set<std::string> rewritable;
  for (const desk::ExportCall& call : desk::ExportList())
    if (!call.trimmed_columns.empty()) rewritable.insert(call.dataset + ".lua");
  for (const std::string& name : desk::AllLocalizeFiles()) rewritable.insert(name + ".lua");
  std::map<std::string, std::string> shipped = Snapshot(copy.area());
  for (const auto& [rel, bytes] : arrived) {
    bool text = std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) > 127; });
    if (!text && !rewritable.count(rel) && rel.ends_with(".lua")) {
      EXPECT_TRUE(shipped[rel] == bytes) << rel << " was rewritten";
    }
  }
  // The word lists hold raw text, yet the pass never loads them; a run of one area leaves the others alone.
  for (const char* rel : {"offstringingame.lua", "offstringlogin.lua"})
    EXPECT_TRUE(shipped[rel] == arrived[rel]) << rel << " was rewritten";
  EXPECT_FALSE(other_arrived.empty());
  EXPECT_TRUE(Snapshot(other_area) == other_arrived) << "a run of CHS changed the XMT area";

  // The expected log was written from the message texts of the exporter, the loader, the generator and the
  // localization pass applied to the sample's datasets, not taken from a run. A placeholder replaced by its
  // real table may change its row's generator messages here. The pass that ends the run prints a load line
  // per dataset file of the area it visits (the calculator's two datasets that no row loaded are loaded
  // there) and an empty line per display text met again.
  std::string golden = ReadFile(fs::path(SHIPDATA_SOURCE_DIR) / "tests/export/fixtures/desk_run.log").value_or("");
  EXPECT_EQ(Replace(run.out, copy.base().string(), "<CWD>"), golden);
  std::vector<std::string> visited;
  for (const std::string& line : Lines(run.out))
    if (line.starts_with("DatabaseTool.Load :")) visited.push_back(line.substr(19));
  EXPECT_EQ(visited, desk::scanAllFileNames(copy.area()));

  std::vector<std::string> lines = Lines(run.out);
  int writes = 0;
  std::set<std::string> warned, headers;
  std::string group_of_loaded;
  for (const std::string& line : lines) {
    if (line.starts_with("write ") && line.ends_with(".cs file completed")) ++writes;
    if (line.starts_with("table key must not be 0!! name = ")) warned.insert(line.substr(33));
    if (line.size() == 2 && line[1] == '\t') headers.insert(line.substr(0, 1));
    if (line == "\tloaded") group_of_loaded = *headers.rbegin();
  }
  EXPECT_EQ(writes, 165);
  EXPECT_EQ(ClassFiles(copy.classes()).size(), 160u);
  EXPECT_EQ(warned, with_key_zero);
  EXPECT_EQ(group_of_loaded, "L");
  std::set<std::string> first_letters;
  for (const std::string& name : datasets) first_letters.insert(std::string(1, static_cast<char>(std::toupper(name[0]))));
  EXPECT_EQ(headers, first_letters);

  // The trimmed files hold none of their removed columns and keep the others.
  std::map<std::string, std::string> kept = {
      {"guide", "guidetype"}, {"monster", "MonsterType"}, {"item", "quality"}, {"buff", "BuffSfx"}, {"task_new", "type"}};
  for (const desk::ExportCall& call : desk::ExportList()) {
    if (call.trimmed_columns.empty()) continue;
    Value t = ReadDataset(copy.area() / (call.dataset + ".lua"));
    ASSERT_TRUE(t.is_table()) << call.dataset;
    int records = 0, keeping = 0;
    auto check = [&](const Value& record) {
      if (!record.is_table()) return;
      ++records;
      for (const std::string& column : call.trimmed_columns)
        EXPECT_FALSE(record.as_table()->has(Value(column))) << call.dataset << " still holds " << column;
      if (record.as_table()->has(Value(kept[call.dataset]))) ++keeping;
    };
    for (const Value& r : t.as_table()->array()) check(r);
    for (const auto& [k, r] : t.as_table()->entries()) check(r);
    EXPECT_GT(records, 0) << call.dataset;
    EXPECT_GT(keeping, 0) << call.dataset;
  }

  // drop's class comes from its second call, without the sweeping cache; player_desc's keeps it.
  EXPECT_EQ(ReadFile(copy.classes() / "Drop.cs").value_or("DataCacheLit").find("DataCacheLit"), std::string::npos);
  EXPECT_NE(ReadFile(copy.classes() / "PlayerDesc.cs").value_or("").find("DataCacheLit"), std::string::npos);
}

bool HoldsRawText(const Value& v) {
  if (v.is_text()) {
    for (unsigned char c : v.as_text())
      if (c > 127) return true;
    return false;
  }
  if (!v.is_table()) return false;
  for (const Value& x : v.as_table()->array())
    if (HoldsRawText(x)) return true;
  for (const auto& [k, x] : v.as_table()->entries())
    if (HoldsRawText(x)) return true;
  return false;
}

// A record field of the dataset that holds a raw display text: such a field becomes a decoded member of the
// class. A two-level dataset's groups hold records, not fields, so its class has no members to decode. The
// columns the export trims first never reach the class.
bool HasRawTextField(const Value& dataset, const std::vector<std::string>& trimmed) {
  if (!dataset.is_table()) return false;
  auto field_holds = [&](const Value& record) {
    if (!record.is_table()) return false;
    for (const auto& [k, x] : record.as_table()->entries())
      if (k.is_text() && x.is_text() && HoldsRawText(x) &&
          std::find(trimmed.begin(), trimmed.end(), k.as_text()) == trimmed.end())
        return true;
    return false;
  };
  for (const Value& r : dataset.as_table()->array())
    if (field_holds(r)) return true;
  for (const auto& [k, r] : dataset.as_table()->entries())
    if (field_holds(r)) return true;
  return false;
}

TEST(DeskRun, ASecondRunChangesNoFile) {
  ClientCopy copy("second_run");
  // A dataset that arrives with raw display texts is localized only after its class was generated, so
  // its first class decodes those fields as UTF-8 and every later one reads the TextRefs raw. The word
  // lists are never localized and keep their decoding.
  std::set<std::string> relocalized;
  for (const desk::ExportCall& call : desk::ExportList())
    if (call.dataset != "offstringlogin" && call.dataset != "offstringingame" &&
        HasRawTextField(ReadDataset(copy.area() / (call.dataset + ".lua")), call.trimmed_columns))
      relocalized.insert("Assets/Plugins/Database/" + call.class_name + ".cs");

  ASSERT_EQ(Export(copy).exit_code, 0);
  std::map<std::string, std::string> first = Snapshot(copy.root());
  ASSERT_EQ(Export(copy).exit_code, 0);
  std::map<std::string, std::string> second = Snapshot(copy.root());
  ASSERT_EQ(first.size(), second.size());
  std::set<std::string> changed;
  for (const auto& [rel, bytes] : first)
    if (second[rel] != bytes) changed.insert(rel);
  EXPECT_EQ(changed, relocalized);

  ASSERT_EQ(Export(copy).exit_code, 0);
  std::map<std::string, std::string> third = Snapshot(copy.root());
  for (const auto& [rel, bytes] : second) EXPECT_TRUE(third[rel] == bytes) << rel << " changed";
}

TEST(DeskRun, AMissingDatasetStopsTheRunAtItsRow) {
  ClientCopy copy("missing_row");
  fs::remove(copy.area() / "skill.lua");  // call 51
  std::map<std::string, std::string> before = Snapshot(copy.area());
  testing::ToolRun run = Export(copy);
  EXPECT_NE(run.exit_code, 0);
  EXPECT_NE(run.out.find("Load lua failed: "), std::string::npos) << run.out;
  std::set<std::string> expected;
  for (const desk::ExportCall& call : desk::ExportList())
    if (call.number < 51) expected.insert(call.class_name + ".cs");
  EXPECT_EQ(ClassFiles(copy.classes()), expected);
  for (const std::string& line : Lines(run.out)) {
    EXPECT_NE(line, ">>>>>") << "nothing after the row runs";
    EXPECT_FALSE(line.starts_with("table key must not be 0")) << line;
  }
  // Only the trims before the row have touched the datasets; no bank was written. The shipped monster file
  // holds no server column, so its trim writes back the same bytes.
  std::map<std::string, std::string> after = Snapshot(copy.area());
  std::set<std::string> changed;
  for (const auto& [rel, bytes] : after)
    if (before[rel] != bytes) changed.insert(rel);
  EXPECT_EQ(changed, (std::set<std::string>{"guide.lua", "item.lua"}));
}

struct ClassFolderCase {
  const char* what;
  void (*spoil)(const fs::path& folder);
};

class BadClassFolder : public ::testing::TestWithParam<ClassFolderCase> {};

TEST_P(BadClassFolder, IsAReportedFailure) {
  ClientCopy copy("class_folder");
  if (std::string(GetParam().what) == "read-only" && ::geteuid() == 0)
    GTEST_SKIP() << "a read-only folder does not stop the superuser";
  GetParam().spoil(copy.classes());
  testing::ToolRun run = Export(copy);
  if (std::string(GetParam().what) == "read-only") fs::permissions(copy.classes(), fs::perms::owner_all);
  EXPECT_NE(run.exit_code, 0) << GetParam().what;
  EXPECT_EQ(run.out.find("write Ladder_item.cs file completed"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Ladder_item.cs"), std::string::npos) << "the message names the file:\n" << run.out;
  EXPECT_EQ(run.out.find(">>>>>"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadClassFolder,
    ::testing::Values(ClassFolderCase{"missing", [](const fs::path& f) { fs::remove_all(f); }},
                      ClassFolderCase{"a file in its place",
                                      [](const fs::path& f) {
                                        fs::remove_all(f);
                                        WriteFileAtomic(f, "not a folder");
                                      }},
                      ClassFolderCase{"read-only", [](const fs::path& f) {
                                        fs::permissions(f, fs::perms::owner_read | fs::perms::owner_exec);
                                      }}),
    [](const ::testing::TestParamInfo<ClassFolderCase>& info) {
      std::string name;
      for (const char* c = info.param.what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      return name;
    });

}  // namespace
}  // namespace shipdata
