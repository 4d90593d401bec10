/*
 * Text helpers that work byte by byte, most of them building a new string, while SubText gives a
 * view into its input. The case and class tests share one set of ASCII range checks, and the
 * padding helpers share Repeat, which adds nothing for a count of zero or less. Helpers that take
 * a pattern leave the search to the pattern matcher and let its PatternError pass through. No
 * state is kept between calls.
 */
#include "text/strings.h"

#include <cstring>

#include <cstdint>

#include <algorithm>
#include <stdexcept>

#include "text/pattern.h"

namespace shipdata::text {

namespace {

// Ranges are compared directly, so the C locale has no say; as unsigned values, bytes from 128 up
// lie above 'z' and fail all four tests.
bool LowerByte(unsigned char c) { return c >= 'a' && c <= 'z'; }
bool UpperByte(unsigned char c) { return c >= 'A' && c <= 'Z'; }
bool DigitByte(unsigned char c) { return c >= '0' && c <= '9'; }
bool LetterByte(unsigned char c) { return LowerByte(c) || UpperByte(c); }

template <typename Test>
bool Every(std::string_view str, Test test) {
  return std::all_of(str.begin(), str.end(), [&](char c) { return test(static_cast<unsigned char>(c)); });
}

std::string Repeat(std::string_view fill, long long times) {
  std::string out;
  if (times <= 0 || fill.empty()) return out;
  // Dividing instead of multiplying keeps the check itself from overflowing. The early return has
  // ruled out an empty fill, hence a zero divisor, and a negative count.
  if (static_cast<unsigned long long>(times) > out.max_size() / fill.size())
    throw std::length_error("not enough memory");
  out.reserve(fill.size() * static_cast<std::size_t>(times));
  for (long long i = 0; i < times; ++i) out.append(fill);
  return out;
}

}  // namespace

std::string Trim(std::string_view str) {
  std::string out;
  out.reserve(str.size());
  for (char c : str)
    if (c != ' ') out.push_back(c);
  return out;
}

std::string Capitalize(std::string_view str) {
  std::string out(str);
  if (!out.empty() && LowerByte(out[0])) out[0] = static_cast<char>(out[0] - 'a' + 'A');
  return out;
}

std::string_view SubText(std::string_view str, long long from, long long to) {
  const auto len = static_cast<long long>(str.size());
  // With 5 bytes, -3 becomes 3 and -1 becomes 5, so (-3, -1) ends as substr(2, 3). A `from` before
  // the start, such as -9, stops at 0 here and is raised to 1 below.
  if (from < 0) from = std::max(0LL, len + from + 1);
  if (to < 0) to = std::max(0LL, len + to + 1);
  if (from < 1) from = 1;
  if (to > len) to = len;
  // Also catches the empty text, where `to` is cut to 0 while `from` is at least 1. Past this
  // point 1 <= from <= to <= len, so the unsigned casts cannot wrap.
  if (from > to) return {};
  return str.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1));
}

std::size_t Count(std::string_view str, std::string_view pattern, long long from, long long to) {
  const std::string_view part = SubText(str, from, to);
  std::size_t n = 0;
  if (!HasPatternSpecials(pattern)) {
    // Plain text, as the VM's find takes it.
    if (pattern.empty()) return part.size() + 1;
    // Resuming after the whole match keeps matches apart: "aa" in "aaaa" counts 2, not 3. The
    // pattern is not empty here, so each step moves on.
    for (std::size_t at = part.find(pattern); at != std::string_view::npos;
         at = part.find(pattern, at + pattern.size()))
      ++n;
    return n;
  }
  ForEachMatch(part, pattern, [&](const PatternMatch&) { ++n; });
  return n;
}

bool StartsWith(std::string_view str, std::string_view pattern) {
  const std::optional<PatternMatch> m = FindPattern(str, pattern);
  return m && m->start == 0;
}

bool EndsWith(std::string_view str, std::string_view pattern) {
  if (!HasPatternSpecials(pattern)) return str.ends_with(pattern);
  std::size_t last = str.size();
  // front() is allowed because a pattern with a special byte is not empty.
  if (pattern.front() == '^') {
    pattern.remove_prefix(1);
    last = 0;
  }
  // The end of the text is tried as a start too, since a pattern may match no byte there; after a
  // '^' only start 0 is left.
  for (std::size_t at = 0; at <= last; ++at)
    if (MatchAt(str, pattern, at, true)) return true;
  return false;
}

std::string ExpendTabs(std::string_view str, long long n) {
  const std::string blanks = Repeat(" ", n);
  std::string out;
  for (char c : str) {
    if (c == '\t')
      out.append(blanks);
    else
      out.push_back(c);
  }
  return out;
}

bool IsAlnum(std::string_view str) {
  return Every(str, [](unsigned char c) { return LetterByte(c) || DigitByte(c); });
}
bool IsAlpha(std::string_view str) { return Every(str, LetterByte); }
bool IsDigit(std::string_view str) { return Every(str, DigitByte); }
bool IsLower(std::string_view str) { return Every(str, LowerByte); }
bool IsUpper(std::string_view str) { return Every(str, UpperByte); }

std::string Join(std::string_view str, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < str.size(); ++i) {
    if (i > 0) out.append(separator);
    out.push_back(str[i]);
  }
  return out;
}

std::string Lower(std::string_view str) {
  std::string out(str);
  for (char& c : out)
    if (UpperByte(c)) c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string Upper(std::string_view str) {
  std::string out(str);
  for (char& c : out)
    if (LowerByte(c)) c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::array<std::string, 3> Partition(std::string_view str, std::string_view pattern) {
  const std::optional<PatternMatch> m = FindPattern(str, pattern);
  if (!m || m->end == str.size()) return {std::string(str), "", ""};
  return {std::string(str.substr(0, m->start)), std::string(m->text(str)), std::string(str.substr(m->end))};
}

std::string Zfill(std::string_view str, std::size_t width) {
  if (str.size() >= width) return std::string(str);
  return std::string(width - str.size(), '0').append(str);
}

std::string Ljust(std::string_view str, long long n, std::string_view fill) {
  return Repeat(fill, n - static_cast<long long>(str.size())).append(str);
}

std::string Rjust(std::string_view str, long long n, std::string_view fill) {
  return std::string(str).append(Repeat(fill, n - static_cast<long long>(str.size())));
}

std::string Center(std::string_view str, long long n, std::string_view fill) {
  const long long d = n - static_cast<long long>(str.size());
  if (d <= 0) return std::string(str);
  // An odd count puts the extra fill behind: "ab" in 5 gives d = 3, one in front and two after.
  const long long front = d / 2;
  return Repeat(fill, front).append(str).append(Repeat(fill, d - front));
}

std::vector<std::string> Split(std::string_view str, std::string_view separator) {
  std::vector<std::string> pieces;
  for (;;) {
    // Where the separator starts (npos: nowhere). A plain index rather than the match itself: GCC at -Os
    // takes a reset and re-filled optional match for one read uninitialized.
    std::size_t cut = std::string_view::npos;
    if (std::optional<PatternMatch> m = FindPattern(str, separator)) {
      if (m->end != m->start) cut = m->start;
      // A separator matched no byte: take it as plain text, as "--" is meant; an empty one splits nothing.
      else if (!separator.empty()) cut = str.find(separator);
    }
    if (cut == std::string_view::npos) {
      pieces.emplace_back(str);
      return pieces;
    }
    pieces.emplace_back(str.substr(0, cut));
    // Only the match's first byte goes.
    str.remove_prefix(cut + 1);
  }
}

}  // namespace shipdata::text
