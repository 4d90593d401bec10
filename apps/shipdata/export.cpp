// shipdata export: the exporter's whole desk run over one data area.
#include <memory>

#include "command.h"
#include "desk/export_library.h"
#include "desk/exporter.h"

namespace shipdata::app {

namespace {

// The registry is left to the end of the process: freeing every loaded dataset one by one costs about a
// fifth of the run and gives nothing back to a process that is about to end.
desk::ExportLibrary* left_to_exit = nullptr;

}  // namespace

int RunExport(const Invocation& invocation) {
  AreaLock lock;
  if (int code = CheckArea(invocation, desk::RootVariant::DatabaseExporter, &lock); code != kExitOk) return code;
  desk::RootInput input{desk::CurrentFolder(), invocation.args};
  std::unique_ptr<desk::ExportLibrary> library;
  int code = desk::RunExporter(
      input,
      [&](const desk::ClientFolders& folders) {
        desk::DeskContext context;
        context.folders = folders;
        context.console = invocation.console;
        return std::make_unique<desk::DeskExportLibrary>(context);
      },
      *invocation.console, desk::ExportList(), &library);
  left_to_exit = library.release();
  return code;
}

}  // namespace shipdata::app
