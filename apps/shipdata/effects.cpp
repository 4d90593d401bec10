// shipdata effects: which effect files of the effect folder the datasets use, and which they do not.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "command.h"
#include "desk/effect_lister.h"
#include "desk/exporter.h"
#include "desk/loader.h"

namespace shipdata::app {

namespace {

// Takes the effect folder option out of the arguments and hands the rest to the area check and to
// root discovery. Both folders are checked before discovery prints its lines, and no lock is
// taken. The lister then gets its datasets through a callback on one loader.
constexpr std::string_view kEffectRootOption = "--effect-root=";

}  // namespace

int RunEffects(const Invocation& invocation) {
  Invocation tool = invocation;
  std::string effect_root(desk::kDefaultEffectRoot);
  tool.args.clear();
  for (const std::string& arg : invocation.args) {
    if (arg.starts_with(kEffectRootOption))
      effect_root = arg.substr(kEffectRootOption.size());
    else
      tool.args.push_back(arg);
  }
  if (int code = CheckArea(tool, desk::RootVariant::DatabaseTool, nullptr); code != kExitOk) return code;
  std::string effect_folder = effect_root;
  // Only the copy for the folder test is changed, since a backslash separates no folders on Linux:
  // "Assets\FX" is tested as "Assets/FX", while the lister gets the root as given.
  std::replace(effect_folder.begin(), effect_folder.end(), '\\', '/');
  std::error_code ec;
  if (!std::filesystem::is_directory(effect_folder, ec)) {
    ReportError(invocation, "no effect root " + effect_root + " (give it with --effect-root=FOLDER)");
    return kExitFailure;
  }
  desk::DeskContext context = DiscoverContext(desk::RootVariant::DatabaseTool, tool);
  context.out().print(desk::kDatabaseToolStartUp);
  desk::DatasetLoader loader(context);
  desk::ListAllUsedVFX([&](const std::string& name) { return dataset::Value(loader.Load(name)); }, effect_root,
                       context.out());
  return kExitOk;
}

}  // namespace shipdata::app
