/*
 * Implements the storage of texts and tables and the rules of table keys. Small blocks come from
 * per-thread pools and return to the free list of the freeing thread, so a lock is needed just
 * around the shared chunk list. A table splits its contents into an array part for keys 1 to n and
 * a list of other entries; set decides where a key goes, and PullRun moves entries over when the
 * array part grows up to them. The lookups are binary searches that depend on the KeyLess order of
 * that list.
 */
#include "dataset/value.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <stdexcept>
#include <variant>

namespace shipdata::dataset {

namespace detail {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPools = false;  // the sanitizer checks each block on its own
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPools = false;
#else
constexpr bool kPools = true;
#endif
#else
constexpr bool kPools = true;
#endif

constexpr std::size_t kChunkBytes = 64 * 1024;

// The link lies in the first bytes of the freed block itself, so a block must be at least as large
// as a pointer. The smallest class, 8 bytes, sees to that.
struct FreeBlock {
  FreeBlock* next;
};

// Every chunk stays allocated (and reachable from here) for the life of the process; freed blocks go to the
// free list of the thread that frees them.
std::mutex chunks_mutex;
// Made with new and not deleted, so no destructor runs on the list when the process exits.
std::vector<void*>* chunks = new std::vector<void*>();

// Blocks are taken from the free list first, then from the unused stretch between next and end of
// the current chunk.
struct Pool {
  FreeBlock* free = nullptr;
  char* next = nullptr;
  char* end = nullptr;
};

// One pool per block size: multiples of 8 up to 512 bytes (values, texts, tables and their parts).
constexpr std::size_t kClasses = 65;
// Indexed by size class 1 to 64; slot 0 stays unused. Being per thread, the pools need no lock.
thread_local Pool pools[kClasses];
// Signed because a block may be freed on another thread than the one that allocated it, which can
// take a thread's count below zero.
thread_local long long bytes_in_use = 0;

// Rounds up to units of 8 bytes: 1 to 8 give class 1, 9 gives 2, 512 gives 64. Size 513 gives 65,
// which is past the pools and goes to the heap. Size 0 counts as one unit.
std::size_t SizeClass(std::size_t size) { return size ? (size + 7) / 8 : 1; }

}  // namespace

void* PoolAllocate(std::size_t size) {
  std::size_t c = SizeClass(size);
  if (!kPools || c >= kClasses) return ::operator new(size);
  Pool& pool = pools[c];
  bytes_in_use += static_cast<long long>(c * 8);
  // The block freed last is handed out first.
  if (pool.free) {
    FreeBlock* b = pool.free;
    pool.free = b->next;
    return b;
  }
  std::size_t block = c * 8;
  // What is left of the old chunk is given up when it is too small for a block: with 24-byte
  // blocks, 2730 fit into 65536 bytes and 16 remain.
  if (pool.next == nullptr || pool.next + block > pool.end) {
    void* chunk = std::malloc(kChunkBytes);
    if (!chunk) throw std::bad_alloc();
    {
      std::lock_guard<std::mutex> lock(chunks_mutex);
      chunks->push_back(chunk);
    }
    // malloc returns memory aligned to at least 8 and blocks are multiples of 8, so block
    // addresses have a clear low bit. Value depends on it to tell texts from tables.
    pool.next = static_cast<char*>(chunk);
    pool.end = pool.next + kChunkBytes;
  }
  void* p = pool.next;
  pool.next += block;
  return p;
}

// The size must be the one given to PoolAllocate, or at least fall in the same class: blocks carry
// no header, so the size alone picks the pool or the heap.
void PoolFree(void* p, std::size_t size) noexcept {
  if (!p) return;
  std::size_t c = SizeClass(size);
  if (!kPools || c >= kClasses) {
    ::operator delete(p);
    return;
  }
  bytes_in_use -= static_cast<long long>(c * 8);
  auto* b = static_cast<FreeBlock*>(p);
  b->next = pools[c].free;
  pools[c].free = b;
}

// Counts whole blocks, rounded up to 8 bytes; requests above 512 bytes are not included.
long long PoolBytesInUse() { return bytes_in_use; }

// Counts full chunks, whether or not their blocks have been handed out.
long long PoolChunkBytes() {
  std::lock_guard<std::mutex> lock(chunks_mutex);
  return static_cast<long long>(chunks->size() * kChunkBytes);
}

}  // namespace detail

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::Nil: return "nil";
    case Kind::Boolean: return "boolean";
    case Kind::Number: return "number";
    case Kind::Text: return "string";
    case Kind::Table: return "table";
    case Kind::Function: return "function";
  }
  // Reached just by a number that is no enumerator of Kind.
  return "?";
}

bool detail::AnyHighByte(std::string_view text) {
  // Eight bytes at a time: most texts of a dataset are plain ASCII and are scanned whole.
  constexpr std::uint64_t kHigh = 0x8080808080808080ull;
  const char* p = text.data();
  std::size_t n = text.size();
  std::uint64_t any = 0;
  for (; n >= 8; p += 8, n -= 8) {
    std::uint64_t word;
    // memcpy because the text may start at an address that is not aligned for a 64-bit read.
    std::memcpy(&word, p, 8);
    any |= word;
  }
  // The remaining 0 to 7 bytes land in the lowest byte of the word, where the mask has a high bit
  // as well.
  for (; n; ++p, --n) any |= static_cast<unsigned char>(*p);
  return (any & kHigh) != 0;
}

detail::TextNode* detail::TextNode::Make(std::string_view s, std::uint32_t refs) {
  // The size has to fit the node's 32-bit field.
  if (s.size() >= 0xFFFFFFFFu) throw std::length_error("text too long for a dataset value");
  auto* node = static_cast<TextNode*>(PoolAllocate(BlockBytes(s.size())));
  node->refs = refs;
  node->size = static_cast<std::uint32_t>(s.size());
  node->high = AnyHighByte(s);
  node->rank = 0;
  // The bytes begin right behind the node, the same place that text() computes.
  char* bytes = reinterpret_cast<char*>(node + 1);
  // An empty view may have a null data pointer, which memcpy must not be given.
  if (!s.empty()) std::memcpy(bytes, s.data(), s.size());
  bytes[s.size()] = '\0';
  return node;
}

// The node starts with one share, which is this value's own, so no Retain follows. Adding 1 sets
// the low bit that marks a text.
Value::Value(std::string_view s) { raw_ = reinterpret_cast<std::uintptr_t>(detail::TextNode::Make(s, 1)) + 1; }

Value::Value(TableRef t) {
  // Makes the value nil first, which is what remains when the reference is null.
  raw_ = kNil;
  // Builds the reference in the same eight bytes as raw_. Moving hands over the share, so the
  // count does not change.
  if (t) new (&t_) TableRef(std::move(t));
}

void Value::ThrowKind(Kind) const { throw std::bad_variant_access(); }

bool Value::operator==(const Value& other) const {
  // Numbers must be compared as doubles before the raw words are: 0 and -0 differ in bits but are
  // equal, and a NaN equals nothing, not even its own bits.
  if (is_number()) return other.is_number() && as_number() == other.as_number();
  // Settles nil, booleans, functions, and two values that share one table or text. Past this point
  // just two separate texts with the same bytes can still be equal.
  if (raw_ == other.raw_) return true;
  return is_text() && other.is_text() && TextPtr()->text() == other.TextPtr()->text();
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

int CompareBytes(std::string_view x, std::string_view y) {
  std::size_t n = x.size() < y.size() ? x.size() : y.size();
  // Empty views may hold null pointers, so memcmp is skipped when there is nothing to compare.
  int c = n ? std::memcmp(x.data(), y.data(), n) : 0;  // memcmp compares unsigned bytes
  if (c != 0) return c;
  // With an equal beginning the shorter text sorts first: "ab" comes before "abc".
  return x.size() < y.size() ? -1 : (x.size() > y.size() ? 1 : 0);
}

// The nil that the get functions return by reference for an absent key. Inside the members of
// Value the same name means the class constant instead.
const Value kNil;

// Keys are stored normalised: -0 as 0.
Value NormalKey(const Value& key) {
  // -0 compares equal to 0, so both are replaced by plain 0.
  if (key.is_number() && key.as_number() == 0) return Value(0.0);
  return key;
}

}  // namespace

bool KeyLess::operator()(const Value& a, const Value& b) const {
  // Keys of different kinds are ordered by rank alone, which keeps the number keys together at the
  // front of the entries.
  int ra = KeyRank(a.kind()), rb = KeyRank(b.kind());
  if (ra != rb) return ra < rb;
  switch (a.kind()) {
    case Kind::Number: return a.as_number() < b.as_number();
    case Kind::Text: return CompareBytes(a.as_text(), b.as_text()) < 0;
    case Kind::Boolean: return !a.as_boolean() && b.as_boolean();
    default: return false;
  }
}

bool IsIntegerKey(double n) {
  // 9007199254740992 is 2^53. Below it every integer has its own double, so adding 1 to a key is
  // exact.
  return std::isfinite(n) && std::floor(n) == n && std::fabs(n) < 9007199254740992.0;
}

// Gives the first entry whose key is not less than the one sought, which may be a different key or
// the end. Callers have to check for a match themselves.
Table::Entries::iterator Table::Find(const Value& key) {
  return std::lower_bound(entries_.begin(), entries_.end(), key,
                          [](const std::pair<Value, Value>& e, const Value& k) { return KeyLess()(e.first, k); });
}

const Value& Table::get(const Value& key) const {
  // Number keys may lie in the array part, which that overload looks at first.
  if (key.is_number()) return get(key.as_number());
  if (key.is_text()) return get(std::string_view(key.as_text()));
  // Find changes nothing; the cast just allows one non-const version to serve both get and set.
  auto it = const_cast<Table*>(this)->Find(key);
  return it != entries_.end() && !KeyLess()(key, it->first) ? it->second : kNil;
}

const Value& Table::get(std::string_view key) const {
  // Text keys follow the number keys.
  auto first = std::partition_point(entries_.begin(), entries_.end(),
                                    [](const std::pair<Value, Value>& e) { return e.first.is_number(); });
  // Takes the bytes directly, so a lookup by name creates no text node. Boolean keys, which follow
  // the texts, count as not less.
  auto it = std::lower_bound(first, entries_.end(), key, [](const std::pair<Value, Value>& e, std::string_view k) {
    return e.first.is_text() && CompareBytes(e.first.as_text(), k) < 0;
  });
  return it != entries_.end() && it->first.is_text() && it->first.as_text() == key ? it->second : kNil;
}

const Value& Table::get(double key) const {
  // A NaN fails these comparisons and then matches no entry either, so the result is nil.
  if (key >= 1 && key <= static_cast<double>(array_.size()) && std::floor(key) == key)
    return array_[static_cast<std::size_t>(key) - 1];
  if (key == 0) key = 0.0;  // -0 and 0 are one key
  // Texts and booleans count as not less than the number, which fits their place behind the number
  // keys.
  auto it = std::lower_bound(entries_.begin(), entries_.end(), key, [](const std::pair<Value, Value>& e, double k) {
    return e.first.is_number() && e.first.as_number() < k;
  });
  return it != entries_.end() && it->first.is_number() && it->first.as_number() == key ? it->second : kNil;
}

// Moves the run of integer keys that now continues the array part out of the other entries.
void Table::PullRun() {
  bool moved = false;
  // The search moves forward from the last match, since each key sought is larger than the one
  // before.
  auto it = entries_.begin();
  for (;;) {
    double next = static_cast<double>(array_.size() + 1);
    it = std::lower_bound(it, entries_.end(), next, [](const std::pair<Value, Value>& e, double k) {
      return e.first.is_number() && e.first.as_number() < k;
    });
    if (it == entries_.end() || !it->first.is_number() || it->first.as_number() != next) break;
    array_.push_back(std::move(it->second));
    // Erasing here would shift the rest of the list for every key moved. Marked entries lie behind
    // the search position and are dropped together at the end. With entries 2, 3 and 5 and key 1
    // just added, 2 and 3 move over and 5 stays.
    it->first = Value();  // marked for removal
    moved = true;
    ++it;
  }
  if (moved)
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const std::pair<Value, Value>& e) { return e.first.is_nil(); }),
                   entries_.end());
}

void Table::set(const Value& raw_key, Value value) {
  if (raw_key.is_nil()) throw std::invalid_argument("table index is nil");
  if (raw_key.is_number() && std::isnan(raw_key.as_number())) throw std::invalid_argument("table index is NaN");
  if (raw_key.is_table() || raw_key.is_function())
    throw std::invalid_argument(std::string("table index is a ") + KindName(raw_key.kind()));
  // Whole keys from 1 up are the ones that can belong to the array part; the rest goes straight to
  // the entries.
  if (raw_key.is_number() && IsIntegerKey(raw_key.as_number()) && raw_key.as_number() >= 1) {
    double k = raw_key.as_number();
    std::size_t n = array_.size();
    if (k <= static_cast<double>(n)) {
      std::size_t i = static_cast<std::size_t>(k) - 1;
      if (!value.is_nil()) {
        array_[i] = std::move(value);
        return;
      }
      // Removing from inside the array part: the keys after the gap move to the other entries, where no
      // key lies between them.
      Entries tail;
      tail.reserve(n - i - 1);
      for (std::size_t j = i + 1; j < n; ++j) tail.emplace_back(Value(static_cast<double>(j + 1)), std::move(array_[j]));
      // Drops the removed value and the emptied slots behind it. Removing key 3 of five has i = 2,
      // so keys 1 and 2 remain here.
      array_.resize(i);
      if (!tail.empty()) {
        auto at = Find(tail.front().first);
        entries_.insert(at, std::make_move_iterator(tail.begin()), std::make_move_iterator(tail.end()));
      }
      return;
    }
    if (k == static_cast<double>(n + 1)) {
      if (value.is_nil()) return;  // no entry holds key n + 1
      array_.push_back(std::move(value));
      // Number keys sort first, so a front entry of another kind means there is nothing to pull
      // over.
      if (!entries_.empty() && entries_.front().first.is_number()) PullRun();
      return;
    }
  }
  Value key = NormalKey(raw_key);
  // Readers set keys mostly in ascending order.
  if (entries_.empty() || KeyLess()(entries_.back().first, key)) {
    // The key sorts after the last entry, so it is added at the end without a search or a shift. A
    // nil value has nothing to remove here.
    if (!value.is_nil()) entries_.emplace_back(std::move(key), std::move(value));
    return;
  }
  auto it = Find(key);
  // Find has ruled out that the entry is less than the key; if the key is not less either, the two
  // are equal.
  bool found = it != entries_.end() && !KeyLess()(key, it->first);
  if (value.is_nil()) {
    if (found) entries_.erase(it);
  } else if (found) {
    it->second = std::move(value);
  } else {
    entries_.emplace(it, std::move(key), std::move(value));
  }
}

// Appending nil changes nothing, as set returns early for a nil at key n + 1.
void Table::append(Value value) { set(Value(static_cast<double>(array_.size() + 1)), std::move(value)); }

TableRef Table::FromParts(Array array, Entries entries) {
  TableRef t = Make();
  bool array_ok = true;
  for (const Value& v : array)
    if (v.is_nil()) array_ok = false;
  bool entries_ok = true;
  KeyLess less;
  // The first key after the array part. An entry with this key would belong to the array, so for
  // an array of 2 an entry with key 3 fails the check below.
  double next = static_cast<double>(array.size() + 1);
  for (std::size_t i = 0; i < entries.size() && entries_ok; ++i) {
    const Value& k = entries[i].first;
    if (k.is_nil() || k.is_table() || k.is_function() || entries[i].second.is_nil() ||
        (k.is_number() && (std::isnan(k.as_number()) || (k.as_number() == 0 && std::signbit(k.as_number())) ||
                           (k.as_number() >= 1 && k.as_number() <= next && IsIntegerKey(k.as_number())))) ||
        (i > 0 && !less(entries[i - 1].first, k)))
      entries_ok = false;
  }
  // Taking the parts over whole avoids a search per entry, which is why the rules are checked
  // beforehand.
  if (array_ok && entries_ok) {
    t->array_ = std::move(array);
    t->entries_ = std::move(entries);
    return t;
  }
  // A nil in the array leaves a gap: a, nil, c puts a in the array part and c in the entries under
  // key 3.
  for (std::size_t i = 0; i < array.size(); ++i) t->set(Value(static_cast<double>(i + 1)), std::move(array[i]));
  // Of two entries with the same key the later one wins, and a key that set refuses throws from
  // here.
  for (auto& [k, v] : entries) t->set(k, std::move(v));
  return t;
}

bool DeepEqual(const Value& a, const Value& b) {
  if (a.kind() != b.kind()) return false;
  switch (a.kind()) {
    case Kind::Number: {
      double x = a.as_number(), y = b.as_number();
      // Two NaNs with the same bits are equal here, unlike under ==, and so are 0 and -0.
      return std::memcmp(&x, &y, sizeof x) == 0 || (x == 0 && y == 0);
    }
    case Kind::Table: {
      const Table& x = *a.as_table();
      const Table& y = *b.as_table();
      // A shared table equals itself without a walk through its contents.
      if (&x == &y) return true;
      // Equal sizes are needed before the loops, which step through both tables at once and test
      // the end of one.
      if (x.array().size() != y.array().size() || x.entries().size() != y.entries().size()) return false;
      for (std::size_t i = 0; i < x.array().size(); ++i)
        if (!DeepEqual(x.array()[i], y.array()[i])) return false;
      auto it = y.entries().begin();
      for (const auto& [k, v] : x.entries()) {
        // Entries are compared place by place, which relies on both lists being in the same key
        // order.
        if (!DeepEqual(k, it->first) || !DeepEqual(v, it->second)) return false;
        ++it;
      }
      return true;
    }
    default: return a == b;
  }
}

}  // namespace shipdata::dataset
