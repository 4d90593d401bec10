// shipdata root: where the client root and the project's main folders are.
#include "command.h"

namespace shipdata::app {

int RunRoot(const Invocation& invocation) {
  if (int code = CheckRoot(invocation, desk::RootVariant::ProjectRoot); code != kExitOk) return code;
  DiscoverContext(desk::RootVariant::ProjectRoot, invocation);
  return kExitOk;
}

}  // namespace shipdata::app
