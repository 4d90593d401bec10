// `LocalizeDatabase`: the localization pass (display texts into the string bank, TextDef, help ids and the
// help list) and the language column pass.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/console.h"
#include "dataset/value.h"
#include "desk/string_bank.h"

namespace shipdata::desk {

// What the passes need of the loader and the trimmer; the desk tools bind these to the registry.
struct LocalizeServices {
  // `DatabaseTool.Load` / `DatabaseTool.Reload`: the registered dataset, or null when it failed (the loader
  // has reported it).
  std::function<dataset::TableRef(const std::string& name)> load;
  std::function<dataset::TableRef(const std::string& name)> reload;
  // `DatabaseTool.TrimDatasetFile(dataset, excludeKeys, tofile)`: false when the rewrite failed (reported).
  std::function<bool(const dataset::TableRef& dataset, const std::vector<std::string>& exclude, bool tofile)>
      trim_file;
  // Optional: the dataset already registered under `name` (nothing read or printed), or null.
  std::function<dataset::TableRef(const std::string& name)> loaded;
};

struct LocalizeContext {
  std::filesystem::path root;  // the client root
  std::string area;            // "CHS", ...
  Console* console = nullptr;
  LocalizeServices services;

  std::filesystem::path AreaFolder() const;   // root/Assets/Shipdata/Database/<area>
  std::string AreaFolderText() const;         // the same as the desk prints it, with "/" separators
  std::filesystem::path HelpSourceFolder() const;  // root/Assets/ToolOutput/Help
  std::filesystem::path HelpIdFolder() const;      // root/Assets/Shipdata/Help
  std::filesystem::path HelpListFile() const;      // root/Assets/Shipdata/FileRoot/Help.fls
  std::string TextDefPathText() const;             // area folder + "/../../../Plugins/Client/Misc/Localization/TextDef.cs"
  std::string BankTableFileText() const;           // area folder + "/_LocaleText.lua"
  std::string BankCsvText() const;                 // area folder + "/_LocaleText.csv"
};

inline const std::vector<std::string>& AllSupportedLanguages() {
  static const std::vector<std::string> languages{"chs", "cht", "kor", "eng"};
  return languages;
}
const std::vector<std::string>& FileExcludes();
inline constexpr std::string_view StringInCode = "strings";
// The datasets whose texts are all localized, ASCII ones included.
inline const std::vector<std::string>& AllLocalizeFiles() {
  static const std::vector<std::string> files{std::string(StringInCode)};
  return files;
}
inline constexpr char LanguageLeadingTag = '@';

// True exactly for "chs", "cht", "kor" and "eng".
bool IsLanguageSupported(std::string_view name);

// `ExportDatabaseLocalText(tofile, new)`. `from_table_file` is the `new` flag: start the bank from the bank
// table file (falling back to the saved bank CSV when there is no table file). Returns false when the pass
// stopped or a file could not be written; every failure has been printed.
bool ExportDatabaseLocalText(LocalizeContext& context, bool tofile, bool from_table_file);

// `LocalizeDatabase(locale, tofile)`: keeps one language's columns in every dataset of the area. A locale
// that is no language code only prints its message (the call itself succeeds); false when a dataset did
// not load or could not be rewritten.
bool LocalizeDatabase(LocalizeContext& context, std::string_view locale, bool tofile);

// The dataset names the passes visit: top-level files of the area folder with the script extension, in
// listing order, `FileExcludes` left out.
std::vector<std::string> scanAllFileNames(const std::filesystem::path& area_folder);
// The help text files under the help folder (paths relative to it, ending in ".txt"), in listing order.
std::vector<std::string> scanAllTxtFileNames(const std::filesystem::path& help_folder);

// One record's localization, exposed for tests: replaces its display texts by TextRefs
// in place. `text_defs` collects (id, slot, text) entries for the dataset "strings" (null otherwise).
struct TextDefEntry {
  dataset::Value id;
  std::uint32_t slot;
  std::string text;
};
class LocalizeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
bool localizeRecord(const dataset::Value& id, dataset::Table& record, bool all_texts, StringBank& bank,
                    std::vector<TextDefEntry>* text_defs, Console& console, bool* bank_grew);

// The text of TextDef.cs for the entries; a member whose name is not a usable C# identifier (not a name, a
// keyword, or a repeat) is left out and reported through `console`; `ok` turns false then.
std::string TextDefText(const std::vector<TextDefEntry>& entries, Console& console, bool* ok);

}  // namespace shipdata::desk
