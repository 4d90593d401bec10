/*
 * Runs chunks and single expressions through the parser and compares the result with the table the
 * VM would build, or with the status and message expected when the text is turned away. Two
 * parametrised suites walk hand-written cases, and their values are compared through the
 * serializer's compact text, so a change in the serializer can show up here too. The later tests
 * pin the frame name, the nesting limit and bare expressions, then check generated records against
 * a table built field by field and generated numerals against strtod. The random engines have
 * fixed seeds, so a failure can be repeated.
 */
#include "dataset/parser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "dataset/serializer.h"

namespace shipdata::dataset {
namespace {

// Gives a text to compare, with a comma after each item of a table, as in "{1,2,}". It keeps -0
// apart from 0, which comparing the numbers with == would not.
std::string Compact(const Value& v) {
  SerializeOptions o;
  o.campact = true;
  return SerializeTable(v, o);
}

// Ends in a comma so that more fields can be appended directly: Items(3) is "1,2,3,".
std::string Items(int n) {
  std::string s;
  for (int i = 1; i <= n; ++i) s += std::to_string(i) + ",";
  return s;
}

// `text` is a std::string so that it can carry NUL bytes, built with an explicit length; a plain
// literal would end at the first one. `name` becomes part of the test's name, so it must be unique
// in its suite and hold only letters, digits and underscores.
struct ReadCase {
  const char* name;
  std::string text;
  std::string expected;  // the compact text of the value read
};

// Several cases turn on the order in which Lua stores a constructor's fields: keyed fields as they
// are met, positional items in batches of 50 or at the closing brace. After 50 items the batch is
// already stored, so [1]="x" overwrites the first item; after 49 the batch is still open, is
// stored later and puts 1 back.
std::vector<ReadCase> ReadCases() {
  return {
      {"positional_after_explicit", "return {\"b\",[1]=\"a\"}", "{\"b\",}"},
      {"explicit_then_positional", "return {[1]=\"a\",\"b\"}", "{\"b\",}"},
      {"explicit_after_full_batch", "return {" + Items(50) + "[1]=\"x\"}", "{\"x\"," + Items(50).substr(2) + "}"},
      {"explicit_inside_open_batch", "return {" + Items(49) + "[1]=\"x\"}", "{" + Items(49) + "}"},
      {"explicit_ahead_of_batch", "return {[3]=\"x\",1,2,3}", "{1,2,3,}"},
      {"float_key_is_integer", "return {[1.0]=5,[2]=6}", "{5,6,}"},
      {"later_duplicate_wins", "return {a=1,a=2,[\"a\"]=3}", "{a=3,}"},
      {"nil_stores_nothing", "return {1,nil,3,x=nil}", "{1,[3]=3,}"},
      {"nil_removes_earlier", "return {[1]=1,[1]=nil}", "{}"},
      {"numbers", "return {0x10,-0x10,0XfF,1e2,.5,3.,- -2,1E-2,-0,2147483647}",
       "{16,-16,255,100,0.5,3,2,0.01,-0,2147483647,}"},
      {"huge_exponent", "return {1e400}", "{1e+9999,}"},
      {"zeros_share_the_first_sign", "return {-0,0,[0]=.0,x={0}}", "{-0,-0,[0]=-0,x={-0,},}"},
      {"nul_after_numeral", std::string("return {1\0\0x5,2}", 16), "{1,2,}"},
      {"upstream_digits", "return {6.19999999999999,79.0}", "{6.19999999999999,79,}"},
      {"escapes", "return '\\65\\066\\0671\\\\\\\"\\'\\a\\b\\f\\n\\r\\t\\v\\q'",
       "\"AB" "C1\\\\\\\"\\'\\a\\b\\f\\n\\r\\t\\vq\""},
      {"backslash_newline", "return \"a\\\nb\\\r\nc\"", "\"a\\nb\\nc\""},
      {"nul_and_high_bytes", std::string("return \"\\0\xC4\x00\"", 13), std::string("\"\x00\xC4\x00\"", 5)},
      {"long_string", "return [[\nabc]]", "\"abc\""},
      {"long_string_level", "return [==[a]]b]=]]==]", "\"a]]b]=]\""},
      {"long_string_newlines", "return [[a\r\nb\n\rc\rd]]", "\"a\\nb\\nc\\nd\""},
      {"comments", "-- c\nreturn --[[ x\n]] {1, --[==[ ]] ]==] 2} -- t", "{1,2,}"},
      {"separators", "return {1;2,a=3;}", "{1,2,a=3,}"},
      {"booleans", "return {true,false,[true]=1}", "{true,false,[true]=1,}"},
      {"semicolons_in_frame", "local t = {1}; return t;", "{1,}"},
      {"string_keys", "return {[\"end\"]=1,['a b']=2}", "{[\"a b\"]=2,[\"end\"]=1,}"},
      // Plain data chunks are read by a quicker path that leaves anything unusual to the full lexer.
      {"plain_zero_signs", "return {-0,0,x={0.0}}", "{-0,-0,x={-0,},}"},
      {"plain_exponents_and_long_numerals", "return {1e2,2.5E-1,-3e+1,12345678901234567890,0.1234567890123456789}",
       "{100,0.25,-30,1.2345678901234567e+19,0.12345678901234568,}"},
      {"plain_numerals_about_the_exact_bound",
       "return {0.1234567890123456,0.0000000000000000001,9007199254740993,9007199254740992,0.9007199254740993,"
       "123.4567890123456789,000000000000000012.5}",
       "{0.1234567890123456,1e-19,9007199254740992,9007199254740992,0.9007199254740993,123.45678901234568,12.5,}"},
      {"plain_nesting_past_the_quick_depth", "return " + std::string(160, '{') + std::string(160, '}'),
       std::string(159, '{') + "{}" + [] {
         // Closes the 159 tables around the innermost {}. Each needs ",}" because the table inside
         // it is an item and takes a comma; together with the innermost one this makes 160 levels.
         std::string closing;
         for (int i = 0; i < 159; ++i) closing += ",}";
         return closing;
       }()},
      {"line_comment_opening_a_bracket", "return {1, --[ not long\n 2}", "{1,2,}"},
      {"keys_beside_positional_items", "return {x=1, 2, [\"y\"]=3, true, [-1]=4, [2.5]=5}",
       "{2,true,[-1]=4,[2.5]=5,x=1,y=3,}"},
      {"crlf_lines", "local d = \r\n{\r\n    [1] =\r\n    {\r\n    a = 1,\r\n    b = {1,2}\r\n    }\r\n}\r\nreturn d\r\n",
       "{{a=1,b={1,2,},},}"},
  };
}

class Read : public testing::TestWithParam<ReadCase> {};

TEST_P(Read, GivesTheVmTable) {
  const ReadCase& c = GetParam();
  ParseResult r = ParseChunk(c.text, "case");
  // Ends the case with the parser's message instead of comparing a value that was not read.
  ASSERT_EQ(r.status, ParseStatus::Ok) << r.error;
  EXPECT_EQ(Compact(r.value), c.expected);
}

// The lambda puts the case name in place of the default number, so a failure names its case.
INSTANTIATE_TEST_SUITE_P(Parser, Read, testing::ValuesIn(ReadCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// `error` must point at a string, never null, because its first character is read to see whether
// there is a message to check.
struct RejectCase {
  const char* name;
  std::string text;
  ParseStatus status;
  const char* error;  // prefix of the message; empty for NeedsVm
};

class Reject : public testing::TestWithParam<RejectCase> {};

TEST_P(Reject, ReportsStatusAndPlace) {
  const RejectCase& c = GetParam();
  ParseResult r = ParseChunk(c.text, "f.lua");
  EXPECT_EQ(r.status, c.status) << r.error;
  if (*c.error) {
    // Compares only as many characters as the case gives, so a case may leave off the end of a
    // message, such as the token found.
    EXPECT_EQ(r.error.substr(0, std::string(c.error).size()), c.error) << r.error;
  }
}

// NeedsVm marks text that is not plain data but is not reported as a syntax error, such as a sum,
// a call or an empty chunk. Error carries name:line:column, counted from 1: in "return {1 2}" the
// 2 is the 11th character, hence 1:11. An unfinished string is reported at its opening quote, but
// a too large escape just after its digits.
INSTANTIATE_TEST_SUITE_P(
    Parser, Reject,
    testing::Values(
        RejectCase{"global_value", "return {a}", ParseStatus::NeedsVm, ""},
        RejectCase{"arithmetic", "return {1+2}", ParseStatus::NeedsVm, ""},
        RejectCase{"binary_minus", "return {1 - 2}", ParseStatus::NeedsVm, ""},
        RejectCase{"call", "return f()", ParseStatus::NeedsVm, ""},
        RejectCase{"statements", "local t = {} t.x = 1 return t", ParseStatus::NeedsVm, ""},
        RejectCase{"other_name_returned", "local t = {} return u", ParseStatus::NeedsVm, ""},
        RejectCase{"concat_key", "return {[\"a\"..1]=1}", ParseStatus::NeedsVm, ""},
        RejectCase{"negated_text", "return -\"1\"", ParseStatus::NeedsVm, ""},
        RejectCase{"nil_key", "return {[nil]=1}", ParseStatus::NeedsVm, ""},
        RejectCase{"table_key", "return {[{}]=1}", ParseStatus::NeedsVm, ""},
        RejectCase{"empty", "", ParseStatus::NeedsVm, ""},
        RejectCase{"two_values", "return 1, 2", ParseStatus::NeedsVm, ""},
        RejectCase{"missing_separator", "return {1 2}", ParseStatus::Error, "f.lua:1:11: '}' expected, found '2'"},
        RejectCase{"missing_value", "return {\n  a = ,\n}", ParseStatus::Error, "f.lua:2:7: unexpected symbol"},
        RejectCase{"unfinished_string", "return {\"abc\n}", ParseStatus::Error, "f.lua:1:9: unfinished string"},
        RejectCase{"malformed_number", "return {1..2}", ParseStatus::Error, "f.lua:1:9: malformed number"},
        RejectCase{"malformed_hex", "return 0x", ParseStatus::Error, "f.lua:1:8: malformed number"},
        RejectCase{"escape_too_large", "return \"\\300\"", ParseStatus::Error, "f.lua:1:13: escape sequence too large"},
        RejectCase{"long_delimiter", "return [=x", ParseStatus::Error, "f.lua:1:8: invalid long string delimiter"},
        RejectCase{"nested_long_string", "return [[a [[ b]]", ParseStatus::Error, "f.lua:1:8: nesting of"},
        RejectCase{"unfinished_long_comment", "--[[ x", ParseStatus::Error, "f.lua:1:1: unfinished long comment"},
        RejectCase{"missing_bracket", "return {[1 = 2}", ParseStatus::Error, "f.lua:1:12: ']' expected"},
        RejectCase{"missing_assign", "return {[1] 2}", ParseStatus::Error, "f.lua:1:13: '=' expected"},
        RejectCase{"unclosed", "return {1,", ParseStatus::Error, "f.lua:1:11: unexpected symbol, found end of file"},
        RejectCase{"nul_dots_are_vararg", std::string("return .\0\0 .. x", 15), ParseStatus::NeedsVm, ""},
        RejectCase{"byte_order_mark", "\xEF\xBB\xBFreturn {}", ParseStatus::NeedsVm, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The name comes from `local demo`; a chunk that returns its value directly gives an empty name.
TEST(Parser, FrameName) {
  ParseResult r = ParseChunk("local demo = \n{\n}\nreturn demo\n", "x");
  ASSERT_EQ(r.status, ParseStatus::Ok);
  EXPECT_EQ(r.local_name, "demo");
  r = ParseChunk("return {}", "x");
  ASSERT_EQ(r.status, ParseStatus::Ok);
  EXPECT_EQ(r.local_name, "");
}

// The limit is pinned from both sides: 199 nested tables still read and 200 fail.
TEST(Parser, NestingLimit) {
  std::string deep = "return " + std::string(300, '{') + std::string(300, '}');
  EXPECT_EQ(ParseChunk(deep, "x").status, ParseStatus::Error);
  std::string ok = "return " + std::string(199, '{') + std::string(199, '}');
  EXPECT_EQ(ParseChunk(ok, "x").status, ParseStatus::Ok);
  std::string limit = "return " + std::string(200, '{') + std::string(200, '}');
  EXPECT_EQ(ParseChunk(limit, "x").status, ParseStatus::Error);
  // Unary minus uses up the same limit. The table, 197 signs and the numeral make 199 levels and
  // pass; 198 signs make 200 and fail.
  std::string minus = "return {";
  // The space keeps two signs from joining into "--", which would start a comment.
  for (int i = 0; i < 198; ++i) minus += "- ";
  EXPECT_EQ(ParseChunk(minus + "1}", "x").status, ParseStatus::Error);
  // Cuts the last sign together with its space, two characters, which leaves 197 signs.
  EXPECT_EQ(ParseChunk(minus.substr(0, minus.size() - 2) + "1}", "x").status, ParseStatus::Ok);
}

TEST(Parser, Expression) {
  ParseResult r = ParseExpression("{1,2}", "x");
  ASSERT_EQ(r.status, ParseStatus::Ok);
  EXPECT_EQ(Compact(r.value), "{1,2,}");
  // A value followed by an operator is left to the VM, even when the operand after it is missing.
  EXPECT_EQ(ParseExpression("1 +", "x").status, ParseStatus::NeedsVm);
  EXPECT_EQ(ParseExpression("\"x\"", "x").value.as_text(), "x");
}

}  // namespace
}  // namespace shipdata::dataset

namespace shipdata::dataset {
namespace {

// Fields in any order (column order, repeated keys, text keys mixed with numbers and booleans, and more
// distinct names than the parser ranks) read as the table that storing each field in turn gives.
TEST(Parser, FieldsInAnyOrderReadAsStoredOneByOne) {
  std::mt19937 rng(32);
  // Gives distinct names, since 7919 and 2000 share no factor and the numbers do not repeat for i
  // below 2000. Multiples of 3 start with "Col" and the rest with "c": 1 gives c1919 and 3 gives
  // Col1757, so a higher index does not mean a later place in sorted order.
  auto name = [&](int i) { return (i % 3 ? "c" : "Col") + std::to_string(i * 7919 % 2000); };
  for (int round = 0; round < 200; ++round) {
    // The first 190 rounds use 1 to 30 names; the last ten use 1500, to go past the number of
    // names the parser ranks.
    int width = round < 190 ? 1 + static_cast<int>(rng() % 30) : 1500;
    std::string text = "return {";
    Value expected = Value(Table::Make());
    // `top` refers to the table held by `expected`, so what is set through it below is what the
    // parsed value is compared with.
    TableRef top = expected.as_table();
    for (int r = 0; r < 4; ++r) {
      TableRef record = Table::Make();
      text += "[" + std::to_string(r + 1) + "]={";
      for (int f = 0; f < width; ++f) {
        // Draws from the names plus three extra picks. At width 4, picks 0 to 3 are names, 4 is
        // the key 2.5, 5 is false and 6 is true. The same pick can come again, which gives
        // repeated keys.
        int pick = static_cast<int>(rng() % static_cast<unsigned>(width + 3));
        Value key = pick < width ? Value(name(pick)) : pick == width ? Value(2.5) : Value(pick % 2 == 0);
        std::string key_text = key.is_text() ? std::string(key.as_text()) : key.is_number() ? "[2.5]" : pick % 2 == 0 ? "[true]" : "[false]";
        text += key_text + "=" + std::to_string(f) + ",";
        // Stored in the order of the text, so a repeated key ends with its last value; f differs
        // from field to field and shows which one was kept.
        record->set(key, Value(f));
      }
      text += "},";
      top->set(Value(r + 1), Value(record));
    }
    text += "}";
    ParseResult parsed = ParseChunk(text, "fields");
    ASSERT_EQ(parsed.status, ParseStatus::Ok) << parsed.error;
    ASSERT_TRUE(DeepEqual(parsed.value, expected)) << text.substr(0, 300);
    // The records have keys 1 to 4 and so sit in the array part. Their entries must be in KeyLess
    // order, whatever order the text had them in.
    for (const auto& record : parsed.value.as_table()->array())
      ASSERT_TRUE(std::is_sorted(record.as_table()->entries().begin(), record.as_table()->entries().end(),
                                 [](const auto& a, const auto& b) { return KeyLess{}(a.first, b.first); }));
  }
}

}  // namespace
}  // namespace shipdata::dataset

namespace shipdata::dataset {
namespace {

// Decimal numerals of every length read bit for bit as strtod (the VM's conversion) reads them.
TEST(Parser, DecimalsReadAsTheVmConvertsThem) {
  std::mt19937_64 rng(32);
  // Picked for their form or their rounding. 9007199254740993.5 lies above 2^53, where doubles are
  // 2 apart, and must round to 9007199254740994.
  std::vector<std::string> numerals = {"0.1", "3.", ".5", "9007199254740993.5", "0.30000000000000004",
                                       "2.70081832094641", "1.0000000000000000000001", "123456789012345.6"};
  for (int i = 0; i < 20000; ++i) {
    // The remainder has at most 15 digits, and the cut keeps the first 1 to 16, so short and long
    // whole parts both occur.
    std::string whole = std::to_string(rng() % 1000000000000000ull).substr(0, 1 + rng() % 16);
    std::string fraction = std::to_string(rng()) + std::to_string(rng());
    // About one numeral in eight has no whole part, like ".5", and an empty fraction gives one
    // like "3.". The fraction keeps up to 23 digits, more than a double can hold.
    numerals.push_back((rng() % 8 ? whole : "") + "." + fraction.substr(0, rng() % 24));
  }
  for (const std::string& numeral : numerals) {
    // Both parts can come out empty, and a lone dot is no numeral.
    if (numeral == ".") continue;
    ParseResult r = ParseExpression(numeral, "n");
    ASSERT_EQ(r.status, ParseStatus::Ok) << numeral << " " << r.error;
    double got = r.value.as_number(), want = std::strtod(numeral.c_str(), nullptr);
    // Compares the bytes, because == would take 0 and -0 as equal.
    ASSERT_EQ(std::memcmp(&got, &want, sizeof got), 0) << numeral;
  }
}

}  // namespace
}  // namespace shipdata::dataset
