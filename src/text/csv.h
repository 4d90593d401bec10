// The comma-separated file form of `std.csv`: rows of cells, one row per line, lines separated by a single
// LF with none after the last, and an optional UTF-8 byte-order mark in front.
//
// A cell is written as its number text or its bytes; a text holding "," or a double quote is quoted with
// inner quotes doubled; then LF, TAB, CR, BEL, BS, VT and FF become "\n" "\t" "\r" "\a" "\b" "\v" "\f"
// (a backslash itself is written unchanged); an empty text is written as "". Reading undoes the quoting
// and the escapes and turns every cell that reads as a number into a number. So a text holding a backslash
// and one of those letters, or a text that reads as a number, does not come back unchanged.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/files.h"
#include "dataset/value.h"

namespace shipdata::text {

// A cell is a number or a text; the writer leaves every other value out of its row (no cell, no comma),
// and a nil cell ends the row as a missing index does.
using CsvRow = std::vector<dataset::Value>;

// Raised for a file that breaks the form; what() is the system's own message.
class CsvError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
inline constexpr char kNotUtf8Message[] = "not a valid uf8 file!";
inline constexpr char kUnmatchedQuoteMessage[] = "unmatched \"";

// Appends the text of one cell; false (nothing appended) for a value that is neither number nor text.
bool AppendCsvCell(std::string& out, const dataset::Value& cell);
void AppendCsvNumber(std::string& out, double number);
void AppendCsvText(std::string& out, std::string_view text);
// Appends one row's line, without a line end.
void AppendCsvRow(std::string& out, const CsvRow& row);
// The whole file: the mark when `bom`, then the rows separated by LF.
std::string WriteCsv(const std::vector<CsvRow>& rows, bool bom);

// The number a cell reads as: optional blanks, an optional sign, then decimal digits with an optional
// fraction and exponent, or "0x" and hexadecimal digits, then optional blanks. Texts such as "inf", "nan"
// or "0x1p4" are not numbers here.
bool ParseCsvNumber(std::string_view text, double* number);
// Which cells read as numbers: all that look like one (the form's own rule), or only the first of each
// row (for rows of a key and a text, such as the saved string bank, whose texts must come back as texts).
enum class CsvNumbers { All, FirstCellOnly };

// The cells of one line. Throws CsvError(kUnmatchedQuoteMessage) for a quote that is never closed.
CsvRow ParseCsvLine(std::string_view line, CsvNumbers numbers = CsvNumbers::All);
// The rows of a whole file's bytes. Fewer than three bytes read as no rows; with `bom` the bytes must
// begin with the mark (else CsvError(kNotUtf8Message)). The first line that is empty or holds only blanks,
// TABs, CRs, VTs and FFs ends the reading.
std::vector<CsvRow> ReadCsv(std::string_view bytes, bool bom, CsvNumbers numbers = CsvNumbers::All);

// Receives the cells of a file as they are read: each cell as a number or a decoded text (the view lives
// until the next call), then the end of its row.
class CsvSink {
 public:
  virtual ~CsvSink() = default;
  virtual void Number(double number) = 0;
  virtual void Text(std::string_view text) = 0;
  virtual void EndRow() = 0;
};
// ReadCsv without building rows: the same rules and errors, the cells handed to `sink`.
void ScanCsv(std::string_view bytes, bool bom, CsvSink& sink, CsvNumbers numbers = CsvNumbers::All);

// `load`: the rows of the file, none when it cannot be read.
std::vector<CsvRow> LoadCsv(const fs::path& path, bool bom);
// `save`: writes the file through a temporary file, so an earlier one stays whole until the new one is
// complete. False with `error` naming the path when it cannot be written.
bool SaveCsv(const fs::path& path, const std::vector<CsvRow>& rows, bool bom, std::string* error = nullptr);

}  // namespace shipdata::text
