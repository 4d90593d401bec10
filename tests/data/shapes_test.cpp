// The shape reader on the edge cases of the shared shapes, and its messages for values of the wrong kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/shapes.h"
#include "dataset/parser.h"

namespace shipdata::data_test {
namespace {

// The word "absent" skips the parser and gives a default-constructed Value, which stands for a
// column the record does not have. Any other text must parse. A failure is recorded with the
// expression and the parser's error but does not stop the test, so the reader under test still
// runs on whatever r.value holds.
Value Lua(const std::string& expression) {
  if (expression == "absent") return Value();
  dataset::ParseResult r = dataset::ParseExpression(expression, "case");
  EXPECT_EQ(r.status, dataset::ParseStatus::Ok) << expression << ": " << r.error;
  return r.value;
}

// The message test depends on these three parts: they come out joined as drop[12].item, and a
// fault inside a list adds the element's number, as in drop[12].item[1].
const Where kAt{"drop", "[12]", "item"};

// One string lets a single comparison cover the length, the order and both numbers of each pair.
// An empty list gives "", which is what the cases for none expect.
std::string Items(const std::vector<ItemCount>& list) {
  std::string s;
  for (const ItemCount& c : list) s += "{" + std::to_string(c.id) + "," + std::to_string(c.count) + "}";
  return s;
}

TEST(DataShapes, ItemCountForms) {
  struct Case {
    const char* field;
    Form form;
    std::string read;
  };
  // The form decides what the same braces mean. {1, 220, 50} read as Numbered drops the leading 1
  // and leaves the pair 220, 50. The case with escaped quotes reaches the reader as a Lua string,
  // not a table, and must still give one pair.
  const std::vector<Case> cases = {
      {"{0}", Form::List, ""},
      {"{}", Form::List, ""},
      {"absent", Form::List, ""},
      {"{0}", Form::Single, ""},  // none in every form
      {"{{7013, 10}, {3220, 10}, {3221, 10}}", Form::List, "{7013,10}{3220,10}{3221,10}"},
      {"{223, 0}", Form::Single, "{223,0}"},  // one pair asking none of the item, not none
      {"{1, 220, 50}", Form::Numbered, "{220,50}"},
      {"\"{4201,1}\"", Form::List, "{4201,1}"},
      {"{{-2, 5000000}, {4201, 1}}", Form::List, "{-2,5000000}{4201,1}"},
  };
  for (const Case& c : cases) EXPECT_EQ(Items(ReadItemCounts(Lua(c.field), c.form, kAt)), c.read) << c.field;
  // -2 is kept and is no item to look up.
  EXPECT_FALSE(ReadItemCounts(Lua("{{-2, 5000000}}"), Form::List, kAt)[0].is_item());
}

TEST(DataShapes, TheTextPairIsTwoIntegersAndNeverCode) {
  EXPECT_EQ(ParseTextPair("{4201,1}"), std::make_pair(4201LL, 1LL));
  // The text form is strict: the blank in "{4201, 1}" is enough to refuse it, although the same
  // blank is fine in a table. The last text holds a number past the range of long long, which must
  // be refused and not wrapped to some other id.
  for (const char* bad : {"{4201, 1}", "{4201,1", "4201,1", "{4201,1}x", "{a,1}", "{4201,1,2}", "{}",
                          "{os.exit(1),1}", "{99999999999999999999,1}"})
    EXPECT_FALSE(ParseTextPair(bad)) << bad;
}

TEST(DataShapes, CurrencyAndPropBonusNoneAndLists) {
  for (const char* none : {"{0}", "{}", "absent"}) {
    EXPECT_TRUE(ReadCurrencyAmounts(Lua(none), Form::List, kAt).empty()) << none;
    EXPECT_TRUE(ReadPropBonuses(Lua(none), Form::List, kAt).empty()) << none;
  }
  // Entries with amount 0 stay in the list, unlike {0}, which means no entries at all.
  auto money = ReadCurrencyAmounts(Lua("{{1, 0}, {2, 0}}"), Form::List, kAt);
  ASSERT_EQ(money.size(), 2u);
  EXPECT_EQ(money[1].code, 2);
  // Under Single the two numbers are one entry, code 100 with amount 1000, and not a list of two
  // elements.
  auto price = ReadCurrencyAmounts(Lua("{100, 1000}"), Form::Single, kAt);
  ASSERT_EQ(price.size(), 1u);
  EXPECT_EQ(price[0].amount, 1000);

  // Ids above the calculator's last property read like any other.
  auto bonus = ReadPropBonuses(Lua("{{126, 0.3334, 0}, {135, 7.5, 1}}"), Form::List, kAt);
  // The size is asserted, not just expected, because the lines below index the list and would read
  // past its end if it were shorter.
  ASSERT_EQ(bonus.size(), 2u);
  EXPECT_EQ(bonus[0].prop, 126);
  EXPECT_DOUBLE_EQ(bonus[0].value, 0.3334);
  EXPECT_EQ(bonus[1].prop, 135);
  EXPECT_EQ(bonus[1].mode, 1);
  auto extra = ReadPropBonuses(Lua("{23, 0.1, 1}"), Form::Single, kAt);
  ASSERT_EQ(extra.size(), 1u);
  EXPECT_EQ(extra[0].prop, 23);
}

TEST(DataShapes, ColumnFormsReadAsPropBonusLists) {
  // Slot 2 has a Value2 of 5 and is still left out, since its PropType2 is 0. The result closes
  // the gap, so index 1 holds slot 3.
  auto tier = ReadNumberedPropColumns(Lua("{PropType1 = 126, Value1 = 200, MulityOrPlus1 = 0, PropType2 = 0, "
                                          "Value2 = 5, PropType3 = 30, Value3 = 0.03, MulityOrPlus3 = 1}"),
                                      kAt);
  ASSERT_EQ(tier.size(), 2u);  // slot 2 is empty: its PropType is 0
  EXPECT_EQ(tier[1].prop, 30);
  EXPECT_EQ(tier[1].mode, 1);
  auto pet = ReadPColumns(Lua("{p1 = 1, p1value = 0.015, p1type = 1, p2 = 0}"), kAt);
  ASSERT_EQ(pet.size(), 1u);
  EXPECT_DOUBLE_EQ(pet[0].value, 0.015);
  // The outer key is the property. A row with property_number has one fixed value; a row with a
  // min and a max fills value and value_max, here 1 and 3 for property 135.
  auto rune = ReadRuneProperties(
      Lua("{[5] = {property_number = 120, MulityOrPlus = 0}, [135] = {property_number_min = 1, property_number_max = 3}}"),
      kAt);
  ASSERT_EQ(rune.size(), 2u);
  EXPECT_EQ(rune[1].prop, 135);
  EXPECT_DOUBLE_EQ(rune[1].value, 1);
  EXPECT_DOUBLE_EQ(rune[1].value_max, 3);
  // Of the two upper columns the result takes the 7 of Max2, not the 6 of Max1.
  auto affix = ReadAffix(Lua("{PropType = 9, Min = 3, Max1 = 6, Max2 = 7, MulityOrPlus = 0}"), kAt);
  ASSERT_EQ(affix.size(), 1u);
  EXPECT_DOUBLE_EQ(affix[0].value_max, 7);
}

TEST(DataShapes, PoolsByGroupOuterKeyAndTwoWeightColumns) {
  // Group 55000 of the rune random properties: nine members, no weight field; chance 0 each, never 0/0.
  Value groups = Lua(
      "{[1] = {[5] = {Weight = 60000}, [7] = {Weight = 34000}}, [55000] = {{}, {}, {}, {}, {}, {}, {}, {}, {}}}");
  // With PoolKey::Outer the group's key names the pool, and the map is keyed by its text: 55000 is
  // found as "55000".
  auto pools = ReadPools(groups, "rune_randomPro", "Weight", PoolKey::Outer);
  ASSERT_EQ(pools.at("55000").members.size(), 9u);
  EXPECT_EQ(pools.at("55000").sum(), 0);
  // Dividing by the sum of 0 would give NaN, which equals nothing, so this exact comparison would
  // fail.
  for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(pools.at("55000").Chance(i), 0.0);
  EXPECT_EQ(pools.at("1").sum(), 94000);
  EXPECT_DOUBLE_EQ(pools.at("1").Chance(0), 60000.0 / 94000.0);

  // Two weight columns over the same members: two pools, each summed alone.
  Value rows = Lua("{{Pool_id = 1, Item_weight1 = 30, Item_weight2 = 0}, {Pool_id = 1, Item_weight1 = 70, Item_weight2 = 5}}");
  // The weights 30 and 70 share Pool_id 1, so the first member's chance is 30 / 100 = 0.3. The
  // second column holds 0 and 5 and sums to 5, which gives chances 0 and 1.
  auto first = ReadPools(rows, "lottery", "Item_weight1", PoolKey::Column, "Pool_id");
  auto second = ReadPools(rows, "lottery", "Item_weight2", PoolKey::Column, "Pool_id");
  EXPECT_DOUBLE_EQ(first.at("1").Chance(0), 0.3);
  EXPECT_DOUBLE_EQ(second.at("1").Chance(0), 0.0);
  EXPECT_DOUBLE_EQ(second.at("1").Chance(1), 1.0);

  // The inline pairs of a quality roll: a member of weight 0 is never drawn.
  Pool roll = ReadInlinePool(Lua("{{1, 0}, {2, 7000}, {3, 3000}}"), {"petSkill", "[1109]", "quality"});
  EXPECT_EQ(roll.sum(), 10000);
  EXPECT_EQ(roll.Chance(0), 0.0);
  EXPECT_DOUBLE_EQ(roll.Chance(1), 0.7);

  // A pool weight picks the pool first.
  Value two = Lua("{{Pool_id = 1, weight = 1}, {Pool_id = 2, weight = 1}, {Pool_id = 2, weight = 3}}");
  auto by = ReadPools(two, "shop", "weight", PoolKey::Column, "Pool_id");
  // Pool "2" is picked with 3 / (1 + 3) = 0.75, and its member at index 1 has weight 3 of 4, again
  // 0.75, so the product is 0.5625.
  EXPECT_DOUBLE_EQ(ChanceWithPoolWeight(by, {{"1", 1}, {"2", 3}}, "2", 1), 0.75 * 0.75);
  // Pool weights that sum to 0 give chance 0 instead of a division by 0.
  EXPECT_EQ(ChanceWithPoolWeight(by, {{"1", 0}, {"2", 0}}, "2", 1), 0.0);
}

TEST(DataShapes, BandLookup) {
  Value field = Lua("{{1, 20000, 10}, {20001, 30000, 20}, {30001, 100000, 90}, {100001, 999999999, 100}}");
  auto bands = ReadBands(field, kAt);
  EXPECT_EQ(CheckBands(bands), "");
  struct Case {
    long long x;
    double value;  // -1: outside every band
  };
  // Both ends of a band belong to it: 20000 still reads 10 and 20001 already reads 20. The values
  // 0 and 1000000000 lie just below the first band and just above the last, where FindBand returns
  // null.
  for (const Case& c : std::vector<Case>{{0, -1}, {1, 10}, {20000, 10}, {20001, 20}, {100001, 100}, {1000000000, -1}}) {
    const ValueBand* b = FindBand(bands, c.x);
    EXPECT_EQ(b ? b->values[0] : -1, c.value) << c.x;
  }
  // Bands must join without a gap: the first ends at 10, so the second has to start at 11. The
  // message counts bands from 1.
  EXPECT_EQ(CheckBands(ReadBands(Lua("{{1, 10, 1}, {12, 999999, 2}}"), kAt)), "band 2 starts at 12, not 11");
}

TEST(DataShapes, ValuesOfTheWrongKindNameDatasetKeyAndColumn) {
  struct Case {
    const char* field;
    std::string message;
  };
  // A fault of the whole field names only the column, while a fault in one element adds its
  // position, counted from 1. {5, 1} would be a valid pair under Form::Single; here the List form
  // makes it an error.
  const std::vector<Case> items = {
      {"5", "drop[12].item: a number, not a list of ItemCount"},
      {"{5, 1}", "drop[12].item: ItemCount list whose first element is the number 5, not a tuple"},
      {"{{4201}}", "drop[12].item[1]: ItemCount holds 1 elements, not 2"},
      {"{{4201, \"x\"}}", "drop[12].item[1]: ItemCount element 2 is a string, not a number"},
      {"{{4201, 1.5}}", "drop[12].item[1]: ItemCount element 2 = 1.5 is not a whole number"},
      {"{{-3, 1}}", "drop[12].item[1]: ItemCount id -3 (no negative id but -2)"},
      {"\"{4201, 1}\"", "drop[12].item: \"{4201, 1}\" is no ItemCount text pair"},
  };
  for (const Case& c : items) {
    try {
      ReadItemCounts(Lua(c.field), Form::List, kAt);
      // Reached only when the reader did not throw, so a wrong value that is accepted fails the
      // test too.
      ADD_FAILURE() << c.field << " read";
    } catch (const ShapeError& e) {
      EXPECT_EQ(e.what(), c.message) << c.field;
    }
  }
  try {
    ReadPools(Lua("{{weight = 1.5}}"), "shop", "weight", PoolKey::Whole);
    ADD_FAILURE() << "a fractional weight read";
  } catch (const ShapeError& e) {
    // Both sides are C strings, so EXPECT_EQ would compare addresses; EXPECT_STREQ compares the
    // text.
    EXPECT_STREQ(e.what(), "shop[1].weight = 1.5: a weight is a whole number, 0 or more");
  }
  try {
    ReadBands(Lua("{{1, 2}}"), kAt);
    ADD_FAILURE() << "a band without a value read";
  } catch (const ShapeError& e) {
    EXPECT_STREQ(e.what(), "drop[12].item[1]: a ValueBand is {from, to, value...}");
  }
}

}  // namespace
}  // namespace shipdata::data_test
