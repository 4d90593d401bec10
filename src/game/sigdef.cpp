/*
 * Holds the host's signal declarations as two constant tables, one of namespaces and one of
 * signals, and offers them both to C++ callers and to Lua. C++ reads the vectors directly or looks
 * up one signal by name. The module opener walks the same vectors and copies them into fresh
 * nested Lua tables, so both sides see the same entries in the same order. Data flows one way
 * only: nothing done to the Lua tables reaches the vectors. No set-up call is needed, because each
 * vector builds itself the first time it is asked for.
 */
#include "game/sigdef.h"

#include "lua/vm.h"

namespace shipdata::game {

// Returns a reference to one shared list, so callers can keep it for the life of the program
// without copying. The views in it own no characters; the literals behind them live as long as the
// program, and any entry added here needs storage that lasts as long.
const std::vector<std::string_view>& SignalNamespaces() {
  // A function-local static is built on the first call and only once, even if several threads
  // arrive together, so use from another file's static initializer does not depend on
  // initialization order. The last entry comes from a shared constant instead of a literal, so a
  // change of the engine's namespace is followed here.
  static const std::vector<std::string_view> namespaces = {"Goods", "VekScene", "KelmScene", "Network.Messages",
                                                           kEngineNamespace};
  return namespaces;
}

// Declaration order, which the host's generated signal classes follow. OpenSkillSlot was added to its group
// late and so stands after Player.DeadResponse; the analytics events keep the leading blank of their second
// parameter as it was declared.
const std::vector<SigDefine>& SignalDefines() {
  // Each row is group, name, parameters, tolua. A parameter is a single text with the type first
  // and its name after a blank, as in "List<Vec2> ptlist"; nothing here splits it or unifies
  // spellings such as "String" and "string". Groups are case-sensitive, so "player" and "Player"
  // are two groups, and a group need not be contiguous: "skill" appears again near the end. Code
  // that collects rows by group must therefore merge by group text, not by neighbouring rows. Only
  // mission's AddNewAcceptTask sets tolua. Inserting a row moves the Lua index of all rows after
  // it.
  static const std::vector<SigDefine> defines = {
    {"scene", "RequestEnterWorld", {}, false},
    {"scene", "EnterScene", {"int mapid"}, false},
    {"scene", "ExitScene", {"int mapid"}, false},
    {"scene", "ExitGame", {}, false},
    {"scene", "RequestChangeMap", {"String name"}, false},
    {"scene", "UpdateItem", {"ContainerType type", "int index"}, false},
    {"scene", "UpdateAllItems", {"ContainerType type"}, false},
    {"scene", "AddItem", {"ContainerType type", "int index"}, false},
    {"scene", "RemoveItem", {}, false},
    {"scene", "RoleDead", {"Character owner", "Character.DeadInfo deadMsg"}, false},
    {"scene", "Disapear", {"UInt64 code"}, false},
    {"scene", "QuitToLogin", {}, false},
    {"scene", "LeaveWorldState", {"KelmScene.Scene scene"}, false},
    {"scene", "HangUpModelChange", {"Character owner"}, false},
    {"scene", "ChangeMap", {"Database.Mapsetting map"}, false},
    {"scene", "CopyMapResult", {"Database.Mapsetting map"}, false},
    {"scene", "OpenLoadingPanel", {}, false},
    {"scene", "ClosePanel", {"String panelName"}, false},
    {"skill", "SkillCDUpdate", {"Character owner", "int index"}, false},
    {"skill", "InitPassiveSkillSlotInfo", {"UInt64 code"}, false},
    {"skill", "InitInitiativeSkillSlotInfo", {"UInt64 code"}, false},
    {"skill", "InitTransformSkillSlotInfo", {"UInt64 code"}, false},
    {"skill", "ChangeSInkillSlotInfo", {"UInt64 code", "uint index", "uint mark", "uint oldIndex", "uint oldID", "uint skillID"}, false},
    {"skill", "ChangeSPakillSlotInfo", {"UInt64 code", "uint index", "uint mark", "uint oldIndex", "uint oldID", "uint skillID"}, false},
    {"skill", "ChangeTransformSkillSlotInfo", {"UInt64 code", "uint index", "uint mark", "uint oldIndex", "uint oldID", "uint skillID"}, false},
    {"skill", "SkillInfoList", {"Character owner"}, false},
    {"skill", "SkillInfo", {"UInt64 code", "uint skillID"}, false},
    {"skill", "SetCD", {"UInt64 code", "int skillID"}, false},
    {"skill", "InitiativeHangUpSkillSlot", {"Character owner"}, false},
    {"skill", "AddHangUpSkillSlot", {"byte skillSlotIndex", "Character owner"}, false},
    {"skill", "DelHangUpSkillSlot", {"byte skillSlotIndex", "Character owner"}, false},
    {"skill", "SetSkillWaitCD", {"uint skillId", "Character owner"}, false},
    {"skill", "CancelSkillWaitCD", {"uint skillId", "Character owner"}, false},
    {"skill", "SkillSaveNumberChange", {"uint skillId", "Character owner"}, false},
    {"skill", "AddBuff", {"Character owner", "UInt64 uid", "int icon", "float period", "bool isRotate"}, false},
    {"skill", "DeleteBuff", {"Character owner", "UInt64 uid"}, false},
    {"skill", "UpdateBuff", {"Character owner", "UInt64 uid", "int icon", "float period", "bool isRotate"}, false},
    {"skill", "BanSkillAll", {"bool isBan"}, false},
    {"skill", "BanSkillMp", {"bool isBan"}, false},
    {"skill", "BanSkillWeapon", {"bool isBan"}, false},
    {"skill", "BanUseGoods", {"bool isBan"}, false},
    {"skill", "NoSelect", {"bool isSelect"}, false},
    {"skill", "ExchangeSkill", {"bool toSubtitude"}, false},
    {"skill", "PreLoadSkill", {"uint skillID"}, false},
    {"buff", "GetPKProtectBuff", {"Character owner"}, false},
    {"buff", "EndPKProtectBuff", {"Character owner"}, false},
    {"property", "AllBattlePropInit", {"Character owner"}, false},
    {"property", "AttributeChange_int", {"Character owner", "RolebaseAttribute type", "int value", "bool relativeValue"}, false},
    {"property", "AttributeChange_str", {"Character owner", "RolebaseAttribute type", "String value"}, false},
    {"property", "AttributeChange_dou", {"Character owner", "RolebaseAttribute type", "double value"}, false},
    {"property", "AttributeChange_float", {"Character owner", "RolebaseAttribute type", "float value"}, false},
    {"property", "AttributeChange_obj", {"Character owner", "RolebaseAttribute type", "object value"}, false},
    {"property", "AttributeChange_UInt64", {"Character owner", "RolebaseAttribute type", "UInt64 value"}, false},
    {"property", "BattleProp", {"Character owner", "AllBattleProp type", "float value"}, false},
    {"property", "UpdateHateInfo", {"Character owner", "UInt64 targetCode", "SByte opreate"}, false},
    {"property", "ClearHateInfo", {}, false},
    {"property", "LevelUpTo", {"int level"}, false},
    {"entity", "EntityModelChanged", {"Entity entity"}, false},
    {"npc", "NPCTalk", {"UInt64 code", "int id"}, false},
    {"monster", "MonsterEntityInited", {"Monster monster"}, false},
    {"pet", "EnterMountState", {"Pet pet"}, false},
    {"pet", "ExitMountState", {"Pet pet"}, false},
    {"pet", "EnterSleepState", {"Pet pet"}, false},
    {"pet", "ExitSleepState", {"Pet pet"}, false},
    {"pet", "InitSystemPet", {"Pet pet"}, false},
    {"pet", "PetCallBack", {"Pet pet"}, false},
    {"pet", "PetEntityInited", {"Pet pet"}, false},
    {"player", "PlayerEntityInited", {"Player player"}, false},
    {"player", "PlayerTargetChanged", {"UInt64 targetCode"}, false},
    {"player", "PlayerRevived", {"Player player"}, false},
    {"player", "PlayerDead", {"Player player"}, false},
    {"player", "PlayerRevived_NoEntity", {"GS2U_BroadcastTeamRevive msg"}, false},
    {"player", "PlayerDead_NoEntity", {"GS2U_DeadToTeam msg"}, false},
    {"player", "PlayerPrompt", {"TMenuType type", "bool value"}, false},
    {"player", "TransformInfoChanged", {}, false},
    {"player", "TransformLevelChanged", {"int from", "int to", "bool isInit"}, false},
    {"player", "LevelReward", {"List<Byte> ary"}, false},
    {"player", "OnlineReward", {"List<UInt32> ary"}, false},
    {"player", "RefindRes", {"List<RefindResInfo> ary"}, false},
    {"CustomEvent", "PlayerDead_TalkingData", {"string type", " string jsonData"}, false},
    {"CustomEvent", "Currency_Statistics", {"string type", " string jsonData"}, false},
    {"mission", "AddNewAcceptTask", {"int missId"}, true},
    {"mission", "AddNewCompleteTask", {"int missId"}, false},
    {"mission", "UpdateAcceptTask", {"acceptedBaseTask acceptTaskInfo"}, false},
    {"mission", "EnterPlanesInstance", {}, false},
    {"mission", "SyncTaskWithServer", {}, false},
    {"mission", "MissionCompleted", {}, false},
    {"mission", "NewTaskAccepted", {}, false},
    {"mission", "ClearCornerMark", {"int id"}, false},
    {"goods", "GoodsUpdateOne", {"Byte bagType", "Byte index"}, false},
    {"goods", "GoodsUpdateAll", {"Byte bagType"}, false},
    {"goods", "GoodsDelete", {"UInt64 uid"}, false},
    {"goods", "AddBagSlot", {"Byte bagType", "Byte openNum"}, false},
    {"goods", "BagPrompt", {"Byte bagType", "bool needPrompt"}, false},
    {"goods", "ItemCD", {"Byte bagType", "UInt16 itemType"}, false},
    {"trade", "QueryTradeList", {"GS2U_QueryTrade msg"}, false},
    {"trade", "QueryTradeInfo", {"GS2U_QueryTradeInfo msg"}, false},
    {"trade", "OpTradeResult", {"GS2U_OpTradeResult msg"}, false},
    {"diamond", "UpdateSlotOne", {"int index"}, false},
    {"diamond", "MergeResult", {"UInt64 uid"}, false},
    {"diamond", "MergeFail", {}, false},
    {"Cmd", "Command", {"string param"}, false},
    {"Copy", "ProcessChanged", {"float percent"}, false},
    {"Copy", "HightestScoreChanged", {"int id", "int score"}, false},
    {"Friend", "OnFriendOnline", {"UInt64 friendID"}, false},
    {"Friend", "OnFriendOffline", {"UInt64 friendID"}, false},
    {"Friend", "OnFriendInfoChanged", {"UInt64 friendID"}, false},
    {"Friend", "AddFriend", {"UInt64 friendID", "TFriendType type"}, false},
    {"Friend", "DelFriend", {"UInt64 friendID", "TFriendType type"}, false},
    {"FingerEvent", "OnSlashSucc", {"Vec2 fingerDir"}, false},
    {"FingerEvent", "OnSlashSuccExpert", {"Vec2 startPos", "Vec2 endPos"}, false},
    {"Mount", "InfoChanged", {}, false},
    {"Mount", "ModelChanged", {"int modelID"}, false},
    {"Mount", "GetNewModel", {"int modelID"}, false},
    {"NetCondition", "NetConditionChanged", {"Network.SocketClient.Status condition"}, false},
    {"NetCondition", "CancelDisconnectedState", {}, false},
    {"System", "MemoryWarning", {}, false},
    {"System", "AppBecomeActiveFromBackground", {}, false},
    {"UI", "PlaySound", {"string sound"}, false},
    {"Map", "PlayerMoveToWayPointInfo", {"System.UInt64 code", "List<Vec2> ptlist"}, false},
    {"Map", "GuildGrabMap", {"List<ExpeditionMapInfo> ary"}, false},
    {"Chat", "WindowChanged", {"int type"}, false},
    {"Player", "DeadResponse", {"Player pl"}, false},
    {"skill", "OpenSkillSlot", {"SkillTypeMark type", "byte slotIndex", "Character owner"}, false},
    {"Setting", "RecvSettingInfo", {}, false},
    {"Setting", "RecvSettingInfoEX", {"GameSettingData.GameSettingType type"}, false},
    {"Download", "ProgressChanged", {"float percent"}, false},
    {"guild", "OnGuildDetailInfo", {"GS2U_OpenGuildForm info"}, false},
    {"guild", "OnGuildMemberInfo", {"GS2U_RequestLookMemberList info"}, false},
    {"guild", "OnModifyNotice", {"string content"}, false},
    {"guild", "UpdateApplyCount", {}, false},
    {"guild", "OnQuitGuild", {}, false},
    {"guild", "UpdateAttribute", {}, false},
    {"guild", "OnShopList", {}, false},
    {"guild", "OnShopListOne", {"int index", "LookInfoItem info"}, false},
    {"guild", "OnDonateCount", {"GS2U_ReturnDonateTimes info"}, false},
    {"MountAndPet", "OnUpdateOne", {"MountAndPet.MAPNode info"}, false},
    {"MountAndPet", "ChangePet", {"MountAndPet.MAPNode to"}, false},
    {"MountAndPet", "OnUpdateSkill", {"UInt16 petID", "UInt16 skillID", "bool isAdd"}, false},
    {"MountAndPet", "RecvPetSkillCast", {"GS2U_PetSkillCastResult data"}, false},
    {"MountAndPet", "RecvPetSkillReplace", {"PetSkillReplace data"}, false},
    {"MountAndPet", "UpdateBattlePetProp", {"MountAndPet.MAPNode info"}, false},
    {"MountAndPet", "OnForceChanged", {"int petid", "int force"}, false},
    {"MountAndPet", "PetStrAck", {"int index"}, false},
    {"MountAndPet", "PetStateChanged", {"int id"}, false},
    {"MountAndPet", "PetReborn", {"MountAndPet.MAPNode info"}, false},
    {"MountAndPet", "SynCatalog", {"List<MountAndPet.CatalogInfo> ary"}, false},
    {"MountAndPet", "SynRewardLevel", {"Byte level"}, false},
    {"MountAndPet", "SynStandSort", {"List<UInt16> ary"}, false},
    {"MountAndPet", "SynPower", {"int power"}, false},
    {"MountAndPet", "NoticeBuyPower", {"GS2U_BuyPowerInfo info"}, false},
    {"MountAndPet", "NoticeUpProps", {"MountAndPet.MAPNode info"}, false},
    {"MountAndPet", "NoticeSaveUpProps", {"MountAndPet.MAPNode info"}, false},
    {"MountAndPet", "NoticeSackNum", {"int num"}, false},
    {"MountAndPet", "NoticeBattleReport", {"List<PvpBattleReportInfo> ary"}, false},
    {"MountAndPet", "NoticeCityList", {"List<MountAndPet.CityInfo> ary"}, false},
    {"MountAndPet", "NoticeCityOne", {"MountAndPet.CityInfo info"}, false},
    {"MountAndPet", "NoticePosition", {}, false},
    {"MountAndPet", "PetSpirite", {}, false},
    {"Rank", "OnRecvRankInfo", {"byte type"}, false},
    {"Rank", "OnRecvRankProp", {"UInt64 playerID"}, false},
    {"Time", "TimeInterval", {"int counterHashCode", "ulong time"}, false},
    {"fashion", "UpdateFashion", {"Fashion.FashionData data"}, false},
    {"fashion", "ChangeFashion", {"Character owner", "RolebaseAttribute type", "int value"}, false},
    {"GameAnalysis", "DiamondChanged", {"Character owner", "RolebaseAttribute type", "int value", "UInt16 reason"}, false},
    {"GameData", "LPersistentData_Cleared", {}, false},
    {"Team", "TeamMemberChanged", {"TeamManager.TeamInfo data", "UInt64 id"}, false},
    {"Team", "TeamMemberPosChanged", {"TeamManager.TeamInfo data"}, false},
    {"Team", "PrepareEnterCopy", {"int time"}, false},
    {"Team", "SampleTeamApplySuccess", {}, false},
    {"QA", "OnRecvQuestion", {}, false},
    {"QA", "OnRecvLastResult", {}, false},
    {"QA", "OnRecvAnswerResult", {"GS2U_PlayerAnswerResult msg"}, false},
    {"QA", "OnRecvAnswerInfo", {"GS2U_PlayerAnswerInfo msg"}, false},
    {"PetRoundBattle", "PetBattleSequence", {"List<RoundBattleSequence> petDataList"}, false},
    {"PetRoundBattle", "BeAttackPets", {"List<UInt64> beAttackCodeList"}, false},
    {"PetRoundBattle", "PetMove", {"UInt64 ownerCode"}, false},
    {"PetRoundBattle", "PetUseSkill", {"UInt64 ownerCode", "int skillId"}, false},
    {"PetRoundBattle", "PetBattleTurn", {"int nowTurn"}, false},
    {"PetRoundBattle", "PetBeAttack", {"List<RoundBattleResultHp> petResultList"}, false},
    {"PetRoundBattle", "PetBattleOver", {}, false},
    {"PetRoundBattle", "PetBattleSceneQuit", {}, false},
    {"OperatorActivity", "OnRecvActivity", {"int type"}, false},
    {"OperatorActivity", "OnRecvGetRewardAck", {"int type", "int id"}, false},
    {"OperatorActivity", "OnActStateChanged", {"int type", "bool isOpen"}, false},
    {"InputPriority", "InputPriorityChange", {"int preType", "int nowType"}, false},
    {"Net", "HeartBeatSent", {}, false},
    {"Net", "HeartBeatReceived", {}, false},
    {"Shop", "OnGetMallData", {"List<MallInfo> infos"}, false},
  };
  return defines;
}

// Finds a signal by its bare name; the group plays no part in the match. The result points into
// the static vector, so it stays valid until the program ends and the caller must not free it. For
// example, "ItemCD" yields the goods row with two parameters, while "goods.ItemCD" and "itemcd"
// yield null.
const SigDefine* FindSignal(std::string_view name) {
  // The loop variable has to be a reference, since its address is returned; a copy would be gone
  // once the function ends. The scan goes in declaration order, so if two groups ever declared the
  // same name, the earlier row would win and the later one could not be reached through this
  // function.
  for (const SigDefine& d : SignalDefines())
    if (d.name == name) return &d;
  // An unknown name is an ordinary result, not an error, so callers must test for null before
  // reading the row.
  return nullptr;
}

namespace {

// Passes the length explicitly because a view need not end in a zero byte. Lua makes its own copy
// of the bytes, so the pushed string does not depend on the view afterwards.
void PushText(lua_State* L, std::string_view text) { lua_pushlstring(L, text.data(), text.size()); }

}  // namespace

// Builds the whole result on the Lua stack, innermost tables first finished and then stored in
// their parent, and leaves just the outer table on top. At its deepest it holds the result, the
// list of defines, one record, its parameter list and one text, well within the 20 slots Lua
// guarantees a C function. Each call makes new tables, so a caller that alters one result does not
// affect the next.
int OpenSigDef(lua_State* L) {
  // Only references to the static vectors are held while Lua is being called. An allocation error
  // in Lua may jump out of this function past C++ destructors, and here there is no local object
  // that would need one.
  const auto& namespaces = SignalNamespaces();
  const auto& defines = SignalDefines();
  // The sizes are hints that spare rehashing: no array part and two named fields, "namespaces" and
  // "defines". A further field would still fit, at the cost of the table growing.
  lua_createtable(L, 0, 2);
  lua_createtable(L, static_cast<int>(namespaces.size()), 0);
  // The Lua list keeps the vector's order, so the engine namespace, fifth in the vector, ends up
  // at index 5.
  for (std::size_t i = 0; i < namespaces.size(); ++i) {
    PushText(L, namespaces[i]);
    // Lua lists start at 1 and the vector at 0, hence the shift; without it the first entry would
    // sit at index 0, where ipairs and the length operator do not see it. The call pops the text,
    // so the list is on top again for the next round.
    lua_rawseti(L, -2, static_cast<int>(i + 1));
  }
  // With the list finished and on top, the result table lies just below it at -2. Storing pops the
  // list and leaves the result on top for the next field.
  lua::RawSetField(L, -2, "namespaces");
  lua_createtable(L, static_cast<int>(defines.size()), 0);
  // Position in this list is the declaration order that the vector keeps. For example, UpdateItem
  // is the sixth row, so i is 5 and its record becomes defines[6], with params[1] "ContainerType
  // type" and params[2] "int index".
  for (std::size_t i = 0; i < defines.size(); ++i) {
    const SigDefine& d = defines[i];
    // Four named fields follow: group, name, params and tolua. From here to the end of the round,
    // -2 means this record whenever a field value is on top.
    lua_createtable(L, 0, 4);
    PushText(L, d.group);
    lua::RawSetField(L, -2, "group");
    PushText(L, d.name);
    lua::RawSetField(L, -2, "name");
    // A signal without parameters still gets an empty table, not nil, so scripts can take its
    // length or loop over it without a check.
    lua_createtable(L, static_cast<int>(d.params.size()), 0);
    for (std::size_t p = 0; p < d.params.size(); ++p) {
      // The text goes over unchanged, including the leading blank of " string jsonData", so a
      // script that separates type from name has to allow for it.
      PushText(L, d.params[p]);
      // Here -2 is the parameter list, one level deeper than the record; the same 1-based shift
      // keeps parameter order, which is the order of the signal's arguments.
      lua_rawseti(L, -2, static_cast<int>(p + 1));
    }
    lua::RawSetField(L, -2, "params");
    // Pushed as a real Lua boolean. A number would not do, because 0 counts as true in Lua and
    // each signal would then look marked.
    lua_pushboolean(L, d.tolua);
    lua::RawSetField(L, -2, "tolua");
    // Storing pops the completed record, so the stack is back to the result and the list of
    // defines, and its height does not grow with the number of signals.
    lua_rawseti(L, -2, static_cast<int>(i + 1));
  }
  lua::RawSetField(L, -2, "defines");
  // Tells Lua that one value, the outer table on top of the stack, is the function's result.
  return 1;
}

}  // namespace shipdata::game

// The entry point that Lua's loader looks up by name for require "SigDef"; C linkage keeps the
// symbol unmangled so that the lookup can match. Since require caches what it gets, scripts that
// load the module this way share one table, and a change made by one is visible to the others.
extern "C" int luaopen_SigDef(lua_State* L) { return shipdata::game::OpenSigDef(L); }
