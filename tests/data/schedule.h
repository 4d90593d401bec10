// What the host does with the rows of the activity schedule, daily activeness, field activity and ranking
// tables, as the data tests recompute it: start slots, opening windows and phases at a week time, the day's
// activeness, the level lookups, display order, map points, board refresh times and reward bands. The clock
// is injected: a week time is a weekday 1 to 7 and a second of the day; which calendar day weekday 1 is and
// the time zone belong to whoever supplies it.
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/shapes.h"
#include "data/world_data.h"

namespace shipdata::data_test::schedule {

using world::Num;
using world::Records;

constexpr int kDay = 86400;
constexpr int kWeek = 7 * kDay;

struct WeekTime {
  int weekday = 1;  // 1 to 7
  int second = 0;   // of the day, 0 to 86399
  int InWeek() const { return (weekday - 1) * kDay + second; }
};

inline WeekTime At(int weekday, int hour, int minute = 0, int second = 0) {
  return {weekday, hour * 3600 + minute * 60 + second};
}

struct StartSlot {
  int weekday = 0;  // 0: every day
  int hour = 0;
};

// Two whole numbers of a pair element of `list` at `where`; a ShapeError naming the record otherwise.
inline std::pair<long long, long long> NumberPair(const Value& e, const Where& where) {
  const dataset::Table* t = e.is_table() ? &*e.as_table() : nullptr;
  if (!t || t->array().size() != 2 || !t->entries().empty() || !t->array()[0].is_number() ||
      !t->array()[1].is_number() || !dataset::IsIntegerKey(t->array()[0].as_number()) ||
      !dataset::IsIntegerKey(t->array()[1].as_number()))
    throw ShapeError(where.Text() + ": " + ValueText(e) + " is no pair of whole numbers");
  return {static_cast<long long>(t->array()[0].as_number()), static_cast<long long>(t->array()[1].as_number())};
}

// The start slots of a row; an absent `starttime` or the list {0} is none.
inline std::vector<StartSlot> Slots(const Value& row, const Where& where) {
  std::vector<StartSlot> out;
  const Value& list = row.as_table()->get("starttime");
  if (list.is_nil()) return out;
  if (!list.is_table()) throw ShapeError(where.Text() + ": starttime is no list");
  const auto& a = list.as_table()->array();
  if (a.size() == 1 && a[0].is_number() && a[0].as_number() == 0) return out;
  for (const Value& e : a) {
    auto [w, h] = NumberPair(e, where);
    if (w < 0 || w > 7 || h < 0 || h > 23) throw ShapeError(where.Text() + ": slot {" + std::to_string(w) + "," + std::to_string(h) + "} out of range");
    out.push_back({static_cast<int>(w), static_cast<int>(h)});
  }
  return out;
}

// The phase lengths; an absent `stage` or {0} is none.
inline std::vector<int> Phases(const Value& row) {
  std::vector<int> out;
  for (double v : world::List(row, "stage"))
    if (v != 0) out.push_back(static_cast<int>(v));
  return out;
}

// The week seconds at which a row's windows start, ascending.
inline std::vector<int> WindowStarts(const Value& row, const Where& where) {
  std::vector<int> out;
  for (const StartSlot& s : Slots(row, where)) {
    if (s.weekday == 0)
      for (int d = 0; d < 7; ++d) out.push_back(d * kDay + s.hour * 3600);
    else
      out.push_back((s.weekday - 1) * kDay + s.hour * 3600);
  }
  std::sort(out.begin(), out.end());
  return out;
}

struct Hit {
  int start = 0;   // week second of the window's start
  int offset = 0;  // seconds since then
};

// The window open at `t`, [start, start + lenghtime), wrapping from weekday 7 to weekday 1; the latest
// started where two overlap.
inline std::optional<Hit> OpenWindow(const Value& row, WeekTime t, const Where& where) {
  int length = static_cast<int>(Num(row, "lenghtime"));
  std::optional<Hit> best;
  for (int start : WindowStarts(row, where)) {
    int offset = ((t.InWeek() - start) % kWeek + kWeek) % kWeek;
    if (offset < length && (!best || offset < best->offset)) best = Hit{start, offset};
  }
  return best;
}

// The 0-based phase at `offset` into a window; none in the tail after the last phase.
inline std::optional<int> PhaseAt(const Value& row, int offset) {
  int begin = 0;
  std::vector<int> phases = Phases(row);
  for (std::size_t k = 0; k < phases.size(); ++k) {
    if (offset >= begin && offset < begin + phases[k]) return static_cast<int>(k);
    begin += phases[k];
  }
  return std::nullopt;
}

inline Where RowAt(const std::string& dataset, int key) { return {dataset, "[" + std::to_string(key) + "]", ""}; }

// The keys of the activities open at `t`.
inline std::vector<int> OpenActivities(const Value& dataset, const std::string& name, WeekTime t) {
  std::vector<int> out;
  for (const auto& [key, row] : Records(dataset))
    if (OpenWindow(row, t, RowAt(name, key))) out.push_back(key);
  return out;
}

// The day's activeness: min(completions, Limit) x ActiveReward, summed over the entries.
inline int Activeness(const Value& daily_active, const std::map<int, int>& completions) {
  int total = 0;
  for (const auto& [key, done] : completions) {
    Value row = Records(daily_active).at(key);
    total += std::min(done, static_cast<int>(Num(row, "Limit"))) * static_cast<int>(Num(row, "ActiveReward"));
  }
  return total;
}

// The reward ids of the `activereward` steps {points, reward id} that `points` reaches.
inline std::vector<int> StepsReached(const Value& steps, int points) {
  std::vector<int> out;
  for (const Value& e : steps.as_table()->array()) {
    auto [need, reward] = NumberPair(e, {"globalsetup", "[\"activereward\"]", "setpara"});
    if (points >= need) out.push_back(static_cast<int>(reward));
  }
  return out;
}

// The `find_res` key for activity `ac_id` and level `level`: the band lvl_s to lvl_e holding it, from
// open_level on.
inline std::optional<int> FindResRow(const Value& find_res, int ac_id, int level) {
  for (const auto& [key, row] : Records(find_res))
    if (Num(row, "ac_id") == ac_id && Num(row, "lvl_s") <= level && level <= Num(row, "lvl_e") &&
        level >= Num(row, "open_level"))
      return key;
  return std::nullopt;
}

// Keys by ascending `sort`; equal sorts by key.
inline std::vector<int> BySort(const Value& dataset) {
  std::vector<std::pair<double, int>> order;
  for (const auto& [key, row] : Records(dataset)) order.push_back({Num(row, "sort"), key});
  std::sort(order.begin(), order.end());
  std::vector<int> out;
  for (const auto& [sort, key] : order) out.push_back(key);
  return out;
}

using Point = std::pair<double, double>;

inline std::vector<Point> Points(const Value& list) {
  std::vector<Point> out;
  if (list.is_table())
    for (const Value& e : list.as_table()->array())
      out.push_back({e.as_table()->get(1.0).as_number(), e.as_table()->get(2.0).as_number()});
  return out;
}

// Collecting points by the key, the boss point by `mapid`, dig points by `map`.
inline std::vector<Point> CollectPoints(const Value& collect, int map) {
  auto records = Records(collect);
  auto it = records.find(map);
  return it == records.end() ? std::vector<Point>{} : Points(it->second.as_table()->get("coordinate"));
}
inline std::optional<Point> BossPoint(const Value& fightboss, int map) {
  for (const auto& [key, row] : Records(fightboss)) {
    if (Num(row, "mapid") != map) continue;
    std::vector<double> c = world::List(row, "coordinate");
    if (c.size() == 2) return Point{c[0], c[1]};
  }
  return std::nullopt;
}
inline std::vector<Point> DigPoints(const Value& treasure_map, int map) {
  for (const auto& [key, row] : Records(treasure_map))
    if (Num(row, "map") == map) return Points(row.as_table()->get("coordinate"));
  return {};
}

// HHMM as seconds of the day; a ShapeError for a minute of 60 or more or an hour past 23.
inline int HhmmSeconds(long long hhmm, const Where& where) {
  if (hhmm < 0 || hhmm / 100 > 23 || hhmm % 100 > 59)
    throw ShapeError(where.Text() + ": " + std::to_string(hhmm) + " is no HHMM time");
  return static_cast<int>(hhmm / 100 * 3600 + hhmm % 100 * 60);
}

// The seconds of the day at which a board refreshes on `weekday`: every time of a daily board (cycle 1), the
// times paired with that weekday on a weekly board (cycle 2), none for any other cycle (board 3's 0).
inline std::vector<int> RefreshTimes(const Value& board, int weekday, const Where& where) {
  std::vector<int> out;
  int cycle = static_cast<int>(Num(board, "fresh_cycle"));
  const Value& times = board.as_table()->get("fresh_time");
  if (!times.is_table() || (cycle != 1 && cycle != 2)) return out;
  for (const Value& e : times.as_table()->array()) {
    if (cycle == 1) {
      if (!e.is_number()) throw ShapeError(where.Text() + ": " + ValueText(e) + " is no HHMM time");
      out.push_back(HhmmSeconds(static_cast<long long>(e.as_number()), where));
    } else {
      auto [day, hhmm] = NumberPair(e, where);
      if (day == weekday) out.push_back(HhmmSeconds(hhmm, where));
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The Prestige_Reward item of a rank: the band ranking_1 <= rank <= ranking_2; none outside every band.
inline std::optional<int> PrestigeItem(const Value& prestige, long long rank) {
  for (const auto& [key, row] : Records(prestige))
    if (Num(row, "ranking_1") <= rank && rank <= Num(row, "ranking_2")) return static_cast<int>(Num(row, "item"));
  return std::nullopt;
}

}  // namespace shipdata::data_test::schedule
