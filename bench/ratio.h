// Side-by-side measurement of two ways to do the same work, for benchmarks that report a ratio.
//
// Each benchmark iteration is one round: both sides run in turn (the order alternates from round to round),
// each three times, and the best time of each side gives the round's ratio. Setup and teardown of every run
// (a fresh VM state, freeing a parsed tree) are outside the timing, so neither side carries work left over
// from another run. The counters are the median of the rounds' ratios and each side's best time.
//
//   bench::Side ours{[] { ... timed ... }};
//   bench::Side vm{[] { ... }, [] { ... setup ... }, [] { ... teardown ... }};
//   bench::MeasureRatio(state, ours, vm, "x_vm");   // counter x_vm = vm time / our time
//   bench::MeasureRatio(state, ours, io, "x_io_floor", bench::Ratio::OursOverOther);
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace shipdata::bench {

struct Side {
  Side() = default;
  explicit Side(std::function<void()> run_, std::function<void()> setup_ = [] {},
                std::function<void()> teardown_ = [] {})
      : run(std::move(run_)), setup(std::move(setup_)), teardown(std::move(teardown_)) {}

  std::function<void()> run = [] {};        // the measured work
  std::function<void()> setup = [] {};      // before each run, not timed
  std::function<void()> teardown = [] {};   // after each run, not timed
  // For a side made of many pieces (one per file): the number of pieces and the piece `i` as a side of its
  // own; each piece is timed alone and the times are summed.
  std::size_t pieces = 0;
  std::function<Side(std::size_t)> piece;
};

inline double SecondsOf(const Side& side) {
  using Clock = std::chrono::steady_clock;
  auto once = [](const Side& s) {
    s.setup();
    Clock::time_point start = Clock::now();
    s.run();
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    s.teardown();
    return seconds;
  };
  if (side.pieces == 0) return once(side);
  double total = 0;
  for (std::size_t i = 0; i < side.pieces; ++i) total += once(side.piece(i));
  return total;
}

inline double BestOf3(const Side& side) {
  double best = SecondsOf(side);
  for (int i = 0; i < 2; ++i) best = std::min(best, SecondsOf(side));
  return best;
}

// Which way a ratio reads: how many times faster ours is than the other side (other / ours), or how many
// times the other side's time ours takes (ours / other, for a floor such as plain I/O).
enum class Ratio { OtherOverOurs, OursOverOther };

// Reports `name` (the median ratio of the rounds), ours_ms and other_ms (the best times of all rounds); the
// benchmark's own time is ours.
inline void MeasureRatio(benchmark::State& state, const Side& ours, const Side& other, const std::string& name,
                         Ratio way = Ratio::OtherOverOurs) {
  std::vector<double> ratios;
  double best_ours = 1e300, best_other = 1e300;
  for (auto _ : state) {
    double a, b;
    if (ratios.size() % 2 == 0) {
      a = BestOf3(ours);
      b = BestOf3(other);
    } else {
      b = BestOf3(other);
      a = BestOf3(ours);
    }
    state.SetIterationTime(a);
    ratios.push_back(way == Ratio::OtherOverOurs ? b / a : a / b);
    best_ours = std::min(best_ours, a);
    best_other = std::min(best_other, b);
  }
  if (ratios.empty()) return;
  std::sort(ratios.begin(), ratios.end());
  state.counters[name] = ratios[ratios.size() / 2];
  state.counters["ours_ms"] = best_ours * 1e3;
  state.counters["other_ms"] = best_other * 1e3;
}

}  // namespace shipdata::bench
