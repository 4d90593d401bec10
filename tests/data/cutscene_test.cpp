// The twenty map cutscene files: the table of their headers and cuts, the two readers (ours and the VM's), the
// form of their text, the rules their content meets across the corpus, the resolver, the references into
// other data, and their timing through the playback support.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "data/cutscene.h"
#include "data/cutscene_playback.h"
#include "data/sample_data.h"

namespace shipdata::data_test::cutscene_files {
namespace {

using data::CutsceneSequence;
using data::EventKind;
using data::ResolvedObject;
using data::TimelineKind;

std::string CutsceneFolder() { return SampleClientRoot() + "/Assets/Shipdata/Cutscene"; }

// One expected camera cut of a table row, compared with the observer keyframe at the same
// position. The time is matched through Near, the camera against the keyframe's hierarchy path.
struct Cut {
  double time;
  std::string camera;  // the name within the root, or the whole path when `whole`
  // Left false, the expected path is the root name, a slash and the camera name, as in
  // USSeqActorRoot_map2_2/USCamera_1. The last cut of map10_1 sets it, because that path is
  // written without a root and is compared as it stands.
  bool whole = false;
};

// What one file is expected to hold. An observer_index of -1 or 1 is the Index of the first
// container and also decides where the numbering of the others starts. Empty cuts mean that the
// text has no observerKeyframes key. The first_object is the name below the root that the second
// container moves or animates.
struct Row {
  std::string name;
  double duration;
  int observer_index;
  std::vector<Cut> cuts;
  std::string first_object;
};

// The list that the corpus tests loop over, so a file takes part in them by having a row here. The
// folder test compares the names with the directory in both directions: a file without a row fails
// as surely as a row without a file. Times are in seconds, as the files write them.
const std::vector<Row> kTable = {
    {"Sequence_map2_1", 6, -1, {}, "m_226"},
    {"Sequence_map2_2", 12, -1, {{0.03, "USCamera"}, {3.39, "USCamera_1"}}, "n_58"},
    {"Sequence_map2_4", 8.63, -1, {{0.01, "USCamera"}, {3.09, "USCamera_2"}}, "player_1_1"},
    {"Sequence_map3_1", 10, -1, {{0, "USCamera"}, {3.84, "USCamera_1"}}, "m_102"},
    {"Sequence_map3_2", 4.70, -1, {{0.01, "USCamera"}, {1.56, "USCamera_2"}, {3.08, "USCamera_1"}}, "m_213"},
    {"Sequence_map4_1", 7.48, -1, {{0, "USCamera"}}, "m_152"},
    {"Sequence_map4_2", 4.40, -1, {}, "m_194"},
    {"Sequence_map4_4", 8.30, -1, {{0, "USCamera"}, {1.77, "USCamera_1"}}, "m_220"},
    {"Sequence_map5_1", 10, -1, {{0.02, "USCamera"}, {5.80, "USCamera_1"}}, "m_136"},
    {"Sequence_map5_2", 5.70, 1, {{0, "USCamera"}, {2.96, "USCamera_1"}}, "n_60"},
    {"Sequence_map6_1", 8.30, 1, {{0, "USCamera"}, {3.97, "USCamera_1"}, {5.72, "USCamera_2"}}, "m_195"},
    {"Sequence_map9_1", 7.74, 1, {{0.11, "USCamera"}, {3.35, "USCamera_1"}}, "m_140_1"},
    {"Sequence_map10_1", 7.26, 1, {{0.09, "USCamera"}, {2.85, "11111"}, {4.94, "USCamera_!", true}}, "n_10"},
    {"Sequence_map20_1", 9.13, -1, {{0.06, "USCamera"}, {4.20, "USCamera_1"}}, "m_185"},
    {"Sequence_map21_1", 31.57, -1,
     {{0.02, "USCamera"},
      {5.67, "USCamera_1"},
      {9.29, "USCamera_2"},
      {17.97, "USCamera_3"},
      {21.86, "USCamera_6"},
      {28.45, "USCamera_5"}},
     "m_184"},
    {"Sequence_map21_2", 7.15, -1, {{0, "USCamera"}, {1.12, "USCamera_1"}, {3.20, "USCamera_2"}}, "m_1"},
    {"Sequence_map101_1", 6.50, -1, {{0.02, "USCamera"}, {3.05, "USCamera_1"}}, "m_7"},
    {"Sequence_map102_1", 7.30, -1, {{0, "USCamera"}, {2.71, "USCamera_1"}}, "m_35"},
    {"Sequence_map104_1", 7.20, 1, {}, "m_10"},
    {"Sequence_map114_1", 5.80, -1, {}, "m_2"},
};

// A missing file is recorded as a failure, and an empty text is returned so that the caller goes
// on. The fatal ASSERT macros cannot be used here, because they return without a value and this
// function returns a string.
std::string FileText(const std::string& name) {
  auto text = ReadFile(CutsceneFolder() + "/" + name + ".lua");
  EXPECT_TRUE(text) << name << ".lua is missing";
  return text.value_or("");
}

// Reads a file once per test process and hands out a reference into the cache. Adding to a
// std::map leaves references to its other elements valid, so tests may hold several sequences,
// pointers into them, and Playback objects that refer to them.
const CutsceneSequence& Sequence(const std::string& name) {
  static std::map<std::string, CutsceneSequence> cache;
  auto it = cache.find(name);
  if (it != cache.end()) return it->second;
  data::CutsceneReadResult r = data::ReadCutscene(FileText(name), name + ".lua");
  // The failure does not stop the function, and whatever the reader returned is cached below. A
  // file that cannot be read is therefore reported by the first call for its name, while later
  // calls get the cached sequence without a second report.
  EXPECT_TRUE(r.ok) << r.error;
  return cache.emplace(name, std::move(r.sequence)).first->second;
}

// Absolute tolerance for comparing times and other values written with two decimals. It absorbs
// the rounding of a play head summed up from many steps and still tells neighbouring hundredths
// apart.
bool Near(double a, double b) { return std::fabs(a - b) < 1e-9; }

// Every event of a sequence with its container.
struct EventAt {
  // Both pointers lead into the sequence given to Events, so that sequence must outlive the entry
  // and keep its vectors unchanged. The cached sequences do both.
  const data::TimelineContainer* container;
  const data::CutsceneEvent* event;
};
// The result keeps file order: container, then timeline, then event. That need not be time order,
// as map4_1 lists a clip at 6.08 before one at 4.08, so a caller that needs time order has to
// sort.
std::vector<EventAt> Events(const CutsceneSequence& s) {
  std::vector<EventAt> out;
  for (const auto& c : s.containers)
    for (const auto& t : c.timelines)
      for (const auto& e : t.events) out.push_back({&c, &e});
  return out;
}
// Gathers the object paths in file order. Callers take element 0 as the first path of a file. The
// pointers are valid as long as the sequence, which must therefore not be a temporary.
std::vector<const data::Timeline*> Paths(const CutsceneSequence& s) {
  std::vector<const data::Timeline*> out;
  for (const auto& c : s.containers)
    for (const auto& t : c.timelines)
      if (t.kind == TimelineKind::ObjectPath) out.push_back(&t);
  return out;
}
// With a slash, this gives what follows the last one: USSeqActorRoot_map4_1/USCamera gives
// USCamera. Without one, rfind returns npos, adding 1 wraps it to 0, and the whole text comes
// back.
std::string LastComponent(const std::string& path) { return path.substr(path.rfind('/') + 1); }

TEST(CutsceneFiles, TheFolderHoldsExactlyTheTwentySequences) {
  std::set<std::string> files, expected;
  // The iterator does not descend into subfolders, and the regular-file test drops the folder
  // entries themselves. That is why the file in base is checked separately below.
  for (const auto& entry : std::filesystem::directory_iterator(CutsceneFolder()))
    if (entry.is_regular_file()) files.insert(entry.path().filename().string());
  for (const Row& row : kTable) expected.insert(row.name + ".lua");
  EXPECT_EQ(files, expected);
  EXPECT_TRUE(std::filesystem::exists(CutsceneFolder() + "/base/CutsceneUtils.lua"));
}

TEST(CutsceneFiles, HeadersCutsAndFirstObjectsFollowTheTable) {
  for (const Row& row : kTable) {
    SCOPED_TRACE(row.name);
    const CutsceneSequence& s = Sequence(row.name);
    std::string root = data::CutsceneRootName(row.name);
    // Sequence_ has nine characters, so substr(9) turns Sequence_map2_1 into map2_1 and the
    // expected root is USSeqActorRoot_map2_1.
    EXPECT_EQ(root, "USSeqActorRoot_" + row.name.substr(9));
    EXPECT_EQ(s.name, row.name);
    EXPECT_TRUE(Near(s.duration, row.duration));
    EXPECT_FALSE(s.is_loopping);
    EXPECT_FALSE(s.is_ping_ponging);
    EXPECT_FALSE(s.update_on_fixed_update);
    EXPECT_EQ(s.playback_rate, 1);
    EXPECT_EQ(s.version, 14);
    EXPECT_EQ(s.root.hierarchy, root);
    EXPECT_EQ(s.root.name, root);
    // This check is fatal because containers 0 and 1 are indexed below. A fatal failure leaves the
    // whole test, so the rows after the failing one are not looked at in that run.
    ASSERT_GE(s.containers.size(), 2u);
    EXPECT_EQ(s.containers[0].index, row.observer_index);
    ASSERT_EQ(s.containers[0].timelines.size(), 1u);
    const auto& keyframes = s.containers[0].timelines[0].observer_keyframes;
    ASSERT_EQ(keyframes.size(), row.cuts.size());
    for (std::size_t i = 0; i < row.cuts.size(); ++i) {
      EXPECT_TRUE(Near(keyframes[i].fire_time, row.cuts[i].time)) << i;
      // Together with the equal sizes asserted above, this fixes the order of the cuts as well as
      // their cameras.
      EXPECT_EQ(keyframes[i].camera.hierarchy_path,
                row.cuts[i].whole ? row.cuts[i].camera : root + "/" + row.cuts[i].camera);
    }
    ASSERT_TRUE(s.containers[1].affected_object);
    EXPECT_EQ(s.containers[1].affected_object->hierarchy_path, root + "/" + row.first_object);
    // A cut at 0 is a keyframe that writes no FireTime.
    std::string text = FileText(row.name);
    bool cut_at_zero = !row.cuts.empty() && row.cuts[0].time == 0;
    std::size_t first_cut = text.find("KeyframeCamera");
    if (cut_at_zero) {
      // Searching backwards from the first KeyframeCamera covers the text from the start of the
      // file up to it. The observer container comes first and keys are sorted, so a FireTime of
      // the first keyframe would stand just before its KeyframeCamera and be found. No match shows
      // that the 0 in the table comes from the reader's default.
      EXPECT_EQ(text.rfind("FireTime", first_cut), std::string::npos);
    }
    if (row.cuts.empty()) {
      EXPECT_EQ(text.find("observerKeyframes"), std::string::npos);
    }
  }
}

// ---- The two readers --------------------------------------------------------------------------------------

dataset::Value VmValue(const std::string& text, const std::string& source) {
  // Runs a file's text through a real Lua state, as a second opinion on the project's own parser.
  // A load or run error is added as a test failure with Lua's message, and an empty value is
  // returned.
  Console console = Console::Capturing();
  lua::State L(&console);
  // A file is a bare table constructor, which is not a Lua statement. The prefix makes it a chunk
  // that returns the table, and as it adds no line break, the line numbers in Lua's messages still
  // match the file.
  std::string chunk = "return " + text;
  if (luaL_loadbuffer(L, chunk.data(), chunk.size(), source.c_str()) != 0) {
    ADD_FAILURE() << lua_tostring(L, -1);
    return {};
  }
  lua_newtable(L);  // nothing to call: a file that tried would fail here rather than run
  // Takes the empty table from the stack and makes it the environment of the loaded chunk below
  // it. A global such as os then reads as nil, and using it raises an error that lua_pcall
  // catches.
  lua_setfenv(L, -2);
  if (lua_pcall(L, 0, 1, 0) != 0) {
    ADD_FAILURE() << lua_tostring(L, -1);
    return {};
  }
  return lua::ToValue(L, -1);
}

TEST(CutsceneReaders, OursAndTheVmGiveEqualTables) {
  for (const Row& row : kTable) {
    std::string text = FileText(row.name);
    dataset::ParseResult ours = dataset::ParseExpression(text, row.name);
    // Fatal, so that the value of a failed parse is not compared. The comparison then takes both
    // results through Canon, which gives the parser's table and the VM's table a common form.
    ASSERT_EQ(ours.status, dataset::ParseStatus::Ok) << ours.error;
    EXPECT_EQ(Canon(ours.value), Canon(VmValue(text, row.name))) << row.name;
  }
}

TEST(CutsceneReaders, TheTwoVariantsGiveOneShapeWithDefaults) {
  // The two files stand for the two ways of writing: map2_1 spells out fields that hold their
  // default, map114_1 leaves them out. The text checks confirm this difference first; otherwise
  // the equal values further down would say nothing about the defaults.
  const CutsceneSequence& full = Sequence("Sequence_map2_1");
  const CutsceneSequence& lean = Sequence("Sequence_map114_1");
  std::string text = FileText("Sequence_map2_1");
  for (const char* key : {"RunningTime = 0,", "elapsedTime = 0,", "layersToIgnore = 0,", "Name = \"USSoundEvent\",",
                          "assetPath = \"Assets/Resources/Prefab/role/monster/m_226.prefab\","})
    EXPECT_NE(text.find(key), std::string::npos) << key;
  std::string lean_text = FileText("Sequence_map114_1");
  // The four spaces put before a key make it match at the start of an indented entry and not as
  // the tail of a longer key. The last pattern looks for assetPath directly after the opening of
  // AffectedObject, where the key order would place it ahead of hierarchyPath.
  for (const char* key : {"RunningTime", "elapsedTime", "layersToIgnore", "Name = \"US",
                          "AffectedObject = {\n                assetPath"})
    EXPECT_EQ(lean_text.find(std::string("    ") + key), std::string::npos) << key;
  for (const CutsceneSequence* s : {&full, &lean}) {
    EXPECT_EQ(s->running_time, 0);
    EXPECT_EQ(s->containers[0].timelines[0].layers_to_ignore, 0);
    for (const auto& c : s->containers)
      for (const auto& t : c.timelines) EXPECT_EQ(t.elapsed_time, 0);
  }
  // The event name is one field where the variants really differ after reading: written out, it
  // repeats the type; left out, it stays empty and is not filled in from the type.
  for (const EventAt& e : Events(full)) EXPECT_EQ(e.event->name, e.event->type);
  for (const EventAt& e : Events(lean)) EXPECT_EQ(e.event->name, "");
  EXPECT_EQ(full.containers[1].affected_object->asset_path, full.root.external_actors[0].asset_path);
  EXPECT_EQ(lean.containers[1].affected_object->asset_path, "");
  EXPECT_TRUE(full.root.actor_skins.empty());
  EXPECT_TRUE(full.root.external_sounds.empty());
  // Absent clip fields: no wrap mode of the event's own, speed 1.
  const auto& first_clip = Sequence("Sequence_map2_2").containers[1].timelines[0].events[0];
  EXPECT_EQ(first_clip.wrap_mode, "");
  EXPECT_EQ(first_clip.playback_speed, 1);
}

TEST(CutsceneReaders, FaultsAndDefaultsOfTheReader) {
  const std::string head = "{\n    Duration = 5,\n    Name = \"Sequence_x_1\",\n";
  const std::string root = "    USSeqActorRoot = {\n        hierarchy = \"USSeqActorRoot_x_1\",\n    },\n";
  auto with = [&](const std::string& containers) {
    return head + "    TimelineContainers = {\n" + containers + "    },\n" + root + "    Version = 14,\n}\n";
  };
  // Wraps the body lines of one timeline in one container. The body has to bring its own
  // indentation and end with a line break, since the closing lines are appended directly.
  auto timeline = [](const std::string& body) {
    return "        {\n            Index = 1,\n            Timelines = {\n                {\n" + body +
           "                },\n            },\n        },\n";
  };
  struct Bad {
    std::string text;
    std::string error;  // expected at the end of the message, after "x.lua:"
  };
  const std::vector<Bad> bad = {
      {"{\n    Duration = 1e999,\n}\n", "2: Duration: not a finite number"},
      {"{\n    Duration = -1e999,\n}\n", "2: Duration: not a finite number"},
      {"{\n    Duration = 2,\n    Name = \"a\",\n    PlaybackRate = 1e999,\n}\n", "4: PlaybackRate: not a finite number"},
      {"{\n    Duration = \"6\",\n}\n", "2: Duration: a number was expected, not a string"},
      {"{\n    Name = \"a\",\n}\n", "1: Duration: missing"},
      {with(timeline("                    Type = \"USTimelineEvent\",\n                    Events = {\n"
                     "                        {\n                            FireTime = 1e999,\n"
                     "                            Type = \"USSoundEvent\",\n                        },\n"
                     "                    },\n")),
       "12: TimelineContainers[1].Timelines[1].Events[1].FireTime: not a finite number"},
      {with(timeline("                    Type = \"USTimelineObjectPath\",\n                    StartTime = 1,\n")),
       "8: TimelineContainers[1].Timelines[1].EndTime: missing"},
      {"{\n    Duration = os.exit(1),\n}\n", "2: a cutscene file holds one table constructor and no code"},
  };
  for (const Bad& b : bad) {
    data::CutsceneReadResult r = data::ReadCutscene(b.text, "x.lua");
    EXPECT_FALSE(r.ok) << b.text;
    // The whole message is compared, file name and line included, so a change of wording in the
    // reader has to be matched in the table above.
    EXPECT_EQ(r.error, "x.lua:" + b.error) << b.text;
  }

  // Kinds it does not know are kept in place and otherwise ignored; rotations come out normalised, a
  // zero-length one as no rotation; a negative event Duration is no length.
  std::string text = with(timeline(
      "                    Type = \"USTimelineProperty\",\n")) ;
  // Inserts three actors in front of the line holding the root's hierarchy key. The search text
  // includes that line's eight spaces, so the insertion starts at a line start and the indentation
  // of both parts stays intact.
  text.replace(text.find("        hierarchy"), 0,
               "        externalActors = {\n            {\n                localRotation = {\n                    0,\n"
               "                    -0.99,\n                    0.13,\n                    -0.01,\n                },\n"
               "                name = \"a\",\n            },\n            {\n                localRotation = {\n"
               "                    0,\n                    0,\n                    0,\n                    0,\n"
               "                },\n                name = \"b\",\n            },\n            {\n                localRotation = {\n"
               "                    0,\n                    1e200,\n                    0,\n                    0,\n"
               "                },\n                name = \"c\",\n            },\n        },\n");
  data::CutsceneReadResult r = data::ReadCutscene(text, "x.lua");
  ASSERT_TRUE(r.ok) << r.error;
  ASSERT_EQ(r.sequence.containers[0].timelines.size(), 1u);
  // A timeline of an unknown type stays in the list as Other with its type text, so the positions
  // of the timelines after it do not shift.
  EXPECT_EQ(r.sequence.containers[0].timelines[0].kind, TimelineKind::Other);
  EXPECT_EQ(r.sequence.containers[0].timelines[0].type, "USTimelineProperty");
  const data::Quat q = r.sequence.root.external_actors[0].local_rotation;
  EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1, 1e-12);
  // The length of the written rotation is the root of 0.9971, about 0.9985, so y becomes about
  // -0.9914. Checking a component as well as the length shows that the direction and sign are
  // kept.
  EXPECT_NEAR(q.y, -0.99 / std::sqrt(0.99 * 0.99 + 0.13 * 0.13 + 0.01 * 0.01), 1e-12);
  const data::Quat none = r.sequence.root.external_actors[1].local_rotation;
  // A rotation of four zeros has no direction and cannot be divided by its length, so the expected
  // result is the identity, with w 1.
  EXPECT_EQ(std::vector<double>({none.x, none.y, none.z, none.w}), std::vector<double>({0, 0, 0, 1}));
  EXPECT_EQ(r.sequence.root.external_actors[1].hierarchy, "b") << "an actor's hierarchy defaults to its name";
  // A huge finite component neither overflows the length nor leaves a zero quaternion.
  const data::Quat huge = r.sequence.root.external_actors[2].local_rotation;
  // The square of 1e200 is beyond the range of a double. A length taken from plain squares would
  // be infinite, and 1e200 divided by it would be 0. The exact result (0, 1, 0, 0) is reached when
  // the components are scaled down before they are squared.
  EXPECT_EQ(std::vector<double>({huge.x, huge.y, huge.z, huge.w}), std::vector<double>({0, 1, 0, 0}));

  // Two events in one timeline: an enable event with the length -0.70, and one of a type the
  // reader does not know. The second must survive as Other at its own place, like the unknown
  // timeline above.
  std::string events = with(timeline(
      "                    Events = {\n                        {\n                            Duration = -0.70,\n"
      "                            enable = true,\n                            FireTime = 0,\n"
      "                            Type = \"USEnableObjectEvent\",\n                        },\n"
      "                        {\n                            FireTime = 1,\n                            Type = \"USNewEvent\",\n"
      "                        },\n                    },\n                    Type = \"USTimelineEvent\",\n"));
  r = data::ReadCutscene(events, "x.lua");
  ASSERT_TRUE(r.ok) << r.error;
  const auto& list = r.sequence.containers[0].timelines[0].events;
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].kind, EventKind::Enable);
  EXPECT_FALSE(list[0].duration) << "a negative Duration is no length of its own";
  EXPECT_EQ(list[1].kind, EventKind::Other);
  EXPECT_EQ(list[1].type, "USNewEvent");
}

// ---- The form of the text -----------------------------------------------------------------------------------

struct FormFault {
  // Counted from 1. A missing line end at the end of the text is reported at the last line, which
  // for an empty text gives 0.
  int line;
  std::string what;
};

std::string Lower(std::string s) {
  // The cast to unsigned char is needed because std::tolower has undefined behaviour for negative
  // values, which bytes above 127 are where char is signed.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Checks a scalar lexeme: a whole number, a number with exactly two decimals, a boolean or a quoted text.
bool ScalarForm(const std::string& v) {
  // Accepts 14, -1 and 6.50 but not 1.5, .5 or 1e3. The regex is static, so it is compiled once
  // and not for each value.
  static const std::regex number(R"(-?[0-9]+(\.[0-9][0-9])?)");
  if (std::regex_match(v, number) || v == "true" || v == "false") return true;
  if (v.size() < 2 || v.front() != '"' || v.back() != '"') return false;
  for (std::size_t i = 1; i + 1 < v.size(); ++i) {
    if (v[i] == '"') return false;
    if (v[i] == '\\') {
      // A backslash may stand only before a quote or another backslash. The length check keeps the
      // closing quote from serving as the escaped character: in a text of the four characters
      // quote, a, backslash, quote, the backslash is at 2, and 2 + 2 reaches the size, so the form
      // is refused.
      if (i + 2 >= v.size() || (v[i + 1] != '"' && v[i + 1] != '\\')) return false;
      // Skips the escaped character, which would otherwise be taken for a bare quote or the start
      // of a new escape.
      ++i;
    }
  }
  return true;
}

// The first fault of a cutscene file's text form, lexeme by lexeme and line by line.
std::optional<FormFault> FormCheck(const std::string& text) {
  // Works on lines with a stack of open tables and stops at the first fault. It does not use the
  // parser, because indentation, key order and number of decimals are gone once the text has
  // become values.
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  if (text.empty() || text.back() != '\n') return FormFault{static_cast<int>(lines.size()), "no line end at the end"};
  if (lines.empty() || lines[0] != "{") return FormFault{1, "the first line is not \"{\" alone"};
  // State of one open table. The first entry decides whether it is a record or a list, and later
  // entries have to agree. The entry count includes nested tables and serves to find empty ones.
  struct Frame {
    int kind = 0;  // 0 undecided, 1 record, 2 list
    std::string last_key;
    int entries = 0;
  };
  std::vector<Frame> stack(1);
  // A key has to begin with a letter or underscore and the whole entry has to match, so a quoted
  // list item that happens to contain an equals sign is not taken for a keyed entry.
  static const std::regex keyed(R"(([A-Za-z_][A-Za-z0-9_]*) = (.*))");
  for (std::size_t i = 1; i < lines.size(); ++i) {
    int n = static_cast<int>(i) + 1;
    const std::string& l = lines[i];
    if (l.find('\t') != std::string::npos) return FormFault{n, "a tab"};
    // The last line is handled apart because the outermost brace has no comma after it. One frame
    // must be left at this point; more mean that an inner table was not closed.
    if (i + 1 == lines.size()) {
      if (l != "}") return FormFault{n, "the last line is not \"}\" alone"};
      if (stack.size() != 1) return FormFault{n, "a table is left open"};
      break;
    }
    std::size_t indent = l.find_first_not_of(' ');
    if (indent == std::string::npos) return FormFault{n, "an empty line"};
    std::string body = l.substr(indent);
    bool closing = body == "},";
    // Entries are indented four spaces per open table, and a closing line one level less; the bool
    // counts as 1 in the subtraction. With three tables open, an entry has 12 spaces and the
    // closing brace 8.
    if (indent != 4 * (stack.size() - closing)) return FormFault{n, "indentation"};
    if (closing) {
      if (stack.back().entries == 0) return FormFault{n, "an empty table"};
      stack.pop_back();
      // Popping the last frame here means that the outermost table was closed with a comma, or
      // before the last line. Going on would take the back of an empty stack.
      if (stack.empty()) return FormFault{n, "closes the outermost table"};
      continue;
    }
    // The reference is not used after the emplace_back further down, which may move the frames to
    // new storage.
    Frame& f = stack.back();
    ++f.entries;
    std::smatch m;
    std::string value = body;
    if (std::regex_match(body, m, keyed)) {
      if (f.kind == 2) return FormFault{n, "a key in a list"};
      f.kind = 1;
      std::string key = m[1];
      // The comparison is strict, so it also refuses a repeated key and two keys that differ only
      // in case. Lower case decides: Duration, enable, FireTime is in order, although by byte
      // values enable would come after FireTime.
      if (!f.last_key.empty() && !(Lower(f.last_key) < Lower(key)))
        return FormFault{n, "key " + key + " after " + f.last_key};
      f.last_key = key;
      value = m[2];
    } else {
      if (f.kind == 1) return FormFault{n, "a value without a key in a record"};
      f.kind = 2;
    }
    // Nested tables in records and in lists both arrive here, because value is the part after the
    // equals sign for a keyed entry and the whole line otherwise. The new frame starts undecided.
    if (value == "{") {
      stack.emplace_back();
      continue;
    }
    if (value.empty() || value.back() != ',') return FormFault{n, "no comma after the entry"};
    if (!ScalarForm(value.substr(0, value.size() - 1))) return FormFault{n, "value " + value};
  }
  return std::nullopt;
}

TEST(CutsceneForm, EveryFileHasTheForm) {
  for (const Row& row : kTable) {
    auto fault = FormCheck(FileText(row.name));
    // The streamed message is evaluated only when the expectation fails, so fault is dereferenced
    // only when it holds a value.
    EXPECT_FALSE(fault) << row.name << ":" << fault->line << ": " << fault->what;
  }
}

TEST(CutsceneForm, BadSnippetsFailWithTheirLine) {
  // The lines are: 1 the brace, 2 Duration, 3 Name, 4 TimelineContainers, 5 to 7 the inner table,
  // 8 the end of the list, 9 Version, 10 the last brace. The line numbers of the cases refer to
  // the text after the replacement.
  const std::string good =
      "{\n    Duration = 6.50,\n    Name = \"Sequence_map2_1\",\n    TimelineContainers = {\n        {\n"
      "            Index = -1,\n        },\n    },\n    Version = 14,\n}\n";
  ASSERT_FALSE(FormCheck(good));
  struct Case {
    std::string from, to;
    int line;
  };
  const std::vector<Case> cases = {
      {"    Name", "\tName", 3},                                                          // tab
      {"    Version = 14,", "    Version = 14", 9},                                         // missing comma
      {"    Name = \"Sequence_map2_1\",\n    TimelineContainers",                          // byte order of keys
       "    TimelineContainers = {\n        {\n            Index = -1,\n        },\n    },\n    Name = \"a\",\n"
       "    TimelineContainers",
       8},
      {"        {\n            Index = -1,\n        },\n", "", 5},                              // empty list
      {"6.50", "1.5", 2},                                                                    // one decimal
      {"{\n    Duration", "return {\n    Duration", 1},                                      // a return
      {"        {\n", "      {\n", 5},                                                       // indentation
      {"\"Sequence_map2_1\"", "\"a\"b\"", 3},                                              // unescaped quote
      {"}\n", "},\n", 10},                                                                   // outer comma
  };
  for (const Case& c : cases) {
    std::string text = good;
    // The last occurrence is replaced, so a search text has to be unique in the snippet or mean
    // its last place.
    std::size_t at = text.rfind(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, c.from.size(), c.to);
    auto fault = FormCheck(text);
    ASSERT_TRUE(fault) << text;
    EXPECT_EQ(fault->line, c.line) << fault->what << "\n" << text;
  }
}

// ---- Rules over the corpus ------------------------------------------------------------------------------

TEST(CutsceneCorpus, ContainersTimelinesAndNames) {
  for (const Row& row : kTable) {
    SCOPED_TRACE(row.name);
    const CutsceneSequence& s = Sequence(row.name);
    const auto& observer = s.containers[0];
    EXPECT_FALSE(observer.affected_object);
    EXPECT_EQ(observer.name, "_Timelines for Observer");
    EXPECT_EQ(observer.timelines[0].kind, TimelineKind::Observer);
    EXPECT_EQ(observer.timelines[0].name, "Observer");
    EXPECT_LE(observer.timelines[0].observer_keyframes.size(), 6u);
    // An observer with Index -1 stays outside the numbering and the others start at 1; one with
    // Index 1 takes the first number and they start at 2. From there the indices must rise by one
    // in file order.
    int next = observer.index == -1 ? 1 : 2;
    for (std::size_t i = 1; i < s.containers.size(); ++i) {
      const auto& c = s.containers[i];
      EXPECT_EQ(c.index, next++);
      ASSERT_TRUE(c.affected_object);
      EXPECT_EQ(c.name, "Timelines for " + LastComponent(c.affected_object->hierarchy_path));
      ASSERT_FALSE(c.timelines.empty());
      for (const auto& t : c.timelines) {
        EXPECT_TRUE(t.kind == TimelineKind::Event || t.kind == TimelineKind::ObjectPath) << t.type;
        EXPECT_EQ(t.name, t.kind == TimelineKind::Event ? "Event Timeline" : "Object Path Timeline");
      }
      ResolvedObject o = data::ResolvePath(s.root, c.affected_object->hierarchy_path);
      EXPECT_TRUE(o.kind == ResolvedObject::Actor || o.kind == ResolvedObject::Internal);
    }
    const auto& keyframes = observer.timelines[0].observer_keyframes;
    for (std::size_t i = 0; i < keyframes.size(); ++i) {
      if (i == 0) {
        EXPECT_EQ(LastComponent(keyframes[0].camera.hierarchy_path), "USCamera");
        EXPECT_LE(keyframes[0].fire_time, 0.11);
      } else {
        // Cuts have to be in strict time order within the file, which clip events need not be.
        // Together with the Playback, which takes the last keyframe reached in a step, this makes
        // the latest cut win.
        EXPECT_GT(keyframes[i].fire_time, keyframes[i - 1].fire_time);
      }
    }
    // The elapsed times are compared as text with two decimals, which avoids comparing doubles
    // exactly. A zero is printed without decimals, so a tiny value that is not 0 would print as
    // 0.00 and fail.
    std::set<std::string> elapsed_in_use = {"0", "4.53", "5.26", "6.49"};
    for (const auto& c : s.containers)
      for (const auto& t : c.timelines) {
        char buf[32];
        std::snprintf(buf, sizeof buf, t.elapsed_time == 0 ? "%.0f" : "%.2f", t.elapsed_time);
        EXPECT_TRUE(elapsed_in_use.count(buf)) << buf;
      }
  }
}

TEST(CutsceneCorpus, EventCountsAndRanges) {
  // Checked in both directions: a clip outside the set fails at its event, and a name that no file
  // uses fails at the comparison after the loop. Upper and lower case count, hence both idle_rest
  // and idle_Rest.
  const std::set<std::string> clip_names = {"idle",        "run",         "walk",        "walk1",      "cast",
                                            "buff",        "battleready", "baseattack1", "baseattack2",
                                            "baseattack3", "idle_rest",   "idle_rest1",  "idle_Rest",
                                            "idle_rest01", "idle_rest02"};
  std::set<std::string> clips_used;
  std::map<std::string, int> effects_by_file;
  int effects = 0, effects_with_duration = 0, enables = 0, sounds = 0;
  double min_fire = 1e9, max_fire = -1e9, min_clip = 1e9, max_clip = -1e9;
  for (const Row& row : kTable) {
    SCOPED_TRACE(row.name);
    const CutsceneSequence& s = Sequence(row.name);
    // Gathers the clips by the path of the object they act on, so clips spread over several
    // timelines or containers of one actor end up in one list.
    std::map<std::string, std::vector<const data::CutsceneEvent*>> clips_of;
    for (const EventAt& at : Events(s)) {
      const auto& e = *at.event;
      min_fire = std::min(min_fire, e.fire_time);
      max_fire = std::max(max_fire, e.fire_time);
      EXPECT_LE(e.fire_time, s.duration);
      switch (e.kind) {
        case EventKind::Clip:
          EXPECT_TRUE(clip_names.count(e.clip)) << e.clip;
          clips_used.insert(e.clip);
          // Fatal because the length is dereferenced here and again in the check of successive
          // clips below.
          ASSERT_TRUE(e.duration);
          min_clip = std::min(min_clip, *e.duration);
          max_clip = std::max(max_clip, *e.duration);
          if (!e.wrap_mode.empty()) {
            EXPECT_TRUE(e.wrap_mode == "Loop" || e.wrap_mode == "Once" || e.wrap_mode == "ClampForever");
          }
          clips_of[at.container->affected_object->hierarchy_path].push_back(&e);
          break;
        case EventKind::Effect:
          ++effects;
          ++effects_by_file[row.name];
          effects_with_duration += e.duration.has_value();
          EXPECT_EQ(e.slot, "Origin");
          EXPECT_TRUE(e.effect_path.rfind("monster/", 0) == 0) << e.effect_path;
          // An effect with a target writes no offset from it. One without a target uses its
          // position as a place in the map, which PathsAndPlaces checks against the bounds.
          if (e.target) {
            EXPECT_EQ(std::vector<double>({e.position.x, e.position.y, e.position.z}), std::vector<double>({0, 0, 0}));
          }
          break;
        case EventKind::Enable:
          ++enables;
          EXPECT_EQ(row.name, "Sequence_map9_1");
          break;
        case EventKind::Sound:
          ++sounds;
          EXPECT_FALSE(e.duration);
          EXPECT_EQ(data::ResolvePath(s.root, e.seq_actor_root.hierarchy_path).kind, ResolvedObject::Root);
          EXPECT_EQ(e.owner.hierarchy_path, at.container->affected_object->hierarchy_path);
          // An empty sound name is allowed, and Playback fires nothing for it. A name that is
          // given must be in the root's external_sounds.
          if (!e.sound.empty()) {
            const auto& ready = s.root.external_sounds;
            EXPECT_NE(std::find(ready.begin(), ready.end(), e.sound), ready.end()) << e.sound;
          }
          break;
        default: ADD_FAILURE() << e.type;
      }
    }
    // An actor's clips follow each other: the first starts at once, each next at most 0.01 s after the
    // previous one's Duration ran out and at most 0.86 s before.
    for (auto& [actor, list] : clips_of) {
      // The files may list clips out of time order, as map4_1 does, so they are sorted before
      // neighbours are compared. Clips with equal times keep their file order.
      std::stable_sort(list.begin(), list.end(),
                       [](const auto* a, const auto* b) { return a->fire_time < b->fire_time; });
      EXPECT_LE(list[0]->fire_time, 0.04 + 1e-9) << actor;
      for (std::size_t i = 1; i < list.size(); ++i) {
        // For a clip at 0 with a Duration of 4, the next one may start from 3.14 to 4.01. The
        // extra 1e-9 covers the rounding of the sums.
        double end = list[i - 1]->fire_time + *list[i - 1]->duration;
        EXPECT_LE(list[i]->fire_time, end + 0.01 + 1e-9) << actor << " " << list[i]->clip;
        EXPECT_GE(list[i]->fire_time, end - 0.86 - 1e-9) << actor << " " << list[i]->clip;
      }
    }
  }
  EXPECT_EQ(clips_used, clip_names);
  EXPECT_EQ(effects, 5);
  EXPECT_EQ(effects_by_file, (std::map<std::string, int>{{"Sequence_map104_1", 1}, {"Sequence_map4_2", 4}}));
  EXPECT_EQ(effects_with_duration, 1);
  EXPECT_EQ(enables, 2);
  EXPECT_GE(sounds, 1);
  // The extremes are checked as values and not as bounds, so a change in the files that widens or
  // narrows a range shows up here.
  EXPECT_TRUE(Near(min_fire, 0));
  EXPECT_TRUE(Near(max_fire, 9.14));
  EXPECT_TRUE(Near(min_clip, 1));
  EXPECT_TRUE(Near(max_clip, 9.65));
  // The one enable event with a Duration of its own writes it negative.
  int negative = 0;
  // The text itself is searched, because the reader turns a negative Duration into no length and
  // the parsed event no longer shows it.
  for (const Row& row : kTable) {
    std::string text = FileText(row.name);
    for (std::size_t at = text.find("Duration = -"); at != std::string::npos; at = text.find("Duration = -", at + 1))
      ++negative;
  }
  EXPECT_EQ(negative, 1);
  EXPECT_NE(FileText("Sequence_map9_1").find("Duration = -0.70,"), std::string::npos);
}

TEST(CutsceneCorpus, PathsAndPlaces) {
  int quadratic = 0, look_at = 0;
  double min_start = 1e9, max_start = -1e9, min_end = 1e9, max_end = -1e9;
  // The corners start inside out, so the first place checked sets both of them.
  Vec3 lo{1e9, 1e9, 1e9}, hi{-1e9, -1e9, -1e9};
  // Does two things for a point: it checks the point against the bounds and widens lo and hi to
  // include it. The comparison at the end of the test then demands that the bounds are reached
  // exactly, so they cannot be looser than the data.
  auto place = [&](const Vec3& p, const std::string& what) {
    EXPECT_TRUE(p.x >= 24 && p.x <= 107 && p.y >= 10 && p.y <= 64 && p.z >= 15 && p.z <= 131)
        << what << " " << p.x << " " << p.y << " " << p.z;
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  };
  for (const Row& row : kTable) {
    SCOPED_TRACE(row.name);
    const CutsceneSequence& s = Sequence(row.name);
    for (const data::Timeline* p : Paths(s)) {
      if (p->spline_solver == "QuadraticSplineSolver") {
        ++quadratic;
        EXPECT_EQ(p->keyframes.size(), 3u);
      } else {
        EXPECT_EQ(p->spline_solver, "LinearSplineSolver");
        EXPECT_EQ(p->keyframes.size(), 2u);
      }
      EXPECT_EQ(p->spline_color, (std::vector<double>{1, 1, 1, 1}));
      EXPECT_TRUE(p->orientation_mode == "ManualOrientation" || p->orientation_mode == "LookAhead");
      if (p->look_at_target) {
        ++look_at;
        EXPECT_EQ(p->orientation_mode, "ManualOrientation");
        EXPECT_EQ(data::ResolvePath(s.root, p->look_at_target->hierarchy_path).kind, ResolvedObject::Actor);
      }
      // In these files a path ends after it starts. The Playback branch for a path without length
      // is therefore exercised by a sequence built in PathsStopWithTheSequence.
      EXPECT_GT(p->end_time, p->start_time);
      min_start = std::min(min_start, p->start_time);
      max_start = std::max(max_start, p->start_time);
      min_end = std::min(min_end, p->end_time);
      max_end = std::max(max_end, p->end_time);
      for (const Vec3& k : p->keyframes) place(k, "path keyframe");
      place(p->source_position, "source position");
    }
    // Local positions can be held against the same bounds as path keyframes, because the root has
    // position 0 and scale 1, as ActorRootsActorsAndCameras checks.
    for (const auto& a : s.root.external_actors) place(a.local_position, a.name);
    for (const auto& o : s.root.internal_objects) place(o.local_position, o.name);
    // Effects with a target are left out: their position is 0, 0, 0, which lies outside the
    // bounds.
    for (const EventAt& e : Events(s))
      if (e.event->kind == EventKind::Effect && !e.event->target) place(e.event->position, e.event->effect_path);
  }
  EXPECT_EQ(quadratic, 1);
  EXPECT_EQ(look_at, 2);
  EXPECT_TRUE(Near(min_start, 0) && Near(max_start, 5.36)) << min_start << " " << max_start;
  EXPECT_TRUE(Near(min_end, 0.79) && Near(max_end, 6.26)) << min_end << " " << max_end;
  EXPECT_EQ(std::vector<double>({lo.x, lo.y, lo.z, hi.x, hi.y, hi.z}), std::vector<double>({24, 10, 15, 107, 64, 131}));
}

// Every rotation the files write lies within half a percent of unit length.
void CheckRotations(const dataset::Value& v, const std::string& where) {
  // Works on the parsed table and not on the sequence, because the reader normalises rotations and
  // the written lengths would be lost. It descends through keyed entries and list items alike.
  if (!v.is_table()) return;
  for (const auto& [k, e] : v.as_table()->entries()) {
    if (k.is_text() && (k.as_text() == "localRotation" || k.as_text() == "SourceRotation" || k.as_text() == "rotation")) {
      double len = 0;
      for (const auto& x : e.as_table()->array()) len += x.as_number() * x.as_number();
      // Components rounded to two decimals do not give an exact length of 1. For example 0, -0.99,
      // 0.13, -0.01 has a length of about 0.9985, well within the tolerance.
      EXPECT_NEAR(std::sqrt(len), 1, 0.005) << where << " " << k.as_text();
    }
    CheckRotations(e, where);
  }
  for (const auto& e : v.as_table()->array()) CheckRotations(e, where);
}

TEST(CutsceneCorpus, ActorRootsActorsAndCameras) {
  const std::regex actor_name(R"((m|n)_[0-9]+(_[0-9]+)?|player_[0-9]+_[0-9]+)");
  const std::regex camera_name(R"(USCamera(_[0-9])?|11111)");
  for (const Row& row : kTable) {
    SCOPED_TRACE(row.name);
    const CutsceneSequence& s = Sequence(row.name);
    const auto& r = s.root;
    CheckRotations(dataset::ParseExpression(FileText(row.name), row.name).value, row.name);
    EXPECT_EQ(r.store_path, "");
    EXPECT_EQ(std::vector<double>({r.position.x, r.position.y, r.position.z, r.local_scale.x, r.local_scale.y,
                                   r.local_scale.z, r.rotation.w}),
              std::vector<double>({0, 0, 0, 1, 1, 1, 1}));
    for (const auto& a : r.external_actors) {
      EXPECT_TRUE(std::regex_match(a.name, actor_name)) << a.name;
      EXPECT_EQ(a.hierarchy, a.name);
      EXPECT_EQ(a.hierarchy_depth, 0);
      EXPECT_EQ(a.parent_actor_ref, -1);
      EXPECT_TRUE(a.active);
      EXPECT_TRUE(a.layer == "CutsceneActor" || a.layer == "Default");
      EXPECT_EQ(a.tag, "Untagged");
      // The model is named after the actor: the actor's name less a trailing copy number for monsters
      // and NPCs, and the player folder for player characters.
      std::string key = data::ModelKeyOfAsset(a.asset_path);
      std::smatch m;
      if (a.name.rfind("player_", 0) == 0) {
        // For player_1_1 the part before the last underscore is the folder, so the key is
        // player_1/player_1_1.
        EXPECT_EQ(key, a.name.substr(0, a.name.rfind('_')) + "/" + a.name);
      } else {
        // The search starts at 2 to pass over the underscore after the first letter. In m_194_1 it
        // finds the one at 5 and leaves m_194; in m_2 it finds none, and substr takes the whole
        // name.
        std::string base = a.name.substr(0, a.name.find('_', 2));
        EXPECT_EQ(key, (a.name[0] == 'm' ? "monster/" : "npc/") + base);
      }
      // An actor names either None or a skin that exists: SkinIndex gives -1 for a number outside
      // the root's actor_skins.
      EXPECT_TRUE(a.skin == "None" || data::SkinIndex(r, a.skin) >= 0) << a.skin;
    }
    std::set<std::string> cameras;
    for (const auto& o : r.internal_objects) {
      EXPECT_TRUE(std::regex_match(o.name, camera_name)) << o.name;
      cameras.insert(o.name);
      EXPECT_EQ(o.hierarchy, o.name);
      EXPECT_EQ(o.layer, "Default");
      EXPECT_EQ(o.tag, "Untagged");
      ASSERT_EQ(o.components.size(), 1u);
      ASSERT_TRUE(o.components[0].camera);
      const auto& c = *o.components[0].camera;
      EXPECT_EQ(c.culling_mask, -5804033);
      // The same mask as a bit pattern: bits 12, 15, 19, 20 and 22 add up to 5804032, and the
      // complement of that number is -5804033. The conversion goes through a signed 32-bit type
      // first, so the negative value wraps to its bit pattern.
      EXPECT_EQ(static_cast<std::uint32_t>(static_cast<std::int32_t>(c.culling_mask)),
                ~((1u << 12) | (1u << 15) | (1u << 19) | (1u << 20) | (1u << 22)));
      EXPECT_TRUE(Near(c.aspect, 1.77) || Near(c.aspect, 1.33));
      EXPECT_TRUE(c.field_of_view == 50 || c.field_of_view == 60);
      EXPECT_EQ(c.background_color, (std::vector<double>{0.19, 0.30, 0.47, 0.02}));
      EXPECT_EQ(c.clear_flags, "Skybox");
      EXPECT_EQ(c.depth, 0);
      EXPECT_TRUE(c.enabled);
      EXPECT_EQ(c.far_clip_plane, 1000);
      EXPECT_TRUE(Near(c.near_clip_plane, 0.30));
      EXPECT_FALSE(c.is_ortho_graphic);
    }
    // Holds for the files without cuts too, so a camera of this name can be looked up in each
    // sequence of the table.
    EXPECT_TRUE(cameras.count("USCamera"));
  }
  EXPECT_EQ(Sequence("Sequence_map21_1").root.internal_objects.size(), 6u);
  EXPECT_EQ(data::ModelKeyOfAsset(Sequence("Sequence_map2_4").root.external_actors[0].asset_path),
            "player_1/player_1_1");
}

TEST(CutsceneCorpus, NamedCases) {
  // map114_1: the one skin, its sound, a camera on a path without any cut.
  const CutsceneSequence& m114 = Sequence("Sequence_map114_1");
  ASSERT_EQ(m114.root.actor_skins.size(), 1u);
  const data::ActorSkin& skin = m114.root.actor_skins[0];
  EXPECT_EQ(skin.body_id, 305);
  EXPECT_EQ(skin.type, "Monster");
  EXPECT_EQ(skin.career, "Undefine");
  EXPECT_EQ(std::vector<int>({skin.awaken, skin.body_fashion, skin.enh_level, skin.mount, skin.offhand,
                              skin.offhand_fashion, skin.polymorph, skin.weapon, skin.weapon_fashion}),
            std::vector<int>(9, 0));
  // A byte with its top bit set is not ASCII, so this finds text written directly as multi-byte
  // characters. The next check looks for the same bytes in the file.
  EXPECT_TRUE(std::any_of(skin.name.begin(), skin.name.end(), [](char c) { return c & 0x80; })) << "raw Chinese";
  EXPECT_NE(FileText("Sequence_map114_1").find("name = \"" + skin.name + "\","), std::string::npos) << "no TextRef";
  EXPECT_EQ(m114.root.external_actors[0].name, "m_2");
  EXPECT_EQ(m114.root.external_actors[0].skin, "Skin0");
  EXPECT_EQ(m114.root.external_sounds, (std::vector<std::string>{"ck_3_liefengzhan1"}));
  EXPECT_EQ(m114.containers[2].affected_object->hierarchy_path, "USSeqActorRoot_map114_1/USCamera");
  EXPECT_EQ(m114.containers[2].timelines[0].kind, TimelineKind::ObjectPath);
  // map4_1: a clip at 6.08 listed before one at 4.08; the camera on a path.
  const auto& m41 = Sequence("Sequence_map4_1").containers[1].timelines[0].events;
  ASSERT_EQ(m41.size(), 3u);
  // Guards the input of the playback test that expects walk1 at 4.08 ahead of cast at 6.08. If the
  // file were put in time order, that test would no longer show anything about sorting.
  EXPECT_TRUE(Near(m41[1].fire_time, 6.08) && Near(m41[2].fire_time, 4.08));
  EXPECT_EQ(LastComponent(Sequence("Sequence_map4_1").containers[2].affected_object->hierarchy_path), "USCamera");
  // map3_2: a run at 1.10 on a path that ends after the sequence.
  const auto& m32 = Sequence("Sequence_map3_2");
  EXPECT_EQ(m32.containers[1].timelines[0].events[0].clip, "run");
  EXPECT_TRUE(Near(m32.containers[1].timelines[0].events[0].playback_speed, 1.10));
  // The sequence lasts 4.70, so the path is cut off 0.05 s before its end.
  // PathsStopWithTheSequence builds on this.
  EXPECT_TRUE(Near(Paths(m32)[0]->end_time, 4.75));
  // map4_2 and map6_1: copies of one model.
  std::vector<std::string> names;
  for (const auto& a : Sequence("Sequence_map4_2").root.external_actors) names.push_back(a.name);
  EXPECT_EQ(names, (std::vector<std::string>{"m_194", "m_194_1", "m_194_2"}));
  EXPECT_EQ(Sequence("Sequence_map4_2").containers[2].name, "Timelines for m_194_1");
  names.clear();
  for (const auto& a : Sequence("Sequence_map6_1").root.external_actors) names.push_back(a.name);
  EXPECT_EQ(names, (std::vector<std::string>{"m_195", "m_195_1"}));
  // map6_1: an idle for 9.65 s in 8.30 s; map104_1: a 6 s effect from 3.69 s in 7.20 s.
  EXPECT_TRUE(Near(*Sequence("Sequence_map6_1").containers[1].timelines[0].events[0].duration, 9.65));
  const auto& m104 = Sequence("Sequence_map104_1").containers[1].timelines[1].events[0];
  EXPECT_EQ(m104.kind, EventKind::Effect);
  // The effect would run to 9.69, past the Duration of 7.20, which makes it the example of an
  // effect ended by the sequence in EventsCutsAndTheEnd.
  EXPECT_TRUE(Near(m104.fire_time, 3.69) && Near(*m104.duration, 6));
  // map9_1: its actor's path ends at 5.48, when it is switched off.
  EXPECT_TRUE(Near(Paths(Sequence("Sequence_map9_1"))[0]->end_time, 5.48));
  // map21_1: the cameras it cuts to.
  std::set<std::string> cams;
  for (const auto& o : Sequence("Sequence_map21_1").root.internal_objects) cams.insert(o.name);
  EXPECT_EQ(cams, (std::set<std::string>{"USCamera", "USCamera_1", "USCamera_2", "USCamera_3", "USCamera_5",
                                         "USCamera_6"}));
  // A rotation as the table description writes it stands in one file.
  EXPECT_NE(FileText("Sequence_map4_4").find("0,\n                    -0.99,\n                    0.13,\n"
                                             "                    -0.01,\n"),
            std::string::npos);
}

// Every object reference of a sequence, with what it is for.
std::vector<std::pair<std::string, const data::ObjectRef*>> References(const CutsceneSequence& s) {
  // Pairs a label for messages with a pointer into the sequence, which must outlive the result. A
  // new kind of reference in the model has to be added here to come under the check below.
  std::vector<std::pair<std::string, const data::ObjectRef*>> out;
  for (const auto& c : s.containers) {
    if (c.affected_object) out.push_back({"AffectedObject", &*c.affected_object});
    for (const auto& t : c.timelines) {
      for (const auto& k : t.observer_keyframes) out.push_back({"KeyframeCamera", &k.camera});
      if (t.look_at_target) out.push_back({"LookAtTarget", &*t.look_at_target});
      for (const auto& e : t.events) {
        if (e.target) out.push_back({"target", &*e.target});
        // The owner and seq_actor_root are plain members that exist in events of other kinds too,
        // where they would be empty and resolve to nothing. They are therefore taken from sound
        // events only.
        if (e.kind == EventKind::Sound) {
          out.push_back({"owner", &e.owner});
          out.push_back({"seqActorRoot", &e.seq_actor_root});
        }
      }
    }
  }
  return out;
}

TEST(CutsceneCorpus, ExactlyOneReferenceNamesNothing) {
  std::vector<std::string> nothing;
  for (const Row& row : kTable) {
    const CutsceneSequence& s = Sequence(row.name);
    for (const auto& [what, ref] : References(s))
      if (data::ResolvePath(s.root, ref->hierarchy_path).kind == ResolvedObject::None)
        nothing.push_back(row.name + " " + what + " " + ref->hierarchy_path);
  }
  // The whole list is compared, so a second unresolved reference fails, and so does the known one
  // if it starts to resolve.
  EXPECT_EQ(nothing, (std::vector<std::string>{"Sequence_map10_1 KeyframeCamera USCamera_!"}));
}

TEST(CutsceneResolver, PathsAndFindActor) {
  const auto& r114 = Sequence("Sequence_map114_1").root;
  const auto& r10 = Sequence("Sequence_map10_1").root;
  // Covers what the files do not offer: a hierarchy that differs from the name, one with a slash
  // in it, and one shared by two actors and an internal object.
  data::ActorRoot fixture;
  fixture.hierarchy = "USSeqActorRoot_t_1";
  fixture.external_actors.resize(3);
  fixture.external_actors[0].name = "a";
  fixture.external_actors[0].hierarchy = "p/a";
  fixture.external_actors[1].hierarchy = "twin";
  fixture.external_actors[2].hierarchy = "twin";
  fixture.internal_objects.resize(2);
  fixture.internal_objects[0].hierarchy = "twin";
  fixture.internal_objects[1].hierarchy = "USCamera";
  using K = ResolvedObject;
  // The field full is the result expected of ResolvePath, find that of FindActorPath. An empty
  // pair of braces stands for a default ResolvedObject, which names nothing.
  struct Case {
    const data::ActorRoot* root;
    std::string path;
    ResolvedObject full, find;
  };
  // Both functions take a path that starts with the root's exact name, case included.
  // FindActorPath also takes one that starts below the root, such as m_2 or p/a. The root with a
  // slash and nothing after it names nothing in either.
  const std::vector<Case> cases = {
      {&r114, "USSeqActorRoot_map114_1", {K::Root, -1}, {K::Root, -1}},
      {&r114, "USSeqActorRoot_map114_1/m_2", {K::Actor, 0}, {K::Actor, 0}},
      {&r114, "USSeqActorRoot_map114_1/USCamera", {K::Internal, 0}, {K::Internal, 0}},
      {&r114, "m_2", {}, {K::Actor, 0}},
      {&r114, "USCamera", {}, {K::Internal, 0}},
      {&r114, "USSeqActorRoot_map114_1/", {}, {}},
      {&r114, "USSeqActorRoot_map114_1/m_3", {}, {}},
      {&r114, "USSeqActorRoot_map10_1/m_2", {}, {}},
      {&r114, "usseqactorroot_map114_1/m_2", {}, {}},
      {&r10, "USCamera_!", {}, {}},
      {&r10, "USSeqActorRoot_map10_1/11111", {K::Internal, 1}, {K::Internal, 1}},
      {&fixture, "USSeqActorRoot_t_1/p/a", {K::Actor, 0}, {K::Actor, 0}},
      {&fixture, "USSeqActorRoot_t_1/a", {}, {}},  // by hierarchy, not by name
      {&fixture, "USSeqActorRoot_t_1/twin", {K::Actor, 1}, {K::Actor, 1}},  // the first wins, actors first
      {&fixture, "p/a", {}, {K::Actor, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(data::ResolvePath(*c.root, c.path), c.full) << c.path;
    EXPECT_EQ(data::FindActorPath(*c.root, c.path), c.find) << c.path;
  }
}

TEST(CutsceneResolver, SkinsAndParents) {
  data::ActorRoot r;
  // Two skins make 0 and 1 the valid numbers, so Skin2 is just past the end. The last name carries
  // a number too large for a 32-bit int and must give -1, not a wrapped index.
  r.actor_skins.resize(2);
  for (const auto& [skin, index] : std::vector<std::pair<std::string, int>>{
           {"Skin0", 0}, {"Skin1", 1}, {"Skin2", -1}, {"None", -1}, {"Skin", -1}, {"Skin-1", -1}, {"skin0", -1},
           {"Skin1x", -1}, {"Skin99999999999", -1}})
    EXPECT_EQ(data::SkinIndex(r, skin), index) << skin;
  r.external_actors.resize(6);
  const std::vector<int> parents = {-1, 0, 7, 4, 3, 1};  // 2 out of range; 3 and 4 a cycle; 5 under 1 under 0
  for (std::size_t i = 0; i < parents.size(); ++i) r.external_actors[i].parent_actor_ref = parents[i];
  // The result is the direct parent, so 5 gives 1 and not 0. The two members of the cycle and the
  // reference out of range count as having no parent.
  const std::vector<int> expected = {-1, 0, -1, -1, -1, 1};
  for (std::size_t i = 0; i < parents.size(); ++i) EXPECT_EQ(data::ParentActor(r, i), expected[i]) << i;
}

// ---- References into other data ----------------------------------------------------------------------------

std::set<std::string> GapLines() {
  // Keeps the part of a line before the separator, which has to equal the text built in the test
  // character for character. Lines that do not begin with Cutscene/ are ignored, so a dangling
  // mapsetting reference cannot be excused through this list. Without the list file the set is
  // empty.
  std::set<std::string> gaps;
  std::ifstream in(SHIPDATA_SOURCE_DIR "/tests/data/cutscene_gaps.txt");
  for (std::string line; std::getline(in, line);) {
    std::size_t cut = line.find(" -- ");
    if (line.rfind("Cutscene/", 0) == 0 && cut != std::string::npos) gaps.insert(line.substr(0, cut));
  }
  return gaps;
}

// The clip names of each model of the animation event bank, read with its check left out (the check only
// prints and empties event lists); empty when the bank is not in the sample client.
std::map<std::string, std::set<std::string>> BankModels() {
  std::map<std::string, std::set<std::string>> models;
  std::string path = SampleAreaRoot() + "/RoleAnimEventBank.lua";
  if (!std::filesystem::exists(path)) return models;
  Console console = Console::Capturing();
  lua::State L(&console);
  const char* stub = "package.preload.RoleAnimEventTool = function() return {check = function(b) return b end} end";
  if (luaL_dostring(L, stub) != 0 || luaL_dofile(L, path.c_str()) != 0) {
    ADD_FAILURE() << lua_tostring(L, -1);
    return models;
  }
  dataset::Value bank = lua::ToValue(L, -1);
  const dataset::Value& list = At(bank, ".models");
  if (!list.is_table()) return models;
  for (const auto& [key, model] : list.as_table()->entries()) {
    // The lookup creates the entry, so a model without clips is still known. That keeps a missing
    // model apart from a missing clip in the messages of the test.
    auto& clips = models[key.as_text()];
    const dataset::Value& ids = At(model, ".animIds");
    if (ids.is_table())
      for (const auto& [clip, index] : ids.as_table()->entries()) clips.insert(clip.as_text());
  }
  return models;
}

TEST(CutsceneReferences, MapsMonstersAndBankModels) {
  std::set<std::string> files;
  for (const Row& row : kTable) files.insert(row.name);
  // Map settings name these files, and each file's map is a map of the settings.
  dataset::Value maps = ParsedDataset("mapsetting");
  std::set<std::string> map_names;
  std::vector<std::string> dangling;
  // Visits list items and keyed entries, so the caller need not know which way the records of a
  // dataset are stored.
  auto each_record = [](const dataset::Value& t, auto f) {
    if (!t.is_table()) return;
    for (const auto& r : t.as_table()->array()) f(r);
    for (const auto& [k, r] : t.as_table()->entries()) f(r);
  };
  each_record(maps, [&](const dataset::Value& r) {
    if (!r.is_table()) return;
    const dataset::Value& name = r.as_table()->get("name");
    if (name.is_text()) map_names.insert(name.as_text());
    const dataset::Value& cutscene = r.as_table()->get("cutscene");
    if (cutscene.is_text() && !cutscene.as_text().empty() && !files.count(cutscene.as_text()))
      dangling.push_back("mapsetting.cutscene = " + cutscene.as_text() + " = no cutscene file");
  });
  dataset::Value monsters = ParsedDataset("monster");
  std::map<std::string, std::set<std::string>> bank = BankModels();
  for (const Row& row : kTable) {
    const CutsceneSequence& s = Sequence(row.name);
    std::string file = "Cutscene/" + row.name + ".lua: ";
    // For Sequence_map101_1, rest is map101_1, and cutting it at its last underscore gives the map
    // name map101.
    std::string rest = row.name.substr(9);
    std::string map_name = rest.substr(0, rest.rfind('_'));
    if (!map_names.count(map_name)) dangling.push_back(file + "MapName " + map_name + " = no mapsetting name");
    for (std::size_t i = 0; i < s.root.actor_skins.size(); ++i) {
      const data::ActorSkin& skin = s.root.actor_skins[i];
      if (skin.type == "Monster" && !monsters.as_table()->has(dataset::Value(skin.body_id)))
        dangling.push_back(file + "actorSkins[" + std::to_string(i + 1) + "].bodyId " + std::to_string(skin.body_id) +
                           " = no monster");
    }
    std::map<std::string, std::set<std::string>> clips_of;  // actor name -> clips its events name
    for (const EventAt& e : Events(s))
      if (e.event->kind == EventKind::Clip)
        clips_of[LastComponent(e.container->affected_object->hierarchy_path)].insert(e.event->clip);
    for (const auto& a : s.root.external_actors) {
      std::string key = data::ModelKeyOfAsset(a.asset_path);
      auto model = bank.find(key);
      if (model == bank.end()) {
        dangling.push_back(file + "actor " + a.name + " model " + key + " = no bank model");
        // Without a model there are no clip names to compare, so the actor gives one message and
        // not one for each of its clips.
        continue;
      }
      // For an actor without clip events the lookup yields an empty set and nothing is checked.
      for (const std::string& clip : clips_of[a.name])
        if (!model->second.count(clip)) dangling.push_back(file + "actor " + a.name + " clip " + clip + " = not in " + key);
    }
  }
  std::set<std::string> gaps = GapLines();
  // The list of known gaps is held to exactly: a new dangling reference fails here, and an entry
  // that has since been resolved fails in the loop below and has to be removed from the list.
  for (const std::string& d : dangling) EXPECT_TRUE(gaps.count(d)) << d << " (not in tests/data/cutscene_gaps.txt)";
  for (const std::string& g : gaps)
    EXPECT_NE(std::find(dangling.begin(), dangling.end(), g), dangling.end()) << g << " is listed as a gap but resolves";
}

// ---- Playback through the test support ---------------------------------------------------------------------

std::vector<std::string> FiredTexts(const Playback& p) {
  std::vector<std::string> out;
  for (const Fired& f : p.fired()) out.push_back(f.what);
  return out;
}

TEST(CutscenePlayback, EventsCutsAndTheEnd) {
  {  // An event at the very end fires once, when the play head reaches Duration.
    Playback p(Sequence("Sequence_map10_1"));
    p.Play();
    // 7.26 is not a multiple of 0.05. The last step is clipped to the Duration, and since a step
    // includes its end, an event at 7.26 falls into it. End then stops the clock, so the event
    // cannot fire twice.
    p.RunToEnd(0.05);
    EXPECT_EQ(p.Count("clip n_10 idle"), 1);
    EXPECT_TRUE(Near(p.now(), 7.26));
    EXPECT_FALSE(p.running());
    // The cut to "USCamera_!" names nothing: no cut, the view stays with "11111", play goes on.
    std::vector<std::string> cuts;
    for (const Fired& f : p.fired())
      if (f.what.rfind("cut ", 0) == 0) cuts.push_back(f.what);
    EXPECT_EQ(cuts, (std::vector<std::string>{"cut USCamera", "cut 11111"}));
    EXPECT_EQ(p.camera(), "11111");
  }
  {  // Events listed out of order fire by time.
    Playback p(Sequence("Sequence_map4_1"));
    p.Play();
    p.RunToEnd(0.1);
    // The cut stands first because Fire goes through the camera keyframes of a step before its
    // events, even where their times are equal.
    EXPECT_EQ(FiredTexts(p), (std::vector<std::string>{"cut USCamera", "clip m_152 idle", "clip m_152 walk1",
                                                       "clip m_152 cast"}));
    // The recorded time is the one the event carries, not the end of the step in which it fired.
    // With steps of 0.1 the clip at 4.08 would otherwise show as 4.1.
    EXPECT_TRUE(Near(p.fired()[2].time, 4.08) && Near(p.fired()[3].time, 6.08));
  }
  {  // Both effects at 1.14 fire, and the two just after; the effects run on to the end.
    Playback p(Sequence("Sequence_map4_2"));
    p.Play();
    // Moves the play head from 0 to exactly 1.14. The window includes its end, so the events at
    // 1.14 are in it and later ones are not.
    p.Advance(1.14);
    EXPECT_EQ(p.Count("effect monster/ns_90003"), 1);
    EXPECT_EQ(p.Count("effect monster/m_52"), 1);
    p.RunToEnd();
    EXPECT_EQ(p.Count("effect monster/m_52"), 3);
    EXPECT_EQ(p.camera(), "") << "no keyframes, no cut";
  }
  {  // A clip and an effect that would outlast the sequence end with it.
    Playback p6(Sequence("Sequence_map6_1"));
    p6.Play();
    p6.RunToEnd();
    Playback p104(Sequence("Sequence_map104_1"));
    p104.Play();
    p104.RunToEnd();
    // Gives the time of the first matching entry, or -1 when there is none, which cannot be
    // mistaken for one of the expected times.
    auto ended_at = [](const Playback& p, const std::string& what) {
      for (const Fired& f : p.ended())
        if (f.what == what) return f.time;
      return -1.0;
    };
    // The idle lasts 9.65 s, so it does not run out on its own; End closes it and records the play
    // head, 8.30.
    EXPECT_TRUE(Near(ended_at(p6, "clip m_195 idle"), 8.30));
    EXPECT_TRUE(Near(ended_at(p104, "effect monster/ns_90010"), 7.20));
  }
  {  // The actor walks in and vanishes when its path ends.
    Playback p(Sequence("Sequence_map9_1"));
    p.Play();
    EXPECT_TRUE(p.Active("m_140_1"));
    p.Advance(5.40);
    EXPECT_TRUE(p.Active("m_140_1"));
    // Takes the play head from 5.40 to 5.50, past the switch at 5.48.
    p.Advance(0.10);
    EXPECT_FALSE(p.Active("m_140_1"));
    EXPECT_EQ(p.Count("enable m_140_1 on"), 1);
    EXPECT_EQ(p.Count("enable m_140_1 off"), 1);
    // At 5.50 the fraction along the path is above 1 and is clamped, so the actor rests on the
    // last keyframe.
    EXPECT_TRUE(Near(p.Position("m_140_1")->x, 102.90));
  }
  {  // A sound plays; the camera moves and faces the actor.
    Playback p(Sequence("Sequence_map114_1"));
    p.Play();
    // Half of the Duration of 5.80. The camera is expected half-way between its two ends, at x
    // 47.35 and z 83.00.
    p.Advance(2.90);
    EXPECT_EQ(p.Count("sound ck_3_liefengzhan1"), 1);
    Vec3 at = *p.Position("USCamera");
    EXPECT_NEAR(at.x, (48.20 + 46.50) / 2, 1e-9);
    EXPECT_NEAR(at.z, (80.30 + 85.70) / 2, 1e-9);
    EXPECT_EQ(p.Facing("USCamera"), "m_2");
    // Stop ends the playback first and then writes the source positions, so they replace the point
    // that the path had reached.
    p.Stop();
    EXPECT_NEAR(p.Position("USCamera")->x, 48.20, 1e-9) << "Stop puts the camera back";
    EXPECT_FALSE(p.running());
  }
  {  // A sound with no name plays nothing; no keyframes, no cut.
    Playback p(Sequence("Sequence_map2_1"));
    p.Play();
    p.RunToEnd();
    EXPECT_EQ(FiredTexts(p), (std::vector<std::string>{"clip m_226 idle"}));
    EXPECT_EQ(p.camera(), "");
  }
}

TEST(CutscenePlayback, PathsStopWithTheSequence) {
  const CutsceneSequence& s = Sequence("Sequence_map3_2");
  Playback p(s);
  p.Play();
  p.RunToEnd();
  const data::Timeline& path = *Paths(s)[0];
  // The fraction reached when the sequence ends at 4.70 on a path from 0 to 4.75, about 0.989.
  Vec3 cut = Playback::Curve(path, 4.70 / 4.75);
  Vec3 at = *p.Position("m_213");
  EXPECT_NEAR(at.x, cut.x, 1e-9);
  EXPECT_NEAR(at.z, cut.z, 1e-9);
  EXPECT_LT(at.x, path.keyframes.back().x) << "cut off before its last keyframe";

  // The quadratic path passes through its middle keyframe half-way; a linear one spreads time evenly.
  const data::Timeline& curve = *Paths(Sequence("Sequence_map6_1"))[0];
  // At one half the weights of the three keyframes are 0, 1 and 0, so the result is the middle
  // keyframe.
  Vec3 mid = Playback::Curve(curve, 0.5);
  EXPECT_NEAR(mid.x, curve.keyframes[1].x, 1e-9);
  EXPECT_NEAR(mid.z, curve.keyframes[1].z, 1e-9);
  data::Timeline three;
  three.spline_solver = "LinearSplineSolver";
  three.keyframes = {{0, 0, 0}, {10, 0, 0}, {10, 0, 30}};
  // Two segments share the time equally although one is 10 long and the other 30. At 0.25 the
  // point is half-way along the first, x 5; at 0.75 it is half-way along the second, z 15.
  EXPECT_NEAR(Playback::Curve(three, 0.25).x, 5, 1e-12);
  EXPECT_NEAR(Playback::Curve(three, 0.75).z, 15, 1e-12);

  // A path whose end is not after its start jumps to the last keyframe.
  data::CutsceneSequence jump;
  jump.duration = 2;
  jump.root.hierarchy = "R";
  jump.root.internal_objects.resize(1);
  // Both fields are needed: the hierarchy lets R/C resolve, and the name is the key under which
  // Playback stores the position.
  jump.root.internal_objects[0].hierarchy = jump.root.internal_objects[0].name = "C";
  data::TimelineContainer c;
  c.affected_object = data::ObjectRef{"R/C", ""};
  data::Timeline t;
  t.kind = TimelineKind::ObjectPath;
  // With start and end equal, dividing by the length of the path would be a division by zero.
  // Playback takes the fraction as 1 in that case.
  t.start_time = t.end_time = 1;
  t.keyframes = {{1, 1, 1}, {2, 2, 2}};
  c.timelines.push_back(t);
  jump.containers.push_back(c);
  Playback j(jump);
  j.Play();
  EXPECT_FALSE(j.Position("C")) << "before its start the path does not move its object";
  j.Advance(1);
  EXPECT_EQ(j.Position("C")->x, 2);
}

TEST(CutscenePlayback, AClipTheModelLacksLeavesTheRunningClip) {
  const std::string text =
      "{\n    Duration = 3,\n    Name = \"Sequence_t_1\",\n    TimelineContainers = {\n        {\n"
      "            AffectedObject = {\n                hierarchyPath = \"USSeqActorRoot_t_1/m_9\",\n            },\n"
      "            Index = 1,\n            Timelines = {\n                {\n                    Events = {\n"
      "                        {\n                            animationClipName = \"idle\",\n"
      "                            Duration = 2,\n                            FireTime = 0,\n"
      "                            Type = \"USPlayAdvancedAnimEvent\",\n                        },\n"
      "                        {\n                            animationClipName = \"idle_Rest\",\n"
      "                            Duration = 2,\n                            FireTime = 1,\n"
      "                            Type = \"USPlayAdvancedAnimEvent\",\n                        },\n"
      "                    },\n                    Type = \"USTimelineEvent\",\n                },\n"
      "            },\n        },\n    },\n    USSeqActorRoot = {\n        externalActors = {\n            {\n"
      "                assetPath = \"Assets/Resources/Prefab/role/monster/m_9.prefab\",\n"
      "                name = \"m_9\",\n            },\n        },\n        hierarchy = \"USSeqActorRoot_t_1\",\n"
      "    },\n    Version = 14,\n}\n";
  data::CutsceneReadResult r = data::ReadCutscene(text, "t.lua");
  ASSERT_TRUE(r.ok) << r.error;
  // Playback keeps a reference to the sequence, so r has to live as long as p. The key passed in
  // is built from the actor's asset path, here monster/m_9. Returning nullopt for another key
  // counts as a model without clips.
  Playback p(r.sequence, [](const std::string& key) -> std::optional<std::set<std::string>> {
    if (key == "monster/m_9") return std::set<std::string>{"idle", "idle_rest"};  // case counts
    return std::nullopt;
  });
  p.Play();
  EXPECT_EQ(p.Clip("m_9"), "idle");
  p.Advance(0.5);
  // The step from 0.5 to 1.1 passes the event at 1. The idle from 0 runs until 2, so it has not
  // expired by itself, and the check below shows the effect of the refused clip alone.
  p.Advance(0.6);
  EXPECT_EQ(p.Clip("m_9"), "idle") << "the model has no idle_Rest";
  EXPECT_EQ(FiredTexts(p), (std::vector<std::string>{"clip m_9 idle", "no clip m_9 idle_Rest"}));
}

}  // namespace
}  // namespace shipdata::data_test::cutscene_files
