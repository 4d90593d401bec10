// Our matcher against the VM's own string.find and string.match on generated patterns and subjects.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "common/console.h"
#include "lua/vm.h"
#include "text/pattern_compare.h"

namespace shipdata::text {
namespace {

// Pattern pieces chosen to reach every construct, including faulty ones.
const char* const kItems[] = {"a", "b", "c", ".", "%a", "%d", "%s", "%w", "%A", "%p", "%%", "%.", "%z",
                              "[ab]", "[^a]", "[a-c]", "[%d_]", "[]a]", "[a-]", "%bab", "%b()", "%f[%w]",
                              "%f[^a]", "(", ")", "()", "%1", "%2", "$", "^", "*", "-", "+", "?", "]",
                              "[", "%", "%b", "%f", "%x", "%q", " ", "1", "_"};
const char* const kSuffixes[] = {"*", "+", "-", "?"};
const char kSubjectBytes[] = "aaab(c) 1_.%]-bb\xE9";

std::string RandomPattern(std::mt19937& rng) {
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
std::string RandomSubject(std::mt19937& rng, const std::string& pattern) {
  std::string s;
  const int n = static_cast<int>(rng() % 15);
  for (int i = 0; i < n; ++i) s += kSubjectBytes[rng() % (sizeof kSubjectBytes - 1)];
  if (rng() % 3 == 0) s.insert(rng() % (s.size() + 1), pattern);
  return s;
}

TEST(PatternAgainstVm, GeneratedCasesAgree) {
  Console console = Console::Capturing();
  lua::State vm(&console);
  std::mt19937 rng(20261226);
  int compared = 0;
  for (int i = 0; i < 40000; ++i) {
    const std::string pattern = RandomPattern(rng);
    const std::string subject = RandomSubject(rng, pattern);
    const bool find = rng() % 2 == 0;
    const long long init = rng() % 4 == 0 ? static_cast<long long>(rng() % 16) - 4 : 1;
    const std::string ours = OurResult(subject, pattern, find, init);
    const std::string theirs = VmResult(vm, subject, pattern, find, init);
    ASSERT_EQ(ours, theirs) << (find ? "find" : "match") << " subject [" << subject << "] pattern ["
                            << pattern << "] init " << init;
    ++compared;
  }
  EXPECT_EQ(compared, 40000);
}

}  // namespace
}  // namespace shipdata::text
