/*
 * Writes small Lua scripts to a temporary root, starts them as threads through the host and steps
 * the scheduler frame by frame. What the scripts print is the main evidence: the captured lines,
 * sometimes paired with the frame that printed them, are compared with exact lists, so an extra,
 * missing or misplaced line fails the test. RunFile runs a script's chunk at once, but the chunk's
 * main first runs on a later frame. The tests cover waking times, the ways a thread ends and its
 * exit functions, the instruction bound, refused scripts and the order of threads within a frame.
 */
#include "host/scheduler.h"

#include <gtest/gtest.h>

#include "host_fixture.h"

namespace shipdata::host::testing {
namespace {

class SchedulerTest : public HostTest {
 protected:
  // Starts the host and adds three globals the scripts may call. Each C function carries the
  // fixture as a light userdata upvalue, which is how a plain static function finds its way back
  // to kept_ and host_. It has to run before RunFile for scripts that use these globals.
  Host& StartWithHelpers(HostOptions options = {}) {
    Host& h = Start(options);
    lua_State* L = h.L();
    // keep(fn): the host holds a script callback; call_kept(): the host calls it from inside a host call.
    lua_pushlightuserdata(L, this);
    lua_pushcclosure(L, Keep, 1);
    lua_setglobal(L, "keep");
    lua_pushlightuserdata(L, this);
    lua_pushcclosure(L, CallKept, 1);
    lua_setglobal(L, "call_kept");
    lua_pushlightuserdata(L, this);
    lua_pushcclosure(L, RunFileFromScript, 1);
    lua_setglobal(L, "runfile");
    return h;
  }

  static SchedulerTest* Self(lua_State* L) {
    // Upvalue 1 is the pointer pushed just before each lua_pushcclosure in StartWithHelpers, so
    // Self works solely inside functions registered that way.
    return static_cast<SchedulerTest*>(lua_touserdata(L, lua_upvalueindex(1)));
  }
  static int Keep(lua_State* L) {
    // Argument 1 is the script function. A later keep replaces the functor held from an earlier
    // one.
    Self(L)->kept_ = Self(L)->host_->binder().MakeFunctor(L, 1);
    return 0;
  }
  // Unwinds like every host member does when the calling thread's end was requested meanwhile.
  static int CallKept(lua_State* L) {
    SchedulerTest* t = Self(L);
    t->host_->Call(t->kept_);
    // The callback may have called exit, yet Call returns here normally. Without this check the
    // script would carry on after call_kept() and print 'not reached'. Raising the exit mark as a
    // Lua error unwinds the calling thread instead.
    if (t->host_->scheduler().MustUnwind(L)) {
      Scheduler::PushExitMark(L);
      return lua_error(L);
    }
    return 0;
  }
  static int RunFileFromScript(lua_State* L) {
    // Passes the calling Lua state along with the path, and hands the new thread's id back to the
    // script, so Parent.lua below can print 2 for its child.
    int id = Self(L)->host_->scheduler().RunFile(luaL_checkstring(L, 1), L);
    lua_pushinteger(L, id);
    return 1;
  }

  // Runs `frames` frames and gives, for each printed line, the frame that printed it.
  std::vector<std::pair<std::string, int>> RunAndStamp(int frames) {
    std::vector<std::pair<std::string, int>> out;
    // Lines already captured before the call are skipped, so they get no frame number.
    std::size_t seen = Lines().size();
    for (int i = 0; i < frames; ++i) {
      host_->RunFrame();
      std::vector<std::string> lines = Lines();
      // frame() is read after RunFrame has returned, so every line new since the previous pass is
      // stamped with the frame that just finished.
      for (; seen < lines.size(); ++seen) out.emplace_back(lines[seen], host_->scheduler().frame());
    }
    return out;
  }

  // Unset until a script calls keep, so a script has to do that before call_kept or a direct host
  // call uses it.
  FunctorPtr kept_;
};

// With 30 ms frames the thread sleeps at clock 30 and is due at 1030: frame 34 stands at 1020, too
// early, and frame 35 at 1050 resumes it. With 7 ms frames it is due at 1007, which frame 144
// reaches at 1008.
struct SleepCase {
  double frame_ms;
  int sleep_ms;
  int resume_frame;
};

class SleepTiming : public SchedulerTest, public ::testing::WithParamInterface<SleepCase> {};

// The thread first runs at frame 1 (clock = one frame); it then wakes at the first frame whose clock is
// at or after that time plus the sleep.
TEST_P(SleepTiming, ResumesAtFirstFrameAtOrAfterTheDelay) {
  const SleepCase& c = GetParam();
  HostOptions options;
  options.frame_ms = c.frame_ms;
  Write("T.lua", "function main() print('before') sleep(" + std::to_string(c.sleep_ms) + ") print('after') end");
  StartWithHelpers(options);
  ASSERT_EQ(host_->RunFile("T.lua"), 1);
  // Three frames beyond the expected one are run, so a thread that resumed late or twice would
  // show up in the stamps.
  auto stamped = RunAndStamp(c.resume_frame + 3);
  ASSERT_EQ(stamped.size(), 2u);
  EXPECT_EQ(stamped[0], std::make_pair(std::string("before"), 1));
  EXPECT_EQ(stamped[1], std::make_pair(std::string("after"), c.resume_frame));
  EXPECT_FALSE(host_->scheduler().IsAlive(1));
}

// The short sleeps pin the edges. A sleep of 0 still gives up the rest of frame 1 and resumes on
// frame 2; 50 ms is due at clock 100, exactly frame 2; 51 ms is due at 101 and so slips to frame
// 3.
INSTANTIATE_TEST_SUITE_P(Clock, SleepTiming,
                         ::testing::Values(SleepCase{50, 1000, 21}, SleepCase{30, 1000, 35}, SleepCase{7, 1000, 144},
                                           SleepCase{1000, 1000, 2}, SleepCase{2000, 1000, 2},
                                           SleepCase{50, 0, 2}, SleepCase{50, 1, 2}, SleepCase{50, 50, 2},
                                           SleepCase{50, 51, 3}));

// The frames on which the loop's three ticks are expected. A wait of n frames moves the next tick
// n frames on, with 0 counting as 1, so WaitFrame(3) ticks on 1, 4 and 7.
struct WaitCase {
  const char* wait;
  std::vector<int> frames;
};

class FrameWaits : public SchedulerTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(FrameWaits, GiveUpTheFramesAsked) {
  Write("W.lua", std::string("function main() for i = 1, 3 do print('tick') ") + GetParam().wait + " end end");
  StartWithHelpers();
  host_->RunFile("W.lua");
  std::vector<int> frames;
  // Twenty frames leave ample room, since the latest expected tick falls on frame 7; a surplus
  // tick would lengthen the list.
  for (auto& [line, frame] : RunAndStamp(20)) frames.push_back(frame);
  EXPECT_EQ(frames, GetParam().frames);
}

// The colon form passes LuaThread itself as first argument and must still wait the 2 frames asked.
// The last case calls the function through a local, so it may not depend on being reached through
// its table.
INSTANTIATE_TEST_SUITE_P(Waits, FrameWaits,
                         ::testing::Values(WaitCase{"LuaThread.WaitFrame(0)", {1, 2, 3}},
                                           WaitCase{"LuaThread.WaitFrame(1)", {1, 2, 3}},
                                           WaitCase{"LuaThread.WaitFrame(3)", {1, 4, 7}},
                                           WaitCase{"LuaThread:WaitFrame(2)", {1, 3, 5}},
                                           WaitCase{"yield()", {1, 2, 3}},
                                           WaitCase{"local w = LuaThread.WaitFrame w(0)", {1, 2, 3}}));

// The expected lines are the whole console output in order, which also shows that code after exit
// did not run.
struct EndCase {
  const char* name;
  const char* body;        // main's body after registering the exit function
  bool call_back;          // the host calls the kept callback after frame 1
  int exit_code;
  std::vector<std::string> lines;
};

class ThreadEnd : public SchedulerTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ThreadEnd, ExitFunctionsRunOnce) {
  const EndCase& c = GetParam();
  Write("Scene/E.lua", std::string("function main() atexit(function() print('bye ' .. LuaThread.GetSourceFile()) end) ") +
                           c.body + " end");
  StartWithHelpers();
  int id = host_->RunFile("Scene/E.lua");
  ASSERT_EQ(id, 1);
  host_->RunFrame();
  // The first call finds the thread alive, the second comes after it has ended. In
  // ExitFromCallback the same callback therefore ends the thread with code 2 at first, and later
  // gets the error that exit was called outside a script thread.
  if (c.call_back) host_->Call(kept_);
  // More frames after the end would print 'bye' again if the exit functions could run twice.
  host_->RunFrames(5);
  if (c.call_back) host_->Call(kept_);
  EXPECT_EQ(Lines(), c.lines);
  EXPECT_FALSE(host_->scheduler().IsAlive(id));
  EXPECT_EQ(host_->scheduler().ExitCode(id), c.exit_code);
}

// A plain return gives code 0, exit gives its argument, and a runtime error gives -1 with its
// message printed before the exit functions run. Exit functions run in the order they were
// registered, even when one is added from a callback: 'bye' comes before 'second'. An exit(5)
// inside an exit function cuts that function short but leaves the code at 0, because main had
// already returned.
INSTANTIATE_TEST_SUITE_P(
    Ends, ThreadEnd,
    ::testing::Values(
        EndCase{"Return", "print('work')", false, 0, {"work", "bye Scene/E.lua"}},
        EndCase{"Exit", "exit(1) print('not reached')", false, 1, {"bye Scene/E.lua"}},
        EndCase{"ExitAfterYield", "yield() exit(2)", false, 2, {"bye Scene/E.lua"}},
        EndCase{"ExitFromCallback", "keep(function() print('cb') exit(2) print('no') end) while true do yield() end",
                true, 2,
                {"cb", "bye Scene/E.lua", "cb", "callback: Scene/E.lua:1: exit called outside a script thread"}},
        EndCase{"ExitFromCallbackInsideHostCall",
                "keep(function() exit(3) end) call_kept() print('not reached')", false, 3, {"bye Scene/E.lua"}},
        EndCase{"AtExitFromCallback",
                "keep(function() atexit(function() print('second') end) end) call_kept() yield()", false, 0,
                {"bye Scene/E.lua", "second"}},
        EndCase{"RuntimeError", "local t = nil print(t.x)", false, -1,
                {"Scene/E.lua:1: attempt to index local 't' (a nil value)", "bye Scene/E.lua"}},
        EndCase{"ExitInsideExitFunction", "atexit(function() exit(5) print('no') end)", false, 0,
                {"bye Scene/E.lua"}}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST_F(SchedulerTest, ClosedThreadRunsItsExitFunctionsAndIsNeverResumed) {
  Write("C.lua", "function main() atexit(function() print('bye') end) while true do print('tick') yield() end end");
  StartWithHelpers();
  int id = host_->RunFile("C.lua");
  host_->RunFrames(2);
  EXPECT_TRUE(host_->scheduler().Close(id));
  // The second Close reports false because the thread has already been closed. The list below
  // holds a single 'bye' and no third tick, so neither the repeated call nor the later frames
  // touched the thread again.
  EXPECT_FALSE(host_->scheduler().Close(id));
  host_->RunFrames(2);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"tick", "tick", "bye"}));
}

// Both chunks assign the same global main, and both have run before the first frame. Each thread
// must therefore hold the function its own chunk defined, or B's main would run twice.
TEST_F(SchedulerTest, EachThreadStartsTheMainItsOwnChunkDefined) {
  Write("A.lua", "function main() print('A ' .. LuaThread.GetSourceFile()) end");
  Write("B.lua", "function main() print('B ' .. LuaThread.GetSourceFile()) end");
  StartWithHelpers();
  EXPECT_EQ(host_->RunFile("A.lua"), 1);
  EXPECT_EQ(host_->RunFile("B.lua"), 2);
  EXPECT_EQ(Lines(), std::vector<std::string>{});
  host_->RunFrame();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"A A.lua", "B B.lua"}));
}

TEST_F(SchedulerTest, AChunkWithoutMainNeverStartsAnEarlierScriptsMain) {
  Write("A.lua", "function main() print('A') end");
  Write("B.lua", "x = 1");
  StartWithHelpers();
  EXPECT_EQ(host_->RunFile("A.lua"), 1);
  EXPECT_EQ(host_->RunFile("B.lua"), 0);
  host_->RunFrames(2);
  // The refusal is printed during RunFile, before any frame, so it precedes A's line although A
  // was started first.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"RunFile: B.lua defines no function main", "A"}));
  // The global main does not linger after a load, which is what keeps a chunk without one from
  // picking up an earlier script's function.
  EXPECT_EQ(Eval("main"), "nil");
}

// The path is taken as given: the extension is part of it.
TEST_F(SchedulerTest, APathWithoutTheExtensionIsAMissingFile) {
  Write("X.lua", "function main() print('ran') end");
  StartWithHelpers();
  EXPECT_EQ(host_->RunFile("X"), 0);
  host_->RunFrames(2);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"RunFile: cannot open script X under " + root_.string()}));
}

struct WatchCase {
  const char* name;
  const char* script;  // W.lua
  int code;            // ExitCode, or the RunFile result when the chunk itself is stopped (no thread)
  std::vector<std::string> lines;
};

class Watchdog : public SchedulerTest, public ::testing::WithParamInterface<WatchCase> {};

// A bound of 1000 instructions; every case that is stopped names the file and line of the loop.
TEST_P(Watchdog, StopsCodeThatNeverGivesControlBack) {
  const WatchCase& c = GetParam();
  Write("W.lua", c.script);
  HostOptions options;
  options.max_instructions = 1000;
  StartWithHelpers(options);
  int id = host_->RunFile("W.lua");
  // Enough for YieldingLoopRunsOn, which yields on frames 1 to 25 and prints 'done' on frame 26.
  host_->RunFrames(30);
  EXPECT_EQ(Lines(), c.lines);
  // A chunk stopped while RunFile was still running it produced no thread, so there is no id to
  // ask the scheduler about.
  if (id == 0) {
    EXPECT_EQ(c.code, 0);
    return;
  }
  EXPECT_FALSE(host_->scheduler().IsAlive(id));
  EXPECT_EQ(host_->scheduler().ExitCode(id), c.code);
  // The count is of threads, not of stops: ExitFunctionHasItsOwnBound prints two watchdog messages
  // and still counts 1.
  EXPECT_EQ(host_->scheduler().stopped_threads(), c.code == -2 ? 1 : 0);
}

// Holds just the part after the file name, so a case can put either 'W.lua' or 'RunFile: W.lua' in
// front. The 1000 in it has to match max_instructions above, and the :1: fits one-line scripts, so
// the two-line case spells out its message.
const char kStopped[] = ":1: stopped by the watchdog after 1000 instructions without yielding";

// In CaughtByPcall the script's outer loop would start another endless call if pcall could swallow
// the stop, so one message and code -2 show that the stop ends the thread. In
// ExitFunctionHasItsOwnBound the first exit function is stopped in turn, and the second one still
// runs.
INSTANTIATE_TEST_SUITE_P(
    Loops, Watchdog,
    ::testing::Values(
        WatchCase{"EndlessLoop", "function main() atexit(function() print('bye') end) while true do end end", -2,
                  {std::string("W.lua") + kStopped, "bye"}},
        WatchCase{"LoopInAFunctionItCalls",
                  "function main() atexit(function() print('bye') end) spin() end\n"
                  "function spin() local n = 0 while true do n = n + 1 end end",
                  -2, {"W.lua:2: stopped by the watchdog after 1000 instructions without yielding", "bye"}},
        WatchCase{"CaughtByPcall",
                  "function main() while true do pcall(function() while true do end end) end end", -2,
                  {std::string("W.lua") + kStopped}},
        // 25 frames of 200 loop steps: far more than the bound in all, never past it between two yields.
        WatchCase{"YieldingLoopRunsOn",
                  "function main() for f = 1, 25 do local n = 0 for i = 1, 200 do n = n + i end yield() end "
                  "print('done') end",
                  0, {"done"}},
        WatchCase{"ExitFunctionHasItsOwnBound",
                  "function main() atexit(function() while true do end end) atexit(function() print('second') end) "
                  "while true do end end",
                  -2, {std::string("W.lua") + kStopped, std::string("W.lua") + kStopped, "second"}},
        WatchCase{"ChunkStartsNoThread", "while true do end function main() end", 0,
                  {std::string("RunFile: W.lua") + kStopped}}),
    [](const ::testing::TestParamInfo<WatchCase>& info) { return std::string(info.param.name); });

TEST_F(SchedulerTest, ThreadStartedDuringAFrameFirstRunsOnTheNext) {
  Write("Parent.lua", "function main() print('parent ' .. runfile('Child.lua')) yield() print('parent again') end");
  Write("Child.lua", "function main() print('child') end");
  Write("Late.lua", "function main() print('late') end");
  StartWithHelpers();
  host_->RunFile("Parent.lua");
  auto stamped = RunAndStamp(3);
  // The child gets id 2 while frame 1 is running, but it first prints on frame 2. The parent comes
  // before it there because it was created earlier.
  EXPECT_EQ(stamped, (std::vector<std::pair<std::string, int>>{{"parent 2", 1}, {"parent again", 2}, {"child", 2}}));
}

// The message is compared as a prefix, because what follows it, such as the script root or the
// parser's wording, is not part of the check.
struct RefusedCase {
  const char* name;
  const char* file;  // written as X.lua when set
  std::string message;
};

class RunFileRefused : public SchedulerTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RunFileRefused, PrintsOneMessageAndStartsNoThread) {
  // A null file means X.lua is not written at all, which makes the Missing case.
  if (GetParam().file) Write("X.lua", GetParam().file);
  StartWithHelpers();
  EXPECT_EQ(host_->RunFile("X.lua"), 0);
  // Nothing may print or start on later frames either; the single line has to be the one from
  // RunFile.
  host_->RunFrames(2);
  std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].substr(0, GetParam().message.size()), GetParam().message);
  EXPECT_EQ(host_->scheduler().alive_count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, RunFileRefused,
                         ::testing::Values(RefusedCase{"Missing", nullptr, "RunFile: cannot open script X.lua"},
                                           RefusedCase{"NoMain", "x = 1", "RunFile: X.lua defines no function main"},
                                           RefusedCase{"Syntax", "function main(", "RunFile: X.lua:1:"},
                                           RefusedCase{"ChunkError", "error('boom')", "RunFile: X.lua:1: boom"}),
                         [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST_F(SchedulerTest, ThreadFunctionsOutsideAThreadRaise) {
  StartWithHelpers();
  // DoString runs its code outside any script thread, so there is nothing to suspend or end and
  // each call must raise. GetSourceFile differs: it answers nil there.
  for (const char* call : {"yield()", "sleep(1)", "LuaThread.WaitFrame(0)", "exit(1)", "atexit(print)"}) {
    std::string error;
    EXPECT_FALSE(host_->DoString(call, &error)) << call;
    EXPECT_NE(error.find("outside a script thread"), std::string::npos) << error;
  }
  EXPECT_EQ(Eval("LuaThread.GetSourceFile()"), "nil");
}

TEST_F(SchedulerTest, AFrameInsideAFrameIsRefused) {
  Write("N.lua", "function main() print('first') end");
  Write("M.lua", "function main() print('second') yield() print('second again') end");
  StartWithHelpers();
  host_->RunFile("N.lua");
  host_->RunFile("M.lua");
  // N ends during frame 1, and the hook asks for a frame while M is still due in that frame.
  host_->scheduler().on_thread_end = [this](int) { host_->RunFrame(); };
  host_->RunFrame();
  // The nested request prints its refusal and leaves the frame number at 1. The outer frame then
  // goes on to M, which prints 'second' and is still alive at its yield.
  EXPECT_EQ(host_->scheduler().frame(), 1);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"first", "RunFrame: a frame is running already", "second"}));
  EXPECT_TRUE(host_->scheduler().IsAlive(2));
}

TEST_F(SchedulerTest, ResumeOrderIsCreationOrderEveryFrame) {
  for (const char* name : {"P", "Q", "R"})
    Write(std::string(name) + ".lua",
          std::string("function main() for i = 1, 2 do print('") + name + "' .. i) yield() end end");
  StartWithHelpers();
  for (const char* name : {"P", "Q", "R"}) host_->RunFile(std::string(name) + ".lua");
  // The third frame lets each loop finish after its second yield, and adds no lines.
  host_->RunFrames(3);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"P1", "Q1", "R1", "P2", "Q2", "R2"}));
}

}  // namespace
}  // namespace shipdata::host::testing
