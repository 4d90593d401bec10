/*
 * Compares the pattern matcher's results with expected texts. Most cases go through Describe,
 * which runs a search and renders the match, its captures or the raised error as one string.
 * ForEachMatch and MatchAt are called directly, because their scanning and end-of-subject rules do
 * not show in a single search. Offsets in a match count from 0 with an exclusive end, whereas the
 * expected texts count from 1 with an inclusive end.
 */
#include "text/pattern.h"

#include <gtest/gtest.h>

#include <string>

namespace shipdata::text {
namespace {

// What a match gives, as text: "start,end" (1-based, inclusive end) then each capture (a text in
// brackets, a position as a number), or "nil", or "error: <message>".
std::string Describe(std::string_view subject, std::string_view pattern, bool find, std::size_t init = 0) {
  // Catching PatternError here lets faulty patterns sit in the same tables as working ones.
  try {
    auto m = find ? FindPattern(subject, pattern, init) : MatchPattern(subject, pattern, init);
    if (!m) return "nil";
    // The end needs no adjustment, since an exclusive end counted from 0 equals an inclusive end
    // counted from 1. An empty match at the start has start 0 and end 0 and so reads "1,0".
    std::string out = std::to_string(m->start + 1) + "," + std::to_string(m->end);
    for (int i = 0; i < m->capture_count; ++i) {
      const Capture& c = m->captures[i];
      out += c.position ? " " + std::to_string(c.start + 1)
                        : " [" + std::string(subject.substr(c.start, c.length)) + "]";
    }
    return out;
  } catch (const PatternError& e) {
    return std::string("error: ") + e.what();
  }
}

// The subject is a C string and ends at its first zero byte, so subjects containing zero bytes
// have a test of their own.
struct Case {
  const char* subject;
  const char* pattern;
  const char* expected;
};

class MatchCases : public testing::TestWithParam<Case> {};

TEST_P(MatchCases, AsTheManualDescribes) {
  const Case& c = GetParam();
  // Uses MatchPattern, which treats the pattern as a pattern even when it is a lone special byte
  // such as ")".
  EXPECT_EQ(Describe(c.subject, c.pattern, false), c.expected) << c.subject << " / " << c.pattern;
}

// Faults depend on how far the search gets: on "abc", "(a" matches its a and then finds the
// capture open, while "(x" never gets past x and gives nil. Captures are numbered by their opening
// bracket, so "((l)(l))" lists the outer text first. The frontier sees a zero byte past the end of
// the subject, which is why "b%f[%z]" matches "ab".
INSTANTIATE_TEST_SUITE_P(
    Pattern, MatchCases,
    testing::Values(
        // Classes and their complements; letters of no class stand for themselves.
        Case{"ab12 ;", "%d+", "3,4"}, Case{"ab12 ;", "%D+", "1,2"}, Case{"ab12 ;", "%s", "5,5"},
        Case{"ab12 ;", "%p", "6,6"}, Case{"x\x01y", "%c", "2,2"}, Case{"aBc", "%u", "2,2"},
        Case{"aBc", "%l+", "1,1"}, Case{"zz_9", "%w+", "1,2"}, Case{"xFg", "%x", "2,2"},
        Case{"ab", "%z", "nil"}, Case{"q%", "%q", "1,1"},
        Case{"\xE4\xB8\xAD" "a", "%a", "4,4"}, Case{"a.b", "%.", "2,2"}, Case{"a.b", ".", "1,1"},
        // Sets: ranges, classes, complement, a leading ']' and a '-' at either end.
        Case{"xyz-a", "[a-c]", "5,5"}, Case{"xyz-a", "[%a-]+", "1,5"}, Case{"x]", "[]]", "2,2"},
        Case{"]]x", "[^]]", "3,3"}, Case{"abc", "[^%a]", "nil"}, Case{"a-z", "[z-]", "2,2"},
        Case{"\xC3\xA9", "[\x80-\xFF]+", "1,2"},
        // Repetitions: greedy, lazy, optional, and special bytes standing alone.
        Case{"aaab", "a*", "1,3"}, Case{"aaab", "a-b", "1,4"}, Case{"aaab", "a-", "1,0"},
        Case{"b", "a+", "nil"}, Case{"ab", "a?b", "1,2"}, Case{"b", "a?b", "1,1"},
        Case{"<a><b>", "<.->", "1,3"}, Case{"<a><b>", "<.*>", "1,6"}, Case{"a*", "a**", "1,2"},
        Case{"x+y", "+", "2,2"},
        // Anchors: '^' only first, '$' only last.
        Case{"aXa", "^a", "1,1"}, Case{"Xa", "^a", "nil"}, Case{"aXa", "a$", "3,3"},
        Case{"a$b", "a$b", "1,3"}, Case{"x^", "x^", "1,2"},
        // Captures, position captures and back references.
        Case{"key = val", "(%w+) = (%w+)", "1,9 [key] [val]"}, Case{"abc", "()b()", "2,2 2 3"},
        Case{"abab", "(ab)%1", "1,4 [ab]"}, Case{"abba", "(a)(b)%2%1", "1,4 [a] [b]"},
        Case{"aa", "()%1", "nil"}, Case{"hello", "((l)(l))", "3,4 [ll] [l] [l]"},
        // Balanced pairs and frontiers.
        Case{"f(a(b)c)d", "%b()", "2,8"}, Case{"f(a(b", "%b()", "nil"}, Case{"'x'y'", "%b''", "1,3"},
        Case{"THE (quick) fox", "%f[%a]%a+", "1,3"}, Case{"aa ab", "%f[%w]ab", "4,5"},
        Case{"ab", "b%f[%z]", "2,2"}, Case{"ab", "%f[a]", "1,0"},
        // Faults are reported when the search reaches them, with the VM's texts.
        Case{"abc", "%", "error: malformed pattern (ends with '%')"},
        Case{"abc", "[a", "error: malformed pattern (missing ']')"},
        Case{"abc", "[%", "error: malformed pattern (missing ']')"},
        Case{"abc", "%ba", "error: unbalanced pattern"},
        Case{"abc", "%fa", "error: missing '[' after '%f' in pattern"},
        Case{"abc", "(a", "error: unfinished capture"}, Case{"abc", "(x", "nil"},
        Case{"abc", "a)", "error: invalid pattern capture"}, Case{"abc", "%1", "error: invalid capture index"},
        Case{"b", "a%1", "nil"}, Case{"abc", "(a%1)", "error: invalid capture index"},
        Case{"abc", "%0", "error: invalid capture index"}));

TEST(Pattern, ZeroBytes) {
  // The explicit length is needed; built from the bare literal, the view would end after the a.
  const std::string_view subject("a\0b", 3);
  EXPECT_EQ(Describe(subject, "%z", false), "2,2");
  // The run starting at a stops at the zero byte, where the end anchor fails, so the search goes
  // on to b.
  EXPECT_EQ(Describe(subject, "%Z+$", false), "3,3");
  EXPECT_EQ(Describe(subject, ".b", false), "2,3");
}

TEST(Pattern, TooManyCaptures) {
  // One capture above the accepted 32, which the second pattern uses in full.
  const std::string pattern = std::string(33, '(') + "x" + std::string(33, ')');
  EXPECT_EQ(Describe("x", pattern, false), "error: too many captures");
  const std::string most = std::string(32, '(') + "x" + std::string(32, ')');
  // Seven characters cover the position and the first capture; the other captures hold the same x.
  EXPECT_EQ(Describe("x", most, false).substr(0, 7), "1,1 [x]");
}

TEST(Pattern, FindTakesPlainTextWithoutSpecials) {
  EXPECT_EQ(Describe("a)", ")", true), "2,2");
  // The same byte that find accepts as plain text is a closing capture without an opening one
  // here.
  EXPECT_EQ(Describe("a)", ")", false), "error: invalid pattern capture");
  EXPECT_EQ(Describe("x]y", "]y", true), "2,3");
  EXPECT_EQ(Describe("abc", "", true, 10), "4,3");  // the start is cut to the end of the subject
  // The start counts from 0, so 2 skips the first b and the match is found at the fourth byte.
  EXPECT_EQ(Describe("abab", "b", true, 2), "4,4");
  // The anchor ties the match to the given start, not to the beginning of the subject.
  EXPECT_EQ(Describe("abab", "^b", true, 1), "2,2");
}

TEST(Pattern, DeepNestingIsRefusedNotOverflowed) {
  std::string pattern;
  // Each optional item has an a to take, so the matcher would have to go 100000 items deep.
  for (int i = 0; i < 100000; ++i) pattern += "a?";
  EXPECT_EQ(Describe(std::string(100000, 'a'), pattern, false), "error: pattern too complex");
  // 1000 pattern characters are 500 items, which still fit and take the 500 bytes.
  EXPECT_EQ(Describe(std::string(500, 'a'), pattern.substr(0, 1000), false), "1,500");
}

TEST(Pattern, GlobalScanStepsOverEmptyMatches) {
  struct Scan {
    const char* subject;
    const char* pattern;
    const char* expected;
  };
  // In "baaac" the scan gives an empty match at b, then "aaa", then empty ones at c and at the
  // end. An empty match right after a longer one counts, so "%w*" on "abc" yields two results.
  // With a leading anchor the scan gives one match instead of three.
  const Scan scans[] = {
      {"abc", "", "[][][][]"}, {"baaac", "a*", "[][aaa][][]"}, {"abc", "%w*", "[abc][]"},
      {"aaa", "^a", "[a]"}, {"a,b,,c", ",", "[,][,][,]"}, {"", "x*", "[]"},
  };
  for (const Scan& s : scans) {
    std::string got;
    ForEachMatch(s.subject, s.pattern, [&](const PatternMatch& m) {
      got += "[" + std::string(m.text(s.subject)) + "]";
    });
    EXPECT_EQ(got, s.expected) << s.subject << " / " << s.pattern;
  }
}

TEST(Pattern, MatchAtToEndNeedsTheWholeRest) {
  // Starts exactly at offset 2, where the rest "ab" is used up completely.
  EXPECT_TRUE(MatchAt("abab", "a-b", 2, true));
  // From offset 0 the item before b can take nothing but a, so the match cannot stretch past the
  // first b to the end.
  EXPECT_FALSE(MatchAt("abab", "a-b", 0, true));
  EXPECT_EQ(MatchAt("abab", ".-b", 0, false)->end, 2u);
  EXPECT_EQ(MatchAt("abab", ".-b", 0, true)->end, 4u);  // the lazy item grows until the end is reached
  // The subject ends in c, so no amount of growing puts the final b at the end.
  EXPECT_FALSE(MatchAt("abac", ".-b", 0, true));
}

}  // namespace
}  // namespace shipdata::text
