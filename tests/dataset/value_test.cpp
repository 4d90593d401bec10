#include "dataset/value.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <variant>

#include "dataset/parser.h"

namespace shipdata::dataset {
namespace {

TEST(Table, ArrayPartFollowsTheFirstGap) {
  Table t;
  t.set(Value(2.0), Value("b"));
  EXPECT_TRUE(t.array().empty());
  t.set(Value(1.0), Value("a"));
  ASSERT_EQ(t.array().size(), 2u);  // key 2 joins once key 1 exists
  EXPECT_TRUE(t.entries().empty());
  t.set(Value(4.0), Value("d"));
  EXPECT_EQ(t.array().size(), 2u);
  EXPECT_EQ(t.get(4.0).as_text(), "d");
  t.set(Value(1.0), Value());  // removing key 1 moves 2 out of the array part
  EXPECT_TRUE(t.array().empty());
  EXPECT_EQ(t.get(2.0).as_text(), "b");
  EXPECT_EQ(t.entries().size(), 2u);
}

TEST(Table, KeysNormaliseAndOrder) {
  Table t;
  t.set(Value(1.0), Value(1));
  EXPECT_EQ(t.get(Value(1.0)).as_number(), 1);
  t.set(Value("b"), Value(1));
  t.set(Value("_c"), Value(1));
  t.set(Value("B"), Value(1));
  t.set(Value(2.5), Value(1));
  t.set(Value(-1.0), Value(1));
  t.set(Value(-0.0), Value(7));
  EXPECT_EQ(t.get(0.0).as_number(), 7);
  std::vector<std::string> order;
  for (const auto& [k, v] : t.entries())
    order.push_back(k.is_number() ? std::to_string(k.as_number()) : k.as_text());
  EXPECT_EQ(order, (std::vector<std::string>{"-1.000000", "0.000000", "2.500000", "B", "_c", "b"}));
  EXPECT_THROW(t.set(Value(), Value(1)), std::invalid_argument);
  EXPECT_THROW(t.set(Value(std::nan("")), Value(1)), std::invalid_argument);
}

TEST(Value, EqualityIsRaw) {
  auto a = Table::Make();
  auto b = Table::Make();
  EXPECT_NE(Value(a), Value(b));
  EXPECT_TRUE(DeepEqual(Value(a), Value(b)));
  EXPECT_EQ(Value(a), Value(a));
  EXPECT_NE(Value(std::nan("")), Value(std::nan("")));
}

// Every double keeps its bits through a value, except that a NaN becomes the quiet NaN of its sign (the
// sign is what printing shows); the kinds beside numbers read back as what they were made.
TEST(Value, HoldsEveryNumberAndEveryKindInEightBytes) {
  static_assert(sizeof(Value) == 8);
  const double numbers[] = {0.0, -0.0, 1.0, -1.5, 1e308, -1e308, 5e-324, -5e-324, 2.2250738585072014e-308,
                            9007199254740993.0, HUGE_VAL, -HUGE_VAL};
  for (double n : numbers) {
    Value v(n);
    ASSERT_EQ(v.kind(), Kind::Number) << n;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(v.as_number()), std::bit_cast<std::uint64_t>(n)) << n;
  }
  const std::uint64_t nans[] = {0x7FF8000000000000ull, 0xFFF8000000000000ull, 0x7FF0000000000001ull,
                                0xFFFFFFFFFFFFFFFFull, 0xFFF4000000000000ull, 0x7FFFFFFFFFFFFFFFull};
  for (std::uint64_t bits : nans) {
    Value v(std::bit_cast<double>(bits));
    ASSERT_EQ(v.kind(), Kind::Number) << std::hex << bits;
    double back = v.as_number();
    EXPECT_TRUE(std::isnan(back)) << std::hex << bits;
    EXPECT_EQ(std::signbit(back), (bits >> 63) != 0) << std::hex << bits;
  }
  EXPECT_EQ(Value().kind(), Kind::Nil);
  EXPECT_EQ(Value(false).kind(), Kind::Boolean);
  EXPECT_FALSE(Value(false).as_boolean());
  EXPECT_TRUE(Value(true).as_boolean());
  EXPECT_EQ(Value(Function{}).kind(), Kind::Function);
  EXPECT_EQ(Value("").kind(), Kind::Text);
  EXPECT_EQ(Value(Table::Make()).kind(), Kind::Table);
  EXPECT_EQ(Value(TableRef()).kind(), Kind::Nil);
  EXPECT_EQ(Value(0.0), Value(-0.0));
  EXPECT_NE(Value(false), Value(0.0));
  EXPECT_THROW(Value(1.0).as_text(), std::bad_variant_access);
  EXPECT_THROW(Value("1").as_number(), std::bad_variant_access);
  EXPECT_THROW(Value(Function{}).as_boolean(), std::bad_variant_access);
  EXPECT_THROW(Value().as_table(), std::bad_variant_access);
}

// A text keeps every byte, zero bytes inside it too, at every size its storage is chosen by, and ends in a
// zero byte for c_str().
TEST(Value, TextsKeepTheirBytesAtEverySize) {
  for (std::size_t n : {0u, 1u, 7u, 8u, 15u, 16u, 499u, 500u, 501u, 4096u}) {
    std::string bytes(n, 'a');
    for (std::size_t i = 0; i < n; i += 3) bytes[i] = static_cast<char>(i % 251);
    Value v(bytes);
    Value copy = v;
    EXPECT_EQ(v.as_text(), bytes) << n;
    EXPECT_EQ(copy.as_text().data(), v.as_text().data()) << n;  // copies share the stored text
    EXPECT_EQ(v.as_text().c_str()[n], '\0') << n;
    EXPECT_EQ(std::string(v.as_text()) + "!", bytes + "!");
  }
  EXPECT_EQ(Value(std::string_view("a\0b", 3)).as_text().size(), 3u);
  EXPECT_NE(Value("a"), Value(std::string_view("a\0", 2)));
}

}  // namespace
}  // namespace shipdata::dataset

namespace shipdata::dataset {
namespace {

// The note made when a text is made, at every position a high byte can take in the eight-byte scan.
TEST(ValueText, KnowsWhetherItHasAHighByte) {
  EXPECT_FALSE(Value("").has_high_byte());
  EXPECT_FALSE(Value("plain ascii text of some length").has_high_byte());
  for (std::size_t length : {1u, 7u, 8u, 9u, 16u, 23u})
    for (std::size_t at = 0; at < length; ++at) {
      std::string text(length, 'a');
      text[at] = '\xE5';
      EXPECT_TRUE(Value(text).has_high_byte()) << length << " " << at;
    }
  EXPECT_TRUE(ParseChunk("return {[\"\xE5\x89\x91\"] = \"a\"}", "t").value.as_table()->entries()[0].first.has_high_byte());
  EXPECT_THROW(Value(1).has_high_byte(), std::exception);
}

// Random stores and removals against a plain map: every key reads back, the array part is exactly the run
// 1..n, the other entries stay sorted and unique.
TEST(Table, RandomStoresReadBackAsAMapHoldsThem) {
  std::mt19937 rng(5);
  Table t;
  std::map<std::string, std::string> model;  // key text -> value text
  auto key_of = [](int k) { return k < 60 ? Value(static_cast<double>(k % 30 - 4)) : Value("k" + std::to_string(k % 7)); };
  auto name_of = [&](int k) { return k < 60 ? std::to_string(k % 30 - 4) : "k" + std::to_string(k % 7); };
  for (int step = 0; step < 4000; ++step) {
    int k = static_cast<int>(rng() % 80);
    bool remove = rng() % 3 == 0;
    if (remove) {
      t.set(key_of(k), Value());
      model.erase(name_of(k));
    } else {
      std::string v = "v" + std::to_string(step);
      t.set(key_of(k), Value(v));
      model[name_of(k)] = v;
    }
    ASSERT_EQ(t.size(), model.size()) << "step " << step;
  }
  for (int k = 0; k < 80; ++k) {
    auto it = model.find(name_of(k));
    const Value& v = t.get(key_of(k));
    if (it == model.end()) EXPECT_TRUE(v.is_nil()) << name_of(k);
    else EXPECT_EQ(v.as_text(), it->second) << name_of(k);
  }
  for (std::size_t i = 0; i < t.array().size(); ++i) EXPECT_FALSE(t.array()[i].is_nil());
  EXPECT_TRUE(t.get(static_cast<double>(t.array().size() + 1)).is_nil());
  for (std::size_t i = 1; i < t.entries().size(); ++i) EXPECT_TRUE(KeyLess()(t.entries()[i - 1].first, t.entries()[i].first));
}

// A table part appends a copy of its own element while it grows, and copies keep their shares.
TEST(TableParts, AppendAnElementOfTheirOwnWhileGrowing) {
  Table::Array a;
  a.push_back(Value("a text long enough to live apart from its value"));
  for (int i = 0; i < 40; ++i) a.emplace_back(a[0]);
  ASSERT_EQ(a.size(), 41u);
  for (const Value& v : a) EXPECT_EQ(v, a.front());
  Table::Array b = a;
  a.erase(a.begin() + 1, a.end());
  EXPECT_EQ(b.size(), 41u);
  EXPECT_EQ(b.back().as_text(), a.front().as_text());
  b.insert(b.begin() + 2, a.begin(), a.end());
  b.emplace(b.begin(), Value(1));
  EXPECT_EQ(b.size(), 43u);
  EXPECT_EQ(b.front(), Value(1));
  EXPECT_EQ(b[3], a[0]);
}

}  // namespace
}  // namespace shipdata::dataset
