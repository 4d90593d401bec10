// Generated patterns and subjects, and one text form for the results of our matcher and of the VM's
// string.find / string.match, shared by the differential tests and the fuzz target.
#pragma once

#include <lua.hpp>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>

#include "lua/vm.h"
#include "text/pattern.h"

namespace shipdata::text {

// Results in one form for both sides: positions and captures separated by blanks, "nil", or the error.
inline std::string OurResult(std::string_view subject, std::string_view pattern, bool find, long long init) {
  // The VM's rule for the start: negative counts from the end, then cut to 1 .. length + 1.
  const auto len = static_cast<long long>(subject.size());
  if (init < 0) init = std::max(0LL, len + init + 1);
  std::size_t start = init > 0 ? static_cast<std::size_t>(init - 1) : 0;
  try {
    auto m = find ? FindPattern(subject, pattern, start) : MatchPattern(subject, pattern, start);
    if (!m) return "nil";
    std::string out;
    if (find) out = std::to_string(m->start + 1) + " " + std::to_string(m->end);
    if (!find && m->capture_count == 0) out = "[" + std::string(m->text(subject)) + "]";
    for (int i = 0; i < m->capture_count; ++i) {
      const Capture& c = m->captures[i];
      if (!out.empty()) out += " ";
      out += c.position ? std::to_string(c.start + 1) : "[" + std::string(subject.substr(c.start, c.length)) + "]";
    }
    return out;
  } catch (const PatternError& e) {
    return std::string("error: ") + e.what();
  }
}

inline std::string VmResult(lua_State* L, std::string_view subject, std::string_view pattern, bool find, long long init) {
  lua::StackGuard guard(L);
  lua_getglobal(L, "string");
  lua_getfield(L, -1, find ? "find" : "match");
  lua_pushlstring(L, subject.data(), subject.size());
  lua_pushlstring(L, pattern.data(), pattern.size());
  lua_pushnumber(L, static_cast<lua_Number>(init));
  const int base = lua_gettop(L) - 4;
  std::string error;
  if (!lua::ProtectedCall(L, 3, LUA_MULTRET, &error)) return "error: " + error;
  if (lua_isnil(L, base + 1)) return "nil";
  std::string out;
  for (int i = base + 1; i <= lua_gettop(L); ++i) {
    if (!out.empty()) out += " ";
    if (lua_type(L, i) == LUA_TNUMBER) {
      out += std::to_string(static_cast<long long>(lua_tonumber(L, i)));
    } else {
      size_t n = 0;
      const char* s = lua_tolstring(L, i, &n);
      out += "[" + std::string(s, n) + "]";
    }
  }
  return out;
}

// Pattern pieces chosen to reach every construct, including faulty ones.
inline const char* const kItems[] = {"a", "b", "c", ".", "%a", "%d", "%s", "%w", "%A", "%p", "%%", "%.", "%z",
                              "[ab]", "[^a]", "[a-c]", "[%d_]", "[]a]", "[a-]", "%bab", "%b()", "%f[%w]",
                              "%f[^a]", "(", ")", "()", "%1", "%2", "$", "^", "*", "-", "+", "?", "]",
                              "[", "%", "%b", "%f", "%x", "%q", " ", "1", "_"};
inline const char* const kSuffixes[] = {"*", "+", "-", "?"};
inline const char kSubjectBytes[] = "aaab(c) 1_.%]-bb\xE9";

inline std::string RandomPattern(std::mt19937& rng) {
  std::string p;
  if (rng() % 5 == 0) p += "^";
  const int items = static_cast<int>(rng() % 5);
  int repetitions = 0;
  for (int i = 0; i < items; ++i) {
    p += kItems[rng() % std::size(kItems)];
    // Few repetitions keep the search small: the matcher backtracks like the VM's.
    if (repetitions < 3 && rng() % 3 == 0) {
      p += kSuffixes[rng() % std::size(kSuffixes)];
      ++repetitions;
    }
  }
  if (rng() % 6 == 0) p += "$";
  return p;
}

// Random bytes, now and then around the pattern's own text so that literal pieces find their match.
inline std::string RandomSubject(std::mt19937& rng, const std::string& pattern) {
  std::string s;
  const int n = static_cast<int>(rng() % 15);
  for (int i = 0; i < n; ++i) s += kSubjectBytes[rng() % (sizeof kSubjectBytes - 1)];
  if (rng() % 3 == 0) s.insert(rng() % (s.size() + 1), pattern);
  return s;
}

}  // namespace shipdata::text
