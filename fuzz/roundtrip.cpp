// Parse, serialize, parse: every layout of a tree reads back deep-equal, and writing it again gives the same
// text. Trees come both from reading the input as a chunk and from building one out of the input's bytes.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "dataset/parser.h"
#include "dataset/serializer.h"

namespace {

using namespace shipdata::dataset;

void Check(const Value& v) {
  for (int layout = 0; layout < 3; ++layout) {
    SerializeOptions o;
    o.campact = layout == 1;
    o.skipnewlines = layout == 2;
    std::string text = SerializeTable(v, o);
    ParseResult r = ParseExpression(text, "roundtrip");
    if (v.is_nil()) continue;
    if (r.status != ParseStatus::Ok || !DeepEqual(r.value, v)) std::abort();
    if (SerializeTable(r.value, o) != text) std::abort();
  }
  if (v.is_table()) {
    ParseResult r = ParseChunk(DatasetFileText("fuzz", v), "fuzz.lua");
    if (r.status != ParseStatus::Ok || !DeepEqual(r.value, v)) std::abort();
  }
}

// Builds a tree from bytes: each byte picks what comes next.
class Builder {
 public:
  Builder(const std::uint8_t* data, std::size_t size) : p_(data), end_(data + size) {}

  Value Tree(int depth) {
    TableRef t = Table::Make();
    while (p_ != end_) {
      std::uint8_t op = *p_++;
      if (op < 16) break;
      if (op < 80) t->append(Leaf(depth));
      else {
        Value key = Key();
        if (!key.is_nil()) t->set(key, Leaf(depth));
      }
    }
    return Value(t);
  }

 private:
  double Number() {
    std::uint64_t bits = 0;
    std::size_t n = static_cast<std::size_t>(end_ - p_) < 8 ? static_cast<std::size_t>(end_ - p_) : 8;
    std::memcpy(&bits, p_, n);
    p_ += n;
    double d;
    std::memcpy(&d, &bits, sizeof d);
    // A chunk gives all its zeros one sign (the VM keeps one constant for 0 and -0), so trees hold +0 only.
    return std::isnan(d) ? 0.5 : d == 0 ? 0.0 : d;
  }
  std::string Text() {
    std::size_t n = p_ != end_ ? (*p_++ % 16) : 0;
    if (n > static_cast<std::size_t>(end_ - p_)) n = static_cast<std::size_t>(end_ - p_);
    std::string s(reinterpret_cast<const char*>(p_), n);
    p_ += n;
    return s;
  }
  Value Key() {
    if (p_ == end_) return Value();
    switch (*p_++ % 4) {
      case 0: return Value(Text());
      case 1: return Value(static_cast<double>(p_ != end_ ? *p_++ : 0));
      case 2: {
        double d = Number();
        return std::isinf(d) ? Value(1.0) : Value(d);
      }
      default: return Value(p_ != end_ && (*p_++ & 1));
    }
  }
  Value Leaf(int depth) {
    if (p_ == end_) return Value(0);
    switch (*p_++ % 5) {
      case 0: return Value(Number());
      case 1: return Value(Text());
      case 2: return Value(p_ != end_ && (*p_++ & 1));
      case 3: return depth < 20 ? Tree(depth + 1) : Value(1);
      default: return Value(static_cast<double>(p_ != end_ ? *p_++ : 0) - 100);
    }
  }

  const std::uint8_t* p_;
  const std::uint8_t* end_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  ParseResult r = ParseChunk(text, "fuzz");
  if (r.status == ParseStatus::Ok) Check(r.value);
  Builder builder(data, size);
  Check(builder.Tree(0));
  return 0;
}
