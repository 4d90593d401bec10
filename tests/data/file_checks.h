// Checks on a dataset file's own text, for the tables that arrive in the upstream layout (column order,
// plain ASCII), reading a field with the column default of a sparse record, and the reader class that the
// exporter generates for a dataset with its export-list settings.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "desk/csharp_gen.h"
#include "desk/export_list.h"
#include "desk/trim.h"
#include "sample_data.h"
#include "world_data.h"

namespace shipdata::data_test {

// A field of a record, the column default 0 where a sparse record leaves it out.
inline double Num(const Value& root, const std::string& path) {
  Value v = At(root, path);
  return v.is_nil() ? 0 : v.as_number();
}

// A text field, "" where a sparse record leaves it out.
inline std::string Text(const Value& root, const std::string& path) {
  Value v = At(root, path);
  return v.is_nil() ? "" : std::string(v.as_text());
}

// A list of numbers, empty where the field is absent.
inline std::vector<double> Numbers(const Value& root, const std::string& path) {
  std::vector<double> out;
  Value v = At(root, path);
  if (v.is_table())
    for (const Value& e : v.as_table()->array()) out.push_back(e.as_number());
  return out;
}

// The field names of the first record in an upstream-layout file, in the order the file writes them.
inline std::vector<std::string> FirstRecordColumns(const std::string& text) {
  std::vector<std::string> names;
  std::size_t open = text.find("{", text.find("{") + 1);
  std::size_t close = text.find("\n    }", open);
  std::size_t at = text.find('\n', open) + 1;
  while (at < close) {
    std::size_t end = text.find('\n', at);
    std::string line = text.substr(at, end - at);
    std::size_t first = line.find_first_not_of(' ');
    std::size_t eq = line.find(" = ");
    if (first != std::string::npos && eq != std::string::npos) names.push_back(line.substr(first, eq - first));
    at = end + 1;
  }
  return names;
}

inline bool IsAscii(const std::string& text) {
  for (unsigned char c : text)
    if (c > 127) return false;
  return true;
}

// An upstream-layout file in plain ASCII whose first record (of a two-level file, its first inner record)
// begins with `columns`, in this order.
inline void ExpectUpstreamFile(const std::string& name, const std::vector<std::string>& columns) {
  world::ExpectUpstreamLayout(name);
  const std::string text = DatasetFileText(name);
  EXPECT_TRUE(IsAscii(text)) << name;
  std::vector<std::string> first = FirstRecordColumns(text);
  first.resize(std::min(first.size(), columns.size()));
  EXPECT_EQ(first, columns) << name;
}

// The reader class text that the exporter generates for a dataset's table with an export-list call's settings.
inline std::string ReaderClassText(Value ds, const std::string& dataset, const desk::ExportCall& call) {
  ds.as_table()->set("__name", Value(dataset));
  desk::CSharpDefineOptions options;
  options.datasetName = call.class_name;
  options.containId = call.contain_id;
  options.needCache = call.need_cache;
  options.gcCache = call.gc_cache;
  options.tofile = true;
  Console console = Console::Capturing();
  auto cls = desk::RenderReaderClass(ds, options, console);
  EXPECT_TRUE(cls) << dataset << "\n" << console.log();
  return cls ? cls->text : "";
}

// The reader class text as the export list's last call for the dataset generates it (trim included).
inline std::string ReaderClassText(const std::string& dataset) {
  auto call = std::find_if(desk::ExportList().rbegin(), desk::ExportList().rend(),
                           [&](const desk::ExportCall& c) { return c.dataset == dataset; });
  EXPECT_NE(call, desk::ExportList().rend()) << dataset;
  if (call == desk::ExportList().rend()) return "";
  Value ds = ParsedDataset(dataset);
  if (!call->trimmed_columns.empty()) {
    desk::ExcludeKeys columns = desk::ExcludeKeysOf(call->trimmed_columns);
    ds = desk::TrimDataset(ds, &columns);
  }
  return ReaderClassText(ds, dataset, *call);
}

}  // namespace shipdata::data_test
