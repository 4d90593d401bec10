// The saved string bank: "_LocaleText.csv" rows of slot and text, with the byte-order mark.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "desk/string_bank.h"

namespace shipdata::desk {

// Writes the rows (ascending slots) atomically; false with `error` naming the path on failure.
bool WriteStringBankCSV(const std::filesystem::path& path,
                  const std::vector<std::pair<std::uint32_t, const std::string*>>& entries, std::string* error);

// Reads a saved bank into `bank`. Text cells stay texts even when they look like numbers. False with
// `error` for a file without the byte-order mark ("not a valid uf8 file!") or an unmatched quote.
bool loadStringBankCSV(const std::filesystem::path& path, StringBank& bank, std::string* error);

}  // namespace shipdata::desk
