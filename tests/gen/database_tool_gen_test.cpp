// The walker, trimmer and generator as scripts reach them through `require "DatabaseTool"`.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/files.h"
#include "dataset/serializer.h"
#include "desk/csharp_gen.h"
#include "gen/build_values.h"
#include "gen/temp_folder.h"
#include "lua/vm.h"

namespace shipdata {
namespace {

namespace fs = std::filesystem;

// A VM whose DatabaseTool found the client root `root` (area CHS), the start-up lines cleared.
class Script {
 public:
  // Sets `arg` before the require, because the module reads the client root and the area from it
  // when it loads. The root stands in a long bracket, so Lua does not read backslashes in it as
  // escapes.
  explicit Script(const fs::path& root) : L_(&console_) {
    std::string setup = "arg = { [0] = 'tool', [[" + root.string() + "]], 'CHS' }\n" +
                        "DatabaseTool = require('DatabaseTool')\n";
    EXPECT_EQ(luaL_dostring(L_, setup.c_str()), 0) << lua_tostring(L_, -1);
    lua_settop(L_, 0);
    console_.clear();
  }
  // Runs `code`; the empty text on success, else the error.
  std::string Run(const std::string& code) {
    if (luaL_dostring(L_, code.c_str()) == 0) return "";
    // lua_tostring gives null for an error object that is neither text nor a number, hence the
    // fallback. The text is copied before the stack is cleared, since Lua's pointer is only good
    // while the value is on the stack.
    std::string error = lua_tostring(L_, -1) ? lua_tostring(L_, -1) : "(error object)";
    lua_settop(L_, 0);
    return error;
  }
  Console& console() { return console_; }

 private:
  // Must stay declared before L_: members are built in this order and destroyed in reverse, so the
  // console exists when the VM gets its address and outlives it.
  Console console_ = Console::Capturing();
  lua::State L_;
};

// A temporary client tree with the two folders the module works in, made before a test builds its
// Script. The generator does not create the code folder itself; the failure test removes it to
// make a write fail.
class DatabaseToolGen : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(area());
    fs::create_directories(code_root());
  }
  fs::path area() const { return dir_.path() / "Assets/Shipdata/Database/CHS"; }
  fs::path code_root() const { return dir_.path() / "Assets/Plugins/Database"; }
  testing::TempFolder dir_;
};

// Checks only that each name is a function in the module's table; what the functions do is left to
// the tests below.
TEST_F(DatabaseToolGen, ExportsItsFive) {
  Script s(dir_.path());
  EXPECT_EQ(s.Run(R"(
    for _, f in ipairs{'GenCSharpDefine', 'TrimDataset', 'TrimDatasetFile', 'WalkDataset_Default', 'WalkDataset'} do
      assert(type(DatabaseTool[f]) == 'function', f)
    end)"),
            "");
}

// In the first walk the visitor returns false at the first field inside t[1], so one visit is
// counted: the record itself is not passed to iVisit when recursion is on. The result is the value
// of the last visit, not a boolean, so 5 comes back as 5 and a visit without a result gives nil.
TEST_F(DatabaseToolGen, WalkResults) {
  Script s(dir_.path());
  EXPECT_EQ(s.Run(R"(
    local W = DatabaseTool.WalkDataset
    local t = { { a = 1, b = 2 }, { a = 3 }, z = 1 }
    local visits = 0
    assert(W(t, { recursive = true, iVisit = function() visits = visits + 1 return true end,
                  sVisit = function() visits = visits + 1 return false end }) == false)
    assert(visits == 1)
    -- a walk that ran to its end returns the last visit's result; none made: true
    assert(W(t, { recursive = true, sVisit = function() return 5 end }) == 5)
    assert(W({}, { sVisit = function() return 5 end }) == true)
    -- a visit that returns nothing stops the walk
    local n = 0
    assert(W(t, { recursive = true, sVisit = function() n = n + 1 end }) == nil)
    assert(n == 1)
    -- without recursion, array-part tables go to xVisit as the very tables
    local seen
    W(t, { iVisit = function() return true end, xVisit = function(k, v, p) seen = seen or v return true end })
    assert(seen == t[1])
    -- a visit's error reaches the caller, the error object unchanged
    local e = {}
    local ok, got = pcall(W, t, { recursive = true, sVisit = function() error(e) end })
    assert(not ok and got == e)
    -- a table met again on its own path is not walked again
    local c = { k = 1 } c.self = c
    assert(W(c, { recursive = true, sVisit = function() return true end }) == true))"),
            "");
}

// Both outputs come from the same source text, run as two separate tables. The sample mixes list
// entries, a fractional and a negative key, nested tables and plain fields, so the order of the
// lines is compared too. The last check pins the form of the first line, which the comparison
// alone would not do.
TEST_F(DatabaseToolGen, DefaultVisitorPrintsAsPrintDataset) {
  Script s(dir_.path());
  const char* sample = "{ { a = 1, b = { 2, 'x' }, c = { d = 0.5 } }, { a = 4 }, [5] = 'five', [2.5] = 7, "
                       "[-1] = { n = 'neg' }, top = 't', grp = { z = 1 } }";
  ASSERT_EQ(s.Run(std::string("DatabaseTool.PrintDataset(") + sample + ")"), "");
  std::string printed = s.console().log();
  s.console().clear();
  ASSERT_EQ(s.Run(std::string("assert(DatabaseTool.WalkDataset(") + sample + ") == true)"), "");
  EXPECT_EQ(s.console().log(), printed);
  EXPECT_EQ(s.console().lines().front(), "[1].a = 1");
}

// `v` has only sVisit; the walk gives it a metatable whose __index holds the default visitor,
// which also switches recursion on. So k.x goes to the script's function and lands in `own`, while
// the entries 1, 2.5 and k[1] go to the default functions and are printed. A visitor that is no
// table gives false and prints nothing.
TEST_F(DatabaseToolGen, WalkWithDefaultFallback) {
  Script s(dir_.path());
  ASSERT_EQ(s.Run(R"(
    local own = {}
    local v = { sVisit = function(k, v, p) own[#own + 1] = p .. '|' .. k .. '|' .. v return true end }
    assert(DatabaseTool.WalkDataset_Default({ 3, [2.5] = 'h', k = { x = 1, 9 } }, v) == true)
    assert(table.concat(own, ',') == 'k|x|1')
    assert(getmetatable(v).__index.recursive == true)
    assert(DatabaseTool.WalkDataset_Default({ 1 }, 5) == false))"),
            "");
  EXPECT_EQ(s.console().lines(), (std::vector<std::string>{"[1] = 3", "[2.5] = h", "k[1] = 9"}));
}

// Without a list of names the dataset itself comes back; with one, a new table whose kept values
// are shared with the original. Names match by case and kind: "B" leaves b, and the number 1 drops
// [1] but not ["1"]. Entries starting with @ are Lua patterns for language columns: name_cht is
// dropped, and name_chs loses its suffix and replaces name, so the result is "s". A matching
// pattern without a capture drops nothing, so name_cht becomes name. A malformed pattern raises an
// error that names TrimDataset.
TEST_F(DatabaseToolGen, TrimCases) {
  Script s(dir_.path());
  EXPECT_EQ(s.Run(R"(
    local T, S = DatabaseTool.TrimDataset, DatabaseTool.SerializeTable
    local shared = { 1, 2 }
    local ds = { { a = 1, b = 2, c = 3, l = shared }, { a = 4 }, __name = 'x', __sourcefile = 'x.lua', n = 5 }
    assert(T(ds) == ds and T(ds, 'b') == ds)
    local c = T(ds, { 'b' })
    assert(S(c, false, true) == '{{a=1,c=3,l={1,2,},},{a=4,},}', S(c, false, true))
    assert(c[1].l == shared and ds[1].b == 2)
    assert(S(T({ { b = 1 } }, { 'B' }), false, true) == '{{b=1,},}')
    assert(S(T({ { [1] = 'x', ['1'] = 'y' } }, { 1 }), false, true) == '{{["1"]="y",},}')
    local langs = { '@%a+.*_(cht)$', '@%a+.*_(kor)$', '@%a+.*_(eng)$' }
    assert(S(T({ { name_chs = 's', name_cht = 't', name = 'n' } }, langs), false, true) == '{{name="s",},}')
    assert(S(T({ { x_CHS = 1, chs = 2 } }, langs), false, true) == '{{chs=2,x_CHS=1,},}')
    assert(S(T({ { a_chs = 1, a_cht = 2 } }, { '@%a+.*_(eng)$' }), false, true) == '{{a=2,},}')
    assert(S(T({ { name_cht = 1 } }, { '@%a+_cht$' }), false, true) == '{{name=1,},}')
    local ok, err = pcall(T, { { a = 1 } }, { '@(%a' })
    assert(not ok and err:find('TrimDataset'), err))"),
            "");
}

// Written unlike the trimmer's own output, with LF line ends, an explicit [1] and no trailing
// commas, so a rewritten file always differs from it.
const char kGuide[] =
    "local guide = \n{\n    [1] =\n    {\n        guidetype = 1,\n        beizhu = \"x\",\n        ShowHp = 1\n    }\n}\n"
    "return guide\n";

TEST_F(DatabaseToolGen, TrimDatasetFileRewritesTheLoadedFile) {
  ASSERT_TRUE(WriteFileAtomic(area() / "guide.lua", kGuide));
  Script s(dir_.path());
  ASSERT_EQ(s.Run(R"(
    local ds = DatabaseTool.Load('guide')
    assert(DatabaseTool.TrimDatasetFile(ds, { 'beizhu', 'ShowHp' }, true) == nil))"),
            "");
  // Dropping the two columns also brings the file into the writer's form: CRLF line ends, commas
  // after each entry and no key for the first list item.
  EXPECT_EQ(ReadFile(area() / "guide.lua").value_or(""),
            "local guide = \r\n{\r\n    {\r\n        guidetype = 1,\r\n    },\r\n}\r\nreturn guide\r\n");
  // A second trim that removes nothing must give the same bytes, or each run would change the file
  // again. The reload comes first, so that Database.guide holds what the file now says.
  std::string first = ReadFile(area() / "guide.lua").value_or("");
  ASSERT_EQ(s.Run("DatabaseTool.Reload('guide') DatabaseTool.TrimDatasetFile(Database.guide, {}, true)"), "");
  EXPECT_EQ(ReadFile(area() / "guide.lua").value_or(""), first);
}

TEST_F(DatabaseToolGen, TrimDatasetFileFailureIsAnError) {
  ASSERT_TRUE(WriteFileAtomic(area() / "guide.lua", kGuide));
  Script s(dir_.path());
  const std::string missing = (dir_.path() / "gone" / "guide.lua").string();
  // The trimmer writes to the path in __sourcefile, not to where the dataset was found. Pointing
  // it into a folder that does not exist makes the write fail; the error must name that path, and
  // the loaded file must stay as it was.
  std::string error = s.Run("local ds = DatabaseTool.Load('guide') ds.__sourcefile = [[" + missing +
                            "]] DatabaseTool.TrimDatasetFile(ds, {}, true)");
  EXPECT_NE(error.find(missing), std::string::npos) << error;
  EXPECT_EQ(ReadFile(area() / "guide.lua").value_or(""), kGuide);
}

// The module keeps the code folder it found at start, so setting DatabaseCodeRoot later has no
// effect. The sixth argument asks for a file. In the last call false stands for "no class name"
// and "no name key", and 1 counts as true, so the name is derived as Ladder1v1Reward.
TEST_F(DatabaseToolGen, GenCSharpDefineWritesWhereTheModuleStarted) {
  Script s(dir_.path());
  ASSERT_EQ(s.Run(R"(
    DatabaseTool.DatabaseCodeRoot = '/elsewhere'
    assert(DatabaseTool.GenCSharpDefine() == nil)
    local ds = { { Lv = 3, Name = 'abc', Prop = { 1, 2 }, Rate = 1 }, { Lv = 2, Rate = 2.5 }, __name = 'demo' }
    DatabaseTool.GenCSharpDefine(ds, nil, true, true, nil, true, false, nil)
    DatabaseTool.GenCSharpDefine({ { a = 1 }, __name = 'ladder_1v1_reward' }, false, 1, 1, false, 1))"),
            "");
  EXPECT_EQ(s.console().lines(), (std::vector<std::string>{"write Demo.cs file completed",
                                                           "write Ladder1v1Reward.cs file completed"}));
  // The fallback "?" differs from the empty text used below, so a missing template and a missing
  // class file cannot compare as equal.
  std::string golden =
      ReadFile(std::string(SHIPDATA_SOURCE_DIR) + "/tests/gen/fixtures/classes/Demo.cs").value_or("?");
  EXPECT_EQ(ReadFile(code_root() / "Demo.cs").value_or(""), ToCrLf(golden));
  EXPECT_TRUE(fs::exists(code_root() / "Ladder1v1Reward.cs"));
}

// No file is asked for here, so both classes land in the log, and one comparison checks their
// text, the messages and the order of both. The sweep interval is text in the first call and a
// number in the second. The second call asks for a name key as well as the gc cache, so its
// warning comes before the class.
TEST_F(DatabaseToolGen, GenCSharpDefineOptionsFromScripts) {
  Script s(dir_.path());
  ASSERT_EQ(s.Run(R"(
    local ds = { { n = 1 }, __name = 'bloom' }
    DatabaseTool.GenCSharpDefine(ds, 'Bloom', true, true, nil, false, true, '30')
    DatabaseTool.GenCSharpDefine({ { lv = 1, name = 'a' }, { lv = 2, name = 'b' }, __name = 'item' },
                                 nil, true, true, 'name', false, true, 30))"),
            "");
  std::string log = s.console().log();
  std::string bloom = ReadFile(std::string(SHIPDATA_SOURCE_DIR) + "/tests/gen/fixtures/classes/Bloom_sweep30.cs")
                          .value_or("?");
  std::string item =
      ReadFile(std::string(SHIPDATA_SOURCE_DIR) + "/tests/gen/fixtures/classes/Item.cs").value_or("?");
  EXPECT_EQ(log, bloom + "write Bloom.cs file completed\ngo cache not support two cache\n" + item +
                     "write Item.cs file completed\n");
}

TEST_F(DatabaseToolGen, GenCSharpDefineFailuresAreErrors) {
  Script s(dir_.path());
  // With the folder gone the class cannot be stored. The failure reaches the script as an error
  // that names the path, and nothing is printed, not even the completion line.
  fs::remove_all(code_root());
  std::string error = s.Run("DatabaseTool.GenCSharpDefine({ { a = 1 }, __name = 'demo' }, nil, true, true, nil, true)");
  EXPECT_NE(error.find((code_root() / "Demo.cs").string()), std::string::npos) << error;
  EXPECT_EQ(s.console().log(), "");
  // Three wrong calls: an argument that is no table, a dataset without __name, and a class name
  // that is a path. The last one must fail on the name itself, hence the check of the error's
  // text.
  EXPECT_NE(s.Run("DatabaseTool.GenCSharpDefine(5)"), "");
  EXPECT_NE(s.Run("DatabaseTool.GenCSharpDefine({ { a = 1 } })").find("__name"), std::string::npos);
  EXPECT_NE(s.Run("DatabaseTool.GenCSharpDefine({ { a = 1 }, __name = 'x' }, '../x', true, true, nil, true)")
                .find("invalid class name"),
            std::string::npos);
  // A rejected dataset prints the generator's message and is no error.
  s.console().clear();
  EXPECT_EQ(s.Run("DatabaseTool.GenCSharpDefine({ [2.5] = { a = 1 }, __name = 'x' }, nil, true, true, nil, true)"),
            "");
  EXPECT_EQ(s.console().log(), "key is not string or int, failed!\n");
}

}  // namespace
}  // namespace shipdata
