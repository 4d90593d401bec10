// The role animation event bank as the data tests read it: the model keys ("monster/m_226", the part of a
// cutscene actor's assetPath between "Assets/Resources/Prefab/role/" and ".prefab") with their clip names.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "common/console.h"
#include "dataset/value.h"
#include "desk/loader.h"
#include "desk/root.h"

namespace shipdata::data_test {

// Model key -> clip name -> clip index. A model without `animIds` has no clips.
using ModelClips = std::map<std::string, std::map<std::string, double>>;

inline ModelClips ReadModelClips(const dataset::Value& bank) {
  ModelClips out;
  const dataset::Value& models = bank.is_table() ? bank.as_table()->get("models") : dataset::Value();
  if (!models.is_table()) return out;
  for (const auto& [key, model] : models.as_table()->entries()) {
    if (!key.is_text()) continue;
    std::map<std::string, double>& clips = out[key.as_text()];
    const dataset::Value& ids = model.is_table() ? model.as_table()->get("animIds") : dataset::Value();
    if (!ids.is_table()) continue;
    for (const auto& [clip, index] : ids.as_table()->entries())
      if (clip.is_text() && index.is_number()) clips[clip.as_text()] = index.as_number();
  }
  return out;
}

// The shipped bank of a client root's area, loaded as the game loads it (the file runs its check; the
// check's lines go to a console of its own).
inline ModelClips ShippedModelClips(const std::filesystem::path& client_root, const std::string& area = "CHS") {
  Console console = Console::Capturing();
  desk::DatasetLoader loader(desk::DeskContext{desk::FoldersOf(client_root.string(), area), &console});
  return ReadModelClips(dataset::Value(loader.Load("RoleAnimEventBank")));
}

}  // namespace shipdata::data_test
