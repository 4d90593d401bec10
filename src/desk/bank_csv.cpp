#include "desk/bank_csv.h"

#include "text/csv.h"

namespace shipdata::desk {

bool WriteStringBankCSV(const std::filesystem::path& path,
                  const std::vector<std::pair<std::uint32_t, const std::string*>>& entries, std::string* error) {
  std::vector<text::CsvRow> rows;
  rows.reserve(entries.size());
  for (const auto& [slot, text] : entries)
    rows.push_back({dataset::Value(static_cast<double>(slot)), dataset::Value(*text)});
  return text::SaveCsv(path, rows, true, error);
}

bool loadStringBankCSV(const std::filesystem::path& path, StringBank& bank, std::string* error) {
  std::string read_error;
  auto bytes = ReadFile(path, &read_error);
  if (!bytes) {
    if (error) *error = read_error;
    return false;
  }
  try {
    // The slot cell is a number; the text cell stays a text even where it reads as a number ("100").
    for (const text::CsvRow& row : text::ReadCsv(*bytes, true, text::CsvNumbers::FirstCellOnly)) {
      if (row.size() < 2 || !row[0].is_number() || !row[1].is_text()) continue;
      double slot = row[0].as_number();
      if (!dataset::IsIntegerKey(slot) || slot < 0 || slot >= StringBank::MaxStringBankBinSize) continue;
      bank.Set(static_cast<std::uint32_t>(slot), row[1].as_text());
    }
  } catch (const text::CsvError& e) {
    if (error) *error = e.what();
    return false;
  }
  return true;
}

}  // namespace shipdata::desk
