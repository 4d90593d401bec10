// A stand-in host over a fresh temporary script root, with a capturing console.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "common/console.h"
#include "common/files.h"
#include "host/host.h"

namespace shipdata::host::testing {

// Each test owns one directory and one host. Write needs just the directory, so scripts can be
// written before Start, while Do and Eval dereference host_ and need Start to have run.
class HostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<int> counter{0};
    // The process id keeps test processes that run side by side apart, and the counter does the
    // same for the tests within one process.
    root_ = std::filesystem::temp_directory_path() /
            ("shipdata_host_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
  }
  void TearDown() override {
    // The host goes first, so it is destroyed while its script root still exists.
    host_.reset();
    std::filesystem::remove_all(root_);
  }

  void Write(const std::string& relative, const std::string& text) {
    std::filesystem::path p = root_ / relative;
    std::filesystem::create_directories(p.parent_path());
    ASSERT_TRUE(WriteFileAtomic(p, text));
  }

  Host& Start(HostOptions options = {}) {
    // Whatever root the caller put in the options is replaced, so scripts resolve under the test's
    // own directory.
    options.script_root = root_.string();
    host_ = std::make_unique<Host>(&console_, options);
    return *host_;
  }

  void Do(const std::string& code) {
    std::string error;
    ASSERT_TRUE(host_->DoString(code, &error)) << error;
  }

  // Evaluates an expression in the VM and gives its text form (nil as "nil").
  std::string Eval(const std::string& expression) {
    lua_State* L = host_->L();
    std::string code = "return " + expression;
    // A failed load and a failed run both leave one message on the stack, which is popped like a
    // result would be.
    if (luaL_loadbuffer(L, code.data(), code.size(), "=(eval)") != 0 || lua_pcall(L, 0, 1, 0) != 0) {
      std::string error = lua_tostring(L, -1);
      lua_pop(L, 1);
      return "error: " + error;
    }
    std::string out;
    switch (lua_type(L, -1)) {
      case LUA_TNIL: out = "nil"; break;
      case LUA_TBOOLEAN: out = lua_toboolean(L, -1) ? "true" : "false"; break;
      case LUA_TNUMBER: out = NumberText(lua_tonumber(L, -1)); break;
      case LUA_TSTRING: out = lua_tostring(L, -1); break;
      default: out = luaL_typename(L, -1);
    }
    lua_pop(L, 1);
    return out;
  }

  std::vector<std::string> Lines() const { return console_.lines(); }

  std::filesystem::path root_;
  // Declared before host_, whose Host holds a pointer to it, so the console is destroyed after the
  // host.
  Console console_ = Console::Capturing();
  std::unique_ptr<Host> host_;
};

}  // namespace shipdata::host::testing
