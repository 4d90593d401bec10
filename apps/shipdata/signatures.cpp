// shipdata signatures: the protocol signature tables of the message definitions, for the host and for the
// scripts.
#include "command.h"
#include "desk/signatures.h"

namespace shipdata::app {

int RunSignatures(const Invocation& invocation) {
  if (int code = CheckRoot(invocation, desk::RootVariant::NetProtoVergen); code != kExitOk) return code;
  desk::RootInput input{desk::CurrentFolder(), invocation.args};
  desk::SignatureRun run = desk::RunSignatures(input, *invocation.console);
  for (const std::string& error : run.errors) ReportError(invocation, error);
  return run.exit_code == 0 ? kExitOk : kExitFailure;
}

}  // namespace shipdata::app
