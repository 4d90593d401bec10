// What the game host does with the guild, milestone reward and achievement rows, as test support: the
// technology tree's condition texts and level opening, level bands, the ranking gift, reward slots, the
// seven-day goals, the sign-in gifts and achievement stages. The host performs these in the game; the tests
// use them to check every row and the tables' worked examples.
#pragma once

#include <cctype>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world_rows.h"

namespace shipdata::data_test::social {

// ---- Condition texts of the technology tree

struct Range {
  long from = 0, to = 0;
};
struct Argument {
  bool is_ranges = false;
  long number = 0;
  std::vector<Range> ranges;
};
struct Term {
  std::string check;
  std::vector<Argument> args;
};
struct ParsedCondition {
  bool ok = false;
  std::vector<Term> terms;
  std::string error;  // names the text and the position of the fault
};

// Node levels by TechNodeId; a node that is not listed stands at level 0.
using NodeLevels = std::map<int, int>;
// The clock a check_time_not_in term reads: the hour of the day, 0 to 23.
using HourClock = std::function<int()>;

namespace detail {

class ConditionParser {
 public:
  explicit ConditionParser(std::string_view text) : text_(text) {}

  ParsedCondition Parse() {
    ParsedCondition out;
    if (!Eat('[')) return Fail("\"[\" expected");
    if (Eat(']')) return Done(out);
    do {
      std::size_t term_at = at_;
      Term term;
      if (!Eat('{')) return Fail("\"{\" expected");
      std::size_t name_at = at_;
      while (at_ < text_.size() && (std::islower(static_cast<unsigned char>(text_[at_])) || text_[at_] == '_')) ++at_;
      if (at_ == name_at) return Fail("check name expected");
      term.check = std::string(text_.substr(name_at, at_ - name_at));
      while (Eat(',')) {
        Argument arg;
        if (Eat('[')) {
          arg.is_ranges = true;
          do {
            Range r;
            if (!Eat('{') || !Integer(&r.from) || !Eat(',') || !Integer(&r.to) || !Eat('}'))
              return Fail("range {from,to} expected");
            arg.ranges.push_back(r);
          } while (Eat(','));
          if (!Eat(']')) return Fail("\"]\" expected");
        } else if (!Integer(&arg.number)) {
          return Fail("integer or range list expected");
        }
        term.args.push_back(arg);
      }
      if (!Eat('}')) return Fail("\"}\" expected");
      std::size_t integers = 0, lists = 0;
      for (const Argument& a : term.args) (a.is_ranges ? lists : integers) += 1;
      bool node_check = term.check == "check_skill_eq" || term.check == "check_skill_ge";
      if (!node_check && term.check != "check_time_not_in") return Fail("unknown check " + term.check, term_at);
      if (node_check ? (integers != 2 || lists != 0) : (integers != 0 || lists != 1))
        return Fail("wrong arguments for " + term.check, term_at);
      out.terms.push_back(std::move(term));
    } while (Eat(','));
    if (!Eat(']')) return Fail("\"]\" expected");
    return Done(out);
  }

 private:
  bool Eat(char c) {
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  // A decimal integer, an optional minus sign and at most nine digits (no value overflows a long).
  bool Integer(long* out) {
    std::size_t start = at_;
    bool minus = Eat('-');
    long v = 0;
    std::size_t digits = 0;
    while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])) && digits < 10) {
      v = v * 10 + (text_[at_++] - '0');
      ++digits;
    }
    if (digits == 0 || digits > 9) {
      at_ = start;
      return false;
    }
    *out = minus ? -v : v;
    return true;
  }
  ParsedCondition Done(ParsedCondition out) {
    if (at_ != text_.size()) return Fail("end of text expected");
    out.ok = true;
    return out;
  }
  ParsedCondition Fail(const std::string& what, std::size_t at = std::string::npos) {
    ParsedCondition out;
    out.error = "condition \"" + std::string(text_) + "\" at " + std::to_string(at == std::string::npos ? at_ : at) +
                ": " + what;
    return out;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

inline int LevelOf(const NodeLevels& levels, long node) {
  auto it = levels.find(static_cast<int>(node));
  return it == levels.end() ? 0 : it->second;
}

}  // namespace detail

inline ParsedCondition ParseCondition(std::string_view text) { return detail::ConditionParser(text).Parse(); }

// A condition holds when every term holds; a text that does not parse never holds (`error` says why).
inline bool Holds(std::string_view text, const NodeLevels& levels, const HourClock& hour,
                  std::string* error = nullptr) {
  ParsedCondition parsed = ParseCondition(text);
  if (!parsed.ok) {
    if (error) *error = parsed.error;
    return false;
  }
  for (const Term& t : parsed.terms) {
    if (t.check == "check_skill_eq" && detail::LevelOf(levels, t.args[0].number) != t.args[1].number) return false;
    if (t.check == "check_skill_ge" && detail::LevelOf(levels, t.args[0].number) < t.args[1].number) return false;
    if (t.check == "check_time_not_in") {
      int now = hour();
      for (const Range& r : t.args[0].ranges)
        if (now >= r.from && now <= r.to) return false;
    }
  }
  return true;
}

// ---- Opening a level of a technology node

struct Opening {
  bool ok = false;
  double cost = 0;
  std::string refusal;
};

// The entry (node, level) of the tree: nodes by position, levels 1 to n by position and level 0 by key.
inline Value TreeEntry(const Value& tree, int node, int level) {
  if (!tree.is_table() || node < 1) return Value();
  const Value& levels = tree.as_table()->get(static_cast<double>(node));
  return levels.is_table() ? levels.as_table()->get(static_cast<double>(level)) : Value();
}

// Opens level L of node N: the entry must exist, the node must stand at L - 1 (so no level is opened twice,
// which would drop the node back and charge again) and the entry's condition must hold. On success the
// node stands at L and the cost is the entry's consume.
inline Opening OpenLevel(const Value& tree, int node, int level, NodeLevels* levels, const HourClock& hour) {
  Opening out;
  Value entry = TreeEntry(tree, node, level);
  if (level < 1 || !entry.is_table()) {
    out.refusal = "node " + std::to_string(node) + " has no level " + std::to_string(level);
    return out;
  }
  int now = detail::LevelOf(*levels, node);
  if (now != level - 1) {
    out.refusal = "node " + std::to_string(node) + " stands at level " + std::to_string(now);
    return out;
  }
  const Value& condition = entry.as_table()->get("open_condition");
  std::string error;
  if (!Holds(condition.is_text() ? std::string(condition.as_text()) : "", *levels, hour, &error)) {
    out.refusal = error.empty() ? "the condition does not hold" : error;
    return out;
  }
  (*levels)[node] = level;
  out.ok = true;
  out.cost = Num(entry, "consume");
  return out;
}

// ---- Level bands

// The position (0 up) of the band {from, to} that encloses `level`.
inline std::optional<std::size_t> BandOf(const Value& bands, int level) {
  std::vector<std::vector<double>> list = Tuples(bands);
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].size() == 2 && list[i][0] <= level && level <= list[i][1]) return i;
  return std::nullopt;
}

// The element of a sibling list that the band of `level` owns in a record with a `level` column; none for a
// level outside every band or a list shorter than the bands.
inline std::optional<double> BandElement(const Value& record, const char* list, int level) {
  std::optional<std::size_t> band = BandOf(record.as_table()->get("level"), level);
  if (!band) return std::nullopt;
  std::vector<double> values = Numbers(record.as_table()->get(list));
  if (*band >= values.size()) return std::nullopt;
  return values[*band];
}

// The guild ranking gift: the row of the rank, the band of the member's level, grade 1 to 3.
inline std::optional<double> RankingGift(const Value& guild_reward, int rank, int level, int grade) {
  if (grade < 1 || grade > 3) return std::nullopt;
  const Value& row = guild_reward.as_table()->get(static_cast<double>(rank));
  if (!row.is_table()) return std::nullopt;
  return BandElement(row, ("gift" + std::to_string(grade)).c_str(), level);
}

// ---- Reward slots

struct Slot {
  double item = 0, count = 0, type = 0;
  bool operator==(const Slot&) const = default;
};

// The filled slots of a row in slot order: itemK, numK, tpyeK for K = 1 to 5, 0 where absent; item 0 is an
// empty slot.
inline std::vector<Slot> RewardGift(const Value& row) {
  std::vector<Slot> gift;
  for (int k = 1; k <= 5; ++k) {
    std::string n = std::to_string(k);
    Slot s{Num(row, ("item" + n).c_str()), Num(row, ("num" + n).c_str()), Num(row, ("tpye" + n).c_str())};
    if (s.item != 0) gift.push_back(s);
  }
  return gift;
}

// The sign-in gift of a month at a day count; none when the count is no key of that month.
inline std::optional<std::vector<Slot>> SigninGift(const Value& table, int month, int days) {
  const Value& m = table.as_table()->get(static_cast<double>(month));
  if (!m.is_table()) return std::nullopt;
  const Value& entry = m.as_table()->get(static_cast<double>(days));
  if (!entry.is_table()) return std::nullopt;
  return RewardGift(entry);
}

// The positions of the seven-day goals of day d, in list order.
inline std::vector<int> SevenDayGoals(const Value& table, int day) {
  std::vector<int> rows;
  const auto& list = table.as_table()->array();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (Num(list[i], "type") == day) rows.push_back(static_cast<int>(i + 1));
  return rows;
}

// ---- Achievement stages

struct Stage {
  double goal = 0, a = 0, b = 0, title = 0;
  bool operator==(const Stage&) const = default;
};

// The stages of an achievement with the title each grants (0: none). A titleid shorter than the stages
// grants no title at the stages it does not reach.
inline std::vector<Stage> Stages(const Value& row) {
  std::vector<Stage> stages;
  std::vector<double> titles = Numbers(row.as_table()->get("titleid"));
  std::vector<std::vector<double>> reward = Tuples(row.as_table()->get("reward"));
  for (std::size_t i = 0; i < reward.size(); ++i) {
    const std::vector<double>& r = reward[i];
    stages.push_back({r.size() > 0 ? r[0] : 0, r.size() > 1 ? r[1] : 0, r.size() > 2 ? r[2] : 0,
                      i < titles.size() ? titles[i] : 0});
  }
  return stages;
}

}  // namespace shipdata::data_test::social
