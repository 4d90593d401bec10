// Random dataset values for round-trip and differential tests: every byte value in texts, integer,
// fractional and huge number keys, names and non-name text keys, nested lists and records.
#pragma once

#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "dataset/value.h"

namespace shipdata::testing_support {

// All draws come from one generator, so a seed repeats its values only while the order of calls
// stays the same. An added draw changes everything after it.
class RandomTree {
 public:
  explicit RandomTree(std::uint32_t seed) : rng_(seed) {}

  dataset::Value Tree(int depth = 0) {
    auto t = dataset::Table::Make();
    int items = Int(0, depth == 0 ? 12 : 6);
    for (int i = 0; i < items; ++i) t->append(Leaf(depth));
    int fields = Int(0, 6);
    for (int i = 0; i < fields; ++i) {
      // Drawn in its own statement because C++ leaves the evaluation order of arguments open;
      // inside the call, the same seed could give different trees under different compilers.
      dataset::Value key = Key();
      t->set(key, Leaf(depth));
    }
    return dataset::Value(t);
  }

  double Number() {
    switch (Int(0, 6)) {
      case 0: return Int(-1000, 100000);
      // The largest value is 2^50, still exact in a double.
      case 1: return static_cast<double>(Int(0, 1 << 30)) * 1024.0 * 1024.0;  // whole, beyond 14 digits
      case 2: return Int(-50, 50) / 8.0;
      case 3: {
        std::uint64_t bits = rng_();
        // Two 32-bit draws fill the 64 bits; patterns that decode to NaN or infinity are replaced
        // by 0.5 below.
        bits = (bits << 32) ^ rng_();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return std::isfinite(d) ? d : 0.5;
      }
      case 4: return std::uniform_real_distribution<double>(-1e6, 1e6)(rng_);
      // Has 15 significant digits, so printing it with 14 would give 6.2.
      case 5: return 6.19999999999999;
      default: return std::uniform_real_distribution<double>(0, 1)(rng_);
    }
  }

  std::string Text() {
    std::string s;
    int n = Int(0, 12);
    for (int i = 0; i < n; ++i) s.push_back(static_cast<char>(Int(0, 255)));
    return s;
  }

 private:
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  dataset::Value Key() {
    static const char* const kNames[] = {"id", "Name", "_c", "B", "b", "end", "a b", "", "9x", "Lv", "__name"};
    switch (Int(0, 5)) {
      // The upper bound is the last index of kNames and must change with the list.
      case 0: return dataset::Value(kNames[Int(0, 10)]);
      case 1: return dataset::Value(Text());
      case 2: return dataset::Value(static_cast<double>(Int(-5, 20)));
      case 3: return dataset::Value(static_cast<double>(Int(0, 100000000)));
      case 4: return dataset::Value(Int(-1000, 1000) / 16.0);
      default: return dataset::Value(Number());
    }
  }

  dataset::Value Leaf(int depth) {
    // Rolls 7 to 9 nest another table. From depth 4 the roll stops at 6, which ends the recursion.
    int k = Int(0, depth < 4 ? 9 : 6);
    if (k <= 2) return dataset::Value(Number());
    if (k <= 4) return dataset::Value(Text());
    if (k == 5) return dataset::Value(Int(0, 1) == 1);
    if (k == 6) return dataset::Value(static_cast<double>(Int(0, 3)));
    return Tree(depth + 1);
  }

  std::mt19937 rng_;
};

}  // namespace shipdata::testing_support
