// The shop tables of the sample client: the cash shop, the mystery shop, the NPC stores and the exchange rule.
// Each is read by the desk parser and the VM (which agree); the given values come from tables, the host's
// listings (a mall tab, a store's stock, a mystery group's offers) are computed here as the host does them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "file_checks.h"
#include "live_ops_rows.h"
#include "file_checks.h"
#include "world_data.h"

namespace shipdata::data_test::shops {
namespace {

// ---------------------------------------------------------------------------------------------------------------
// What the host does with the rows

struct MallOffer {
  // The outer key of the mall table. An item can stand on several tabs, so it identifies an offer
  // only together with the tab.
  int item;
  double sort;
  std::vector<std::string> currencies;  // the price columns above 0
};

// The offers of tab `tab` that a player of `level` sees, in ascending `sort`.
std::vector<MallOffer> MallTab(const Value& mall, int tab, int level) {
  std::vector<MallOffer> out;
  for (const InnerRow& row : InnerRows(mall)) {
    // The inner key is the tab. The level test includes the required level itself: item 4590 asks
    // for 65, so it is hidden at 64 and listed at 65.
    if (row.inner != tab || Num(row.record, "level") > level) continue;
    MallOffer offer{static_cast<int>(row.outer), Num(row.record, "sort"), {}};
    // The order of these names is the order in `currencies`, and the tests compare that list
    // exactly, so item 72 on tab 2 must give gold before bind_gold.
    for (const char* c : {"gold", "bind_gold", "use_integral"})
      if (Num(row.record, c) > 0) offer.currencies.push_back(c);
    out.push_back(offer);
  }
  // A stable sort keeps offers with equal `sort` in the order InnerRows gave them, so the listing
  // does not vary between runs.
  std::stable_sort(out.begin(), out.end(), [](const MallOffer& a, const MallOffer& b) { return a.sort < b.sort; });
  return out;
}

// A store's stock: its items in ascending `id`.
std::vector<int> StoreStock(const Value& npcstore, int store) {
  std::vector<std::pair<double, int>> by_id;
  // The id comes first in the pair, so the plain sort below orders by id and falls back to the
  // item number when two ids are equal.
  for (const auto& [item, record] : Rows(npcstore.as_table()->get(store))) by_id.emplace_back(Num(record, "id"), item);
  std::sort(by_id.begin(), by_id.end());
  std::vector<int> out;
  for (const auto& [id, item] : by_id) out.push_back(item);
  return out;
}

// The defaulted comparison lets a test check an offer and its weight in one step; the weights are
// compared exactly.
struct Weighted {
  int item;
  double weight;
  bool operator==(const Weighted&) const = default;
};

// The offers of a mystery group whose level band holds `level`, with their weights; none outside every band.
std::vector<Weighted> MysteryOffers(const Value& shop, int group, int level) {
  std::vector<Weighted> out;
  // Both ends of the level band count: an offer from 1 to 39 is in at 39 and out at 40. Offers
  // keep the order of Rows, which the check on the first offer relies on.
  for (const auto& [offer, record] : Rows(shop.as_table()->get(group)))
    if (Num(record, "lvl_min") <= level && level <= Num(record, "lvl_max"))
      out.push_back({static_cast<int>(Num(record, "itemid")), Num(record, "weight1")});
  return out;
}

// ---------------------------------------------------------------------------------------------------------------
// mall

struct GivenOffer {
  // The rows below are filled by position, so this order must not change without them. {230, 1, 1,
  // 898, 0, 0, 898, 0, 3, 10, 1} reads as item 230 on tab 1 at sort 1, for 898 gold, earning 898
  // points, with limit_type 3, limit_day 10 and level 1.
  int item, tab, sort, gold, bind_gold, use_integral, get_integral, limit_buy, limit_type, limit_day, level;
};

// The list holds 23 offers written out and 12 from the two loops, 35 in all, with no item and tab
// pair given twice.
std::vector<GivenOffer> GivenMall() {
  std::vector<GivenOffer> g = {
      {230, 1, 1, 898, 0, 0, 898, 0, 3, 10, 1},   {234, 1, 2, 898, 0, 0, 898, 0, 3, 10, 1},
      {235, 1, 3, 48, 0, 0, 48, 1, 1, 0, 1},      {236, 1, 5, 498, 0, 0, 498, 1, 1, 0, 1},
      {237, 1, 6, 1888, 0, 0, 1888, 1, 1, 0, 1},  {238, 1, 8, 4088, 0, 0, 4088, 1, 1, 0, 1},
      {359, 1, 9, 248, 0, 0, 248, 1, 1, 0, 1},    {360, 1, 10, 698, 0, 0, 698, 1, 1, 0, 1},
      {361, 1, 11, 2498, 0, 0, 2498, 1, 1, 0, 1}, {222, 2, 1, 10, 10, 0, 10, 0, 0, 0, 1},
      {224, 2, 2, 28, 28, 0, 28, 0, 0, 0, 1},     {229, 2, 3, 60, 60, 0, 60, 0, 0, 0, 1},
      {225, 2, 4, 10, 10, 0, 10, 0, 0, 0, 1},     {2160, 2, 5, 10, 10, 0, 10, 0, 0, 0, 1},
      {2161, 2, 6, 28, 28, 0, 28, 0, 0, 0, 1},    {2162, 2, 7, 98, 98, 0, 98, 0, 0, 0, 1},
      {201, 2, 8, 20, 20, 0, 20, 0, 0, 0, 1},     {72, 2, 9, 10, 10, 0, 10, 0, 0, 0, 1},
      {4590, 2, 10, 100, 0, 0, 100, 0, 0, 0, 65}, {72, 4, 2, 0, 0, 100, 0, 0, 0, 0, 1},
      {6008, 4, 3, 0, 0, 9998, 0, 0, 0, 0, 1},    {6009, 4, 4, 0, 0, 9998, 0, 0, 0, 0, 1},
      {6112, 4, 17, 0, 0, 998, 0, 0, 0, 0, 1},
  };
  // Runs of items that differ only in number and sort: 6100 to 6107 take sort 5 to 12 at 198
  // points, then 6108 to 6111 take 13 to 16 at 498. They fill the places between 6009 at 4 and
  // 6112 at 17.
  for (int i = 0; i < 8; ++i) g.push_back({6100 + i, 4, 5 + i, 0, 0, 198, 0, 0, 0, 0, 1});
  for (int i = 0; i < 4; ++i) g.push_back({6108 + i, 4, 13 + i, 0, 0, 498, 0, 0, 0, 0, 1});
  return g;
}

TEST(Mall, EveryOfferAsGiven) {
  Value mall = LoadedDataset("mall");
  world::ExpectUpstreamLayout("mall");
  auto given = GivenMall();
  // There are 35 offers but 34 items because item 72 is on tabs 2 and 4. As the given list has 35
  // different offers and each is looked up below, this count also shows that the table holds no
  // offer beyond them.
  ASSERT_EQ(InnerRows(mall).size(), 35u);
  ASSERT_EQ(Rows(mall).size(), 34u);
  for (const GivenOffer& o : given) {
    std::string at = "mall[" + std::to_string(o.item) + "][" + std::to_string(o.tab) + "]";
    Value r = At(mall, "[" + std::to_string(o.item) + "][" + std::to_string(o.tab) + "]");
    // Asserted so that the column reads below do not run on a missing record.
    ASSERT_TRUE(r.is_table()) << at;
    EXPECT_EQ(Num(r, "sort"), o.sort) << at;
    EXPECT_EQ(Num(r, "gold"), o.gold) << at;
    EXPECT_EQ(Num(r, "bind_gold"), o.bind_gold) << at;
    EXPECT_EQ(Num(r, "use_integral"), o.use_integral) << at;
    EXPECT_EQ(Num(r, "get_integral"), o.get_integral) << at;
    EXPECT_EQ(Num(r, "limit_buy"), o.limit_buy) << at;
    EXPECT_EQ(Num(r, "limit_type"), o.limit_type) << at;
    EXPECT_EQ(Num(r, "limit_day"), o.limit_day) << at;
    EXPECT_EQ(Num(r, "level"), o.level) << at;
    EXPECT_EQ(Num(r, "ishide"), 1) << at;
    for (const char* zero : {"type1", "buy_reset", "recharge", "showtype"}) EXPECT_EQ(Num(r, zero), 0) << at;
  }
  // The first offer, item 72 in tab 2, names all fourteen columns in sheet order, zeros included.
  std::string text = DatasetFileText("mall");
  // rfind with position 0 can match only at the very start, so a result of 0 means the file begins
  // with exactly this text, CRLF line ends and indentation included. Any difference gives npos.
  EXPECT_EQ(
      text.rfind("local mall = \r\n{\r\n    [72] =\r\n    {\r\n        [2] =\r\n        {\r\n        sort = 9,\r\n"
                 "        type1 = 0,\r\n        gold = 10,\r\n        bind_gold = 10,\r\n        use_integral = 0,\r\n"
                 "        get_integral = 10,\r\n        limit_buy = 0,\r\n        limit_type = 0,\r\n"
                 "        limit_day = 0,\r\n        buy_reset = 0,\r\n        level = 1,\r\n        recharge = 0,\r\n"
                 "        ishide = 1,\r\n        showtype = 0\r\n        },\r\n        [4] =\r\n",
                 0),
      0u);
  ExpectSparseRecords("mall", InnerRecordsOf(mall),
                      {"sort", "type1", "gold", "bind_gold", "use_integral", "get_integral", "limit_buy", "limit_type",
                       "limit_day", "buy_reset", "level", "recharge", "ishide", "showtype"});
}

TEST(Mall, RulesOverEveryOffer) {
  Value mall = LoadedDataset("mall");
  // Collects each tab seen, so that the check after the loop catches a new tab as well as a lost
  // one.
  std::set<double> tabs;
  for (const InnerRow& row : InnerRows(mall)) {
    std::string at = "mall[" + std::to_string(static_cast<int>(row.outer)) + "][" +
                     std::to_string(static_cast<int>(row.inner)) + "]";
    tabs.insert(row.inner);
    double gold = Num(row.record, "gold");
    // The points a purchase earns are its gold price, or nothing where it has none.
    EXPECT_EQ(Num(row.record, "get_integral"), gold) << at;
    for (const char* price : {"gold", "bind_gold", "use_integral"}) EXPECT_GE(Num(row.record, price), 0) << at;
    // limit_type 1 goes with limit_buy 1, 3 with limit_day 10.
    double type = Num(row.record, "limit_type");
    // Each limit must also be 0 where its type does not apply. Item 235 has type 1, so limit_buy 1
    // and limit_day 0; item 230 has type 3, so limit_buy 0 and limit_day 10. Type 0 requires both
    // to be 0.
    EXPECT_EQ(Num(row.record, "limit_buy"), type == 1 ? 1 : 0) << at;
    EXPECT_EQ(Num(row.record, "limit_day"), type == 3 ? 10 : 0) << at;
  }
  EXPECT_EQ(tabs, (std::set<double>{1, 2, 4}));
}

TEST(Mall, TabListings) {
  Value mall = LoadedDataset("mall");
  std::vector<int> tab1;
  for (const MallOffer& o : MallTab(mall, 1, 1)) {
    tab1.push_back(o.item);
    EXPECT_EQ(o.currencies, std::vector<std::string>{"gold"}) << o.item;
  }
  // The order comes from `sort`, whose values have gaps on this tab (3 is followed by 5, 6 by 8);
  // only their ascending order matters.
  EXPECT_EQ(tab1, (std::vector<int>{230, 234, 235, 236, 237, 238, 359, 360, 361}));
  // One level below what item 4590 asks for, so the tab is one offer shorter than at 65.
  EXPECT_EQ(MallTab(mall, 2, 64).size(), 9u);
  auto at65 = MallTab(mall, 2, 65);
  ASSERT_EQ(at65.size(), 10u);
  EXPECT_EQ(at65.back().item, 4590);
  EXPECT_EQ(at65.back().currencies, std::vector<std::string>{"gold"});
  // Index 8 is the ninth offer, sort 9, directly before 4590 at sort 10.
  EXPECT_EQ(at65[8].item, 72);
  EXPECT_EQ(at65[8].currencies, (std::vector<std::string>{"gold", "bind_gold"}));
  auto tab4 = MallTab(mall, 4, 1);
  ASSERT_EQ(tab4.size(), 16u);
  // The same item 72 has its own record on this tab: sort 2 and a price in use_integral only,
  // where tab 2 sells it for gold or bind_gold.
  EXPECT_EQ(tab4.front().item, 72);
  EXPECT_EQ(tab4.front().sort, 2);
  EXPECT_EQ(tab4.front().currencies, std::vector<std::string>{"use_integral"});
  // No offer has tab 3, so even a high level finds nothing there.
  EXPECT_TRUE(MallTab(mall, 3, 100).empty());
}

// ---------------------------------------------------------------------------------------------------------------
// mysterious_shop

TEST(MysteryShop, GroupOneAndItsOffersByLevel) {
  Value shop = LoadedDataset("mysterious_shop");
  world::ExpectToolLayout("mysterious_shop");
  ASSERT_EQ(Rows(shop).size(), 1u);
  struct Offer {
    // Listed in ascending id, because the loop below pairs this array with the table's rows by
    // position.
    int id, item, money;
  } given[] = {{10001, 222, 20000}, {10002, 2160, 20000},  {10003, 2102, 20000}, {10004, 223, 30000},
               {10005, 201, 30000}, {10006, 21000, 20000}, {10007, 21050, 20000}};
  auto offers = Rows(shop.as_table()->get(1));
  // Must stop the test on a mismatch: the loop runs over the table's rows and indexes the seven
  // given entries with the same counter.
  ASSERT_EQ(offers.size(), 7u);
  for (std::size_t i = 0; i < offers.size(); ++i) {
    const Value& r = offers[i].second;
    std::string at = "mysterious_shop[1][" + std::to_string(given[i].id) + "]";
    EXPECT_EQ(offers[i].first, given[i].id) << at;
    EXPECT_EQ(Num(r, "itemid"), given[i].item) << at;
    EXPECT_EQ(Num(r, "money"), given[i].money) << at;
    EXPECT_EQ(Num(r, "money_type"), 1) << at;
    EXPECT_EQ(Num(r, "limit_number"), 1) << at;
    EXPECT_EQ(Num(r, "lvl_min"), 1) << at;
    EXPECT_EQ(Num(r, "lvl_max"), 39) << at;
    EXPECT_EQ(Num(r, "weight1"), 10000) << at;
    EXPECT_EQ(Num(r, "mark"), 2) << at;
    // Canon writes a text with its quotes, so the expected string contains them. The number after
    // the @ is the key that the next test looks up in the text bank.
    EXPECT_EQ(Canon(r.as_table()->get("Discount")), "\"@211656\"") << at;
    // The nine columns are the ones checked above, so an added column fails here.
    EXPECT_EQ(Columns(r).size(), 9u) << at;
  }
  std::vector<Weighted> at39 = MysteryOffers(shop, 1, 39);
  ASSERT_EQ(at39.size(), 7u);
  EXPECT_EQ(at39.front(), (Weighted{222, 10000}));
  // Level 1 is the lower end of the band and already sees the full group.
  EXPECT_EQ(MysteryOffers(shop, 1, 1).size(), 7u);
  // Every given offer ends at level 39: from 40 the group offers nothing, and below 1 neither.
  EXPECT_TRUE(MysteryOffers(shop, 1, 40).empty());
  EXPECT_TRUE(MysteryOffers(shop, 1, 0).empty());
}

// The label's slot has a text in the starting bank, so the desk run finds it and leaves the reference.
TEST(MysteryShop, LabelSlotIsInTheStartingBank) {
  std::string bank = ReadFile(SampleAreaRoot() + "/_LocaleText.csv").value_or("");
  // The newline before and the comma after tie the match to a whole key at the start of a line, so
  // a longer number that contains these digits is not taken for it.
  std::size_t at = bank.find("\n211656,");
  ASSERT_NE(at, std::string::npos);
  // The searched text is 8 characters long, a newline, six digits and a comma, so the label starts
  // at at + 8. The search for the line's end starts at at + 1 to step over the newline that opened
  // the match.
  EXPECT_TRUE(IsDisplayTextOfOurs(Value(bank.substr(at + 8, bank.find('\n', at + 1) - at - 8))));
}

// ---------------------------------------------------------------------------------------------------------------
// npcstore and shop_deal

TEST(NpcStore, StoresOneAndTenAsGiven) {
  Value store = LoadedDataset("npcstore");
  world::ExpectUpstreamLayout("npcstore");
  EXPECT_EQ(KeysOf(store), (std::vector<double>{1, 10}));
  // Prices by position in the store: the first belongs to item 31002 and the thirteenth to 31014.
  const double prices[] = {60, 300, 400, 550, 1200, 1450, 1650, 2600, 3250, 5500, 8500, 13500, 20500};
  std::vector<int> one = StoreStock(store, 1);
  // The loop below indexes the stock up to position 13, so a shorter list has to end the test
  // here.
  ASSERT_EQ(one.size(), 13u);
  for (int pos = 1; pos <= 13; ++pos) {
    Value r = At(store, "[1][" + std::to_string(31001 + pos) + "]");
    EXPECT_EQ(one[pos - 1], 31001 + pos);
    EXPECT_EQ(Num(r, "itemprice"), prices[pos - 1]) << pos;
    EXPECT_EQ(Num(r, "quality"), 1) << pos;
  }
  EXPECT_EQ(StoreStock(store, 10), (std::vector<int>{1180, 1181, 1182, 1183, 1184}));
  for (const auto& [item, r] : Rows(store.as_table()->get(10))) {
    EXPECT_EQ(Num(r, "itemprice"), 20000) << item;
    // The column must be missing from the record, not present with value 0; reading its number
    // alone would not tell the two apart.
    EXPECT_FALSE(Has(r, "quality")) << item;
  }
  // Over every record: `id` is the position in ascending key order, stock unlimited, price code 100.
  for (const auto& [id, group] : Rows(store)) {
    // Counting starts again for each store, so ids run from 1 within a store and not across the
    // table.
    double position = 0;
    for (const auto& [item, r] : Rows(group)) {
      // The macro evaluates its arguments once, so the increment moves the position by exactly one
      // per record.
      EXPECT_EQ(Num(r, "id"), ++position) << id << "/" << item;
      EXPECT_EQ(Num(r, "number_d"), -1) << id << "/" << item;
      EXPECT_EQ(Num(r, "pricetype"), 100) << id << "/" << item;
    }
  }
  // The same start-of-file check as for the mall: 0 means the text begins with this record, its
  // columns in this order and the zeros of type and level written out.
  EXPECT_EQ(
      DatasetFileText("npcstore")
          .rfind("local npcstore = \r\n{\r\n    [1] =\r\n    {\r\n        [31002] =\r\n        {\r\n        id = 1,\r\n"
                 "        quality = 1,\r\n        itemprice = 60,\r\n        pricetype = 100,\r\n        number_d = "
                 "-1,\r\n"
                 "        type = 0,\r\n        level = 0\r\n        },\r\n",
                 0),
      0u);
  ExpectSparseRecords("npcstore", InnerRecordsOf(store),
                      {"id", "quality", "itemprice", "pricetype", "number_d", "type", "level"});
}

TEST(ShopDeal, TheOneRule) {
  Value deal = LoadedDataset("shop_deal");
  world::ExpectUpstreamLayout("shop_deal");
  // The whole table is one record in a list. Canon shows the columns in alphabetical order here,
  // so it says nothing about their order in the file; the next check reads that from the file's
  // text.
  EXPECT_EQ(Canon(deal), R"({{"daily"=10,"deal_item"=102,"deal_number"=5,"shop_item"=100}})");
  EXPECT_EQ(FirstRecordColumns(DatasetFileText("shop_deal")),
            (std::vector<std::string>{"shop_item", "deal_item", "deal_number", "daily"}));
}

TEST(ShopTables, ReaderClasses) {
  // Only mysterious_shop carries a class name, and that is the class whose text is read below.
  ExpectExportRows({{"mysterious_shop", 1, "Mysterious_shop", true, false},
                    {"mall", 0, "", true, false},
                    {"npcstore", 0, "", true, false},
                    {"shop_deal", 0, "", true, false}});
  // Groups keyed by number: the class holds the group id and no column.
  const std::string cls = ReaderClassText("mysterious_shop");
  // Finding the class first gives the checks below their meaning, since a text without the class
  // would lack the column members as well.
  EXPECT_NE(cls.find("public partial class Mysterious_shop {"), std::string::npos);
  for (const char* column : {"itemid", "weight1", "Discount"})
    EXPECT_EQ(cls.find(std::string("m_") + column), std::string::npos) << column;
}

}  // namespace
}  // namespace shipdata::data_test::shops
