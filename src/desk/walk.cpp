/*
 * Walks a nested table depth first and hands its values to callbacks chosen by the kind of key and
 * value, building the text path of each table on the way down. WalkDataset settles which visitor
 * is used and starts one Walk, whose Descend and Entries call each other for nested tables. A
 * false from a callback travels back through every level and ends the walk. Within a table the
 * array part comes first, and tables under text keys come last, after the plain text fields.
 */
#include "desk/walk.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "dataset/serializer.h"

namespace shipdata::desk {

using dataset::Table;
using dataset::Value;

namespace {

// Infinity counts as whole, since its floor is itself; 2.5 and -2.5 do not.
bool IsWhole(double n) { return std::floor(n) == n; }

std::string PrintfG(double n) { return WalkKeyText(n, false); }
std::string PrintfD(double n) { return WalkKeyText(n, true); }

bool Scalar(const Value& v) { return v.is_number() || v.is_text(); }

struct Walk {
  const DatasetVisitor& visitor;
  bool recursive;
  // The tables being walked now, outermost first. Only these are checked for a repeat, so a table
  // reached by two separate paths is walked twice, while one that contains itself is passed over
  // with true and the walk goes on.
  std::vector<const Table*> on_path;

  bool Descend(const dataset::Table& t, const std::string& p) {
    if (std::find(on_path.begin(), on_path.end(), &t) != on_path.end()) return true;
    on_path.push_back(&t);
    bool go = Entries(t, p);
    on_path.pop_back();
    return go;
  }

  bool X(const Value& k, const Value& v, const std::string& p) { return !visitor.xVisit || visitor.xVisit(k, v, p); }

  bool Entries(const dataset::Table& t, const std::string& p) {
    // Without iVisit the whole array part is skipped, nested tables included.
    if (visitor.iVisit) {
      for (std::size_t i = 0; i < t.array().size(); ++i) {
        const Value& v = t.array()[i];
        double k = static_cast<double>(i + 1);
        bool go = v.is_table() && recursive ? Descend(*v.as_table(), p + "[" + PrintfG(k) + "]")
                  : Scalar(v)               ? visitor.iVisit(k, v, p)
                                            : X(Value(k), v, p);
        if (!go) return false;
      }
    }
    // Keys that are neither number nor text are reported during this split, so they come before
    // the number and text keys. A table under such a key goes to xVisit and is not descended into.
    std::vector<std::pair<const Value*, const Value*>> numbers, texts;
    for (const auto& [k, v] : t.entries()) {
      if (k.is_number())
        numbers.emplace_back(&k, &v);
      else if (k.is_text())
        texts.emplace_back(&k, &v);
      else if (!X(k, v, p))
        return false;
    }
    for (const auto& [k, v] : numbers) {
      double n = k->as_number();
      bool go = true;
      if (Scalar(*v)) {
        if (IsWhole(n) && visitor.iVisit) go = visitor.iVisit(n, *v, p);
        if (!IsWhole(n) && visitor.nVisit) go = visitor.nVisit(n, *v, p);
      } else if (v->is_table()) {
        // Without recursion a table under a number key here is passed over silently; only the
        // array part reports one to xVisit.
        if (recursive) go = Descend(*v->as_table(), p + "[" + (IsWhole(n) ? PrintfD(n) : PrintfG(n)) + "]");
      } else {
        go = X(*k, *v, p);
      }
      if (!go) return false;
    }
    for (const auto& [k, v] : texts) {
      bool go = true;
      if (Scalar(*v)) {
        if (visitor.sVisit) go = visitor.sVisit(k->as_text(), *v, p);
      } else if (!v->is_table()) {
        go = X(*k, *v, p);
      }
      if (!go) return false;
    }
    if (recursive)
      for (const auto& [k, v] : texts)
        if (v->is_table() && !Descend(*v->as_table(), FieldPath(p, k->as_text()))) return false;
    return true;
  }
};

}  // namespace

std::string WalkKeyText(double n, bool whole) {
  // The largest double has 309 digits, so 400 bytes hold it with sign and terminator. The zero
  // test turns negative zero into plain 0, and %g keeps six significant digits: 0.12345678 gives
  // 0.123457.
  char buf[400];
  if (whole)
    std::snprintf(buf, sizeof buf, "%.0f", n == 0 ? 0.0 : n);
  else
    std::snprintf(buf, sizeof buf, "%g", n);
  return buf;
}

std::string FieldPath(const std::string& parent, const std::string& key) {
  return parent.empty() ? key : parent + "." + key;
}

std::string PlainText(const Value& v) {
  char buf[64];
  switch (v.kind()) {
    case dataset::Kind::Text: return v.as_text();
    case dataset::Kind::Number: return dataset::StandardNumberText(v.as_number());
    case dataset::Kind::Boolean: return v.as_boolean() ? "true" : "false";
    case dataset::Kind::Table:
      std::snprintf(buf, sizeof buf, "table: %p", static_cast<const void*>(v.as_table().get()));
      return buf;
    case dataset::Kind::Function: return "function";
    case dataset::Kind::Nil: return "nil";
  }
  return {};
}

// The callbacks keep a reference to `console`, so it must outlive the returned visitor.
DatasetVisitor DefaultVisitor(Console& console) {
  DatasetVisitor v;
  v.recursive = true;
  v.iVisit = [&console](double i, const Value& value, const std::string& parent) {
    console.print(parent + "[" + PrintfD(i) + "] = " + PlainText(value));
    return true;
  };
  v.nVisit = [&console](double n, const Value& value, const std::string& parent) {
    console.print(parent + "[" + PrintfG(n) + "] = " + PlainText(value));
    return true;
  };
  v.sVisit = [&console](const std::string& s, const Value& value, const std::string& parent) {
    console.print(FieldPath(parent, s) + " = " + PlainText(value));
    return true;
  };
  v.xVisit = [&console](const Value& k, const Value& value, const std::string& parent) {
    console.print(FieldPath(parent, PlainText(k)) + " = " + PlainText(value));
    return true;
  };
  return v;
}

bool WalkDataset(const Value& t, const DatasetVisitor* visitor, Console& console) {
  if (!t.is_table()) return true;
  // Declared outside the if because Walk keeps a reference to whichever visitor is used.
  DatasetVisitor fallback;
  if (!visitor) {
    fallback = DefaultVisitor(console);
    visitor = &fallback;
  }
  Walk walk{*visitor, visitor->recursive.value_or(false), {}};
  return walk.Descend(*t.as_table(), "");
}

bool WalkDataset_Default(const Value& t, DatasetVisitor visitor, Console& console) {
  DatasetVisitor d = DefaultVisitor(console);
  // An absent `recursive` becomes true here, while WalkDataset alone takes it as false.
  if (!visitor.recursive) visitor.recursive = d.recursive;
  if (!visitor.iVisit) visitor.iVisit = d.iVisit;
  if (!visitor.nVisit) visitor.nVisit = d.nVisit;
  if (!visitor.sVisit) visitor.sVisit = d.sVisit;
  if (!visitor.xVisit) visitor.xVisit = d.xVisit;
  return WalkDataset(t, &visitor, console);
}

}  // namespace shipdata::desk
