/*
 * Runs declaration texts through the three signature parsers and compares the type, name and
 * parameter types they read. Each table row names the parser to use, the text and the expected
 * outcome. A constructor text is a bare parameter list, a property is a type and a name, and a
 * method is a type, a name and a parenthesised list. Refused texts are checked through their error
 * message instead of the fields.
 */
#include "host/signature.h"

#include <gtest/gtest.h>

namespace shipdata::host {
namespace {

enum class Kind { Ctor, Prop, Method };

// When ok is false, type, name and params stay empty and are not compared.
struct SigCase {
  Kind kind;
  const char* text;
  bool ok;
  std::string type;
  std::string name;
  std::vector<std::string> params;
};

class SignatureParse : public ::testing::TestWithParam<SigCase> {};

TEST_P(SignatureParse, ReadsTypeNameAndParameters) {
  const SigCase& c = GetParam();
  Signature sig;
  std::string error;
  bool ok = c.kind == Kind::Ctor   ? ParseConstructor(c.text, &sig, &error)
            : c.kind == Kind::Prop ? ParseProperty(c.text, &sig, &error)
                                   : ParseMethod(c.text, &sig, &error);
  // Stops here when the outcome differs from the expected one, so the fields of a failed parse are
  // not compared.
  ASSERT_EQ(ok, c.ok) << c.text << ": " << error;
  if (!ok) {
    // An error has to quote the text it was given, so that a bad declaration can be found from the
    // message alone.
    EXPECT_NE(error.find(c.text), std::string::npos) << error;
    return;
  }
  EXPECT_EQ(sig.type, c.type);
  EXPECT_EQ(sig.name, c.name);
  EXPECT_EQ(sig.params, c.params);
}

// Spellings are normalised: string becomes String and System.Object becomes object, while dotted
// and plus-joined type names stay whole. A parameter's name is optional and dropped, so 'String
// filePath' and 'String' both give String, but a third word as in 'String a b' is refused. An
// empty list is valid, whereas a trailing comma is not, since it promises another parameter.
// Spaces around the text and inside the parentheses do not matter.
INSTANTIATE_TEST_SUITE_P(
    Forms, SignatureParse,
    ::testing::Values(
        SigCase{Kind::Ctor, "float, float, float", true, "", "", {"float", "float", "float"}},
        SigCase{Kind::Ctor, "", true, "", "", {}},
        SigCase{Kind::Ctor, "String", true, "", "", {"String"}},
        SigCase{Kind::Prop, "Scene activeScene", true, "Scene", "activeScene", {}},
        SigCase{Kind::Prop, "float x", true, "float", "x", {}},
        SigCase{Kind::Prop, "Game.mission_SigGroup mission", true, "Game.mission_SigGroup", "mission", {}},
        SigCase{Kind::Prop, "string sourceFileName", true, "String", "sourceFileName", {}},
        SigCase{Kind::Prop, "x", false, "", "", {}},
        SigCase{Kind::Prop, "float 1x", false, "", "", {}},
        SigCase{Kind::Method, "int RunFile( String filePath )", true, "int", "RunFile", {"String"}},
        SigCase{Kind::Method, "void CloseCutScenePanel()", true, "void", "CloseCutScenePanel", {}},
        SigCase{Kind::Method, " void PreLoadFromModelList() ", true, "void", "PreLoadFromModelList", {}},
        SigCase{Kind::Method, "void AddModelPatnInfoFromLuaStr(string modelInfoStr)", true, "void",
                "AddModelPatnInfoFromLuaStr", {"String"}},
        SigCase{Kind::Method, "object AddEventHandler_ActionBegin( LuaFunctor )", true, "object",
                "AddEventHandler_ActionBegin", {"LuaFunctor"}},
        SigCase{Kind::Method, "bool RemoveEvent_AddNewAcceptTask( System.Object function )", true, "bool",
                "RemoveEvent_AddNewAcceptTask", {"object"}},
        SigCase{Kind::Method, "MonsterActor CreateMonster( UInt32, String, float, float )", true, "MonsterActor",
                "CreateMonster", {"UInt32", "String", "float", "float"}},
        SigCase{Kind::Method, "KelmScene.ModelPathMan+PlayerModelPathGroup GetPlayerModelPathGroup( int index )", true,
                "KelmScene.ModelPathMan+PlayerModelPathGroup", "GetPlayerModelPathGroup", {"int"}},
        SigCase{Kind::Method, "void SetUIRootContentSize( int width, int height )", true, "void",
                "SetUIRootContentSize", {"int", "int"}},
        SigCase{Kind::Method, "int RunFile", false, "", "", {}},
        SigCase{Kind::Method, "RunFile( String )", false, "", "", {}},
        SigCase{Kind::Method, "int RunFile( String, )", false, "", "", {}},
        SigCase{Kind::Method, "int RunFile( String a b )", false, "", "", {}},
        SigCase{Kind::Method, "int Run(File( String )", false, "", "", {}}));

}  // namespace
}  // namespace shipdata::host
