// Small builders for dataset values in the tests of this folder.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "dataset/value.h"

namespace shipdata::testing {

using dataset::Table;
using dataset::TableRef;
using dataset::Value;

// A table from key-value pairs.
inline Value T(std::initializer_list<std::pair<Value, Value>> entries) {
  TableRef t = Table::Make();
  for (const auto& [k, v] : entries) t->set(k, v);
  return t;
}

// A plain list.
inline Value L(std::initializer_list<Value> items) {
  TableRef t = Table::Make();
  for (const Value& v : items) t->append(v);
  return t;
}

// A loaded dataset: the entries plus the loader's reserved keys.
inline Value D(const std::string& name, std::initializer_list<std::pair<Value, Value>> entries,
               const std::string& source = "") {
  Value t = T(entries);
  t.as_table()->set(Value("__name"), Value(name));
  t.as_table()->set(Value("__sourcefile"), Value(source.empty() ? name + ".lua" : source));
  return t;
}

}  // namespace shipdata::testing
