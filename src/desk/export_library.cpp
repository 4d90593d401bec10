#include "desk/export_library.h"

#include "desk/csharp_gen.h"
#include "desk/localize.h"
#include "desk/localize_desk.h"
#include "desk/trim.h"

namespace shipdata::desk {

DeskExportLibrary::DeskExportLibrary(const DeskContext& context) : context_(context), loader_(context_) {}

void DeskExportLibrary::Prefetch(const std::vector<std::string>& names) { loader_.Prefetch(names); }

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
  if (!desk::TrimDatasetFile(dataset::Value(table), &exclude, context_.out(), &stored)) return false;
  // The reload that follows registers the trimmed copy rather than parsing the file it was written to.
  if (!loader_.RanAsCode(name) && ReadsBackEqual(stored.trimmed))
    loader_.Expect(std::move(stored.path), std::move(stored.bytes), std::move(stored.trimmed));
  return true;
}

bool DeskExportLibrary::GenCSharpDefine(const ExportCall& call) {
  CSharpDefineOptions options;
  options.datasetName = call.class_name;
  options.containId = call.contain_id;
  options.needCache = call.need_cache;
  options.tofile = true;
  options.gcCache = call.gc_cache;
  dataset::TableRef table = Registered(call.dataset);
  dataset::Value dataset = table ? dataset::Value(table) : dataset::Value();
  // A dataset the generator cannot describe is reported and the run goes on; a class file that cannot be
  // stored stops it.
  return desk::GenCSharpDefine(dataset, options, context_.folders.database_code_root, context_.out()) !=
         GenResult::WriteFailed;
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
