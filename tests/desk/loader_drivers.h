// The desk loader and the VM's script loader behind one face, so every loader scenario runs on both.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client_tree.h"
#include "common/console.h"
#include "lua/vm.h"

namespace shipdata::testing {

// A place in the registry: keys from `Database` down, or "@N" first for the N-th table Load returned.
// A key made of digits is a number key.
using RegistryPath = std::vector<std::string>;

class LoaderDriver {
 public:
  virtual ~LoaderDriver() = default;
  // Each returns the error text of a failed load, nullopt on success.
  virtual std::optional<std::string> Load(const std::string& name) = 0;
  virtual void Unload(const std::string& name) = 0;
  virtual std::optional<std::string> Reload(const std::string& name) = 0;
  virtual void UnloadAll() = 0;
  // "nil", "table", "true"/"false", a number in %.14g, or a text in double quotes.
  virtual std::string Describe(const RegistryPath& path) = 0;
  virtual bool Same(const RegistryPath& a, const RegistryPath& b) = 0;
  // Whether the loader prints its own failures (the desk loader) or only raises them (the VM's).
  virtual bool PrintsOwnErrors() const = 0;
  Console& console() { return console_; }

 protected:
  Console console_ = Console::Capturing();
};

enum class LoaderKind { Desk, Vm };
const char* LoaderKindName(LoaderKind kind);

// A driver over `tree` with the area of the tree; the console holds nothing yet (the VM module's start-up
// lines are cleared).
std::unique_ptr<LoaderDriver> MakeDriver(LoaderKind kind, const ClientTree& tree);

}  // namespace shipdata::testing
