/*
 * Pins down the results of the string helpers on fixed inputs, byte by byte. Larger sets sit in
 * tables of rows, and each loop streams its inputs into the message so that a failing row can be
 * told from the others. Count, StartsWith, EndsWith, Partition and Split take Lua patterns, while
 * ranges are 1-based with both ends included and negative positions counting from the end. The
 * tests share no state and can run in any order.
 */
#include "text/strings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/pattern.h"

namespace shipdata::text {
namespace {

// A class holds when no byte falls outside it, so the empty text passes all five. "a1" is not
// lower because the digit is no lowercase letter, and bytes from 0x80 up belong to no class, which
// is why the UTF-8 and single high byte rows are false throughout.
TEST(Strings, ClassTests) {
  struct Row {
    const char* text;
    bool alnum, alpha, digit, lower, upper;
  };
  const Row rows[] = {
      {"", true, true, true, true, true},
      {"hello", true, true, false, true, false},
      {"hello world", false, false, false, false, false},
      {"hello WORLD", false, false, false, false, false},
      {"HELLO", true, true, false, false, true},
      {"a1", true, false, false, false, false},
      {"0123456789", true, false, true, false, false},
      {"caf\xC3\xA9", false, false, false, false, false},
      {"\xB2", false, false, false, false, false},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(IsAlnum(r.text), r.alnum) << r.text;
    EXPECT_EQ(IsAlpha(r.text), r.alpha) << r.text;
    EXPECT_EQ(IsDigit(r.text), r.digit) << r.text;
    EXPECT_EQ(IsLower(r.text), r.lower) << r.text;
    EXPECT_EQ(IsUpper(r.text), r.upper) << r.text;
  }
}

TEST(Strings, Mappings) {
  // Only ASCII letters are mapped; the two bytes of the accented letter stay as they are.
  EXPECT_EQ(Lower("AbC\xC3\x89z9"), "abc\xC3\x89z9");
  EXPECT_EQ(Upper("aBc\xC3\xA9Z9"), "ABC\xC3\xA9Z9");
  // Trim removes every space, inner ones too, but leaves tabs and newlines, as the next line
  // shows.
  EXPECT_EQ(Trim("  hello wor ld "), "helloworld");
  EXPECT_EQ(Trim("\ta b\n"), "\tab\n");
  EXPECT_EQ(Capitalize("hello"), "Hello");
  EXPECT_EQ(Capitalize("1abc"), "1abc");
  EXPECT_EQ(Capitalize(""), "");
  EXPECT_EQ(Capitalize("\xE4x"), "\xE4x");
  EXPECT_EQ(Join("hello", "--"), "h--e--l--l--o");
  EXPECT_EQ(Join("h", "--"), "h");
  EXPECT_EQ(Join("", "--"), "");
  // A tab becomes a fixed number of spaces, 8 by default, whatever its column: 8 follow the "a"
  // here, where a tab stop would give 7. A size of zero or less just drops the tab.
  EXPECT_EQ(ExpendTabs("a\tb"), "a        b");
  EXPECT_EQ(ExpendTabs("a\tb\t", 2), "a  b  ");
  EXPECT_EQ(ExpendTabs("a\tb", 0), "ab");
  EXPECT_EQ(ExpendTabs("a\tb", -3), "ab");
}

TEST(Strings, Padding) {
  // Ljust puts the fill before the text and Rjust puts it after. Callers depend on these sides, so
  // don't swap them to suit the names.
  EXPECT_EQ(Ljust("hello", 10, "*"), "*****hello");
  EXPECT_EQ(Rjust("hello", 10, "*"), "hello*****");
  EXPECT_EQ(Ljust("hello", 3), "hello");
  EXPECT_EQ(Ljust("hi", 5), "   hi");
  // Five fill bytes are needed: 5 / 2 = 2 go left and the odd one goes right, making 3. With one
  // byte to add, the left side gets none.
  EXPECT_EQ(Center("hello", 10, "*"), "**hello***");
  EXPECT_EQ(Center("hello", 6, "*"), "hello*");
  EXPECT_EQ(Center("hello", 2, "*"), "hello");
  // The text is 3 bytes short, so three copies of "xy" go in front and the result is 8 bytes long,
  // not 5.
  EXPECT_EQ(Ljust("ab", 5, "xy"), "xyxyxyab");  // a fill of several bytes is repeated whole
  EXPECT_EQ(Rjust("ab", -4, "*"), "ab");
  EXPECT_EQ(Zfill("100", 5), "00100");
  EXPECT_EQ(Zfill("100", 3), "100");
  EXPECT_EQ(Zfill("100", 0), "100");
  // The zeros go before the sign, which is treated like any other byte.
  EXPECT_EQ(Zfill("-7", 4), "00-7");
}

TEST(Strings, CountWithPatternsAndRanges) {
  struct Row {
    const char* text;
    const char* pattern;
    long long from, to;
    std::size_t expected;
  };
  // Matches don't overlap: "aa" is found twice in "aaaa". For "baaac" with "a*" the four are the
  // empty match before b, "aaa", the empty one before c and the one at the end. An anchored
  // pattern is tried only at the start of the range, so "^a" counts once in "aaa".
  const Row rows[] = {
      {"hello world!", "l", 1, -1, 3}, {"hello world!", "l", 5, -1, 1}, {"hello world!", "l", 1, 3, 1},
      {"a.b", ".", 1, -1, 3},          {"a.b", "%.", 1, -1, 1},         {"hello world!", "l", -4, -1, 1},
      {"hello", "l", 1, 100, 2},       {"hello", "l", 4, 2, 0},          {"aaaa", "aa", 1, -1, 2},
      {"hello", "o", -100, -1, 1},
      // Patterns that match the empty text end: each place between bytes counts once.
      {"abc", "", 1, -1, 4},           {"abc", "x*", 1, -1, 4},         {"baaac", "a*", 1, -1, 4},
      {"", "", 1, -1, 1},              {"aaa", "^a", 1, -1, 1},         {"a)b)", ")", 1, -1, 2},
  };
  for (const Row& r : rows)
    EXPECT_EQ(Count(r.text, r.pattern, r.from, r.to), r.expected) << r.text << " / " << r.pattern << " "
                                                                  << r.from << ".." << r.to;
}

TEST(Strings, StartsAndEnds) {
  struct Row {
    const char* text;
    const char* pattern;
    bool starts, ends;
  };
  // EndsWith asks whether some match can reach the end, not whether the first one does: "X%a"
  // holds for "aXbXb" through its second X, and the lazy "a.-" stretches over all of "ab".
  const Row rows[] = {
      {"hello world", "he", true, false},  {"hello world", "d", false, true},
      {"hello world", "", true, true},     {"", "", true, true},
      {"file.txt", "%.txt", false, true},  {"file.txt", "[ab]", false, false},
      {"cab", "[ab]", false, true},        {"abc", "^a", true, false},
      {"aXbXb", "X%a", false, true},       {"ab", "a.-", true, true},
      {"x.lua", ".lua", false, true},      {"xlua", "%.lua", false, false},
      {"a)", "a)", true, true},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(StartsWith(r.text, r.pattern), r.starts) << r.text << " / " << r.pattern;
    EXPECT_EQ(EndsWith(r.text, r.pattern), r.ends) << r.text << " / " << r.pattern;
  }
}

TEST(Strings, PartitionKeepsItsLastByteRule) {
  using Parts = std::array<std::string, 3>;
  EXPECT_EQ(Partition("hello*world", "wo"), (Parts{"hello*", "wo", "rld"}));
  // A match that ends on the last byte gives the same answer as no match: the whole text and two
  // empty parts.
  EXPECT_EQ(Partition("hello", "lo"), (Parts{"hello", "", ""}));
  EXPECT_EQ(Partition("hello", "x"), (Parts{"hello", "", ""}));
  EXPECT_EQ(Partition("a=b=c", "="), (Parts{"a", "=", "b=c"}));
  EXPECT_EQ(Partition("k = v", "%s*=%s*"), (Parts{"k", " = ", "v"}));
  // The empty pattern matches before the first byte, so everything lands in the third part.
  EXPECT_EQ(Partition("abc", ""), (Parts{"", "", "abc"}));
  EXPECT_EQ(Partition("", ""), (Parts{"", "", ""}));
}

TEST(Strings, Split) {
  using List = std::vector<std::string>;
  struct Row {
    const char* text;
    const char* separator;
    List expected;
  };
  // After a match only its first byte is skipped, however long it is. "a--b" leaves "-b", and the
  // two spaces in "a b  c" give an empty piece between b and c even with "%s+".
  const Row rows[] = {
      {"a,b,,c", ",", {"a", "b", "", "c"}},
      {"a,", ",", {"a", ""}},
      {"", ",", {""}},
      {"a--b", "--", {"a", "-b"}},
      {"1.2.3", "%.", {"1", "2", "3"}},
      {"a b\tc", "%s", {"a", "b", "c"}},
      {"abc", ",", {"abc"}},
      // A separator that matches no byte is taken as plain text, so the list always ends.
      {"abc", "$", {"abc"}},
      {"ab", "", {"ab"}},
      {"", "x*", {""}},
      {"xa", "%f[a]", {"xa"}},
      {"a-*b-*", "-*", {"a", "*b", "*"}},
      {"a b  c", "%s+", {"a", "b", "", "c"}},
  };
  for (const Row& r : rows) EXPECT_EQ(Split(r.text, r.separator), r.expected) << r.text << " / " << r.separator;
}

TEST(Strings, MalformedPatternsRaise) {
  EXPECT_THROW(Count("abc", "[a"), PatternError);
  EXPECT_THROW(StartsWith("abc", "%"), PatternError);
  EXPECT_THROW(Split("abc", "(%a"), PatternError);
  EXPECT_THROW(Partition("abc", "(a"), PatternError);
  // The closing bracket alone doesn't make a text a pattern, so "a)" is searched for as it stands.
  EXPECT_NO_THROW(Partition("abc", "a)"));  // no special byte: plain text
}

TEST(Strings, SubTextFollowsTheVmRule) {
  // Negative positions count from the end, so -3 in "hello" is 3. Positions beyond either end are
  // clamped, and a start after the end gives the empty text.
  EXPECT_EQ(SubText("hello", 2, 4), "ell");
  EXPECT_EQ(SubText("hello", -3, -1), "llo");
  EXPECT_EQ(SubText("hello", 0, 100), "hello");
  EXPECT_EQ(SubText("hello", -100, 2), "he");
  EXPECT_EQ(SubText("hello", 4, 2), "");
  EXPECT_EQ(SubText("", 1, -1), "");
}

}  // namespace
}  // namespace shipdata::text
