/*
 * Binds the localization passes to a desk loader: each service is a lambda over the loader's
 * registry or the trimmer, and a LoadError becomes a null dataset. The load lambdas hold the
 * loader by reference, so it must outlive the context returned here.
 */
#include "desk/localize_desk.h"

#include "desk/trim.h"

namespace shipdata::desk {

LocalizeContext LocalizeContextOf(DatasetLoader& loader) {
  const DeskContext& desk = loader.context();
  LocalizeContext context;
  context.root = desk.folders.root;
  context.area = desk.folders.area;
  context.console = desk.console;
  context.services.load = [&loader](const std::string& name) -> dataset::TableRef {
    try {
      return loader.Load(name);
    } catch (const LoadError&) {
      return nullptr;  // the loader has printed why
    }
  };
  context.services.reload = [&loader](const std::string& name) -> dataset::TableRef {
    try {
      loader.Reload(name);
      return loader.Loaded(name);
    } catch (const LoadError&) {
      return nullptr;
    }
  };
  context.services.loaded = [&loader](const std::string& name) { return loader.Loaded(name); };
  // Copied out as a pointer, so the lambda below does not refer to the local context once this
  // function has returned.
  Console* console = desk.console;
  context.services.trim_file = [console](const dataset::TableRef& table, const std::vector<std::string>& exclude,
                                         bool tofile) {
    ExcludeKeys keys = ExcludeKeysOf(exclude);
    return TrimDatasetFile(dataset::Value(table), &keys, tofile, *console);
  };
  return context;
}

void ReadAheadArea(DatasetLoader& loader, const LocalizeContext& pass) {
  loader.Prefetch(scanAllFileNames(pass.AreaFolder()));
}

}  // namespace shipdata::desk
