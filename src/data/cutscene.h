// Cutscene sequence files: the typed model of one sequence, its reader and the object reference resolver.
//
// A sequence file is one table constructor and nothing else. It is read as data through the dataset parser's
// expression reader, so no code in a file can run. Both variants of the form in use read into the same shape:
// every optional field that a file leaves out takes its default here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dataset/value.h"

namespace shipdata::data {

struct Vec3 {
  double x = 0, y = 0, z = 0;
};

// A unit quaternion, w last; the file's two-decimal values are normalised on reading.
struct Quat {
  double x = 0, y = 0, z = 0, w = 1;
};

// How a sequence names one of its objects.
struct ObjectRef {
  std::string hierarchy_path;
  std::string asset_path;  // "" when absent
};

enum class EventKind { Clip, Effect, Sound, Enable, Other };

struct CutsceneEvent {
  std::string type;
  EventKind kind = EventKind::Other;
  double fire_time = 0;
  std::optional<double> duration;  // absent or negative in the file: no length of its own
  std::string name;                // "" when absent
  // Clip
  std::string clip;
  std::string wrap_mode;  // "" when absent: the clip's own setting
  double playback_speed = 1;
  // Effect
  std::string effect_path;
  std::string slot;
  std::optional<ObjectRef> target;
  Vec3 position;
  // Sound
  std::string sound;
  ObjectRef owner;
  ObjectRef seq_actor_root;
  // Enable
  bool enable = false;
};

struct CameraKeyframe {
  double fire_time = 0;
  ObjectRef camera;
};

enum class TimelineKind { Observer, Event, ObjectPath, Other };

struct Timeline {
  std::string type;
  TimelineKind kind = TimelineKind::Other;
  std::string name;
  double elapsed_time = 0;
  // Observer
  std::vector<CameraKeyframe> observer_keyframes;
  double layers_to_ignore = 0;
  // Event
  std::vector<CutsceneEvent> events;
  // Object path
  double start_time = 0;
  double end_time = 0;
  std::vector<Vec3> keyframes;
  std::string spline_solver;
  std::vector<double> spline_color;
  Vec3 source_position;
  Quat source_rotation;
  std::string orientation_mode;
  std::optional<ObjectRef> look_at_target;
};

struct TimelineContainer {
  std::optional<ObjectRef> affected_object;  // absent on the observer container
  int index = 0;
  std::string name;
  std::vector<Timeline> timelines;
};

struct ActorSkin {
  int awaken = 0, body_fashion = 0, body_id = 0;
  std::string career;
  int enh_level = 0, mount = 0;
  std::string name;  // raw display text
  int offhand = 0, offhand_fashion = 0, polymorph = 0;
  std::string type;
  int weapon = 0, weapon_fashion = 0;
};

struct Actor {
  bool active = true;
  std::string asset_path;
  std::string hierarchy;
  int hierarchy_depth = 0;
  std::string layer;
  Vec3 local_position;
  Quat local_rotation;
  Vec3 local_scale{1, 1, 1};
  std::string name;
  int parent_actor_ref = -1;
  std::string skin;  // "None" or "Skin" and an index into actor_skins
  std::string tag;
};

struct CameraSettings {
  double aspect = 0;
  std::vector<double> background_color;
  std::string clear_flags;
  double culling_mask = 0;
  double depth = 0;
  bool enabled = true;
  double far_clip_plane = 0;
  double field_of_view = 0;
  bool is_ortho_graphic = false;
  double near_clip_plane = 0;
};

struct Component {
  std::string type;
  std::optional<CameraSettings> camera;  // set for "Camera"
};

struct InternalObject {
  bool active = true;
  std::vector<Component> components;
  std::string hierarchy;
  std::string layer;
  Vec3 local_position;
  Quat local_rotation;
  Vec3 local_scale{1, 1, 1};
  std::string name;
  std::string tag;
};

struct ActorRoot {
  std::vector<ActorSkin> actor_skins;
  std::vector<Actor> external_actors;
  std::vector<std::string> external_sounds;
  std::string hierarchy;
  std::vector<InternalObject> internal_objects;
  Vec3 local_scale{1, 1, 1};
  std::string name;
  Vec3 position;
  Quat rotation;
  std::string store_path;
};

struct CutsceneSequence {
  double duration = 0;
  bool is_loopping = false;
  bool is_ping_ponging = false;
  std::string name;
  double playback_rate = 1;
  double running_time = 0;
  std::vector<TimelineContainer> containers;
  bool update_on_fixed_update = false;
  ActorRoot root;
  int version = 0;
};

struct CutsceneReadResult {
  bool ok = false;
  CutsceneSequence sequence;
  std::string error;  // "<source>:<line>: <key path>: <what>"
};

// Reads the text of a sequence file; `source` names it in errors.
CutsceneReadResult ReadCutscene(std::string_view text, std::string_view source);
// Builds the model from a value already read (the table the file's constructor gives); `text`, when given,
// is the file's text, used only to find the line of a faulty key.
CutsceneReadResult BuildCutscene(const dataset::Value& table, std::string_view source, std::string_view text = {});

// The sequence's own name less "Sequence_" after "USSeqActorRoot_".
std::string CutsceneRootName(std::string_view cutscene_name);
// The model key of an actor's asset path ("monster/m_2"), or "" when the path has another form.
std::string ModelKeyOfAsset(std::string_view asset_path);
// The index into actor_skins that a skin reference names, or -1 ("None", or anything else).
int SkinIndex(const ActorRoot& root, std::string_view skin);
// The actor index an actor's parent reference leads to, or -1 for the root: a reference out of range, or one
// that comes back to the actor itself through its parents, counts as the root.
int ParentActor(const ActorRoot& root, std::size_t actor);

struct ResolvedObject {
  enum Kind { None, Root, Actor, Internal } kind = None;
  int index = -1;  // into external_actors or internal_objects
  bool operator==(const ResolvedObject&) const = default;
};

// What a `hierarchyPath` names: the part before the first "/" must be the root's name; the root name alone
// names the root; otherwise the rest is compared with the `hierarchy` of the actors, then of the internal
// objects, the first equal one winning.
ResolvedObject ResolvePath(const ActorRoot& root, std::string_view hierarchy_path);
// The object a player's FindActor names: a full path as above, or a `hierarchy` within the root.
ResolvedObject FindActorPath(const ActorRoot& root, std::string_view path);

}  // namespace shipdata::data
