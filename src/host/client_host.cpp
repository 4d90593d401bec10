/*
 * Turns a command line into one run of the scripts and an exit code. The arguments are read first
 * into local settings and HostOptions, so a bad one ends the run before a Host exists. The folders
 * are then built from the client root, the Host is created with them, and the start-up chunk, the
 * thread scripts and the frames run in that order. The exit code is worked out last, from failed
 * starts and the scheduler's counters.
 */
#include "host/client_host.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "host/host.h"

namespace shipdata::host {

namespace {

const char kUsage[] =
    "usage: clienthost [options] [CLIENT_ROOT]\n"
    "\n"
    "Runs the script layer in the stand-in host: creates the script machine with the host globals and the\n"
    "system's modules, runs the start-up chunk, starts the thread scripts and runs the frames, printing the\n"
    "console as it goes. Scripts are read from CLIENT_ROOT/Assets/Shipdata/LuaRoot and the cutscene player\n"
    "loads sequences from CLIENT_ROOT/Assets/Shipdata/Cutscene; CLIENT_ROOT defaults to the current folder.\n"
    "\n"
    "options:\n"
    "  --startup PATH   start-up chunk under the script root (default Startup); an empty PATH runs none\n"
    "  --thread PATH    a thread script to start after the start-up chunk, in the order given, its path\n"
    "                   under the script root with the .lua extension as the script manager's RunFile\n"
    "                   takes it; may be repeated (default Global/__main__.lua, then Scene/__main__.lua)\n"
    "  --frames N       frames to run (default 100)\n"
    "  --frame-ms MS    virtual milliseconds per frame (default 50)\n"
    "  --max-instructions N\n"
    "                   the watchdog's bound: script instructions that a thread (or the start-up chunk,\n"
    "                   an exit function, a callback) may run without giving control back, past which it\n"
    "                   is stopped with a message naming the script and line (default 100000000)\n"
    "  --no-binding     run without the binding object LuaTinker\n"
    "  --vekluax        leave USE_NATIVE_LUA unset, so the VekLuax binding layer is the one offered\n"
    "  --area AREA      the data area whose datasets the host's DBLib serves (default CHS)\n"
    "  -h, --help       this text\n"
    "\n"
    "Exit status, after the frames ran unless the start-up chunk failed:\n"
    "  0  done\n"
    "  1  missing script root; a failed start-up chunk (no thread is started then); a thread script given\n"
    "     by --thread that could not be started\n"
    "  2  bad command line\n"
    "  3  a thread ended on a script error (in the thread, its exit functions or a callback it owns)\n"
    "  4  the watchdog stopped a thread (this wins over 3; 1 wins over both)\n";

// Accepts the text only when strtod uses all of it and the value lies within low and high, both
// included; otherwise *out keeps its old value. Exponents pass, so "1e3" gives 1000, while "10x"
// stops at the x and is refused.
bool ParseNumber(const std::string& text, double low, double high, double* out) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  // The range test is negated so that NaN, for which both comparisons are false, is refused too;
  // errno catches values beyond the range of a double.
  if (errno != 0 || *end != '\0' || !(v >= low && v <= high)) return false;
  *out = v;
  return true;
}

int Usage(const std::string& message) {
  std::fprintf(stderr, "clienthost: %s\n%s", message.c_str(), kUsage);
  return 2;
}

}  // namespace

int RunClientHost(const std::vector<std::string>& args, Console& console,
                  const std::function<void(Host&)>& after_frames) {
  std::string root = ".";
  bool root_given = false;
  std::string startup = "Startup";
  std::string area = "CHS";
  std::vector<std::string> threads;
  bool threads_given = false;
  double frames = 100;
  HostOptions options;
  // Kept as a double because ParseNumber writes one; whole numbers up to the 1e15 limit are held
  // exactly, so the cast back loses nothing.
  double max_instructions = static_cast<double>(options.max_instructions);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument and moves i past it, so the loop does not read it again as an
    // option; it is taken even when it begins with a dash. False when no argument is left.
    auto value = [&](std::string* out) {
      if (i + 1 >= args.size()) return false;
      *out = args[++i];
      return true;
    };
    std::string v;
    if (a == "-h" || a == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (a == "--startup") {
      if (!value(&startup)) return Usage("--startup needs a path");
    } else if (a == "--thread") {
      if (!value(&v)) return Usage("--thread needs a path");
      threads.push_back(v);
      threads_given = true;
    } else if (a == "--frames") {
      // The range check comes first, so the cast to int cannot overflow; 2.5 becomes 2 in the
      // cast, differs from frames and is refused.
      if (!value(&v) || !ParseNumber(v, 0, 1e7, &frames) || frames != static_cast<int>(frames))
        return Usage("--frames needs a whole number from 0 to 10000000");
    } else if (a == "--frame-ms") {
      if (!value(&v) || !ParseNumber(v, 0.001, 1e7, &options.frame_ms))
        return Usage("--frame-ms needs a number of milliseconds above 0");
    } else if (a == "--max-instructions") {
      if (!value(&v) || !ParseNumber(v, 1, 1e15, &max_instructions) ||
          max_instructions != static_cast<double>(static_cast<long long>(max_instructions)))
        return Usage("--max-instructions needs a whole number from 1 to 1000000000000000");
      options.max_instructions = static_cast<long long>(max_instructions);
    } else if (a == "--area") {
      if (!value(&area) || area.empty()) return Usage("--area needs an area name such as CHS");
    } else if (a == "--no-binding") {
      options.binding = false;
    } else if (a == "--vekluax") {
      options.native_lua = false;
    } else if (!a.empty() && a[0] == '-') {
      return Usage("unknown option " + a);
    } else if (root_given) {
      return Usage("more than one client root given");
    } else {
      root = a;
      root_given = true;
    }
  }
  // A single --thread replaces both defaults instead of adding to them.
  if (!threads_given) threads = {"Global/__main__.lua", "Scene/__main__.lua"};

  std::filesystem::path script_root = std::filesystem::path(root) / "Assets" / "Shipdata" / "LuaRoot";
  // With an error code passed, a failed lookup gives false instead of throwing, and ends in the
  // same message as a missing folder.
  std::error_code ec;
  if (!std::filesystem::is_directory(script_root, ec)) {
    std::fprintf(stderr, "clienthost: no script root %s\n", script_root.string().c_str());
    return 1;
  }
  options.script_root = script_root.string();
  options.dataset_folder = (std::filesystem::path(root) / "Assets" / "Shipdata" / "Database" / area).string();
  options.cutscene_folder = (std::filesystem::path(root) / "Assets" / "Shipdata" / "Cutscene").string();
  Host host(&console, options);
  // The thread scripts read what the start-up chunk sets up, so none starts after it failed.
  if (!startup.empty() && !host.RunChunk(startup)) return 1;
  // A script that could not start holds back neither the later ones nor the frames; it is only
  // remembered for the exit code.
  bool not_started = false;
  for (const std::string& t : threads)
    if (host.RunFile(t) == 0) not_started = true;
  host.RunFrames(static_cast<int>(frames));
  // Called before the exit code is chosen, so it also sees runs that end in 1, 3 or 4 below; the
  // earlier returns skip it.
  if (after_frames) after_frames(host);
  if (not_started) return 1;
  if (host.scheduler().stopped_threads() > 0) return 4;
  if (host.scheduler().failed_threads() > 0) return 3;
  return 0;
}

}  // namespace shipdata::host
