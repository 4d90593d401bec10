#include "dataset/parser.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "dataset/chunk_grammar.h"

namespace shipdata::dataset {

namespace {

// Equal key texts of one chunk share one stored text.
class KeyPool {
 public:
  ~KeyPool() {
    for (detail::TextNode* n : slots_)
      if (n) detail::ValueAccess::Drop(n);
  }

  Value Get(std::string_view s) {
    if (slots_.empty()) slots_.assign(256, nullptr);
    std::uint64_t h = Hash(s);
    std::size_t mask = slots_.size() - 1;
    for (std::size_t i = h & mask;; i = (i + 1) & mask) {
      detail::TextNode* n = slots_[i];
      if (!n) break;
      if (n->text() == s) return detail::ValueAccess::Shared(n);
    }
    detail::TextNode* n = detail::ValueAccess::NewText(s);
    detail::ValueAccess::Retain(n);
    Insert(n, h);
    if (++count_ * 2 > slots_.size()) Grow();
    return detail::ValueAccess::Shared(n);
  }

  // The place of a key text of this pool among those ranked so far, in KeyLess order (byte by byte), so
  // the fields of a record compare as small numbers. Column names are few; past kMaxRanked texts (a table
  // keyed by many names) a text gets 0 and compares by its bytes, as a new rank renumbers those after it.
  std::uint16_t Rank(detail::TextNode* n) {
    if (n->rank) return n->rank;
    if (ranked_.size() >= kMaxRanked) return 0;
    auto at = std::lower_bound(ranked_.begin(), ranked_.end(), n,
                               // char_traits compares as unsigned bytes, as KeyLess does
                               [](const detail::TextNode* a, const detail::TextNode* b) { return a->text() < b->text(); });
    at = ranked_.insert(at, n);
    for (auto it = at; it != ranked_.end(); ++it) (*it)->rank = static_cast<std::uint16_t>(it - ranked_.begin() + 1);
    return n->rank;
  }

 private:
  // Field names are short: eight bytes at a time.
  static std::uint64_t Hash(std::string_view s) {
    std::uint64_t h = 0x9e3779b97f4a7c15ull ^ s.size();
    const char* p = s.data();
    std::size_t n = s.size();
    for (; n >= 8; p += 8, n -= 8) {
      std::uint64_t w;
      std::memcpy(&w, p, 8);
      h = (h ^ w) * 0xff51afd7ed558ccdull;
      h ^= h >> 32;
    }
    if (n) {
      std::uint64_t w = 0;
      std::memcpy(&w, p, n);
      h = (h ^ w) * 0xff51afd7ed558ccdull;
    }
    h ^= h >> 29;
    return h * 0xc4ceb9fe1a85ec53ull;
  }

  void Insert(detail::TextNode* n, std::uint64_t h) {
    std::size_t mask = slots_.size() - 1;
    std::size_t i = h & mask;
    while (slots_[i]) i = (i + 1) & mask;
    slots_[i] = n;
  }
  void Grow() {
    std::vector<detail::TextNode*> old(slots_.size() * 2, nullptr);
    old.swap(slots_);
    for (detail::TextNode* n : old) {
      if (!n) continue;
      Insert(n, Hash(n->text()));
    }
  }

  std::vector<detail::TextNode*> slots_;
  std::size_t count_ = 0;
  static constexpr std::size_t kMaxRanked = 1024;
  std::vector<detail::TextNode*> ranked_;  // in KeyLess order
};

// Sorts the entries of a table by key, stably, and keeps the last of equal keys.
void SortEntries(Table::Entries& entries) {
  KeyLess less;
  // A record's few fields sort in place; std::stable_sort would take a buffer for each.
  if (entries.size() <= 32) {
    for (std::size_t i = 1; i < entries.size(); ++i) {
      if (!less(entries[i].first, entries[i - 1].first)) continue;
      auto moving = std::move(entries[i]);
      std::size_t j = i;
      for (; j > 0 && less(moving.first, entries[j - 1].first); --j) entries[j] = std::move(entries[j - 1]);
      entries[j] = std::move(moving);
    }
  } else {
    std::stable_sort(entries.begin(), entries.end(), [&](const auto& a, const auto& b) { return less(a.first, b.first); });
  }
  std::size_t kept = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i + 1 < entries.size() && !less(entries[i].first, entries[i + 1].first)) continue;
    if (kept != i) entries[kept] = std::move(entries[i]);
    ++kept;
  }
  entries.resize(kept);
}

// Text keys that the pool ranked compare by rank.
bool RankLess(const Value& a, const Value& b) {
  return detail::ValueAccess::Node(a)->rank < detail::ValueAccess::Node(b)->rank;
}

// Collects each constructor's stores in the VM's order and makes the table when the constructor closes:
// directly from its parts when no two stores meet, else by replaying the stores.
class ValueSink {
 public:
  ValueSink() {
    ops_.swap(spare_ops_);
    stack_.swap(spare_stack_);
  }
  ~ValueSink() {
    // The pending stores of one parse are kept for the next parse on this thread, up to a bound.
    ops_.clear();
    stack_.clear();
    if (ops_.capacity() <= kSpareOps) ops_.swap(spare_ops_);
    if (stack_.capacity() <= kSpareOps) stack_.swap(spare_stack_);
  }
  ValueSink(const ValueSink&) = delete;
  ValueSink& operator=(const ValueSink&) = delete;

  void BeginTable() { frames_.push_back({ops_.size(), stack_.size(), 0, false}); }

  void EndTable() {
    Frame frame = frames_.back();
    frames_.pop_back();
    std::size_t start = frame.start, items = frame.items;
    Value* item = stack_.data() + frame.stack;  // the positional items, in order
    bool direct = !frame.nil;
    const Value* last = nullptr;
    KeyLess less;
    bool sorted = true;
    bool ranked = true;  // every key a text of the pool, ranked
    for (std::size_t i = start; i < ops_.size() && direct; ++i) {
      const Op& op = ops_[i];
      if (op.key.is_number()) {
        double k = op.key.as_number();
        if (k >= 1 && k <= static_cast<double>(items + 1) && IsIntegerKey(k)) direct = false;
      }
      ranked = ranked && op.key.is_text() && pool_.Rank(detail::ValueAccess::Node(op.key));
      if (last && sorted && !(ranked ? RankLess(*last, op.key) : less(*last, op.key))) sorted = false;
      last = &op.key;
    }
    TableRef t = Table::Make();
    if (direct) {
      Table::Array array;
      array.reserve(items);
      for (std::size_t i = 0; i < items; ++i) array.push_back(std::move(item[i]));
      Table::Entries entries;
      entries.reserve(ops_.size() - start);
      // Fields in column order (the upstream layout) are sorted here. Without nil values and without keys of
      // the array part, stores of different keys do not meet, and of a key written twice the last one wins.
      if (!sorted && ranked) {
        // Ranked keys sort as small numbers: their places are sorted, then each field moves once.
        PlaceByRank(start, &entries);
      } else {
        for (std::size_t i = start; i < ops_.size(); ++i)
          entries.emplace_back(std::move(ops_[i].key), std::move(ops_[i].value));
        if (!sorted) SortEntries(entries);
      }
      detail::ValueAccess::Adopt(*t, std::move(array), std::move(entries));
    } else {
      // The stores in the order they came: each keyed one after the positional items met before it.
      std::size_t next = 0;
      for (std::size_t i = start; i <= ops_.size(); ++i) {
        std::size_t before = i < ops_.size() ? ops_[i].items_before : items;
        for (; next < before; ++next) t->set(Value(static_cast<double>(next + 1)), std::move(item[next]));
        if (i < ops_.size()) t->set(ops_[i].key, std::move(ops_[i].value));
      }
    }
    ops_.resize(start);
    stack_.resize(frame.stack);
    stack_.emplace_back(std::move(t));
  }

  void Scalar(const grammar::Scalar& s) { stack_.push_back(ToValue(s)); }
  void Key(const grammar::Scalar& s) {
    if (s.kind == grammar::Scalar::Text) stack_.push_back(pool_.Get(s.text));
    else if (s.kind == grammar::Scalar::Number && s.number == 0) stack_.emplace_back(0.0);
    else stack_.push_back(ToValue(s));
  }
  void SetField() {
    Op& op = ops_.emplace_back();
    op.value = std::move(stack_.back());
    stack_.pop_back();
    op.key = std::move(stack_.back());
    stack_.pop_back();
    op.items_before = frames_.back().items;
    if (op.value.is_nil()) frames_.back().nil = true;
  }
  // A positional item stays on the stack until its constructor closes.
  void SetIndex(long) {
    if (stack_.back().is_nil()) frames_.back().nil = true;
    ++frames_.back().items;
  }
  void DropKeyValue() { stack_.resize(stack_.size() - 2); }

  Value Take() { return stack_.empty() ? Value() : std::move(stack_.back()); }

 private:
  // A keyed store of an open constructor.
  struct Op {
    Value key;
    Value value;
    std::size_t items_before = 0;  // positional items of its constructor stored before it
  };
  // An open constructor: where its keyed stores and its positional items begin, how many of those there
  // are, whether a store is nil.
  struct Frame {
    std::size_t start;
    std::size_t stack;
    std::size_t items;
    bool nil;
  };

  // Moves the keyed stores of ops_ from `start` on into `entries` in rank order, the last of equal keys.
  void PlaceByRank(std::size_t start, Table::Entries* entries) {
    places_.clear();
    for (std::size_t i = start; i < ops_.size(); ++i)
      places_.push_back((std::uint64_t{detail::ValueAccess::Node(ops_[i].key)->rank} << 32) | (i - start));
    if (places_.size() <= 32) {
      for (std::size_t i = 1; i < places_.size(); ++i) {
        std::uint64_t moving = places_[i];
        std::size_t j = i;
        for (; j > 0 && places_[j - 1] > moving; --j) places_[j] = places_[j - 1];
        places_[j] = moving;
      }
    } else {
      std::sort(places_.begin(), places_.end());
    }
    for (std::size_t i = 0; i < places_.size(); ++i) {
      if (i + 1 < places_.size() && (places_[i] >> 32) == (places_[i + 1] >> 32)) continue;
      Op& op = ops_[start + (places_[i] & 0xffffffffu)];
      entries->emplace_back(std::move(op.key), std::move(op.value));
    }
  }

  static Value ToValue(const grammar::Scalar& s) {
    switch (s.kind) {
      case grammar::Scalar::Boolean: return Value(s.boolean);
      case grammar::Scalar::Number: return Value(s.number);
      case grammar::Scalar::Text: return Value(s.text);
      default: return Value();
    }
  }

  static constexpr std::size_t kSpareOps = 1u << 16;
  static thread_local std::vector<Op> spare_ops_;
  static thread_local std::vector<Value> spare_stack_;

  std::vector<Value> stack_;
  std::vector<Op> ops_;
  std::vector<Frame> frames_;
  std::vector<std::uint64_t> places_;  // rank, then place among the stores (PlaceByRank)
  KeyPool pool_;
};

thread_local std::vector<ValueSink::Op> ValueSink::spare_ops_;
thread_local std::vector<Value> ValueSink::spare_stack_;

template <bool kChunk>
ParseResult Parse(std::string_view text, std::string_view source) {
  ParseResult result;
  {
    ValueSink sink;
    grammar::QuickParser<ValueSink> quick(text, &sink, &result);
    if (kChunk ? quick.Chunk() : quick.Expression()) {
      result.value = sink.Take();
      return result;
    }
  }
  result = ParseResult();
  ValueSink sink;
  grammar::Parser<ValueSink> parser(text, source, &sink, &result);
  bool ok = kChunk ? parser.Chunk() : parser.Expression();
  if (ok) result.value = sink.Take();
  return result;
}

}  // namespace

ParseResult ParseChunk(std::string_view text, std::string_view source) { return Parse<true>(text, source); }

ParseResult ParseExpression(std::string_view text, std::string_view source) {
  return Parse<false>(text, source);
}

}  // namespace shipdata::dataset
