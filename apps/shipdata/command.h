// The frame every shipdata subcommand runs in. A subcommand is one function in its own file of this folder
// and one line in commands.def.
#pragma once

#include <string>
#include <vector>

#include "common/console.h"
#include "desk/context.h"
#include "desk/root.h"

namespace shipdata::app {

// Exit codes of every subcommand.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // the tool stopped on a failure it reported
inline constexpr int kExitUsage = 2;    // the command line was wrong

struct Invocation {
  std::string command;             // the subcommand's name
  std::string usage;               // its arguments as its help gives them
  std::vector<std::string> args;   // everything after it (never "--help": the frame answers that)
  Console* console = nullptr;      // the one print sink
};

// Root discovery for `variant` from the current folder and the invocation's arguments; prints its lines.
desk::DeskContext DiscoverContext(desk::RootVariant variant, const Invocation& invocation);

// A line on standard error naming the command, for failures outside the tools' own messages.
void ReportError(const Invocation& invocation, const std::string& message);

// The desk lock of one client area, held from a successful Lock to the object's end: one desk run at a time
// rewrites an area's files.
class AreaLock {
 public:
  AreaLock() = default;
  ~AreaLock();
  AreaLock(const AreaLock&) = delete;
  AreaLock& operator=(const AreaLock&) = delete;
  // Takes the lock, waiting a few seconds for a run that holds it; false (reported) when it stays taken or
  // cannot be taken.
  bool Lock(const Invocation& invocation, const std::string& area_folder);

 private:
  std::string path_;
  int fd_ = -1;
};

// The file in the area folder that the desk lock is taken on.
inline constexpr const char* kAreaLockFile = ".shipdata.lock";

// Checks the command line of a command over one area before anything is printed: ROOT and AREA both given
// or both left to discovery (one alone is a usage error), a plain folder name as the area, an existing
// client root and area folder. With `lock`, takes the area's desk lock. Returns kExitOk, or the exit code
// after the failure was reported.
int CheckArea(const Invocation& invocation, desk::RootVariant variant, AreaLock* lock);
// The same for a command over the client root alone: the root must be an existing folder.
int CheckRoot(const Invocation& invocation, desk::RootVariant variant);

}  // namespace shipdata::app
