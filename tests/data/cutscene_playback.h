// Test support: the timing of a cutscene sequence over the reader's model, as the host's player performs it
// (the clock, camera cuts, event firing, object paths and the end). The system itself only reads the files.
//
// Decisions: events with FireTime <= 0 fire on Play, then each step those with previous < FireTime <= now;
// the last step stops at Duration (an event there fires), then everything still running ends. Equal times
// fire in container, timeline, event order. Clip names match case-sensitively; a clip the actor's model lacks
// plays nothing and the running clip goes on. Linear paths spread time evenly over their segments; the
// quadratic one is the curve of second degree through its three keyframes at 0, 1/2 and 1. Stop puts every
// path's object back at its source position and rotation.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/cutscene.h"

namespace shipdata::data_test {

using data::CutsceneSequence;
using data::ResolvedObject;
using data::Vec3;

struct Fired {
  double time;      // play head when it fired
  std::string what;  // "clip m_152 walk1", "effect monster/m_52", "sound ck_...", "enable m_140_1 off", "cut USCamera"
};

class Playback {
 public:
  // The clip names of an actor's model key; unset: every clip plays.
  using ClipList = std::function<std::optional<std::set<std::string>>(const std::string& model_key)>;

  explicit Playback(const CutsceneSequence& s, ClipList clips = {}) : s_(s), clips_(std::move(clips)) {
    for (std::size_t c = 0; c < s.containers.size(); ++c)
      for (std::size_t t = 0; t < s.containers[c].timelines.size(); ++t) {
        const auto& timeline = s.containers[c].timelines[t];
        for (std::size_t e = 0; e < timeline.events.size(); ++e) order_.push_back({c, t, e});
        if (timeline.kind == data::TimelineKind::ObjectPath) paths_.push_back({c, t, 0});
      }
    std::stable_sort(order_.begin(), order_.end(),
                     [&](const Ref& a, const Ref& b) { return Event(a).fire_time < Event(b).fire_time; });
    for (const auto& a : s.root.external_actors) active_[a.name] = a.active;
    for (const auto& o : s.root.internal_objects) active_[o.name] = o.active;
  }

  void Play() {
    running_ = true;
    now_ = 0;
    Fire(-INFINITY, 0);
    Expire();
    MovePaths();
    if (s_.duration <= 0) End();
  }

  // Advances the clock by `seconds` of real time.
  void Advance(double seconds) {
    if (!running_) return;
    double next = std::min(s_.duration, now_ + s_.playback_rate * seconds);
    if (!(next > now_)) next = s_.duration;  // a rate that would never move the clock ends the sequence
    Fire(now_, next);
    now_ = next;
    if (now_ < s_.duration) Expire();
    MovePaths();
    if (now_ >= s_.duration) End();
  }
  void RunToEnd(double step = 1.0 / 30) {
    for (int guard = 0; running_ && guard < 1000000; ++guard) Advance(step);
  }
  void Stop() {
    End();
    for (const auto& p : paths_) {
      const auto& timeline = Timeline(p);
      std::string name = ObjectName(s_.containers[p.c].affected_object);
      if (name.empty()) continue;
      position_[name] = timeline.source_position;
      rotation_[name] = timeline.source_rotation;
    }
  }

  bool running() const { return running_; }
  double now() const { return now_; }
  const std::string& camera() const { return camera_; }
  const std::vector<Fired>& fired() const { return fired_; }
  const std::vector<Fired>& ended() const { return ended_; }
  // The clip an actor plays now ("" none).
  std::string Clip(const std::string& actor) const {
    auto it = clip_.find(actor);
    return it == clip_.end() ? "" : it->second;
  }
  bool Active(const std::string& object) const { return active_.at(object); }
  std::optional<Vec3> Position(const std::string& object) const {
    auto it = position_.find(object);
    return it == position_.end() ? std::nullopt : std::optional<Vec3>(it->second);
  }
  std::optional<data::Quat> Rotation(const std::string& object) const {
    auto it = rotation_.find(object);
    return it == rotation_.end() ? std::nullopt : std::optional<data::Quat>(it->second);
  }
  // The object a path makes face its look-at target ("" none).
  std::string Facing(const std::string& object) const {
    auto it = facing_.find(object);
    return it == facing_.end() ? "" : it->second;
  }
  int Count(const std::string& what) const {
    return static_cast<int>(std::count_if(fired_.begin(), fired_.end(), [&](const Fired& f) { return f.what == what; }));
  }

  // The point at fraction u (0 to 1) of a path's curve.
  static Vec3 Curve(const data::Timeline& p, double u) {
    const auto& k = p.keyframes;
    if (k.size() == 1 || u <= 0) return k.front();
    if (u >= 1) return k.back();
    if (p.spline_solver == "QuadraticSplineSolver" && k.size() == 3) {
      // Lagrange weights for the nodes 0, 1/2, 1.
      double a = 2 * (u - 0.5) * (u - 1), b = -4 * u * (u - 1), c = 2 * u * (u - 0.5);
      return {a * k[0].x + b * k[1].x + c * k[2].x, a * k[0].y + b * k[1].y + c * k[2].y,
              a * k[0].z + b * k[1].z + c * k[2].z};
    }
    double span = u * static_cast<double>(k.size() - 1);
    std::size_t i = std::min(static_cast<std::size_t>(span), k.size() - 2);
    double f = span - static_cast<double>(i);
    return {k[i].x + f * (k[i + 1].x - k[i].x), k[i].y + f * (k[i + 1].y - k[i].y), k[i].z + f * (k[i + 1].z - k[i].z)};
  }

 private:
  struct Ref {
    std::size_t c, t, e;
  };
  const data::Timeline& Timeline(const Ref& r) const { return s_.containers[r.c].timelines[r.t]; }
  const data::CutsceneEvent& Event(const Ref& r) const { return Timeline(r).events[r.e]; }

  // The object name a reference resolves to ("" for nothing; the root's name for the root).
  std::string ObjectName(const std::optional<data::ObjectRef>& ref) const {
    if (!ref) return "";
    ResolvedObject o = data::ResolvePath(s_.root, ref->hierarchy_path);
    switch (o.kind) {
      case ResolvedObject::Root: return s_.root.name;
      case ResolvedObject::Actor: return s_.root.external_actors[o.index].name;
      case ResolvedObject::Internal: return s_.root.internal_objects[o.index].name;
      default: return "";
    }
  }

  void Fire(double from, double to) {
    // Cuts: the last keyframe reached in the window decides the view; one naming nothing makes no cut.
    for (const auto& c : s_.containers)
      for (const auto& t : c.timelines)
        for (const auto& k : t.observer_keyframes)
          if (k.fire_time > from && k.fire_time <= to) {
            ResolvedObject o = data::ResolvePath(s_.root, k.camera.hierarchy_path);
            if (o.kind != ResolvedObject::Internal) continue;
            camera_ = s_.root.internal_objects[o.index].name;
            fired_.push_back({k.fire_time, "cut " + camera_});
          }
    for (const Ref& r : order_) {
      const data::CutsceneEvent& e = Event(r);
      if (!(e.fire_time > from && e.fire_time <= to)) continue;
      std::string object = ObjectName(s_.containers[r.c].affected_object);
      switch (e.kind) {
        case data::EventKind::Clip: {
          if (object.empty()) break;
          ResolvedObject o = data::ResolvePath(s_.root, s_.containers[r.c].affected_object->hierarchy_path);
          if (o.kind != ResolvedObject::Actor) break;
          if (clips_) {
            auto list = clips_(data::ModelKeyOfAsset(s_.root.external_actors[o.index].asset_path));
            if (!list || !list->count(e.clip)) {
              fired_.push_back({e.fire_time, "no clip " + object + " " + e.clip});
              break;
            }
          }
          clip_[object] = e.clip;
          clip_until_[object] = e.duration ? e.fire_time + *e.duration : INFINITY;
          fired_.push_back({e.fire_time, "clip " + object + " " + e.clip});
          break;
        }
        case data::EventKind::Effect: {
          if (e.target && ObjectName(e.target).empty()) break;
          running_effects_.push_back({e.effect_path, e.duration ? e.fire_time + *e.duration : INFINITY});
          fired_.push_back({e.fire_time, "effect " + e.effect_path});
          break;
        }
        case data::EventKind::Sound:
          if (e.sound.empty() || ObjectName(e.owner).empty()) break;
          fired_.push_back({e.fire_time, "sound " + e.sound});
          break;
        case data::EventKind::Enable:
          if (object.empty()) break;
          active_[object] = e.enable;
          fired_.push_back({e.fire_time, "enable " + object + (e.enable ? " on" : " off")});
          break;
        default: break;
      }
    }
  }

  // Clips and effects whose own length has run out stop before the sequence ends.
  void Expire() {
    for (auto it = clip_.begin(); it != clip_.end();) {
      double until = clip_until_[it->first];
      if (until > now_) {
        ++it;
        continue;
      }
      ended_.push_back({until, "clip " + it->first + " " + it->second});
      it = clip_.erase(it);
    }
    for (auto it = running_effects_.begin(); it != running_effects_.end();) {
      if (it->second > now_) {
        ++it;
        continue;
      }
      ended_.push_back({it->second, "effect " + it->first});
      it = running_effects_.erase(it);
    }
  }

  void MovePaths() {
    for (const auto& p : paths_) {
      const auto& timeline = Timeline(p);
      std::string name = ObjectName(s_.containers[p.c].affected_object);
      if (name.empty() || now_ < timeline.start_time) continue;
      double u = timeline.end_time <= timeline.start_time
                     ? 1
                     : (now_ - timeline.start_time) / (timeline.end_time - timeline.start_time);
      position_[name] = Curve(timeline, std::clamp(u, 0.0, 1.0));
      std::string look = ObjectName(timeline.look_at_target);
      if (!look.empty()) facing_[name] = look;
    }
  }

  void End() {
    if (!running_) return;
    running_ = false;
    for (const auto& [actor, clip] : clip_) ended_.push_back({now_, "clip " + actor + " " + clip});
    for (const auto& effect : running_effects_) ended_.push_back({now_, "effect " + effect.first});
    clip_.clear();
    running_effects_.clear();
  }

  const CutsceneSequence& s_;
  ClipList clips_;
  std::vector<Ref> order_;
  std::vector<Ref> paths_;
  bool running_ = false;
  double now_ = 0;
  std::string camera_;
  std::vector<Fired> fired_;
  std::vector<Fired> ended_;
  std::map<std::string, std::string> clip_;
  std::map<std::string, double> clip_until_;
  std::vector<std::pair<std::string, double>> running_effects_;  // path, end of its own length
  std::map<std::string, bool> active_;
  std::map<std::string, Vec3> position_;
  std::map<std::string, data::Quat> rotation_;
  std::map<std::string, std::string> facing_;
};

}  // namespace shipdata::data_test
