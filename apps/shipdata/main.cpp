// shipdata: the desk tool chain, one subcommand per tool.
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "command.h"
#include "desk/loader.h"

namespace shipdata::app {

#define SHIPDATA_COMMAND(name, function, arguments, summary) int function(const Invocation&);
#include "commands.def"
#undef SHIPDATA_COMMAND

namespace {

struct Command {
  const char* name;
  int (*run)(const Invocation&);
  const char* arguments;
  const char* summary;
};

const Command kCommands[] = {
#define SHIPDATA_COMMAND(name, function, arguments, summary) {name, function, arguments, summary},
#include "commands.def"
#undef SHIPDATA_COMMAND
};

bool IsHelp(std::string_view arg) { return arg == "--help" || arg == "-h"; }

void PrintUsage(std::FILE* out) {
  std::fprintf(out, "usage: shipdata <command> [arguments]\n\ncommands:\n");
  for (const Command& c : kCommands) std::fprintf(out, "  %-12s %s\n", c.name, c.summary);
  std::fprintf(out,
               "\nROOT is the client root and AREA the data area; with neither, the root is found from the\n"
               "current folder. Run 'shipdata <command> --help' for one command.\n");
}

// An option is known when the command's usage names it: "[--name]", or "[--name=..." for one with a value.
bool IsKnownOption(const Command& c, std::string_view arg) {
  std::size_t equals = arg.find('=');
  std::string usage = equals == std::string_view::npos ? "[" + std::string(arg) + "]"
                                                       : "[" + std::string(arg.substr(0, equals + 1));
  return std::string_view(c.arguments).find(usage) != std::string_view::npos;
}

void PrintCommandHelp(const Command& c) {
  std::printf("usage: shipdata %s %s\n\n%s\n", c.name, c.arguments, c.summary);
}

}  // namespace

desk::DeskContext DiscoverContext(desk::RootVariant variant, const Invocation& invocation) {
  desk::DeskContext context;
  context.console = invocation.console;
  context.folders = desk::DiscoverRoot(variant, desk::RootInput{desk::CurrentFolder(), invocation.args},
                                       *invocation.console);
  return context;
}

void ReportError(const Invocation& invocation, const std::string& message) {
  std::fprintf(stderr, "shipdata %s: %s\n", invocation.command.c_str(), message.c_str());
}

}  // namespace shipdata::app

int main(int argc, char** argv) {
  using namespace shipdata::app;
  if (argc < 2) {
    PrintUsage(stderr);
    return kExitUsage;
  }
  std::string_view name = argv[1];
  if (IsHelp(name)) {
    PrintUsage(stdout);
    return kExitOk;
  }
  for (const Command& c : kCommands) {
    if (name != c.name) continue;
    shipdata::Console console;
    Invocation invocation{c.name, {}, &console};
    for (int i = 2; i < argc; ++i) {
      if (IsHelp(argv[i])) {
        PrintCommandHelp(c);
        return kExitOk;
      }
      if (std::string_view(argv[i]).starts_with("--") && !IsKnownOption(c, argv[i])) {
        std::fprintf(stderr, "shipdata %s: unknown option %s (see shipdata %s --help)\n", c.name, argv[i], c.name);
        return kExitUsage;
      }
      invocation.args.emplace_back(argv[i]);
    }
    try {
      return c.run(invocation);
    } catch (const shipdata::desk::LoadError&) {
      return kExitFailure;  // the loader has printed what failed
    } catch (const std::exception& e) {
      ReportError(invocation, e.what());
      return kExitFailure;
    }
  }
  std::fprintf(stderr, "shipdata: unknown command '%s' (see shipdata --help)\n", argv[1]);
  return kExitUsage;
}
