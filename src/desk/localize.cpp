#include "desk/localize.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <thread>

#include "common/files.h"
#include "dataset/parser.h"
#include "dataset/serializer.h"
#include "desk/bank_csv.h"
#include "desk/csharp_gen.h"
#include "desk/trim.h"
#include "text/strings.h"

namespace shipdata::desk {

namespace fs = std::filesystem;
using dataset::Kind;
using dataset::Table;
using dataset::TableRef;
using dataset::Value;

namespace {

const std::string kRule(53, '-');

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// A key as the pass's "%s" prints it: texts as they are, numbers in the standard number text.
std::string KeyText(const Value& key) {
  if (key.is_text()) return key.as_text();
  if (key.is_number()) return dataset::StandardNumberText(key.as_number());
  if (key.is_boolean()) return key.as_boolean() ? "true" : "false";
  return dataset::KindName(key.kind());
}

std::string Format(const char* format, auto... args) {
  int n = std::snprintf(nullptr, 0, format, args...);
  std::string out(static_cast<std::size_t>(n), '\0');
  std::snprintf(out.data(), out.size() + 1, format, args...);
  return out;
}

std::string PathText(const fs::path& path) { return path.generic_string(); }

// The comment of a TextDef line ends at a line break; C# also breaks lines at U+0085, U+2028 and U+2029,
// which the file form's escapes leave as raw bytes, so those are written as \u escapes.
std::string CommentText(std::string_view text) {
  std::string quoted = dataset::EncodeEscapeString(text);
  std::string out;
  out.reserve(quoted.size());
  for (std::size_t i = 0; i < quoted.size(); ++i) {
    std::string_view rest(quoted.data() + i, quoted.size() - i);
    if (rest.starts_with("\xE2\x80\xA8")) { out += "\\u2028"; i += 2; continue; }
    if (rest.starts_with("\xE2\x80\xA9")) { out += "\\u2029"; i += 2; continue; }
    if (rest.starts_with("\xC2\x85")) { out += "\\u0085"; i += 1; continue; }
    out.push_back(quoted[i]);
  }
  return out;
}

// Reads the bank table file as data, never as code: slot keys 0..524287 holding texts; anything else in it
// is skipped. False when there is no such file or it is not data (the saved bank CSV is the start then).
bool createStringBank(const std::string& path, StringBank& bank, Console& console) {
  auto text = ReadFile(path);
  if (!text) return false;
  dataset::ParseResult parsed = dataset::ParseChunk(*text, path);
  if (parsed.status != dataset::ParseStatus::Ok) return false;
  console.print("load string bank: " + path);
  if (!parsed.value.is_table()) return true;
  const Table& table = *parsed.value.as_table();
  auto take = [&](double key, const Value& value) {
    if (value.is_text() && dataset::IsIntegerKey(key) && key >= 0 && key < StringBank::MaxStringBankBinSize)
      bank.Set(static_cast<std::uint32_t>(key), value.as_text());
  };
  for (std::size_t i = 0; i < table.array().size(); ++i) take(static_cast<double>(i + 1), table.array()[i]);
  for (const auto& [key, value] : table.entries())
    if (key.is_number()) take(key.as_number(), value);
  return true;
}

}  // namespace

fs::path LocalizeContext::AreaFolder() const { return root / "Assets" / "Shipdata" / "Database" / area; }
std::string LocalizeContext::AreaFolderText() const {
  return PathText(root) + "/Assets/Shipdata/Database/" + area;
}
fs::path LocalizeContext::HelpSourceFolder() const { return root / "Assets" / "ToolOutput" / "Help"; }
fs::path LocalizeContext::HelpIdFolder() const { return root / "Assets" / "Shipdata" / "Help"; }
fs::path LocalizeContext::HelpListFile() const { return root / "Assets" / "Shipdata" / "FileRoot" / "Help.fls"; }
std::string LocalizeContext::TextDefPathText() const {
  return AreaFolderText() + "/../../../Plugins/Client/Misc/Localization/TextDef.cs";
}
std::string LocalizeContext::BankTableFileText() const { return AreaFolderText() + "/_LocaleText.lua"; }
std::string LocalizeContext::BankCsvText() const { return AreaFolderText() + "/_LocaleText.csv"; }

const std::vector<std::string>& FileExcludes() {
  static const std::vector<std::string> excludes{"_LocaleText", "Chinese",         "Korean",
                                                 "English",     "Traditional",     "offstringlogin",
                                                 "offstringingame", "modelInfo",   "RoleAnimEventBank"};
  return excludes;
}

bool IsLanguageSupported(std::string_view name) {
  const auto& all = AllSupportedLanguages();
  return std::find(all.begin(), all.end(), name) != all.end();
}

std::vector<std::string> scanAllFileNames(const fs::path& area_folder) {
  std::vector<std::string> names;
  const auto& excludes = FileExcludes();
  for (const std::string& rel : ListFilesRecursive(area_folder)) {
    // Datasets are loaded by bare name from the area folder itself, so files of sub-folders are not
    // datasets of this area (loading them by name would reach another file).
    if (rel.find('/') != std::string::npos) continue;
    if (rel.size() <= 4 || !rel.ends_with(".lua")) continue;
    std::string name = rel.substr(0, rel.size() - 4);
    if (std::find(excludes.begin(), excludes.end(), name) != excludes.end()) continue;
    names.push_back(std::move(name));
  }
  return names;
}

std::vector<std::string> scanAllTxtFileNames(const fs::path& help_folder) {
  std::vector<std::string> files;
  for (std::string& rel : ListFilesRecursive(help_folder))
    if (rel.ends_with(".txt")) files.push_back(std::move(rel));
  return files;
}

namespace {

// One walk over a record and its nested tables. The buffers are shared by the whole walk so a dataset's
// records reuse them: `replaced` holds one table's changes at a time, `nested` a stack of tables still to
// visit (each level visits its own range of it).
struct LocalizeWalk {
  bool all_texts;
  StringBank& bank;
  std::vector<TextDefEntry>* text_defs;
  Console& console;
  bool* bank_grew;
  std::vector<std::pair<Value, std::string>> replaced;
  std::vector<TableRef> nested;

  void Visit(const Value& id, const Value& key, const Value& value) {
    if (value.is_table()) {
      nested.push_back(value.as_table());
      return;
    }
    if (!value.is_text()) return;
    const dataset::TextView text = value.as_text();
    if (!all_texts && !value.has_high_byte()) return;
    if (!text.empty() && text[0] == LanguageLeadingTag) {
      // A reference written by an earlier pass stays: banking it again would make a reference to a
      // reference and lose the text behind it.
      if (auto slot = ParseTextRef(text); slot && bank.Find(*slot)) {
        if (text_defs) text_defs->push_back({id, *slot, *bank.Find(*slot)});
        return;
      }
      console.print("invalid leading character for localized text! key, value: " + KeyText(key) + ", " + text);
      console.pause();
    }
    bool existed = false;
    auto slot = addStringToBank(bank, text, &existed);
    if (!slot)
      throw LocalizeError(Format("the string bank is full (%u slots); cannot add the text of key %s",
                                 StringBank::MaxStringBankBinSize, KeyText(key).c_str()));
    if (existed)
      console.print("");
    else if (bank_grew)
      *bank_grew = true;
    if (text_defs) text_defs->push_back({id, *slot, text});
    replaced.emplace_back(key, TextRef(*slot));
  }

  bool Record(const Value& id, Table& record) {
    const std::size_t first_nested = nested.size();
    replaced.clear();
    for (std::size_t i = 0; i < record.array().size(); ++i)
      Visit(id, Value(static_cast<double>(i + 1)), record.array()[i]);
    for (const auto& [key, value] : record.entries()) Visit(id, key, value);

    bool changed = !replaced.empty();
    for (auto& [key, text] : replaced) record.set(key, Value(std::move(text)));
    const std::size_t end_nested = nested.size();
    // Nested tables push their own after `end_nested`; this level's stay where they are.
    for (std::size_t i = first_nested; i < end_nested; ++i) {
      TableRef table = nested[i];
      changed = Record(Value(0.0), *table) || changed;
    }
    nested.resize(first_nested);
    return changed;
  }
};

}  // namespace

namespace {

// True when a text under `table` (nested tables included) has a byte above 127. It only reads: no value is
// copied, so no share count changes and several threads may read one dataset at once.
bool AnyHighByteText(const Table& table) {
  for (const Value& value : table.array())
    if ((value.is_text() && value.has_high_byte()) || (value.is_table() && AnyHighByteText(*value.as_table())))
      return true;
  for (const auto& [key, value] : table.entries())
    if ((value.is_text() && value.has_high_byte()) || (value.is_table() && AnyHighByteText(*value.as_table())))
      return true;
  return false;
}

unsigned ScanThreads() { return std::min<unsigned>(8, std::max(1u, std::thread::hardware_concurrency())); }

std::vector<const Table*> RecordsOf(const Table& dataset) {
  std::vector<const Table*> records;
  for (const Value& value : dataset.array())
    if (value.is_table()) records.push_back(value.as_table().get());
  for (const auto& [key, value] : dataset.entries())
    if (value.is_table()) records.push_back(value.as_table().get());
  return records;
}

// Whether a record of `dataset` holds such a text; outside AllLocalizeFiles a dataset without one gives the
// pass nothing to bank and nothing to print. The records of a large dataset are read on several threads.
bool RecordsHoldHighByteText(const Table& dataset) {
  std::vector<const Table*> records = RecordsOf(dataset);
  constexpr std::size_t kBatch = 256;
  unsigned threads = ScanThreads();
  threads = static_cast<unsigned>(std::min<std::size_t>(threads, records.size() / kBatch));
  std::atomic<bool> found{false};
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t from; !found && (from = next.fetch_add(kBatch)) < records.size();)
      for (std::size_t i = from; i < std::min(records.size(), from + kBatch) && !found; ++i)
        if (AnyHighByteText(*records[i])) found = true;
  };
  std::vector<std::thread> workers;
  for (unsigned t = 1; t < threads; ++t) workers.emplace_back(work);
  work();
  for (std::thread& w : workers) w.join();
  return found;
}

// RecordsHoldHighByteText of several datasets at once, each on one thread.
std::map<const Table*, bool> RecordsHoldHighByteTexts(const std::vector<TableRef>& datasets) {
  std::vector<char> holds(datasets.size(), 0);
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i; (i = next.fetch_add(1)) < datasets.size();) {
      bool found = false;
      for (const Table* record : RecordsOf(*datasets[i]))
        if ((found = AnyHighByteText(*record))) break;
      holds[i] = found;
    }
  };
  unsigned threads = static_cast<unsigned>(std::min<std::size_t>(ScanThreads(), datasets.size()));
  std::vector<std::thread> workers;
  for (unsigned t = 1; t < threads; ++t) workers.emplace_back(work);
  work();
  for (std::thread& w : workers) w.join();
  std::map<const Table*, bool> out;
  for (std::size_t i = 0; i < datasets.size(); ++i) out.emplace(datasets[i].get(), holds[i] != 0);
  return out;
}

}  // namespace

bool localizeRecord(const Value& id, Table& record, bool all_texts, StringBank& bank,
                    std::vector<TextDefEntry>* text_defs, Console& console, bool* bank_grew) {
  LocalizeWalk walk{all_texts, bank, text_defs, console, bank_grew, {}, {}};
  return walk.Record(id, record);
}

std::string TextDefText(const std::vector<TextDefEntry>& entries, Console& console, bool* ok) {
  std::string out =
      "\xEF\xBB\xBF//This file generated by LocalizeDatabase, if you have any questions please contant to "
      "tobrel.\nnamespace Locale {\n\tpublic enum TextDef {\n";
  std::set<std::string> seen;
  for (const TextDefEntry& e : entries) {
    std::string name = KeyText(e.id);
    if (!IsIdentifier(name) || IsCSharpKeyword(name) || !seen.insert(name).second) {
      console.print("TextDef: member name \"" + name + "\" is not a unique C# identifier; entry left out: " +
                    dataset::EncodeEscapeString(e.text));
      if (ok) *ok = false;
      continue;
    }
    out += "\t\t" + name + " = " + std::to_string(e.slot) + ",//" + CommentText(e.text) + "\n";
  }
  out += "\t}\n}\n";
  return out;
}

namespace {

// The writes of a pass, in the order they must reach the disk. Printing only, each runs at once, so the
// printed text keeps its place among the pass's other lines.
class PendingWrites {
 public:
  explicit PendingWrites(bool tofile) : tofile_(tofile) {}
  // Queues the write of `target` (in front of the others with `first`); printing only, runs it now.
  bool Add(const fs::path& target, std::function<bool()> write, bool first = false) {
    if (!tofile_) return write();
    writes_.insert(first ? writes_.begin() : writes_.end(), {target, std::move(write)});
    return true;
  }
  // Runs the writes in order, after checking that no target is read-only (so such a target stops the
  // pass before any file changed); stops at the first that fails. Every failure has been printed.
  bool Run(Console& console) {
    for (const auto& [target, write] : writes_)
      if (std::string problem = ReadOnlyProblem(target); !problem.empty()) {
        console.print(problem);
        return false;
      }
    for (const auto& [target, write] : writes_)
      if (!write()) return false;
    return true;
  }

 private:
  bool tofile_;
  std::vector<std::pair<fs::path, std::function<bool()>>> writes_;
};

// Stores `bytes` at `path` (creating its folder); false after printing why.
bool StoreFile(Console& console, const fs::path& path, const std::string& bytes) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  std::string error;
  if (WriteFileAtomic(path, bytes, &error)) return true;
  console.print(error);
  return false;
}

// Makes TextDef's text now (its messages belong to this point of the pass) and queues the file.
bool WriteTextDef(LocalizeContext& context, const std::vector<TextDefEntry>& entries, bool tofile,
                  PendingWrites& writes) {
  Console& console = *context.console;
  if (!tofile) {
    console.print("dump string in code:");
    console.print(kRule);
    for (const TextDefEntry& e : entries)
      console.print(KeyText(e.id) + ", " + std::to_string(e.slot) + ", " + e.text);
    console.print(kRule);
    return true;
  }
  std::string path = context.TextDefPathText();
  std::error_code ec;
  if (fs::exists(path, ec)) console.print("remove file: " + path);
  bool ok = true;
  std::string text = TextDefText(entries, console, &ok);
  fs::path target = fs::path(path).lexically_normal();
  writes.Add(target, [&console, target, text = std::move(text)] { return StoreFile(console, target, text); });
  return ok;
}

// Gives one help text its slot and, with `tofile`, its id file. False when the pass must stop.
bool AddStrinfIdToHelpTxt(LocalizeContext& context, const std::string& rel, StringBank& bank, bool tofile,
                          bool* bank_grew, PendingWrites& writes) {
  Console& console = *context.console;
  fs::path path = context.HelpSourceFolder() / rel;
  std::string error;
  auto bytes = ReadFile(path, &error);
  if (!bytes) {
    console.print(error);
    return false;
  }
  // Read in text mode as the desk does: CR LF is LF.
  std::string text;
  text.reserve(bytes->size());
  for (std::size_t i = 0; i < bytes->size(); ++i)
    if (!((*bytes)[i] == '\r' && i + 1 < bytes->size() && (*bytes)[i + 1] == '\n')) text.push_back((*bytes)[i]);
  if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
  bool existed = false;
  auto slot = addStringToBank(bank, text, &existed);
  if (!slot) throw LocalizeError("the string bank is full; cannot add the help text " + PathText(path));
  if (existed)
    console.print("");
  else
    *bank_grew = true;
  if (!tofile) {
    console.print("help: " + PathText(path) + " -> " + std::to_string(*slot));
    return true;
  }
  // Only the help folder's own "ToolOutput" becomes "Shipdata"; the rest of the path stays.
  fs::path id_file = context.HelpIdFolder() / rel;
  writes.Add(id_file, [&console, id_file, id = std::to_string(*slot)] { return StoreFile(console, id_file, id); });
  return true;
}

void dumpStringBank(const StringBank& bank, Console& console) {
  console.print("dump database local string bank begin...");
  for (const auto& [slot, text] : bank.Sorted()) console.print("\t[" + std::to_string(slot) + "] = " + *text);
  console.print("dump database local string bank end.");
}

bool saveStringBankCSV(LocalizeContext& context, const StringBank& bank, bool tofile) {
  Console& console = *context.console;
  if (!tofile) {
    dumpStringBank(bank, console);
    return true;
  }
  std::string error;
  if (!WriteStringBankCSV(context.AreaFolder() / "_LocaleText.csv", bank.Sorted(), &error)) {
    console.print(error);
    return false;
  }
  return true;
}

}  // namespace

bool ExportDatabaseLocalText(LocalizeContext& context, bool tofile, bool from_table_file) {
  Console& console = *context.console;
  StringBank bank;
  try {
    // With `new` the bank starts from the table file; nothing of this system writes that file, so without
    // one (or with one that is not data) the saved bank CSV is the start, else a second run would drop
    // every earlier text.
    bool loaded = from_table_file && createStringBank(context.BankTableFileText(), bank, console);
    if (!loaded) {
      fs::path csv = context.AreaFolder() / "_LocaleText.csv";
      std::error_code ec;
      if (fs::exists(csv, ec)) {
        console.print("load string bank: " + context.BankCsvText());
        std::string error;
        if (!loadStringBankCSV(csv, bank, &error)) {
          console.print(error);
          return false;
        }
      }
    }

    // Every dataset is loaded and localized in memory before any file is written, and the bank is stored
    // before the files that refer to it: a failure or a kill at any point leaves each dataset either as it
    // was or referring to slots that the stored bank holds.
    bool dirty = false;
    bool bank_grew = false;
    bool ok = true;
    PendingWrites writes(tofile);
    const std::vector<std::string> names = scanAllFileNames(context.AreaFolder());
    // The datasets registered already are looked through for such texts up front, several at once (the
    // look only reads, and a walk never adds such a text); each is still loaded in its place below, and
    // the answer is taken for the very table that load gives.
    std::vector<TableRef> registered;
    if (context.services.loaded)
      for (const std::string& name : names)
        if (TableRef t = context.services.loaded(name)) registered.push_back(std::move(t));
    const std::map<const Table*, bool> scanned = RecordsHoldHighByteTexts(registered);
    for (const std::string& name : names) {
      console.print("DatabaseTool.Load :" + name);
      TableRef dataset = context.services.load(name);
      if (!dataset) return false;
      const auto& all_texts = AllLocalizeFiles();
      bool is_strings = name == StringInCode;
      bool localize_all = std::find(all_texts.begin(), all_texts.end(), name) != all_texts.end();
      std::vector<TextDefEntry> text_defs;
      LocalizeWalk walk{localize_all, bank, is_strings ? &text_defs : nullptr, console, &bank_grew, {}, {}};
      bool changed = false;
      auto known = scanned.find(dataset.get());
      if (localize_all || (known != scanned.end() ? known->second : RecordsHoldHighByteText(*dataset))) {
        for (std::size_t i = 0; i < dataset->array().size(); ++i) {
          const Value& record = dataset->array()[i];
          if (record.is_table())
            changed = walk.Record(Value(static_cast<double>(i + 1)), *record.as_table()) || changed;
        }
        for (const auto& [key, record] : dataset->entries())
          if (record.is_table()) changed = walk.Record(key, *record.as_table()) || changed;
      }
      if (changed) {
        dirty = true;
        const Value& source = dataset->get(Value("__sourcefile"));
        const std::string path = source.is_text() ? source.as_text() : name;
        // The file's first line names the dataset; a name that is no plain name stops the pass here, before
        // the bank or any file is written.
        if (std::string problem = PlainNameProblem(name, path); tofile && !problem.empty()) {
          console.print("TrimDatasetFile: " + problem);
          return false;
        }
        if (!writes.Add(path, [&context, dataset, tofile] { return context.services.trim_file(dataset, {}, tofile); }))
          return false;
      }
      if (is_strings && !WriteTextDef(context, text_defs, tofile, writes)) ok = false;
    }

    std::string help_list = "100, 100000";
    for (const std::string& rel : scanAllTxtFileNames(context.HelpSourceFolder())) {
      if (!AddStrinfIdToHelpTxt(context, rel, bank, tofile, &bank_grew, writes)) return false;
      help_list += "\n" + rel;
    }
    writes.Add(context.HelpListFile(), [&console, list = context.HelpListFile(), text = ToCrLf(help_list)] {
      return StoreFile(console, list, text);
    });

    // The bank is saved whenever it gained a text, help texts included, so every id written resolves; it
    // is the first file written.
    if (dirty || bank_grew) {
      if (!writes.Add(context.BankCsvText(),
                      [&context, &bank, tofile] { return saveStringBankCSV(context, bank, tofile); }, true))
        return false;
    } else {
      console.print("\nThere is no locale text be created.\n");
    }
    if (!writes.Run(console)) return false;
    console.print("ExportDatabaseLocalText done.");
    return ok;
  } catch (const LocalizeError& e) {
    console.print(e.what());
    return false;
  }
}

bool LocalizeDatabase(LocalizeContext& context, std::string_view locale, bool tofile) {
  Console& console = *context.console;
  if (locale.size() < 2) return true;
  std::string code = Lower(locale);
  if (!IsLanguageSupported(code)) {
    console.print("invalid language type: " + code);
    return true;
  }
  console.print("current language: " + code);
  std::vector<std::string> exclude;
  for (const std::string& other : AllSupportedLanguages())
    if (other != code) exclude.push_back("@%a+.*_(" + other + ")$");
  for (const std::string& name : scanAllFileNames(context.AreaFolder())) {
    TableRef dataset = context.services.reload(name);
    if (!dataset) return false;
    if (!context.services.trim_file(dataset, exclude, tofile)) return false;
  }
  return true;
}

}  // namespace shipdata::desk
