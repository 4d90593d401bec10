// Reading one long cutscene sequence (about 90 KB, the size of the longest one the host meets): our reader
// into the typed model, against the VM evaluating the same constructor with an empty environment.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "common/console.h"
#include "data/cutscene.h"
#include "lua/vm.h"

namespace {

using namespace shipdata;

// Writes a sequence in the file form: cameras, actors and their event and path timelines until the text
// reaches `bytes`.
class SequenceText {
 public:
  // Builds the text in out_ and never clears it, so each object makes one text. The number of
  // containers decides the size, and the actor root then gets one actor for each container.
  std::string Make(std::size_t bytes) {
    Open("", 0);
    Line(1, "Duration = 31.57,");
    Line(1, "IsLoopping = false,");
    Line(1, "IsPingPonging = false,");
    Line(1, "Name = \"Sequence_bench_1\",");
    Line(1, "PlaybackRate = 1,");
    Open("TimelineContainers", 1);
    int actors = 0;
    std::string containers;
    std::string body;
    // Sets the header aside, so the size test below counts container text alone. It reserves an
    // estimated 760 bytes for each actor still to come and 600 for the rest: after 10 containers
    // that is 8200, so with a target of 92160 it goes on while the containers hold less than
    // 83960.
    body.swap(out_);
    // Containers first, sized so the root that follows brings the whole to `bytes`.
    while (out_.size() + actors * 760 + 600 < bytes) Container(++actors);
    containers.swap(out_);
    out_ = body + containers;
    Line(1, "},");
    Line(1, "UpdateOnFixedUpdate = false,");
    Open("USSeqActorRoot", 1);
    Open("externalActors", 2);
    // The same numbers as the containers, so the path in each AffectedObject ends in the name of
    // an actor listed here.
    for (int i = 1; i <= actors; ++i) Actor(i);
    Line(2, "},");
    Line(2, "hierarchy = \"USSeqActorRoot_bench_1\",");
    Line(2, "name = \"USSeqActorRoot_bench_1\",");
    Line(2, "storePath = \"\",");
    Line(1, "},");
    Line(1, "Version = 14,");
    // The outermost brace closes without the comma Line calls give the inner ones; with it,
    // "return " plus this text would not compile in BM_CutsceneVm.
    out_ += "}\n";
    return out_;
  }

 private:
  void Line(int depth, const std::string& text) { out_ += std::string(4 * depth, ' ') + text + "\n"; }
  // An empty key opens an unnamed list entry. The caller closes the brace with a "}," line at the
  // same depth.
  void Open(const std::string& key, int depth) { Line(depth, key.empty() ? "{" : key + " = {"); }
  // The numbers are passed as text to keep their spelling, such as the last zero of "40.50".
  // Unlike Open, this closes its own brace.
  void Vector(const std::string& key, int depth, std::initializer_list<const char*> numbers) {
    Open(key, depth);
    for (const char* n : numbers) Line(depth + 1, std::string(n) + ",");
    Line(depth, "},");
  }
  void Ref(const std::string& key, int depth, int actor) {
    Open(key, depth);
    Line(depth + 1, "hierarchyPath = \"USSeqActorRoot_bench_1/m_" + std::to_string(actor) + "\",");
    Line(depth, "},");
  }
  // Writes one container with two timelines: four events, then an object path with two keyframes.
  void Container(int actor) {
    Open("", 2);
    Ref("AffectedObject", 3, actor);
    Line(3, "Index = " + std::to_string(actor) + ",");
    Line(3, "Name = \"Timelines for m_" + std::to_string(actor) + "\",");
    Open("Timelines", 3);
    Open("", 4);
    Open("Events", 5);
    for (int e = 0; e < 4; ++e) {
      char time[16];
      // Gives 0.00, 2.50, 5.00 and 7.50, so each event starts where the one before it ends.
      std::snprintf(time, sizeof time, "%.2f", e * 2.5);
      Open("", 6);
      Line(7, "animationClipName = \"idle\",");
      Line(7, "Duration = 2.50,");
      Line(7, std::string("FireTime = ") + time + ",");
      Line(7, "Type = \"USPlayAdvancedAnimEvent\",");
      Line(6, "},");
    }
    Line(5, "},");
    Line(5, "Name = \"Event Timeline\",");
    Line(5, "Type = \"USTimelineEvent\",");
    Line(4, "},");
    Open("", 4);
    Line(5, "EndTime = 6.26,");
    Open("Keyframes", 5);
    Vector("", 6, {"40.50", "12", "88.20"});
    Vector("", 6, {"44.10", "12", "90.70"});
    Line(5, "},");
    Line(5, "Name = \"Object Path Timeline\",");
    Line(5, "SourcePosition = {");
    Line(6, "40.50,");
    Line(6, "12,");
    Line(6, "88.20,");
    Line(5, "},");
    Vector("SourceRotation", 5, {"0", "0.71", "0", "0.71"});
    Line(5, "SplineOrientationMode = \"LookAhead\",");
    Line(5, "StartTime = 1.20,");
    Line(5, "Type = \"USTimelineObjectPath\",");
    Line(4, "},");
    Line(3, "},");
    Line(2, "},");
  }
  void Actor(int actor) {
    std::string name = "m_" + std::to_string(actor);
    Open("", 3);
    Line(4, "active = true,");
    Line(4, "assetPath = \"Assets/Resources/Prefab/role/monster/" + name + ".prefab\",");
    Line(4, "hierarchy = \"" + name + "\",");
    Line(4, "hierarchyDepth = 0,");
    Line(4, "layer = \"CutsceneActor\",");
    Vector("localPosition", 4, {"40.50", "12", "88.20"});
    Vector("localRotation", 4, {"0", "0.71", "0", "0.71"});
    Vector("localScale", 4, {"1", "1", "1"});
    Line(4, "name = \"" + name + "\",");
    Line(4, "parentActorRef = -1,");
    Line(4, "skin = \"None\",");
    Line(4, "tag = \"Untagged\",");
    Line(3, "},");
  }

  std::string out_;
};

// Built on the first call and shared, so both benchmarks read the same bytes.
const std::string& Text() {
  static const std::string text = SequenceText().Make(90 * 1024);
  return text;
}

void BM_CutsceneReader(benchmark::State& state) {
  const std::string& text = Text();
  // An untimed read first, so a text the reader rejects is reported as an error and not timed as a
  // fast result.
  data::CutsceneReadResult first = data::ReadCutscene(text, "bench.lua");
  if (!first.ok) state.SkipWithError(first.error.c_str());
  for (auto _ : state) benchmark::DoNotOptimize(data::ReadCutscene(text, "bench.lua"));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
  state.counters["KB"] = static_cast<double>(text.size()) / 1024;
}
BENCHMARK(BM_CutsceneReader)->Unit(benchmark::kMicrosecond);

void BM_CutsceneVm(benchmark::State& state) {
  // A bare table constructor is no Lua chunk; "return " makes it one whose result is the table.
  const std::string chunk = "return " + Text();
  Console console = Console::Capturing();
  lua::State L(&console);
  for (auto _ : state) {
    // Compiled anew in each iteration, because the reader it is compared with also starts from the
    // text each time.
    if (luaL_loadbuffer(L, chunk.data(), chunk.size(), "bench.lua") != 0) {
      state.SkipWithError(lua_tostring(L, -1));
      break;
    }
    // lua_setfenv pops the new table and makes it the environment of the chunk below it. The
    // constructor reads no globals, so an empty one is enough.
    lua_newtable(L);
    lua_setfenv(L, -2);
    if (lua_pcall(L, 0, 1, 0) != 0) {
      state.SkipWithError(lua_tostring(L, -1));
      break;
    }
    // Drops the result table; otherwise the stack would grow by one slot per iteration and keep
    // every table alive.
    lua_pop(L, 1);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(Text().size()));
}
BENCHMARK(BM_CutsceneVm)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
