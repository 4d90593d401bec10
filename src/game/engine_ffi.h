// `EngineFFI`: makes every host class, member and enumeration that the system's scripts touch known to
// the binding object `LuaTinker`, and keeps each class record in a global <Name>_mt.
//
// Engine types are declared by their full names in the engine namespace "Engine": SceneObject, Vec2,
// Vec3, Quaternion, EngineObject, Component, Transform, Behaviour, ScriptBehaviour, Camera, Resolution,
// Screen, Application, Physics, PhysicsBody. Members scripts use on them: SceneObject.name,
// Component.transform, Component:GetComponent(typeName), Transform:FindChild(slashPath),
// Transform.sceneObject, Vec2.x/.y, Vec3.new_3(x, y, z), Resolution.width/.height,
// Screen.currentResolution, Application.isEditor, Physics.gravity, PhysicsBody.kinematic. The transform
// utility class is Common.TransformUtil.
//
// Each class block's record goes to the global named after the last component of the type name (after
// the last "." or "+") followed by "_mt", except Character's, which stays inside Load.
#pragma once

#include <lua.hpp>

namespace shipdata::game {

// `require "EngineFFI"`: a fresh table holding only `Load`.
int OpenEngineFFI(lua_State* L);

}  // namespace shipdata::game
