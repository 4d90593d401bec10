// The reader class that the desk run generates for a sample dataset, rendered in memory with the options of
// its last row on the export list (after the row's trim, as the run does it).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "desk/csharp_gen.h"
#include "desk/export_list.h"
#include "desk/trim.h"
#include "sample_data.h"

namespace shipdata::data_test {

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
  ds.as_table()->set("__name", Value(dataset));
  desk::CSharpDefineOptions options;
  options.datasetName = call->class_name;
  options.containId = call->contain_id;
  options.needCache = call->need_cache;
  options.gcCache = call->gc_cache;
  options.tofile = true;
  Console console = Console::Capturing();
  auto cls = desk::RenderReaderClass(ds, options, console);
  EXPECT_TRUE(cls) << dataset << "\n" << console.log();
  return cls ? cls->text : "";
}

}  // namespace shipdata::data_test
