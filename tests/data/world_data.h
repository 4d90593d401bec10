// Reading helpers for the world tables' tests (maps, monsters, NPCs, objects): records by integer key,
// fields with their column defaults, and the two file layouts as the tool chain and the outside export write
// them.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/files.h"
#include "data/sample_data.h"
#include "dataset/serializer.h"

namespace shipdata::data_test::world {

// Every (key, record) of a dataset keyed by numbers: the plain-list part by position, then explicit keys.
inline std::vector<std::pair<double, Value>> Rows(const Value& dataset) {
  std::vector<std::pair<double, Value>> rows;
  if (!dataset.is_table()) return rows;
  const auto& array = dataset.as_table()->array();
  for (std::size_t i = 0; i < array.size(); ++i) rows.emplace_back(static_cast<double>(i + 1), array[i]);
  for (const auto& [k, v] : dataset.as_table()->entries())
    if (k.is_number()) rows.emplace_back(k.as_number(), v);
  return rows;
}

// Every record under an integer key, the plain-list part by position and explicit keys alike.
inline std::map<int, Value> Records(const Value& table) {
  std::map<int, Value> out;
  for (const auto& [key, value] : Rows(table)) out[static_cast<int>(key)] = value;
  return out;
}

// The ids of inclusive ranges, in order: Ids({{1, 3}, {7, 7}}) is 1, 2, 3, 7.
inline std::vector<int> Ids(std::initializer_list<std::pair<int, int>> ranges) {
  std::vector<int> ids;
  for (const auto& [from, to] : ranges)
    for (int id = from; id <= to; ++id) ids.push_back(id);
  return ids;
}

inline std::vector<int> Keys(const std::map<int, Value>& records) {
  std::vector<int> keys;
  for (const auto& [key, record] : records) keys.push_back(key);
  return keys;
}

// A field as a reader returns it: an absent number reads 0, an absent text "".
inline double Num(const Value& record, const char* column) {
  const Value& v = record.as_table()->get(column);
  return v.is_number() ? v.as_number() : 0;
}
inline std::string Text(const Value& record, const char* column) {
  const Value& v = record.as_table()->get(column);
  return v.is_text() ? std::string(v.as_text()) : "";
}
inline bool Has(const Value& record, const char* column) { return record.as_table()->has(Value(column)); }

// A list of numbers as a plain vector, -1 for an entry that is no number; empty when absent.
inline std::vector<double> Numbers(const Value& list) {
  std::vector<double> out;
  if (list.is_table())
    for (const Value& e : list.as_table()->array()) out.push_back(e.is_number() ? e.as_number() : -1);
  return out;
}
inline std::vector<double> List(const Value& record, const char* column) {
  return Numbers(record.as_table()->get(column));
}

// A record's number columns, and its text columns, against the values given for them; a failure names the
// column.
inline void ExpectNums(const Value& record, std::initializer_list<std::pair<const char*, double>> cells) {
  for (const auto& [column, value] : cells) EXPECT_EQ(Num(record, column), value) << column;
}
inline void ExpectTexts(const Value& record, std::initializer_list<std::pair<const char*, std::string>> cells) {
  for (const auto& [column, value] : cells) EXPECT_EQ(Text(record, column), value) << column;
}

// A tool-layout file is what the serializer writes of its own table, CR LF line ends, so a rewrite with
// nothing trimmed leaves it as it is.
inline void ExpectToolLayout(const std::string& name) {
  std::string text = DatasetFileText(name);
  EXPECT_EQ(text, ToCrLf(dataset::DatasetFileText(name, ParsedDataset(name)))) << name;
}

// An upstream-layout file: CR LF line ends, each key "[k] =" alone on its line and the record's "{" on the
// next.
inline void ExpectUpstreamLayout(const std::string& name) {
  std::string text = DatasetFileText(name);
  std::size_t bare_lf = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) ++bare_lf;
  EXPECT_EQ(bare_lf, 0u) << name;
  EXPECT_EQ(text.rfind("local " + name + " = \r\n{\r\n", 0), 0u) << name;
  std::size_t keys = 0;
  for (std::size_t at = text.find("] =\r\n"); at != std::string::npos; at = text.find("] =\r\n", at + 1)) {
    ++keys;
    std::size_t next = at + 5;
    while (next < text.size() && text[next] == ' ') ++next;
    EXPECT_EQ(text.substr(next, 3), "{\r\n") << name << " at byte " << at;
  }
  EXPECT_GT(keys, 0u) << name;
}

}  // namespace shipdata::data_test::world
