// A fresh client tree in a temporary folder, and running from inside it.
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "common/files.h"

namespace shipdata::nettest {

namespace fs = std::filesystem;

inline std::string FixturePath(const std::string& name) {
  return std::string(SHIPDATA_SOURCE_DIR "/tests/net/fixtures/") + name;
}

inline std::string ReadFixture(const std::string& name) {
  auto text = ReadFile(FixturePath(name));
  return text ? *text : std::string("<missing fixture " + name + ">");
}

inline void WriteText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  WriteFileAtomic(path, text);
}

// base/Client with the folders the signature tables go to; the base name holds neither "Client" nor "Tool".
class ClientTree {
 public:
  ClientTree() {
    std::random_device rd;
    base_ = fs::temp_directory_path() / ("shipdata-net-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(client() / "Assets/Shipdata/Database");
    fs::create_directories(client() / "Assets/Shipdata/LuaRoot/Net");
    fs::create_directories(client() / "Assets/Plugins/Net/Messages");
  }
  ~ClientTree() {
    std::error_code ec;
    fs::remove_all(base_, ec);
  }
  ClientTree(const ClientTree&) = delete;
  ClientTree& operator=(const ClientTree&) = delete;

  const fs::path& base() const { return base_; }
  fs::path client() const { return base_ / "Client"; }
  fs::path lua_root() const { return client() / "Assets/Shipdata/LuaRoot"; }
  void SetMessageType(const std::string& text) const { WriteText(lua_root() / "Net/MessageType.lua", text); }

 private:
  fs::path base_;
};

// Makes `folder` the process's current folder for the scope (each test runs in a process of its own).
class ScopedCurrentFolder {
 public:
  explicit ScopedCurrentFolder(const fs::path& folder) : saved_(fs::current_path()) {
    fs::create_directories(folder);
    fs::current_path(folder);
  }
  ~ScopedCurrentFolder() {
    std::error_code ec;
    fs::current_path(saved_, ec);
  }

 private:
  fs::path saved_;
};

}  // namespace shipdata::nettest
