/*
 * Turns values into text. The table layouts and the Python form share one recursive walk in
 * Writer, where WriteValue opens a table and Element writes its members through WriteValue again.
 * PrintTable is a separate walk that hands finished lines to a callback. Both keep a list of the
 * tables now open, from the root down, so a table that contains itself ends the descent instead of
 * recursing without end. Doubles become text through StandardNumberTextTo or KeyNumberTo, which
 * favour short texts that read back as the same number, unless a custom number format is set.
 */
#include "dataset/serializer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace shipdata::dataset {

namespace {

// Escapes of the file form; 0 means the byte is written as it is.
struct EscapeTable {
  // Indexed by the byte as an unsigned number. The slots start at zero, so a byte that Set never
  // names is copied unchanged, including zero bytes and bytes above 127.
  char c[256] = {};
  // Without the cast a byte above 127 could be a negative index where char is signed.
  constexpr void Set(char byte, char escape) { c[static_cast<unsigned char>(byte)] = escape; }
  constexpr EscapeTable() {
    Set('\n', 'n');
    Set('\t', 't');
    Set('\r', 'r');
    Set('\a', 'a');
    Set('\b', 'b');
    Set('\v', 'v');
    Set('\f', 'f');
    Set('\\', '\\');
    Set('"', '"');
    Set('\'', '\'');
  }
};
constexpr EscapeTable kEscapes{};

// The text must be used up to its last character to count as read. Where from_chars reports an
// error or stops early, strtod decides instead, and it needs the zero-terminated copy.
bool ReadsBackAs(const char* text, std::size_t len, double n) {
  double v = 0;
  auto r = std::from_chars(text, text + len, v, std::chars_format::general);
  if (r.ec != std::errc() || r.ptr != text + len) {
    std::string z(text, len);
    v = std::strtod(z.c_str(), nullptr);
  }
  // Comparing the bytes tells 0 from -0, which == would treat as equal, so a text that lost the
  // sign of zero does not pass.
  return std::memcmp(&v, &n, sizeof v) == 0 || (v == n && v != 0);
}

// Whole numbers below 10^14 are plain digits in the number texts.
std::size_t IntegerDigits(double n, char* buf) {
  char tmp[24];
  // signbit also sees the sign of -0, which comes out as "-0"; n < 0 would miss it.
  bool negative = std::signbit(n);
  auto v = static_cast<std::uint64_t>(negative ? -n : n);
  std::size_t len = 0;
  // The body runs once even for 0, which gives the single digit 0. Digits come out lowest first,
  // so 120 is stored as 0, 2, 1 and turned round below.
  do {
    tmp[len++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v);
  std::size_t out = 0;
  if (negative) buf[out++] = '-';
  while (len) buf[out++] = tmp[--len];
  return out;
}

// False for NaN and the infinities, because neither passes the bound test. Callers rely on this
// before the cast to an integer.
bool IsSmallWhole(double n, double bound) { return std::fabs(n) < bound && std::floor(n) == n; }

// Writes the standard number text into buf (at least 40 bytes); returns its length.
std::size_t StandardNumberTextTo(double n, char* buf) {
  // Up to 14 digits this matches what %.14g prints, without the cost of formatting and reading
  // back. From 10^14 on %.14g would switch to an exponent.
  if (IsSmallWhole(n, 1e14)) return IntegerDigits(n, buf);
  if (std::isnan(n)) return static_cast<std::size_t>(std::snprintf(buf, 40, "0/0"));
  if (std::isinf(n)) return static_cast<std::size_t>(std::snprintf(buf, 40, n < 0 ? "-1e+9999" : "1e+9999"));
  // The shortest precision from 14 up that reads back. No precision below the number of digits of the
  // shortest exact text can read back, so the search starts there; to_chars with a precision writes what
  // printf's %.*g writes.
  char shortest[40];
  auto r = std::to_chars(shortest, shortest + sizeof shortest, n, std::chars_format::scientific);
  int digits = 0;
  // Counts the digits before the exponent: 0.1 is "1e-01" and gives 1, while 1.0/3 gives 16.
  for (const char* p = shortest; p != r.ptr && *p != 'e'; ++p) digits += *p >= '0' && *p <= '9';
  // With 1 digit the search starts at 14, with 16 it skips 14 and 15. The upper limit of 17
  // ensures that the loop runs at least once.
  for (int precision = std::max(14, std::min(digits, 17)); precision <= 17; ++precision) {
    auto [end, ec] = std::to_chars(buf, buf + 40, n, std::chars_format::general, precision);
    auto len = static_cast<std::size_t>(end - buf);
    // Seventeen significant digits identify every double, so the last precision is accepted
    // without reading it back.
    if (precision == 17 || ReadsBackAs(buf, len, n)) return len;
  }
  // Not reached, since the pass at precision 17 returns.
  return 0;
}

// A number key without brackets: printf %g when it reads back as the same key.
std::size_t KeyNumberTo(double n, char* buf) {
  // Below 10^6 the plain digits equal the %g text. The key 1000000 goes on to %g and becomes
  // 1e+06, which reads back; 1234567 would become 1.23457e+06, which does not, so it gets the
  // standard text 1234567.
  if (IsSmallWhole(n, 1e6)) return IntegerDigits(n, buf);
  if (std::isfinite(n)) {
    auto [end, ec] = std::to_chars(buf, buf + 40, n, std::chars_format::general, 6);  // printf's %g
    auto len = static_cast<std::size_t>(end - buf);
    if (ReadsBackAs(buf, len, n)) return len;
  }
  return StandardNumberTextTo(n, buf);
}

// Copies the stretches between escaped bytes in one piece; run marks the start of the stretch not
// yet written. Text is appended, so what out already holds stays.
void AppendEscaped(std::string& out, std::string_view text) {
  out.push_back('"');
  const char* p = text.data();
  const char* end = p + text.size();
  const char* run = p;
  for (; p != end; ++p) {
    char e = kEscapes.c[static_cast<unsigned char>(*p)];
    if (!e) continue;
    out.append(run, p);
    out.push_back('\\');
    out.push_back(e);
    // The escaped byte itself is skipped, as its escape letter has just been written.
    run = p + 1;
  }
  out.append(run, end);
  out.push_back('"');
}

// Python texts: single quotes, with the escapes a Python literal needs to read back.
void AppendPythonText(std::string& out, std::string_view text) {
  static const char kHex[] = "0123456789abcdef";
  out.push_back('\'');
  for (char ch : text) {
    // Taken as unsigned so that bytes above 127, such as parts of UTF-8 characters, do not count
    // as below 0x20 and are copied as they are.
    auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\'': out += "\\'"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        // Other control bytes become two hex digits: 0x1b has the halves 1 and 11, which gives
        // \x1b.
        if (c < 0x20 || c == 0x7f) {
          out += "\\x";
          out.push_back(kHex[c >> 4]);
          out.push_back(kHex[c & 15]);
        } else {
          out.push_back(ch);
        }
    }
  }
  out.push_back('\'');
}

// Has no upper bound, unlike IsSmallWhole; NaN and the infinities are not whole.
bool IsWhole(double n) { return std::isfinite(n) && std::floor(n) == n; }

// One walk for the table layouts; the punctuation differs per layout.
class Writer {
 public:
  // The compact option drops line ends, indentation and the spaces round the assignment sign.
  // Skipping newlines alone drops just the line ends, so the indentation spaces stay.
  Writer(std::string& out, const SerializeOptions& options, bool python)
      : out_(out), python_(python), newlines_(!options.campact && !options.skipnewlines),
        indent_(!options.campact), assign_(options.campact ? (python ? ":" : "=") : (python ? " : " : " = ")) {
    // The default format is not passed to printf: it selects the standard number text. The Python
    // form ignores the option.
    if (!python && options.number_format != kDefaultNumberSerializedFormat) {
      custom_format_ = true;
      // Copied because snprintf needs a zero-terminated string and a string_view does not promise
      // one. The format must take exactly one double, the shape that IsNumberFormat tests for.
      format_.assign(options.number_format);
    }
  }

  // Nil or a function at the top appends nothing at all. Below the top, Element does the same
  // filtering.
  void Top(const Value& v) {
    if (v.is_nil() || v.is_function()) return;
    WriteValue(v, 0);
  }

 private:
  void Indent(int depth) {
    if (indent_) out_.append(static_cast<std::size_t>(depth) * 4, ' ');
  }

  void Number(double n) {
    char buf[48];
    std::size_t len;
    // Whole numbers bypass the custom format: under "%.2f", 5 is written as 5 and 2.5 as 2.50.
    if (custom_format_ && !IsWhole(n)) {
      int r = std::snprintf(buf, sizeof buf, format_.c_str(), n);
      if (r < 0) return;
      // snprintf returns the length the full text needs, so a result that does not fit buf is
      // formatted again at the right size. With "%.99f", 0.5 needs 101 characters.
      if (static_cast<std::size_t>(r) >= sizeof buf) {
        std::string big(static_cast<std::size_t>(r) + 1, '\0');
        std::snprintf(big.data(), big.size(), format_.c_str(), n);
        out_.append(big.data(), static_cast<std::size_t>(r));
        return;
      }
      len = static_cast<std::size_t>(r);
    } else {
      len = StandardNumberTextTo(n, buf);
    }
    out_.append(buf, len);
  }

  void Key(const Value& k) {
    switch (k.kind()) {
      case Kind::Number: {
        char buf[48];
        std::size_t len = KeyNumberTo(k.as_number(), buf);
        if (!python_) out_.push_back('[');
        out_.append(buf, len);
        if (!python_) out_.push_back(']');
        break;
      }
      // In the file form the key name stays bare, while "two words" and the reserved word end
      // become ["two words"] and ["end"].
      case Kind::Text:
        if (python_) AppendPythonText(out_, k.as_text());
        else if (IsName(k.as_text())) out_ += k.as_text();
        else {
          out_.push_back('[');
          AppendEscaped(out_, k.as_text());
          out_.push_back(']');
        }
        break;
      case Kind::Boolean:
        if (python_) out_ += k.as_boolean() ? "True" : "False";
        else out_ += k.as_boolean() ? "[true]" : "[false]";
        break;
      // Table::set refuses nil, table and function keys, so a table filled through it does not
      // lead here.
      default:
        out_ += "\"[inserializeable datatype for key:";
        out_ += KindName(k.kind());
        out_ += "]\"";
    }
    out_ += assign_;
  }

  // Looks at open tables, not at those already finished, so a table shared by two siblings is
  // written out twice.
  bool OnPath(const Table* t) const {
    for (const Table* p : path_)
      if (p == t) return true;
    return false;
  }

  // False when the value is left out (functions, and a table that contains itself).
  static bool Writable(const Value& v) { return !v.is_function() && !v.is_nil(); }

  // A null key marks a value of the array part, whose position stands for its key. The test comes
  // before any output, so a value left out leaves no indentation, key or comma behind.
  void Element(const Value* key, const Value& v, int depth) {
    if (!Writable(v) || (v.is_table() && OnPath(v.as_table().get()))) return;
    Indent(depth);
    if (key) Key(*key);
    WriteValue(v, depth);
    // The last element gets its comma too; Lua tables and Python braces both accept it.
    out_.push_back(',');
    if (newlines_) out_.push_back('\n');
  }

  void WriteValue(const Value& v, int depth) {
    switch (v.kind()) {
      case Kind::Number: return Number(v.as_number());
      case Kind::Text:
        if (python_) AppendPythonText(out_, v.as_text());
        else AppendEscaped(out_, v.as_text());
        return;
      case Kind::Boolean:
        if (python_) out_ += v.as_boolean() ? "True" : "False";
        else out_ += v.as_boolean() ? "true" : "false";
        return;
      case Kind::Table: {
        const Table& t = *v.as_table();
        // Pushed before the members are walked and popped after the closing brace, so that OnPath
        // sees exactly the enclosing tables.
        path_.push_back(&t);
        out_.push_back('{');
        if (newlines_) out_.push_back('\n');
        for (const Value& e : t.array()) Element(nullptr, e, depth + 1);
        for (const auto& [k, e] : t.entries()) Element(&k, e, depth + 1);
        Indent(depth);
        out_.push_back('}');
        path_.pop_back();
        return;
      }
      default:
        // Top and Element both filter out nil and functions, the two kinds that would end here.
        out_ += "\"[inserializeable datatype:";
        out_ += KindName(v.kind());
        out_ += "]\"";
    }
  }

  // Borrowed from the caller, and must outlive the writer.
  std::string& out_;
  bool python_;
  bool newlines_;
  bool indent_;
  std::string_view assign_;
  bool custom_format_ = false;
  std::string format_;
  // The open tables, outermost first. The pointers own nothing; the value being written keeps the
  // tables alive.
  std::vector<const Table*> path_;
};

// Texts come out without quotes or escapes, since this form is for printing and not for reading
// back.
std::string PlainText(const Value& v) {
  char buf[48];
  switch (v.kind()) {
    case Kind::Text: return v.as_text();
    case Kind::Number: return std::string(buf, StandardNumberTextTo(v.as_number(), buf));
    case Kind::Boolean: return v.as_boolean() ? "true" : "false";
    case Kind::Nil: return "nil";
    case Kind::Table: return "table";
    case Kind::Function: return "function";
  }
  return {};
}

std::string PrintfG(double n) {
  char buf[48];
  int len = std::snprintf(buf, sizeof buf, "%g", n);
  return std::string(buf, static_cast<std::size_t>(len));
}

// printf %d of a whole key; %.0f keeps keys beyond the range of int exact.
std::string PrintfD(double n) {
  // The largest double has 309 digits before the point, so sign and terminator fit as well.
  char buf[400];
  // Turns -0 into 0, which would otherwise print as "-0".
  int len = std::snprintf(buf, sizeof buf, "%.0f", n == 0 ? 0.0 : n);
  return std::string(buf, static_cast<std::size_t>(len));
}

// Prints in four passes: the array part, the other number keys, text keys with plain values, then
// text keys with tables. With path "t", a table holding 5, a = true and b = {c = "x"} gives "t[1]
// = 5", "t.a = true" and "t.b.c = x". Boolean keys are not printed.
void PrintTable(const Table& t, const std::string& path, const std::function<void(std::string_view)>& line,
                std::vector<const Table*>& on_path) {
  for (const Table* p : on_path)
    if (p == &t) return;
  on_path.push_back(&t);
  std::string text;
  for (std::size_t i = 0; i < t.array().size(); ++i) {
    const Value& v = t.array()[i];
    double key = static_cast<double>(i + 1);
    // Under a number key, tables, numbers and texts give output; a boolean or a function gives no
    // line. Under a text key these do get one.
    if (v.is_table()) {
      PrintTable(*v.as_table(), path + "[" + PrintfG(key) + "]", line, on_path);
    } else if (v.is_number() || v.is_text()) {
      text = path + "[" + PrintfD(key) + "] = " + PlainText(v);
      // The callback gets a view of a string that is reused for the next line, so it must copy
      // what it wants to keep.
      line(text);
    }
  }
  for (const auto& [k, v] : t.entries()) {
    if (!k.is_number()) continue;
    double n = k.as_number();
    std::string key = IsWhole(n) ? PrintfD(n) : PrintfG(n);
    if (v.is_table()) {
      PrintTable(*v.as_table(), path + "[" + key + "]", line, on_path);
    } else if (v.is_number() || v.is_text()) {
      text = path + "[" + key + "] = " + PlainText(v);
      line(text);
    }
  }
  for (const auto& [k, v] : t.entries()) {
    if (!k.is_text() || v.is_table()) continue;
    // An empty path adds no leading dot, so top-level names stand alone.
    text = path.empty() ? k.as_text() : path + "." + k.as_text();
    text += " = ";
    text += PlainText(v);
    line(text);
  }
  for (const auto& [k, v] : t.entries()) {
    if (!k.is_text() || !v.is_table()) continue;
    PrintTable(*v.as_table(), path.empty() ? k.as_text() : path + "." + k.as_text(), line, on_path);
  }
  on_path.pop_back();
}

}  // namespace

std::string StandardNumberText(double n) {
  char buf[48];
  return std::string(buf, StandardNumberTextTo(n, buf));
}

std::string NumberText(double n, std::string_view number_format) {
  std::string out;
  SerializeOptions options;
  options.number_format = number_format;
  // Goes through Writer so that a single number follows the same custom format rules as one inside
  // a table.
  Writer(out, options, false).Top(Value(n));
  return out;
}

std::string NumberKeyText(double n) {
  char buf[48];
  std::size_t len = KeyNumberTo(n, buf);
  std::string out = "[";
  out.append(buf, len);
  out.push_back(']');
  return out;
}

std::string EncodeEscapeString(std::string_view text) {
  std::string out;
  // Room for the two quotes; each escape adds one byte more.
  out.reserve(text.size() + 2);
  AppendEscaped(out, text);
  return out;
}

bool IsName(std::string_view key) {
  if (key.empty()) return false;
  // Tests ASCII ranges directly, so the answer does not change with the C locale.
  auto start = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
  if (!start(key[0])) return false;
  for (char c : key)
    if (!start(c) && !(c >= '0' && c <= '9')) return false;
  // Every reserved word is 2 to 8 small letters.
  if (key.size() < 2 || key.size() > 8 || key[0] < 'a') return true;
  // Compared one by one, which stays cheap because longer keys, single letters and names starting
  // with a capital or an underscore have already returned.
  static const char* const kReserved[] = {"and",   "break", "do",  "else", "elseif", "end",   "false",
                                          "for",   "function", "if", "in", "local",  "nil",   "not",
                                          "or",    "repeat", "return", "then", "true", "until", "while"};
  for (const char* r : kReserved)
    if (key == r) return false;
  return true;
}

// Walks each conversion in printf order: flags, width, precision, letter. "%5.2f mm" has one
// conversion and passes, "%d" fails on its letter, and "100%%" fails because it has none. A star
// or a length modifier fails too, which matters as Writer passes a single double.
bool IsNumberFormat(std::string_view f) {
  int conversions = 0;
  for (std::size_t i = 0; i < f.size(); ++i) {
    if (f[i] != '%') continue;
    ++i;
    if (i < f.size() && f[i] == '%') continue;
    while (i < f.size() && std::strchr("-+ #0", f[i]) && f[i] != '\0') ++i;
    std::size_t digits = 0;
    while (i < f.size() && f[i] >= '0' && f[i] <= '9') ++i, ++digits;
    if (digits > 2) return false;
    if (i < f.size() && f[i] == '.') {
      ++i;
      digits = 0;
      while (i < f.size() && f[i] >= '0' && f[i] <= '9') ++i, ++digits;
      if (digits > 2) return false;
    }
    // strchr also finds the terminating zero of its list, so a zero byte in the format needs its
    // own test.
    if (i >= f.size() || !std::strchr("fFeEgGaA", f[i]) || f[i] == '\0') return false;
    ++conversions;
  }
  // A zero byte anywhere would end the format early once it is used as a C string.
  return conversions == 1 && f.find('\0') == std::string_view::npos;
}

std::string SerializeTable(const Value& value, const SerializeOptions& options) {
  std::string out;
  SerializeTableTo(out, value, options);
  return out;
}

void SerializeTableTo(std::string& out, const Value& value, const SerializeOptions& options) {
  Writer(out, options, false).Top(value);
}

// The name is written twice as given, without quoting, so it has to be a plain identifier for the
// text to load.
std::string DatasetFileText(std::string_view name, const Value& table, std::string_view number_format) {
  std::string out = "local ";
  out += name;
  out += " = \n";
  SerializeOptions options;
  options.number_format = number_format;
  SerializeTableTo(out, table, options);
  out += "\nreturn ";
  out += name;
  out += '\n';
  return out;
}

void PrintDataset(const Value& table, std::string_view parent, const std::function<void(std::string_view)>& line) {
  // A value that is not a table prints nothing, and the callback is not called.
  if (!table.is_table()) return;
  std::vector<const Table*> on_path;
  PrintTable(*table.as_table(), std::string(parent), line, on_path);
}

std::string SerializeTableToPythonDict(const Value& value, const SerializeOptions& options) {
  std::string out;
  Writer(out, options, true).Top(value);
  return out;
}

}  // namespace shipdata::dataset
