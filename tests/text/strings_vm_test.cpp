// The pattern-taking string helpers against their algorithms written as scripts over the VM's own
// string.find, on generated cases. The scripts answer nil where the written algorithm would not end (a
// match of no byte); only the cases they answer are compared.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/console.h"
#include "lua/vm.h"
#include "text/pattern_compare.h"
#include "text/strings.h"

namespace shipdata::text {
namespace {

// The functions sit in the global table ref so that later calls can look them up by name. split
// adds "#" and the piece count to its joined text, which tells {"a|b"} ("a|b#1") from {"a", "b"}
// ("a|b#2"). count declines patterns starting with "^" because string.find anchors them at init,
// so the loop would find "^a" three times in "aaa" where Count gives 1.
const char kReference[] = R"lua(
ref = {}
function ref.startswith(s, p) return s:find(p) == 1 end
function ref.partition(s, p)
  local a, b = s:find(p)
  if not a or b == #s then return s, "", "" end
  return s:sub(1, a - 1), s:sub(a, b), s:sub(b + 1)
end
function ref.split(s, p)
  local list = {}
  while true do
    local a, b = s:find(p)
    if not a then list[#list + 1] = s return table.concat(list, "|") .. "#" .. #list end
    if b < a then return nil end
    list[#list + 1] = s:sub(1, a - 1)
    s = s:sub(a + 1)
  end
end
function ref.count(s, p, from, to)
  if p:sub(1, 1) == "^" then return nil end
  s = s:sub(from, to)
  local n, init = 0, 1
  while true do
    local a, b = s:find(p, init)
    if not a then return n end
    if b < a then return nil end
    n, init = n + 1, b + 1
  end
end
function ref.endswith(s, p) return s:reverse():find(p:reverse()) == 1 end
)lua";

// Calls ref.<name>(subject, pattern, extra...) and gives its results as texts, or "error: ..." with the
// VM's message (its position in front cut off).
std::vector<std::string> Reference(lua_State* L, const char* name, const std::string& s, const std::string& p,
                                   std::vector<long long> extra = {}) {
  lua::StackGuard guard(L);
  lua_getglobal(L, "ref");
  lua_getfield(L, -1, name);
  lua_pushlstring(L, s.data(), s.size());
  lua_pushlstring(L, p.data(), p.size());
  for (long long x : extra) lua_pushnumber(L, static_cast<lua_Number>(x));
  // base is the slot of the ref table. The call replaces the function and its arguments with the
  // results, which therefore begin at base + 1. On an empty stack with two extras the top is 6,
  // base is 1 and the results start at 2.
  const int base = lua_gettop(L) - 3 - static_cast<int>(extra.size());
  std::string error;
  // LUA_MULTRET is needed because partition returns three values and the others one.
  if (!lua::ProtectedCall(L, 2 + static_cast<int>(extra.size()), LUA_MULTRET, &error)) {
    const std::size_t colon = error.find(": ");
    return {"error: " + error.substr(colon == std::string::npos ? 0 : colon + 2)};
  }
  std::vector<std::string> out;
  for (int i = base + 1; i <= lua_gettop(L); ++i) {
    // An empty list stands for "no answer". It can't be mistaken for a result, since each real
    // answer holds at least one text.
    if (lua_isnil(L, i)) return {};
    if (lua_isboolean(L, i)) {
      out.push_back(lua_toboolean(L, i) ? "true" : "false");
    } else {
      size_t n = 0;
      // The length is taken along so that zero bytes survive. A count arrives as a number and is
      // turned into text here, matching std::to_string on the other side.
      const char* t = lua_tolstring(L, i, &n);
      out.emplace_back(t, n);
    }
  }
  return out;
}

// Turns a PatternError into the same "error: ..." form that Reference gives, so both sides must
// fail on the same cases and with the same message.
template <typename Fn>
std::vector<std::string> Ours(Fn fn) {
  try {
    return fn();
  } catch (const PatternError& e) {
    return {std::string("error: ") + e.what()};
  }
}

TEST(StringsAgainstScripts, GeneratedCasesAgree) {
  Console console = Console::Capturing();
  lua::State vm(&console);
  ASSERT_EQ(luaL_dostring(vm, kReference), 0);
  std::mt19937 rng(4);
  int compared = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::string p = RandomPattern(rng);
    const std::string s = RandomSubject(rng, p);
    const std::string where = "subject [" + s + "] pattern [" + p + "]";
    // Uses EXPECT because an ASSERT would leave only this lambda; the HasFailure check at the end
    // of the loop body does the stopping.
    auto check = [&](const std::vector<std::string>& theirs, const std::vector<std::string>& ours) {
      if (theirs.empty()) return;  // the written algorithm would not end here
      EXPECT_EQ(ours, theirs) << where;
      ++compared;
    };
    check(Reference(vm, "startswith", s, p),
          Ours([&] { return std::vector<std::string>{StartsWith(s, p) ? "true" : "false"}; }));
    check(Reference(vm, "partition", s, p), Ours([&] {
            auto parts = Partition(s, p);
            return std::vector<std::string>(parts.begin(), parts.end());
          }));
    // Builds the same text as ref.split, for example "a|b#2".
    check(Reference(vm, "split", s, p), Ours([&] {
            std::string joined;
            const std::vector<std::string> pieces = Split(s, p);
            for (std::size_t k = 0; k < pieces.size(); ++k) joined += (k ? "|" : "") + pieces[k];
            return std::vector<std::string>{joined + "#" + std::to_string(pieces.size())};
          }));
    // from runs from -3 to 5 and to from -3 to 10, so reversed and out-of-range pairs occur. The
    // casts keep the subtraction signed.
    const long long from = static_cast<long long>(rng() % 9) - 3, to = static_cast<long long>(rng() % 14) - 3;
    check(Reference(vm, "count", s, p, {from, to}),
          Ours([&] { return std::vector<std::string>{std::to_string(Count(s, p, from, to))}; }));
    // Reversing the pattern keeps its meaning only for plain text: "%a" would turn into "a%".
    if (!HasPatternSpecials(p))
      check(Reference(vm, "endswith", s, p),
            Ours([&] { return std::vector<std::string>{EndsWith(s, p) ? "true" : "false"}; }));
    if (HasFailure()) break;
  }
  // startswith and partition never answer nil, which makes 40000 comparisons certain in a full
  // run. The other three must add more than 20000, so the test can't pass with nearly all of their
  // cases skipped.
  EXPECT_GT(compared, 60000);
}

}  // namespace
}  // namespace shipdata::text
