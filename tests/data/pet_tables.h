// Helpers of the pet table tests: record keys as path steps, the keys a dataset holds, and one desk run on a
// copy of the sample client that the pet tests share.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/files.h"
#include "export/tool_run.h"
#include "sample_data.h"
#include "world_data.h"

namespace shipdata::data_test::pet {

inline std::string Key(double k) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "[%.17g]", k);
  return buf;
}

// Every key of a table: the array part (1..n) and then the others, ascending.
inline std::vector<double> Keys(const Value& t) {
  std::vector<double> keys;
  for (const auto& row : world::Rows(t)) keys.push_back(row.first);
  std::sort(keys.begin(), keys.end());
  return keys;
}

inline std::vector<double> Range(int from, int to) {
  std::vector<double> out;
  for (int k = from; k <= to; ++k) out.push_back(k);
  return out;
}

// The lists of pairs a field holds ({{a, b}, ...}), as rows of numbers.
inline std::vector<std::vector<double>> Tuples(const Value& root, const std::string& path) {
  std::vector<std::vector<double>> out;
  Value v = At(root, path);
  if (v.is_table())
    for (const Value& e : v.as_table()->array()) out.push_back(world::Numbers(e));
  return out;
}

// The area's files before and after one desk run (export of CHS) on a fresh copy, and what it printed.
struct DeskRun {
  testing::ClientCopy copy{"pet_tables"};
  std::map<std::string, std::string> before;  // dataset file name -> text
  testing::ToolRun run;

  DeskRun() {
    for (const std::string& name : ListFolder(copy.area()))
      before[name] = ReadFile(copy.area() / name).value_or("");
    run = testing::RunShipdata(copy.base(), {"export", copy.root().string(), "CHS"});
  }
  std::string After(const std::string& dataset) const {
    return ReadFile(copy.area() / (dataset + ".lua")).value_or("");
  }
  Value Read(const std::string& dataset) const { return dataset::ParseChunk(After(dataset), dataset).value; }
  std::string Class(const std::string& class_name) const {
    return ReadFile(copy.classes() / (class_name + ".cs")).value_or("");
  }
};

}  // namespace shipdata::data_test::pet
