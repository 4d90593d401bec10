// A dataset file in the upstream layout and the same data in the tool layout, both written by hand from
// the layouts' rules: reading either gives the same table, and writing it gives the tool-layout file.
#include <gtest/gtest.h>

#include "common/files.h"
#include "dataset/parser.h"
#include "dataset/serializer.h"

namespace shipdata::dataset {
namespace {

std::string Fixture(const char* name) {
  auto text = ReadFile(std::string(SHIPDATA_SOURCE_DIR "/tests/dataset/fixtures/") + name);
  EXPECT_TRUE(text) << name;
  return text.value_or("");
}

TEST(LayoutFiles, UpstreamFileRewritesToTheToolLayout) {
  std::string upstream = Fixture("upstream_layout.lua");
  std::string tool = Fixture("tool_layout.lua");
  ParseResult a = ParseChunk(upstream, "upstream_layout.lua");
  ParseResult b = ParseChunk(tool, "tool_layout.lua");
  ASSERT_EQ(a.status, ParseStatus::Ok) << a.error;
  ASSERT_EQ(b.status, ParseStatus::Ok) << b.error;
  EXPECT_EQ(a.local_name, "demo");
  EXPECT_TRUE(DeepEqual(a.value, b.value));
  EXPECT_EQ(DatasetFileText(a.local_name, a.value), tool);
  EXPECT_EQ(DatasetFileText(b.local_name, b.value), tool);
  // Text mode of the reference desk: the same file with CR LF reads the same.
  ParseResult c = ParseChunk(ToCrLf(upstream), "upstream_layout.lua");
  ASSERT_EQ(c.status, ParseStatus::Ok) << c.error;
  EXPECT_TRUE(DeepEqual(c.value, a.value));
}

}  // namespace
}  // namespace shipdata::dataset
