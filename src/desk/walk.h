// `WalkDataset`: a walk over a dataset that hands every value to a visitor, and the default visitor that
// prints each value with its path.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/console.h"
#include "dataset/value.h"

namespace shipdata::desk {

// `DatasetVisitor`. Every member is optional; each visit returns whether the walk goes on (false stops the
// whole walk at once). `parent` is the path of the table that holds the value.
struct DatasetVisitor {
  std::optional<bool> recursive;  // descend into table values (absent: no)
  // Number or text values under whole-number keys; its presence also enables the walk of the array part.
  std::function<bool(double i, const dataset::Value& v, const std::string& parent)> iVisit;
  // Number or text values under fractional number keys.
  std::function<bool(double n, const dataset::Value& v, const std::string& parent)> nVisit;
  // Number or text values under text keys.
  std::function<bool(const std::string& s, const dataset::Value& v, const std::string& parent)> sVisit;
  // Everything else: values and keys of other kinds, and array-part tables when not recursive.
  std::function<bool(const dataset::Value& k, const dataset::Value& v, const std::string& parent)> xVisit;
};

// `DefaultVisitor`: recursive, printing one line per visit on `console`.
DatasetVisitor DefaultVisitor(Console& console);

// The plain text of a value as the VM prints it: texts unchanged, numbers in the standard number text,
// "true"/"false", an identity text for tables.
std::string PlainText(const dataset::Value& v);

// Path and line pieces shared by the walks over values and over the VM's tables: a number key in printf %d
// (whole, kept exact beyond the range of int) or printf %g, and a text key after its parent's path.
std::string WalkKeyText(double n, bool whole);
std::string FieldPath(const std::string& parent, const std::string& key);

// `WalkDataset`: walks `t` (a table) with `visitor`, or with the default visitor when it is null. Returns
// the go-on flag: true when the walk ran to its end, false when a visit stopped it. A table met again on
// its own path is not walked again.
bool WalkDataset(const dataset::Value& t, const DatasetVisitor* visitor, Console& console);

// `WalkDataset_Default`: `visitor` with the default visitor's members (and its `recursive`) wherever it
// has none, then the walk.
bool WalkDataset_Default(const dataset::Value& t, DatasetVisitor visitor, Console& console);

}  // namespace shipdata::desk
