/*
 * Drives the DatabaseTool module from Lua scripts and checks both what the calls return and what
 * they print. Each test has its own VM and capturing console, and Run turns a script's first
 * result into text for comparison. The tests cover serializing, the number format as module state,
 * evaluating text that may fail or run away, printing by path, and reopening the module.
 */
#include "lua/database_tool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lua/vm.h"

namespace shipdata::lua {
namespace {

class DatabaseToolTest : public testing::Test {
 protected:
  // console_ is declared before vm_, which takes a pointer to it. Requiring the module here also
  // caches it, so the require in each later Run does not print the start-up lines again.
  DatabaseToolTest() : console_(Console::Capturing()), vm_(&console_) {
    Run("");  // the module's start-up lines are not under test here
    console_.clear();
  }

  // Runs a script with `D` bound to the module; returns its first result as text (or the error).
  std::string Run(const std::string& script) {
    std::string chunk = "local D = require 'DatabaseTool'\n" + script;
    StackGuard guard(vm_);
    if (luaL_loadbuffer(vm_, chunk.data(), chunk.size(), "=test") != 0) return ToStringView(vm_, -1).data();
    std::string error;
    if (!ProtectedCall(vm_, 0, 1, &error)) return "error: " + error;
    size_t len = 0;
    const char* s = lua_tolstring(vm_, -1, &len);
    // The length is passed on so that text with zero bytes stays whole. Booleans and tables come
    // out as "nil" too, which is why scripts wrap such results in tostring.
    return s ? std::string(s, len) : "nil";
  }

  Console console_;
  State vm_;
};

TEST_F(DatabaseToolTest, SerializesFromScripts) {
  EXPECT_EQ(Run("return D.SerializeTable({3, 4, [10] = {1}, n = 2}, false, true)"), "{3,4,[10]={1,},n=2,}");
  EXPECT_EQ(Run("return D.SerializeTable({3, 4, [10] = {1}, n = 2})"),
            "{\n    3,\n    4,\n    [10] = {\n        1,\n    },\n    n = 2,\n}");
  // The second argument removes the line breaks but keeps the indentation, unlike the third, which
  // gives the compact form.
  EXPECT_EQ(Run("return D.SerializeTable({1, {2}}, true)"), "{    1,    {        2,    },}");
  EXPECT_EQ(Run("return D.SerializeTable(nil)"), "");
  // The function is dropped and 3 is written without a key, so reading this text back would put it
  // at index 2.
  EXPECT_EQ(Run("return D.SerializeTable({1, print, 3}, false, true)"), "{1,3,}");
  EXPECT_EQ(Run("return D.SerializeTableToPythonDict({a = true, [2.5] = 'x'}, false, true)"), "{2.5:'x','a':True,}");
}

TEST_F(DatabaseToolTest, ExportsExactlyItsFields) {
  // The names are sorted because pairs gives no fixed order. An added or removed field changes the
  // joined string.
  EXPECT_EQ(Run("local keys = {} for k in pairs(D) do keys[#keys + 1] = k end table.sort(keys) "
                "return table.concat(keys, ' ')"),
            "DatabaseCodeRoot DatabaseRoot DeserializeTable GenCSharpDefine ImpType Load LuaRoot PrintDataset Reload "
            "SerializeTable SerializeTableToPythonDict SetNumberSerializedFormat TrimDataset TrimDatasetFile Unload "
            "UnloadAll WalkDataset WalkDataset_Default");
}

TEST_F(DatabaseToolTest, NumberFormatIsKeptPerVm) {
  EXPECT_EQ(Run("D.SetNumberSerializedFormat('%.3f') return D.SerializeTable({2.5, 3}, false, true)"),
            "{2.500,3,}");
  // '%d' is refused, so the earlier '%.3f' still applies and 2.5 prints as 2.500. An empty format
  // goes back to '%g'. Whole numbers do not go through the format: 3 stays 3 above.
  EXPECT_EQ(Run("D.SetNumberSerializedFormat('%d') return D.SerializeTable({2.5}, false, true)"), "{2.500,}");
  EXPECT_EQ(Run("D.SetNumberSerializedFormat('') return D.SerializeTable({2.5}, false, true)"), "{2.5,}");
  EXPECT_EQ(console_.lines(),
            (std::vector<std::string>{
                "set NumberSerializedFormat: %.3f",
                "SetNumberSerializedFormat: \"%d\" is not a format with exactly one floating conversion; the format "
                "is unchanged",
                "set NumberSerializedFormat: %.3f",
                "set NumberSerializedFormat: %g",
            }));
  console_.clear();
  // Leaving the argument out is accepted as well, and reports '%g'.
  Run("D.SetNumberSerializedFormat()");
  EXPECT_EQ(console_.lines(), (std::vector<std::string>{"set NumberSerializedFormat: %g"}));
}

TEST_F(DatabaseToolTest, DeserializeTable) {
  EXPECT_EQ(Run("return D.SerializeTable(D.DeserializeTable('{1, a = {2}}'), false, true)"), "{1,a={2,},}");
  // The text is evaluated as an expression and need not be a table.
  EXPECT_EQ(Run("return D.DeserializeTable('1 + 2')"), "3");
  EXPECT_EQ(Run("return D.DeserializeTable(\"'x'\")"), "x");
  EXPECT_TRUE(console_.lines().empty());
  const char* failing[] = {
      "1 +",
      "foo()",
      "(function() while true do end end)()",
      "('x'):rep(2^30)",
      "string.rep('x', 3)",
      // The string library is out of reach: its matcher would run where no instruction count stops it.
      "(\"a\"):rep(20000):find(\".-.-.-.-.-b\")",
      // A table that the text's own code nests deeper than the conversion goes.
      "(function() local t = {} local at = t for i = 1, 100000 do at[1] = {} at = at[1] end return t end)()",
  };
  for (const char* text : failing) {
    console_.clear();
    // select('#') counts results, so "0" means that the call returned nothing at all, not a nil.
    // The long brackets let the texts hold quotes and single square brackets unescaped.
    std::string script = "return select('#', D.DeserializeTable([==[" + std::string(text) + "]==]))";
    EXPECT_EQ(Run(script), "0") << text;
    // Each failure prints one line with the text itself, and no Lua error reaches the script.
    EXPECT_EQ(console_.lines(), (std::vector<std::string>{std::string("DeserializeTable failed!") + text})) << text;
  }
  // The VM is usable afterwards, with its globals intact.
  EXPECT_EQ(Run("return type(string.rep)"), "function");
}

TEST_F(DatabaseToolTest, PrintDataset) {
  Run("D.PrintDataset({{a = 1, b = {2}}, x = 'y'})");
  Run("D.PrintDataset({k = {5}}, 'root')");
  // Without a name, paths start at the key itself, as in [1].a or x; with 'root' each path is
  // prefixed by it.
  EXPECT_EQ(console_.lines(), (std::vector<std::string>{"[1].a = 1", "[1].b[1] = 2", "x = y", "root.k[1] = 5"}));
}

TEST_F(DatabaseToolTest, RequireCachesAndReopensFresh) {
  EXPECT_EQ(Run("return tostring(require('DatabaseTool') == D)"), "true");
  // Clearing package.loaded makes require open the module anew with its default format. Had '%.1f'
  // survived, 0.25 would print with one decimal.
  EXPECT_EQ(Run("D.SetNumberSerializedFormat('%.1f') package.loaded.DatabaseTool = nil "
                "return require('DatabaseTool').SerializeTable(0.25)"),
            "0.25");
}

}  // namespace
}  // namespace shipdata::lua
