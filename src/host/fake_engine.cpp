/*
 * Builds the scene graph that scripts walk and registers the engine classes over it. EngineState
 * owns the scene objects, and an object owns its components, while the links to owner, parent and
 * children are weak, so no ownership cycle forms and such a link can come up empty. Handlers
 * receive an untyped HostObject and cast it before touching a field. The screen, editor flag and
 * gravity are read through a captured reference to EngineState, which must live as long as the
 * handlers.
 */
#include "host/fake_engine.h"

#include "host/fakes.h"
#include "host/host.h"

namespace shipdata::host {

std::string Vec2::Describe() const { return "Vec2(" + NumberText(x) + ", " + NumberText(y) + ")"; }

std::string Vec3::Describe() const {
  return "Vec3(" + NumberText(x) + ", " + NumberText(y) + ", " + NumberText(z) + ")";
}

// The transform starts without an owner, since no shared_ptr to this object exists during
// construction. NewObject sets the link right afterwards; until then, FindChild can't match this
// object.
SceneObject::SceneObject(std::string name)
    : HostObject("Engine.SceneObject"), name(std::move(name)), transform(std::make_shared<Transform>()) {}

std::shared_ptr<Transform> Transform::FindChild(const std::string& path) const {
  // The walk holds a shared_ptr to the node it stands on, so this transform must itself be owned
  // by a shared_ptr before the call.
  std::shared_ptr<const Transform> at = std::static_pointer_cast<const Transform>(shared_from_this());
  std::shared_ptr<Transform> found;
  std::size_t start = 0;
  // The test is <= so that an empty last step still counts. For "a/bc" the steps are "a" (start 0,
  // end 1) and "bc" (start 2, end 4), then start becomes 5 and the loop ends. An empty path makes
  // one step that matches only a child with an empty name.
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string step = path.substr(start, end - start);
    found = nullptr;
    // Children whose transform or owner has expired are passed over. Among children of the same
    // name, the one added first wins.
    for (const auto& weak : at->children) {
      auto child = weak.lock();
      auto object = child ? child->owner() : nullptr;
      if (object && object->name == step) {
        found = child;
        break;
      }
    }
    if (!found) return nullptr;
    at = found;
    start = end + 1;
  }
  return found;
}

// Names need not be unique, and a second call with the same name makes a second object. The
// transform goes in as the first component, so GetComponent can find it like the others.
std::shared_ptr<SceneObject> EngineState::NewObject(const std::string& name, SceneObject* parent) {
  auto object = std::make_shared<SceneObject>(name);
  object->transform->set_owner(object);
  object->components.push_back(object->transform);
  if (parent) {
    object->transform->parent_ = parent->transform;
    parent->transform->children.push_back(object->transform);
  }
  // This list is what keeps the object alive once the caller lets go, because the parent holds
  // only a weak link to its transform.
  objects.push_back(object);
  return object;
}

// Works step by step and reuses what is there: for "a/b/c" with only "a" present, it makes "b"
// under "a" and "c" under "b". A second call with the same path returns the same object, since the
// lookup then succeeds at each step.
std::shared_ptr<SceneObject> EngineState::MakePath(SceneObject& root, const std::string& path) {
  SceneObject* at = &root;
  std::shared_ptr<SceneObject> last;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string step = path.substr(start, end - start);
    // The step contains no slash, so this looks at direct children only. A transform that
    // FindChild returns had a live owner, which is why owner() is used without a check.
    auto child = at->transform->FindChild(step);
    last = child ? child->owner() : NewObject(step, at);
    at = last.get();
    start = end + 1;
  }
  return last;
}

namespace {

template <class T>
HostValue Field(HostObject* self, double T::*member) {
  // An object of another type reads as an empty value instead of being misread through the member
  // pointer.
  auto* o = dynamic_cast<T*>(self);
  return o ? HostValue(o->*member) : HostValue();
}

template <class T>
SetterFn FieldSetter(double T::*member) {
  // Only the member pointer is captured, by value, so the setter stays valid after FieldSetter
  // returns. A write to an object of another type is ignored.
  return [member](Host&, HostObject* self, const HostValue& v) {
    if (auto* o = dynamic_cast<T*>(self)) o->*member = v.number();
  };
}

template <class T>
GetterFn FieldGetter(double T::*member) {
  return [member](Host&, HostObject* self) { return Field<T>(self, member); };
}

Component* AsComponent(HostObject* self) { return dynamic_cast<Component*>(self); }

}  // namespace

void RegisterEngineFakes(FakeRegistry& registry, Host& host) {
  EngineState& e = host.state().engine;

  // An object constructed by a script has no parent and is also held by EngineState, so it stays
  // in the scene after the script drops its reference.
  registry.Class("Engine.SceneObject")
      .Constructor(1, [&e](CallArgs& c) { return HostValue(e.NewObject(c.Text(0))); })
      .Property("name", [](Host&, HostObject* self) { return HostValue(static_cast<SceneObject*>(self)->name); },
                [](Host&, HostObject* self, const HostValue& v) { static_cast<SceneObject*>(self)->name = v.text(); })
      .Method("SetActive", [](CallArgs& c) {
        c.Self<SceneObject>()->active = c.Bool(0);
        return HostValue();
      });

  registry.Class("Engine.Vec2")
      .Constructor(2, [](CallArgs& c) { return HostValue(std::make_shared<Vec2>(c.Number(0), c.Number(1))); })
      .Property("x", FieldGetter(&Vec2::x), FieldSetter(&Vec2::x))
      .Property("y", FieldGetter(&Vec2::y), FieldSetter(&Vec2::y));
  // The two-number form leaves z at the constructor's default of 0.
  registry.Class("Engine.Vec3")
      .Constructor(3, [](CallArgs& c) { return HostValue(std::make_shared<Vec3>(c.Number(0), c.Number(1), c.Number(2))); })
      .Constructor(2, [](CallArgs& c) { return HostValue(std::make_shared<Vec3>(c.Number(0), c.Number(1))); })
      .Property("x", FieldGetter(&Vec3::x), FieldSetter(&Vec3::x))
      .Property("y", FieldGetter(&Vec3::y), FieldSetter(&Vec3::y))
      .Property("z", FieldGetter(&Vec3::z), FieldSetter(&Vec3::z));
  registry.Class("Engine.Quaternion")
      .Constructor(4, [](CallArgs& c) {
        return HostValue(std::make_shared<Quaternion>(c.Number(0), c.Number(1), c.Number(2), c.Number(3)));
      })
      .Property("x", FieldGetter(&Quaternion::x), FieldSetter(&Quaternion::x))
      .Property("y", FieldGetter(&Quaternion::y), FieldSetter(&Quaternion::y))
      .Property("z", FieldGetter(&Quaternion::z), FieldSetter(&Quaternion::z))
      .Property("w", FieldGetter(&Quaternion::w), FieldSetter(&Quaternion::w));

  // A component has no name of its own and reports its scene object's, so renaming the object
  // shows through its components. Once the owner is gone, the result is empty.
  registry.Class("Engine.EngineObject").Property("name", [](Host&, HostObject* self) {
    Component* c = AsComponent(self);
    auto owner = c ? c->owner() : nullptr;
    return owner ? HostValue(owner->name) : HostValue();
  });
  registry.Class("Engine.Component", "Engine.EngineObject")
      .Property("transform",
                [](Host&, HostObject* self) {
                  auto owner = AsComponent(self) ? AsComponent(self)->owner() : nullptr;
                  return owner ? HostValue(owner->transform) : HostValue();
                })
      .Property("sceneObject",
                [](Host&, HostObject* self) {
                  return AsComponent(self) ? HostValue(AsComponent(self)->owner()) : HostValue();
                })
      .Property("active", [](Host&, HostObject* self) { return HostValue(AsComponent(self)->active); },
                [](Host&, HostObject* self, const HostValue& v) { AsComponent(self)->active = v.truthy(); })
      .Method("GetComponent", [](CallArgs& c) {
        // A component matches by its full type name or by the short form, and the first match in
        // the order of adding is returned. Base classes are not considered: asking for
        // "Engine.Component" doesn't find a PhysicsBody.
        auto owner = c.Self<Component>() ? c.Self<Component>()->owner() : nullptr;
        if (!owner) return HostValue();
        for (const auto& component : owner->components)
          if (component->type() == c.Text(0) || ShortTypeName(component->type()) == c.Text(0))
            return HostValue(component);
        return HostValue();
      });
  registry.Class("Engine.Transform", "Engine.Component")
      .Method("FindChild", [](CallArgs& c) { return HostValue(c.Self<Transform>()->FindChild(c.Text(0))); })
      .Property("parent", [](Host&, HostObject* self) { return HostValue(static_cast<Transform*>(self)->parent()); })
      .Property("childCount", [](Host&, HostObject* self) {
        return HostValue(static_cast<double>(static_cast<Transform*>(self)->children.size()));
      });
  // The flag is stored on Component, so the cast to Component is enough for the types registered
  // under Behaviour.
  registry.Class("Engine.Behaviour", "Engine.Component")
      .Property("enabled", [](Host&, HostObject* self) { return HostValue(AsComponent(self)->enabled); },
                [](Host&, HostObject* self, const HostValue& v) { AsComponent(self)->enabled = v.truthy(); });
  registry.Class("Engine.ScriptBehaviour", "Engine.Behaviour");
  registry.Class("Engine.Camera", "Engine.Behaviour");
  registry.Class("Engine.PhysicsBody", "Engine.Component")
      .Property("kinematic", [](Host&, HostObject* self) { return HostValue(static_cast<PhysicsBody*>(self)->kinematic); },
                [](Host&, HostObject* self, const HostValue& v) { static_cast<PhysicsBody*>(self)->kinematic = v.truthy(); });

  registry.Class("Engine.Resolution")
      .Property("width", FieldGetter(&Resolution::width))
      .Property("height", FieldGetter(&Resolution::height));
  registry.Class("Engine.Screen").StaticProperty("currentResolution", [&e](Host&, HostObject*) {
    // Each read makes a new Resolution, so one that a script kept still shows the old size after
    // the screen fields change.
    return HostValue(std::make_shared<Resolution>(e.screen_width, e.screen_height));
  });
  registry.Class("Engine.Application")
      .StaticProperty("isEditor", [&e](Host&, HostObject*) { return HostValue(e.is_editor); });
  registry.Class("Engine.Physics")
      .StaticProperty("gravity",
                      [&e](Host&, HostObject*) {
                        // The script gets a copy. Setting y on it leaves the stored gravity alone
                        // until the vector is assigned back to the property.
                        return HostValue(std::make_shared<Vec3>(e.gravity[0], e.gravity[1], e.gravity[2]));
                      },
                      [&e](Host&, HostObject*, const HostValue& v) {
                        // A value that isn't a Vec3 leaves gravity unchanged. The numbers are
                        // copied, so later edits to the assigned vector have no effect.
                        if (auto g = v.as<Vec3>()) {
                          e.gravity[0] = g->x;
                          e.gravity[1] = g->y;
                          e.gravity[2] = g->z;
                        }
                      });
}

}  // namespace shipdata::host
