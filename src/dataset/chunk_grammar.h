// The data grammar of dataset chunks, shared by the value parser and the parser that builds VM tables.
//
// The lexer follows the VM's own lexer byte for byte (newline pairs, every escape, long brackets, numerals
// read as one run and converted as the VM converts them), so a text is either read here exactly as the VM
// reads it, or rejected with the VM's reason, or handed to the VM as code outside the grammar.
//
// Table semantics follow the VM's constructor code: explicit keys are stored as they come, positional items
// in batches of 50 after the explicit keys met while the batch was open. Storing each positional item at once
// gives the same table provided an explicit store into an index of the open batch that already holds its
// positional item is dropped (the batch's flush would overwrite it).
#pragma once

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "dataset/parser.h"

namespace shipdata::dataset::grammar {

// Positional items per flush in the VM's constructor code.
inline constexpr long kItemsPerFlush = 50;
// The VM's limit of nested syntax levels, as a chunk loaded from C meets it.
inline constexpr int kMaxLevels = 199;

enum CharClass : std::uint8_t { kSpace = 1, kDigit = 2, kNameStart = 4, kNameChar = 8, kNewline = 16 };

struct CharTable {
  std::uint8_t c[256] = {};
  constexpr CharTable() {
    for (int i = 0; i < 256; ++i) {
      bool digit = i >= '0' && i <= '9';
      bool alpha = (i >= 'a' && i <= 'z') || (i >= 'A' && i <= 'Z');
      std::uint8_t v = 0;
      if (i == ' ' || i == '\t' || i == '\n' || i == '\v' || i == '\f' || i == '\r') v |= kSpace;
      if (digit) v |= kDigit;
      if (alpha || i == '_') v |= kNameStart | kNameChar;
      if (digit) v |= kNameChar;
      if (i == '\n' || i == '\r') v |= kNewline;
      c[i] = v;
    }
  }
};
inline constexpr CharTable kChars{};
inline bool Is(char ch, std::uint8_t cls) { return kChars.c[static_cast<unsigned char>(ch)] & cls; }

enum class Tok : std::uint8_t {
  Eof, Name, String, Number, LBrace, RBrace, LBracket, RBracket, Assign, Comma, Semicolon, Minus,
  BinOp,  // an operator that may follow a value in code (the chunk is code, not data)
  Other,  // any other symbol of the language
};
enum class Word : std::uint8_t { None, Local, Return, True, False, Nil, Other };

struct Token {
  Tok kind = Tok::Eof;
  Word word = Word::None;
  const char* start = nullptr;
  int line = 1;
  int column = 1;
  std::string_view text;  // names, strings (decoded), symbols
  double number = 0;
};

// Thrown to stop parsing; the parser's result carries the details.
struct Stop {};

inline Word ReservedWord(std::string_view s) {
  if (s[0] < 'a') return Word::None;  // every reserved word starts with a small letter
  switch (s.size()) {
    case 2: return (s == "do" || s == "if" || s == "in" || s == "or") ? Word::Other : Word::None;
    case 3:
      if (s == "nil") return Word::Nil;
      return (s == "and" || s == "end" || s == "for" || s == "not") ? Word::Other : Word::None;
    case 4:
      if (s == "true") return Word::True;
      return (s == "else" || s == "then") ? Word::Other : Word::None;
    case 5:
      if (s == "false") return Word::False;
      if (s == "local") return Word::Local;
      return (s == "break" || s == "until" || s == "while") ? Word::Other : Word::None;
    case 6:
      if (s == "return") return Word::Return;
      return (s == "elseif" || s == "repeat") ? Word::Other : Word::None;
    case 8: return s == "function" ? Word::Other : Word::None;
    default: return Word::None;
  }
}

// Indentation comes in long runs of blanks: whether eight of them start at `p`.
inline bool EightBlanks(const char* p, const char* end) {
  if (end - p < 8) return false;
  std::uint64_t w;
  std::memcpy(&w, p, 8);
  return w == 0x2020202020202020ull;
}

// Past the bytes of a string body that need no look, eight at a time: stops at or before the first quote
// `quote`, backslash, line feed or carriage return.
inline const char* SkipPlainText(const char* p, const char* end, char quote) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHigh = 0x8080808080808080ull;
  const std::uint64_t q = kOnes * static_cast<unsigned char>(quote);
  auto has = [&](std::uint64_t w, std::uint64_t pattern) {
    std::uint64_t x = w ^ pattern;
    return (x - kOnes) & ~x & kHigh;
  };
  for (; end - p >= 8; p += 8) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    if (has(w, q) | has(w, kOnes * '\\') | has(w, kOnes * '\n') | has(w, kOnes * '\r')) break;
  }
  return p;
}

// The numeral whose digits make the whole number `v` with `decimals` of them after the point, when it is
// exact: `v` up to 2^53 and a power of ten a double holds exactly, so one division rounds once, as strtod
// rounds the decimal numeral. False otherwise.
inline bool ExactQuotient(std::uint64_t v, std::size_t decimals, double* out) {
  static constexpr double kExactTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                          1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (decimals > 22 || v > (std::uint64_t{1} << 53)) return false;
  *out = decimals ? static_cast<double>(v) / kExactTens[decimals] : static_cast<double>(v);
  return true;
}

// Converts a numeral as the VM does (strtod, then strtoul base 16 when strtod stops at an 'x').
inline bool ConvertNumeral(std::string_view s, double* out) {
  // Plain digits: exact up to 15 digits.
  if (s.size() <= 15) {
    std::uint64_t v = 0;
    std::size_t i = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) v = v * 10 + static_cast<unsigned>(s[i] - '0');
    if (i == s.size()) {
      *out = static_cast<double>(v);
      return true;
    }
  }
  bool simple = true;
  for (char ch : s)
    if (!((ch >= '0' && ch <= '9') || ch == '.' || ch == 'e' || ch == 'E' || ch == '+' || ch == '-')) {
      simple = false;
      break;
    }
  if (simple) {
    double v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    if (r.ec == std::errc() && r.ptr == s.data() + s.size()) {
      *out = v;
      return true;
    }
  }
  std::string z(s);
  char* end = nullptr;
  double v = std::strtod(z.c_str(), &end);
  if (end == z.c_str()) return false;
  if (*end == 'x' || *end == 'X') v = static_cast<double>(std::strtoul(z.c_str(), &end, 16));
  if (*end != '\0') return false;
  *out = v;
  return true;
}

class Lexer {
 public:
  Lexer(std::string_view text, std::string_view source, ParseResult* result)
      : p_(text.data()), end_(text.data() + text.size()), line_start_(text.data()), source_(source),
        result_(result) {}

  const Token& tok() const { return tok_; }

  [[noreturn]] void Fail(ParseStatus status, const Token& at, std::string_view what) {
    result_->status = status;
    result_->position = {at.line, at.column};
    result_->error.assign(source_);
    result_->error += ':' + std::to_string(at.line) + ':' + std::to_string(at.column) + ": ";
    result_->error.append(what);
    throw Stop{};
  }
  [[noreturn]] void Expected(std::string_view what) {
    std::string m(what);
    m += " expected, found ";
    m += Describe(tok_);
    Fail(ParseStatus::Error, tok_, m);
  }
  [[noreturn]] void NotData() {
    std::string m = "code outside the data grammar at ";
    m += Describe(tok_);
    Fail(ParseStatus::NeedsVm, tok_, m);
  }
  static std::string Describe(const Token& t) {
    switch (t.kind) {
      case Tok::Eof: return "end of file";
      case Tok::String: return "a string";
      default: {
        std::string_view s = t.text.size() > 24 ? t.text.substr(0, 24) : t.text;
        return "'" + std::string(s) + "'";
      }
    }
  }

  void Next() {
    SkipSpaceAndComments();
    tok_.start = p_;
    tok_.line = line_;
    tok_.column = static_cast<int>(p_ - line_start_) + 1;
    tok_.word = Word::None;
    if (p_ == end_) {
      tok_.kind = Tok::Eof;
      tok_.text = {};
      return;
    }
    char c = *p_;
    if (Is(c, kNameStart)) {
      const char* s = p_;
      while (p_ != end_ && Is(*p_, kNameChar)) ++p_;
      tok_.text = {s, static_cast<std::size_t>(p_ - s)};
      tok_.kind = Tok::Name;
      tok_.word = ReservedWord(tok_.text);
      if (tok_.word == Word::Other && (tok_.text == "and" || tok_.text == "or")) tok_.kind = Tok::BinOp;
      return;
    }
    if (Is(c, kDigit) || (c == '.' && p_ + 1 != end_ && Is(p_[1], kDigit))) return ReadNumeral();
    switch (c) {
      case '"':
      case '\'': return ReadString(c);
      case '{': return Symbol(Tok::LBrace, 1);
      case '}': return Symbol(Tok::RBrace, 1);
      case ']': return Symbol(Tok::RBracket, 1);
      case ',': return Symbol(Tok::Comma, 1);
      case ';': return Symbol(Tok::Semicolon, 1);
      case '-': return Symbol(Tok::Minus, 1);
      case '[': {
        int sep = SkipSep('[');
        if (sep >= 0) return ReadLongString(sep, false);
        if (sep != -1) Fail(ParseStatus::Error, tok_, "invalid long string delimiter");
        tok_.kind = Tok::LBracket;
        tok_.text = {p_ - 1, 1};
        return;
      }
      case '=': return Peek('=') ? Symbol(Tok::BinOp, 2) : Symbol(Tok::Assign, 1);
      case '<':
      case '>': return Symbol(Tok::BinOp, Peek('=') ? 2 : 1);
      case '~': return Peek('=') ? Symbol(Tok::BinOp, 2) : Symbol(Tok::Other, 1);
      case '.':
        // As with numerals, a NUL byte passes for a further '.'.
        if (Peek('.') || Peek('\0'))
          return (p_ + 2 != end_ && (p_[2] == '.' || p_[2] == '\0')) ? Symbol(Tok::Other, 3) : Symbol(Tok::BinOp, 2);
        return Symbol(Tok::Other, 1);
      case '+':
      case '*':
      case '/':
      case '%':
      case '^': return Symbol(Tok::BinOp, 1);
      default: return Symbol(Tok::Other, 1);
    }
  }

  // Text of decoded strings lives in the lexer until the next token.
  std::string scratch;

 private:
  bool Peek(char ch) const { return p_ + 1 != end_ && p_[1] == ch; }
  void Symbol(Tok kind, int len) {
    tok_.kind = kind;
    tok_.text = {p_, static_cast<std::size_t>(len)};
    p_ += len;
  }

  // After a '\n' or '\r' at p_: one line, counting a "\n\r" or "\r\n" pair once.
  void Newline() {
    char c = *p_++;
    if (p_ != end_ && Is(*p_, kNewline) && *p_ != c) ++p_;
    ++line_;
    line_start_ = p_;
  }

  void SkipSpaceAndComments() {
    for (;;) {
      while (p_ != end_) {
        if (EightBlanks(p_, end_)) {
          p_ += 8;
          continue;
        }
        char c = *p_;
        if (c == ' ' || c == '\t' || c == '\v' || c == '\f') ++p_;
        else if (c == '\n' || c == '\r') Newline();
        else break;
      }
      if (p_ + 1 < end_ && p_[0] == '-' && p_[1] == '-') {
        tok_.start = p_;
        tok_.line = line_;
        tok_.column = static_cast<int>(p_ - line_start_) + 1;
        p_ += 2;
        if (p_ != end_ && *p_ == '[') {
          const char* save = p_;
          int sep = SkipSep('[');
          if (sep >= 0) {
            ReadLongString(sep, true);
            continue;
          }
          p_ = save;
        }
        while (p_ != end_ && !Is(*p_, kNewline)) ++p_;
        continue;
      }
      return;
    }
  }

  // At a '[' or ']': the count of '=' after it when the same bracket follows them, else -count-1. Leaves p_
  // after the '='s (on the second bracket) when it matches, else where the VM's lexer would continue.
  int SkipSep(char bracket) {
    ++p_;
    int count = 0;
    while (p_ != end_ && *p_ == '=') {
      ++p_;
      ++count;
    }
    return (p_ != end_ && *p_ == bracket) ? count : -count - 1;
  }

  void ReadLongString(int sep, bool comment) {
    Token at = tok_;
    ++p_;  // the second '['
    if (p_ != end_ && Is(*p_, kNewline)) Newline();
    const char* s = p_;
    bool plain = true;  // no newline to normalise
    scratch.clear();
    for (;;) {
      if (p_ == end_) Fail(ParseStatus::Error, at, comment ? "unfinished long comment" : "unfinished long string");
      char c = *p_;
      if (c == ']') {
        const char* close = p_;
        if (SkipSep(']') == sep) {
          if (plain) tok_.text = {s, static_cast<std::size_t>(close - s)};
          else {
            scratch.append(s, close);
            tok_.text = scratch;
          }
          ++p_;
          break;
        }
        continue;
      }
      if (c == '[') {
        if (SkipSep('[') == sep) {
          if (sep == 0) Fail(ParseStatus::Error, at, "nesting of [[...]] is deprecated");
          ++p_;
        }
        continue;
      }
      if (Is(c, kNewline)) {
        if (plain && (c == '\r' || (p_ + 1 != end_ && p_[1] == '\r'))) {
          plain = false;
          scratch.assign(s, p_);
        } else if (!plain) {
          scratch.append(s, p_);
        }
        Newline();
        if (!plain) {
          scratch.push_back('\n');
          s = p_;
        }
        continue;
      }
      ++p_;
    }
    if (!comment) tok_.kind = Tok::String;
  }

  void ReadString(char quote) {
    Token at = tok_;
    const char* s = ++p_;
    while (p_ != end_ && *p_ != quote && *p_ != '\\' && !Is(*p_, kNewline)) ++p_;
    if (p_ != end_ && *p_ == quote) {
      tok_.kind = Tok::String;
      tok_.text = {s, static_cast<std::size_t>(p_ - s)};
      ++p_;
      return;
    }
    scratch.assign(s, p_);
    for (;;) {
      if (p_ == end_ || Is(*p_, kNewline)) Fail(ParseStatus::Error, at, "unfinished string");
      char c = *p_;
      if (c == quote) {
        ++p_;
        break;
      }
      if (c != '\\') {
        scratch.push_back(c);
        ++p_;
        continue;
      }
      ++p_;
      if (p_ == end_) continue;  // reported as unfinished above
      c = *p_;
      switch (c) {
        case 'a': scratch.push_back('\a'); ++p_; break;
        case 'b': scratch.push_back('\b'); ++p_; break;
        case 'f': scratch.push_back('\f'); ++p_; break;
        case 'n': scratch.push_back('\n'); ++p_; break;
        case 'r': scratch.push_back('\r'); ++p_; break;
        case 't': scratch.push_back('\t'); ++p_; break;
        case 'v': scratch.push_back('\v'); ++p_; break;
        case '\n':
        case '\r':
          scratch.push_back('\n');
          Newline();
          break;
        default:
          if (!Is(c, kDigit)) {
            scratch.push_back(c);
            ++p_;
          } else {
            int v = 0, i = 0;
            do {
              v = 10 * v + (*p_ - '0');
              ++p_;
            } while (++i < 3 && p_ != end_ && Is(*p_, kDigit));
            if (v > 255) {
              Token bad = tok_;
              bad.line = line_;
              bad.column = static_cast<int>(p_ - line_start_) + 1;
              Fail(ParseStatus::Error, bad, "escape sequence too large");
            }
            scratch.push_back(static_cast<char>(v));
          }
      }
    }
    tok_.kind = Tok::String;
    tok_.text = scratch;
  }

  // The VM's lexer tests the exponent mark and its sign with strchr, which also matches a NUL byte; the
  // numeral then converts as a C string, up to that byte.
  void ReadNumeral() {
    const char* s = p_;
    // Up to 15 plain digits convert exactly, as strtod converts them.
    std::uint64_t v = 0;
    while (p_ != end_ && Is(*p_, kDigit)) v = v * 10 + static_cast<unsigned>(*p_++ - '0');
    auto ends_here = [&] { return p_ == end_ || (!Is(*p_, kNameChar) && *p_ != '.' && *p_ != '\0'); };
    if (p_ - s <= 15 && ends_here()) {
      tok_.text = {s, static_cast<std::size_t>(p_ - s)};
      tok_.number = static_cast<double>(v);
      tok_.kind = Tok::Number;
      return;
    }
    // A fraction without exponent whose digits make a whole number below 2^53, over at most 22 decimals:
    // both it and the power of ten are exact doubles, so one division rounds correctly, as strtod does.
    if (p_ - s <= 15 && p_ != end_ && *p_ == '.') {
      const char* fraction = ++p_;
      while (p_ != end_ && Is(*p_, kDigit) && p_ - s <= 19) v = v * 10 + static_cast<unsigned>(*p_++ - '0');
      std::size_t decimals = static_cast<std::size_t>(p_ - fraction);
      if (ends_here() && ExactQuotient(v, decimals, &tok_.number)) {
        tok_.text = {s, static_cast<std::size_t>(p_ - s)};
        tok_.kind = Tok::Number;
        return;
      }
    }
    p_ = s;
    while (p_ != end_ && (Is(*p_, kDigit) || *p_ == '.')) ++p_;
    const char* nul = nullptr;
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E' || *p_ == '\0')) {
      if (*p_ == '\0') nul = p_;
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-' || *p_ == '\0')) {
        if (*p_ == '\0' && !nul) nul = p_;
        ++p_;
      }
    }
    while (p_ != end_ && Is(*p_, kNameChar)) ++p_;
    tok_.text = {s, static_cast<std::size_t>(p_ - s)};
    std::string_view digits = nul ? tok_.text.substr(0, static_cast<std::size_t>(nul - s)) : tok_.text;
    if (!ConvertNumeral(digits, &tok_.number)) Fail(ParseStatus::Error, tok_, "malformed number");
    tok_.kind = Tok::Number;
  }

  const char* p_;
  const char* end_;
  const char* line_start_;
  int line_ = 1;
  std::string_view source_;
  ParseResult* result_;
  Token tok_;
};

// The VM keeps one constant per number in a chunk, and 0 and -0 are one constant to it: every zero of the
// chunk takes the sign of the first zero written.
class Constants {
 public:
  double operator()(double n) {
    if (n != 0) return n;
    if (!zero_seen_) {
      zero_seen_ = true;
      zero_ = n;
    }
    return zero_;
  }

 private:
  bool zero_seen_ = false;
  double zero_ = 0;
};

// A scalar key or value read from a literal.
struct Scalar {
  enum Kind : std::uint8_t { Nil, Boolean, Number, Text } kind = Nil;
  bool boolean = false;
  double number = 0;
  std::string_view text;
};

// Stores the pending "[key] = value" of a constructor that has met `items` positional items. An explicit
// store into an index whose positional item of the open batch is already stored would be overwritten by the
// batch's flush: it is dropped.
template <class Sink>
void StoreKeyed(Sink* sink, const Scalar& key, long items) {
  long open = items % kItemsPerFlush;
  if (key.kind == Scalar::Number && key.number > static_cast<double>(items - open) &&
      key.number <= static_cast<double>(items) && key.number == static_cast<double>(static_cast<long>(key.number)))
    sink->DropKeyValue();
  else
    sink->SetField();
}

// The sink receives the chunk's values in the VM's order of operations:
//   BeginTable(), Scalar(s), and for each field either
//   Key(k) then the value then SetField(), or the value then SetIndex(i); DropKeyValue() drops a pending
//   key and value whose store the VM's batch would overwrite. EndTable() closes the innermost table.
template <class Sink>
class Parser {
 public:
  Parser(std::string_view text, std::string_view source, Sink* sink, ParseResult* result)
      : lex_(text, source, result), sink_(sink), result_(result) {}

  // Returns true when the whole chunk was read; the sink then holds exactly one value.
  bool Chunk() {
    try {
      lex_.Next();
      const Token& t = lex_.tok();
      if (t.kind == Tok::Name && t.word == Word::Local) {
        lex_.Next();
        if (lex_.tok().kind != Tok::Name || lex_.tok().word != Word::None) lex_.NotData();
        std::string_view name = lex_.tok().text;
        lex_.Next();
        if (lex_.tok().kind != Tok::Assign) lex_.NotData();
        lex_.Next();
        Value(1);
        if (lex_.tok().kind == Tok::Semicolon) lex_.Next();
        if (lex_.tok().kind != Tok::Name || lex_.tok().word != Word::Return) lex_.NotData();
        lex_.Next();
        if (lex_.tok().kind != Tok::Name || lex_.tok().text != name) lex_.NotData();
        lex_.Next();
        result_->local_name.assign(name);
      } else if (t.kind == Tok::Name && t.word == Word::Return) {
        lex_.Next();
        if (lex_.tok().kind == Tok::Eof || lex_.tok().kind == Tok::Semicolon) lex_.NotData();
        Value(1);
      } else {
        lex_.NotData();
      }
      if (lex_.tok().kind == Tok::Semicolon) lex_.Next();
      if (lex_.tok().kind != Tok::Eof) lex_.NotData();
      result_->status = ParseStatus::Ok;
      return true;
    } catch (const Stop&) {
      return false;
    }
  }

  // One expression and the end of the text (an optional ';' between them).
  bool Expression() {
    try {
      lex_.Next();
      Value(1);
      if (lex_.tok().kind == Tok::Semicolon) lex_.Next();
      if (lex_.tok().kind != Tok::Eof) lex_.NotData();
      result_->status = ParseStatus::Ok;
      return true;
    } catch (const Stop&) {
      return false;
    }
  }

 private:
  void Level(int level) {
    if (level > kMaxLevels) lex_.Fail(ParseStatus::Error, lex_.tok(), "chunk has too many syntax levels");
  }

  // A literal scalar (with unary minus on numbers); false when the token starts no literal scalar.
  bool ReadScalar(Scalar* out, int level) {
    const Token& t = lex_.tok();
    switch (t.kind) {
      case Tok::Number:
        *out = {Scalar::Number, false, constant_(t.number), {}};
        lex_.Next();
        return true;
      case Tok::String:
        *out = {Scalar::Text, false, 0, t.text};
        return true;  // the caller consumes it once the text is handed over
      case Tok::Name:
        if (t.word == Word::True || t.word == Word::False) {
          *out = {Scalar::Boolean, t.word == Word::True, 0, {}};
          lex_.Next();
          return true;
        }
        if (t.word == Word::Nil) {
          *out = {};
          lex_.Next();
          return true;
        }
        return false;
      case Tok::Minus: {
        bool negative = false;
        while (lex_.tok().kind == Tok::Minus) {
          Level(++level);
          negative = !negative;
          lex_.Next();
        }
        if (lex_.tok().kind != Tok::Number) lex_.NotData();
        double n = lex_.tok().number;
        *out = {Scalar::Number, false, constant_(negative ? -n : n), {}};
        lex_.Next();
        return true;
      }
      default: return false;
    }
  }

  void ValueStart() {
    const Token& t = lex_.tok();
    switch (t.kind) {
      case Tok::Name:
      case Tok::Other:
        if (t.kind == Tok::Name || t.text == "(" || t.text == "#" || (t.text.size() == 3 && t.text[0] == '.'))
          lex_.NotData();
        break;
      default: break;
    }
    lex_.Fail(ParseStatus::Error, t, "unexpected symbol, found " + Lexer::Describe(t));
  }

  // A value; the sink receives it.
  void Value(int level) {
    Level(level);
    if (lex_.tok().kind == Tok::LBrace) return Table(level);
    Scalar s;
    if (!ReadScalar(&s, level)) ValueStart();
    sink_->Scalar(s);
    if (s.kind == Scalar::Text) lex_.Next();
  }

  // After a value inside a constructor or a frame: an operator makes the text code.
  void AfterValue(std::string_view expected) {
    Tok k = lex_.tok().kind;
    if (k == Tok::BinOp || k == Tok::Minus) lex_.NotData();
    lex_.Expected(expected);
  }

  void Table(int level) {
    lex_.Next();  // '{'
    sink_->BeginTable();
    long items = 0;
    for (;;) {
      const Token& t = lex_.tok();
      if (t.kind == Tok::RBrace) break;
      if (t.kind == Tok::Name && t.word == Word::None) {
        std::string_view name = t.text;
        lex_.Next();
        if (lex_.tok().kind != Tok::Assign) lex_.NotData();
        Scalar key{Scalar::Text, false, 0, name};
        sink_->Key(key);
        lex_.Next();
        Value(level + 1);
        sink_->SetField();
      } else if (t.kind == Tok::LBracket) {
        lex_.Next();
        Scalar key;
        if (!ReadScalar(&key, level + 1)) {
          if (lex_.tok().kind == Tok::LBrace) lex_.NotData();
          ValueStart();
        }
        if (key.kind == Scalar::Nil) lex_.NotData();  // the VM raises "table index is nil" when it runs
        sink_->Key(key);
        if (key.kind == Scalar::Text) lex_.Next();
        if (lex_.tok().kind != Tok::RBracket) AfterValue("']'");
        lex_.Next();
        if (lex_.tok().kind != Tok::Assign) lex_.Expected("'='");
        lex_.Next();
        Value(level + 1);
        StoreKeyed(sink_, key, items);
      } else {
        Value(level + 1);
        sink_->SetIndex(++items);
      }
      Tok k = lex_.tok().kind;
      if (k == Tok::Comma || k == Tok::Semicolon) {
        lex_.Next();
        continue;
      }
      if (k == Tok::RBrace) break;
      AfterValue("'}'");
    }
    lex_.Next();  // '}'
    sink_->EndTable();
  }

  Lexer lex_;
  Sink* sink_;
  ParseResult* result_;
  Constants constant_;
};

// A reader of the common case: chunks of plain data, as the desk tools and the upstream editors write them
// (blanks, line comments, plain strings, decimal numerals, names, keys in brackets). It gives the sink the
// same calls as Parser in the same order, and gives up on anything else (escapes, long brackets, code,
// faults of any kind) by returning false: the caller then discards the sink and reads the text with Parser,
// which gives the exact value or the VM's reason. It keeps no line count and makes no token.
template <class Sink>
class QuickParser {
 public:
  QuickParser(std::string_view text, Sink* sink, ParseResult* result)
      : p_(text.data()), end_(text.data() + text.size()), sink_(sink), result_(result) {}

  // A sink that stops (Stop) gives up too: Parser meets the same fault and reports it.
  bool Chunk() {
    try {
      return ReadChunk();
    } catch (const Stop&) {
      return false;
    }
  }
  bool Expression() {
    try {
      return ReadExpression();
    } catch (const Stop&) {
      return false;
    }
  }

 private:
  bool ReadChunk() {
    Blank();
    std::string_view word = Name();
    if (word == "local") {
      Blank();
      std::string_view name = Name();
      if (name.empty() || ReservedWord(name) != Word::None) return false;
      Blank();
      if (!Take('=')) return false;
      Blank();
      if (!Value(1)) return false;
      Blank();
      if (Take(';')) Blank();
      if (Name() != "return") return false;
      Blank();
      if (Name() != name) return false;
      result_->local_name.assign(name);
    } else if (word == "return") {
      Blank();
      if (!Value(1)) return false;
    } else {
      return false;
    }
    Blank();
    if (Take(';')) Blank();
    if (p_ != end_) return false;
    result_->status = ParseStatus::Ok;
    return true;
  }

  bool ReadExpression() {
    Blank();
    if (!Value(1)) return false;
    Blank();
    if (Take(';')) Blank();
    if (p_ != end_) return false;
    result_->status = ParseStatus::Ok;
    return true;
  }

  // Levels well inside the VM's limit; deeper chunks go to Parser, which counts them as the VM does.
  static constexpr int kLevels = 150;

  bool Take(char c) {
    if (p_ == end_ || *p_ != c) return false;
    ++p_;
    return true;
  }

  // Blanks and line comments.
  void Blank() {
    for (;;) {
      // Most tokens follow the last one directly; indentation comes in runs of eight.
      while (p_ != end_ && Is(*p_, kSpace)) p_ += EightBlanks(p_, end_) ? 8 : 1;
      // A long comment ("--[" then '=' signs and '[') is left to Parser: it stops at the '['.
      if (p_ == end_ || *p_ != '-' || end_ - p_ < 2 || p_[1] != '-' || (end_ - p_ >= 3 && p_[2] == '[')) return;
      p_ += 2;
      while (p_ != end_ && !Is(*p_, kNewline)) ++p_;
    }
  }

  std::string_view Name() {
    const char* s = p_;
    if (p_ == end_ || !Is(*p_, kNameStart)) return {};
    while (p_ != end_ && Is(*p_, kNameChar)) ++p_;
    return {s, static_cast<std::size_t>(p_ - s)};
  }

  // A decimal numeral at p_ (a digit, or '.' and a digit), converted as Lexer converts it.
  bool Numeral(double* out) {
    const char* s = p_;
    std::uint64_t v = 0;
    while (p_ != end_ && Is(*p_, kDigit)) v = v * 10 + static_cast<unsigned>(*p_++ - '0');
    std::size_t whole = static_cast<std::size_t>(p_ - s);
    std::size_t decimals = 0;
    if (p_ != end_ && *p_ == '.') {
      const char* fraction = ++p_;
      while (p_ != end_ && Is(*p_, kDigit)) v = v * 10 + static_cast<unsigned>(*p_++ - '0');
      decimals = static_cast<std::size_t>(p_ - fraction);
    }
    if (p_ != end_ && (Is(*p_, kNameChar) || *p_ == '.' || *p_ == '\0')) {
      // An exponent, a hexadecimal numeral, a malformed one: Lexer's rules.
      if (*p_ != 'e' && *p_ != 'E') return false;
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (p_ == end_ || !Is(*p_, kDigit)) return false;
      while (p_ != end_ && Is(*p_, kDigit)) ++p_;
      if (p_ != end_ && (Is(*p_, kNameChar) || *p_ == '.' || *p_ == '\0')) return false;
      return ConvertNumeral({s, static_cast<std::size_t>(p_ - s)}, out);
    }
    if (whole + decimals == 0) return false;
    // Up to 19 digits the whole number did not wrap; leading zeros or not, it may be exact.
    if (whole + decimals <= 19 && ExactQuotient(v, decimals, out)) return true;
    return ConvertNumeral({s, static_cast<std::size_t>(p_ - s)}, out);
  }

  // A literal scalar: true when one was read into `out`.
  bool ScalarAt(Scalar* out) {
    if (p_ == end_) return false;
    char c = *p_;
    if (c == '"' || c == '\'') {
      const char* s = ++p_;
      p_ = SkipPlainText(p_, end_, c);
      while (p_ != end_ && *p_ != c && *p_ != '\\' && !Is(*p_, kNewline)) ++p_;
      if (p_ == end_ || *p_ != c) return false;  // escapes and faults: Parser
      *out = {Scalar::Text, false, 0, {s, static_cast<std::size_t>(p_ - s)}};
      ++p_;
      return true;
    }
    bool negative = false;
    if (c == '-') {
      ++p_;
      if (p_ == end_ || !(Is(*p_, kDigit) || *p_ == '.')) return false;
      negative = true;
      c = *p_;
    }
    if (Is(c, kDigit) || (c == '.' && p_ + 1 != end_ && Is(p_[1], kDigit))) {
      double n;
      if (!Numeral(&n)) return false;
      *out = {Scalar::Number, false, constant_(negative ? -n : n), {}};
      return true;
    }
    if (negative) return false;
    std::string_view word = Name();
    if (word == "true" || word == "false") {
      *out = {Scalar::Boolean, word == "true", 0, {}};
      return true;
    }
    return false;  // nil, names, code
  }

  bool Value(int level) {
    if (level > kLevels) return false;
    if (p_ != end_ && *p_ == '{') return Table(level);
    Scalar s;
    if (!ScalarAt(&s)) return false;
    sink_->Scalar(s);
    return true;
  }

  bool Table(int level) {
    ++p_;  // '{'
    sink_->BeginTable();
    long items = 0;
    for (;;) {
      Blank();
      if (p_ == end_) return false;
      char c = *p_;
      if (c == '}') break;
      if (Is(c, kNameStart)) {
        const char* at = p_;
        std::string_view name = Name();
        Blank();
        if (p_ == end_ || *p_ != '=' || (p_ + 1 != end_ && p_[1] == '=')) {
          // true, false and the rest of the language
          p_ = at;
          if (!Value(level + 1)) return false;
          sink_->SetIndex(++items);
        } else {
          if (ReservedWord(name) != Word::None) return false;
          ++p_;
          sink_->Key(Scalar{Scalar::Text, false, 0, name});
          Blank();
          if (!Value(level + 1)) return false;
          sink_->SetField();
        }
      } else if (c == '[') {
        ++p_;
        if (p_ != end_ && (*p_ == '[' || *p_ == '=')) return false;  // long strings
        Blank();
        Scalar key;
        if (!ScalarAt(&key)) return false;
        Blank();
        if (!Take(']')) return false;
        Blank();
        if (!Take('=') || (p_ != end_ && *p_ == '=')) return false;
        sink_->Key(key);
        Blank();
        if (!Value(level + 1)) return false;
        StoreKeyed(sink_, key, items);
      } else {
        if (!Value(level + 1)) return false;
        sink_->SetIndex(++items);
      }
      Blank();
      if (p_ == end_) return false;
      c = *p_;
      if (c == ',' || c == ';') {
        ++p_;
        continue;
      }
      if (c != '}') return false;
      break;
    }
    ++p_;  // '}'
    sink_->EndTable();
    return true;
  }

  const char* p_;
  const char* end_;
  Sink* sink_;
  ParseResult* result_;
  Constants constant_;
};

}  // namespace shipdata::dataset::grammar
