#include "text/pattern.h"

#include <cstring>

namespace shipdata::text {

namespace {

constexpr std::size_t kFail = static_cast<std::size_t>(-1);
// Capture lengths while matching: a capture still open, and a position capture.
constexpr std::ptrdiff_t kOpen = -1;
constexpr std::ptrdiff_t kPosition = -2;
// Each repetition, optional item and capture nests one level; a pattern deeper than this is refused
// instead of exhausting the stack.
constexpr int kMaxDepth = 1000;

// Character classes of the "C" locale, whatever the process locale is.
bool IsLower(unsigned char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(unsigned char c) { return c >= 'A' && c <= 'Z'; }
bool IsAlpha(unsigned char c) { return IsLower(c) || IsUpper(c); }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsAlnum(unsigned char c) { return IsAlpha(c) || IsDigit(c); }
bool IsSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsControl(unsigned char c) { return c < 32 || c == 127; }
bool IsPunct(unsigned char c) { return c > 32 && c < 127 && !IsAlnum(c); }
bool IsHex(unsigned char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// `cl` is the byte after a '%'. Letters of no class stand for themselves, as any other escaped byte.
bool ClassMatches(unsigned char c, unsigned char cl) {
  bool in;
  switch (cl | 0x20) {
    case 'a': in = IsAlpha(c); break;
    case 'c': in = IsControl(c); break;
    case 'd': in = IsDigit(c); break;
    case 'l': in = IsLower(c); break;
    case 'p': in = IsPunct(c); break;
    case 's': in = IsSpace(c); break;
    case 'u': in = IsUpper(c); break;
    case 'w': in = IsAlnum(c); break;
    case 'x': in = IsHex(c); break;
    case 'z': in = c == 0; break;
    default: return cl == c;
  }
  return IsUpper(cl) ? !in : in;
}

struct OpenCapture {
  std::size_t start;
  std::ptrdiff_t length;
};

// One search: the subject, the pattern and the captures taken so far.
class Matcher {
 public:
  Matcher(std::string_view src, std::string_view pat, bool to_end) : src_(src), pat_(pat), to_end_(to_end) {}

  std::size_t Match(std::size_t s, std::size_t p);
  void Reset() { level_ = 0; depth_ = 0; }
  PatternMatch Result(std::size_t start, std::size_t end) const;

 private:
  // Index one past the single-byte class that starts at `p`.
  std::size_t ClassEnd(std::size_t p) const;
  bool SetMatches(unsigned char c, std::size_t p, std::size_t close) const;
  bool SingleMatches(std::size_t s, std::size_t p, std::size_t ep) const;
  std::size_t MaxExpand(std::size_t s, std::size_t p, std::size_t ep);
  std::size_t MinExpand(std::size_t s, std::size_t p, std::size_t ep);
  std::size_t StartCapture(std::size_t s, std::size_t p, std::ptrdiff_t what);
  std::size_t EndCapture(std::size_t s, std::size_t p);
  std::size_t Balance(std::size_t s, std::size_t p) const;
  std::size_t BackReference(std::size_t s, unsigned char digit) const;

  struct Nest {
    explicit Nest(int& depth) : depth_(depth) {
      if (++depth_ > kMaxDepth) throw PatternError("pattern too complex");
    }
    ~Nest() { --depth_; }
    int& depth_;
  };

  std::string_view src_;
  std::string_view pat_;
  bool to_end_;
  int level_ = 0;
  int depth_ = 0;
  OpenCapture cap_[kMaxCaptures]{};
};

std::size_t Matcher::ClassEnd(std::size_t p) const {
  const unsigned char c = pat_[p++];
  if (c == '%') {
    if (p >= pat_.size()) throw PatternError("malformed pattern (ends with '%')");
    return p + 1;
  }
  if (c == '[') {
    if (p < pat_.size() && pat_[p] == '^') ++p;
    // The first byte of a set always belongs to it, so "[]]" and "[^]]" hold a ']'.
    for (;;) {
      if (p >= pat_.size()) throw PatternError("malformed pattern (missing ']')");
      const unsigned char d = pat_[p++];
      if (d == '%') {
        if (p >= pat_.size()) throw PatternError("malformed pattern (missing ']')");
        ++p;
      }
      if (p < pat_.size() && pat_[p] == ']') return p + 1;
    }
  }
  return p;
}

bool Matcher::SetMatches(unsigned char c, std::size_t p, std::size_t close) const {
  bool in = true;
  ++p;
  if (pat_[p] == '^') {
    in = false;
    ++p;
  }
  while (p < close) {
    const unsigned char d = pat_[p];
    if (d == '%') {
      if (ClassMatches(c, pat_[p + 1])) return in;
      p += 2;
    } else if (p + 2 < close && pat_[p + 1] == '-') {
      if (d <= c && c <= static_cast<unsigned char>(pat_[p + 2])) return in;
      p += 3;
    } else {
      if (d == c) return in;
      ++p;
    }
  }
  return !in;
}

bool Matcher::SingleMatches(std::size_t s, std::size_t p, std::size_t ep) const {
  if (s >= src_.size()) return false;
  const unsigned char c = src_[s];
  switch (pat_[p]) {
    case '.': return true;
    case '%': return ClassMatches(c, pat_[p + 1]);
    case '[': return SetMatches(c, p, ep - 1);
    default: return static_cast<unsigned char>(pat_[p]) == c;
  }
}

std::size_t Matcher::MaxExpand(std::size_t s, std::size_t p, std::size_t ep) {
  Nest nest(depth_);
  std::size_t n = 0;
  while (SingleMatches(s + n, p, ep)) ++n;
  for (;;) {
    const std::size_t r = Match(s + n, ep + 1);
    if (r != kFail) return r;
    if (n == 0) return kFail;
    --n;
  }
}

std::size_t Matcher::MinExpand(std::size_t s, std::size_t p, std::size_t ep) {
  Nest nest(depth_);
  for (;;) {
    const std::size_t r = Match(s, ep + 1);
    if (r != kFail) return r;
    if (!SingleMatches(s, p, ep)) return kFail;
    ++s;
  }
}

std::size_t Matcher::StartCapture(std::size_t s, std::size_t p, std::ptrdiff_t what) {
  if (level_ >= kMaxCaptures) throw PatternError("too many captures");
  Nest nest(depth_);
  cap_[level_] = {s, what};
  ++level_;
  const std::size_t r = Match(s, p);
  if (r == kFail) --level_;
  return r;
}

std::size_t Matcher::EndCapture(std::size_t s, std::size_t p) {
  int l = level_ - 1;
  while (l >= 0 && cap_[l].length != kOpen) --l;
  if (l < 0) throw PatternError("invalid pattern capture");
  Nest nest(depth_);
  cap_[l].length = static_cast<std::ptrdiff_t>(s - cap_[l].start);
  const std::size_t r = Match(s, p);
  if (r == kFail) cap_[l].length = kOpen;
  return r;
}

// `p` is the index after "%b": the opening and the closing byte follow.
std::size_t Matcher::Balance(std::size_t s, std::size_t p) const {
  if (p + 1 >= pat_.size()) throw PatternError("unbalanced pattern");
  if (s >= src_.size() || src_[s] != pat_[p]) return kFail;
  const char open = pat_[p];
  const char close = pat_[p + 1];
  int nesting = 1;
  // A closing byte is tested first, so "%b''" runs to the next quote.
  for (std::size_t i = s + 1; i < src_.size(); ++i) {
    if (src_[i] == close) {
      if (--nesting == 0) return i + 1;
    } else if (src_[i] == open) {
      ++nesting;
    }
  }
  return kFail;
}

std::size_t Matcher::BackReference(std::size_t s, unsigned char digit) const {
  const int l = digit - '1';
  if (l < 0 || l >= level_ || cap_[l].length == kOpen) throw PatternError("invalid capture index");
  // A position capture holds no text and never matches again.
  if (cap_[l].length == kPosition) return kFail;
  const auto len = static_cast<std::size_t>(cap_[l].length);
  if (src_.size() - s < len || src_.compare(s, len, src_.substr(cap_[l].start, len)) != 0) return kFail;
  return s + len;
}

std::size_t Matcher::Match(std::size_t s, std::size_t p) {
  for (;;) {
    if (p == pat_.size()) return (to_end_ && s != src_.size()) ? kFail : s;
    const unsigned char c = pat_[p];
    if (c == '(') {
      if (p + 1 < pat_.size() && pat_[p + 1] == ')') return StartCapture(s, p + 2, kPosition);
      return StartCapture(s, p + 1, kOpen);
    }
    if (c == ')') return EndCapture(s, p + 1);
    // '$' anchors only as the last byte of the whole pattern; elsewhere it is an ordinary byte.
    if (c == '$' && p + 1 == pat_.size()) return s == src_.size() ? s : kFail;
    if (c == '%' && p + 1 < pat_.size()) {
      const unsigned char e = pat_[p + 1];
      if (e == 'b') {
        s = Balance(s, p + 2);
        if (s == kFail) return kFail;
        p += 4;
        continue;
      }
      if (e == 'f') {
        p += 2;
        if (p >= pat_.size() || pat_[p] != '[') throw PatternError("missing '[' after '%f' in pattern");
        const std::size_t ep = ClassEnd(p);
        // Outside the subject the frontier sees the byte 0.
        const unsigned char before = s == 0 ? 0 : src_[s - 1];
        const unsigned char here = s < src_.size() ? src_[s] : 0;
        if (SetMatches(before, p, ep - 1) || !SetMatches(here, p, ep - 1)) return kFail;
        p = ep;
        continue;
      }
      if (IsDigit(e)) {
        s = BackReference(s, e);
        if (s == kFail) return kFail;
        p += 2;
        continue;
      }
    }
    const std::size_t ep = ClassEnd(p);
    const bool here = SingleMatches(s, p, ep);
    const int suffix = ep < pat_.size() ? static_cast<unsigned char>(pat_[ep]) : -1;
    switch (suffix) {
      case '?': {
        if (here) {
          Nest nest(depth_);
          const std::size_t r = Match(s + 1, ep + 1);
          if (r != kFail) return r;
        }
        p = ep + 1;
        continue;
      }
      case '*': return MaxExpand(s, p, ep);
      case '+': return here ? MaxExpand(s + 1, p, ep) : kFail;
      case '-': return MinExpand(s, p, ep);
      default:
        if (!here) return kFail;
        ++s;
        p = ep;
        continue;
    }
  }
}

PatternMatch Matcher::Result(std::size_t start, std::size_t end) const {
  PatternMatch m;
  m.start = start;
  m.end = end;
  m.capture_count = level_;
  for (int i = 0; i < level_; ++i) {
    if (cap_[i].length == kOpen) throw PatternError("unfinished capture");
    Capture& c = m.captures[i];
    c.start = cap_[i].start;
    c.position = cap_[i].length == kPosition;
    c.length = c.position ? 0 : static_cast<std::size_t>(cap_[i].length);
  }
  return m;
}

}  // namespace

bool HasPatternSpecials(std::string_view pattern) {
  return pattern.find_first_of("^$*+?.([%-") != std::string_view::npos;
}

std::optional<PatternMatch> MatchPattern(std::string_view subject, std::string_view pattern, std::size_t init) {
  if (init > subject.size()) init = subject.size();
  const bool anchored = !pattern.empty() && pattern.front() == '^';
  if (anchored) pattern.remove_prefix(1);
  Matcher m(subject, pattern, false);
  for (std::size_t s = init;; ++s) {
    m.Reset();
    const std::size_t e = m.Match(s, 0);
    if (e != kFail) return m.Result(s, e);
    if (anchored || s >= subject.size()) return std::nullopt;
  }
}

std::optional<PatternMatch> FindPattern(std::string_view subject, std::string_view pattern, std::size_t init) {
  if (init > subject.size()) init = subject.size();
  if (HasPatternSpecials(pattern)) return MatchPattern(subject, pattern, init);
  const std::size_t at = subject.find(pattern, init);
  if (at == std::string_view::npos) return std::nullopt;
  PatternMatch m;
  m.start = at;
  m.end = at + pattern.size();
  return m;
}

std::optional<PatternMatch> MatchAt(std::string_view subject, std::string_view pattern, std::size_t at,
                                    bool to_end) {
  if (at > subject.size()) return std::nullopt;
  Matcher m(subject, pattern, to_end);
  const std::size_t e = m.Match(at, 0);
  if (e == kFail) return std::nullopt;
  return m.Result(at, e);
}

}  // namespace shipdata::text
