// shipdata: the desk tool chain, one subcommand per tool.
#include <fcntl.h>
#include <malloc.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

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
  for (const Command& c : kCommands) {
    // A summary's further lines start under its first.
    std::string summary = c.summary;
    for (std::size_t at = 0; (at = summary.find('\n', at)) != std::string::npos; at += 16)
      summary.insert(at + 1, 15, ' ');
    std::fprintf(out, "  %-12s %s\n", c.name, summary.c_str());
  }
  std::fprintf(out,
               "\nROOT is the client root and AREA the data area (such as CHS); a command over an area takes\n"
               "both. Without ROOT, root and signatures find the root from the current folder (its path up\n"
               "to \"Client\"), else take L:/Client, the reference desk's default root. A failing command\n"
               "exits non-zero and repeats its last error line on standard error. Run\n"
               "'shipdata <command> --help' for one command.\n");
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

namespace {

// Set once a run has put its own failure line on standard error.
bool reported_on_stderr = false;

bool IsPlainFolderName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// The folders discovery finds for the invocation, without printing its lines.
desk::ClientFolders QuietFolders(desk::RootVariant variant, const Invocation& invocation) {
  Console quiet = Console::Capturing();
  return desk::DiscoverRoot(variant, desk::RootInput{desk::CurrentFolder(), invocation.args}, quiet);
}

bool IsFolder(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

// The last line of a failing run's log that says what failed: its last line with text, or the message of a
// load failure block that ends the log (the block's last line only repeats the path).
std::string LastErrorLine(std::vector<std::string> lines) {
  auto blank = [](const std::string& line) { return line.find_first_not_of(" \t\r\n-") == std::string::npos; };
  while (!lines.empty() && blank(lines.back())) lines.pop_back();
  if (lines.empty()) return {};
  const std::string& last = lines.back();
  for (std::size_t i = lines.size() - 1, seen = 0; i-- > 0 && seen < 12; ++seen)
    if (lines[i] == "Load lua failed: " + last && i + 2 < lines.size() && lines[i + 1] == "Error:") {
      std::string message = lines[i + 2];
      message.erase(0, message.find_first_not_of('\t'));
      return message;
    }
  return last;
}

int UsageError(const Invocation& invocation, const std::string& message) {
  ReportError(invocation, message);
  std::fprintf(stderr, "usage: shipdata %s %s\n", invocation.command.c_str(), invocation.usage.c_str());
  return kExitUsage;
}

}  // namespace

void ReportError(const Invocation& invocation, const std::string& message) {
  std::fprintf(stderr, "shipdata %s: %s\n", invocation.command.c_str(), message.c_str());
  reported_on_stderr = true;
}

AreaLock::~AreaLock() {
  if (fd_ < 0) return;
  // The file goes while the lock is held, so the tree is left as it was; a run waiting on the old file
  // sees it gone and takes a new one.
  ::unlink(path_.c_str());
  ::close(fd_);
}

bool AreaLock::Lock(const Invocation& invocation, const std::string& area_folder) {
  path_ = area_folder + "/" + kAreaLockFile;
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  for (;;) {
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
      ReportError(invocation, "cannot open the desk lock " + path_ + ": " + std::strerror(errno));
      return false;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
      // Held, unless the run before removed the file after this one opened it.
      struct stat held, named;
      if (::fstat(fd_, &held) == 0 && ::stat(path_.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
          held.st_ino == named.st_ino)
        return true;
    } else if (errno != EWOULDBLOCK && errno != EINTR) {
      ReportError(invocation, "cannot take the desk lock " + path_ + ": " + std::strerror(errno));
      ::close(fd_);
      fd_ = -1;
      return false;
    }
    ::close(fd_);
    fd_ = -1;
    if (std::chrono::steady_clock::now() >= give_up) {
      ReportError(invocation, "another desk run holds the lock " + path_ + "; run again when it has ended");
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

int CheckRoot(const Invocation& invocation, desk::RootVariant variant) {
  desk::ClientFolders folders = QuietFolders(variant, invocation);
  if (IsFolder(folders.root)) return kExitOk;
  ReportError(invocation, "no client root at " + folders.root);
  return kExitFailure;
}

int CheckArea(const Invocation& invocation, desk::RootVariant variant, AreaLock* lock) {
  std::size_t positional = 0;
  for (const std::string& arg : invocation.args)
    if (!arg.starts_with("--")) ++positional;
  if (positional == 1) return UsageError(invocation, "no data area given after the root");
  desk::ClientFolders folders = QuietFolders(variant, invocation);
  if (folders.area.empty()) return UsageError(invocation, "no data area given");
  if (!IsPlainFolderName(folders.area)) {
    ReportError(invocation, "the data area \"" + folders.area + "\" is not a plain folder name");
    return kExitFailure;
  }
  if (int code = CheckRoot(invocation, variant); code != kExitOk) return code;
  const std::string area_folder = folders.root + "/Assets/Shipdata/Database/" + folders.area;
  if (!IsFolder(area_folder)) {
    ReportError(invocation, "no data area folder " + area_folder);
    return kExitFailure;
  }
  if (lock && !lock->Lock(invocation, area_folder)) return kExitFailure;
  return kExitOk;
}

}  // namespace shipdata::app

int main(int argc, char** argv) {
  using namespace shipdata::app;
  // A desk run keeps every tree it parses until it ends, on several threads at once: heaps that grow in
  // large steps, and file-sized buffers taken from the heap rather than mapped and unmapped each time,
  // spare the kernel's map lock that every thread's growth and page fault contends for.
  mallopt(M_TOP_PAD, 64 << 20);
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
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
    Invocation invocation{c.name, c.arguments, {}, &console};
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
    int code = kExitFailure;
    try {
      code = c.run(invocation);
    } catch (const shipdata::desk::LoadError& e) {
      ReportError(invocation, e.what());  // the log holds the loader's whole message
    } catch (const std::exception& e) {
      ReportError(invocation, e.what());
    }
    // The log stays on standard output; a script watching standard error still sees why a run failed.
    if (code != kExitOk && !reported_on_stderr) {
      std::string line = LastErrorLine(console.lines());
      if (!line.empty()) ReportError(invocation, line);
    }
    return code;
  }
  std::fprintf(stderr, "shipdata: unknown command '%s' (see shipdata --help)\n", argv[1]);
  return kExitUsage;
}
