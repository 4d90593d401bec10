#include "dataset/parser.h"

#include <utility>
#include <vector>

#include "dataset/chunk_grammar.h"

namespace shipdata::dataset {

namespace {

class ValueSink {
 public:
  void BeginTable() { stack_.emplace_back(Table::Make()); }
  void EndTable() {}
  void Scalar(const grammar::Scalar& s) { stack_.push_back(ToValue(s)); }
  void Key(const grammar::Scalar& s) { stack_.push_back(ToValue(s)); }
  void SetField() {
    Value value = std::move(stack_.back());
    stack_.pop_back();
    Value key = std::move(stack_.back());
    stack_.pop_back();
    stack_.back().as_table()->set(key, std::move(value));
  }
  void SetIndex(long index) {
    Value value = std::move(stack_.back());
    stack_.pop_back();
    Table& t = *stack_.back().as_table();
    if (!value.is_nil() && static_cast<std::size_t>(index) == t.array().size() + 1)
      t.append(std::move(value));
    else
      t.set(Value(static_cast<double>(index)), std::move(value));
  }
  void DropKeyValue() { stack_.resize(stack_.size() - 2); }

  Value Take() { return stack_.empty() ? Value() : std::move(stack_.back()); }

 private:
  static Value ToValue(const grammar::Scalar& s) {
    switch (s.kind) {
      case grammar::Scalar::Boolean: return Value(s.boolean);
      case grammar::Scalar::Number: return Value(s.number);
      case grammar::Scalar::Text: return Value(s.text);
      default: return Value();
    }
  }

  std::vector<Value> stack_;
};

template <bool kChunk>
ParseResult Parse(std::string_view text, std::string_view source) {
  ParseResult result;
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
