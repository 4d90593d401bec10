// The dataset value model: what a dataset chunk describes, independent of files, layouts and the VM.
//
// A Value is 16 bytes: a kind and a number, a boolean, or a counted reference to a shared text or table.
// Copies of texts and tables share the same object, so a tree read from a 2 MB file stays within a few
// times its size, and texts that the reader met more than once (field names) are stored once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dataset/compact_vector.h"

namespace shipdata::dataset {

class Table;
class Value;

// Shared ownership of a table, with the face of std::shared_ptr (->, *, get(), use_count(), bool, ==).
// Counting is not thread-safe: a tree belongs to one thread at a time.
class TableRef {
 public:
  TableRef() = default;
  TableRef(std::nullptr_t) {}
  // Takes a share of `t` (a table made with `new`, as Table::Make does).
  explicit TableRef(Table* t);
  TableRef(const TableRef& other);
  TableRef(TableRef&& other) noexcept : t_(other.t_) { other.t_ = nullptr; }
  TableRef& operator=(const TableRef& other);
  TableRef& operator=(TableRef&& other) noexcept;
  ~TableRef() { reset(); }

  Table* get() const { return t_; }
  Table& operator*() const { return *t_; }
  Table* operator->() const { return t_; }
  explicit operator bool() const { return t_ != nullptr; }
  long use_count() const;
  void reset();

  friend bool operator==(const TableRef& a, const TableRef& b) { return a.t_ == b.t_; }
  friend bool operator==(const TableRef& a, std::nullptr_t) { return a.t_ == nullptr; }

 private:
  Table* t_ = nullptr;
};

// An opaque mark for a function value: datasets never hold one, but a table read from the VM may, and
// every layout leaves it out.
struct Function {
  bool operator==(const Function&) const { return true; }
};

enum class Kind : std::uint8_t { Nil, Boolean, Number, Text, Table, Function };

const char* KindName(Kind kind);  // "nil", "boolean", "number", "string", "table", "function"

namespace detail {
// Tables, texts and table parts come from per-thread pools of fixed-size blocks (PoolAllocate and PoolFree,
// declared with the table parts): a parsed tree holds many small ones.
// Bytes of pool blocks allocated on this thread and not yet freed on it, and bytes of the chunks that all
// threads' pools took from the heap (for memory measurements).
long long PoolBytesInUse();
long long PoolChunkBytes();

// Whether a text has a byte above 127 (the localization pass and the reader classes ask it of every text).
bool AnyHighByte(std::string_view text);

struct TextNode {
  std::uint32_t refs;
  bool high;  // AnyHighByte(text), noted when the text is made
  // For the reader that made the node: the text's place among the key texts of one chunk (0: none).
  std::uint16_t rank;
  std::string text;
  static void* operator new(std::size_t size) { return PoolAllocate(size); }
  static void operator delete(void* p, std::size_t size) noexcept { PoolFree(p, size); }
};
struct ValueAccess;
}  // namespace detail

class Value {
 public:
  Value() : kind_(Kind::Nil) { n_ = 0; }
  Value(std::nullptr_t) : Value() {}
  Value(bool b) : kind_(Kind::Boolean) { b_ = b; }
  Value(double n) : kind_(Kind::Number) { n_ = n; }
  Value(int n) : Value(static_cast<double>(n)) {}
  Value(long n) : Value(static_cast<double>(n)) {}
  Value(long long n) : Value(static_cast<double>(n)) {}
  Value(unsigned n) : Value(static_cast<double>(n)) {}
  Value(unsigned long n) : Value(static_cast<double>(n)) {}
  Value(unsigned long long n) : Value(static_cast<double>(n)) {}
  Value(std::string s);
  Value(std::string_view s) : Value(std::string(s)) {}
  Value(const char* s) : Value(std::string(s)) {}
  Value(TableRef t);  // a null TableRef gives nil
  Value(Function) : kind_(Kind::Function) { n_ = 0; }

  Value(const Value& other) : kind_(other.kind_) {
    raw_ = other.raw_;
    Retain();
  }
  Value(Value&& other) noexcept : kind_(other.kind_) {
    raw_ = other.raw_;
    other.kind_ = Kind::Nil;
  }
  Value& operator=(const Value& other) {
    if (this != &other) {
      Value copy(other);
      Swap(copy);
    }
    return *this;
  }
  Value& operator=(Value&& other) noexcept {
    if (this != &other) {
      if (Counted()) Release();
      kind_ = other.kind_;
      raw_ = other.raw_;
      other.kind_ = Kind::Nil;
    }
    return *this;
  }
  // Numbers, booleans and moved-from values (most of those a parse drops) end without a call.
  ~Value() {
    if (Counted()) Release();
  }

  Kind kind() const { return kind_; }
  bool is_nil() const { return kind_ == Kind::Nil; }
  bool is_boolean() const { return kind_ == Kind::Boolean; }
  bool is_number() const { return kind_ == Kind::Number; }
  bool is_text() const { return kind_ == Kind::Text; }
  bool is_table() const { return kind_ == Kind::Table; }
  bool is_function() const { return kind_ == Kind::Function; }

  // Accessors require the matching kind (checked with an exception, never undefined).
  bool as_boolean() const {
    Check(Kind::Boolean);
    return b_;
  }
  double as_number() const {
    Check(Kind::Number);
    return n_;
  }
  const std::string& as_text() const {
    Check(Kind::Text);
    return s_->text;
  }
  const TableRef& as_table() const {
    Check(Kind::Table);
    return t_;
  }
  // For a text: whether it has a byte above 127 (known since it was made, so no scan).
  bool has_high_byte() const {
    Check(Kind::Text);
    return s_->high;
  }

  // Raw equality as the VM's rawequal: tables by identity, numbers by value (so NaN != NaN).
  bool operator==(const Value& other) const;
  bool operator!=(const Value& other) const { return !(*this == other); }

  void Swap(Value& other) noexcept {
    std::swap(kind_, other.kind_);
    std::swap(raw_, other.raw_);
  }

 private:
  friend struct detail::ValueAccess;
  void Check(Kind k) const {
    if (kind_ != k) ThrowKind(k);
  }
  [[noreturn]] void ThrowKind(Kind wanted) const;
  void Retain() const;
  void Release();
  bool Counted() const { return kind_ == Kind::Text || kind_ == Kind::Table; }

  Kind kind_;
  union {
    bool b_;
    double n_;
    detail::TextNode* s_;
    TableRef t_;
    std::uint64_t raw_;
  };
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
  using Array = detail::CompactVector<Value>;
  // Sorted by key (KeyLess), one entry per key.
  using Entries = detail::CompactVector<std::pair<Value, Value>>;

  Table() = default;
  Table(const Table& other) : array_(other.array_), entries_(other.entries_) {}
  Table& operator=(const Table& other) {
    array_ = other.array_;
    entries_ = other.entries_;
    return *this;
  }

  static TableRef Make() { return TableRef(new Table()); }
  static void* operator new(std::size_t size) { return detail::PoolAllocate(size); }
  static void operator delete(void* p, std::size_t size) noexcept { detail::PoolFree(p, size); }
  // A table from its two parts as a reader collected them: `array` is the array part, `entries` every
  // other entry in KeyLess order with unique keys and no nil values. Parts that break the rules are stored
  // entry by entry instead, with the same result as setting each.
  static TableRef FromParts(Array array, Entries entries);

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

  const Array& array() const { return array_; }
  const Entries& entries() const { return entries_; }
  // Number of entries in all (array part and the rest).
  std::size_t size() const { return array_.size() + entries_.size(); }
  bool empty() const { return array_.empty() && entries_.empty(); }
  // The length the VM's # operator gives for this table: the array part's length.
  std::size_t length() const { return array_.size(); }

 private:
  friend class TableRef;
  friend class Value;
  friend struct detail::ValueAccess;
  Entries::iterator Find(const Value& key);
  void PullRun();

  std::uint32_t refs_ = 0;
  Array array_;
  Entries entries_;
};

inline TableRef::TableRef(Table* t) : t_(t) {
  if (t_) ++t_->refs_;
}
inline TableRef::TableRef(const TableRef& other) : t_(other.t_) {
  if (t_) ++t_->refs_;
}
inline TableRef& TableRef::operator=(const TableRef& other) {
  TableRef copy(other);
  std::swap(t_, copy.t_);
  return *this;
}
inline TableRef& TableRef::operator=(TableRef&& other) noexcept {
  if (this != &other) {
    reset();
    t_ = other.t_;
    other.t_ = nullptr;
  }
  return *this;
}
inline long TableRef::use_count() const { return t_ ? static_cast<long>(t_->refs_) : 0; }
inline void TableRef::reset() {
  Table* t = t_;
  t_ = nullptr;
  if (t && --t->refs_ == 0) delete t;
}

inline void Value::Retain() const {
  if (kind_ == Kind::Text) ++s_->refs;
  else if (kind_ == Kind::Table) ++t_.get()->refs_;
}

inline void Value::Release() {
  if (kind_ == Kind::Text) {
    if (--s_->refs == 0) delete s_;
  } else if (kind_ == Kind::Table) {
    t_.reset();
  }
  kind_ = Kind::Nil;
}

// For readers that share one stored text among many values (equal field names of a dataset).
struct detail::ValueAccess {
  static detail::TextNode* NewText(std::string_view s) {
    return new detail::TextNode{0, AnyHighByte(s), 0, std::string(s)};
  }
  // The node must stay alive while the pool holds it: the pool keeps one share of its own.
  static Value Shared(detail::TextNode* node) {
    Value v;
    v.kind_ = Kind::Text;
    v.s_ = node;
    ++node->refs;
    return v;
  }
  static void Retain(detail::TextNode* node) { ++node->refs; }
  // The stored text of a text value.
  static detail::TextNode* Node(const Value& v) { return v.s_; }
  static void Drop(detail::TextNode* node) {
    if (--node->refs == 0) delete node;
  }
  // For a reader that has checked the parts' rules itself (see Table::FromParts).
  static void Adopt(Table& t, Table::Array&& array, Table::Entries&& entries) {
    t.array_ = std::move(array);
    t.entries_ = std::move(entries);
  }
};

// True when the number is an integer that a table key can hold exactly (|n| < 2^53).
bool IsIntegerKey(double n);

// Structural equality (tables compared entry by entry, numbers bit for bit). For tests and differential
// checks; cycles are not followed.
bool DeepEqual(const Value& a, const Value& b);

}  // namespace shipdata::dataset
