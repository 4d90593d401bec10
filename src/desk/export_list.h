// The export list: the reader-class generations of one desk export run, in order, with their options.
#pragma once

#include <string>
#include <vector>

namespace shipdata::desk {

enum class LoadMode { Load, Reload };

// One call of `GenCSharpDefine`. `tofile` is on in every call; `nameKey` and `sweepInterval` are never given.
struct ExportCall {
  int number = 0;           // 1-based position in the list
  std::string dataset;      // the dataset name, also the registry entry handed to the generator
  std::string class_name;   // `datasetName`
  bool contain_id = true;   // `containId`
  bool need_cache = true;   // `needCache`
  bool gc_cache = false;    // `gcCache`
  LoadMode load = LoadMode::Load;
  // Columns removed from the dataset file before the call (load, trim and rewrite, reload); empty: none.
  std::vector<std::string> trimmed_columns;
};

// The 165 calls in order.
const std::vector<ExportCall>& ExportList();

}  // namespace shipdata::desk
