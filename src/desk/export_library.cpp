#include "desk/export_library.h"

#include <map>
#include <memory>
#include <optional>

#include "desk/csharp_gen.h"
#include "desk/localize.h"
#include "desk/localize_desk.h"
#include "desk/trim.h"

namespace shipdata::desk {

DeskExportLibrary::DeskExportLibrary(const DeskContext& context) : context_(context), loader_(context_) {}

namespace {

CSharpDefineOptions OptionsOf(const ExportCall& call) {
  CSharpDefineOptions options;
  options.datasetName = call.class_name;
  options.containId = call.contain_id;
  options.needCache = call.need_cache;
  options.tofile = true;
  options.gcCache = call.gc_cache;
  return options;
}

bool SameClassCall(const ExportCall& a, const ExportCall& b) {
  return a.dataset == b.dataset && a.class_name == b.class_name && a.contain_id == b.contain_id &&
         a.need_cache == b.need_cache && a.gc_cache == b.gc_cache;
}

// What the first call of a dataset does to the table its load registers, done ahead: the reader class, or
// the trimmed copy and its text when the call trims the file first.
struct RenderedAhead {
  ExportCall call;
  std::optional<ReaderClass> cls;
  std::optional<TrimmedText> trim;
};

}  // namespace

void DeskExportLibrary::Prefetch(const std::vector<std::string>& names, const std::vector<ExportCall>& calls) {
  // The first call of each dataset; one that trims the file first registers another table.
  auto first = std::make_shared<std::map<std::string, ExportCall>>();
  for (const ExportCall& call : calls) first->try_emplace(call.dataset, call);
  loader_.Prefetch(names, 0, [first](const std::string& name, const dataset::TableRef& table) -> std::shared_ptr<void> {
    auto call = first->find(name);
    if (call == first->end()) return nullptr;
    auto ahead = std::make_shared<RenderedAhead>();
    ahead->call = call->second;
    if (!call->second.trimmed_columns.empty()) {
      ExcludeKeys exclude = ExcludeKeysOf(call->second.trimmed_columns);
      ahead->trim = TrimmedTextOf(dataset::Value(table), &exclude);  // a faulty pattern: the call meets it
      return ahead;
    }
    // Only a class whose rendering printed nothing is kept: the call prints in its own place.
    Console quiet = Console::Capturing();
    ahead->cls = RenderReaderClass(dataset::Value(table), OptionsOf(call->second), quiet);
    if (!ahead->cls || !quiet.log().empty()) return nullptr;
    return ahead;
  });
}

bool DeskExportLibrary::Load(const std::string& name) {
  try {
    loader_.Load(name);
    return true;
  } catch (const LoadError&) {
    return false;  // the loader has printed what failed
  }
}

bool DeskExportLibrary::Reload(const std::string& name) {
  try {
    loader_.Reload(name);
    return true;
  } catch (const LoadError&) {
    return false;
  }
}

dataset::TableRef DeskExportLibrary::Registered(const std::string& name) const {
  const dataset::TableRef& database = loader_.Database();
  if (!database) return nullptr;
  const dataset::Value& entry = database->get(std::string_view(name));
  return entry.is_table() ? entry.as_table() : nullptr;
}

bool DeskExportLibrary::TrimDatasetFile(const std::string& name, const std::vector<std::string>& columns) {
  dataset::TableRef table = loader_.Loaded(name);
  if (!table) return false;
  ExcludeKeys exclude = ExcludeKeysOf(columns);
  TrimmedFile stored;
  std::optional<TrimmedText> made;
  if (auto ahead = std::static_pointer_cast<RenderedAhead>(loader_.TakePrepared(name, table.get()));
      ahead && ahead->trim && ahead->call.trimmed_columns == columns)
    made = std::move(ahead->trim);
  if (!desk::TrimDatasetFile(dataset::Value(table), &exclude, context_.out(), &stored, made ? &*made : nullptr))
    return false;
  // The reload that follows registers the trimmed copy rather than parsing the file it was written to.
  if (!loader_.RanAsCode(name) && ReadsBackEqual(stored.trimmed))
    loader_.Expect(std::move(stored.path), std::move(stored.bytes), std::move(stored.trimmed));
  return true;
}

bool DeskExportLibrary::GenCSharpDefine(const ExportCall& call) {
  CSharpDefineOptions options = OptionsOf(call);
  dataset::TableRef table = Registered(call.dataset);
  const std::string& code_root = context_.folders.database_code_root;
  if (auto ahead = std::static_pointer_cast<RenderedAhead>(loader_.TakePrepared(call.dataset, table.get()));
      ahead && ahead->cls && SameClassCall(ahead->call, call))
    return WriteReaderClass(*ahead->cls, options, code_root, context_.out()) != GenResult::WriteFailed;
  dataset::Value dataset = table ? dataset::Value(table) : dataset::Value();
  // A dataset the generator cannot describe is reported and the run goes on; a class file that cannot be
  // stored stops it.
  return desk::GenCSharpDefine(dataset, options, code_root, context_.out()) != GenResult::WriteFailed;
}

std::vector<RegistryEntry> DeskExportLibrary::RegistryEntries() const {
  std::vector<RegistryEntry> out;
  const dataset::TableRef& database = loader_.Database();
  if (!database) return out;
  for (const auto& [key, value] : database->entries()) {
    if (!key.is_text()) continue;
    RegistryEntry entry;
    entry.name = key.as_text();
    entry.is_table = value.is_table();
    entry.has_key_zero = entry.is_table && value.as_table()->has(dataset::Value(0));
    out.push_back(std::move(entry));
  }
  return out;
}

bool DeskExportLibrary::ExportDatabaseLocalText() {
  LocalizeContext pass = LocalizeContextOf(loader_);
  // The pass loads every dataset of the area; those the calls left unloaded are read ahead.
  ReadAheadArea(loader_, pass);
  return desk::ExportDatabaseLocalText(pass, true, true);
}

}  // namespace shipdata::desk
