// shipdata export: the exporter's whole desk run over one data area.
#include <memory>

#include "command.h"
#include "desk/export_library.h"
#include "desk/exporter.h"

namespace shipdata::app {

int RunExport(const Invocation& invocation) {
  desk::RootInput input{desk::CurrentFolder(), invocation.args};
  return desk::RunExporter(
      input,
      [&](const desk::ClientFolders& folders) {
        desk::DeskContext context;
        context.folders = folders;
        context.console = invocation.console;
        return std::make_unique<desk::DeskExportLibrary>(context);
      },
      *invocation.console);
}

}  // namespace shipdata::app
