// C++ functions called from the VM: exceptions become VM errors once every C++ object of the call is gone,
// because the VM's error jump skips C++ destructors.
#pragma once

#include <lua.hpp>

#include <cstdio>
#include <exception>
#include <new>

namespace shipdata::lua {

// An error whose text is raised as it stands, with no position in front (a message the system fixes).
class BareError : public std::exception {
 public:
  explicit BareError(const char* text) : text_(text) {}
  const char* what() const noexcept override { return text_; }

 private:
  const char* text_;
};

// Runs `Body`; a BareError is raised as its text alone, any other exception with the calling script's
// position in front, as the VM's own library functions report.
template <int (*Body)(lua_State*)>
int Guarded(lua_State* L) {
  char message[512];
  bool bare = false;
  try {
    return Body(L);
  } catch (const BareError& e) {
    std::snprintf(message, sizeof message, "%s", e.what());
    bare = true;
  } catch (const std::bad_alloc&) {
    std::snprintf(message, sizeof message, "not enough memory");
  } catch (const std::exception& e) {
    std::snprintf(message, sizeof message, "%s", e.what());
  }
  if (bare) {
    lua_pushstring(L, message);
  } else {
    luaL_where(L, 1);
    lua_pushstring(L, message);
    lua_concat(L, 2);
  }
  return lua_error(L);
}

}  // namespace shipdata::lua
