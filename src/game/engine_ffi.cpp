#include "game/engine_ffi.h"

#include <cstdio>
#include <initializer_list>
#include <string_view>

#include "lua/vm.h"

namespace shipdata::game {

namespace {

// One builder call: "ctor", "prop", "sprop", "field", "sfield", "method", "smethod" or "base".
struct Call {
  const char* op;
  const char* text;
  const char* alias = nullptr;
};

struct Block {
  const char* type;
  bool is_enum = false;
  bool local_record = false;  // the record stays inside Load
  std::initializer_list<Call> calls = {};
};

// The namespaces, in order; the binding layer's follows.
const char* const kNamespaces[] = {"System", "Common", "VekScene", "KelmScene", "Engine", "NewMission",
                                   "KelmScene.Cutscene"};

// Declared once more for every event, in this order; the ActionBegin pair comes twice more at the end.
#define ANIM_EVENT(name) \
  {"method", "object AddEventHandler_" name "( LuaFunctor )"}, \
  {"method", "bool RemoveEventHandler_" name "( object function )"}

const Block kBlocks[] = {
    {"ScriptManager", false, false,
     {{"sprop", "ScriptManager sharedInstance"},
      {"method", "int RunFile( String filePath )"},
      {"method", "bool IsAlive( int id )"},
      {"method", "bool Close( int id )"}}},
    {"LuaFunctor"},
    {"Game.mission_SigGroup", false, false,
     {{"method", "System.Object AddEvent_AddNewAcceptTask( LuaFunctor function )"},
      {"method", "bool RemoveEvent_AddNewAcceptTask( System.Object function )"}}},
    {"Game.Sig", false, false, {{"sfield", "Game.mission_SigGroup mission"}}},
    {"Engine.SceneObject", false, false,
     {{"prop", "String name"}, {"ctor", "String"}, {"method", "void SetActive( bool value )"}}},
    {"Engine.Vec2", false, false, {{"field", "float x"}, {"field", "float y"}, {"ctor", "float, float"}}},
    {"Engine.Vec3", false, false,
     {{"ctor", "float, float, float"},
      {"ctor", "float, float"},
      {"field", "float x"},
      {"field", "float y"},
      {"field", "float z"}}},
    {"Engine.Quaternion", false, false,
     {{"ctor", "float, float, float, float"},
      {"field", "float x"},
      {"field", "float y"},
      {"field", "float z"},
      {"field", "float w"}}},
    {"Engine.EngineObject", false, false, {{"prop", "String name"}}},
    {"Engine.Component", false, false,
     {{"base", "EngineObject"},
      {"prop", "Transform transform"},
      {"method", "Component GetComponent( String typeName )"},
      {"prop", "SceneObject sceneObject"},
      {"prop", "bool active"},
      {"method", "void SendMessage( String methodName )"}}},
    {"Engine.Transform", false, false,
     {{"base", "Component"},
      {"method", "Transform FindChild( String path )"},
      {"prop", "SceneObject sceneObject"},
      {"prop", "int childCount"},
      {"prop", "Vec3 eulerAngles"},
      {"prop", "Vec3 forward"},
      {"prop", "bool changed"},
      {"prop", "Vec3 localEulerAngles"},
      {"prop", "Vec3 localPosition"},
      {"prop", "Quaternion localRotation"},
      {"prop", "Vec3 localScale"},
      {"prop", "Vec3 lossyScale"},
      {"prop", "Transform parent"},
      {"prop", "Vec3 position"},
      {"prop", "Vec3 right"},
      {"prop", "Transform root"},
      {"prop", "Quaternion rotation"},
      {"prop", "Vec3 up"},
      {"method", "void DetachChildren()"},
      {"method", "Transform FindByName( String name )"},
      {"method", "Transform GetChild( int index )"},
      {"method", "void LookAt( Vec3 point )"}}},
    {"Engine.Behaviour", false, false, {{"base", "Component"}, {"prop", "bool enabled"}}},
    {"Engine.ScriptBehaviour", false, false, {{"base", "Behaviour"}}},
    {"Common.LuaBehaviour", false, false, {{"base", "ScriptBehaviour"}, {"prop", "String sourcePath"}}},
    {"Engine.Camera", false, false, {{"base", "Behaviour"}}},
    {"AnimEventDispatcher", false, false,
     {{"method", "void ClearAllSigSlots()"},
      ANIM_EVENT("ActionBegin"),
      ANIM_EVENT("ActionEnd"),
      ANIM_EVENT("Missile"),
      ANIM_EVENT("Hit"),
      ANIM_EVENT("BladeBegin"),
      ANIM_EVENT("ActionBegin"),
      ANIM_EVENT("ActionBegin")}},
    {"Entity", false, false,
     {{"prop", "Vec2 position2d"},
      {"prop", "UInt64 code"},
      {"prop", "Vec3 position"},
      {"prop", "float facing"},
      {"prop", "int layer"},
      {"prop", "SceneObject sceneObject"},
      {"prop", "Transform transform"},
      {"prop", "int layer"},
      {"prop", "AnimEventDispatcher animationEventDispatcher"},
      {"method", "Vec3 RayCastToGround( Vec3 position )"},
      {"method", "Vec2 RayCastToGroundXOZ( Vec2 position )"},
      {"method", "void SetPosition( Vec3 position )"},
      {"method", "void SetTargetPosition( Vec2 position )", "SetTargetPosition2d"},
      {"method", "void SetTargetPosition( Vec3 position )"}}},
    {"Camp", true},
    {"Career", true},
    {"Character", false, true, {{"base", "Entity"}, {"method", "bool RunASMCmd( String )"}}},
    {"Player", false, false,
     {{"base", "Character"},
      {"method", "int GetProp_Level()"},
      {"method", "int GetProp_HpPercent()"},
      {"method", "String GetProp_Name()"},
      {"method", "String GetProp_RoleID()"},
      {"method", "Career GetProp_Career()"}}},
    {"LocalPlayer", false, false,
     {{"base", "Player"},
      {"method", "void EnableUserInput( bool enable )"},
      {"method", "void Freeze( float time )"},
      {"method", "void UnFreeze()"},
      {"method", "bool IsInDeadZone()"}}},
    {"RemotePlayer", false, false, {{"base", "Player"}}},
    {"CameraControl"},
    {"BaseScene", false, false,
     {{"prop", "String name"},
      {"prop", "Camera camera"},
      {"method", "void EnableSceneObjects( bool enable )"},
      {"smethod", "Vec3 GetTerrainPosition( float x, float z )"}}},
    {"KelmScene.Cutscene.PlayerActor", false, false, {{"base", "Player"}}},
    {"KelmScene.Cutscene.NpcActor", false, false, {{"base", "Character"}}},
    {"KelmScene.Cutscene.MonsterActor", false, false, {{"base", "Character"}}},
    {"CutsceneController", false, false,
     {{"method", "MonsterActor CreateMonster( UInt32, String, float, float )"},
      {"method", "bool DestroyActorById( UInt32 )"},
      {"method", "PlayerActor CreatePlayer( String, float, float )"},
      {"method", "NpcActor CreateNpc( UInt32, String, float, float )"},
      {"method", "bool DestroyActor( Character )"}}},
    {"Scene", false, false,
     {{"base", "BaseScene"},
      {"method", "LocalPlayer GetLocalPlayer()"},
      {"prop", "CutsceneController cutsceneController"},
      {"smethod", "CameraControl GetCameraControl()"},
      {"method", "void PrintMapInfo()"},
      {"method", "void EnableCamera( bool enable )"},
      {"method", "void ShowEntities( bool show )"},
      {"method", "void ShowLocalPlayer( bool show )"},
      {"method", "void PlayObjectAnimation( String objectName, String animationName )"},
      {"method", "int DoCameraShake( int id )"},
      {"method", "int RunScript( String fileName )"}}},
    {"WorldState", false, false, {{"sprop", "Scene activeScene"}}},
    {"UIScene", false, false, {{"base", "ScriptBehaviour"}}},
    {"UIManager", false, false,
     {{"sprop", "UIManager sharedInstance"},
      {"method", "UIScene FindScene( String )"},
      {"method", "bool CloseScene( UIScene scene, bool play )"},
      {"method", "void CloseAllScene( bool reset )"},
      {"method", "void HideAll()"},
      {"method", "void ShowAll()"},
      {"method", "void HideAllExclude( String name )"},
      {"method", "void ShowAllExclude( String name )"}}},
    {"Common.TransformUtil", false, false,
     {{"smethod", "void ResetTransform( Transform target )"},
      {"smethod", "void CopyTransform( Transform from, Transform to )"},
      {"smethod", "void Reset( Transform target )"},
      {"smethod", "Transform GetChildByName( Transform parent, String name )"},
      {"smethod", "Transform FindParent( Transform target, String name )"},
      {"smethod", "String GetHierarchyPath( Transform target )"},
      {"smethod", "Transform Find( Transform parent, String path )"},
      {"smethod", "Transform RequireChildTransform( Transform parent, String path )"},
      {"smethod", "Transform SearchHierarchy( Transform root, String name )"},
      {"smethod", "Transform GetParentTrans( Transform target )"}}},
    {"VekScene.ResLoader", false, false,
     {{"smethod", "void AddModelPatnInfoFromLuaStr(string modelInfoStr)"},
      {"smethod", " void PreLoadFromModelList() "}}},
    {"NewMission.MissionManager", false, false,
     {{"sprop", "MissionManager Instance"}, {"prop", "MissionUI MissUI"}}},
    {"NewMission.MissionUI", false, false,
     {{"method", "void OpenShowOnePanel( int showGroupId )"}, {"method", "void CloseCutScenePanel()"}}},
    {"NewMission.TraceMissionPanel", false, false, {{"base", "UIScene"}}},
    {"ArrowPanel", false, false, {{"method", "void Close()"}}},
    {"MissHintEffect", false, false, {{"method", "void Close()"}}},
    {"ArrowPanel+ArrowDir", true},
    {"SinglePanelMgr", false, false,
     {{"sprop", "SinglePanelMgr sharedInstance"},
      {"prop", "TraceMissionPanel MainTraceMissionPanel"},
      {"method", "MissHintEffect SetMissHintEffect( Transform target )"}}},
    {"MemoryUtils", false, false,
     {{"smethod", "void SetRAMInterval( float f )"},
      {"smethod", "void SetLowRAMStandard( float f )"},
      {"smethod", "void SetMidRAMStandard( float f )"},
      {"smethod", "void SetHighRAMStandard( float f )"}}},
    {"GCUtils", false, false,
     {{"smethod", "void SetUnloadMininumInterval( float f )"},
      {"smethod", "void SetGCMiniInterval( float f )"},
      {"smethod", "void SetIsPrintMemory( bool b )"}}},
    {"PlatformHelper.DevicesInfo", false, false,
     {{"smethod", "string GetPhoneBrand()"},
      {"smethod", "string GetPhoneModel()"},
      {"smethod", "double GetPhoneMaxRAM()"},
      {"smethod", "double GetAvavibleRAM()"},
      {"smethod", "string GetPhoneCPUName()"},
      {"smethod", "double GetPhoneCPUFrequency()"},
      {"smethod", "int GetPhoneCores()"},
      {"smethod", "string GetDeviceId()"},
      {"smethod", "string GetDeviceName()"},
      {"smethod", "string GetSystemVersion()"}}},
    {"KelmScene.VFXPreLoader", false, false, {{"smethod", "void AsyncRequireLoad( string resourcesPath )"}}},
    {"KelmScene.ModelPathMan+PlayerModelPathGroup", false, false,
     {{"field", "String baseBodyPath"}, {"field", "String morphedBodyPath"}}},
    {"KelmScene.ModelPathMan", false, false,
     {{"smethod", "KelmScene.ModelPathMan+PlayerModelPathGroup GetPlayerModelPathGroup( int index )"},
      {"smethod", "void AsyncRequireLoadForLua( string resourcesPath )"}}},
    {"ResourcesManager", false, false,
     {{"sprop", "ResourcesManager sharedInstance"}, {"method", "void AsyncLoadUIAssetForLua( string file )"}}},
    {"Engine.Resolution", false, false, {{"prop", "int width"}, {"prop", "int height"}}},
    {"Engine.Screen", false, false, {{"sprop", "Resolution currentResolution"}}},
    {"Common.CommonHelper.UIHelps", false, false, {{"smethod", "void SetUIRootContentSize( int width, int height )"}}},
    {"Common.CommonHelper.QualitySettingsEx", false, false,
     {{"smethod", "void SetQualitySettings( string qualityname )"}}},
    {"Engine.Application", false, false, {{"sprop", "bool isEditor"}, {"smethod", "void OpenAddress( String url )"}}},
    {"KelmScene.USCutscene", false, false,
     {{"sprop", "USCutscene Instance"},
      {"method", "void OpenDialogBox( int id )"},
      {"method", "void IdleAllActors()"},
      {"prop", "bool isLoading"},
      {"prop", "string sourceFileName"},
      {"prop", "bool isLoaded"},
      {"prop", "bool isPlaying"},
      {"method", "bool Load( string name )"},
      {"method", "void Unload()"},
      {"method", "void Play()"},
      {"method", "void Stop()"},
      {"method", "void CloseDialogBox()"},
      {"method", "Transform FindActor( String path )"}}},
    {"Engine.Physics", false, false, {{"sprop", "Engine.Vec3 gravity"}}},
    {"UIScene", false, false, {{"base", "Engine.ScriptBehaviour"}}},
    {"MainPanel", false, false, {{"base", "UIScene"}}},
    {"Engine.PhysicsBody", false, false, {{"base", "Component"}, {"prop", "bool kinematic"}}},
};

#undef ANIM_EVENT

// Only plain data lives on this frame: the calls below may raise script errors.
int Load(lua_State* L) {
  lua_settop(L, 0);
  lua_getglobal(L, "LuaTinker");
  if (lua_isnil(L, 1)) {
    lua::ConsoleOf(L).print("LuaTinker has't been initialized!");
    return 0;
  }
  for (const char* ns : kNamespaces) {
    lua_getfield(L, 1, "Using");
    lua_pushstring(L, ns);
    lua_call(L, 1, 0);
  }
  lua_getglobal(L, "USE_NATIVE_LUA");
  bool native = lua_toboolean(L, -1);
  lua_pop(L, 1);
  lua_getfield(L, 1, "Using");
  lua_pushstring(L, native ? "NativeLua" : "VekLuax");
  lua_call(L, 1, 0);

  for (const Block& block : kBlocks) {
    if (block.is_enum) {
      lua_getfield(L, 1, "DefineEnum");
      lua_pushstring(L, block.type);
      lua_call(L, 1, 0);
      continue;
    }
    lua_getfield(L, 1, "DefineClass");
    lua_pushstring(L, block.type);
    lua_call(L, 1, 1);  // the builder, at index 2
    for (const Call& call : block.calls) {
      lua_getfield(L, 2, call.op);
      lua_pushvalue(L, 2);
      lua_pushstring(L, call.text);
      if (call.alias) lua_pushstring(L, call.alias);
      lua_call(L, call.alias ? 3 : 2, 1);
      lua_replace(L, 2);
    }
    lua_getfield(L, 2, "EndDefine");
    lua_insert(L, 2);
    lua_call(L, 1, 1);  // the record, at index 2
    if (!block.local_record) {
      std::string_view type(block.type);
      std::size_t cut = type.find_last_of(".+");
      std::string_view last = cut == std::string_view::npos ? type : type.substr(cut + 1);
      char name[128];
      std::snprintf(name, sizeof name, "%.*s_mt", static_cast<int>(last.size()), last.data());
      lua_setglobal(L, name);
    }
    lua_settop(L, 1);
  }
  return 0;
}

}  // namespace

int OpenEngineFFI(lua_State* L) {
  lua_createtable(L, 0, 1);
  lua_pushcfunction(L, Load);
  lua::RawSetField(L, -2, "Load");
  return 1;
}

}  // namespace shipdata::game

extern "C" int luaopen_EngineFFI(lua_State* L) { return shipdata::game::OpenEngineFFI(L); }
