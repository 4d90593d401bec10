// The dataset value model: what a dataset chunk describes, independent of files, layouts and the VM.
//
// A Value is 8 bytes: a number, a boolean, or a counted reference to a shared text or table.
// Copies of texts and tables share the same object, so a tree read from a 2 MB file stays within a few
// times its size, and texts that the reader met more than once (field names) are stored once.
#pragma once

#include <bit>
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

// The bytes of a stored text. The bytes are followed by a zero byte, so c_str() is valid; it converts to a
// std::string where one is needed.
class TextView : public std::string_view {
 public:
  constexpr TextView() : std::string_view("", 0) {}
  constexpr TextView(const char* bytes, std::size_t size) : std::string_view(bytes, size) {}
  const char* c_str() const { return data(); }
  operator std::string() const { return std::string(data(), size()); }
};
inline std::string operator+(const std::string& a, TextView b) { return std::string(a).append(b); }
inline std::string operator+(std::string&& a, TextView b) { return std::move(a.append(b)); }
inline std::string operator+(TextView a, const std::string& b) { return std::string(a).append(b); }
inline std::string operator+(const char* a, TextView b) { return std::string(a).append(b); }
inline std::string operator+(TextView a, const char* b) { return std::string(a).append(b); }
inline std::string operator+(char a, TextView b) { return std::string(1, a).append(b); }
inline std::string operator+(TextView a, char b) { return std::string(a) += b; }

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

// A text and its bytes in one pool block: the bytes follow the node, with a zero byte after them.
struct TextNode {
  std::uint32_t refs;
  std::uint32_t size;
  bool high;  // AnyHighByte(text), noted when the text is made
  // For the reader that made the node: the text's place among the key texts of one chunk (0: none).
  std::uint16_t rank;

  TextView text() const { return {reinterpret_cast<const char*>(this + 1), size}; }
  // A node with `refs` shares of `s` (texts of 4 GB and more are refused with std::length_error).
  static TextNode* Make(std::string_view s, std::uint32_t refs);
  // Gives up one share; the last one frees the node.
  static void Unshare(TextNode* node) noexcept {
    if (--node->refs == 0) PoolFree(node, BlockBytes(node->size));
  }
  // The pool block of a node holding `size` bytes.
  static std::size_t BlockBytes(std::size_t size) { return sizeof(TextNode) + size + 1; }
};
struct ValueAccess;
}  // namespace detail

class Value {
 public:
  Value() { raw_ = kNil; }
  Value(std::nullptr_t) : Value() {}
  Value(bool b) { raw_ = b ? kTrue : kFalse; }
  Value(double n) { raw_ = EncodeNumber(n); }
  Value(int n) : Value(static_cast<double>(n)) {}
  Value(long n) : Value(static_cast<double>(n)) {}
  Value(long long n) : Value(static_cast<double>(n)) {}
  Value(unsigned n) : Value(static_cast<double>(n)) {}
  Value(unsigned long n) : Value(static_cast<double>(n)) {}
  Value(unsigned long long n) : Value(static_cast<double>(n)) {}
  Value(std::string_view s);
  Value(const std::string& s) : Value(std::string_view(s)) {}
  Value(const char* s) : Value(std::string_view(s)) {}
  Value(TableRef t);  // a null TableRef gives nil
  Value(Function) { raw_ = kFunction; }

  Value(const Value& other) {
    raw_ = other.raw_;
    Retain();
  }
  Value(Value&& other) noexcept {
    raw_ = other.raw_;
    other.raw_ = kNil;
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
      raw_ = other.raw_;
      other.raw_ = kNil;
    }
    return *this;
  }
  // Numbers, booleans and moved-from values (most of those a parse drops) end without a call.
  ~Value() {
    if (Counted()) Release();
  }

  Kind kind() const {
    if (raw_ >= kNumberOffset) return Kind::Number;
    if (raw_ >= kLowestAddress) return (raw_ & 1) ? Kind::Text : Kind::Table;
    return raw_ == kNil ? Kind::Nil : raw_ == kFunction ? Kind::Function : Kind::Boolean;
  }
  bool is_nil() const { return raw_ == kNil; }
  bool is_boolean() const { return raw_ == kFalse || raw_ == kTrue; }
  bool is_number() const { return raw_ >= kNumberOffset; }
  bool is_text() const { return Counted() && (raw_ & 1); }
  bool is_table() const { return Counted() && !(raw_ & 1); }
  bool is_function() const { return raw_ == kFunction; }

  // Accessors require the matching kind (checked with an exception, never undefined).
  bool as_boolean() const {
    if (!is_boolean()) ThrowKind(Kind::Boolean);
    return raw_ == kTrue;
  }
  double as_number() const {
    if (!is_number()) ThrowKind(Kind::Number);
    return std::bit_cast<double>(raw_ - kNumberOffset);
  }
  TextView as_text() const {
    if (!is_text()) ThrowKind(Kind::Text);
    return TextPtr()->text();
  }
  const TableRef& as_table() const {
    if (!is_table()) ThrowKind(Kind::Table);
    return t_;
  }
  // For a text: whether it has a byte above 127 (known since it was made, so no scan).
  bool has_high_byte() const {
    if (!is_text()) ThrowKind(Kind::Text);
    return TextPtr()->high;
  }

  // Raw equality as the VM's rawequal: tables by identity, numbers by value (so NaN != NaN).
  bool operator==(const Value& other) const;
  bool operator!=(const Value& other) const { return !(*this == other); }

  void Swap(Value& other) noexcept { std::swap(raw_, other.raw_); }

 private:
  friend struct detail::ValueAccess;
  // The eight bytes hold one of:
  //   0, 8, 16, 24          nil, false, true, a function
  //   an address            a table (blocks are 8-aligned and lie below 2^48)
  //   an address + 1        a text
  //   bits + 2^49           a number, by the bits of its double; a NaN is first made the quiet NaN of its
  //                         sign, so no number reaches past 2^64 and the sign that prints stays.
  static constexpr std::uint64_t kNil = 0, kFalse = 8, kTrue = 16, kFunction = 24;
  static constexpr std::uint64_t kLowestAddress = 4096;
  static constexpr std::uint64_t kNumberOffset = std::uint64_t{1} << 49;
  static std::uint64_t EncodeNumber(double n) {
    std::uint64_t bits = std::bit_cast<std::uint64_t>(n);
    if (n != n) bits = (bits & 0x8000000000000000ull) | 0x7FF8000000000000ull;
    return bits + kNumberOffset;
  }
  [[noreturn]] void ThrowKind(Kind wanted) const;
  detail::TextNode* TextPtr() const { return reinterpret_cast<detail::TextNode*>(raw_ - 1); }
  Table* TablePtr() const { return reinterpret_cast<Table*>(raw_); }
  void Retain() const;
  void Release();
  // A text or a table: one comparison.
  bool Counted() const { return raw_ - kLowestAddress < kNumberOffset - kLowestAddress; }

  union {
    std::uint64_t raw_;
    TableRef t_;  // when the value is a table, the same eight bytes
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
  if (!Counted()) return;
  if (raw_ & 1) ++TextPtr()->refs;
  else ++TablePtr()->refs_;
}

inline void Value::Release() {
  if (raw_ & 1) {
    detail::TextNode::Unshare(TextPtr());
  } else {
    t_.reset();
  }
  raw_ = kNil;
}

// For readers that share one stored text among many values (equal field names of a dataset).
struct detail::ValueAccess {
  static detail::TextNode* NewText(std::string_view s) {
    return detail::TextNode::Make(s, 0);
  }
  // The node must stay alive while the pool holds it: the pool keeps one share of its own.
  static Value Shared(detail::TextNode* node) {
    Value v;
    v.raw_ = reinterpret_cast<std::uintptr_t>(node) + 1;
    ++node->refs;
    return v;
  }
  static void Retain(detail::TextNode* node) { ++node->refs; }
  // The stored text of a text value.
  static detail::TextNode* Node(const Value& v) { return v.TextPtr(); }
  static void Drop(detail::TextNode* node) { detail::TextNode::Unshare(node); }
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
