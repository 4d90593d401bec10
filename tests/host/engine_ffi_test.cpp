/*
 * Runs the Lua module EngineFFI and checks what its Load declares. Most tests use a plain Lua
 * state in which a small Lua script plays the binding object and records the calls; the record is
 * compared with a golden file, and the globals ending in _mt with a fixed list. That script has to
 * run before Load, since it creates the LuaTinker global and starts the call list and step counter
 * from zero. The last test repeats the load inside a host with its own binder.
 */
#include "game/engine_ffi.h"

#include <gtest/gtest.h>

#include <map>

#include "common/files.h"
#include "host_fixture.h"
#include "lua/vm.h"

namespace shipdata::host::testing {
namespace {

// A binding object that writes down every call; each record remembers the step that made it.
const char kRecordingBinder[] = R"lua(
  calls = {}
  local step = 0
  local function rec(s) calls[#calls + 1] = s end
  local Builder = {}
  Builder.__index = Builder
  for _, op in ipairs({"ctor", "prop", "sprop", "field", "sfield", "method", "smethod", "base"}) do
    Builder[op] = function(self, text, alias)
      rec("  " .. op .. ' "' .. text .. '"' .. (alias and (' as "' .. alias .. '"') or ""))
      return self
    end
  end
  function Builder:EndDefine() rec("  EndDefine") return { step = self.step, type = self.type } end
  LuaTinker = {
    Using = function(ns) rec("Using " .. ns) end,
    DefineClass = function(t) step = step + 1 rec(step .. " DefineClass " .. t) return setmetatable({ step = step, type = t }, Builder) end,
    DefineEnum = function(t) step = step + 1 rec(step .. " DefineEnum " .. t) end,
  }
  function records()
    local out = {}
    for k, v in pairs(_G) do
      if type(k) == "string" and k:sub(-3) == "_mt" then out[#out + 1] = k .. "=" .. tostring(v.step) end
    end
    table.sort(out)
    return table.concat(out, "\n")
  end
)lua";

// Splits the golden file into lines. A newline at the end adds no empty line: "a\nb\n" gives two
// entries. A missing file records a failure and returns an empty list; ASSERT_TRUE cannot be used
// here because the function returns a value.
std::vector<std::string> GoldenLines() {
  auto text = ReadFile(std::string(SHIPDATA_SOURCE_DIR) + "/tests/host/fixtures/engine_ffi_sequence.txt");
  EXPECT_TRUE(text.has_value());
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (text && start < text->size()) {
    std::size_t end = text->find('\n', start);
    // Without this the last line of a file with no final newline would set start to npos + 1,
    // which is 0, and the loop would never end.
    if (end == std::string::npos) end = text->size();
    lines.push_back(text->substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

class EngineFFITest : public ::testing::Test {
 protected:
  // A failed ASSERT leaves this method only, so the calling test carries on with its next step.
  // The "=" in the chunk name makes Lua show "(test)" as it stands in messages.
  void Run(const std::string& code) {
    std::string error;
    ASSERT_EQ(luaL_loadbuffer(L_, code.data(), code.size(), "=(test)"), 0);
    ASSERT_TRUE(lua::ProtectedCall(L_, 0, 0, &error)) << error;
  }
  // Reads the global list from index 1 up to the first nil. The recording script must have run
  // before, because lua_rawgeti needs a table.
  std::vector<std::string> Calls() {
    std::vector<std::string> out;
    lua_getglobal(L_, "calls");
    for (int i = 1;; ++i) {
      lua_rawgeti(L_, -1, i);
      if (lua_isnil(L_, -1)) break;
      out.emplace_back(lua_tostring(L_, -1));
      lua_pop(L_, 1);
    }
    // Two values are left after the break: the nil that ended the loop and the list itself.
    lua_pop(L_, 2);
    return out;
  }
  // Evaluates one expression and returns it as text. It must give nil, a string or a number:
  // lua_tostring returns null for other types, which is why callers wrap a comparison in tostring.
  // A runtime error comes back as its message, so the comparison fails and shows it. The text is
  // copied before the pop, after which Lua may free the string.
  std::string Text(const std::string& expression) {
    std::string code = "return " + expression;
    luaL_loadbuffer(L_, code.data(), code.size(), "=(test)");
    lua_pcall(L_, 0, 1, 0);
    std::string out = lua_isnil(L_, -1) ? "nil" : lua_tostring(L_, -1);
    lua_pop(L_, 1);
    return out;
  }

  // Declared before the Lua state, which is built with its address; members are destroyed in
  // reverse order, so the console also outlives the state.
  Console console_ = Console::Capturing();
  lua::State L_{&console_};
};

struct LayerCase {
  const char* setup;
  const char* last_namespace;
};

class EngineFFILayers : public EngineFFITest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(EngineFFILayers, DeclarationSequenceMatchesTheGolden) {
  Run(kRecordingBinder);
  // Has to come before require and Load, so that the setting is in place whenever the module reads
  // it.
  Run(GetParam().setup);
  Run("require('EngineFFI').Load()");
  std::vector<std::string> expected = GoldenLines();
  // Guards the index 7 below. ASSERT is needed, as EXPECT would go on and reach past the end of a
  // short list.
  ASSERT_GT(expected.size(), 8u);
  // The golden file holds one fixed namespace in its eighth line; it is the only line that differs
  // between the two layers.
  expected[7] = std::string("Using ") + GetParam().last_namespace;
  std::vector<std::string> actual = Calls();
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(actual[i], expected[i]) << "line " << i + 1;
  EXPECT_EQ(console_.lines(), std::vector<std::string>{});
}

// Follows Lua's idea of truth: 0 and the empty string count as true and choose NativeLua, and only
// nil and false choose VekLuax.
INSTANTIATE_TEST_SUITE_P(UseNativeLua, EngineFFILayers,
                         ::testing::Values(LayerCase{"USE_NATIVE_LUA = true", "NativeLua"},
                                           LayerCase{"USE_NATIVE_LUA = 0", "NativeLua"},
                                           LayerCase{"USE_NATIVE_LUA = ''", "NativeLua"},
                                           LayerCase{"USE_NATIVE_LUA = nil", "VekLuax"},
                                           LayerCase{"USE_NATIVE_LUA = false", "VekLuax"}));

// Every record global and the step of the block it came from: 55 assignments, 54 globals.
const char kExpectedRecords[] =
    "AnimEventDispatcher_mt=16\nApplication_mt=54\nBaseScene_mt=25\nBehaviour_mt=12\nCameraControl_mt=24\n"
    "Camera_mt=15\nComponent_mt=10\nCutsceneController_mt=29\nDevicesInfo_mt=45\nEngineObject_mt=9\n"
    "Entity_mt=17\nGCUtils_mt=44\nLocalPlayer_mt=22\nLuaBehaviour_mt=14\nLuaFunctor_mt=2\nMainPanel_mt=58\n"
    "MemoryUtils_mt=43\nMissHintEffect_mt=40\nMissionManager_mt=36\nMissionUI_mt=37\nModelPathMan_mt=48\n"
    "MonsterActor_mt=28\nNpcActor_mt=27\nPhysicsBody_mt=59\nPhysics_mt=56\nPlayerActor_mt=26\n"
    "PlayerModelPathGroup_mt=47\nPlayer_mt=21\nQualitySettingsEx_mt=53\nQuaternion_mt=8\nRemotePlayer_mt=23\n"
    "ResLoader_mt=35\nResolution_mt=50\nResourcesManager_mt=49\nSceneObject_mt=5\nScene_mt=30\nScreen_mt=51\n"
    "ScriptBehaviour_mt=13\nScriptManager_mt=1\nSig_mt=4\nSinglePanelMgr_mt=42\nTraceMissionPanel_mt=38\n"
    "TransformUtil_mt=34\nTransform_mt=11\nUIHelps_mt=52\nUIManager_mt=33\nUIScene_mt=57\nUSCutscene_mt=55\n"
    "VFXPreLoader_mt=46\nVec2_mt=6\nVec3_mt=7\nWorldState_mt=31\nmission_SigGroup_mt=3\nArrowPanel_mt=39";

// The list above is not fully in order (ArrowPanel_mt stands last), while records() sorts whole
// "name=step" strings, so the same is done here. Sorting is by character code: "CameraControl_mt"
// comes before "Camera_mt" because "C" is lower than "_".
std::string SortedRecords() {
  std::string text = kExpectedRecords;
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  std::sort(lines.begin(), lines.end());
  std::string out;
  for (const std::string& l : lines) out += (out.empty() ? "" : "\n") + l;
  return out;
}

// Enumerations take a step as well but leave no record. The 59 steps are thus 55 assignments to
// globals, 3 enumerations and Character's local; one global is assigned twice, which leaves 54,
// and it keeps the step of the later block.
TEST_F(EngineFFITest, RecordsAreTheLastBlocksAndCharacterStaysLocal) {
  Run(kRecordingBinder);
  Run("require('EngineFFI').Load()");
  EXPECT_EQ(Text("records()"), SortedRecords());
  EXPECT_EQ(Text("UIScene_mt.step"), "57");
  EXPECT_EQ(Text("type(Character_mt)"), "nil");
}

TEST_F(EngineFFITest, ASecondLoadOfAFreshModuleLeavesTheSameSet) {
  Run(kRecordingBinder);
  Run("require('EngineFFI').Load()");
  std::string first = Text("records()");
  std::size_t calls = Calls().size();
  Run(kRecordingBinder);  // counts the steps afresh
  // Clearing package.loaded makes require run the module file again instead of returning the
  // earlier table.
  Run("package.loaded.EngineFFI = nil EngineFFI2 = require('EngineFFI') EngineFFI2.Load()");
  EXPECT_EQ(Text("records()"), first);
  EXPECT_EQ(Calls().size(), calls);
}

TEST_F(EngineFFITest, ModuleHoldsLoadOnly) {
  Run("m = require('EngineFFI') n = 0 for k in pairs(m) do n = n + 1 end");
  EXPECT_EQ(Text("n"), "1");
  EXPECT_EQ(Text("type(m.Load)"), "function");
}

TEST_F(EngineFFITest, WithoutTheBindingObjectOnlyTheMessage) {
  Run("before = {} for k in pairs(_G) do before[k] = true end");
  Run("LuaTinker = nil require('EngineFFI').Load()");
  // Compares the names of the globals with the snapshot taken first. The two helper tables are
  // left out, as they are globals themselves.
  Run("added = {} for k in pairs(_G) do if not before[k] and k ~= 'before' and k ~= 'added' then added[#added + 1] = k end end "
      "table.sort(added) added = table.concat(added, ',')");
  EXPECT_EQ(console_.lines(), std::vector<std::string>{"LuaTinker has't been initialized!"});
  EXPECT_EQ(Text("added"), "");
  EXPECT_EQ(Text("type(ScriptManager_mt)"), "nil");
}

TEST_F(EngineFFITest, WithoutTheBindingObjectEarlierRecordsStay) {
  Run(kRecordingBinder);
  Run("require('EngineFFI').Load()");
  std::string first = Text("records()");
  // The module is already loaded, so this shows that Load looks up LuaTinker when it is called and
  // not when the module is read.
  Run("keep = ScriptManager_mt LuaTinker = nil require('EngineFFI').Load()");
  EXPECT_EQ(console_.lines(), std::vector<std::string>{"LuaTinker has't been initialized!"});
  EXPECT_EQ(Text("records()"), first);
  // records() compares names and steps only; this checks that the record is still the very same
  // table.
  EXPECT_EQ(Text("tostring(keep == ScriptManager_mt)"), "true");
}

// With the stand-in's own binding object every declared type names a host class.
class EngineFFIInHost : public HostTest {};

TEST_F(EngineFFIInHost, EveryDeclaredTypeResolves) {
  for (bool native : {true, false}) {
    HostOptions options;
    options.native_lua = native;
    Start(options);
    Do("EngineFFI = require('EngineFFI') EngineFFI.Load()");
    EXPECT_EQ(Lines(), std::vector<std::string>{}) << native;
    EXPECT_TRUE(host_->binder().unresolved().empty());
    // One fewer than the 59 steps, since a type that is declared twice is listed once.
    EXPECT_EQ(host_->binder().Declared().size(), 58u);  // 55 classes and 3 enumerations
    EXPECT_EQ(Eval("UIScene_mt.__name"), "Common.UIScene");
    EXPECT_EQ(Eval("Character_mt"), "nil");
    EXPECT_EQ(Eval("LuaFunctor_mt.__name"), native ? "NativeLua.LuaFunctor" : "VekLuax.LuaFunctor");
    std::vector<std::string> before = host_->binder().Declared();
    // Running the module again must hand back the same record for a type, not a new one, and must
    // leave the list of declared types as it was.
    Do("local first = ScriptManager_mt package.loaded.EngineFFI = nil require('EngineFFI').Load() "
       "same = first == ScriptManager_mt");
    EXPECT_EQ(Eval("same"), "true");
    EXPECT_EQ(host_->binder().Declared(), before);
    EXPECT_EQ(Lines(), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace shipdata::host::testing
