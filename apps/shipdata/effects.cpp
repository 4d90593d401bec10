// shipdata effects: which effect files of the effect folder the datasets use, and which they do not.
#include <string>
#include <vector>

#include "command.h"
#include "desk/effect_lister.h"
#include "desk/exporter.h"
#include "desk/loader.h"

namespace shipdata::app {

namespace {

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
  desk::DeskContext context = DiscoverContext(desk::RootVariant::DatabaseTool, tool);
  context.out().print(desk::kDatabaseToolStartUp);
  desk::DatasetLoader loader(context);
  desk::ListAllUsedVFX([&](const std::string& name) { return dataset::Value(loader.Load(name)); }, effect_root,
                       context.out());
  return kExitOk;
}

}  // namespace shipdata::app
