/*
 * Builds a small tree of scene objects from a sequence file so that paths can be resolved to
 * transforms. Load clears the old state, reads and parses the file, then makes the root, the
 * actors and the internal objects and links them. FindActor asks the model for a kind and an index
 * and looks up the object built for it.
 */
#include "host/fake_cutscene.h"

#include <filesystem>

#include "common/files.h"

namespace shipdata::host {
namespace {

std::shared_ptr<SceneObject> MakeObject(const std::string& name, const data::Vec3& at) {
  auto object = std::make_shared<SceneObject>(name);
  // The owner is set here because it needs the shared pointer, which exists only once the object
  // has been made.
  object->transform->set_owner(object);
  object->transform->position[0] = at.x;
  object->transform->position[1] = at.y;
  object->transform->position[2] = at.z;
  return object;
}

void Attach(const std::shared_ptr<SceneObject>& child, const std::shared_ptr<SceneObject>& parent) {
  child->transform->parent_ = parent->transform;
  parent->transform->children.push_back(child->transform);
}

}  // namespace

bool CutscenePlayer::Load(const std::string& folder, const std::string& name, std::string* error) {
  // Cleared before the checks, so a failed load leaves the player empty rather than on the old
  // sequence.
  Unload();
  if (folder.empty()) {
    *error = "no cutscene folder is set";
    return false;
  }
  // The name comes from a script: it names a file in the folder, never a path that leaves it.
  if (name.empty() || name.find_first_of(std::string("/\\\0", 3)) != std::string::npos) {
    *error = "\"" + name + "\" is not a sequence name";
    return false;
  }
  std::string path = (std::filesystem::path(folder) / (name + ".lua")).string();
  auto text = ReadFile(path);
  if (!text) {
    *error = path + ": cannot read the file";
    return false;
  }
  data::CutsceneReadResult read = data::ReadCutscene(*text, path);
  if (!read.ok) {
    *error = read.error;
    return false;
  }
  sequence = std::move(read.sequence);
  const data::ActorRoot& r = sequence->root;
  root_ = MakeObject(r.name, r.position);
  // Kept in the model's order, because ParentActor and FindActorPath answer with indexes that are
  // used on these lists.
  for (const data::Actor& a : r.external_actors) {
    actors_.push_back(MakeObject(a.name, a.local_position));
    actors_.back()->active = a.active;
  }
  // Linking is a second pass, so an actor's parent may stand later in the list; a negative index
  // means the root.
  for (std::size_t i = 0; i < actors_.size(); ++i) {
    int parent = data::ParentActor(r, i);
    Attach(actors_[i], parent < 0 ? root_ : actors_[parent]);
  }
  for (const data::InternalObject& o : r.internal_objects) {
    internal_.push_back(MakeObject(o.name, o.local_position));
    internal_.back()->active = o.active;
    Attach(internal_.back(), root_);
  }
  loaded = true;
  source_file_name = name + ".lua";
  return true;
}

void CutscenePlayer::Unload() {
  loaded = false;
  playing = false;
  source_file_name.clear();
  sequence.reset();
  root_.reset();
  actors_.clear();
  internal_.clear();
}

std::shared_ptr<Transform> CutscenePlayer::FindActor(const std::string& path) const {
  if (!sequence) return nullptr;
  data::ResolvedObject found = data::FindActorPath(sequence->root, path);
  switch (found.kind) {
    case data::ResolvedObject::Root: return root_->transform;
    case data::ResolvedObject::Actor: return actors_[found.index]->transform;
    case data::ResolvedObject::Internal: return internal_[found.index]->transform;
    default: return nullptr;
  }
}

}  // namespace shipdata::host
