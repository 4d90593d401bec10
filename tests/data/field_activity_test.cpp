// The field activity point tables: the boss points, the collecting points of every field map, the treasure
// hunt's event list and dig points, as the files write them and as the host looks them up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "common/files.h"
#include "data/file_checks.h"
#include "data/schedule.h"

namespace shipdata::data_test::field_activity {
namespace {

using namespace schedule;

// Checks the activity point tables twice over: as loaded values looked up by map, and as raw file
// text, since a parsed number no longer shows whether it was written 45 or 45.0. kBoss holds the
// expected boss rows in file order, so entry i belongs to record key i + 1. WrittenNumbers pulls
// number texts out of a file and OneDecimal judges their form. The collecting test takes its set
// of maps from the boss table, and the treasure test compares its points with the rift table, so
// an edit to one table can fail another's test.
const std::vector<std::tuple<int, double, double>> kBoss = {
    {1, 53.7, 40.4},   {2, 58.5, 121.7},  {3, 94.4, 121.1},  {4, 61.5, 78.3},   {5, 51.1, 28.8},  {6, 134.2, 87.2},
    {7, 61.1, 48.2},   {8, 14.5, 9.1},    {9, 24.7, 45.0},   {10, 36.3, 49.1},  {11, 60.8, 32.6}, {12, 47.6, 45.9},
    {13, 53.4, 73.9},  {14, 35.4, 67.0},  {15, 47.1, 86.8},  {16, 64.6, 77.8},  {17, 84.1, 109.2},
    {18, 88.1, 48.3},  {19, 88.6, 79.3},  {20, 91.8, 88.1},  {201, 85.5, 78.3}, {200, 85.5, 75.5},
};

// Every number in the records' lists of an upstream file, as written.
std::vector<std::string> WrittenNumbers(const std::string& name) {
  // A number counts only when it directly follows an opening brace or a comma, so "{24.7,45.0}"
  // gives "24.7" and "45.0", while a value after " = " is passed over.
  std::string text = DatasetFileText(name);
  std::vector<std::string> out;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    // isdigit is undefined for negative char values, hence the cast to unsigned char.
    if ((text[i] != '{' && text[i] != ',') || !(std::isdigit(static_cast<unsigned char>(text[i + 1])) || text[i + 1] == '-')) continue;
    // The scan stops at the comma or brace after the number, and that same comma can introduce the
    // next one.
    std::size_t end = text.find_first_not_of("-0123456789.", i + 1);
    out.push_back(text.substr(i + 1, end - i - 1));
  }
  return out;
}

// Digits, a point and one digit ("79.0").
bool OneDecimal(const std::string& n) {
  // For "79.0" the point is at 2 and the size is 4, so it passes; "79" has no point, and "79.05"
  // has one digit too many.
  std::size_t point = n.find('.');
  return point != std::string::npos && point > 0 && point + 2 == n.size() &&
         std::all_of(n.begin(), n.end(), [](char c) { return c == '.' || std::isdigit(static_cast<unsigned char>(c)); });
}

TEST(FieldActivities, BossPoints) {
  Value boss = LoadedDataset("FightbossActivity");
  world::ExpectUpstreamLayout("FightbossActivity");
  EXPECT_EQ(FirstRecordColumns(DatasetFileText("FightbossActivity")), (std::vector<std::string>{"mapid", "coordinate"}));
  auto records = Records(boss);
  // The loop below takes its keys from kBoss, so a differing record count ends the test here,
  // before a missing key is asked for.
  ASSERT_EQ(records.size(), kBoss.size());
  for (std::size_t i = 0; i < kBoss.size(); ++i) {
    auto [map, x, y] = kBoss[i];
    const Value& row = records.at(static_cast<int>(i + 1));
    EXPECT_EQ(Num(row, "mapid"), map) << i + 1;
    EXPECT_EQ(world::List(row, "coordinate"), (std::vector<double>{x, y})) << i + 1;
  }
  // This has to read the file text, because 45 and 45.0 load as the same value.
  for (const std::string& n : WrittenNumbers("FightbossActivity"))
    EXPECT_TRUE(OneDecimal(n)) << n;
  EXPECT_EQ(DatasetFileText("FightbossActivity").find("{45.0}"), std::string::npos);
  EXPECT_NE(DatasetFileText("FightbossActivity").find("{24.7,45.0}"), std::string::npos) << "whole values keep their decimal";

  // By mapid: keys 21 and 22 hold maps 201 and 200, so a lookup by key finds neither.
  EXPECT_EQ(BossPoint(boss, 200), (Point{85.5, 75.5}));
  EXPECT_EQ(BossPoint(boss, 201), (Point{85.5, 78.3}));
  EXPECT_EQ(BossPoint(boss, 8), (Point{14.5, 9.1}));
  // Key 21 exists but its record is for map 201, so asking for map 21 must give nothing.
  EXPECT_EQ(BossPoint(boss, 21), std::nullopt);
  EXPECT_EQ(records.count(200), 0u);
}

TEST(FieldActivities, CollectingPoints) {
  Value collect = LoadedDataset("CollectActivity");
  Value boss = LoadedDataset("FightbossActivity");
  world::ExpectUpstreamLayout("CollectActivity");
  std::set<int> maps, boss_maps;
  // This table is keyed by the map id itself, whereas the boss table keeps the id in its mapid
  // field.
  for (const auto& [key, row] : Records(collect)) maps.insert(key);
  for (const auto& [key, row] : Records(boss)) boss_maps.insert(static_cast<int>(Num(row, "mapid")));
  EXPECT_EQ(maps, boss_maps);
  EXPECT_EQ(CollectPoints(collect, 1),
            (std::vector<Point>{{65.4, 88.6}, {56.8, 100.6}, {52.5, 95.5}, {57.4, 79.0}, {55.9, 63.7}, {49.9, 53.7},
                                {69.4, 30.5}, {58.5, 32.8}, {47.5, 33.5}, {65.0, 55.0}}));
  // The limits start inverted, so the first point replaces all four.
  double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
  for (int map : maps) {
    std::vector<Point> points = CollectPoints(collect, map);
    EXPECT_EQ(points.size(), 10u) << map;
    for (auto [x, y] : points) {
      x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
  }
  EXPECT_EQ(std::vector<double>({x0, x1, y0, y1}), std::vector<double>({7.0, 171.3, 3.6, 195.5}))
      << "inside the bounds, each bound reached";
  // One decimal on every number, whole values too ("79.0").
  std::vector<std::string> written = WrittenNumbers("CollectActivity");
  // 22 maps with 10 points of two coordinates each make 440 numbers.
  EXPECT_EQ(written.size(), 22u * 20u);
  for (const std::string& n : written) EXPECT_TRUE(OneDecimal(n)) << n;
  EXPECT_NE(DatasetFileText("CollectActivity").find("{57.4,79.0}"), std::string::npos);
  EXPECT_TRUE(CollectPoints(collect, 21).empty());
}

TEST(FieldActivities, TreasureHunt) {
  Value event = LoadedDataset("Treasure_event");
  Value dig = LoadedDataset("Treasure_map");
  world::ExpectUpstreamLayout("Treasure_event");
  world::ExpectUpstreamLayout("Treasure_map");
  EXPECT_EQ(world::Keys(Records(event)), (std::vector<int>{1}));
  EXPECT_EQ(Canon(At(event, "[1].event")), "{{1800,1}}");
  EXPECT_EQ(FirstRecordColumns(DatasetFileText("Treasure_map")), (std::vector<std::string>{"map", "coordinate"}));
  EXPECT_EQ(world::Keys(Records(dig)), (std::vector<int>{1, 2}));
  // The records have keys 1 and 2 but serve maps 4 and 5, so DigPoints is asked by map number. The
  // order of the points counts too.
  EXPECT_EQ(DigPoints(dig, 4), (std::vector<Point>{{102, 96}, {102, 81}, {101, 55}, {91, 63}, {72, 51}, {53, 47}, {63, 69}, {52, 93}}));
  EXPECT_EQ(DigPoints(dig, 5),
            (std::vector<Point>{{22, 64}, {13, 62}, {26, 43}, {21, 17}, {30, 16}, {52, 29}, {80, 22}, {50, 61}, {66, 63}}));
  EXPECT_TRUE(DigPoints(dig, 6).empty());
  for (const std::string& n : WrittenNumbers("Treasure_map")) EXPECT_EQ(n.find('.'), std::string::npos) << n;

  // The dig points are the rift positions of maps 4 and 5.
  Value rift = LoadedDataset("rift");
  for (int map : {4, 5}) EXPECT_EQ(Points(At(rift, "[" + std::to_string(map) + "].position")), DigPoints(dig, map)) << map;
}

}  // namespace
}  // namespace shipdata::data_test::field_activity
