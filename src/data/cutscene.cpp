/*
 * Turns a parsed table into a CutsceneSequence and resolves names and indexes within the result.
 * ReadCutscene parses the text and hands the value to BuildCutscene, whose Builder walks the
 * nested records while tracking the key path of its current place. A failed check throws ReadError
 * naming that path, and LineLocator then scans the text again to find the line, so the values
 * carry no positions. BuildCutscene turns the error into a result. The functions after it work on
 * a finished ActorRoot or on plain names and need no Builder.
 */
#include "data/cutscene.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "dataset/parser.h"

namespace shipdata::data {
namespace {

using dataset::Kind;
using dataset::Value;

// One step of a key path: a key of a record, or (index > 0) a 1-based position in a list.
struct Step {
  // The one-argument constructors convert implicitly, so a literal, a string or a position can be
  // passed wherever a Step is expected.
  Step() = default;
  Step(std::string k) : key(std::move(k)) {}
  Step(const char* k) : key(k) {}
  Step(int i) : index(i) {}
  // Both fields are compared, so the key "1" and the position 1 are different steps.
  bool operator==(const Step&) const = default;
  std::string key;
  int index = 0;
};

// Steps TimelineContainers, 2, Timelines, 1, Type give "TimelineContainers[2].Timelines[1].Type";
// no dot goes before a bracket or at the start.
std::string PathText(const std::vector<Step>& path) {
  std::string s;
  for (const Step& step : path) {
    if (step.index == 0) {
      if (!s.empty()) s += '.';
      s += step.key;
    } else {
      s += "[" + std::to_string(step.index) + "]";
    }
  }
  return s.empty() ? "(the sequence)" : s;
}

// Finds the line where the entry at `path` starts in a table constructor's text, by a light scan of its
// tokens; the line of the deepest entry found when the path goes further than the text (a missing key
// gives the line of the record that lacks it).
class LineLocator {
 public:
  // Holds a view, so the text must outlive the locator.
  explicit LineLocator(std::string_view text) : t_(text) {}

  int Find(const std::vector<Step>& path) {
    Skip();
    if (Peek() != '{') return 1;
    int found = Line();
    Table(path, 0, &found);
    return found;
  }

 private:
  // The zero byte past the end matches none of the characters tested for, so callers can compare
  // without a bounds check.
  char Peek() const { return i_ < t_.size() ? t_[i_] : '\0'; }
  // The scan only moves forward, so lines are counted once.
  int Line() {
    // A text cut off inside a quoted string can leave i_ beyond the end, so the count is bounded
    // by the size as well.
    for (; counted_ < i_ && counted_ < t_.size(); ++counted_) line_ += t_[counted_] == '\n';
    return line_;
  }
  void Skip() {
    while (i_ < t_.size()) {
      if (std::isspace(static_cast<unsigned char>(t_[i_]))) {
        ++i_;
      } else if (t_.compare(i_, 2, "--") == 0) {
        while (i_ < t_.size() && t_[i_] != '\n') ++i_;
      } else {
        break;
      }
    }
  }
  // A scalar token; at least one byte, so a text outside the form cannot stall the scan.
  void Scalar() {
    std::size_t start = i_;
    ScalarToken();
    if (i_ == start) ++i_;
  }
  void ScalarToken() {
    char c = Peek();
    if (c == '"' || c == '\'') {
      ++i_;
      while (i_ < t_.size() && t_[i_] != c) i_ += t_[i_] == '\\' ? 2 : 1;
      ++i_;
    } else {
      // A sign belongs to the token at its start or right after an exponent letter: 1e-5 is one
      // token, while 1-5 stops before the minus.
      if (c == '-') ++i_;
      while (i_ < t_.size() && (std::isalnum(static_cast<unsigned char>(t_[i_])) || t_[i_] == '_' || t_[i_] == '.' ||
                                ((t_[i_] == '-' || t_[i_] == '+') && i_ > 0 && (t_[i_ - 1] == 'e' || t_[i_ - 1] == 'E'))))
        ++i_;
    }
  }
  // One value; `depth` past the path's end skips it.
  void Entry(const std::vector<Step>& path, std::size_t depth, int* found) {
    Skip();
    if (Peek() == '{') {
      // Deeper than any file the parser takes: give up on the line rather than on the stack.
      if (++nesting_ > kMaxNesting) {
        // With the cursor at the end, the enclosing Table loops stop at their next size check, and
        // *found keeps the line of the last step matched.
        i_ = t_.size();
        return;
      }
      Table(path, depth, found);
      --nesting_;
    } else {
      Scalar();
    }
  }
  // Returns true when the path was found inside (its line in *found).
  bool Table(const std::vector<Step>& path, std::size_t depth, int* found) {
    ++i_;  // "{"
    int position = 0;
    for (;;) {
      Skip();
      if (i_ >= t_.size()) return false;
      if (Peek() == '}') {
        ++i_;
        return false;
      }
      // Taken before the key is read, so an entry whose value starts further down is still
      // reported where its key stands.
      int line = Line();
      Step key;
      std::size_t start = i_;
      bool keyed = false;
      if (std::isalpha(static_cast<unsigned char>(Peek())) || Peek() == '_') {
        while (i_ < t_.size() && (std::isalnum(static_cast<unsigned char>(t_[i_])) || t_[i_] == '_')) ++i_;
        std::string name(t_.substr(start, i_ - start));
        Skip();
        if (Peek() == '=') {
          ++i_;
          key = name;
          keyed = true;
        } else {
          // No "=" follows, so the name was a list value such as true: go back and let Entry read
          // it as one.
          i_ = start;
        }
      } else if (Peek() == '[') {
        ++i_;
        Skip();
        std::size_t ks = i_;
        Scalar();
        std::string k(t_.substr(ks, i_ - ks));
        // A quoted key loses its quotes and becomes a key step, as ["Name"] gives Name; otherwise
        // the digits become a position, as [3] gives 3.
        if (k.size() >= 2 && (k[0] == '"' || k[0] == '\'')) key = k.substr(1, k.size() - 2);
        else key = std::atoi(k.c_str());
        Skip();
        if (Peek() == ']') ++i_;
        Skip();
        if (Peek() == '=') ++i_;
        keyed = true;
      }
      // Entries with a key do not advance the count: in {x = 1, 5} the 5 is at position 1.
      if (!keyed) key = ++position;
      if (depth < path.size() && key == path[depth]) {
        *found = line;
        // Deeper steps refine the line; where the text ends first, the entry's own line stands.
        if (depth + 1 < path.size()) Entry(path, depth + 1, found);
        return true;
      }
      // A depth of path.size() can match no step, so this just moves the cursor past the value and
      // leaves *found alone.
      Entry(path, path.size(), found);
      Skip();
      if (Peek() == ',' || Peek() == ';') ++i_;
    }
  }

  std::string_view t_;
  std::size_t i_ = 0;
  std::size_t counted_ = 0;
  int line_ = 1;
  static constexpr int kMaxNesting = 250;
  int nesting_ = 0;
};

// Carries the finished message from FailHere to BuildCutscene, which catches this type alone;
// other exceptions pass through to its caller.
struct ReadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads one sequence per object. path_ names the entry being read: on the normal way out each
// Enter is undone by a Leave, while a throw leaves the path as it stands, which does no harm
// because the Builder is dropped with the error. Source and text are views and must outlive it.
class Builder {
 public:
  Builder(std::string_view source, std::string_view text) : source_(source), text_(text) {}

  CutsceneSequence Sequence(const Value& v) {
    CutsceneSequence s;
    const Value& t = Record(v);
    s.duration = Time(t, "Duration");
    // Zero is accepted; infinities and NaN have already been refused by Time.
    if (s.duration < 0) Fail("Duration", "a sequence cannot run for a negative time");
    s.is_loopping = Bool(t, "IsLoopping", false);
    s.is_ping_ponging = Bool(t, "IsPingPonging", false);
    s.name = Text(t, "Name");
    s.playback_rate = Time(t, "PlaybackRate", 1);
    s.running_time = Time(t, "RunningTime", 0);
    s.update_on_fixed_update = Bool(t, "UpdateOnFixedUpdate", false);
    s.version = Int(t, "Version", 0);
    Each(t, "TimelineContainers", true, [&](const Value& c) { s.containers.push_back(Container(c)); });
    Enter("USSeqActorRoot");
    s.root = Root(Required(t, "USSeqActorRoot"));
    Leave();
    return s;
  }

 private:
  // Adds the key to the path first, so the message names the field itself and not just the record
  // that holds it.
  [[noreturn]] void Fail(const std::string& key, const std::string& what) {
    Enter(key);
    FailHere(what);
  }
  // The entry at the current path is at fault.
  [[noreturn]] void FailHere(const std::string& what) {
    std::string where = PathText(path_);
    // Scanning happens on failure alone, so good files pay nothing for it. Without a text there is
    // nothing to scan and the line is given as 0. A message reads like "a.lua:12:
    // TimelineContainers[1].Index: missing".
    int line = text_.empty() ? 0 : LineLocator(text_).Find(path_);
    throw ReadError(std::string(source_) + ":" + std::to_string(line) + ": " + where + ": " + what);
  }
  void Enter(Step step) { path_.push_back(std::move(step)); }
  void Leave() { path_.pop_back(); }

  // Returns its argument so that the check can sit where the record is first named. Get and
  // Required call as_table() without testing the kind, so a value has to pass through here before
  // its fields are read.
  const Value& Record(const Value& v) {
    if (!v.is_table()) FailHere("a table was expected");
    return v;
  }
  const Value& Required(const Value& t, const char* key) {
    const Value& v = t.as_table()->get(key);
    if (v.is_nil()) Fail(key, "missing");
    return v;
  }
  const Value& Get(const Value& t, const char* key) { return t.as_table()->get(key); }

  // An empty fallback makes the key required. A present value of the wrong kind fails even when
  // there is a fallback. Infinities and NaN pass here, so callers that need a finite number use
  // Time or Int.
  double Number(const Value& t, const char* key, std::optional<double> fallback) {
    const Value& v = Get(t, key);
    if (v.is_nil()) {
      if (!fallback) Fail(key, "missing");
      return *fallback;
    }
    if (!v.is_number()) Fail(key, std::string("a number was expected, not a ") + dataset::KindName(v.kind()));
    return v.as_number();
  }
  // Times and rates drive the clock: a value that is no finite number would stall or run it away.
  double Time(const Value& t, const char* key, std::optional<double> fallback = std::nullopt) {
    double n = Number(t, key, fallback);
    if (!std::isfinite(n)) Fail(key, "not a finite number");
    return n;
  }
  int Int(const Value& t, const char* key, std::optional<int> fallback = std::nullopt) {
    double n = Number(t, key, fallback ? std::optional<double>(*fallback) : std::nullopt);
    // Written as a negated range so that NaN, which fails both comparisons, is refused too. The
    // range has to hold before the cast, since converting a double outside the range of int is
    // undefined. 3.0 gives 3, while 2.5 differs from its floor and fails.
    if (!(n >= -2147483648.0 && n <= 2147483647.0) || n != std::floor(n)) Fail(key, "a whole number was expected");
    return static_cast<int>(n);
  }
  std::string Text(const Value& t, const char* key, std::optional<std::string> fallback = std::nullopt) {
    const Value& v = Get(t, key);
    if (v.is_nil()) {
      if (!fallback) Fail(key, "missing");
      return *fallback;
    }
    if (!v.is_text()) Fail(key, std::string("a text was expected, not a ") + dataset::KindName(v.kind()));
    return v.as_text();
  }
  // The fallback is not optional, so an absent boolean is never an error; a number or text in its
  // place is.
  bool Bool(const Value& t, const char* key, bool fallback) {
    const Value& v = Get(t, key);
    if (v.is_nil()) return fallback;
    if (!v.is_boolean()) Fail(key, std::string("a boolean was expected, not a ") + dataset::KindName(v.kind()));
    return v.as_boolean();
  }
  // Calls `f` on each element of the list at `key`, in list order; an absent list is empty.
  template <class F>
  void Each(const Value& t, const char* key, bool required, F f) {
    const Value& v = Get(t, key);
    if (v.is_nil()) {
      // A required list may still be empty; it is refused only when absent.
      if (required) Fail(key, "missing");
      return;
    }
    Enter(key);
    Record(v);
    int i = 0;
    for (const Value& e : v.as_table()->array()) {
      // Entered before the call, so an error inside `f` names the element. Counting from 1 matches
      // the positions that LineLocator counts in the text.
      Enter(++i);
      f(e);
      Leave();
    }
    Leave();
  }
  // An absent optional list comes back empty, but a present one must still hold `count` finite
  // numbers. A count of 0 accepts any length.
  std::vector<double> Numbers(const Value& t, const char* key, std::size_t count, bool required = true) {
    std::vector<double> out;
    const Value& v = Get(t, key);
    if (v.is_nil() && !required) return out;
    Each(t, key, true, [&](const Value& e) {
      if (!e.is_number() || !std::isfinite(e.as_number())) FailHere("a finite number was expected");
      out.push_back(e.as_number());
    });
    // Each has already left the list, so the path is back at the record and Fail adds the key just
    // once.
    if (count && out.size() != count) Fail(key, "a list of " + std::to_string(count) + " numbers was expected");
    return out;
  }
  // The fallback stands in for an absent key only: a list of two numbers is an error and is not
  // replaced. Scales are read through here as well.
  Vec3 Position(const Value& t, const char* key, std::optional<Vec3> fallback = std::nullopt) {
    if (fallback && Get(t, key).is_nil()) return *fallback;
    std::vector<double> n = Numbers(t, key, 3);
    return {n[0], n[1], n[2]};
  }
  Quat Rotation(const Value& t, const char* key, std::optional<Quat> fallback = std::nullopt) {
    if (fallback && Get(t, key).is_nil()) return *fallback;
    std::vector<double> n = Numbers(t, key, 4);
    // Scaled by the largest component first, so huge or tiny finite values neither overflow nor vanish.
    double scale = std::max({std::fabs(n[0]), std::fabs(n[1]), std::fabs(n[2]), std::fabs(n[3])});
    // A zero-length quaternion names no direction: it counts as no rotation.
    if (!(scale > 0)) return Quat{};
    // After this the largest component is 1 in size, so the length lies between 1 and 2 and the
    // division below is sound. For {0, 3, 0, 4} the scale is 4, the scaled list {0, 0.75, 0, 1}
    // has length 1.25, and the result is {0, 0.6, 0, 0.8}.
    for (double& c : n) c /= scale;
    double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2] + n[3] * n[3]);
    return {n[0] / len, n[1] / len, n[2] / len, n[3] / len};
  }
  ObjectRef Ref(const Value& v) {
    const Value& t = Record(v);
    return {Text(t, "hierarchyPath"), Text(t, "assetPath", "")};
  }
  // Only the record as a whole may be left out; once present, it needs its hierarchyPath.
  std::optional<ObjectRef> OptionalRef(const Value& t, const char* key) {
    const Value& v = Get(t, key);
    if (v.is_nil()) return std::nullopt;
    Enter(key);
    ObjectRef r = Ref(v);
    Leave();
    return r;
  }
  // Required throws on an absent key, so the optional dereferenced below holds a value.
  ObjectRef RequiredRef(const Value& t, const char* key) {
    Required(t, key);
    return *OptionalRef(t, key);
  }

  // AffectedObject may be absent, but Index and the Timelines list must be given.
  TimelineContainer Container(const Value& v) {
    const Value& t = Record(v);
    TimelineContainer c;
    c.affected_object = OptionalRef(t, "AffectedObject");
    c.index = Int(t, "Index");
    c.name = Text(t, "Name", "");
    Each(t, "Timelines", true, [&](const Value& e) { c.timelines.push_back(TimelineOf(e)); });
    return c;
  }

  // The Type text picks which further keys are read. A Type outside the three handled here is no
  // error: the text is kept, kind stays at its default, and nothing beyond name and elapsed time
  // is read.
  Timeline TimelineOf(const Value& v) {
    const Value& t = Record(v);
    Timeline l;
    l.type = Text(t, "Type");
    l.name = Text(t, "Name", "");
    l.elapsed_time = Time(t, "elapsedTime", 0);
    if (l.type == "USTimelineObserver") {
      l.kind = TimelineKind::Observer;
      l.layers_to_ignore = Number(t, "layersToIgnore", 0);
      Each(t, "observerKeyframes", false, [&](const Value& e) {
        const Value& k = Record(e);
        l.observer_keyframes.push_back({Time(k, "FireTime", 0), RequiredRef(k, "KeyframeCamera")});
      });
    } else if (l.type == "USTimelineEvent") {
      l.kind = TimelineKind::Event;
      Each(t, "Events", false, [&](const Value& e) { l.events.push_back(EventOf(e)); });
    } else if (l.type == "USTimelineObjectPath") {
      l.kind = TimelineKind::ObjectPath;
      l.start_time = Time(t, "StartTime");
      l.end_time = Time(t, "EndTime");
      Each(t, "Keyframes", true, [&](const Value& e) {
        std::vector<double> n;
        if (e.is_table())
          for (const Value& x : e.as_table()->array()) n.push_back(x.is_number() ? x.as_number() : NAN);
        // One test covers the bad forms: an element that is no table leaves n empty, and an entry
        // that is no number was stored as NAN. The size is compared first, so a short list is
        // never indexed past its end.
        if (n.size() != 3 || !std::isfinite(n[0]) || !std::isfinite(n[1]) || !std::isfinite(n[2]))
          FailHere("a position {x, y, z} was expected");
        l.keyframes.push_back({n[0], n[1], n[2]});
      });
      // Must come before SourcePosition is read, because keyframes.front() is evaluated as its
      // fallback even when the key is present, and that needs a non-empty list.
      if (l.keyframes.empty()) Fail("Keyframes", "a path needs at least one keyframe");
      const Value& spline = Get(t, "ObjectSpline");
      if (!spline.is_nil()) {
        Enter("ObjectSpline");
        Record(spline);
        l.spline_solver = Text(spline, "SplineSolver", "");
        l.spline_color = Numbers(spline, "SplineColor", 4, false);
        Leave();
      }
      l.source_position = Position(t, "SourcePosition", l.keyframes.front());
      l.source_rotation = Rotation(t, "SourceRotation", Quat{});
      l.orientation_mode = Text(t, "SplineOrientationMode", "ManualOrientation");
      l.look_at_target = OptionalRef(t, "LookAtTarget");
    }
    return l;
  }

  // An event of another Type is accepted with its type, fire time, duration and name; its
  // remaining keys are not looked at.
  CutsceneEvent EventOf(const Value& v) {
    const Value& t = Record(v);
    CutsceneEvent e;
    e.type = Text(t, "Type");
    e.fire_time = Time(t, "FireTime", 0);
    // Time has no fallback here and would fail on an absent key, hence the test. A negative
    // duration counts as none given, so -1 leaves the field at its default while 0 is stored.
    if (!Get(t, "Duration").is_nil()) {
      double d = Time(t, "Duration");
      if (d >= 0) e.duration = d;
    }
    e.name = Text(t, "Name", "");
    if (e.type == "USPlayAdvancedAnimEvent") {
      e.kind = EventKind::Clip;
      e.clip = Text(t, "animationClipName");
      e.wrap_mode = Text(t, "wrapMode", "");
      e.playback_speed = Time(t, "playbackSpeed", 1);
    } else if (e.type == "USPlaySlotVFX") {
      e.kind = EventKind::Effect;
      e.effect_path = Text(t, "path");
      e.slot = Text(t, "slot", "");
      e.target = OptionalRef(t, "target");
      e.position = Position(t, "position", Vec3{});
    } else if (e.type == "USSoundEvent") {
      e.kind = EventKind::Sound;
      e.sound = Text(t, "soundname", "");
      // An absent owner or seqActorRoot leaves the field at its default; a present one is checked
      // like other references.
      if (auto r = OptionalRef(t, "owner")) e.owner = *r;
      if (auto r = OptionalRef(t, "seqActorRoot")) e.seq_actor_root = *r;
    } else if (e.type == "USEnableObjectEvent") {
      e.kind = EventKind::Enable;
      e.enable = Bool(t, "enable", false);
    }
    return e;
  }

  ActorRoot Root(const Value& v) {
    const Value& t = Record(v);
    ActorRoot r;
    // The order of this list matters: SkinIndex reads "Skin0" as its first entry.
    Each(t, "actorSkins", false, [&](const Value& e) {
      const Value& s = Record(e);
      ActorSkin k;
      k.awaken = Int(s, "awaken", 0);
      k.body_fashion = Int(s, "bodyFashion", 0);
      k.body_id = Int(s, "bodyId", 0);
      k.career = Text(s, "career", "");
      k.enh_level = Int(s, "enhLevel", 0);
      k.mount = Int(s, "mount", 0);
      k.name = Text(s, "name", "");
      k.offhand = Int(s, "offhand", 0);
      k.offhand_fashion = Int(s, "offhandFashion", 0);
      k.polymorph = Int(s, "polymorph", 0);
      k.type = Text(s, "type", "");
      k.weapon = Int(s, "weapon", 0);
      k.weapon_fashion = Int(s, "weaponFashion", 0);
      r.actor_skins.push_back(std::move(k));
    });
    Each(t, "externalActors", false, [&](const Value& e) {
      const Value& a = Record(e);
      Actor x;
      x.active = Bool(a, "active", true);
      x.asset_path = Text(a, "assetPath", "");
      x.name = Text(a, "name", "");
      // Name has to be read before this, as it is the fallback. ByHierarchy compares hierarchies
      // only, so an actor given just a name can still be found by it.
      x.hierarchy = Text(a, "hierarchy", x.name);
      x.hierarchy_depth = Int(a, "hierarchyDepth", 0);
      x.layer = Text(a, "layer", "");
      x.local_position = Position(a, "localPosition", Vec3{});
      x.local_rotation = Rotation(a, "localRotation", Quat{});
      x.local_scale = Position(a, "localScale", Vec3{1, 1, 1});
      // -1 stands for no parent; ParentActor treats other indexes outside the list the same way.
      x.parent_actor_ref = Int(a, "parentActorRef", -1);
      x.skin = Text(a, "skin", "None");
      x.tag = Text(a, "tag", "");
      // Kept in file order, since parentActorRef counts from 0 into this list. Skipping or sorting
      // entries would attach actors to the wrong parents.
      r.external_actors.push_back(std::move(x));
    });
    Each(t, "externalSounds", false, [&](const Value& e) {
      // These elements are plain texts and not records, so the kind is checked here; the path then
      // reads like externalSounds[2].
      if (!e.is_text()) FailHere("a text was expected");
      r.external_sounds.push_back(e.as_text());
    });
    r.hierarchy = Text(t, "hierarchy");
    r.name = Text(t, "name", r.hierarchy);
    Each(t, "InternalObjects", false, [&](const Value& e) {
      const Value& o = Record(e);
      InternalObject x;
      x.active = Bool(o, "active", true);
      Each(o, "Components", false, [&](const Value& ce) {
        const Value& c = Record(ce);
        Component k;
        k.type = Text(c, "Type", "");
        // Components of other types are kept with their type alone; the camera settings are filled
        // in for "Camera" only.
        if (k.type == "Camera") {
          CameraSettings cam;
          cam.aspect = Number(c, "aspect", 0);
          cam.background_color = Numbers(c, "backgroundColor", 4, false);
          cam.clear_flags = Text(c, "clearFlags", "");
          cam.culling_mask = Number(c, "cullingMask", -1);
          cam.depth = Number(c, "depth", 0);
          cam.enabled = Bool(c, "enabled", true);
          cam.far_clip_plane = Number(c, "farClipPlane", 0);
          cam.field_of_view = Number(c, "fieldOfView", 0);
          cam.is_ortho_graphic = Bool(c, "isOrthoGraphic", false);
          cam.near_clip_plane = Number(c, "nearClipPlane", 0);
          k.camera = cam;
        }
        x.components.push_back(std::move(k));
      });
      x.name = Text(o, "name", "");
      // Falls back to the name, so the name must be read first, as for the actors.
      x.hierarchy = Text(o, "hierarchy", x.name);
      x.layer = Text(o, "layer", "");
      x.local_position = Position(o, "localPosition", Vec3{});
      x.local_rotation = Rotation(o, "localRotation", Quat{});
      x.local_scale = Position(o, "localScale", Vec3{1, 1, 1});
      x.tag = Text(o, "tag", "");
      r.internal_objects.push_back(std::move(x));
    });
    r.local_scale = Position(t, "localScale", Vec3{1, 1, 1});
    r.position = Position(t, "position", Vec3{});
    r.rotation = Rotation(t, "rotation", Quat{});
    r.store_path = Text(t, "storePath", "");
    return r;
  }

  std::string_view source_;
  std::string_view text_;
  std::vector<Step> path_;
};

}  // namespace

// The sequence is assigned only once the whole table has been read, so a failed result never holds
// a half-filled one. The text is used for finding lines and not parsed again; it should be the one
// the table came from, or the reported lines will not match.
CutsceneReadResult BuildCutscene(const dataset::Value& table, std::string_view source, std::string_view text) {
  CutsceneReadResult r;
  try {
    r.sequence = Builder(source, text).Sequence(table);
    r.ok = true;
  } catch (const ReadError& e) {
    r.error = e.what();
  }
  return r;
}

CutsceneReadResult ReadCutscene(std::string_view text, std::string_view source) {
  dataset::ParseResult parsed = dataset::ParseExpression(text, source);
  if (parsed.status != dataset::ParseStatus::Ok) {
    CutsceneReadResult r;
    // For a text that needs running, the message is put together here from the parser's position;
    // for other failures the parser's own error is passed on.
    r.error = parsed.status == dataset::ParseStatus::NeedsVm
                  ? std::string(source) + ":" + std::to_string(parsed.position.line) +
                        ": a cutscene file holds one table constructor and no code"
                  : parsed.error;
    return r;
  }
  return BuildCutscene(parsed.value, source, text);
}

// "Sequence_Intro" and "Intro" both give "USSeqActorRoot_Intro"; the prefix is taken off once at
// most.
std::string CutsceneRootName(std::string_view cutscene_name) {
  constexpr std::string_view kPrefix = "Sequence_";
  if (cutscene_name.substr(0, kPrefix.size()) == kPrefix) cutscene_name.remove_prefix(kPrefix.size());
  return "USSeqActorRoot_" + std::string(cutscene_name);
}

// "Assets/Resources/Prefab/role/a/b.prefab" gives "a/b". The size test comes first and asks for at
// least one character between prefix and suffix, so the subtractions cannot wrap and an empty key
// is returned only for a path of another form.
std::string ModelKeyOfAsset(std::string_view asset_path) {
  constexpr std::string_view kPrefix = "Assets/Resources/Prefab/role/";
  constexpr std::string_view kSuffix = ".prefab";
  if (asset_path.size() <= kPrefix.size() + kSuffix.size() || asset_path.substr(0, kPrefix.size()) != kPrefix ||
      asset_path.substr(asset_path.size() - kSuffix.size()) != kSuffix)
    return "";
  return std::string(asset_path.substr(kPrefix.size(), asset_path.size() - kPrefix.size() - kSuffix.size()));
}

// "Skin2" gives 2 when the root has at least three skins. At most six digits are taken, so n stays
// below a million and cannot overflow. "Skin" without digits, "None" and an index beyond the list
// give -1.
int SkinIndex(const ActorRoot& root, std::string_view skin) {
  constexpr std::string_view kPrefix = "Skin";
  if (skin.size() <= kPrefix.size() || skin.size() > kPrefix.size() + 6 || skin.substr(0, kPrefix.size()) != kPrefix)
    return -1;
  int n = 0;
  for (char c : skin.substr(kPrefix.size())) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n < static_cast<int>(root.actor_skins.size()) ? n : -1;
}

// Returns the direct parent; the walk further up only proves that the chain ends. Without a loop
// an actor has fewer ancestors than there are actors, so the top is reached before the steps run
// out. With references 0 to 1, 1 to 2 and 2 to 1, the walk from actor 0 circles between 1 and 2
// until the steps are used up and gives -1.
int ParentActor(const ActorRoot& root, std::size_t actor) {
  const auto& actors = root.external_actors;
  if (actor >= actors.size()) return -1;
  int parent = actors[actor].parent_actor_ref;
  if (parent < 0 || parent >= static_cast<int>(actors.size())) return -1;
  // Walk up at most once per actor: coming back to `actor`, or looping anywhere above it, is a cycle.
  int at = parent;
  for (std::size_t steps = 0; steps < actors.size(); ++steps) {
    if (at == static_cast<int>(actor)) return -1;
    int up = actors[at].parent_actor_ref;
    if (up < 0 || up >= static_cast<int>(actors.size())) return parent;
    at = up;
  }
  return -1;
}

namespace {
// Actors are searched before internal objects and the first match wins, so an actor hides an
// internal object of the same hierarchy. The index counts into the list that the kind names.
ResolvedObject ByHierarchy(const ActorRoot& root, std::string_view hierarchy) {
  for (std::size_t i = 0; i < root.external_actors.size(); ++i)
    if (root.external_actors[i].hierarchy == hierarchy) return {ResolvedObject::Actor, static_cast<int>(i)};
  for (std::size_t i = 0; i < root.internal_objects.size(); ++i)
    if (root.internal_objects[i].hierarchy == hierarchy) return {ResolvedObject::Internal, static_cast<int>(i)};
  return {};
}
}  // namespace

// For a root hierarchy of "R", the path "R" is the root itself, "R/Hero/Hand" looks up
// "Hero/Hand", and "X/Hero" resolves to nothing. Without a slash, substr takes the whole path.
ResolvedObject ResolvePath(const ActorRoot& root, std::string_view hierarchy_path) {
  std::size_t slash = hierarchy_path.find('/');
  if (hierarchy_path.substr(0, slash) != root.hierarchy) return {};
  if (slash == std::string_view::npos) return {ResolvedObject::Root, -1};
  return ByHierarchy(root, hierarchy_path.substr(slash + 1));
}

// The path is first read as starting at the root and, if that finds nothing, as relative to it, so
// "R/Hero" and "Hero" can lead to the same object.
ResolvedObject FindActorPath(const ActorRoot& root, std::string_view path) {
  ResolvedObject full = ResolvePath(root, path);
  return full.kind != ResolvedObject::None ? full : ByHierarchy(root, path);
}

}  // namespace shipdata::data
