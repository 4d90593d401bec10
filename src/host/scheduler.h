// Script threads on a virtual frame clock: one VM, cooperative coroutines resumed by the host.
//
// Rules this stand-in fixes where the host contract leaves them open:
// - Thread ids are 1, 2, 3, ... in creation order; 0 means no thread was started.
// - A thread started during a frame is first resumed on the next frame. Each frame resumes the threads
//   that are due, in ascending id order.
// - `RunFile` takes a path under the script root with its ".lua" extension, as given; the thread's
//   source file is that path ("Global/__main__.lua"). A path without the extension names a missing
//   file. A missing file, a chunk that fails to compile or run, or a chunk that does not itself define
//   a global `main` (the global is cleared before the chunk runs, so an earlier script's `main` is never
//   started again) prints one message naming the path and starts no thread (result 0).
// - A runtime error in a thread prints "<path>: <message>" and ends the thread; its exit functions
//   still run.
// - A watchdog bounds the VM instructions that script code may run from the moment the host hands it
//   control until control comes back (a thread's run up to its next yield, a chunk, the exit functions
//   of one thread, a callback). Past the bound it raises "<file>:<line>: stopped by the watchdog after N
//   instructions without yielding" where the code runs; a thread so stopped ends as on a runtime error,
//   and its exit functions run under a fresh bound.
// - Exit functions run in registration order, each once, with the thread as the current context, so
//   `LuaThread.GetSourceFile()` answers inside them. One registered while they run runs too.
// - `yield()` resumes on the next frame; `LuaThread.WaitFrame(n)` after max(n, 1) frames;
//   `sleep(ms)` at the first later frame whose clock is at or after the call time plus ms.
// - `exit` is raised as an error carrying a private mark; a script `pcall` around it would catch it.
//   Inside a host callback it ends the thread that owns the callback: at once when that thread is
//   suspended, or as soon as control returns to it when it is the thread that called into the host.
// - `exit`, `atexit`, `yield`, `sleep` and `WaitFrame` outside any script thread raise an error.
#pragma once

#include <lua.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/console.h"

namespace shipdata::host {

class Scheduler {
 public:
  // `L` is the VM's main state; script files are read from `script_root`; `max_instructions` (at least
  // 1) is the watchdog's bound.
  Scheduler(lua_State* L, Console* console, std::string script_root, long long max_instructions);
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Sets the globals yield, sleep, exit, atexit and LuaThread {GetSourceFile, WaitFrame}.
  void InstallGlobals();

  // Runs the file's chunk on `caller` (the main state when null) and starts a thread on the `main` it
  // defined. Returns the thread id, or 0 after printing why no thread was started.
  int RunFile(const std::string& path, lua_State* caller = nullptr);
  // Runs a plain chunk (no thread), as the start-up script is run. False after printing the error.
  bool RunChunk(const std::string& path);

  // Advances the clock by one frame of `frame_ms` and resumes the threads that are due. Refused, with a
  // message, while a frame is running.
  void RunFrame(double frame_ms);
  void RunFrames(int count, double frame_ms);

  bool IsAlive(int id) const;
  // Ends a thread as `exit` would; false when it was not alive.
  bool Close(int id);

  int frame() const { return frame_; }
  double now_ms() const { return now_ms_; }
  int alive_count() const { return static_cast<int>(alive_.size()); }
  // The exit code a thread ended with (0: returned from main or closed; -1: runtime error or unknown;
  // -2: stopped by the watchdog).
  int ExitCode(int id) const;
  // Threads that a script error (in the thread, its exit functions or a callback it owns) or the watchdog
  // ended or interrupted, each thread counted once per kind.
  int failed_threads() const;
  int stopped_threads() const;

  // The thread that calls into the host now (the one being resumed, or the owner of the running
  // callback or exit function); 0 when none.
  int CurrentThread() const;
  std::string SourceFileOf(int id) const;

  // Calls the function at the top of the main state's stack with `nargs` arguments below it as a host
  // callback owned by `owner`; pops them. False (message printed) when it raised an error.
  bool CallOwned(int owner, int nargs, int nresults);

  // True when the thread running on `L` must unwind now (its end was requested from inside a host call).
  bool MustUnwind(lua_State* L) const;
  // Pushes the mark that `exit` raises.
  static void PushExitMark(lua_State* L);
  static bool IsExitMark(lua_State* L, int idx);

  // Called for each thread that ends, after its exit functions ran (tests and tools hook it).
  std::function<void(int id)> on_thread_end;

 private:
  struct Thread;
  struct Slice;
  struct Context {
    Thread* thread;
    bool resumed;  // true while its coroutine runs; false for callbacks and exit functions
  };
  friend struct SchedulerApi;

  Thread* Find(int id) const;
  Thread* Running(lua_State* L) const;
  void Resume(Thread* t);
  void Finish(Thread* t);
  void RequestEnd(Thread* t, int code);
  std::string ErrorText(lua_State* L, int idx) const;
  int LoadScript(lua_State* L, const std::string& path, std::string* source);
  void NoteFailure(Thread* t);
  static void Watchdog(lua_State* L, lua_Debug* ar);

  lua_State* L_;
  Console* console_;
  std::string script_root_;
  int frame_ = 0;
  double now_ms_ = 0;
  int next_id_ = 1;
  bool in_frame_ = false;
  std::map<int, std::unique_ptr<Thread>> threads_;
  std::vector<Thread*> alive_;  // ascending id
  std::vector<Context> context_;
  long long max_instructions_;
  int hook_step_;
  long long budget_ = 0;    // instructions left in the running slice
  int slice_depth_ = 0;     // nested host entries into script code; 0: no watchdog
  bool watchdog_fired_ = false;
};

// The scheduler installed on a VM (null before InstallGlobals).
Scheduler* SchedulerOf(lua_State* L);

}  // namespace shipdata::host
