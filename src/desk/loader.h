// The desk loader and its registry `Database`, over C++ values: what every desk tool loads datasets
// through. It prints exactly what the VM's script loader prints and registers the same way.
//
// A pure-data chunk is read by the dataset parser and runs no code; any other chunk runs in a VM that the
// loader keeps for its lifetime, with the module search path reaching the dataset folder and the script
// folder (a dataset file may require a code module). Dataset files are trusted input: such a chunk runs
// with the full global environment.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "dataset/parser.h"
#include "dataset/value.h"
#include "desk/context.h"
#include "desk/dataset_source.h"

struct lua_State;

namespace shipdata::lua {
class State;
}

namespace shipdata::desk {

// A load that ended with an error. Its messages were printed on the context's console already; `what()`
// repeats the last of them for callers that need the text.
class LoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class DatasetLoader {
 public:
  explicit DatasetLoader(const DeskContext& context);
  ~DatasetLoader();
  DatasetLoader(const DatasetLoader&) = delete;
  DatasetLoader& operator=(const DatasetLoader&) = delete;

  // `Load(name)`: the registered table when the name is loaded (nothing printed, no file read), else the
  // dataset read from its file, registered and returned. Throws LoadError.
  dataset::TableRef Load(std::string_view name);
  // Reads and parses the files of `names` ahead of their loads, on up to `threads` threads (0: as many as the
  // machine has, at most 8) that work in the background in the order given (a large file a little earlier,
  // so its load rarely waits) while the caller goes on. Names already loaded are left out; a name given n
  // times is read for n loads (a Reload reads its file again).
  // Each Load still prints, checks and registers in its own order; it takes a parsed value only when the
  // file still holds the text that was parsed (waiting for one being parsed), and parses itself when no
  // thread has started on its file yet.
  //
  // With `prepare`, the thread that parsed a dataset also hands it to `prepare` as a load registers it
  // (`__name` and `__sourcefile` set), before any load takes it; `prepare` runs on that thread, may only read
  // the table, and what it returns is kept with the load that registers that very table (TakePrepared).
  using Preparation = std::function<std::shared_ptr<void>(const std::string& name, const dataset::TableRef& dataset)>;
  void Prefetch(const std::vector<std::string>& names, unsigned threads = 0, Preparation prepare = {});
  // What `prepare` gave for the dataset `name` when the table its last load registered is `dataset` and
  // came from the read-ahead; null otherwise. It is handed out once.
  std::shared_ptr<void> TakePrepared(std::string_view name, const dataset::Table* dataset);

  // Tells the loader that the file at `path` (as the dataset's `__sourcefile` names it) now holds `bytes`,
  // which read back as `value`: a writer that has just stored a tree it holds. The next load of the file
  // registers `value` instead of parsing the text again, when the file still holds those bytes.
  void Expect(std::string path, std::string bytes, dataset::Value value);

  // `Unload(name)`: forgets the name in `Database.loaded`; its entry in `Database` stays.
  void Unload(std::string_view name);
  // `Reload(name)`: Unload, then Load.
  void Reload(std::string_view name);
  // `UnloadAll()`: drops the registry.
  void UnloadAll();

  // The registry `Database` (with its table `loaded`); null before the first Load and after UnloadAll.
  const dataset::TableRef& Database() const { return database_; }
  // `Database.loaded[name]`, or null.
  dataset::TableRef Loaded(std::string_view name) const;
  // True when the chunk that gave the loaded dataset `name` ran in the VM (a file holding code).
  bool RanAsCode(std::string_view name) const { return ran_as_code_.count(std::string(name)) != 0; }

  const DeskContext& context() const { return context_; }

 private:
  // Prints `message` and ends the load with it.
  [[noreturn]] void Fail(const std::string& message);
  lua_State* Vm();

  DeskContext context_;
  dataset::TableRef database_;
  std::set<std::string> ran_as_code_;
  std::unique_ptr<lua::State> vm_;
  FolderListing listing_;
  struct Expected {
    std::string bytes;
    dataset::Value value;
  };
  std::map<std::string, Expected> expected_;
  class ReadAhead;
  std::unique_ptr<ReadAhead> read_ahead_;
  struct Prepared {
    dataset::TableRef dataset;  // held, so no other table takes its address while the entry lasts
    std::shared_ptr<void> value;
  };
  std::map<std::string, Prepared, std::less<>> prepared_;
};

}  // namespace shipdata::desk
