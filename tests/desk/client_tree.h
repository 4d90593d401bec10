// A client tree in a fresh temporary folder, removed again at the end of the test, and a shell command run
// on it with what it prints.
#pragma once

#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "desk/root.h"

namespace shipdata::testing {

class ClientTree {
 public:
  explicit ClientTree(std::string area = "CHS") : area_(std::move(area)) {
    std::string pattern = (std::filesystem::temp_directory_path() / "shipdata-client-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    base_ = pattern;
    std::filesystem::create_directories(root() + "/Assets/Shipdata/Database/" + area_);
    std::filesystem::create_directories(root() + "/Assets/Shipdata/LuaRoot");
  }
  ~ClientTree() {
    std::error_code ec;
    std::filesystem::remove_all(base_, ec);
  }
  ClientTree(const ClientTree&) = delete;
  ClientTree& operator=(const ClientTree&) = delete;

  std::string root() const { return base_ + "/Client"; }
  const std::string& area() const { return area_; }
  desk::ClientFolders folders() const { return desk::FoldersOf(root(), area_); }
  std::string db() const { return folders().database_root; }
  std::string lua() const { return folders().lua_root; }

  // Writes `bytes` to `relative` under the root, creating folders.
  void Write(const std::string& relative, std::string_view bytes) const {
    std::filesystem::path path = root() + "/" + relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  void WriteDataset(const std::string& relative, std::string_view bytes) const {
    Write("Assets/Shipdata/Database/" + area_ + "/" + relative, bytes);
  }
  void WriteScript(const std::string& relative, std::string_view bytes) const {
    Write("Assets/Shipdata/LuaRoot/" + relative, bytes);
  }

  // `text` with $DB and $LUA replaced by the dataset and script folders.
  std::string Expand(std::string text) const {
    for (auto [mark, value] : {std::pair<std::string, std::string>{"$DB", db()}, {"$LUA", lua()}}) {
      for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
    }
    return text;
  }

 private:
  std::string area_;
  std::string base_;
};

struct ShellRun {
  bool exited_zero = false;
  std::string output;  // what the command wrote to its standard output
};

// Runs a command through the shell; `exited_zero` is false as well when no shell could be started.
inline ShellRun RunShell(const std::string& command) {
  ShellRun run;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) run.output.append(buf, n);
  int status = pclose(pipe);
  run.exited_zero = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

}  // namespace shipdata::testing
