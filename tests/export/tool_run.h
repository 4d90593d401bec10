// Runs the shipdata program in a folder and captures what it prints, for the tests of its desk commands.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace shipdata::testing {

struct ToolRun {
  int exit_code = -1;
  std::string out;  // standard output, then standard error
  std::string log;  // standard output alone: the run's log
  std::string err;  // standard error alone
};

inline std::string Quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Runs shipdata with `args` in `folder`; `environment` is put before the command ("NAME=value ...").
inline ToolRun RunShipdata(const std::filesystem::path& folder, const std::vector<std::string>& args,
                           const std::string& environment = "") {
  static int runs = 0;
  const std::filesystem::path err_file = std::filesystem::temp_directory_path() /
                                         ("shipdata_stderr_" + std::to_string(::getpid()) + "_" + std::to_string(runs++));
  std::string command = "cd " + Quoted(folder.string()) + " && " + environment + " " +
                        Quoted(SHIPDATA_BINARY_DIR "/shipdata");
  for (const std::string& a : args) command += " " + Quoted(a);
  command += " </dev/null 2>" + Quoted(err_file.string());
  ToolRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buf[4096];
  std::size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) run.log.append(buf, n);
  int status = pclose(pipe);
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
  if (FILE* err = fopen(err_file.c_str(), "rb")) {
    while ((n = fread(buf, 1, sizeof buf, err)) > 0) run.err.append(buf, n);
    fclose(err);
  }
  std::filesystem::remove(err_file);
  run.out = run.log + run.err;
  return run;
}

// A fresh copy of the sample client under a new temporary folder; removed with the object.
class ClientCopy {
 public:
  explicit ClientCopy(const std::string& tag) {
    base_ = std::filesystem::temp_directory_path() / ("shipdata_" + tag + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(base_);
    std::filesystem::create_directories(base_);
    std::filesystem::copy(std::filesystem::path(SHIPDATA_SOURCE_DIR) / "Client", root(),
                          std::filesystem::copy_options::recursive);
  }
  ~ClientCopy() { std::filesystem::remove_all(base_); }
  std::filesystem::path base() const { return base_; }
  std::filesystem::path root() const { return base_ / "Client"; }
  std::filesystem::path area() const { return root() / "Assets/Shipdata/Database/CHS"; }
  std::filesystem::path classes() const { return root() / "Assets/Plugins/Database"; }

 private:
  std::filesystem::path base_;
};

}  // namespace shipdata::testing
