// The stand-in cutscene player: loads a sequence file through the cutscene reader and builds its objects so
// that FindActor can answer. The real player, which fires events and moves cameras, is the host's own; the
// playback of the sequence's timing lives in the tests' support code over the same model.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/cutscene.h"
#include "host/fake_engine.h"
#include "host/value.h"

namespace shipdata::host {

class CutscenePlayer : public HostObject {
 public:
  CutscenePlayer() : HostObject("KelmScene.USCutscene") {}

  // Reads <folder>/<name>.lua; false (and nothing loaded) when the file is missing or faulty, with the reason
  // in *error.
  bool Load(const std::string& folder, const std::string& name, std::string* error);
  void Unload();
  void Play() { playing = loaded; }
  void Stop() { playing = false; }
  // The transform of the object that `path` names (a full hierarchy path or a hierarchy within the root).
  std::shared_ptr<Transform> FindActor(const std::string& path) const;

  bool loaded = false;
  bool playing = false;
  std::string source_file_name;
  std::optional<data::CutsceneSequence> sequence;

 private:
  std::shared_ptr<SceneObject> root_;
  std::vector<std::shared_ptr<SceneObject>> actors_;
  std::vector<std::shared_ptr<SceneObject>> internal_;
};

}  // namespace shipdata::host
