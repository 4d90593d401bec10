// Every reader class of the sample client, generated as the export list generates it, compiles against the
// host stand-ins.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "common/files.h"
#include "dataset/parser.h"
#include "desk/csharp_gen.h"
#include "desk/export_list.h"
#include "desk/trim.h"
#include "gen/compile_csharp.h"
#include "gen/temp_folder.h"

namespace shipdata::desk {
namespace {

using dataset::Value;

TEST(SampleClient, EveryExportedClassCompiles) {
  const std::filesystem::path area = std::filesystem::path(SHIPDATA_SOURCE_DIR) / "Client/Assets/Shipdata/Database/CHS";
  testing::TempFolder dir;
  std::map<std::string, const ExportCall*> last;  // a dataset generated twice keeps its last class
  for (const ExportCall& call : ExportList()) last[call.dataset] = &call;
  int written = 0;
  for (const auto& [name, call] : last) {
    const std::filesystem::path file = area / (name + ".lua");
    auto text = ReadFile(file);
    ASSERT_TRUE(text) << file;
    dataset::ParseResult parsed = dataset::ParseChunk(*text, file.string());
    ASSERT_EQ(parsed.status, dataset::ParseStatus::Ok) << parsed.error;
    Value ds = parsed.value;
    if (!call->trimmed_columns.empty()) {
      ExcludeKeys columns = ExcludeKeysOf(call->trimmed_columns);
      ds = TrimDataset(ds, &columns);
    }
    ds.as_table()->set(Value("__name"), Value(name));
    ds.as_table()->set(Value("__sourcefile"), Value(file.string()));
    CSharpDefineOptions o;
    o.datasetName = call->class_name;
    o.containId = call->contain_id;
    o.needCache = call->need_cache;
    o.gcCache = call->gc_cache;
    o.tofile = true;
    Console console = Console::Capturing();
    ASSERT_EQ(GenCSharpDefine(ds, o, dir.path().string(), console), GenResult::Written) << name << console.log();
    ++written;
  }
  EXPECT_EQ(written, 160);
  EXPECT_EQ(testing::CompileCSharp(dir.path()), "");
}

}  // namespace
}  // namespace shipdata::desk
