// Row walks over the world tables as a host reader does them: the reader classes index by key alone, so a
// drop, a package or any group of rows is gathered by walking the keys in ascending order.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sample_data.h"
#include "world_data.h"

namespace shipdata::data_test {

// Rows keeps the keys in the order the value model holds them: the array part, then the explicit keys.
using world::Rows;

inline std::vector<double> KeysOf(const Value& dataset) {
  std::vector<double> keys;
  for (const auto& row : Rows(dataset)) keys.push_back(row.first);
  return keys;
}

// A number column as the reader class reads it: the column default 0 when the record leaves it out.
using world::Has;
using world::Num;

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
using world::Numbers;

using Triples = std::vector<std::vector<double>>;

inline Triples Tuples(const Value& list) {
  Triples out;
  if (list.is_table())
    for (const Value& e : list.as_table()->array()) out.push_back(Numbers(e));
  return out;
}

// A record by key and a column of a record, nil where absent.
inline const Value& Rec(const Value& dataset, double key) { return dataset.as_table()->get(key); }
inline const Value& Field(const Value& record, const char* column) { return record.as_table()->get(column); }
inline Triples TriplesOf(const Value& record, const char* column) { return Tuples(Field(record, column)); }

// A text column, "" where the record leaves it out.
inline std::string Str(const Value& record, const char* column) { return world::Text(record, column); }

// The career columns of the per-career tables, CareerId 1-6 in order, then the column with no career row.
inline const char* const kCareerColumns[] = {"Paladin", "Wizard", "Assassin", "SoulReaper", "Mechanic", "Swbane",
                                             "newplayer_2"};

}  // namespace shipdata::data_test
