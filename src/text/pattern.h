// Pattern matching with the VM's pattern language (character classes, sets, balanced pairs, frontiers,
// captures and back references, anchors, the repetitions * + - ?), on bytes, without a VM.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace shipdata::text {

// A malformed pattern. The texts are the VM's own ("malformed pattern (missing ']')", "unfinished
// capture", ...), so a script sees the same message from either matcher. Like the VM, the matcher reports
// a fault only when the search reaches it: a pattern that fails before its faulty item raises nothing.
class PatternError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr int kMaxCaptures = 32;

struct Capture {
  std::size_t start = 0;
  std::size_t length = 0;
  // A "()" capture: its value is the position start + 1, not a text.
  bool position = false;
};

struct PatternMatch {
  std::size_t start = 0;  // first byte of the match
  std::size_t end = 0;    // one past its last byte
  int capture_count = 0;
  std::array<Capture, kMaxCaptures> captures{};

  std::string_view text(std::string_view subject) const { return subject.substr(start, end - start); }
};

// True when `pattern` holds one of ^ $ * + ? . ( [ % -, the bytes that make the VM's find search a
// pattern rather than plain text.
bool HasPatternSpecials(std::string_view pattern);

// First match at or after byte `init` (cut to the subject's length); a leading '^' anchors the match at
// `init`. The VM's match.
std::optional<PatternMatch> MatchPattern(std::string_view subject, std::string_view pattern,
                                         std::size_t init = 0);

// The VM's find: as MatchPattern, but a pattern without special bytes is searched as plain text (so a
// lone ")" or "]" is found rather than rejected).
std::optional<PatternMatch> FindPattern(std::string_view subject, std::string_view pattern,
                                        std::size_t init = 0);

// A match that begins exactly at `at` of `pattern` taken whole (a leading '^' is an ordinary byte here).
// With `to_end` only a match that ends at the end of the subject counts.
std::optional<PatternMatch> MatchAt(std::string_view subject, std::string_view pattern, std::size_t at,
                                    bool to_end = false);

// Calls `visit` for every match of a global scan, the way the VM's global substitution steps: after a
// match the scan goes on at its end, after an empty match or none one byte further, and a leading '^'
// allows one match at the start only. Ends after the empty match at the end of the subject.
template <typename Visit>
void ForEachMatch(std::string_view subject, std::string_view pattern, Visit&& visit) {
  const bool anchored = !pattern.empty() && pattern.front() == '^';
  if (anchored) pattern.remove_prefix(1);
  std::size_t pos = 0;
  for (;;) {
    std::optional<PatternMatch> m = MatchAt(subject, pattern, pos);
    if (m) visit(*m);
    if (m && m->end > pos)
      pos = m->end;
    else if (pos < subject.size())
      ++pos;
    else
      break;
    if (anchored) break;
  }
}

}  // namespace shipdata::text
