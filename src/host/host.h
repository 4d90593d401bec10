// The stand-in host: one script VM with the host's globals (LuaTinker, USE_NATIVE_LUA, LuaThread and
// the thread functions), the system's C++ modules, the fake engine and host classes, a virtual frame
// clock and an event log. Tests and the clienthost demo drive it; it is not part of the system.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/console.h"
#include "host/binder.h"
#include "host/event_log.h"
#include "host/fakes.h"
#include "host/registry.h"
#include "host/scheduler.h"
#include "host/value.h"
#include "lua/vm.h"

namespace shipdata::host {

struct HostOptions {
  std::string script_root = ".";  // the LuaRoot folder: RunFile paths and require search start here
  bool native_lua = true;         // sets USE_NATIVE_LUA and offers the NativeLua layer, else VekLuax
  bool binding = true;            // false: no global LuaTinker
  double frame_ms = 50;           // virtual time per frame
  std::string dataset_folder;     // the host's dataset service `DBLib` reads here; empty: no DBLib
  std::string cutscene_folder;    // the cutscene player loads sequence files from here; empty: none load
  // The watchdog's bound: VM instructions that script code may run before giving control back to the
  // host. An endless loop hits it within a fraction of a second; the client's scripts stay far below it.
  long long max_instructions = 100000000;
};

class Host {
 public:
  Host(Console* console, HostOptions options);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  lua_State* L() const { return vm_->get(); }
  Console& console() { return *console_; }
  const HostOptions& options() const { return options_; }
  Scheduler& scheduler() { return *scheduler_; }
  Binder& binder() { return *binder_; }
  EventLog& log() { return log_; }
  const FakeRegistry& registry() const { return registry_; }
  // The settable state of the fake classes.
  FakeState& state() { return *state_; }

  bool RunChunk(const std::string& path) { return scheduler_->RunChunk(path); }
  int RunFile(const std::string& path) { return scheduler_->RunFile(path); }
  void RunFrame() { scheduler_->RunFrame(options_.frame_ms); }
  void RunFrames(int count) { scheduler_->RunFrames(count, options_.frame_ms); }
  // Runs a chunk given as text on the main state; false with `error` set when it fails.
  bool DoString(std::string_view code, std::string* error = nullptr);

  // Calls a script callback as the host does (under the thread it belongs to).
  bool Call(const FunctorPtr& f, const std::vector<HostValue>& args = {}, HostValue* result = nullptr) {
    return binder_->Call(f, args, result);
  }
  // Calls the global function `name` as the host calls a script entry point (OpenScene, OpenDialogBox,
  // the script-component callbacks): under no thread. False, with a message printed, when no such
  // function exists or it raised an error.
  bool CallGlobal(const std::string& name, const std::vector<HostValue>& args = {}, HostValue* result = nullptr);
  // Adds an event at the current frame and time.
  void Record(std::string text) { log_.Record(scheduler_->frame(), scheduler_->now_ms(), std::move(text)); }

 private:
  std::shared_ptr<int> vm_alive_;
  Console* console_;
  HostOptions options_;
  EventLog log_;
  FakeRegistry registry_;
  std::unique_ptr<FakeState> state_;
  std::unique_ptr<lua::State> vm_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<Binder> binder_;
};

}  // namespace shipdata::host
