// The text that the VM's string.format("%d", n) gives for a number: truncated toward zero to a 64-bit
// integer, and the lowest integer for what that type cannot hold (as the machine's conversion gives it).
#pragma once

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace shipdata::game {

inline std::string IntegerText(double n) {
  std::int64_t v = INT64_MIN;
  if (std::isfinite(n) && n > -9223372036854775808.0 && n < 9223372036854775808.0) v = static_cast<std::int64_t>(n);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%" PRId64, v);
  return buf;
}

}  // namespace shipdata::game
