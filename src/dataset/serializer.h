// Text forms of values: the normal, compact and line-break-free layouts, the tool-layout file frame, the
// dataset printer and the Python literal writer. One walk, several punctuation sets.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "dataset/value.h"

namespace shipdata::dataset {

inline constexpr std::string_view kDefaultNumberSerializedFormat = "%g";

// The standard number text of the VM (%.14g), or the shortest longer text (%.15g to %.17g) that reads back
// exactly. Texts that read back for the values no literal holds: "1e+9999", "-1e+9999", "0/0".
std::string StandardNumberText(double n);
// The text of a number value under `number_format` (the module's NumberSerializedFormat).
std::string NumberText(double n, std::string_view number_format);
// A number key in brackets: "[%g]" when that reads back as the same key, else the standard text.
std::string NumberKeyText(double n);
// `EncodeEscapeString`: the text in double quotes with the escapes of the file form.
std::string EncodeEscapeString(std::string_view text);
// True when `key` can be written bare (an identifier that is not a reserved word).
bool IsName(std::string_view key);
// True when `format` is a printf format for one number: exactly one floating conversion
// (%[flags][width][.precision] and one of f F e E g G a A; "%%" allowed, at most two digits each).
bool IsNumberFormat(std::string_view format);

struct SerializeOptions {
  bool skipnewlines = false;
  bool campact = false;  // implies no line breaks
  std::string_view number_format = kDefaultNumberSerializedFormat;
};

// `SerializeTable`: the value at depth 0 with no key; nil gives the empty text.
std::string SerializeTable(const Value& value, const SerializeOptions& options = {});
// Appends the same text to `out`.
void SerializeTableTo(std::string& out, const Value& value, const SerializeOptions& options = {});

// The tool-layout file text (LF line ends): "local NAME = \n{...}\nreturn NAME\n".
std::string DatasetFileText(std::string_view name, const Value& table,
                            std::string_view number_format = kDefaultNumberSerializedFormat);

// `PrintDataset`: one call of `line` per printed value, in the printer's order.
void PrintDataset(const Value& table, std::string_view parent, const std::function<void(std::string_view)>& line);

// `SerializeTableToPythonDict`.
std::string SerializeTableToPythonDict(const Value& value, const SerializeOptions& options = {});

}  // namespace shipdata::dataset
