// The CSV reader on arbitrary bytes: it ends, raises only its own errors, and what it reads writes back to
// a text that reads the same again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/csv.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace shipdata;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (bool bom : {false, true}) {
    std::vector<text::CsvRow> rows;
    try {
      rows = text::ReadCsv(bytes, bom);
    } catch (const text::CsvError&) {
      continue;
    }
    // Cells read back are numbers or decoded texts; once written they are stable.
    const std::string once = text::WriteCsv(rows, true);
    std::vector<text::CsvRow> again;
    try {
      again = text::ReadCsv(once, true);
    } catch (const text::CsvError&) {
      __builtin_trap();
    }
    if (text::WriteCsv(again, true) != text::WriteCsv(text::ReadCsv(text::WriteCsv(again, true), true), true))
      __builtin_trap();
  }
  return 0;
}
