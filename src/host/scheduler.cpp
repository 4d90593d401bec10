#include "host/scheduler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/files.h"
#include "lua/vm.h"

namespace shipdata::host {

struct Scheduler::Thread {
  enum class State { Suspended, Finishing, Dead };
  int id = 0;
  std::string source;
  lua_State* co = nullptr;
  int co_ref = LUA_NOREF;
  std::vector<int> exit_functions;  // registry references
  State state = State::Suspended;
  int wake_frame = 0;
  double wake_ms = 0;
  bool in_resume = false;
  bool end_requested = false;
  bool started = false;
  bool failed = false;
  bool stopped = false;
  int exit_code = 0;
};

// One host entry into script code. The outermost entry starts a fresh watchdog budget; nested entries
// (a chunk run from a thread, a callback from inside a host call) share it.
// `L` is the state the code runs on; its hook count starts afresh with the budget.
struct Scheduler::Slice {
  Slice(Scheduler* s, lua_State* L) : s_(s) {
    if (s_->slice_depth_++ == 0) {
      s_->budget_ = s_->max_instructions_;
      s_->watchdog_fired_ = false;
      lua_sethook(L, Watchdog, LUA_MASKCOUNT, s_->hook_step_);
    }
  }
  ~Slice() { --s_->slice_depth_; }
  Slice(const Slice&) = delete;
  Slice& operator=(const Slice&) = delete;

 private:
  Scheduler* s_;
};

namespace {

const char kSchedulerKey[] = "shipdata.host.scheduler";
char exit_mark;

bool EndsWith(const std::string& s, const char* tail) {
  std::size_t n = std::char_traits<char>::length(tail);
  return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

}  // namespace

// The globals' C faces. They raise errors only with no C++ object alive on their frame.
struct SchedulerApi {
  static Scheduler* Self(lua_State* L) { return static_cast<Scheduler*>(lua_touserdata(L, lua_upvalueindex(1))); }

  // The thread whose coroutine runs on `L`, when it is the innermost context.
  static Scheduler::Thread* Yieldable(Scheduler* s, lua_State* L) {
    if (s->context_.empty()) return nullptr;
    const Scheduler::Context& c = s->context_.back();
    return c.resumed && c.thread->co == L ? c.thread : nullptr;
  }

  static int Suspend(lua_State* L, Scheduler::Thread* t, int frames, double ms, const char* what) {
    Scheduler* s = Self(L);
    if (!t) return luaL_error(L, "%s called outside a script thread", what);
    if (t->end_requested) {
      Scheduler::PushExitMark(L);
      return lua_error(L);
    }
    t->wake_frame = s->frame_ + std::max(frames, 1);
    t->wake_ms = ms;
    return lua_yield(L, 0);
  }

  static int Yield(lua_State* L) { return Suspend(L, Yieldable(Self(L), L), 1, 0, "yield"); }

  static int Sleep(lua_State* L) {
    double ms = luaL_checknumber(L, 1);
    Scheduler* s = Self(L);
    return Suspend(L, Yieldable(s, L), 1, s->now_ms_ + (ms > 0 ? ms : 0), "sleep");
  }

  // Accepts both LuaThread.WaitFrame(n) and LuaThread:WaitFrame(n).
  static int WaitFrame(lua_State* L) {
    int arg = lua_istable(L, 1) ? 2 : 1;
    double n = luaL_optnumber(L, arg, 0);
    int frames = n >= 1 ? static_cast<int>(std::min(n, 1e9)) : 1;
    return Suspend(L, Yieldable(Self(L), L), frames, 0, "WaitFrame");
  }

  static int Exit(lua_State* L) {
    Scheduler* s = Self(L);
    int code = static_cast<int>(luaL_optnumber(L, 1, 0));
    Scheduler::Thread* t = s->context_.empty() ? nullptr : s->context_.back().thread;
    if (!t) return luaL_error(L, "exit called outside a script thread");
    if (t->state == Scheduler::Thread::State::Suspended && !t->end_requested) {
      t->exit_code = code;
      t->end_requested = true;
    }
    Scheduler::PushExitMark(L);
    return lua_error(L);
  }

  // An exit function handed to a thread that has already ended is dropped: it could never run.
  static int AtExit(lua_State* L) {
    Scheduler* s = Self(L);
    luaL_checktype(L, 1, LUA_TFUNCTION);
    Scheduler::Thread* t = s->context_.empty() ? nullptr : s->context_.back().thread;
    if (!t) return luaL_error(L, "atexit called outside a script thread");
    if (t->state == Scheduler::Thread::State::Dead) return 0;
    lua_pushvalue(L, 1);
    t->exit_functions.push_back(luaL_ref(L, LUA_REGISTRYINDEX));
    return 0;
  }

  static int GetSourceFile(lua_State* L) {
    Scheduler* s = Self(L);
    Scheduler::Thread* t = s->context_.empty() ? nullptr : s->context_.back().thread;
    if (!t) return 0;
    const std::string& source = t->source;
    lua_pushlstring(L, source.data(), source.size());
    return 1;
  }
};

Scheduler::Scheduler(lua_State* L, Console* console, std::string script_root, long long max_instructions)
    : L_(L),
      console_(console),
      script_root_(std::move(script_root)),
      max_instructions_(std::max(max_instructions, 1LL)),
      hook_step_(static_cast<int>(std::min(max_instructions_, 1000LL))) {}

Scheduler::~Scheduler() {
  lua_sethook(L_, nullptr, 0, 0);
  lua_pushnil(L_);
  lua_setfield(L_, LUA_REGISTRYINDEX, kSchedulerKey);
}

Scheduler* SchedulerOf(lua_State* L) {
  lua_getfield(L, LUA_REGISTRYINDEX, kSchedulerKey);
  auto* s = static_cast<Scheduler*>(lua_touserdata(L, -1));
  lua_pop(L, 1);
  return s;
}

void Scheduler::InstallGlobals() {
  lua_pushlightuserdata(L_, this);
  lua_setfield(L_, LUA_REGISTRYINDEX, kSchedulerKey);
  const struct {
    const char* name;
    lua_CFunction fn;
  } globals[] = {{"yield", SchedulerApi::Yield},
                 {"sleep", SchedulerApi::Sleep},
                 {"exit", SchedulerApi::Exit},
                 {"atexit", SchedulerApi::AtExit}};
  for (const auto& g : globals) {
    lua_pushlightuserdata(L_, this);
    lua_pushcclosure(L_, g.fn, 1);
    lua_setglobal(L_, g.name);
  }
  lua_newtable(L_);
  lua_pushlightuserdata(L_, this);
  lua_pushcclosure(L_, SchedulerApi::GetSourceFile, 1);
  lua_setfield(L_, -2, "GetSourceFile");
  lua_pushlightuserdata(L_, this);
  lua_pushcclosure(L_, SchedulerApi::WaitFrame, 1);
  lua_setfield(L_, -2, "WaitFrame");
  lua_setglobal(L_, "LuaThread");
  // Threads made later (lua_newthread, coroutine.create) inherit the hook from the main state.
  lua_sethook(L_, Watchdog, LUA_MASKCOUNT, hook_step_);
}

// Raises with no C++ object alive on this frame. Once the budget is spent it fires at every instruction
// of that state, so a script pcall that catches the stop cannot keep the loop around it going; the next
// slice puts the usual step back.
void Scheduler::Watchdog(lua_State* L, lua_Debug* ar) {
  Scheduler* s = SchedulerOf(L);
  if (!s || s->slice_depth_ == 0) return;
  int step = lua_gethookcount(L);
  s->budget_ -= step;
  if (s->budget_ > 0) {
    if (step != s->hook_step_) lua_sethook(L, Watchdog, LUA_MASKCOUNT, s->hook_step_);
    return;
  }
  if (step != 1) lua_sethook(L, Watchdog, LUA_MASKCOUNT, 1);
  s->watchdog_fired_ = true;
  lua_getinfo(L, "Sl", ar);
  char count[32];
  std::snprintf(count, sizeof count, "%lld", s->max_instructions_);
  lua_pushfstring(L, "%s:%d: stopped by the watchdog after %s instructions without yielding", ar->short_src,
                  ar->currentline, count);
  lua_error(L);
}

void Scheduler::NoteFailure(Thread* t) {
  if (!t) return;
  (watchdog_fired_ ? t->stopped : t->failed) = true;
}

int Scheduler::failed_threads() const {
  return static_cast<int>(std::count_if(threads_.begin(), threads_.end(), [](const auto& t) { return t.second->failed; }));
}

int Scheduler::stopped_threads() const {
  return static_cast<int>(std::count_if(threads_.begin(), threads_.end(), [](const auto& t) { return t.second->stopped; }));
}

void Scheduler::PushExitMark(lua_State* L) { lua_pushlightuserdata(L, &exit_mark); }

bool Scheduler::IsExitMark(lua_State* L, int idx) {
  return lua_islightuserdata(L, idx) && lua_touserdata(L, idx) == &exit_mark;
}

std::string Scheduler::ErrorText(lua_State* L, int idx) const {
  if (lua_type(L, idx) == LUA_TSTRING) {
    size_t len = 0;
    const char* s = lua_tolstring(L, idx, &len);
    return std::string(s, len);
  }
  return std::string("(error object is a ") + luaL_typename(L, idx) + " value)";
}

// Pushes the compiled chunk (0) or an error message (non-zero). Chunk names are the path under the
// script root, so messages read "Global/Adaptation.lua:3: ...".
int Scheduler::LoadScript(lua_State* L, const std::string& source, std::string* error) {
  auto text = ReadFile(fs::path(script_root_) / source);
  if (!text) {
    *error = "cannot open script " + source + " under " + script_root_;
    return 1;
  }
  std::string chunk_name = "@" + source;
  if (luaL_loadbuffer(L, text->data(), text->size(), chunk_name.c_str()) != 0) {
    *error = ErrorText(L, -1);
    lua_pop(L, 1);
    return 1;
  }
  return 0;
}

namespace {

// "<source>: <message>", without repeating the path when the message already starts with it.
std::string WithSource(const std::string& source, const std::string& message) {
  if (message.compare(0, source.size() + 1, source + ":") == 0) return message;
  return source + ": " + message;
}

}  // namespace

bool Scheduler::RunChunk(const std::string& path) {
  std::string source = EndsWith(path, ".lua") ? path : path + ".lua";
  std::string error;
  int top = lua_gettop(L_);
  if (LoadScript(L_, source, &error) != 0) {
    console_->print(error);
    return false;
  }
  Slice slice(this, L_);
  bool ok = lua_pcall(L_, 0, 0, 0) == 0;
  if (!ok && !IsExitMark(L_, -1)) console_->print(WithSource(source, ErrorText(L_, -1)));
  lua_settop(L_, top);
  return ok;
}

int Scheduler::RunFile(const std::string& path, lua_State* caller) {
  lua_State* L = caller ? caller : L_;
  const std::string& source = path;
  std::string error;
  int top = lua_gettop(L);
  if (LoadScript(L, source, &error) != 0) {
    console_->print("RunFile: " + error);
    return 0;
  }
  // Only a `main` that this chunk assigns counts; an earlier script's must not be started again.
  lua_pushnil(L);
  lua::RawSetField(L, LUA_GLOBALSINDEX, "main");
  Slice slice(this, L);
  if (lua_pcall(L, 0, 0, 0) != 0) {
    if (!IsExitMark(L, -1)) console_->print("RunFile: " + WithSource(source, ErrorText(L, -1)));
    lua_settop(L, top);
    return 0;
  }
  // The `main` this chunk defined, taken before any other chunk can replace it; read raw, outside any
  // protected call.
  lua::RawGetField(L, LUA_GLOBALSINDEX, "main");
  if (!lua_isfunction(L, -1)) {
    lua_settop(L, top);
    console_->print("RunFile: " + source + " defines no function main");
    return 0;
  }
  auto t = std::make_unique<Thread>();
  t->id = next_id_++;
  t->source = source;
  t->co = lua_newthread(L_);
  t->co_ref = luaL_ref(L_, LUA_REGISTRYINDEX);
  lua_xmove(L, t->co, 1);
  lua_settop(L, top);
  t->wake_frame = frame_ + 1;
  Thread* raw = t.get();
  threads_[raw->id] = std::move(t);
  alive_.push_back(raw);
  return raw->id;
}

void Scheduler::RunFrame(double frame_ms) {
  // A frame asked for from inside a frame (a callback, an exit function) would resume running threads.
  if (in_frame_) {
    console_->print("RunFrame: a frame is running already");
    return;
  }
  in_frame_ = true;
  ++frame_;
  now_ms_ += frame_ms;
  std::vector<Thread*> due = alive_;
  for (Thread* t : due) {
    if (t->state != Thread::State::Suspended) continue;
    if (frame_ < t->wake_frame || now_ms_ < t->wake_ms) continue;
    Resume(t);
  }
  in_frame_ = false;
}

void Scheduler::RunFrames(int count, double frame_ms) {
  for (int i = 0; i < count; ++i) RunFrame(frame_ms);
}

void Scheduler::Resume(Thread* t) {
  context_.push_back({t, true});
  t->in_resume = true;
  t->started = true;
  int status = 0;
  {
    Slice slice(this, t->co);
    status = lua_resume(t->co, 0);
  }
  t->in_resume = false;
  context_.pop_back();
  if (status == LUA_YIELD) {
    lua_settop(t->co, 0);
    if (t->end_requested) Finish(t);
    return;
  }
  if (status != 0 && !IsExitMark(t->co, -1)) {
    console_->print(WithSource(t->source, ErrorText(t->co, -1)));
    t->exit_code = watchdog_fired_ ? -2 : -1;
    NoteFailure(t);
  }
  Finish(t);
}

void Scheduler::Finish(Thread* t) {
  if (t->state != Thread::State::Suspended) return;
  t->state = Thread::State::Finishing;
  context_.push_back({t, false});
  for (std::size_t i = 0; i < t->exit_functions.size(); ++i) {
    Slice slice(this, L_);  // each exit function its own bound, so one that loops does not stop the rest
    lua_rawgeti(L_, LUA_REGISTRYINDEX, t->exit_functions[i]);
    if (lua_pcall(L_, 0, 0, 0) != 0) {
      if (!IsExitMark(L_, -1)) {
        console_->print(WithSource(t->source, ErrorText(L_, -1)));
        NoteFailure(t);
      }
      lua_pop(L_, 1);
    }
  }
  context_.pop_back();
  for (int ref : t->exit_functions) luaL_unref(L_, LUA_REGISTRYINDEX, ref);
  t->exit_functions.clear();
  luaL_unref(L_, LUA_REGISTRYINDEX, t->co_ref);
  t->co_ref = LUA_NOREF;
  t->co = nullptr;
  t->state = Thread::State::Dead;
  alive_.erase(std::find(alive_.begin(), alive_.end(), t));
  if (on_thread_end) on_thread_end(t->id);
}

void Scheduler::RequestEnd(Thread* t, int code) {
  if (t->state != Thread::State::Suspended) return;
  if (!t->end_requested) t->exit_code = code;
  t->end_requested = true;
  if (!t->in_resume) Finish(t);
}

Scheduler::Thread* Scheduler::Find(int id) const {
  auto it = threads_.find(id);
  return it == threads_.end() ? nullptr : it->second.get();
}

bool Scheduler::IsAlive(int id) const {
  Thread* t = Find(id);
  return t && t->state == Thread::State::Suspended && !t->end_requested;
}

bool Scheduler::Close(int id) {
  if (!IsAlive(id)) return false;
  RequestEnd(Find(id), 0);
  return true;
}

int Scheduler::ExitCode(int id) const {
  Thread* t = Find(id);
  return t ? t->exit_code : -1;
}

int Scheduler::CurrentThread() const {
  return context_.empty() || !context_.back().thread ? 0 : context_.back().thread->id;
}

std::string Scheduler::SourceFileOf(int id) const {
  Thread* t = Find(id);
  return t ? t->source : std::string();
}

bool Scheduler::MustUnwind(lua_State* L) const {
  for (const Context& c : context_)
    if (c.resumed && c.thread->co == L && c.thread->end_requested) return true;
  return false;
}

bool Scheduler::CallOwned(int owner, int nargs, int nresults) {
  // A callback without a living owner runs in no thread's context, not in the caller's.
  Thread* t = Find(owner);
  if (t && t->state == Thread::State::Dead) t = nullptr;
  context_.push_back({t, false});
  bool ok = false;
  {
    Slice slice(this, L_);
    ok = lua_pcall(L_, nargs, nresults, 0) == 0;
  }
  context_.pop_back();
  if (!ok) {
    if (!IsExitMark(L_, -1)) {
      console_->print("callback: " + ErrorText(L_, -1));
      NoteFailure(t);
    }
    lua_pop(L_, 1);
  }
  if (t && t->end_requested && !t->in_resume) Finish(t);
  return ok;
}

}  // namespace shipdata::host
