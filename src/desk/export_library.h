// The exporter's operations bound to the desk loader, the trimmer, the reader-class generator and the
// localization pass.
#pragma once

#include "desk/context.h"
#include "desk/exporter.h"
#include "desk/loader.h"

namespace shipdata::desk {

class DeskExportLibrary : public ExportLibrary {
 public:
  explicit DeskExportLibrary(const DeskContext& context);

  // Reads the datasets ahead; the reader class of each dataset's first call, when no trim comes first, is
  // rendered by the thread that read it, and the call uses it when it meets that very table.
  void Prefetch(const std::vector<std::string>& names, const std::vector<ExportCall>& calls) override;
  bool Load(const std::string& name) override;
  bool Reload(const std::string& name) override;
  bool TrimDatasetFile(const std::string& name, const std::vector<std::string>& columns) override;
  bool GenCSharpDefine(const ExportCall& call) override;
  std::vector<RegistryEntry> RegistryEntries() const override;
  bool ExportDatabaseLocalText() override;

  DatasetLoader& loader() { return loader_; }

 private:
  // The registry entry of `name` (what the export list hands on), or null.
  dataset::TableRef Registered(const std::string& name) const;

  DeskContext context_;
  DatasetLoader loader_;
};

}  // namespace shipdata::desk
