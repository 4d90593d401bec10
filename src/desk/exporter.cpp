/*
 * Drives a whole export run against an ExportLibrary and turns the outcome into an exit code.
 * RunExporter prints the start-up lines and makes the library; RunExportCalls then prefetches,
 * carries out the calls in order, checks the registry and starts the localization pass. The first
 * library step that returns false ends the run.
 */
#include "desk/exporter.h"

#include <algorithm>
#include <set>

#include "desk/localize.h"
#include "text/strings.h"

namespace shipdata::desk {

namespace {

// The generator works on the registered table, so a trimmed file must be reloaded before
// GenCSharpDefine. A call with trimmed columns takes this path whatever its load mode.
bool RunCall(ExportLibrary& library, const ExportCall& call) {
  if (!call.trimmed_columns.empty()) {
    if (!library.Load(call.dataset)) return false;
    if (!library.TrimDatasetFile(call.dataset, call.trimmed_columns)) return false;
    if (!library.Reload(call.dataset)) return false;
  } else if (call.load == LoadMode::Reload) {
    if (!library.Reload(call.dataset)) return false;
  } else {
    if (!library.Load(call.dataset)) return false;
  }
  return library.GenCSharpDefine(call);
}

}  // namespace

std::vector<std::string> RegistryListing(std::vector<std::string> names) {
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    std::string ua = text::Upper(a), ub = text::Upper(b);
    // Names equal but for case fall back to byte order, which keeps the result the same for any
    // input order.
    return ua != ub ? ua < ub : a < b;
  });
  std::vector<std::string> lines;
  std::string group;
  for (const std::string& name : names) {
    std::string first = text::Upper(std::string_view(name).substr(0, 1));
    // arena, Buff and bloom give the lines A, arena, B, bloom, Buff; the empty test makes sure the
    // first name gets a heading.
    if (lines.empty() || first != group) {
      group = first;
      lines.push_back(first + "\t");
    }
    lines.push_back("\t" + name);
  }
  return lines;
}

std::vector<std::string> DatasetsRead(const std::vector<ExportCall>& calls) {
  std::set<std::string> loaded, rewritten;
  std::vector<std::string> names;
  for (const ExportCall& call : calls) {
    bool reads = call.trimmed_columns.empty() && call.load == LoadMode::Reload;
    // insert stands left of || because it must run each time to record the name; a Reload of a
    // dataset already loaded still counts as a read.
    reads = loaded.insert(call.dataset).second || reads;
    if (reads && !rewritten.count(call.dataset)) names.push_back(call.dataset);
    // Added after the test, so the load that comes before the trim is itself listed.
    if (!call.trimmed_columns.empty()) rewritten.insert(call.dataset);
  }
  return names;
}

bool RunExportCalls(ExportLibrary& library, const std::vector<ExportCall>& calls, Console& console) {
  library.Prefetch(DatasetsRead(calls), calls);
  for (const ExportCall& call : calls)
    if (!RunCall(library, call)) return false;
  console.print(">>>>>\n");

  std::vector<RegistryEntry> entries = library.RegistryEntries();
  std::vector<std::string> names;
  for (const RegistryEntry& entry : entries) names.push_back(entry.name);
  // The registry's own order is not fixed; the warnings follow the listing's order so runs compare.
  std::vector<std::string> order = RegistryListing(names);
  for (const std::string& line : order) {
    // Headings are passed over by their missing leading tab. A key 0 is reported without stopping
    // the run.
    if (line.empty() || line[0] != '\t') continue;
    std::string name = line.substr(1);
    for (const RegistryEntry& entry : entries)
      if (entry.name == name && entry.is_table && entry.has_key_zero)
        console.print("table key must not be 0!! name = " + name);
  }
  for (const std::string& line : order) console.print(line);
  console.print(">>>>>\n");
  return library.ExportDatabaseLocalText();
}

int RunExporter(const RootInput& input, const ExportLibraryFactory& make_library, Console& console,
                const std::vector<ExportCall>& calls, std::unique_ptr<ExportLibrary>* keep) {
  ClientFolders folders = DiscoverRoot(RootVariant::DatabaseExporter, input, console);
  // Requiring the two modules runs their own discovery from the same command line.
  DiscoverRoot(RootVariant::DatabaseTool, input, console);
  console.print(kDatabaseToolStartUp);
  DiscoverRoot(RootVariant::LocalizeDatabase, input, console);
  if (IsLanguageSupported(folders.area)) console.print("current language: " + folders.area);
  console.print("DatabaseRoot:" + folders.database_root);

  std::unique_ptr<ExportLibrary> library = make_library(folders);
  if (!library) return 1;
  int code = RunExportCalls(*library, calls, console) ? 0 : 1;
  // The library is handed over after a failed run too, with what it had loaded by then.
  if (keep) *keep = std::move(library);
  return code;
}

}  // namespace shipdata::desk
