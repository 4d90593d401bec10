/*
 * Pins the exact text the serializer gives for tables, scalars, numbers and keys, mostly against
 * literal strings. Small builders make the values and options, and a list of cases feeds one
 * parameterised layout test. Number texts are also compared with a slow reference built on printf
 * and strtod. The remaining tests cover reading back, the dataset file frame, a table that holds
 * itself, Python dict text, printing by path and the strings that count as plain names.
 */
#include "dataset/serializer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "dataset/parser.h"

namespace shipdata::dataset {
namespace {

// {3, 4, [10] = {1}, n = 2}
Value ExampleTable() {
  auto t = Table::Make();
  t->append(3);
  t->append(4);
  auto inner = Table::Make();
  inner->append(1);
  t->set(Value(10), Value(inner));
  t->set("n", Value(2));
  return Value(t);
}

// The order of the pairs does not show in the text: key_order passes b first and expects -1 first.
Value List(std::vector<std::pair<Value, Value>> entries) {
  auto t = Table::Make();
  for (auto& [k, v] : entries) t->set(k, v);
  return Value(t);
}

// The name becomes the suffix of the test's name, so it must be unique and made of letters, digits
// and underscores.
struct LayoutCase {
  const char* name;
  Value value;
  SerializeOptions options;
  std::string expected;
};

SerializeOptions Compact() {
  SerializeOptions o;
  o.campact = true;
  return o;
}
SerializeOptions NoNewlines() {
  SerializeOptions o;
  o.skipnewlines = true;
  return o;
}
SerializeOptions Format(std::string_view f, bool compact) {
  SerializeOptions o;
  o.number_format = f;
  o.campact = compact;
  return o;
}

// Number keys come first by value, then text keys by byte: B (66), _ (95), b (98). A key is tried
// with six digits as %g gives it: 100000 fits, 1000000 turns into 1e+06, and 9999999 would turn
// into 1e+07, another number, so it is written in full. Values from key 1 up to the first gap go
// without a key, so {1, 2, [4] = 3} names key 4 alone.
std::vector<LayoutCase> LayoutCases() {
  // A function value is dropped without holding its place, so 1, function, 3 gives {1,3,}. Strings
  // with a zero byte are built with an explicit length, because a plain literal would end at that
  // byte. Of the raw bytes, 0x00, 0x01, 0x7f and 0xff go out unescaped.
  return {
      {"compact_example", ExampleTable(), Compact(), "{3,4,[10]={1,},n=2,}"},
      {"normal_example", ExampleTable(), {},
       "{\n    3,\n    4,\n    [10] = {\n        1,\n    },\n    n = 2,\n}"},
      {"skipnewlines_example", ExampleTable(), NoNewlines(),
       "{    3,    4,    [10] = {        1,    },    n = 2,}"},
      {"compact_wins_over_skipnewlines", ExampleTable(), [] { auto o = Compact(); o.skipnewlines = true; return o; }(),
       "{3,4,[10]={1,},n=2,}"},
      {"empty_table", Value(Table::Make()), {}, "{\n}"},
      {"nil", Value(), {}, ""},
      {"key_order",
       List({{"b", 5}, {"_c", 4}, {"B", 3}, {2.5, 2}, {-1, 1}}), Compact(), "{[-1]=1,[2.5]=2,B=3,_c=4,b=5,}"},
      {"key_million", List({{1000000, 1}}), Compact(), "{[1e+06]=1,}"},
      {"key_hundred_thousand", List({{100000, 1}}), Compact(), "{[100000]=1,}"},
      {"array_gap", List({{1, 1}, {2, 2}, {4, 3}}), Compact(), "{1,2,[4]=3,}"},
      {"no_array_part", List({{2, 1}, {3, 2}}), Compact(), "{[2]=1,[3]=2,}"},
      {"function_left_out", List({{1, 1}, {2, Value(Function{})}, {3, 3}, {"f", Value(Function{})}}), Compact(),
       "{1,3,}"},
      {"escapes_of_the_example", Value("a\nb\vc\xC4"), {}, "\"a\\nb\\vc\xC4\""},
      {"every_escape", Value(std::string("\n\t\r\a\b\v\f\\\"'", 10)), {},
       "\"\\n\\t\\r\\a\\b\\v\\f\\\\\\\"\\'\""},
      {"raw_bytes", Value(std::string("\x00\x01\x7f\xff", 4)), {}, std::string("\"\x00\x01\x7f\xff\"", 6)},
      {"three_decimals", List({{1, 2.5}, {2, 3}}), Format("%.3f", true), "{2.500,3,}"},
      {"boolean_values", List({{1, true}, {"x", false}}), Compact(), "{true,x=false,}"},
      {"scalar_alone", Value(30001), {}, "30001"},
      {"nested_normal", List({{"Prop", List({})}}), {}, "{\n    Prop = {\n    },\n}"},
      {"reserved_word_key", List({{"end", 1}, {"a b", 2}, {"", 3}}), Compact(), "{[\"\"]=3,[\"a b\"]=2,[\"end\"]=1,}"},
      {"boolean_key", List({{true, 1}}), Compact(), "{[true]=1,}"},
      {"key_not_held_by_g", List({{9999999, 1}, {0.5, 2}}), Compact(), "{[0.5]=2,[9999999]=1,}"},
  };
}

class Layout : public testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, WritesTheExpectedText) {
  const LayoutCase& c = GetParam();
  EXPECT_EQ(SerializeTable(c.value, c.options), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Serializer, Layout, testing::ValuesIn(LayoutCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NumberText, StandardForms) {
  // 1e14 has fifteen digits but one significant one, so 14 digits hold it and the exponent form
  // stays. 123456789012345 needs all fifteen and comes out in full.
  const std::pair<double, const char*> cases[] = {
      {30001, "30001"}, {-1, "-1"},          {2147483647, "2147483647"}, {0.15, "0.15"}, {1.1, "1.1"},
      {1e14, "1e+14"},  {1e-05, "1e-05"},    {-0.0, "-0"},               {0.1, "0.1"},   {123456789012345, "123456789012345"},
      // Not held by 14 digits: the shortest text that reads back.
      {6.19999999999999, "6.19999999999999"}, {0.609607188804495, "0.609607188804495"},
  };
  for (const auto& [n, text] : cases) EXPECT_EQ(StandardNumberText(n), text) << text;
  // The format applies to fractions; a whole number such as 3 keeps its plain form.
  EXPECT_EQ(NumberText(2.5, "%.3f"), "2.500");
  EXPECT_EQ(NumberText(3, "%.3f"), "3");
  EXPECT_EQ(NumberText(2.5, "%g"), "2.5");
}

// The number texts by their definition: printf's %.14g, %.15g, %.16g or %.17g, the first that reads back
// bit for bit (and %g for a key when that reads back), over numbers of every magnitude and digit count.
TEST(NumberText, AgreesWithTheDefinitionOverManyNumbers) {
  // Compares the bits rather than using ==, which would take 0 and -0 for the same number.
  auto reads_back = [](const std::string& text, double n) {
    double v = std::strtod(text.c_str(), nullptr);
    return std::memcmp(&v, &n, sizeof v) == 0;
  };
  // The precision fills the star in the format. The longest %.17g text has 24 characters, so the
  // buffer holds each form used here.
  auto printf_text = [](const char* format, int precision, double n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, precision, n);
    return std::string(buf);
  };
  // Whole numbers below 1e14 are printed with all their digits. Others try 14, 15 and 16 digits;
  // 17 needs no check, since that many bring back every finite double. 0.1 stops at 14, while 1.0
  // / 3 goes on to 16.
  auto defined = [&](double n) {
    if (std::fabs(n) < 1e14 && std::floor(n) == n) return printf_text("%.*f", 0, n);
    for (int p = 14; p < 17; ++p)
      if (std::string t = printf_text("%.*g", p, n); reads_back(t, n)) return t;
    return printf_text("%.*g", 17, n);
  };
  std::mt19937_64 rng(32);
  std::vector<double> numbers = {0.1, 1.0 / 3, 2.0 / 3, 1e15 + 0.5, 9007199254740993.0, 5e-324, 1.7976931348623157e308,
                                 std::ldexp(1.0, -1022), std::ldexp(1.0, 60), 123456.789, 1e22, 1e23};
  // Each round adds up to four kinds of number: a random bit pattern, which reaches every exponent
  // and is skipped when infinite or NaN; a decimal of up to eight digits divided by 10^0 to 10^11;
  // a fraction divided by seven, which seldom has a short text; and a power of two from 2^-1000 to
  // 2^999.
  for (int i = 0; i < 20000; ++i) {
    std::uint64_t bits = rng();
    double n;
    std::memcpy(&n, &bits, sizeof n);
    if (std::isfinite(n)) numbers.push_back(n);
    numbers.push_back(static_cast<double>(rng() % 100000000) / std::pow(10.0, static_cast<double>(rng() % 12)));
    numbers.push_back(std::uniform_real_distribution<double>(0, 100)(rng) / 7.0);
    numbers.push_back(std::ldexp(1.0, static_cast<int>(rng() % 2000) - 1000));
  }
  for (double n : numbers) {
    if (n == 0) continue;  // the sign of a zero has its own case above
    ASSERT_EQ(StandardNumberText(n), defined(n)) << n;
    // Six digits are enough for a key such as 2.5. For 123456.789 they give 123457, which reads
    // back as another number, so the key takes the full text 123456.789 instead.
    std::string key = std::fabs(n) < 1e6 && std::floor(n) == n ? printf_text("%.*f", 0, n) : printf_text("%.*g", 6, n);
    if (!reads_back(key, n)) key = defined(n);
    ASSERT_EQ(NumberKeyText(n), "[" + key + "]") << n;
  }
}

// A format must hold exactly one floating-point conversion, with plain text and %% allowed around
// it. In printf, %d, %s and %n would take the double for another type, and %f%f or %*f would ask
// for an argument that is not passed.
TEST(NumberText, FormatCheck) {
  for (const char* good : {"%g", "%.3f", "%10.2e", "x=%+.2f%%", "%A"}) EXPECT_TRUE(IsNumberFormat(good)) << good;
  for (const char* bad : {"", "abc", "%d", "%s", "%n", "%f%f", "%.3lf", "%*f", "%.100f", "%"})
    EXPECT_FALSE(IsNumberFormat(bad)) << bad;
}

TEST(Serializer, RewriteKeepsKeysAndValues) {
  Value t = List({{9999999, 6.19999999999999}, {1000000, 0.609607188804495}, {"a", 79.0}});
  // A bare table is no Lua statement, so the return makes the text a chunk that ParseChunk can
  // read.
  std::string text = "return " + SerializeTable(t);
  ParseResult r = ParseChunk(text, "rewrite");
  ASSERT_EQ(r.status, ParseStatus::Ok) << r.error;
  EXPECT_TRUE(DeepEqual(r.value, t)) << text;
  EXPECT_EQ(r.value.as_table()->get(9999999.0).as_number(), 6.19999999999999);
  EXPECT_EQ(r.value.as_table()->get(1000000.0).as_number(), 0.609607188804495);
}

TEST(Serializer, DatasetFileFrame) {
  Value t = List({{1, List({{"Lv", 3}, {"Name", "abc"}})}});
  // The space after the equals sign and the newline at the end belong to the expected text.
  EXPECT_EQ(DatasetFileText("demo", t),
            "local demo = \n{\n    {\n        Lv = 3,\n        Name = \"abc\",\n    },\n}\nreturn demo\n");
}

TEST(Serializer, LoadedDatasetWritesReservedKeys) {
  // The writer treats these two fields like other text keys, so a table that carries them shows
  // them in its text.
  Value t = List({{1, 1}, {"__name", "demo"}, {"__sourcefile", "a/demo.lua"}});
  EXPECT_EQ(SerializeTable(t, Compact()), "{1,__name=\"demo\",__sourcefile=\"a/demo.lua\",}");
}

TEST(Serializer, TableInsideItselfIsLeftOut) {
  auto t = Table::Make();
  t->append(1);
  // The entry goes with its key; following the reference would never come to an end.
  t->set("self", Value(t));
  EXPECT_EQ(SerializeTable(Value(t), Compact()), "{1,}");
  t->set("self", Value());  // break the cycle so the table is freed
}

// The dict text keeps the array part without keys, puts text keys in single quotes and writes True
// and False. The colon has spaces around it in the normal layout and none in the compact one.
TEST(Python, Layouts) {
  SerializeOptions compact = Compact();
  EXPECT_EQ(SerializeTableToPythonDict(ExampleTable(), compact), "{3,4,10:{1,},'n':2,}");
  EXPECT_EQ(SerializeTableToPythonDict(ExampleTable()),
            "{\n    3,\n    4,\n    10 : {\n        1,\n    },\n    'n' : 2,\n}");
  Value t = List({{"a", true}, {"b", false}, {"c", "it's \\ \n"}, {"d", 2.5}});
  EXPECT_EQ(SerializeTableToPythonDict(t, Format("%.3f", true)),
            "{'a':True,'b':False,'c':'it\\'s \\\\ \\n','d':2.5,}");
}

TEST(PrintDatasetTest, PathsAndOrder) {
  // Number keys print in ascending order, with the table at key 1 opened in place. Among the text
  // keys, plain values come before tables, so m.k follows z although m sorts before it.
  Value t = List({{1, List({{"a", 1}, {"b", List({{1, 2}})}})},
                  {2, "x"},
                  {5, 7},
                  {2.5, "h"},
                  {"z", true},
                  {"m", List({{"k", "v"}})},
                  {"n", 1.5}});
  std::vector<std::string> lines;
  PrintDataset(t, "", [&](std::string_view l) { lines.emplace_back(l); });
  EXPECT_EQ(lines, (std::vector<std::string>{"[1].a = 1", "[1].b[1] = 2", "[2] = x", "[2.5] = h", "[5] = 7",
                                             "n = 1.5", "z = true", "m.k = v"}));
  lines.clear();
  // A text key joins the prefix with a dot and a number key with brackets alone; an empty prefix
  // adds no leading dot.
  PrintDataset(List({{"k", List({{1, 3}})}}), "root", [&](std::string_view l) { lines.emplace_back(l); });
  EXPECT_EQ(lines, (std::vector<std::string>{"root.k[1] = 3"}));
}

}  // namespace
}  // namespace shipdata::dataset

namespace shipdata::dataset {
namespace {

TEST(Serializer, PlainNamesAreNoReservedWords) {
  // Reserved words match whole and by case, so End, ends and _end are still names. A key that is
  // no name is written in brackets and quotes, as reserved_word_key shows above.
  for (const char* word : {"and", "do", "end", "false", "function", "nil", "or", "repeat", "return", "while"})
    EXPECT_FALSE(IsName(word)) << word;
  for (const char* name : {"a", "_", "ab", "_end", "End", "ends", "functions", "x1", "Count3", "dropId0"})
    EXPECT_TRUE(IsName(name)) << name;
  for (const char* other : {"", "1a", "a-b", "a b", "\xE5\x89\x91"}) EXPECT_FALSE(IsName(other)) << other;
}

}  // namespace
}  // namespace shipdata::dataset
