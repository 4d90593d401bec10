// Compiles generated reader classes with the C# compiler against the host stand-ins.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/files.h"

namespace shipdata::testing {

// Compiles every .cs file of `folder` with tests/gen/fixtures/host_standins.cs into a library. Returns the
// empty text on success, else the compiler's output (or why it could not run).
inline std::string CompileCSharp(const std::filesystem::path& folder) {
  const std::string standins = std::string(SHIPDATA_SOURCE_DIR) + "/tests/gen/fixtures/host_standins.cs";
  const std::filesystem::path log = folder / "mcs.log";
  const std::string command = "mcs -nologo -target:library -out:'" + (folder / "classes.dll").string() + "' '" +
                              standins + "' '" + folder.string() + "'/*.cs >'" + log.string() + "' 2>&1";
  int rc = std::system(command.c_str());
  if (rc == 0) return "";
  return "mcs exited with " + std::to_string(rc) + ":\n" + ReadFile(log).value_or("(no output)");
}

}  // namespace shipdata::testing
