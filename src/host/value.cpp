/*
 * Implements the text forms of host values and the release of script functions the host holds.
 */
#include "host/value.h"

#include <lua.hpp>

#include <cstdio>

namespace shipdata::host {

std::string HostObject::Describe() const { return std::string(ShortTypeName(type_)); }

Functor::~Functor() {
  // Unreferencing touches the VM's registry, so it is skipped once `vm_alive` has expired and the
  // raw `vm` pointer may dangle.
  if (ref != 0 && !vm_alive.expired()) luaL_unref(static_cast<lua_State*>(vm), LUA_REGISTRYINDEX, ref);
}

std::string NumberText(double n) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14g", n);
  return buf;
}

std::string_view ShortTypeName(std::string_view type) {
  std::size_t cut = type.find_last_of(".+");
  return cut == std::string_view::npos ? type : type.substr(cut + 1);
}

std::string HostValue::Format() const {
  switch (kind_) {
    case Kind::Nil: return "nil";
    case Kind::Bool: return number_ != 0 ? "true" : "false";
    case Kind::Number: return NumberText(number_);
    case Kind::Text: return "\"" + text_ + "\"";
    // The pointer is not null here: the constructor sets this kind only for a non-null object.
    case Kind::Object: return object_->Describe();
    case Kind::Function: return "function";
  }
  return "nil";
}

}  // namespace shipdata::host
