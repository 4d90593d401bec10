#include "text/csv.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace shipdata::text {

namespace {

// The letter written after a backslash for each control byte that has one, else 0.
constexpr std::array<char, 256> MakeEscapeLetters() {
  std::array<char, 256> t{};
  t[static_cast<unsigned char>('\n')] = 'n';
  t[static_cast<unsigned char>('\t')] = 't';
  t[static_cast<unsigned char>('\r')] = 'r';
  t[static_cast<unsigned char>('\a')] = 'a';
  t[static_cast<unsigned char>('\b')] = 'b';
  t[static_cast<unsigned char>('\v')] = 'v';
  t[static_cast<unsigned char>('\f')] = 'f';
  return t;
}
constexpr std::array<char, 256> kEscapeLetters = MakeEscapeLetters();

char ControlOf(char letter) {
  switch (letter) {
    case 'n': return '\n';
    case 't': return '\t';
    case 'r': return '\r';
    case 'a': return '\a';
    case 'b': return '\b';
    case 'v': return '\v';
    case 'f': return '\f';
    default: return 0;
  }
}

void AppendEscaped(std::string& out, char c) {
  const char letter = kEscapeLetters[static_cast<unsigned char>(c)];
  if (letter) {
    out.push_back('\\');
    out.push_back(letter);
  } else {
    out.push_back(c);
  }
}

// The blanks the VM allows around a number.
bool IsNumberBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// A line that ends the reading: empty or only blanks, TABs, CRs, VTs and FFs (LF cannot occur in it).
bool IsBlankLine(std::string_view line) {
  for (char c : line)
    if (!IsNumberBlank(c)) return false;
  return true;
}

// Backslash letters back to control bytes; any other byte, a backslash before another byte included,
// stays as it is.
void DecodeEscapes(std::string_view cell, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < cell.size(); ++i) {
    const char control = cell[i] == '\\' && i + 1 < cell.size() ? ControlOf(cell[i + 1]) : 0;
    if (control) {
      out.push_back(control);
      ++i;
    } else {
      out.push_back(cell[i]);
    }
  }
}

// Cuts the cells of one line and hands each, decoded, to the sink.
class LineReader {
 public:
  LineReader(CsvSink& sink, CsvNumbers numbers) : sink_(sink), numbers_(numbers) {}

  void Read(std::string_view line) {
    const std::size_t n = line.size();
    // The line is read as if a "," followed it.
    auto comma_from = [&](std::size_t from) {
      const std::size_t c = line.find(',', from);
      return c == std::string_view::npos ? n : c;
    };
    first_ = true;
    std::size_t pos = 0;
    do {
      if (pos < n && line[pos] == '"') {
        quoted_.clear();
        std::size_t from = pos + 1;
        for (;;) {
          const std::size_t q = line.find('"', from);
          if (q == std::string_view::npos) throw CsvError(kUnmatchedQuoteMessage);
          if (q + 1 < n && line[q + 1] == '"') {
            quoted_.append(line.substr(from, q + 1 - from));
            from = q + 2;
            continue;
          }
          quoted_.append(line.substr(from, q - from));
          // Whatever stands between the closing quote and the next comma is dropped.
          pos = comma_from(q + 1) + 1;
          break;
        }
        Cell(quoted_);
      } else {
        const std::size_t c = comma_from(pos);
        Cell(line.substr(pos, c - pos));
        pos = c + 1;
      }
    } while (pos <= n);
    sink_.EndRow();
  }

 private:
  void Cell(std::string_view raw) {
    if (raw.find('\\') != std::string_view::npos) {
      DecodeEscapes(raw, decoded_);
      raw = decoded_;
    }
    double number = 0;
    if ((numbers_ == CsvNumbers::All || first_) && ParseCsvNumber(raw, &number))
      sink_.Number(number);
    else
      sink_.Text(raw);
    first_ = false;
  }

  CsvSink& sink_;
  CsvNumbers numbers_;
  bool first_ = true;
  std::string quoted_;
  std::string decoded_;
};

// Collects rows of values.
class RowsSink : public CsvSink {
 public:
  void Number(double n) override { row_.emplace_back(n); }
  void Text(std::string_view text) override { row_.emplace_back(text); }
  void EndRow() override {
    rows_.push_back(std::move(row_));
    row_.clear();
  }
  std::vector<CsvRow>& rows() { return rows_; }

 private:
  CsvRow row_;
  std::vector<CsvRow> rows_;
};

}  // namespace

void AppendCsvNumber(std::string& out, double number) {
  char buf[64];
  // Whole numbers below 10^14 have the same text under %.14g as plain digits, which are much cheaper.
  if (number == std::trunc(number) && std::fabs(number) < 1e14 && !(number == 0 && std::signbit(number))) {
    const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(number));
    out.append(buf, r.ptr);
    return;
  }
  std::snprintf(buf, sizeof buf, "%.14g", number);
  out.append(buf);
}

void AppendCsvText(std::string& out, std::string_view text) {
  if (text.empty()) {
    out.append("\"\"");
    return;
  }
  const bool quoted = text.find_first_of(",\"") != std::string_view::npos;
  if (quoted) out.push_back('"');
  // Runs of bytes that need nothing are copied whole.
  std::size_t run = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '"' && !kEscapeLetters[static_cast<unsigned char>(c)]) continue;
    out.append(text.substr(run, i - run));
    if (c == '"') out.push_back('"');
    AppendEscaped(out, c);
    run = i + 1;
  }
  out.append(text.substr(run));
  if (quoted) out.push_back('"');
}

bool AppendCsvCell(std::string& out, const dataset::Value& cell) {
  if (cell.is_number())
    AppendCsvNumber(out, cell.as_number());
  else if (cell.is_text())
    AppendCsvText(out, cell.as_text());
  else
    return false;
  return true;
}

void AppendCsvRow(std::string& out, const CsvRow& row) {
  bool first = true;
  for (const dataset::Value& cell : row) {
    if (cell.is_nil()) break;
    if (!cell.is_number() && !cell.is_text()) continue;
    if (!first) out.push_back(',');
    AppendCsvCell(out, cell);
    first = false;
  }
}

std::string WriteCsv(const std::vector<CsvRow>& rows, bool bom) {
  std::string out;
  if (bom) out.append(kByteOrderMark);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) out.push_back('\n');
    AppendCsvRow(out, rows[i]);
  }
  return out;
}

bool ParseCsvNumber(std::string_view text, double* number) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && IsNumberBlank(text[i])) ++i;
  const std::size_t begin = i;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    i += 2;
    const std::size_t digits = i;
    while (i < n && IsHexDigit(text[i])) ++i;
    if (i == digits) return false;
  } else {
    std::size_t digits = 0;
    while (i < n && IsDigit(text[i])) ++i, ++digits;
    if (i < n && text[i] == '.') {
      ++i;
      while (i < n && IsDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
      ++i;
      if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
      const std::size_t exponent = i;
      while (i < n && IsDigit(text[i])) ++i;
      if (i == exponent) return false;
    }
  }
  const std::size_t end = i;
  while (i < n && IsNumberBlank(text[i])) ++i;
  if (i != n) return false;
  // Up to 15 plain digits are exact in a double: no need for the general conversion.
  const bool negative = text[begin] == '-';
  const std::size_t first = begin + (text[begin] == '-' || text[begin] == '+' ? 1 : 0);
  if (end - first <= 15) {
    double whole = 0;
    std::size_t k = first;
    while (k < end && IsDigit(text[k])) whole = whole * 10 + (text[k++] - '0');
    if (k == end) {
      *number = negative ? -whole : whole;
      return true;
    }
  }
  // The form is checked above; strtod (in the "C" locale this system keeps) gives the rounded value.
  const std::string digits(text.substr(begin, end - begin));
  *number = std::strtod(digits.c_str(), nullptr);
  return true;
}

CsvRow ParseCsvLine(std::string_view line, CsvNumbers numbers) {
  RowsSink sink;
  LineReader(sink, numbers).Read(line);
  return std::move(sink.rows().front());
}

void ScanCsv(std::string_view bytes, bool bom, CsvSink& sink, CsvNumbers numbers) {
  if (bytes.size() < 3) return;
  if (bom) {
    if (!bytes.starts_with(kByteOrderMark)) throw CsvError(kNotUtf8Message);
    bytes.remove_prefix(kByteOrderMark.size());
  }
  LineReader reader(sink, numbers);
  while (!bytes.empty()) {
    const std::size_t lf = bytes.find('\n');
    const std::string_view line = bytes.substr(0, lf);
    if (IsBlankLine(line)) break;
    reader.Read(line);
    if (lf == std::string_view::npos) break;
    bytes.remove_prefix(lf + 1);
  }
}

std::vector<CsvRow> ReadCsv(std::string_view bytes, bool bom, CsvNumbers numbers) {
  RowsSink sink;
  ScanCsv(bytes, bom, sink, numbers);
  return std::move(sink.rows());
}

std::vector<CsvRow> LoadCsv(const fs::path& path, bool bom) {
  const std::optional<std::string> bytes = ReadFile(path);
  if (!bytes) return {};
  return ReadCsv(*bytes, bom);
}

bool SaveCsv(const fs::path& path, const std::vector<CsvRow>& rows, bool bom, std::string* error) {
  return WriteFileAtomic(path, WriteCsv(rows, bom), error);
}

}  // namespace shipdata::text
