// The dataset value model: what a dataset chunk describes, independent of files, layouts and the VM.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace shipdata::dataset {

class Table;
using TableRef = std::shared_ptr<Table>;

// An opaque mark for a function value: datasets never hold one, but a table read from the VM may, and
// every layout leaves it out.
struct Function {
  bool operator==(const Function&) const { return true; }
};

enum class Kind : std::uint8_t { Nil, Boolean, Number, Text, Table, Function };

const char* KindName(Kind kind);  // "nil", "boolean", "number", "string", "table", "function"

class Value {
 public:
  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool b) : v_(b) {}
  Value(double n) : v_(n) {}
  Value(int n) : v_(static_cast<double>(n)) {}
  Value(long n) : v_(static_cast<double>(n)) {}
  Value(long long n) : v_(static_cast<double>(n)) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(std::string_view s) : v_(std::string(s)) {}
  Value(const char* s) : v_(std::string(s)) {}
  Value(TableRef t) : v_(std::move(t)) {}
  Value(Function f) : v_(f) {}

  Kind kind() const { return static_cast<Kind>(v_.index()); }
  bool is_nil() const { return kind() == Kind::Nil; }
  bool is_boolean() const { return kind() == Kind::Boolean; }
  bool is_number() const { return kind() == Kind::Number; }
  bool is_text() const { return kind() == Kind::Text; }
  bool is_table() const { return kind() == Kind::Table; }
  bool is_function() const { return kind() == Kind::Function; }

  // Accessors require the matching kind (checked with an exception, never undefined).
  bool as_boolean() const { return std::get<bool>(v_); }
  double as_number() const { return std::get<double>(v_); }
  const std::string& as_text() const { return std::get<std::string>(v_); }
  const TableRef& as_table() const { return std::get<TableRef>(v_); }

  // Raw equality as the VM's rawequal: tables by identity, numbers by value (so NaN != NaN).
  bool operator==(const Value& other) const;
  bool operator!=(const Value& other) const { return !(*this == other); }

 private:
  std::variant<std::monostate, bool, double, std::string, TableRef, Function> v_;
};

// Order of the keys outside a table's array part, the serializer's order: numbers ascending, then texts
// byte by byte as unsigned bytes, then booleans (false first). Tables and functions are not valid keys.
struct KeyLess {
  bool operator()(const Value& a, const Value& b) const;
};

// A table as the VM sees it, with raw access only.
//
// The array part holds the values of the keys 1..n, where n + 1 is the first integer key from 1 up that has
// no entry; every other entry (key 0, negative or fractional keys, integers beyond the first gap, texts,
// booleans) is kept in `entries()` in KeyLess order. Setting a key keeps that split exact, so a reader can
// rely on it without recomputing.
class Table {
 public:
  using Entries = std::map<Value, Value, KeyLess>;

  static TableRef Make() { return std::make_shared<Table>(); }

  // Nil when absent.
  const Value& get(const Value& key) const;
  const Value& get(std::string_view key) const;
  const Value& get(const char* key) const { return get(std::string_view(key)); }
  const Value& get(const std::string& key) const { return get(std::string_view(key)); }
  const Value& get(double key) const;
  bool has(const Value& key) const { return !get(key).is_nil(); }

  // Raw set. A nil value removes the entry. A nil key or a NaN key is rejected with std::invalid_argument,
  // as the VM rejects it; a number key equal to an integer is stored as that integer (1.0 is key 1).
  void set(const Value& key, Value value);
  void set(std::string_view key, Value value) { set(Value(key), std::move(value)); }
  void set(const char* key, Value value) { set(Value(key), std::move(value)); }
  void set(const std::string& key, Value value) { set(Value(key), std::move(value)); }
  // Appends at key n + 1 (the array part grows).
  void append(Value value);

  const std::vector<Value>& array() const { return array_; }
  const Entries& entries() const { return entries_; }
  // Number of entries in all (array part and the rest).
  std::size_t size() const { return array_.size() + entries_.size(); }
  bool empty() const { return array_.empty() && entries_.empty(); }
  // The length the VM's # operator gives for this table: the array part's length.
  std::size_t length() const { return array_.size(); }

 private:
  std::vector<Value> array_;
  Entries entries_;
};

// True when the number is an integer that a table key can hold exactly (|n| < 2^53).
bool IsIntegerKey(double n);

// Structural equality (tables compared entry by entry, numbers bit for bit). For tests and differential
// checks; cycles are not followed.
bool DeepEqual(const Value& a, const Value& b);

}  // namespace shipdata::dataset
