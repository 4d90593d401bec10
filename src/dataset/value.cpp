#include "dataset/value.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

namespace shipdata::dataset {

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::Nil: return "nil";
    case Kind::Boolean: return "boolean";
    case Kind::Number: return "number";
    case Kind::Text: return "string";
    case Kind::Table: return "table";
    case Kind::Function: return "function";
  }
  return "?";
}

bool Value::operator==(const Value& other) const {
  if (kind() != other.kind()) return false;
  switch (kind()) {
    case Kind::Nil: return true;
    case Kind::Boolean: return as_boolean() == other.as_boolean();
    case Kind::Number: return as_number() == other.as_number();
    case Kind::Text: return as_text() == other.as_text();
    case Kind::Table: return as_table() == other.as_table();
    case Kind::Function: return true;
  }
  return false;
}

namespace {

int KeyRank(Kind kind) {
  switch (kind) {
    case Kind::Number: return 0;
    case Kind::Text: return 1;
    case Kind::Boolean: return 2;
    default: return 3;
  }
}

const Value kNil;

}  // namespace

bool KeyLess::operator()(const Value& a, const Value& b) const {
  int ra = KeyRank(a.kind()), rb = KeyRank(b.kind());
  if (ra != rb) return ra < rb;
  switch (a.kind()) {
    case Kind::Number: return a.as_number() < b.as_number();
    case Kind::Text: {
      const std::string& x = a.as_text();
      const std::string& y = b.as_text();
      std::size_t n = x.size() < y.size() ? x.size() : y.size();
      int c = n ? std::memcmp(x.data(), y.data(), n) : 0;  // memcmp compares unsigned bytes
      return c != 0 ? c < 0 : x.size() < y.size();
    }
    case Kind::Boolean: return !a.as_boolean() && b.as_boolean();
    default: return false;
  }
}

bool IsIntegerKey(double n) {
  return std::isfinite(n) && std::floor(n) == n && std::fabs(n) < 9007199254740992.0;
}

const Value& Table::get(const Value& key) const {
  if (key.is_number()) return get(key.as_number());
  auto it = entries_.find(key);
  return it == entries_.end() ? kNil : it->second;
}

const Value& Table::get(std::string_view key) const {
  auto it = entries_.find(Value(key));
  return it == entries_.end() ? kNil : it->second;
}

const Value& Table::get(double key) const {
  if (key >= 1 && key <= static_cast<double>(array_.size()) && std::floor(key) == key)
    return array_[static_cast<std::size_t>(key) - 1];
  if (key == 0) key = 0.0;  // -0 and 0 are one key
  auto it = entries_.find(Value(key));
  return it == entries_.end() ? kNil : it->second;
}

void Table::set(const Value& raw_key, Value value) {
  if (raw_key.is_nil()) throw std::invalid_argument("table index is nil");
  if (raw_key.is_number() && std::isnan(raw_key.as_number())) throw std::invalid_argument("table index is NaN");
  if (raw_key.is_table() || raw_key.is_function())
    throw std::invalid_argument(std::string("table index is a ") + KindName(raw_key.kind()));
  Value key = raw_key;
  if (key.is_number() && key.as_number() == 0) key = Value(0.0);
  if (key.is_number() && IsIntegerKey(key.as_number()) && key.as_number() >= 1) {
    double k = key.as_number();
    std::size_t n = array_.size();
    if (k <= static_cast<double>(n)) {
      std::size_t i = static_cast<std::size_t>(k) - 1;
      if (!value.is_nil()) {
        array_[i] = std::move(value);
        return;
      }
      // Removing from inside the array part: the keys after the gap move to the other entries.
      for (std::size_t j = i + 1; j < n; ++j)
        entries_.emplace(Value(static_cast<double>(j + 1)), std::move(array_[j]));
      array_.resize(i);
      return;
    }
    if (k == static_cast<double>(n + 1)) {
      if (value.is_nil()) {
        entries_.erase(key);
        return;
      }
      array_.push_back(std::move(value));
      // Pull in the run of keys that now continues the array part.
      for (;;) {
        auto it = entries_.find(Value(static_cast<double>(array_.size() + 1)));
        if (it == entries_.end()) break;
        array_.push_back(std::move(it->second));
        entries_.erase(it);
      }
      return;
    }
  }
  if (value.is_nil()) {
    entries_.erase(key);
    return;
  }
  entries_.insert_or_assign(std::move(key), std::move(value));
}

void Table::append(Value value) { set(Value(static_cast<double>(array_.size() + 1)), std::move(value)); }

bool DeepEqual(const Value& a, const Value& b) {
  if (a.kind() != b.kind()) return false;
  switch (a.kind()) {
    case Kind::Number: {
      double x = a.as_number(), y = b.as_number();
      return std::memcmp(&x, &y, sizeof x) == 0 || (x == 0 && y == 0);
    }
    case Kind::Table: {
      const Table& x = *a.as_table();
      const Table& y = *b.as_table();
      if (x.array().size() != y.array().size() || x.entries().size() != y.entries().size()) return false;
      for (std::size_t i = 0; i < x.array().size(); ++i)
        if (!DeepEqual(x.array()[i], y.array()[i])) return false;
      auto it = y.entries().begin();
      for (const auto& [k, v] : x.entries()) {
        if (!DeepEqual(k, it->first) || !DeepEqual(v, it->second)) return false;
        ++it;
      }
      return true;
    }
    default: return a == b;
  }
}

}  // namespace shipdata::dataset
