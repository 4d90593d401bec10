// Our matcher against the VM's own string.find and string.match on generated patterns and subjects.
#include <gtest/gtest.h>

#include <string>

#include "common/console.h"
#include "lua/vm.h"
#include "text/pattern_compare.h"

namespace shipdata::text {
namespace {

TEST(PatternAgainstVm, GeneratedCasesAgree) {
  Console console = Console::Capturing();
  lua::State vm(&console);
  // A fixed seed gives the same engine sequence on each run.
  std::mt19937 rng(20261226);
  int compared = 0;
  for (int i = 0; i < 40000; ++i) {
    const std::string pattern = RandomPattern(rng);
    const std::string subject = RandomSubject(rng, pattern);
    const bool find = rng() % 2 == 0;
    // One case in four draws init from -4 to 11, the rest start at 1. The cast comes before the
    // subtraction because rng() is unsigned: a draw of 3 must give -1, not a huge number.
    const long long init = rng() % 4 == 0 ? static_cast<long long>(rng() % 16) - 4 : 1;
    const std::string ours = OurResult(subject, pattern, find, init);
    const std::string theirs = VmResult(vm, subject, pattern, find, init);
    // ASSERT ends the test at the first mismatch.
    ASSERT_EQ(ours, theirs) << (find ? "find" : "match") << " subject [" << subject << "] pattern ["
                            << pattern << "] init " << init;
    ++compared;
  }
  EXPECT_EQ(compared, 40000);
}

}  // namespace
}  // namespace shipdata::text
