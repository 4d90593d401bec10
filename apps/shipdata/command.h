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
  std::vector<std::string> args;   // everything after it (never "--help": the frame answers that)
  Console* console = nullptr;      // the one print sink
};

// Root discovery for `variant` from the current folder and the invocation's arguments; prints its lines.
desk::DeskContext DiscoverContext(desk::RootVariant variant, const Invocation& invocation);

// A line on standard error naming the command, for failures outside the tools' own messages.
void ReportError(const Invocation& invocation, const std::string& message);

}  // namespace shipdata::app
