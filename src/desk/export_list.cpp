/*
 * Turns compact text tables into the ordered vector of export calls that a desk run walks through.
 * ExportList builds it on first use through Build, which cuts the tables with Split and Numbers,
 * then makes one ExportCall per name in kCalls. Some options are looked up by dataset name and
 * hold for every call of that name; others are looked up by call number. Inserting or removing a
 * name in kCalls therefore shifts the later numbers, and kGcCacheCalls and kReloadCalls must be
 * shifted with it.
 */
#include "desk/export_list.h"

#include <cstdlib>
#include <map>
#include <set>
#include <stdexcept>

#include "desk/csharp_gen.h"

namespace shipdata::desk {

namespace {

// The list is kept as text in the form the desk team maintains it: names separated by ", ", pairs as
// "dataset Class", options as name lists. A name that occurs twice in `kCalls` is called twice.
constexpr std::string_view kCalls =
    "ladder_item, ladder_1v1_reward, partner_animation, sourceshop, cost, petEquipment, petEquipmentLevel, "
    "titlesystem, RechargeFirstAD, MonthCard, RechargeFirst, RechargeActivitie, RechargeAccumulation, "
    "buddy_gift, buddy_dailytask, offstringlogin, skillCDGroup, rndname, itemCDandCount, show2, per_book, "
    "PanelHelp, openbag, Gorgeous, gembox_info, help, rank, guide, IndexGrowth, comboSkill, show1, "
    "copymapScheduleSettle, achievement, achievecollection, mapConvey, bloom, Lottery, object, "
    "offstringingame, player_desc, bloom, chaos, monster, npc, mapsetting, changemaphelp, changemaphelp, item, "
    "mount, MountSkin, skill, camera_shake, skill_effect, TierBonus, player_desc, mainMenu, gemproperty, pet, "
    "bussyItemTree, buff, battlePropInfo, drop, drop_package, eq_charge, equipdrop, task_group, task_new, "
    "dungeonschallenge, UserFeedbackType, equipment, copymapScheduleInit, ChatCommon, talktoplayer, "
    "EventSoundCfg, UiSoundCfg, DailyInterface, knighted_level, Honor, Welfare, di_mixcost, fashion, "
    "EquipAffixes, globalsetup, transform, transformspell, petLevelProperty, petSkill, activitylist, "
    "UniqTierProperty, sweeping_drop, talentExp, talentProp, warriortrial, fashionCollection, equipIntenLevel, "
    "equipNewInten, mysterious_shop, Dailyrecharge, indexFunction, shenqi, skill_up, Accessresources, "
    "ImprovePower, EquipmentDisplay, petAvatareffect, petWar, question, battlepower, knightedPackage, wildboss, "
    "escort_event, signinaward, Dailytask, equipstar, pet_stronger, divine, strings, worldlevel_exp, pet_pvp, "
    "guildskill, guildbuff, guildsupplies, Notification, DailyActive, wing, drop, serverstrings, ItemTinker, "
    "guildhome_task, koreangift, VIP_color, player_skills_upgrading, monthly_signinaward, VIP_expression, "
    "online_reward, level_reward, find_res, severday_task, angel_investment, newplayer_Story, petfairy_level, "
    "petfairy_point, petreborn, rune, rune_basePro, rune_compound, rune_level, rune_randomPro, rune_suite, "
    "rune_smeltcost, rune_battlepower, activity, Lottery, LotteryForTower, wedding_fireworkshow, wedding_ring, "
    "wedding_time, wedding_type, wedding_type_candy, petTreasure, guild_technology_tree, guild_winebottle, "
    "fumo_bidding, Interservice_modle, Interservice_maze";

// Class names that differ from the rule.
constexpr std::string_view kClassNames =
    "ladder_item Ladder_item, ladder_1v1_reward Ladder_1v1_reward, sourceshop sourceshop, "
    "titlesystem TitleSystem, buddy_dailytask BuddyDailyTask, rndname RndName, show2 ShowTwo, per_book PetBook, "
    "openbag OpenBag, help HelpText, show1 ShowOne, mapConvey MapConveySetting, bloom BloomSetting, "
    "eq_charge EquipBasePrice, equipdrop EquipDrop, dungeonschallenge CopyReward, talktoplayer TalkToPlayer, "
    "globalsetup GlobalSetup, transform TransformCard, transformspell TransformNewSkill, "
    "equipIntenLevel EquipIntensify, mysterious_shop Mysterious_shop, shenqi ShenQi, "
    "petAvatareffect petAvatareffect, signinaward SigninAward, divine divine, strings strings, "
    "worldlevel_exp WorldLevelExp, pet_pvp PetPVP, guildskill GuildSkill, guildbuff GuildBuff, "
    "guildsupplies guildSupplies, serverstrings ServerStrings, VIP_color VIP_color, "
    "VIP_expression VipExpression, severday_task Severday_task, angel_investment Angel_investment, "
    "newplayer_Story Newplayer_Story, petfairy_level PetFairyLevel, petfairy_point PetFairyPoint, "
    "petreborn PetReborn, rune_battlepower RuneBattlePower, guild_technology_tree GuildTechTree, "
    "guild_winebottle GuildWineBottle, fumo_bidding Fumo_bidding";

// Matched by exact name against kCalls, letter case included, so a name spelled otherwise here has
// no effect. rndname stands in this table and the next, so its call has both contain_id and
// need_cache off.
constexpr std::string_view kWithoutId = "rndname, offstringingame, TierBonus";
constexpr std::string_view kWithoutCache = "rndname, ChatCommon, fashion";
// Call numbers, since drop asks for the sweeping cache in its first call only.
constexpr std::string_view kGcCacheCalls = "40, 49, 50, 54, 55, 56, 57, 58, 59, 62, 63, 64, 65, 66, 67, 68, 69, "
                                           "73, 76, 77, 78, 79, 80, 82, 88";
// Call 70 and every call from 89 on read their file again even when the name is loaded.
constexpr std::string_view kReloadCalls = "70, 89-165";

// Rows are separated by ";" and hold a dataset, ":" and its columns. They are keyed by name, so a
// dataset called twice would be trimmed at both calls; the five named here occur once each in
// kCalls.
constexpr std::string_view kTrims =
    "guide: beizhu, help_text, parameter_2, ShowHp; "
    "monster: tough, WatchRadius, SlowResist, ShowHp, ShadowResist, ShadowDamage, SealResist, PhysicalResist, "
    "PhysicalDamage, PatrolSpeed, PatrolRadius, Parry, OwnerShip, MonsterRace, MonsterCd, MobdesA, MobdesB, "
    "HolyResist, HolyDamage, FollowRadius, Faction, Exp, ElementResist, ElementDamage, DropShip, DropList, "
    "DominateResist, Dodge, Critical, ChaosResist, ChaosDamage, ChangeInterval, Block, MonsterAI, EquipDropList, "
    "SkillInterval; "
    "item: dailyCountGroup, detailedType, isQuestItem, needBrodcast, needSaveLog, product; "
    "buff: BuffDelay, BuffDescribe, BuffRemove, BuffStart, BuffType, Buffstore, CheckResult, CriAble, DamFactor, "
    "DamageType, HealProperty, MultiBuffMultiCaster, MultiBuffOneCaster, OneBuffMultiCaster, OneBuffOneCaster, "
    "OutSenceDel, PlusDamType, ResultSkill, SaveCheck; "
    "task_new: open";

// Strips spaces only, not tabs or line breaks, and returns a view into the caller's characters,
// which must outlive it.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Cuts at each separator, trims the pieces and drops empty ones, so "a,, b," gives a and b. The
// pieces are copied into strings and do not depend on the text afterwards.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> out;
  while (!text.empty()) {
    std::size_t at = text.find(separator);
    std::string_view piece = Trim(text.substr(0, at));
    if (!piece.empty()) out.emplace_back(piece);
    if (at == std::string_view::npos) break;
    text.remove_prefix(at + 1);
  }
  return out;
}

// Reads single numbers and inclusive ranges: "70, 89-165" gives 70 and the 77 numbers from 89 to
// 165. A range whose end is below its start adds nothing.
std::set<int> Numbers(std::string_view text) {
  std::set<int> out;
  for (const std::string& piece : Split(text, ',')) {
    std::size_t dash = piece.find('-');
    int from = std::atoi(piece.substr(0, dash).c_str());
    // Without a dash the range is one number long. atoi turns a piece that does not start with a
    // number into 0, which matches no call since numbering starts at 1.
    int to = dash == std::string::npos ? from : std::atoi(piece.substr(dash + 1).c_str());
    for (int n = from; n <= to; ++n) out.insert(n);
  }
  return out;
}

std::vector<ExportCall> Build() {
  std::map<std::string, std::string> class_names;
  for (const std::string& pair : Split(kClassNames, ',')) {
    std::vector<std::string> words = Split(pair, ' ');
    // A missing comma joins two pairs into four words and ends up here, so the slip raises an
    // error instead of giving a wrong class name.
    if (words.size() != 2) throw std::logic_error("export list: bad class name pair '" + pair + "'");
    class_names[words[0]] = words[1];
  }
  std::map<std::string, std::vector<std::string>> trims;
  for (const std::string& row : Split(kTrims, ';')) {
    std::size_t colon = row.find(':');
    // The text before the colon is the key and the rest holds the columns: "task_new: open" gives
    // task_new the single column open. Each row needs its colon.
    trims[std::string(Trim(std::string_view(row).substr(0, colon)))] =
        Split(std::string_view(row).substr(colon + 1), ',');
  }
  std::vector<std::string> without_id = Split(kWithoutId, ',');
  std::vector<std::string> without_cache = Split(kWithoutCache, ',');
  std::set<int> gc_calls = Numbers(kGcCacheCalls);
  std::set<int> reload_calls = Numbers(kReloadCalls);
  auto listed = [](const std::vector<std::string>& names, const std::string& name) {
    for (const std::string& n : names)
      if (n == name) return true;
    return false;
  };

  std::vector<ExportCall> calls;
  for (const std::string& name : Split(kCalls, ',')) {
    ExportCall call;
    // Taken before the push, so the first call gets 1. The number tables depend on this: drop is
    // call 62, which is in kGcCacheCalls, and again call 126, which is not but falls in 89-165 and
    // reloads.
    call.number = static_cast<int>(calls.size()) + 1;
    call.dataset = name;
    auto named = class_names.find(name);
    // ladder_item takes Ladder_item from the table; cost is not listed there and goes through
    // DerivedClassName.
    call.class_name = named != class_names.end() ? named->second : DerivedClassName(name);
    call.contain_id = !listed(without_id, name);
    call.need_cache = !listed(without_cache, name);
    call.gc_cache = gc_calls.count(call.number) > 0;
    call.load = reload_calls.count(call.number) ? LoadMode::Reload : LoadMode::Load;
    if (auto trim = trims.find(name); trim != trims.end()) call.trimmed_columns = trim->second;
    calls.push_back(std::move(call));
  }
  return calls;
}

}  // namespace

// The local static is built once, on the first call, even when several threads arrive together,
// and the reference stays valid until the program ends. If Build throws, nothing is kept and the
// next call builds again.
const std::vector<ExportCall>& ExportList() {
  static const std::vector<ExportCall> list = Build();
  return list;
}

}  // namespace shipdata::desk
