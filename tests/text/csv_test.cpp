/*
 * Checks the CSV writer and reader separately on single lines, then together on whole texts, files
 * and random rows. Parsed rows are rendered by Show, so one string comparison covers the number of
 * cells, their types and their values. The boolean passed to the whole-text and file functions
 * selects the byte order mark: it is written on output and demanded on input. BankExample and its
 * fixture file describe the same five rows and have to change together.
 */
#include "text/csv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "common/files.h"
#include "gen/temp_folder.h"

namespace shipdata::text {
namespace {

using dataset::Value;

// The rows cover a plain text, a comma, quotes, an empty text and a line break.
std::vector<CsvRow> BankExample() {
  return {{239370, "abc"}, {5, "a,b"}, {6, "say \"hi\""}, {7, ""}, {8, "a\nb"}};
}

std::string Fixture(const char* name) {
  return ReadFile(fs::path(SHIPDATA_SOURCE_DIR) / "tests/text/fixtures" / name).value();
}

// Cells as text for comparison: numbers as "#<%.17g>", texts in brackets.
std::string Show(const CsvRow& row) {
  // The marks keep the number 5 ("#5") apart from the text "5" ("[5]"), and 17 significant digits
  // keep different doubles different.
  std::string out;
  for (const Value& v : row) {
    if (v.is_number()) {
      char buf[40];
      std::snprintf(buf, sizeof buf, "#%.17g", v.as_number());
      out += buf;
    } else {
      out += "[" + v.as_text() + "]";
    }
  }
  return out;
}

TEST(Csv, BankExampleIsByteExactAndReadsBack) {
  const std::string golden = Fixture("bank_example.csv");
  // Checked first, so that a fixture altered on disk is told apart from a change in the writer.
  ASSERT_EQ(golden.size(), 48u);
  EXPECT_EQ(WriteCsv(BankExample(), true), golden);
  const std::vector<CsvRow> rows = ReadCsv(golden, true);
  ASSERT_EQ(rows.size(), 5u);
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_TRUE(Show(rows[i]) == Show(BankExample()[i])) << i;
  EXPECT_TRUE(rows[0][0].is_number());
  // The line break is stored as a backslash and an n, so it does not split the row, and reading
  // turns it back into a real one.
  EXPECT_EQ(rows[4][1].as_text(), "a\nb");
}

TEST(Csv, CellsAsWritten) {
  struct Case {
    CsvRow row;
    const char* line;
  };
  // Booleans and tables are left out without leaving an empty cell, while an empty Value ends the
  // row: "y" is lost in the case with "x" and "y". Numbers keep 14 significant digits, so
  // 99999999999999 stays whole and 1e14 becomes 1e+14. Commas and quotes cause quoting; control
  // characters are escaped instead.
  const Case cases[] = {
      {{1, true, "x"}, "1,x"},
      {{Value(dataset::Table::Make()), "a"}, "a"},
      {{}, ""},
      {{1.5, -2, 1e20, 0.1}, "1.5,-2,1e+20,0.1"},
      {{524287, 99999999999999.0, 1e14, -0.0, 0, 123456789012345678.0}, "524287,99999999999999,1e+14,-0,0,1.2345678901235e+17"},
      {{"tab\there", "cr\r", "bel\a\b\v\f"}, "tab\\there,cr\\r,bel\\a\\b\\v\\f"},
      {{"back\\slash"}, "back\\slash"},
      {{"\"q\"\n"}, "\"\"\"q\"\"\\n\""},
      {{"x", Value(), "y"}, "x"},
      {{"\xE4\xB8\xAD,"}, "\"\xE4\xB8\xAD,\""},
  };
  for (const Case& c : cases) {
    std::string out;
    AppendCsvRow(out, c.row);
    EXPECT_EQ(out, c.line);
  }
}

TEST(Csv, LinesAsRead) {
  struct Case {
    const char* line;
    const char* cells;
  };
  // Quoting does not keep a cell a text: "12" in quotes still reads as a number. Escapes are
  // resolved before the number test, so an escaped line break followed by 5 gives 5. Hexadecimal
  // integers count as numbers, but inf, nan and hexadecimal floats stay texts.
  const Case cases[] = {
      {"\"12\",7", "#12#7"},
      {"12, 7", "#12#7"},
      {"a,", "[a][]"},
      {"", "[]"},
      {"\"\"", "[]"},
      {"\"abc\"junk,d", "[abc][d]"},
      {"\"a\"\"b\",c", "[a\"b][c]"},
      {"a\"b,c", "[a\"b][c]"},
      {"a\\nb,\\t", "[a\nb][\t]"},
      {"\\x\\\\n", "[\\x\\\n]"},
      {"0x1A,-0x10, 5e2 ,.5,5.,+3", "#26#-16#500#0.5#5#3"},
      {"inf,nan,0x1p4,1e,.,-,0x,1 2", "[inf][nan][0x1p4][1e][.][-][0x][1 2]"},
      {"\\n5", "#5"},
      {"abc\r", "[abc\r]"},
  };
  for (const Case& c : cases) EXPECT_EQ(Show(ParseCsvLine(c.line)), c.cells) << c.line;
}

TEST(Csv, UnmatchedQuoteRaises) {
  // A doubled quote stands for one quote character and does not close the cell, so the last two
  // lines are still open at their end.
  for (const char* line : {"a,\"b", "\"", "\"a\"\"", "x,\"y\"\"z"}) {
    try {
      ParseCsvLine(line);
      // Reached just when the parser accepts the line without raising.
      ADD_FAILURE() << line;
    } catch (const CsvError& e) {
      EXPECT_STREQ(e.what(), "unmatched \"");
    }
  }
}

TEST(Csv, ReadingStopsAtTheFirstBlankLine) {
  EXPECT_EQ(ReadCsv("a,1\nb,2\n\nc,3\n", false).size(), 2u);
  // A line of blanks, tabs and a carriage return counts as blank too, so the row after it is not
  // read.
  EXPECT_EQ(ReadCsv("a,1\nb,2\n \t\r\nc,3", false).size(), 2u);
  EXPECT_EQ(ReadCsv("a,1\nb,2\n", false).size(), 2u);
  EXPECT_EQ(ReadCsv("a,1\r\nb\r\n", false).size(), 2u);
  EXPECT_EQ(ReadCsv("\nabc", false).size(), 0u);
}

TEST(Csv, ByteOrderMark) {
  try {
    ReadCsv("1,abc\n", true);
    ADD_FAILURE();
  } catch (const CsvError& e) {
    EXPECT_STREQ(e.what(), "not a valid uf8 file!");
  }
  EXPECT_TRUE(ReadCsv("ab", true).empty());  // shorter than three bytes: no rows, no error
  EXPECT_TRUE(ReadCsv("ab", false).empty());
  // Without the flag the mark is not removed and becomes part of the first cell.
  const std::vector<CsvRow> rows = ReadCsv("\xEF\xBB\xBF" "abc,1", false);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][0].as_text(), "\xEF\xBB\xBF" "abc");
  EXPECT_EQ(ReadCsv("\xEF\xBB\xBF", true).size(), 0u);
}

TEST(Csv, Files) {
  shipdata::testing::TempFolder dir;
  const fs::path file = dir.path() / "_LocaleText.csv";
  EXPECT_TRUE(LoadCsv(file, true).empty());  // missing file
  ASSERT_TRUE(SaveCsv(file, BankExample(), true));
  EXPECT_EQ(ReadFile(file).value(), Fixture("bank_example.csv"));
  EXPECT_EQ(LoadCsv(file, true).size(), 5u);
  std::string error;
  // The parent folder does not exist; the save reports failure and names the file in the error
  // text.
  EXPECT_FALSE(SaveCsv(dir.path() / "missing" / "x.csv", BankExample(), true, &error));
  EXPECT_NE(error.find("x.csv"), std::string::npos) << error;
}

TEST(Csv, RandomRowsRoundTripWhereTheFormAllows) {
  std::mt19937 rng(7);
  // Contains a and b, which are escape letters: a drawn backslash followed by a would read back as
  // the bell character, hence the replacement below.
  const char bytes[] = "ab,\"\n\t\r \\x\xE4\xB8\xAD";
  std::vector<CsvRow> rows;
  for (int i = 0; i < 300; ++i) {
    CsvRow row{Value(static_cast<double>(rng() % 524288))};
    std::string text = "t";  // never empty-looking, never a number
    // The subtraction leaves out the literal's closing zero byte.
    for (int n = rng() % 8; n > 0; --n) text += bytes[rng() % (sizeof bytes - 1)];
    // A backslash before one of the escape letters cannot come back; keep the others.
    for (std::size_t k = 0; k + 1 < text.size(); ++k)
      if (text[k] == '\\' && std::string_view("ntrabvf").find(text[k + 1]) != std::string_view::npos) text[k] = '/';
    row.push_back(text);
    rows.push_back(row);
  }
  const std::vector<CsvRow> back = ReadCsv(WriteCsv(rows, true), true);
  ASSERT_EQ(back.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(Show(back[i]), Show(rows[i])) << i;
}

}  // namespace
}  // namespace shipdata::text
