// Row walks over the world tables as a host reader does them: the reader classes index by key alone, so a
// drop, a package or any group of rows is gathered by walking the keys in ascending order.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sample_data.h"

namespace shipdata::data_test {

// Every (key, record) of a dataset keyed by numbers, keys ascending; the array part and explicit keys alike.
inline std::vector<std::pair<double, Value>> Rows(const Value& dataset) {
  std::vector<std::pair<double, Value>> rows;
  if (!dataset.is_table()) return rows;
  const auto& array = dataset.as_table()->array();
  for (std::size_t i = 0; i < array.size(); ++i) rows.emplace_back(static_cast<double>(i + 1), array[i]);
  for (const auto& [k, v] : dataset.as_table()->entries())
    if (k.is_number()) rows.emplace_back(k.as_number(), v);
  return rows;
}

inline std::vector<double> KeysOf(const Value& dataset) {
  std::vector<double> keys;
  for (const auto& row : Rows(dataset)) keys.push_back(row.first);
  return keys;
}

// A number column as the reader class reads it: the column default 0 when the record leaves it out.
inline double Num(const Value& record, const char* column) {
  const Value& v = record.as_table()->get(column);
  return v.is_number() ? v.as_number() : 0;
}

inline bool Has(const Value& record, const char* column) { return !record.as_table()->get(column).is_nil(); }

// The names of the columns a record writes, in the value model's order.
inline std::vector<std::string> Columns(const Value& record) {
  std::vector<std::string> names;
  for (const auto& [k, v] : record.as_table()->entries())
    if (k.is_text()) names.push_back(k.as_text());
  return names;
}

// The keys of the rows whose `column` equals `id`, found by walking every key in order.
inline std::vector<double> GroupKeys(const Value& dataset, const char* column, double id) {
  std::vector<double> keys;
  for (const auto& [key, record] : Rows(dataset))
    if (Num(record, column) == id) keys.push_back(key);
  return keys;
}

// A list of numbers (or of number lists) as plain vectors.
inline std::vector<double> Numbers(const Value& list) {
  std::vector<double> out;
  if (list.is_table())
    for (const Value& e : list.as_table()->array()) out.push_back(e.is_number() ? e.as_number() : -1);
  return out;
}

inline std::vector<std::vector<double>> Tuples(const Value& list) {
  std::vector<std::vector<double>> out;
  if (list.is_table())
    for (const Value& e : list.as_table()->array()) out.push_back(Numbers(e));
  return out;
}

}  // namespace shipdata::data_test
