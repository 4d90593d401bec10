// `GenCSharpDefine`: the reader class that the host compiles for one loaded dataset.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/console.h"
#include "dataset/value.h"

namespace shipdata::desk {

// The parameters of `GenCSharpDefine` after the dataset, in their order.
struct CSharpDefineOptions {
  std::optional<std::string> datasetName;  // the class name; derived from `__name` when absent
  bool containId = false;
  bool needCache = false;
  std::optional<std::string> nameKey;
  bool tofile = false;
  bool gcCache = false;
  dataset::Value sweepInterval;  // nil when not given; a number, or a text that reads as one
};

// `GetValueTypeNameCS`: "string", "int", "float", "bool", "table" or "void".
const char* GetValueTypeNameCS(const dataset::Value& value);

// The class name of a dataset without an explicit one: the name cut at every "_", each piece with its first
// character upper-cased (ASCII only), joined ("ladder_1v1_reward" gives "Ladder1v1Reward").
std::string DerivedClassName(std::string_view dataset_name);

// A C# identifier of ASCII letters, digits and "_", not beginning with a digit.
bool IsIdentifier(std::string_view name);
// Names that C# reserves.
bool IsCSharpKeyword(std::string_view name);

struct ReaderClass {
  std::string class_name;
  std::string text;  // LF line ends, as the template writes them
};

// The class name the call gives `dataset` (a table), or why there is none: the dataset carries no `__name`
// text, or the name is no identifier (it is also the file name, so only an identifier keeps the file in
// the class folder).
std::optional<std::string> ClassNameOf(const dataset::Value& dataset, const CSharpDefineOptions& options,
                                       std::string* error);

// Checks the dataset and renders its class, printing the generator's messages on `console` as they arise.
// Nullopt when there is nothing to write: no dataset, or one the generator rejects (its message printed).
std::optional<ReaderClass> RenderReaderClass(const dataset::Value& dataset, const CSharpDefineOptions& options,
                                             Console& console);

enum class GenResult {
  NoDataset,    // nothing given: nothing printed
  Rejected,     // the dataset or a name was refused; the message is printed, no file touched
  Written,      // written (or printed) and "write <class>.cs file completed" printed
  WriteFailed,  // the class file could not be stored: one message with its path; the old file is intact
};

// `GenCSharpDefine`. With `tofile` the class goes to `code_root` + "/" + class + ".cs" in text mode (CR LF),
// replaced atomically; otherwise its lines are printed. The dataset is checked before any file is touched.
// The message of a failed write is printed, or handed to `write_error` when one is given.
GenResult GenCSharpDefine(const dataset::Value& dataset, const CSharpDefineOptions& options,
                          std::string_view code_root, Console& console, std::string* write_error = nullptr);
// The part of GenCSharpDefine after rendering: stores (or prints) a class rendered for `options`.
GenResult WriteReaderClass(const ReaderClass& cls, const CSharpDefineOptions& options, std::string_view code_root,
                           Console& console, std::string* write_error = nullptr);

}  // namespace shipdata::desk
