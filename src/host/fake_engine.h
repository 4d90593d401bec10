// Fake engine objects: scene objects with their transform tree and components, vectors, the screen,
// the editor flag and the physics gravity.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/value.h"

namespace shipdata::host {

class Transform;

class Vec2 : public HostObject {
 public:
  Vec2(double x = 0, double y = 0) : HostObject("Engine.Vec2"), x(x), y(y) {}
  std::string Describe() const override;
  double x, y;
};

class Vec3 : public HostObject {
 public:
  Vec3(double x = 0, double y = 0, double z = 0) : HostObject("Engine.Vec3"), x(x), y(y), z(z) {}
  std::string Describe() const override;
  double x, y, z;
};

class Quaternion : public HostObject {
 public:
  Quaternion(double x = 0, double y = 0, double z = 0, double w = 1)
      : HostObject("Engine.Quaternion"), x(x), y(y), z(z), w(w) {}
  double x, y, z, w;
};

class Resolution : public HostObject {
 public:
  Resolution(double width, double height) : HostObject("Engine.Resolution"), width(width), height(height) {}
  double width, height;
};

class Component;

class SceneObject : public HostObject {
 public:
  explicit SceneObject(std::string name);
  std::string Describe() const override { return "SceneObject(" + name + ")"; }
  std::string name;
  bool active = true;
  std::shared_ptr<Transform> transform;
  std::vector<std::shared_ptr<Component>> components;
};

// Every component knows the scene object it sits on; the engine state owns the scene objects.
class Component : public HostObject {
 public:
  explicit Component(std::string type) : HostObject(std::move(type)) {}
  std::shared_ptr<SceneObject> owner() const { return owner_.lock(); }
  void set_owner(const std::shared_ptr<SceneObject>& o) { owner_ = o; }
  bool active = true;
  bool enabled = true;

 private:
  std::weak_ptr<SceneObject> owner_;
};

class Transform : public Component {
 public:
  Transform() : Component("Engine.Transform") {}
  // The descendant at a slash-separated path of child names; null when the path names nothing.
  std::shared_ptr<Transform> FindChild(const std::string& path) const;
  std::shared_ptr<Transform> parent() const { return parent_.lock(); }
  std::vector<std::weak_ptr<Transform>> children;
  std::weak_ptr<Transform> parent_;
  double position[3] = {0, 0, 0};
};

class PhysicsBody : public Component {
 public:
  PhysicsBody() : Component("Engine.PhysicsBody") {}
  bool kinematic = false;
};

struct EngineState {
  int screen_width = 1280;
  int screen_height = 720;
  bool is_editor = false;
  double gravity[3] = {0, -9.81, 0};
  std::vector<std::shared_ptr<SceneObject>> objects;

  // A new scene object, child of `parent` when given.
  std::shared_ptr<SceneObject> NewObject(const std::string& name, SceneObject* parent = nullptr);
  // The object at the slash path under `root`, made (with every missing step) when absent.
  std::shared_ptr<SceneObject> MakePath(SceneObject& root, const std::string& path);
  template <class C>
  std::shared_ptr<C> AddComponent(const std::shared_ptr<SceneObject>& object, std::shared_ptr<C> c) {
    c->set_owner(object);
    object->components.push_back(c);
    return c;
  }
};

}  // namespace shipdata::host
