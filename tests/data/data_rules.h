// The data rules check: every dataset file of a client's area folders against its declaration
// (tests/data/decl/<AREA>/<dataset>.decl, format in tests/data/README.md), with the gap list.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace shipdata::data_test {

struct DataRulesInput {
  std::filesystem::path client_root;   // holds Assets/Shipdata/Database/<AREA>
  std::filesystem::path decl_root;     // holds <AREA>/<dataset>.decl
  std::filesystem::path gaps_file;     // the gap list
  std::filesystem::path placeholders;  // Client/PLACEHOLDERS.md ("" skips the placeholder check)
};

// Every failure of the run, in a stable order; empty when the client passes.
std::vector<std::string> CheckDataRules(const DataRulesInput& input);

// The "@slot" texts of every dataset of the area that the bank saved in the area folder does not hold
// (the files the localization pass never loads keep raw text and are skipped).
std::vector<std::string> UnresolvedTextRefs(const std::filesystem::path& client_root, const std::string& area);

}  // namespace shipdata::data_test
