#include "host/binder.h"

#include <gtest/gtest.h>

#include "host_fixture.h"

namespace shipdata::host::testing {
namespace {

const char kDeclareManager[] = R"lua(
  LuaTinker.Using("System")
  LuaTinker.Using("Common")
  LuaTinker.Using(USE_NATIVE_LUA and "NativeLua" or "VekLuax")
  ScriptManager_mt = LuaTinker.DefineClass("ScriptManager")
    :sprop("ScriptManager sharedInstance")
    :method("int RunFile( String filePath )")
    :method("bool IsAlive( int id )")
    :EndDefine()
  LuaFunctor_mt = LuaTinker.DefineClass("LuaFunctor"):EndDefine()
)lua";

class BinderTest : public HostTest {};

TEST_F(BinderTest, ClassTableAndRecordShareTheStatics) {
  Start();
  Do(kDeclareManager);
  EXPECT_EQ(Eval("type(Common.ScriptManager)"), "table");
  EXPECT_EQ(Eval("type(ScriptManager_mt)"), "table");
  EXPECT_EQ(Eval("ScriptManager_mt.__name"), "Common.ScriptManager");
  EXPECT_EQ(Eval("type(ScriptManager_mt.__static_instance.sharedInstance)"), "userdata");
  EXPECT_EQ(Eval("Common.ScriptManager.sharedInstance == ScriptManager_mt.__static_instance.sharedInstance"), "true");
  EXPECT_EQ(Eval("Common.ScriptManager.__static_instance == ScriptManager_mt.__static_instance"), "true");
  EXPECT_EQ(Eval("getmetatable(Common.ScriptManager.sharedInstance) == ScriptManager_mt"), "true");
  EXPECT_EQ(Eval("LuaFunctor_mt.__name"), "NativeLua.LuaFunctor");
  EXPECT_EQ(host_->binder().usings(), (std::vector<std::string>{"System", "Common", "NativeLua"}));
  EXPECT_TRUE(host_->binder().unresolved().empty());
}

TEST_F(BinderTest, UndeclaredAndUnknownMembersReadNil) {
  Start();
  Do(kDeclareManager);
  // Close has a fake behind it but was not declared here.
  EXPECT_EQ(Eval("Common.ScriptManager.sharedInstance.Close"), "nil");
  EXPECT_EQ(Eval("Common.ScriptManager.sharedInstance.NoSuchMember"), "nil");
  EXPECT_EQ(Eval("Common.ScriptManager.NoSuchStatic"), "nil");
  EXPECT_EQ(Eval("type(Common.ScriptManager.sharedInstance.RunFile)"), "function");
}

TEST_F(BinderTest, HostNullReadsNil) {
  Start();
  Do(kDeclareManager);
  host_->state().script.manager = nullptr;
  EXPECT_EQ(Eval("ScriptManager_mt.__static_instance.sharedInstance"), "nil");
}

TEST_F(BinderTest, MethodsCallTheFakeAndAreLogged) {
  Write("Child.lua", "function main() print('child') end");
  Write("Parent.lua",
        "function main() local m = ScriptManager_mt.__static_instance.sharedInstance "
        "local id = m:RunFile('Child.lua') print('started ' .. id .. ' ' .. tostring(m:IsAlive(id))) end");
  Start();
  Do(kDeclareManager);
  host_->RunFile("Parent.lua");
  host_->RunFrames(3);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"started 2 true", "child"}));
  EXPECT_EQ(host_->log().Texts(), (std::vector<std::string>{"ScriptManager:RunFile(\"Child.lua\")", "ScriptManager:IsAlive(2)"}));
  EXPECT_EQ(host_->log().events()[0].frame, 1);
}

TEST_F(BinderTest, BadCallsRaiseClearErrors) {
  Start();
  Do(kDeclareManager);
  struct {
    const char* code;
    const char* error;
  } cases[] = {
      {"Common.ScriptManager.sharedInstance.RunFile('x')", "calling 'RunFile' of Common.ScriptManager without its object"},
      {"Common.ScriptManager.sharedInstance:IsAlive('x')", "bad argument #1 to 'IsAlive' (number expected, got string)"},
      {"Common.ScriptManager.sharedInstance.NoSuch = 1", "ScriptManager has no settable member 'NoSuch'"},
      {"ScriptManager_mt.__static_instance.NoSuch = 1", "ScriptManager has no static property 'NoSuch'"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(host_->DoString(c.code, &error)) << c.code;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST_F(BinderTest, FunctorTypeOnlyInTheSelectedLayer) {
  HostOptions options;
  options.native_lua = false;
  Start(options);
  Do(R"lua(LuaTinker.Using("NativeLua") LuaTinker.DefineClass("LuaFunctor"):EndDefine())lua");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"LuaTinker.DefineClass: no host class LuaFunctor"}));
  Do(R"lua(LuaTinker.Using("VekLuax") x = LuaTinker.DefineClass("LuaFunctor"):EndDefine())lua");
  EXPECT_EQ(Eval("x.__name"), "VekLuax.LuaFunctor");
  EXPECT_EQ(Eval("USE_NATIVE_LUA"), "nil");
}

TEST_F(BinderTest, UnknownClassGivesABuilderThatIgnoresMembers) {
  Start();
  Do(R"lua(r = LuaTinker.DefineClass("Nowhere.Thing"):prop("int x"):method("void F()"):base("Other"):EndDefine())lua");
  EXPECT_EQ(Eval("r"), "nil");
  EXPECT_EQ(Eval("Nowhere"), "nil");
  EXPECT_EQ(host_->binder().unresolved(), std::vector<std::string>{"Nowhere.Thing"});
}

TEST_F(BinderTest, BadSignatureIsReportedAndTheChainGoesOn) {
  Start();
  Do(R"lua(LuaTinker.Using("Common")
        r = LuaTinker.DefineClass("ScriptManager"):method("int RunFile"):method("bool IsAlive( int id )"):EndDefine())lua");
  EXPECT_EQ(Lines(), (std::vector<std::string>{
                         "LuaTinker: Common.ScriptManager: parameter list in parentheses expected in \"int RunFile\""}));
  EXPECT_EQ(Eval("r.__name"), "Common.ScriptManager");
}

TEST_F(BinderTest, WithoutBindingThereIsNoLuaTinker) {
  HostOptions options;
  options.binding = false;
  Start(options);
  EXPECT_EQ(Eval("LuaTinker"), "nil");
  EXPECT_EQ(Eval("USE_NATIVE_LUA"), "true");
}

}  // namespace
}  // namespace shipdata::host::testing
