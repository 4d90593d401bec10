// The clienthost program: runs the script layer of a client root in the stand-in host.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/console.h"

namespace shipdata::host {

class Host;

// Exit codes: 0 done; 1 the script root is missing, the start-up chunk failed (no thread started) or a
// thread script could not be started; 2 bad command line; 3 a thread ended on a script error; 4 the
// watchdog stopped a thread.
// `after_frames`, when set, sees the host once the frames ran (tests read its event log).
int RunClientHost(const std::vector<std::string>& args, Console& console,
                  const std::function<void(Host&)>& after_frames = nullptr);

}  // namespace shipdata::host
