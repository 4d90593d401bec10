#include "desk/walk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dataset/serializer.h"
#include "gen/build_values.h"

namespace shipdata::desk {
namespace {

using dataset::Value;
using testing::L;
using testing::T;

Value Sample() {
  return T({{1, T({{"a", 1}, {"b", L({2, "x"})}, {"c", T({{"d", 0.5}})}})},
            {2, T({{"a", 4}})},
            {5, "five"},
            {2.5, 7},
            {-1, T({{"n", "neg"}})},
            {"top", "t"},
            {"grp", T({{"z", 1}})}});
}

TEST(Walk, DefaultVisitorPrintsAsPrintDataset) {
  Console walked = Console::Capturing(), printed = Console::Capturing();
  EXPECT_TRUE(WalkDataset(Sample(), nullptr, walked));
  dataset::PrintDataset(Sample(), "", [&](std::string_view line) { printed.print(line); });
  EXPECT_EQ(walked.log(), printed.log());
  EXPECT_EQ(walked.lines().front(), "[1].a = 1");
}

// Records every visit as "<member> <path> <key>".
struct Recorder {
  std::vector<std::string> seen;
  DatasetVisitor Visitor(bool recursive, bool with_i) {
    DatasetVisitor v;
    v.recursive = recursive;
    if (with_i)
      v.iVisit = [this](double i, const Value&, const std::string& p) {
        seen.push_back("i " + p + " " + dataset::StandardNumberText(i));
        return true;
      };
    v.nVisit = [this](double n, const Value&, const std::string& p) {
      seen.push_back("n " + p + " " + dataset::StandardNumberText(n));
      return true;
    };
    v.sVisit = [this](const std::string& s, const Value&, const std::string& p) {
      seen.push_back("s " + p + " " + s);
      return true;
    };
    v.xVisit = [this](const Value& k, const Value& v, const std::string& p) {
      seen.push_back("x " + p + " " + PlainText(k) + " " + dataset::KindName(v.kind()));
      return true;
    };
    return v;
  }
};

struct WalkCase {
  const char* label;
  bool recursive;
  bool with_i;
  std::vector<std::string> seen;
};

class WalkOrder : public ::testing::TestWithParam<WalkCase> {};

TEST_P(WalkOrder, VisitsInOrder) {
  const WalkCase& c = GetParam();
  Recorder r;
  Console console = Console::Capturing();
  DatasetVisitor v = r.Visitor(c.recursive, c.with_i);
  Value t = T({{1, T({{"a", 1}})}, {2, "two"}, {3, true}, {-1, 5}, {0.5, "h"}, {-2, T({{"q", 1}})},
               {"s", 1}, {"f", false}, {"g", T({{"b", 2}})}, {false, 1}});
  EXPECT_TRUE(WalkDataset(t, &v, console));
  EXPECT_EQ(r.seen, c.seen);
  EXPECT_EQ(console.log(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Visitors, WalkOrder,
    ::testing::Values(
        WalkCase{"recursive",
                 true,
                 true,
                 {"s [1] a", "i  2", "x  3 boolean", "x  false number", "s [-2] q", "i  -1", "n  0.5", "x  f boolean",
                  "s  s", "s g b"}},
        WalkCase{"flat",
                 false,
                 true,
                 {"x  1 table", "i  2", "x  3 boolean", "x  false number", "i  -1", "n  0.5", "x  f boolean", "s  s"}},
        WalkCase{"without_iVisit_no_array_part",
                 true,
                 false,
                 {"x  false number", "s [-2] q", "n  0.5", "x  f boolean", "s  s", "s g b"}}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.label); });

TEST(Walk, FalseStopsAtOnce) {
  int visits = 0;
  DatasetVisitor v;
  v.recursive = true;
  v.iVisit = [&](double, const Value&, const std::string&) { return ++visits, true; };
  v.sVisit = [&](const std::string&, const Value&, const std::string&) { return ++visits, false; };
  Console console = Console::Capturing();
  Value t = T({{1, T({{"a", 1}, {"b", 2}})}, {2, T({{"a", 3}})}, {"z", 1}});
  EXPECT_FALSE(WalkDataset(t, &v, console));
  EXPECT_EQ(visits, 1);
}

TEST(Walk, DefaultFillsWhatTheVisitorLacks) {
  std::vector<std::string> own;
  DatasetVisitor v;
  v.sVisit = [&](const std::string& s, const Value& value, const std::string& p) {
    own.push_back(p + "|" + s + "|" + PlainText(value));
    return true;
  };
  Console console = Console::Capturing();
  EXPECT_TRUE(WalkDataset_Default(T({{1, 3}, {2.5, "h"}, {"k", T({{"x", 1}, {1, 9}})}}), v, console));
  EXPECT_EQ(console.lines(), (std::vector<std::string>{"[1] = 3", "[2.5] = h", "k[1] = 9"}));
  EXPECT_EQ(own, std::vector<std::string>{"k|x|1"});
}

TEST(Walk, TableMetAgainOnItsPathIsNotWalkedAgain) {
  Value t = T({{"a", 1}});
  t.as_table()->set(Value("self"), t);
  Console console = Console::Capturing();
  EXPECT_TRUE(WalkDataset(t, nullptr, console));
  EXPECT_EQ(console.lines(), std::vector<std::string>{"a = 1"});
  t.as_table()->set(Value("self"), Value());  // values own their tables: the cycle is broken by hand
}

}  // namespace
}  // namespace shipdata::desk
