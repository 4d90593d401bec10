// Reads dataset chunks (tool layout, upstream layout, general table constructors) into values without
// running any code. A chunk outside the grammar is reported as needing the VM.
#pragma once

#include <string>
#include <string_view>

#include "dataset/value.h"

namespace shipdata::dataset {

struct SourcePosition {
  int line = 0;    // 1-based
  int column = 0;  // 1-based, in bytes
};

enum class ParseStatus {
  Ok,       // `value` holds the chunk's result
  NeedsVm,  // the chunk is valid-looking code outside the data grammar; run it in the VM
  Error,    // the text is not a chunk the VM would accept either (`error` says why and where)
};

struct ParseResult {
  ParseStatus status = ParseStatus::Error;
  Value value;               // the returned value (usually a table)
  std::string local_name;    // NAME of "local NAME = ... return NAME", empty for "return ..."
  SourcePosition position;   // where parsing stopped (Error and NeedsVm)
  std::string error;         // "<source>:<line>:<column>: <what was expected>, found <what>"
};

// Parses a whole chunk: "local NAME = <value> return NAME" or "return <value>", with comments and any
// whitespace between tokens. `source` names the text in messages (usually the file path).
ParseResult ParseChunk(std::string_view text, std::string_view source);

// Parses one expression (as `DeserializeTable` reads "return " .. text), the same grammar.
ParseResult ParseExpression(std::string_view text, std::string_view source);

}  // namespace shipdata::dataset
