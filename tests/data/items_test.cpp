// The item and equipment tables of the sample client: item templates, cool-down groups, the browsing tree,
// diamond prices, equipment templates, the shown equipment sets and the equipment base prices. Each is read
// by the desk parser and the VM (which agree); the given values are checked from tables, the rules the host
// applies to the rows over every record.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "dataset/serializer.h"
#include "file_checks.h"
#include "sample_data.h"

namespace shipdata::data_test::items {
namespace {

// A field as the host reads it: an absent one is the column default 0.
double Num(const Value& record, const char* column) {
  // An absent column and a written 0 both come back as 0. Tests that care about the difference ask
  // has() too, as the checks on bind_diamond and source2 do. The record must be a table, because
  // as_table() is dereferenced without a check.
  const Value& v = record.as_table()->get(column);
  return v.is_nil() ? 0 : v.as_number();
}

// Anything that is not a table, such as the nil of an absent column, gives an empty vector, so
// callers can use empty() to mean "no list here". The array part alone is read, and its elements
// must be numbers.
std::vector<double> Numbers(const Value& list) {
  std::vector<double> out;
  if (list.is_table())
    for (const Value& e : list.as_table()->array()) out.push_back(e.as_number());
  return out;
}

// Explicit integer keys and their records, in key order (keys 1, 2, ... from the array part).
std::vector<std::pair<int, Value>> Records(const Value& dataset) {
  std::vector<std::pair<int, Value>> out;
  const auto& array = dataset.as_table()->array();
  for (std::size_t i = 0; i < array.size(); ++i) out.emplace_back(static_cast<int>(i + 1), array[i]);
  // Nothing is sorted here: these records follow the array part in the order entries() yields
  // them. The checks on Records(...).front() rest on that order, and the keys must be numbers.
  for (const auto& [k, r] : dataset.as_table()->entries()) out.emplace_back(static_cast<int>(k.as_number()), r);
  return out;
}

// The std::set keeps the keys ascending, which std::set_intersection needs when the item and
// equipment keys are compared.
std::set<int> Keys(const Value& dataset) {
  std::set<int> out;
  for (const auto& [k, r] : Records(dataset)) out.insert(k);
  return out;
}

// True if the text holds a byte outside ASCII. The cast matters where plain char is signed: byte
// 0xE4 would compare as -28 instead of 228 and never exceed 127. An empty text gives false.
bool HasHighByte(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) > 127; });
}

// A key without a record yields a nil Value, and the tests for missing keys rely on it. The result
// is a reference, so keep the dataset in a local variable for as long as the record is used, as
// the tests here do.
const Value& Record(const Value& dataset, int key) { return dataset.as_table()->get(static_cast<double>(key)); }

// ---------------------------------------------------------------------------------------------------------------
// item

const char* const kItemColumns[] = {
    "Relation_UI", "Selljudge", "UseJumpPage", "UseStraightway", "baozhu", "cdGroup", "desc", "iconPath", "itemType",
    "level", "maxAmount", "name", "needwar", "operate", "price", "quality", "txt", "useMaxCount", "useParam1",
    "useParam2", "useParam3", "useParam4", "usePlayerClass", "useType", "usefulLife", "usesound"};
// Columns that item record 11 alone may hold, each with the value 0. ReaderClasses checks that
// none of these names appears in the text of the item reader class, so a name moved between the
// two lists changes what both tests demand.
const char* const kTrimmedColumns[] = {"dailyCountGroup", "detailedType", "isQuestItem",
                                       "needBrodcast",    "needSaveLog",  "product"};

// Pins six records to literal values. Record 11 must be complete, while later ones may leave
// defaults out, so values are read through Num() and presence is checked separately with has().
TEST(ItemTemplates, TheGivenRecords) {
  Value item = LoadedDataset("item");
  ASSERT_TRUE(item.is_table());
  EXPECT_EQ(Records(item).front().first, 11);

  // Record 11 names every client column and the six upstream ones.
  const Value& first = Record(item, 11);
  ASSERT_TRUE(first.is_table());
  // The size, 26 + 6 = 32, closes the set: with the per-name checks that follow, a column that
  // neither list names would make the count wrong.
  EXPECT_EQ(first.as_table()->size(), std::size(kItemColumns) + std::size(kTrimmedColumns));
  for (const char* c : kItemColumns) EXPECT_TRUE(first.as_table()->has(Value(c))) << c;
  for (const char* c : kTrimmedColumns) EXPECT_EQ(At(item, std::string("[11].") + c), Value(0)) << c;
  EXPECT_EQ(Canon(At(item, "[11].Relation_UI")), "{0}");

  struct Given {
    int id, type, selljudge, level, quality, icon, param2;
  };
  // Two runs of three records: 11 to 13 have type 1 and 14 to 16 have type 8 with Selljudge 1.
  // Record 15 is the one with a non-zero useParam2, which guards against a column that is lost and
  // silently read as 0.
  const Given given[] = {{11, 1, 0, 1, 0, 10, 0},  {12, 1, 0, 11, 1, 12, 0}, {13, 1, 0, 21, 2, 14, 0},
                         {14, 8, 1, 11, 1, 20, 0}, {15, 8, 1, 21, 2, 22, 60}, {16, 8, 1, 31, 3, 24, 0}};
  // Duplicates collapse in the set: levels 11 and 21 each occur twice, so six records leave four
  // levels.
  std::set<double> levels;
  for (const Given& g : given) {
    const Value& r = Record(item, g.id);
    ASSERT_TRUE(r.is_table()) << g.id;
    EXPECT_EQ(Num(r, "itemType"), g.type) << g.id;
    EXPECT_EQ(Num(r, "Selljudge"), g.selljudge) << g.id;
    EXPECT_EQ(Num(r, "level"), g.level) << g.id;
    EXPECT_EQ(Num(r, "quality"), g.quality) << g.id;
    EXPECT_EQ(Num(r, "iconPath"), g.icon) << g.id;
    EXPECT_EQ(Num(r, "useParam2"), g.param2) << g.id;
    for (const char* c : {"cdGroup", "price", "useMaxCount", "useType"}) EXPECT_EQ(Num(r, c), 1) << g.id << c;
    EXPECT_EQ(Num(r, "maxAmount"), 999) << g.id;
    for (const char* c : {"UseJumpPage", "UseStraightway", "baozhu", "needwar", "operate", "usefulLife",
                          "usePlayerClass", "useParam1", "useParam3", "useParam4"})
      EXPECT_EQ(Num(r, c), 0) << g.id << c;
    // An absent jump is the default {0}: no jump.
    const Value& jump = r.as_table()->get("Relation_UI");
    EXPECT_TRUE(jump.is_nil() || Canon(jump) == "{0}") << g.id;
    EXPECT_TRUE(g.icon >= 10 && g.icon <= 24);
    levels.insert(g.level);
  }
  EXPECT_EQ(levels, (std::set<double>{1, 11, 21, 31}));
  // A later record leaves its defaults out.
  for (const char* c : {"Selljudge", "usePlayerClass", "Relation_UI"})
    EXPECT_FALSE(Record(item, 12).as_table()->has(Value(c))) << c;
  // Num() already read 0 for this column in the loop above; has() adds that the 0 comes from an
  // absent column and not from a written one.
  EXPECT_FALSE(Record(item, 14).as_table()->has(Value("useParam2")));
}

// Walks the whole item table for rules that hold whatever the values are, then returns to records
// 11 to 16 for the link between level and quality, and last checks that item ids used elsewhere
// exist.
TEST(ItemTemplates, RulesOverEveryRecord) {
  Value item = LoadedDataset("item");
  Value groups = LoadedDataset("itemCDandCount");
  std::map<double, double> quality_of_level;
  for (const auto& [id, r] : Records(item)) {
    SCOPED_TRACE("item " + std::to_string(id));
    ASSERT_TRUE(r.is_table());
    // Sparse after the first record; no trimmed column after it either.
    for (const auto& [k, v] : r.as_table()->entries()) {
      ASSERT_TRUE(k.is_text());
      bool known = std::count(std::begin(kItemColumns), std::end(kItemColumns), k.as_text()) > 0;
      // A name outside the client columns is accepted in record 11 alone, which is where the
      // trimmed columns stand.
      EXPECT_TRUE(known || id == 11) << k.as_text();
      if (id != 11) {
        // The forbidden default depends on the column: {0} for Relation_UI, an empty text for text
        // values and 0 for the rest. A later record that writes level = 0, for instance, fails
        // here, since leaving the column out means the same.
        EXPECT_NE(Canon(v), k.as_text() == "Relation_UI" ? "{0}" : (v.is_text() ? "\"\"" : "0"))
            << k.as_text() << " holds its default";
      }
    }
    // Every cool-down group resolves (0 is none); the cool-down is the group's value.
    double group = Num(r, "cdGroup");
    if (group != 0) {
      EXPECT_TRUE(Record(groups, static_cast<int>(group)).is_table()) << group;
    }
    EXPECT_TRUE(HasHighByte(r.as_table()->get("name").as_text()));
    // Num() turns an absent column into 0, so a lower bound of 1 also proves that the column is
    // written.
    EXPECT_GE(Num(r, "itemType"), 1);
    EXPECT_GE(Num(r, "maxAmount"), 1);
    const Value& jump = r.as_table()->get("Relation_UI");
    if (!jump.is_nil()) {
      std::size_t n = Numbers(jump).size();
      // A jump is either {0} or exactly two numbers. Since the default check above rejects {0}
      // after record 11, a later record that has the column must hold the two-number form.
      EXPECT_TRUE(Canon(jump) == "{0}" || n == 2) << Canon(jump);
    }
    const Value& sound = r.as_table()->get("usesound");
    if (!sound.is_nil()) {
      EXPECT_FALSE(HasHighByte(sound.as_text()));
    }
  }
  // Quality rises with the level among the given records.
  for (int id = 11; id <= 16; ++id) {
    const Value& r = Record(item, id);
    // emplace() inserts a level once and otherwise returns the entry already there, so the next
    // line compares records of equal level. Record 12 stores quality 1 for level 11, and record
    // 14, also level 11, is then checked against that 1.
    auto [at, fresh] = quality_of_level.emplace(Num(r, "level"), Num(r, "quality"));
    EXPECT_EQ(at->second, Num(r, "quality")) << id;
  }
  // The map already iterates by ascending level, so comparing the qualities is enough. The given
  // records yield 1 to 0, 11 to 1, 21 to 2 and 31 to 3.
  EXPECT_TRUE(std::is_sorted(quality_of_level.begin(), quality_of_level.end(),
                             [](const auto& a, const auto& b) { return a.second < b.second; }));

  // Every item that the item and equipment tables name has a template.
  std::vector<int> named = {4300, 2500, 2003, 3010, 3011, 3013, 3014, 3016, 3017, 3210, 3211, 7013};
  // This range covers 220, 221 and 223, which the given equipment records name in their intensify
  // and enchant columns. The range 750 to 756 and id 4300 are the items priced in the cost
  // dataset.
  for (int id = 220; id <= 229; ++id) named.push_back(id);
  for (int id = 750; id <= 756; ++id) named.push_back(id);
  for (int id = 3220; id <= 3224; ++id) named.push_back(id);
  for (int id = 7005; id <= 7008; ++id) named.push_back(id);
  for (int id : named) EXPECT_TRUE(Record(item, id).is_table()) << id;
}

TEST(ItemTemplates, CoolDownGroups) {
  Value groups = LoadedDataset("itemCDandCount");
  const std::map<int, double> want = {{1, 10},  {2, 10},    {3, 10},    {4, 10},    {5, 180},
                                      {6, 10},  {1000, 555}, {1001, 888}, {1098, 999}, {1099, 999}};
  // Equal counts plus a successful lookup of each expected key mean that no further group exists.
  // A new group therefore needs a new entry in the map above.
  ASSERT_EQ(Records(groups).size(), want.size());
  for (const auto& [key, value] : want) {
    ASSERT_TRUE(Record(groups, key).is_table()) << key;
    EXPECT_EQ(Record(groups, key).as_table()->size(), 1u);
    EXPECT_EQ(Num(Record(groups, key), "value"), value) << key;
  }
  // These probe the gaps: 0 is the "no group" value and must stay free, 7 and 999 lie between used
  // keys, and 1002 follows the pair 1000 and 1001.
  for (int missing : {0, 7, 999, 1002}) EXPECT_TRUE(Record(groups, missing).is_nil()) << missing;
  // Items 11-16 share group 1's cool-down.
  Value item = LoadedDataset("item");
  for (int id = 11; id <= 16; ++id)
    EXPECT_EQ(Num(Record(groups, static_cast<int>(Num(Record(item, id), "cdGroup"))), "value"), 10) << id;
}

// ---------------------------------------------------------------------------------------------------------------
// bussyItemTree

TEST(BrowsingTree, TheWholeTree) {
  Value tree = LoadedDataset("bussyItemTree");
  const auto& rows = tree.as_table()->array();
  // The array length and the total size must both be 27: the rows then have keys 1 to 27 without a
  // gap, and no record stands under another key. Row numbers in the messages can be taken as index
  // + 1.
  ASSERT_EQ(rows.size(), 27u);
  EXPECT_EQ(tree.as_table()->size(), 27u);
  struct Row {
    int main, head;
    std::vector<double> types;
    std::optional<int> sub;  // nullopt: left out
  };
  std::vector<Row> want = {{1, 1, {0, 1, 2, 3, 4, 5, 6, 7}, -1}};
  // Rows 2 to 9, one for each type that the head in row 1 lists together. The pushes below must
  // stay in file order, because rows are compared by position.
  for (int t = 0; t <= 7; ++t) want.push_back({1, 0, {double(t)}, -1});
  want.push_back({2, 1, {4}, -1});
  for (int s : {1, 2, 4}) want.push_back({2, 0, {4}, s});
  want.push_back({2, 1, {9}, -1});
  want.push_back({2, 0, {9}, std::nullopt});
  for (int s : {1, 2}) want.push_back({2, 0, {9}, s});
  for (int t : {8, 12, 14, 2, 13, 15}) want.push_back({2, 1, {double(t)}, -1});
  want.push_back({2, 1, {1, 5, 6, 7, 10, 11, 16}, -1});
  want.push_back({4, 1, {24, 25}, -1});
  want.push_back({4, 0, {24}, std::nullopt});
  want.push_back({4, 0, {25}, 1});
  ASSERT_EQ(want.size(), 27u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i + 1));
    const Value& r = rows[i];
    EXPECT_EQ(Num(r, "mainType"), want[i].main);
    EXPECT_EQ(Num(r, "isFirst"), want[i].head);
    EXPECT_EQ(Numbers(r.as_table()->get("type")), want[i].types);
    // Presence and value are checked apart, because a missing subType reads as 0. Row 15 must lack
    // the column and read 0, while row 1 must hold a written -1.
    EXPECT_EQ(r.as_table()->has(Value("subType")), want[i].sub.has_value());
    EXPECT_EQ(Num(r, "subType"), want[i].sub.value_or(0));
    // The order column repeats the row's 1-based position, so inserting or moving a row means
    // renumbering those after it.
    EXPECT_EQ(Num(r, "order"), static_cast<double>(i + 1));
    EXPECT_TRUE(HasHighByte(r.as_table()->get("text").as_text()));
  }
  // Rows 15 and 26 filter for sub-type 0, which is not "every sub-type".
  EXPECT_NE(Num(rows[14], "subType"), -1);
  EXPECT_NE(Num(rows[25], "subType"), -1);
}

TEST(BrowsingTree, TabsAndGroups) {
  Value tree = LoadedDataset("bussyItemTree");
  Value item = LoadedDataset("item");
  Value equipment = LoadedDataset("equipment");
  // Collects the types that really occur in the two template tables, so that a tree row filtering
  // for a type nobody has is reported below.
  std::set<double> item_types, equipment_types;
  for (const auto& [id, r] : Records(item)) item_types.insert(Num(r, "itemType"));
  for (const auto& [id, r] : Records(equipment)) equipment_types.insert(Num(r, "Type"));

  // The tree rule: rows of one tab in order; a head opens a group that the rows after it join.
  std::map<int, std::vector<std::pair<int, int>>> tabs;  // tab -> (head row, members)
  const auto& rows = tree.as_table()->array();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // operator[] creates an empty group list at the first row of a tab. If that row is not a head,
    // the list is still empty and the assertion below stops the test before back() is called on
    // it.
    auto& groups = tabs[static_cast<int>(Num(rows[i], "mainType"))];
    if (Num(rows[i], "isFirst") == 1)
      groups.push_back({static_cast<int>(i + 1), 0});
    else {
      ASSERT_FALSE(groups.empty()) << "row " << i + 1 << " has no head";
      // A member counts for the latest head of its own tab, not for the latest head in the table,
      // because each tab keeps its own list.
      ++groups.back().second;
    }
    for (double t : Numbers(rows[i].as_table()->get("type"))) {
      // The same number means different things by tab: in tab 1 it is an equipment Type from 0 to
      // 7, in the other tabs an itemType. Type 4, for example, is looked up among equipment for
      // row 6 and among items for row 10.
      if (Num(rows[i], "mainType") == 1) {
        EXPECT_TRUE(t >= 0 && t <= 7) << "row " << i + 1;
        EXPECT_TRUE(equipment_types.count(t)) << "no equipment of type " << t;
      } else if (t != 24 && t != 25) {  // no template holds the rune types (gaps)
        EXPECT_TRUE(item_types.count(t)) << "no item of type " << t;
      }
    }
  }
  using Groups = std::vector<std::pair<int, int>>;
  // The count has to come before the lookups below, since operator[] on the map would add a
  // missing tab and change the size.
  EXPECT_EQ(tabs.size(), 3u);
  EXPECT_EQ(tabs[1], (Groups{{1, 8}}));
  // Pairs of head row and member count. Head 10 is followed by members 11 to 13 and head 14 by 15
  // to 17; rows 18 to 24 are heads that stand alone.
  EXPECT_EQ(tabs[2], (Groups{{10, 3}, {14, 3}, {18, 0}, {19, 0}, {20, 0}, {21, 0}, {22, 0}, {23, 0}, {24, 0}}));
  EXPECT_EQ(tabs[4], (Groups{{25, 2}}));
}

// ---------------------------------------------------------------------------------------------------------------
// cost

TEST(ItemPrices, TheEightPrices) {
  Value cost = LoadedDataset("cost");
  Value item = LoadedDataset("item");
  struct Price {
    int key, itemid, diamond, bind, coin, source;
  };
  const Price want[] = {{1, 4300, 300, -1, 10021, 35}, {2, 750, 10, 0, 10029, 47}, {3, 751, 10, 0, 10029, 47},
                        {4, 752, 30, 0, 10029, 47},    {5, 753, 50, 0, 10029, 47}, {6, 754, 10, 0, 10029, 47},
                        {7, 755, 10, 0, 10029, 47},    {8, 756, 50, 0, 10029, 47}};
  ASSERT_EQ(Records(cost).size(), 8u);
  for (const Price& p : want) {
    const Value& r = Record(cost, p.key);
    ASSERT_TRUE(r.is_table()) << p.key;
    EXPECT_EQ(Num(r, "itemid"), p.itemid);
    EXPECT_EQ(Num(r, "number"), 1);
    EXPECT_EQ(Num(r, "diamond"), p.diamond);
    EXPECT_EQ(Num(r, "bind_diamond"), p.bind);
    // Key 1 writes -1 and the other rows leave the column out, which Num() reads as 0. So -1 and 0
    // are distinct values here, and the absent form stands for 0.
    EXPECT_EQ(r.as_table()->has(Value("bind_diamond")), p.key == 1);
    EXPECT_EQ(Num(r, "use_integral"), -1);
    EXPECT_EQ(Num(r, "coinUseCode"), p.coin);
    EXPECT_EQ(Num(r, "ItemSourceCode"), p.source);
    // These columns must be written even though they are 0. This table therefore does not follow
    // the rule of the item table, where a later record may not write a default.
    for (const char* c : {"InternalPurchase", "limit_buy", "buy_reset"}) {
      EXPECT_TRUE(r.as_table()->has(Value(c))) << p.key << c;
      EXPECT_EQ(Num(r, c), 0);
    }
    EXPECT_TRUE(Record(item, p.itemid).is_table()) << p.itemid;
  }
}

// ---------------------------------------------------------------------------------------------------------------
// equipment

TEST(EquipmentTemplates, TheGivenRecords) {
  Value equipment = LoadedDataset("equipment");
  EXPECT_EQ(Records(equipment).front().first, 30001);
  // The first record names every column but SubType.
  EXPECT_EQ(Record(equipment, 30001).as_table()->size(), 29u);
  // lo and hi apply to the Min and Max of property slots 1 to 4 alike. The fifth slot has its own
  // fixed range, 10 to 20, and fifth tells whether the record writes it.
  struct Given {
    int id, lo, hi, sub;
    bool fifth;
    const char* model;
  };
  const Given given[] = {{30001, 10, 20, 0, true, "player_1_1"},
                         {30002, 20, 40, 1, false, "player_1_1"},
                         {30003, 30, 60, 2, false, "player_1_100"}};
  for (const Given& g : given) {
    SCOPED_TRACE("equipment " + std::to_string(g.id));
    const Value& r = Record(equipment, g.id);
    ASSERT_TRUE(r.is_table());
    const std::pair<const char*, double> fixed[] = {{"Class", 1},         {"Type", 2},           {"EquipLevel", 58},
                                                    {"ItemLevel", 60},    {"ItemDifficult", 99}, {"Icon", 1},
                                                    {"baozhu", 6},        {"battlepower_add", 1}};
    for (const auto& [c, v] : fixed) EXPECT_EQ(Num(r, c), v) << c;
    for (int k = 1; k <= 4; ++k) {
      std::string K = std::to_string(k);
      // The joined column name is a temporary that lives until the full expression ends, so the
      // pointer from c_str() stays valid during the call to Num().
      EXPECT_EQ(Num(r, ("PropType" + K).c_str()), k);
      EXPECT_EQ(Num(r, ("Min" + K).c_str()), g.lo);
      EXPECT_EQ(Num(r, ("Max" + K).c_str()), g.hi);
    }
    EXPECT_EQ(Num(r, "Min5"), g.fifth ? 10 : 0);
    EXPECT_EQ(Num(r, "Max5"), g.fifth ? 20 : 0);
    EXPECT_EQ(r.as_table()->has(Value("Min5")), g.fifth);
    EXPECT_EQ(Num(r, "SubType"), g.sub);
    // The reverse of the usual pattern: the first record is the one without SubType. That is why
    // the rules test has to add this name to the columns it learns from record 30001.
    EXPECT_EQ(r.as_table()->has(Value("SubType")), g.id != 30001);
    EXPECT_EQ(r.as_table()->get("Model"), Value(g.model));
    EXPECT_EQ(Canon(r.as_table()->get("ExUniqAffix")), "{0,0}");
    EXPECT_EQ(Canon(r.as_table()->get("enchantitem1")), "{223,1}");
    EXPECT_EQ(Canon(r.as_table()->get("enchantitem2")), "{223,0}");  // named with count 0, not none
    // The list starts with the slot number, 1 for intensifyitem1, followed by an item id; the
    // rules test checks both parts for the whole table. The third number is pinned for the given
    // records only.
    EXPECT_EQ(Canon(r.as_table()->get("intensifyitem1")), "{1,220,50}");
    EXPECT_EQ(Canon(r.as_table()->get("intensifyitem2")), "{2,221,1}");
  }
}

TEST(EquipmentTemplates, RulesOverEveryRecord) {
  Value equipment = LoadedDataset("equipment");
  Value item = LoadedDataset("item");
  // The permitted names are learned from record 30001, 29 of them, plus SubType. A column that
  // first appears in a later record fails until the first record has it as well.
  std::set<std::string> columns;
  for (const auto& [k, v] : Record(equipment, 30001).as_table()->entries()) columns.insert(k.as_text());
  columns.insert("SubType");
  for (const auto& [id, r] : Records(equipment)) {
    SCOPED_TRACE("equipment " + std::to_string(id));
    for (const auto& [k, v] : r.as_table()->entries()) {
      EXPECT_TRUE(columns.count(k.as_text())) << k.as_text();
      // Sparse after the first record: {0, 0} and {223, 0} are values, a bare default is not.
      if (id != 30001) {
        EXPECT_TRUE(Canon(v) != "0" && Canon(v) != "\"\"" && Canon(v) != "{}") << k.as_text() << " holds its default";
      }
    }
    double type = Num(r, "Type");
    // The cast drops any fraction, so the last comparison rejects a value such as 2.5 that lies
    // within the range.
    EXPECT_TRUE(type >= 0 && type <= 7 && type == static_cast<int>(type)) << type;
    double career = Num(r, "Class");
    // Class 0 is valid: the shown-sets test expects it on the ring and the necklace, which are
    // shared by all four careers in that table.
    EXPECT_TRUE(career >= 0 && career <= 6) << career;
    for (int k = 1; k <= 4; ++k) {
      std::string K = std::to_string(k);
      // PropType 0 marks an unused slot, whose range is not examined. Equal Min and Max are
      // accepted for a used one.
      if (Num(r, ("PropType" + K).c_str()) != 0) {
        EXPECT_LE(Num(r, ("Min" + K).c_str()), Num(r, ("Max" + K).c_str())) << k;
      }
    }
    for (int n = 1; n <= 2; ++n) {
      std::string N = std::to_string(n);
      std::vector<double> intensify = Numbers(r.as_table()->get("intensifyitem" + N));
      if (!intensify.empty()) {
        // ASSERT and not EXPECT, because the next lines index the list; a wrong length ends the
        // test here instead of reading past the end.
        ASSERT_EQ(intensify.size(), 3u);
        EXPECT_EQ(intensify[0], n);
        EXPECT_TRUE(Record(item, static_cast<int>(intensify[1])).is_table()) << intensify[1];
      }
      std::vector<double> enchant = Numbers(r.as_table()->get("enchantitem" + N));
      if (!enchant.empty()) {
        ASSERT_EQ(enchant.size(), 2u);
        // The item must exist even where the count is 0: {223,0} still names item 223.
        EXPECT_TRUE(Record(item, static_cast<int>(enchant[0])).is_table()) << enchant[0];
      }
    }
    EXPECT_TRUE(HasHighByte(r.as_table()->get("Name").as_text()));
    const Value& model = r.as_table()->get("Model");
    if (!model.is_nil()) {
      EXPECT_FALSE(HasHighByte(model.as_text()));
    }
    EXPECT_GE(Num(r, "EquipLevel"), 1);
    EXPECT_GE(Num(r, "ItemLevel"), 1);
  }
  // Items and equipment share one number space.
  std::set<int> item_keys = Keys(item), equipment_keys = Keys(equipment), both;
  std::set_intersection(item_keys.begin(), item_keys.end(), equipment_keys.begin(), equipment_keys.end(),
                        std::inserter(both, both.end()));
  // The streamed message is evaluated only when the expectation fails, which means the set is not
  // empty, so begin() can be dereferenced there.
  EXPECT_TRUE(both.empty()) << *both.begin();
  // The crafting pieces and products of the recipes have templates.
  for (int base : {32038, 35244, 35340, 35384})
    for (int n = 0; n < 3; ++n) EXPECT_TRUE(Record(equipment, base + n).is_table()) << base + n;
}

// Checks eight rows, four careers with two steps each, against computed ids, then follows each id
// into the equipment table to confirm that the piece fits its slot, career and level.
TEST(EquipmentTemplates, TheShownSetsByTheIdFormula) {
  Value display = LoadedDataset("EquipmentDisplay");
  Value equipment = LoadedDataset("equipment");
  const auto& rows = display.as_table()->array();
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(display.as_table()->size(), 8u);
  struct Slot {
    const char* column;
    int base;  // 0: one id in every row
    int fixed;
    int type;
  };
  // A base is the id for career 1 at step 0, and the eight ids from there belong to that slot.
  // Ring and necklace use one id throughout, held in fixed, with base 0 as the marker.
  const Slot slots[] = {{"Weapon_id", 31576, 0, 0},     {"Deputy_ID", 31584, 0, 1}, {"Breastplate_ID", 31592, 0, 2},
                        {"Shoes_ID", 31276, 0, 3},       {"Ring_ID", 0, 31608, 4},   {"Necklace_ID", 0, 31611, 5},
                        {"Helmet_ID", 31600, 0, 6},      {"Pants_ID", 31252, 0, 7}};
  std::set<double> shown;
  for (int c = 1; c <= 4; ++c)
    for (int s = 0; s <= 1; ++s) {
      // Rows are grouped by career with the step varying fastest: career 3, step 1 is index 2 * 2
      // + 1 = 5, the sixth row.
      const Value& r = rows[2 * (c - 1) + s];
      SCOPED_TRACE("career " + std::to_string(c) + " step " + std::to_string(s));
      int level = s ? 30 : 1;
      // Eight slot columns plus Occupation_ID, level, name and Output_route make 12, so an extra
      // column would be noticed.
      EXPECT_EQ(r.as_table()->size(), 12u);
      EXPECT_EQ(Num(r, "Occupation_ID"), c);
      EXPECT_EQ(Num(r, "level"), level);
      // The name depends on the step alone, so it is compared with career 1's row for the same
      // step, while Output_route is the same in all eight rows.
      EXPECT_EQ(r.as_table()->get("name"), rows[s].as_table()->get("name"));
      EXPECT_EQ(r.as_table()->get("Output_route"), rows[0].as_table()->get("Output_route"));
      for (const Slot& slot : slots) {
        // The same offset as the row index: the weapon of career 3 at step 1 is 31576 + 4 + 1 =
        // 31581, while the ring stays 31608.
        int id = slot.base ? slot.base + 2 * (c - 1) + s : slot.fixed;
        EXPECT_EQ(Num(r, slot.column), id) << slot.column;
        shown.insert(id);
        const Value& piece = Record(equipment, id);
        ASSERT_TRUE(piece.is_table()) << id;
        EXPECT_EQ(Num(piece, "Type"), slot.type) << id;
        EXPECT_EQ(Num(piece, "Class"), slot.base ? c : 0) << id;
        // Shared pieces keep level 1 even in the level 30 rows; career pieces carry the level of
        // their row.
        EXPECT_EQ(Num(piece, "EquipLevel"), slot.base ? level : 1) << id;
        EXPECT_EQ(Num(piece, "ItemLevel"), slot.base ? level : 1) << id;
      }
    }
  // Six slots with eight ids each plus two shared ids make 48 + 2 = 50. A smaller number would
  // mean that two slots overlap.
  EXPECT_EQ(shown.size(), 50u);
  EXPECT_NE(rows[0].as_table()->get("name"), rows[1].as_table()->get("name"));
  EXPECT_TRUE(HasHighByte(rows[0].as_table()->get("name").as_text()));
  EXPECT_TRUE(HasHighByte(rows[0].as_table()->get("Output_route").as_text()));
  // Careers 5 and 6 have no rows.
  for (const Value& r : rows) EXPECT_LE(Num(r, "Occupation_ID"), 4);
}

// ---------------------------------------------------------------------------------------------------------------
// eq_charge

TEST(EquipmentPrices, TheBands) {
  Value charge = LoadedDataset("eq_charge");
  ASSERT_EQ(Records(charge).size(), 99u);
  // The price is a plain function pointer, so the lambdas in the table must not capture anything.
  // Both ends of a band are inclusive.
  struct Band {
    int from, to;
    double (*price)(int);
    double source1, source2;
  };
  // The bands join without gap or overlap and cover 1 to 99. Some borders change only the sources:
  // 55 and 56 share one formula, giving 2250 and 2400, but source2 goes from 5 to 10.
  const Band bands[] = {{1, 8, [](int L) { return 10.0 * L; }, 1, 0},
                        {9, 19, [](int L) { return 10.0 * L; }, 2, 0},
                        {20, 39, [](int L) { return 200.0 + 15 * (L - 20); }, 5, 0},
                        {40, 40, [](int) { return 500.0; }, 15, 0},
                        {41, 50, [](int L) { return 500.0 + 100 * (L - 40); }, 15, 5},
                        {51, 55, [](int L) { return 1500.0 + 150 * (L - 50); }, 30, 5},
                        {56, 60, [](int L) { return 1500.0 + 150 * (L - 50); }, 30, 10},
                        {61, 99, [](int) { return 3255.0; }, 60, 10}};
  for (const Band& b : bands)
    for (int L = b.from; L <= b.to; ++L) {
      const Value& r = Record(charge, L);
      ASSERT_TRUE(r.is_table()) << L;
      EXPECT_EQ(Num(r, "eq_charge"), b.price(L)) << L;
      EXPECT_EQ(Num(r, "source1"), b.source1) << L;
      EXPECT_EQ(Num(r, "source2"), b.source2) << L;
      EXPECT_EQ(r.as_table()->has(Value("source2")), b.source2 != 0) << L;  // left out where 0
    }
  // The steps: +10 to 200 at 20, +15 to 500 at 40, +100 to 1500 at 50, +150 to 3000 at 60, then 3255 from 61.
  for (int L = 2; L <= 99; ++L) {
    double step = Num(Record(charge, L), "eq_charge") - Num(Record(charge, L - 1), "eq_charge");
    // Read as a chain in which the first match wins, indexed by the upper level of the step. Level
    // 40 gives 500 - 485 = 15, and level 61 gives 3255 - 3000 = 255. This tests the seams between
    // bands without using the formulas above.
    double want = L <= 20 ? 10 : L <= 40 ? 15 : L <= 50 ? 100 : L <= 60 ? 150 : L == 61 ? 255 : 0;
    EXPECT_EQ(step, want) << L;
  }
  EXPECT_EQ(Num(Record(charge, 60), "eq_charge"), 3000);
  EXPECT_TRUE(Record(charge, 0).is_nil());
  EXPECT_TRUE(Record(charge, 100).is_nil());
}

// ---------------------------------------------------------------------------------------------------------------
// File forms and reader classes

TEST(ItemAndEquipmentFiles, ToolLayoutFilesAreTheSerializersText) {
  // Serializes the parsed dataset again and compares it with the file byte for byte, so a hand
  // edit that changes only spacing or field order fails too.
  for (const char* name : {"item", "bussyItemTree", "equipment", "EquipmentDisplay"}) {
    std::string text;
    for (char c : dataset::DatasetFileText(name, ParsedDataset(name))) {
      // The serializer's text has bare line feeds, while the files on disk use CR LF, so a
      // carriage return goes in before each line feed.
      if (c == '\n') text += '\r';
      text += c;
    }
    // Comparing inside EXPECT_TRUE keeps a failure short: EXPECT_EQ would print both whole texts.
    EXPECT_TRUE(text == DatasetFileText(name)) << name << " is not in the tool layout";
  }
}

TEST(ItemAndEquipmentFiles, UpstreamFilesKeepTheSpreadsheetColumnOrder) {
  struct Upstream {
    const char* name;
    std::vector<std::string> columns;
  };
  const Upstream files[] = {
      {"itemCDandCount", {"value"}},
      {"cost",
       {"itemid", "number", "InternalPurchase", "diamond", "bind_diamond", "use_integral", "limit_buy", "buy_reset",
        "coinUseCode", "ItemSourceCode"}},
      {"eq_charge", {"eq_charge", "source1", "source2"}}};
  for (const Upstream& f : files) {
    const std::string text = DatasetFileText(f.name);
    EXPECT_FALSE(HasHighByte(text)) << f.name;
    EXPECT_NE(text.find("\r\n    [1] =\r\n    {\r\n"), std::string::npos) << f.name;
    EXPECT_NE(text.find("\r\n    }\r\n}\r\nreturn " + std::string(f.name) + "\r\n"), std::string::npos) << f.name;
    // Within each record the fields stand in the spreadsheet's column order.
    std::size_t at = 0;
    // Goes from record to record by searching for the indented opening brace. The outer brace has
    // no indent and does not match.
    while ((at = text.find("    {\r\n", at)) != std::string::npos) {
      std::size_t end = text.find("    }", at);
      std::size_t last = 0;
      for (const std::string& c : f.columns) {
        // The line break, indent and " = " around the name force a match on the whole name;
        // otherwise diamond would also be found inside bind_diamond.
        std::size_t pos = text.find("\r\n    " + c + " = ", at);
        // A column this record leaves out is either not found or found in a later record, beyond
        // end. Both cases are skipped, so an omitted source2 does not count as misplaced.
        if (pos == std::string::npos || pos > end) continue;
        EXPECT_GT(pos, last) << f.name << " " << c;
        last = pos;
      }
      // Continues from the closing brace, so the next search finds the following record and the
      // loop ends after the last one.
      at = end;
    }
  }
}

TEST(ItemAndEquipmentFiles, ReaderClasses) {
  const std::string item = ReaderClassText("item");
  EXPECT_NE(item.find("public partial class Item {"), std::string::npos);
  for (const char* c : kTrimmedColumns) EXPECT_EQ(item.find(c), std::string::npos) << c;
  // A list column gets no plain m_ member in the class; its text has an onLoadComplexField_ name
  // instead. The equipment list columns below are held to the same pair of checks.
  EXPECT_EQ(item.find("m_Relation_UI"), std::string::npos);
  EXPECT_NE(item.find("onLoadComplexField_Relation_UI"), std::string::npos);
  for (const char* c : {"private int m_quality = 0;", "private string m_usesound", "private int m_useParam4 = 0;"})
    EXPECT_NE(item.find(c), std::string::npos) << c;

  const std::string equipment = ReaderClassText("equipment");
  // SubType is missing from the first equipment record, yet the class must still declare it.
  EXPECT_NE(equipment.find("private int m_SubType = 0;"), std::string::npos);
  for (const char* c : {"ExUniqAffix", "enchantitem1", "enchantitem2", "intensifyitem1", "intensifyitem2"}) {
    EXPECT_NE(equipment.find(std::string("onLoadComplexField_") + c), std::string::npos) << c;
    EXPECT_EQ(equipment.find(std::string("m_") + c), std::string::npos) << c;
  }

  const std::string price = ReaderClassText("eq_charge");
  // The class name need not follow the dataset name: eq_charge is read by EquipBasePrice, and
  // DBName is what keeps the dataset's own name.
  EXPECT_NE(price.find("public partial class EquipBasePrice {"), std::string::npos);
  EXPECT_NE(price.find("const string DBName = \"eq_charge\";"), std::string::npos);
  EXPECT_NE(price.find("private int m_source2 = 0;"), std::string::npos);

  const std::string display = ReaderClassText("EquipmentDisplay");
  EXPECT_NE(display.find("private int m_Weapon_id = 0;"), std::string::npos);
}

}  // namespace
}  // namespace shipdata::data_test::items
