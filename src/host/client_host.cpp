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
    "  --thread PATH    a thread script to start after the start-up chunk, in the order given; may be\n"
    "                   repeated (default Global/__main__, then Scene/__main__)\n"
    "  --frames N       frames to run (default 100)\n"
    "  --frame-ms MS    virtual milliseconds per frame (default 50)\n"
    "  --no-binding     run without the binding object LuaTinker\n"
    "  --vekluax        leave USE_NATIVE_LUA unset, so the VekLuax binding layer is the one offered\n"
    "  --area AREA      the data area whose datasets the host's DBLib serves (default CHS)\n"
    "  -h, --help       this text\n"
    "\n"
    "Exit status: 0 done; 1 missing script root, failed start-up chunk or a thread script not started;\n"
    "2 bad command line.\n";

bool ParseNumber(const std::string& text, double low, double high, double* out) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  if (errno != 0 || *end != '\0' || !(v >= low && v <= high)) return false;
  *out = v;
  return true;
}

int Usage(const std::string& message) {
  std::fprintf(stderr, "clienthost: %s\n%s", message.c_str(), kUsage);
  return 2;
}

}  // namespace

int RunClientHost(const std::vector<std::string>& args, Console& console) {
  std::string root = ".";
  bool root_given = false;
  std::string startup = "Startup";
  std::string area = "CHS";
  std::vector<std::string> threads;
  bool threads_given = false;
  double frames = 100;
  HostOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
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
      if (!value(&v) || !ParseNumber(v, 0, 1e7, &frames) || frames != static_cast<int>(frames))
        return Usage("--frames needs a whole number from 0 to 10000000");
    } else if (a == "--frame-ms") {
      if (!value(&v) || !ParseNumber(v, 0.001, 1e7, &options.frame_ms))
        return Usage("--frame-ms needs a number of milliseconds above 0");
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
  if (!threads_given) threads = {"Global/__main__", "Scene/__main__"};

  std::filesystem::path script_root = std::filesystem::path(root) / "Assets" / "Shipdata" / "LuaRoot";
  std::error_code ec;
  if (!std::filesystem::is_directory(script_root, ec)) {
    std::fprintf(stderr, "clienthost: no script root %s\n", script_root.string().c_str());
    return 1;
  }
  options.script_root = script_root.string();
  options.dataset_folder = (std::filesystem::path(root) / "Assets" / "Shipdata" / "Database" / area).string();
  options.cutscene_folder = (std::filesystem::path(root) / "Assets" / "Shipdata" / "Cutscene").string();
  Host host(&console, options);
  int status = 0;
  if (!startup.empty() && !host.RunChunk(startup)) status = 1;
  for (const std::string& t : threads)
    if (host.RunFile(t) == 0) status = 1;
  host.RunFrames(static_cast<int>(frames));
  return status;
}

}  // namespace shipdata::host
