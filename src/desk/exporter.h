// DatabaseExporter: the desk run that makes one data area ready for the client. It trims five dataset files,
// generates the reader classes of the export list, warns about key 0, lists the registry and finally runs
// the localization pass.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/console.h"
#include "desk/export_list.h"
#include "desk/root.h"

namespace shipdata::desk {

// The start-up line of `DatabaseTool` on the desk, where the desk loader serves it.
inline constexpr std::string_view kDatabaseToolStartUp = "DatabaseTool: DBLib implement by Lua";

// One top-level entry of the registry `Database`.
struct RegistryEntry {
  std::string name;
  bool is_table = true;
  bool has_key_zero = false;  // the table holds an entry under the key 0
};

// What the exporter uses of the dataset library and the localization pass. Each operation prints what the
// library prints; one that returns false has reported its failure and the run stops there.
class ExportLibrary {
 public:
  virtual ~ExportLibrary() = default;
  // A hint ahead of the calls: the datasets whose files the calls will read, in the order and as often as
  // they read them. Nothing is printed; a library may ignore it.
  virtual void Prefetch(const std::vector<std::string>& names, const std::vector<ExportCall>& calls) {
    (void)names;
    (void)calls;
  }
  virtual bool Load(const std::string& name) = 0;
  virtual bool Reload(const std::string& name) = 0;
  // `TrimDatasetFile` of the registered dataset with `tofile` on.
  virtual bool TrimDatasetFile(const std::string& name, const std::vector<std::string>& columns) = 0;
  // `GenCSharpDefine` of the registered dataset with the call's options, written to its file.
  virtual bool GenCSharpDefine(const ExportCall& call) = 0;
  // The registry's top-level entries, the name table "loaded" among them.
  virtual std::vector<RegistryEntry> RegistryEntries() const = 0;
  // `ExportDatabaseLocalText(true, true)`.
  virtual bool ExportDatabaseLocalText() = 0;
};

// Builds the library over the folders that the exporter found.
using ExportLibraryFactory = std::function<std::unique_ptr<ExportLibrary>(const ClientFolders&)>;

// The whole run: root discovery and the start-up lines, then the calls in order, the key-0 check, the
// listing and the localization pass. Returns the process exit code: 0, or 1 when a step failed (after the
// output up to that step; nothing after it runs). With `keep` the library (and every dataset it loaded) is
// handed to the caller instead of being freed here.
int RunExporter(const RootInput& input, const ExportLibraryFactory& make_library, Console& console,
                const std::vector<ExportCall>& calls = ExportList(),
                std::unique_ptr<ExportLibrary>* keep = nullptr);

// The steps after the start-up: the calls, the key-0 check, the listing, the localization pass. True when
// every step succeeded.
bool RunExportCalls(ExportLibrary& library, const std::vector<ExportCall>& calls, Console& console);

// The datasets whose files the calls read, in their order: a Load of a name not loaded yet and every
// Reload. A file that a trim has rewritten is left out from then on (what it will hold is not known yet).
std::vector<std::string> DatasetsRead(const std::vector<ExportCall>& calls);

// The registry listing: names sorted by their upper-cased text, a line of the upper-cased first character
// and a tab whenever it changes, then a tab and the name.
std::vector<std::string> RegistryListing(std::vector<std::string> names);

}  // namespace shipdata::desk
