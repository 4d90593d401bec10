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
  std::string error;         // "<source>:<line>:<column>: " and what was expected and found (or the lexical
                             // fault, such as "unfinished string"); for NeedsVm, where the code begins
};

// Parses a whole chunk: "local NAME = <value> return NAME" or "return <value>", with comments and any
// whitespace between tokens. `source` names the text in messages (usually the file path).
//
// The value is the one the VM gives for the chunk: its lexer's rules byte for byte, a later duplicate key
// wins, positional items are stored after the explicit keys of their batch of 50, [1.0] is key 1, nil
// stores nothing (and removes an earlier entry), and every zero of a chunk has the sign of its first zero
// (the VM keeps one constant for both). Nesting is limited as the VM limits it; unlike the VM, a chunk may
// hold any number of distinct constants.
ParseResult ParseChunk(std::string_view text, std::string_view source);

// Parses one expression (as `DeserializeTable` reads "return " .. text), the same grammar.
ParseResult ParseExpression(std::string_view text, std::string_view source);

}  // namespace shipdata::dataset
