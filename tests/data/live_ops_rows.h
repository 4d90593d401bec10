// Row helpers for the live-operations tables (shops, recharge offers, lotteries, VIP): the records of
// two-level datasets in file order and the sparse-record rule that later records leave defaults out.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desk/export_list.h"
#include "file_checks.h"
#include "world_rows.h"

namespace shipdata::data_test {

struct InnerRow {
  double outer;
  double inner;
  Value record;
};

// Every record of a two-level dataset, groups ascending and members ascending inside each group.
inline std::vector<InnerRow> InnerRows(const Value& dataset) {
  std::vector<InnerRow> out;
  for (const auto& [outer, group] : Rows(dataset))
    for (const auto& [inner, record] : Rows(group)) out.push_back({outer, inner, record});
  return out;
}

// A value that a sparse record leaves out: 0, an empty text or an empty list.
inline bool IsColumnDefault(const Value& v) {
  if (v.is_number()) return v.as_number() == 0;
  if (v.is_text()) return v.as_text().empty();
  if (v.is_table()) return v.as_table()->array().empty() && v.as_table()->entries().empty();
  return false;
}

// The first record names every column of `columns`; no later record writes a column default or a column
// the first lacks.
inline void ExpectSparseRecords(const std::string& name, const std::vector<Value>& records,
                                const std::vector<std::string>& columns) {
  ASSERT_FALSE(records.empty()) << name;
  std::vector<std::string> first = Columns(records.front());
  EXPECT_EQ(first.size(), columns.size()) << name;
  for (const std::string& c : columns) EXPECT_TRUE(Has(records.front(), c.c_str())) << name << " first record: " << c;
  for (std::size_t i = 1; i < records.size(); ++i)
    for (const auto& [k, v] : records[i].as_table()->entries()) {
      EXPECT_TRUE(Has(records.front(), k.as_text().c_str())) << name << " record " << i + 1 << ": " << k.as_text();
      EXPECT_FALSE(IsColumnDefault(v)) << name << " record " << i + 1 << " writes the default of " << k.as_text();
    }
}

inline std::vector<Value> RecordsOf(const Value& dataset) {
  std::vector<Value> out;
  for (const auto& row : Rows(dataset)) out.push_back(row.second);
  return out;
}

inline std::vector<Value> InnerRecordsOf(const Value& dataset) {
  std::vector<Value> out;
  for (const InnerRow& row : InnerRows(dataset)) out.push_back(row.record);
  return out;
}

// A display text of ours: written as a plain text holding a non-ASCII character (the desk run banks it).
inline bool IsDisplayTextOfOurs(const Value& v) { return v.is_text() && !IsAscii(v.as_text()); }

// The export list's rows for a dataset: how often it stands there, with the class name and cache options
// of each row. `calls` 0: the dataset has no reader class.
struct ExportRow {
  const char* dataset;
  std::size_t calls;
  const char* class_name;
  bool need_cache;
  bool gc_cache;
};

inline void ExpectExportRows(std::initializer_list<ExportRow> rows) {
  for (const ExportRow& want : rows) {
    std::size_t calls = 0;
    for (const desk::ExportCall& call : desk::ExportList()) {
      if (call.dataset != want.dataset) continue;
      ++calls;
      EXPECT_EQ(call.class_name, want.class_name) << want.dataset;
      EXPECT_TRUE(call.contain_id) << want.dataset;
      EXPECT_EQ(call.need_cache, want.need_cache) << want.dataset;
      EXPECT_EQ(call.gc_cache, want.gc_cache) << want.dataset;
      EXPECT_TRUE(call.trimmed_columns.empty()) << want.dataset;
    }
    EXPECT_EQ(calls, want.calls) << want.dataset;
  }
}

}  // namespace shipdata::data_test
