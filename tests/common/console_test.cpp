/*
 * Prints from C++ and from a Lua script must land in one console in call order, with tabs between
 * a script's arguments; a pause shows in the log but not among the lines.
 */
#include "common/console.h"

#include <gtest/gtest.h>

#include "lua/vm.h"

namespace shipdata {
namespace {

TEST(Console, ScriptAndCodeShareOneSink) {
  Console console = Console::Capturing();
  console.print("from C++");
  lua::State L(&console);
  ASSERT_EQ(luaL_dostring(L, "print('from', 'a script', 1.5, nil)"), 0);
  console.pause();
  EXPECT_EQ(console.log(), "from C++\nfrom\ta script\t1.5\tnil\n<pause>\n");
  EXPECT_EQ(console.lines(), (std::vector<std::string>{"from C++", "from\ta script\t1.5\tnil"}));
  EXPECT_EQ(console.pauses(), 1);
}

}  // namespace
}  // namespace shipdata
