// The clienthost program: runs the script layer of a client root in the stand-in host.
#pragma once

#include <string>
#include <vector>

#include "common/console.h"

namespace shipdata::host {

// Exit codes: 0 done; 1 the script root is missing, the start-up chunk failed or a thread script could
// not be started; 2 bad command line.
int RunClientHost(const std::vector<std::string>& args, Console& console);

}  // namespace shipdata::host
