// The protocol signature generator: one signature per message definition of `Net.MessageType`, written as
// the host class NetProtoSignatures and as the script table `Net.ProtocalSignature`.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/console.h"
#include "dataset/value.h"
#include "desk/root.h"

namespace shipdata::desk {

struct SignatureMark {
  std::string name;    // what follows the first "MSG_" of the key
  std::string key;     // the key of MessageType, for messages
  std::string source;  // name, " = ", compact text of the definition
  std::uint32_t signature = 0;
  double id = 0;
};

struct SignatureTables {
  double version = 0;
  std::vector<SignatureMark> marks;  // sorted by name, bytewise
};

struct CollectedMarks {
  SignatureTables tables;
  // Definitions the host class could not hold (duplicate ids or names, names that would break a line);
  // any entry here stops the run before a file is touched.
  std::vector<std::string> errors;
};

// `name` + " = " + the compact text of `definition` (empty for nil).
std::string SignatureSourceText(std::string_view name, const dataset::Value& definition);

// The marks of every message of `message_type` (the value of `Net.MessageType`).
CollectedMarks CollectMarks(const dataset::Value& message_type);

// Byte for byte contents of the two files (LF line ends; the host source starts with a byte-order mark).
std::string HostSourceText(const SignatureTables& tables);
std::string ScriptTableText(const SignatureTables& tables);

// The two output paths, from the dataset folder as DatabaseTool holds it.
std::string HostSourcePath(std::string_view database_root);
std::string ScriptTablePath(std::string_view database_root);

struct SignatureRun {
  int exit_code = 0;
  std::vector<std::string> errors;  // each names what failed and where
};

// The whole tool: root discovery, loading `DatabaseTool` and `Net.MessageType` in a fresh VM, the marks,
// and both files. Prints its lines on `console`.
SignatureRun RunSignatures(const RootInput& input, Console& console);

}  // namespace shipdata::desk
