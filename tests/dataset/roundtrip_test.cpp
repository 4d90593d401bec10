/*
 * Writes generated trees as text in three layouts and as a whole dataset file, parses them back
 * and compares the result with the tree. The test parameter seeds the generator, so each seed is a
 * test of its own.
 */
#include <gtest/gtest.h>

#include "dataset/parser.h"
#include "dataset/serializer.h"
#include "support/random_tree.h"

namespace shipdata::dataset {
namespace {

class RoundTrip : public testing::TestWithParam<int> {};

// Each layout reads back deep-equal (numbers bit for bit), and writing what was read gives the same text.
TEST_P(RoundTrip, RandomTreesReadBackEqual) {
  testing_support::RandomTree gen(static_cast<std::uint32_t>(GetParam()));
  for (int i = 0; i < 300; ++i) {
    Value t = gen.Tree();
    for (int layout = 0; layout < 3; ++layout) {
      SerializeOptions o;
      // Layout 0 leaves both options off, 1 sets campact and 2 sets skipnewlines.
      o.campact = layout == 1;
      o.skipnewlines = layout == 2;
      std::string text = SerializeTable(t, o);
      ParseResult r = ParseExpression(text, "roundtrip");
      ASSERT_EQ(r.status, ParseStatus::Ok) << r.error << "\n" << text;
      ASSERT_TRUE(DeepEqual(r.value, t)) << text;
      ASSERT_EQ(SerializeTable(r.value, o), text);
    }
    std::string file = DatasetFileText("demo", t);
    ParseResult r = ParseChunk(file, "demo.lua");
    ASSERT_EQ(r.status, ParseStatus::Ok) << r.error;
    ASSERT_EQ(r.local_name, "demo");
    ASSERT_TRUE(DeepEqual(r.value, t));
  }
}

// Range leaves out its end, so the seeds run from 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, RoundTrip, testing::Range(1, 9));

}  // namespace
}  // namespace shipdata::dataset
