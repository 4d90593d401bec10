// The presentation tables: sound, shake and colour presets, help, guide and menu texts, server strings,
// random names and the banned-word lists of both areas. Every file is read by the desk parser and by the VM.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "desk/bank_csv.h"
#include "desk/string_bank.h"
#include "file_checks.h"
#include "sample_data.h"

namespace shipdata::data_test::presentation {
namespace {

// Adds the array part and the keyed part, so the result does not depend on how the keys are
// stored. The tests use it on a record too, where it gives the number of columns written.
std::size_t Count(const Value& ds) {
  return ds.as_table()->array().size() + ds.as_table()->entries().size();
}

// The top-level text keys in the order the tool-layout file writes them.
std::vector<std::string> FileKeys(const std::string& text) {
  // The order is taken from the raw text because the parsed table does not promise it; the tests
  // compare it with an expected list or check that it is sorted.
  std::vector<std::string> keys;
  std::size_t at = 0;
  const std::string lead = "\r\n    ";
  while ((at = text.find(lead, at)) != std::string::npos) {
    at += lead.size();
    std::size_t end = text.find(" = {\r\n", at);
    std::size_t eol = text.find('\r', at);
    // A line counts as a key only if its opening brace stands on the same line, before the
    // carriage return, and the key begins right after four spaces. A deeper line has a fifth space
    // there and is passed over.
    if (end != std::string::npos && end < eol && text[at] != ' ') keys.push_back(text.substr(at, end - at));
  }
  return keys;
}

// Expects a table whose entries all have text keys. Callers sort the result before comparing it,
// since the entries need not come in file order.
std::vector<std::string> TextKeys(const Value& ds) {
  std::vector<std::string> keys;
  for (const auto& [k, v] : ds.as_table()->entries()) keys.push_back(k.as_text());
  return keys;
}

// ---- Sound and presentation presets

TEST(Presets, EventSoundsAndTheirTexts) {
  // The expected list is built in id order: 42 names written out for ids 1 to 42, 28 login voice
  // lines for 43 to 70, and a last one for 71.
  Value ds = LoadedDataset("EventSoundCfg");
  std::vector<std::string> sounds = {
      "ui_mission_finish", "ui_phase_finish", "ui_buy", "ui_sold", "ui_close", "ui_error", "ui_openbag",
      "ui_normal_click1", "other_levelup", "other_bianshen", "other_logo_dragon", "other_weimian_in",
      "other_weimian_out", "other_qianghua", "ui_itemselect", "ui_dimix", "ui_diput", "other_creat",
      "PVP_Count_05", "PVP_Count_04", "PVP_Count_03", "PVP_Count_02", "PVP_Count_01", "pvp_lose", "pvp_success",
      "PVP_Battle_START", "PVP_Time_Over", "ui_message", "bagfull", "intro", "needmana", "ph", "pht",
      "other_bianshenback", "welcome", "welcomeback", "ui_newmountget", "ui_newmountstar", "card_cancel",
      "login_wiz_sound1", "card_page", "login_cardbreak"};
  struct Run { int from, to; std::string voice; };
  // Each run numbers its sounds from 1 again, so id 49, the first of the second run, is
  // login_loli_sound1.
  const std::vector<Run> runs = {{43, 48, "pal"}, {49, 55, "loli"}, {56, 63, "wiz"}, {64, 70, "ass"}};
  for (const Run& r : runs)
    for (int id = r.from; id <= r.to; ++id) sounds.push_back("login_" + r.voice + "_sound" + std::to_string(id - r.from + 1));
  // Id 71 plays the same sound as id 28, so a sound name is not a key in this table.
  sounds.push_back("ui_message");
  // Guards the lookups sounds[id - 1] below against a list that was edited to another length.
  ASSERT_EQ(sounds.size(), 71u);
  ASSERT_EQ(Count(ds), 71u);
  for (int id = 1; id <= 71; ++id) {
    EXPECT_EQ(Text(ds, "[" + std::to_string(id) + "].sound"), sounds[id - 1]) << id;
    EXPECT_FALSE(Text(ds, "[" + std::to_string(id) + "].desc").empty()) << id;
  }
  // One text per run of login voice lines, a different one for each run, and id 40 its own.
  std::set<std::string> run_texts;
  for (const Run& r : runs) {
    std::string first = Text(ds, "[" + std::to_string(r.from) + "].desc");
    for (int id = r.from; id <= r.to; ++id) EXPECT_EQ(Text(ds, "[" + std::to_string(id) + "].desc"), first) << id;
    run_texts.insert(first);
  }
  // Each run adds one text, so four texts in the set mean that no two runs share one.
  EXPECT_EQ(run_texts.size(), 4u);
  // Id 40 plays login_wiz_sound1, as does id 56 in the third run, yet its text differs from that
  // of the run.
  EXPECT_FALSE(run_texts.count(Text(ds, "[40].desc")));
}

// The list position gives the key, so a row must keep its place. Rows 2 and 3 have no sound and
// read as empty text.
TEST(Presets, UiSoundsWriteTheirColumnsInTheGivenOrder) {
  Value ds = LoadedDataset("UiSoundCfg");
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"Close", "ui_close"}, {"Skill", ""}, {"Normal", ""}, {"Help", "ui_message"}, {"Open", "ui_open"},
      {"Change", "ui_open"}, {"OpenBag", "ui_openbag"}, {"Add", "ui_add"}, {"Dimax", "ui_dimix"},
      {"Buy", "ui_buy"}, {"Sold", "ui_sold"}, {"Diput", "ui_diput"}, {"ItemSelect", "ui_itemselect"},
      {"ItemClick1", "ui_normal_click1"}, {"ItemClick2", "ui_normal_click2"}, {"ItemClick3", "ui_normal_click3"},
      {"ItemClick4", "ui_normal_click4"}, {"Message", "ui_message"}, {"No", "ui_no"}, {"Yes", "ui_yes"},
      {"changeclass", "ui_changeclass"}, {"error", "ui_error"}, {"mission_finish", "ui_mission_finish"},
      {"newmountget", "ui_newmountget"}, {"newmountstar", "ui_newmountstar"}, {"phase_finish", "ui_phase_finish"},
      {"cark_click", "card_click"}};
  ASSERT_EQ(Count(ds), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::string at = "[" + std::to_string(i + 1) + "]";
    EXPECT_EQ(Text(ds, at + ".uiType"), rows[i].first) << at;
    EXPECT_EQ(Text(ds, at + ".sound"), rows[i].second) << at;
    EXPECT_EQ(Text(ds, at + ".desc"), "") << at;
    // Text reads as empty whether the column is written or not; At tells the two apart. Row 1
    // writes the empty desc and all later rows leave it out.
    EXPECT_EQ(At(ds, at + ".desc").is_nil(), i > 0) << "desc is written in row 1 only";
  }
  EXPECT_TRUE(At(ds, "[2].sound").is_nil());
  EXPECT_TRUE(At(ds, "[3].sound").is_nil());
  const std::string text = DatasetFileText("UiSoundCfg");
  EXPECT_EQ(FirstRecordColumns(text), (std::vector<std::string>{"sound", "uiType", "desc"}));
  EXPECT_TRUE(IsAscii(text));
}

// The values are compared one by one, and then the first 39 presets are measured against a regular
// grid to find which ones leave it.
TEST(Presets, CameraShakesFollowTheGridButFourPresets) {
  Value ds = LoadedDataset("camera_shake");
  struct Shake { int type; double time, power; };
  const std::vector<Shake> given = {
      {0, 0.4, 0.45}, {1, 0.2, 0.45}, {2, 0.2, 0.45}, {0, 0.5, 0.45}, {1, 0.3, 0.45}, {2, 0.3, 0.45},
      {0, 0.4, 0.45}, {1, 0.4, 0.45}, {2, 0.4, 0.45}, {0, 0.5, 0.3}, {1, 0.5, 0.3}, {2, 0.5, 0.45},
      {0, 0.2, 1.05}, {1, 0.2, 1.05}, {2, 0.2, 1.05}, {0, 0.3, 1.05}, {1, 0.3, 1.05}, {2, 0.3, 1.05},
      {0, 0.4, 1.05}, {1, 0.4, 1.05}, {2, 0.4, 1.05}, {0, 0.5, 1.05}, {1, 0.5, 1.05}, {2, 0.5, 1.05},
      {0, 0.2, 1.5}, {1, 0.2, 1.5}, {2, 0.2, 1.5}, {0, 0.3, 1.5}, {1, 0.3, 1.5}, {2, 0.3, 1.5},
      {0, 0.4, 1.5}, {1, 0.4, 1.5}, {2, 0.4, 1.5}, {0, 0.5, 1.5}, {1, 0.5, 1.5}, {2, 0.5, 1.5},
      {0, 1, 1.5}, {1, 1, 1.5}, {2, 1, 1.5}, {1, 3, 0.225}, {0, 2, 0.75}, {0, 0.8, 2}};
  ASSERT_EQ(Count(ds), 42u);
  std::set<int> off_grid;
  for (int id = 1; id <= 42; ++id) {
    std::string at = "[" + std::to_string(id) + "]";
    const Shake& s = given[id - 1];
    EXPECT_EQ(Num(ds, at + ".shake_type"), s.type) << at;
    EXPECT_EQ(Num(ds, at + ".shake_time"), s.time) << at;
    EXPECT_EQ(Num(ds, at + ".shake_power"), s.power) << at;
    // Preset 40 uses wave 1 and preset 41 uses wave 2; the others have none.
    EXPECT_EQ(Num(ds, at + ".use_wave"), id == 40 ? 1 : id == 41 ? 2 : 0) << at;
    // Presets 40 to 42 stand after the grid and are held by their given values alone.
    if (id > 39) continue;
    // The grid: threes of types 0, 1, 2 stepping through the times at one power.
    int three = (id - 1) / 3;
    // The times run 0.2, 0.3, 0.4, 0.5 and start again with each power. Preset 14 has three = 4,
    // so it wants 0.2 s and power 1.05; presets 37 to 39 break the cycle with 1 s.
    double time = id > 36 ? 1 : 0.2 + 0.1 * (three % 4);
    double power = id <= 12 ? 0.45 : id <= 24 ? 1.05 : 1.5;
    // The time needs a tolerance because 0.2 + 0.1 is not the double nearest to 0.3. The powers
    // are the same literals on both sides and can be compared exactly.
    bool on = s.type == (id - 1) % 3 && std::abs(s.time - time) < 1e-9 && s.power == power;
    if (!on) off_grid.insert(id);
  }
  // Presets 1 and 4 differ in time (0.4 for 0.2 and 0.5 for 0.3), presets 10 and 11 in power (0.3
  // for 0.45). Putting one of them on the grid fails here as surely as moving another off it.
  EXPECT_EQ(off_grid, (std::set<int>{1, 4, 10, 11}));
  EXPECT_EQ(FirstRecordColumns(DatasetFileText("camera_shake")),
            (std::vector<std::string>{"shake_type", "shake_time", "shake_power", "use_wave"}));
  const std::string cls = ReaderClassText("camera_shake");
  for (const char* m : {"private float m_shake_power", "private float m_shake_time", "private int m_shake_type = 0;",
                        "private int m_use_wave = 0;", "public partial class CameraShake {"})
    EXPECT_NE(cls.find(m), std::string::npos) << m;
}

// Colours are given as red, green, blue in id order. Repeated colours are meant to be there: 7 and
// 9 are equal, as are 1 and 34.
TEST(Presets, ColoursAndTheGreyRamp) {
  Value ds = LoadedDataset("color");
  const std::vector<std::vector<int>> given = {
      {230, 10, 10}, {10, 10, 10}, {240, 240, 240}, {20, 240, 20}, {20, 60, 240}, {200, 20, 200},
      {255, 140, 20}, {250, 30, 30}, {255, 140, 20}, {230, 230, 20}, {100, 240, 20}, {20, 240, 240},
      {97, 178, 231}, {181, 66, 242}, {75, 65, 120}, {30, 120, 60}, {135, 175, 10}, {240, 230, 60},
      {180, 8, 28}, {240, 240, 240}, {205, 205, 205}, {180, 180, 180}, {155, 155, 155}, {130, 130, 130},
      {105, 105, 105}, {80, 80, 80}, {55, 55, 55}, {30, 30, 30}, {15, 15, 15}, {230, 230, 20},
      {204, 124, 255}, {74, 187, 247}, {0, 201, 78}, {230, 10, 10}, {0, 0, 0}};
  ASSERT_EQ(Count(ds), 35u);
  for (int id = 1; id <= 35; ++id) {
    std::string at = "[" + std::to_string(id) + "]";
    EXPECT_EQ(Num(ds, at + ".red"), given[id - 1][0]) << at;
    EXPECT_EQ(Num(ds, at + ".green"), given[id - 1][1]) << at;
    EXPECT_EQ(Num(ds, at + ".blue"), given[id - 1][2]) << at;
  }
  // A channel of 0 is left out of its record, so colour 33 has no red.
  EXPECT_TRUE(At(ds, "[33].red").is_nil());
  // Black has three zero channels, which leaves the record of colour 35 with no columns at all;
  // the record itself must still exist to be counted.
  EXPECT_EQ(Count(At(ds, "[35]")), 0u);
  // Colours 20 to 29 are greys, with three equal channels, and each is darker than the one before,
  // from 240 down to 15.
  for (int id = 20; id <= 29; ++id) {
    std::string at = "[" + std::to_string(id) + "]";
    EXPECT_TRUE(Num(ds, at + ".red") == Num(ds, at + ".green") && Num(ds, at + ".green") == Num(ds, at + ".blue")) << at;
    if (id > 20) {
      EXPECT_LT(Num(ds, at + ".red"), Num(ds, "[" + std::to_string(id - 1) + "].red")) << at;
    }
  }
  EXPECT_EQ(Num(ds, "[20].red"), 240);
  EXPECT_EQ(Num(ds, "[29].red"), 15);
  EXPECT_TRUE(IsAscii(DatasetFileText("color")));
  // The dataset is tested as a table but is not exported, so the list must not name it.
  for (const desk::ExportCall& call : desk::ExportList()) EXPECT_NE(call.dataset, "color");
}

TEST(Presets, FeedbackCategoriesAndTheirClass) {
  Value ds = LoadedDataset("UserFeedbackType");
  ASSERT_EQ(Count(ds), 2u);
  EXPECT_NE(Text(ds, "[1].Desc"), Text(ds, "[2].Desc"));
  // The export list test expects gc_cache to be set for this dataset, and its reader class uses
  // DataCacheLit; mainMenu shows the same pairing.
  EXPECT_NE(ReaderClassText("UserFeedbackType").find("DataCacheLit<int, UserFeedbackType>"), std::string::npos);
}

// Each dataset must appear in the list exactly once with these names and flags. The class name can
// differ from the dataset name, as help becomes HelpText and camera_shake becomes CameraShake.
TEST(Presets, TheExportListReadsTheTablesAsTheyAreMeant) {
  struct Expected { const char* dataset; const char* class_name; bool contain_id, need_cache, gc_cache; };
  const std::vector<Expected> expected = {
      {"EventSoundCfg", "EventSoundCfg", true, true, false}, {"UiSoundCfg", "UiSoundCfg", true, true, false},
      {"camera_shake", "CameraShake", true, true, false}, {"UserFeedbackType", "UserFeedbackType", true, true, true},
      {"help", "HelpText", true, true, false}, {"PanelHelp", "PanelHelp", true, true, false},
      {"guide", "Guide", true, true, false}, {"Accessresources", "Accessresources", true, true, false},
      {"ImprovePower", "ImprovePower", true, true, false}, {"Notification", "Notification", true, true, false},
      {"mainMenu", "MainMenu", true, true, true}, {"newplayer_Story", "Newplayer_Story", true, true, false},
      {"serverstrings", "ServerStrings", true, true, false}, {"rndname", "RndName", false, false, false},
      {"offstringingame", "Offstringingame", false, true, false}, {"offstringlogin", "Offstringlogin", true, true, false}};
  for (const Expected& e : expected) {
    int calls = 0;
    for (const desk::ExportCall& call : desk::ExportList()) {
      // The whole list is walked for each expected row, so a second call for the same dataset is
      // found and counted instead of being passed over.
      if (call.dataset != e.dataset) continue;
      ++calls;
      EXPECT_EQ(call.class_name, e.class_name) << e.dataset;
      EXPECT_EQ(call.contain_id, e.contain_id) << e.dataset;
      EXPECT_EQ(call.need_cache, e.need_cache) << e.dataset;
      EXPECT_EQ(call.gc_cache, e.gc_cache) << e.dataset;
      // Both sides are true for every dataset but guide, so guide must trim columns and the others
      // must not.
      EXPECT_EQ(call.trimmed_columns.empty(), std::string(e.dataset) != "guide") << e.dataset;
    }
    EXPECT_EQ(calls, 1) << e.dataset;
  }
}

// ---- Help, guide and menu texts

const std::vector<std::string> kTopics = {
    "activeskill", "addbag", "attribute", "attributeandbag", "autopotion", "autoskill", "autouseitem", "bag",
    "bagfunction", "bagtype", "baoshi", "baoshihecheng", "baoshixiangqian", "baoshixitong", "baseattribute",
    "bestteam", "cangku", "chengjiu", "chengjiubang", "chengzhangshangcheng", "chongwubang", "chongwujineng",
    "chongwuyuanzheng", "chongxin", "chongzhijiangli", "coin", "dailytask", "damageattribute", "darkness",
    "darknessshop", "dazao", "duijue", "duobaoqibing", "equip", "equipandbag", "equipbagexplain", "exchange",
    "expansionattribute", "fenjie", "findres", "friends", "fuben", "fubenbangzhu", "fubencishu", "fubengensui",
    "fubennandu", "fubentiaozhan", "gembag", "gold", "gonggao", "hongbao", "hongbaofasong", "hongbaojilu",
    "hunliyuyue", "huodong", "ingot", "intensify", "introduceattribute", "introducemurder", "introducerole",
    "itembag", "jiehun", "jiehunxitong", "jifenshangcheng", "jjc", "juedouchang", "juexing", "juexingkapian",
    "juntuan", "juntuanfuli", "juntuanguanli", "kcuffriends", "kuafuzhanc", "kuaijiezudui", "liehen", "lihun",
    "linghunhuoban", "mail", "mission", "mount", "mountattribute", "mounteq", "mountjl", "mountoverview",
    "mountskill", "mountsurface", "mountup", "mountzz", "myfriends", "mymail", "passiveskill", "pattern",
    "petpvp", "pvpmode", "qiandao", "qingyuan", "ranking", "rankinglevel", "rankingmoney", "ranks", "recover",
    "recycle", "renwu", "ronglian", "rongyuzhuangbei", "rune", "saodang", "sellonekey", "shangcheng", "shapan",
    "shenqi", "shijieditu", "shizhuang", "shop", "skill", "sofriends", "tanbao", "target", "tianfujineng",
    "tofriends", "transaction", "undefine", "waiguanshangcheng", "wanfa", "wings", "woyaobianqiang", "xilian",
    "yongzheshilian", "youhuishangcheng", "youmail", "zhanlibang", "zhaomu", "zhuangbeiduihuan", "zhudirenwu"};

// The keys are checked twice: sorted from the parsed table, which shows that the set is right, and
// in file order, which shows that the file itself is written in byte order.
TEST(HelpTexts, TopicsInByteOrderWithTheirLanguageColumns) {
  Value ds = LoadedDataset("help");
  ASSERT_EQ(kTopics.size(), 134u);
  std::vector<std::string> keys = TextKeys(ds);
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, kTopics);
  EXPECT_EQ(FileKeys(DatasetFileText("help")), kTopics);
  for (const std::string& t : kTopics) {
    std::string at = "[\"" + t + "\"]";
    EXPECT_FALSE(Text(ds, at + ".chinese").empty()) << t;
    for (const char* lang : {"english", "korean", "traditional"}) {
      // The first topic, activeskill, writes all three language columns although they are empty.
      // After it a column appears only where it holds a text, which is the case for the english of
      // undefine alone.
      EXPECT_EQ(At(ds, at + "." + lang).is_nil(), t != "activeskill" && !(t == "undefine" && std::string(lang) == "english")) << t << lang;
      EXPECT_EQ(Text(ds, at + "." + lang), t == "undefine" && std::string(lang) == "english" ? "undefine" : "") << t;
    }
  }
  // Some topics have the same Chinese text under two keys, so changing one means changing the
  // other.
  EXPECT_EQ(Text(ds, "[\"mission\"].chinese"), Text(ds, "[\"renwu\"].chinese"));
  EXPECT_EQ(Text(ds, "[\"recover\"].chinese"), Text(ds, "[\"recycle\"].chinese"));
  // These topics are held to one given text reference each, an @ followed by a number, rather than
  // just to being filled.
  const std::map<std::string, std::string> linked = {
      {"darkness", "@350463"}, {"duijue", "@282998"}, {"kuafuzhanc", "@215999"}, {"juedouchang", "@341597"},
      {"shapan", "@257955"}, {"yongzheshilian", "@229383"}, {"jjc", "@384241"}, {"liehen", "@67181"}};
  for (const auto& [topic, ref] : linked) EXPECT_EQ(Text(ds, "[\"" + topic + "\"].chinese"), ref) << topic;
  EXPECT_EQ(ReaderClassText("help").find("private int m_id"), std::string::npos);
}

// Each panel maps to a help topic or to none. The rows are in file order, and the counts at the
// end pin how the two tables overlap.
TEST(HelpTexts, PanelHelpNamesItsTopics) {
  Value ds = LoadedDataset("PanelHelp");
  Value help = ParsedDataset("help");
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"achievementpanel", "chengjiu"}, {"bravetrialspanel", "yongzheshilian"}, {"bussypanel", "transaction"},
      {"bussyselectitempanel", "sellonekey"}, {"characterattribute", "attributeandbag"}, {"checkinpanel", "huodong"},
      {"copypanel", "fuben"}, {"dailyactivepanel", "dailytask"}, {"darkness", "darkness"}, {"diamondpanel", "baoshi"},
      {"epicmisspanel", ""}, {"equipresolve", "fenjie"}, {"fashionpanel", "shizhuang"},
      {"fixedequipexchangepanel", "zhuangbeiduihuan"}, {"friendspanel", "friends"}, {"guildbidpanel", "bestteam"},
      {"guildlistpanel", "zhaomu"}, {"guildpanel", "juntuan"}, {"honordrespanel", "rongyuzhuangbei"},
      {"improveequippanel", "intensify"}, {"improvforcepanel", "woyaobianqiang"}, {"mailpanel", "mail"},
      {"mandppanel", "mount"}, {"missionlogpanel", "renwu"}, {"missionlogpanel1", "renwu"}, {"noticepanel", "gonggao"},
      {"npcshoppanel", ""}, {"partnerpanel", "linghunhuoban"}, {"petactivitypanel", "chongwuyuanzheng"},
      {"petpanel", ""}, {"rankpanel", "ranking"}, {"rechargeactivitypanel", "chongzhijiangli"},
      {"redenvelopepanel", "hongbao"}, {"remoteplayerattribute", ""}, {"resexchangepanel", "exchange"},
      {"resourcemakepanel", "dazao"}, {"rideablepetskilluppanel", "chongwujineng"}, {"riftpanel", "liehen"},
      {"runepanel", "rune"}, {"shoppanel", "shangcheng"}, {"skillpanel", "skill"}, {"storagepanel", "cangku"},
      {"teampanel", "ranks"}, {"transformcardpanel", "juexingkapian"}, {"transformnewpanel", "juexingkapian"},
      {"weaponimprovepanel", "shenqi"}, {"weddingbookingpanel", "hunliyuyue"}, {"weddingringpanel", "jiehun"},
      {"welfarepanel", "qiandao"}, {"wing", "wings"}, {"worldmappanel", "shijieditu"}};
  ASSERT_EQ(rows.size(), 51u);
  std::vector<std::string> panels;
  for (const auto& r : rows) panels.push_back(r.first);
  EXPECT_EQ(FileKeys(DatasetFileText("PanelHelp")), panels);
  ASSERT_EQ(Count(ds), 51u);
  std::set<std::string> topics;
  int without = 0, with = 0, same = 0;
  for (const auto& [panel, topic] : rows) {
    std::string at = "[\"" + panel + "\"]";
    EXPECT_EQ(Text(ds, at + ".help"), topic) << panel;
    EXPECT_FALSE(Text(ds, at + ".tesk").empty()) << panel;
    if (topic.empty()) {
      ++without;
      // The four panels without a topic have nothing to look up in help, but they still need a
      // tesk text, which is checked before this.
      continue;
    }
    ++with;
    topics.insert(topic);
    EXPECT_FALSE(At(help, "[\"" + topic + "\"]").is_nil()) << topic;
    // A panel may repeat the text of its topic or have its own, so this counts the equal ones
    // instead of requiring them.
    if (Text(ds, at + ".tesk") == Text(help, "[\"" + topic + "\"].chinese")) ++same;
  }
  // 47 panels have a topic but only 45 topics are named, since renwu and juexingkapian each serve
  // two panels.
  EXPECT_EQ(topics.size(), 45u);
  EXPECT_EQ(without, 4);
  EXPECT_EQ(with, 47);
  EXPECT_EQ(same, 32);
  EXPECT_EQ(Text(ds, "[\"darkness\"].tesk"), "@350463");
  EXPECT_EQ(Text(ds, "[\"bravetrialspanel\"].tesk"), "@229383");
  EXPECT_EQ(Text(ds, "[\"riftpanel\"].tesk"), "@67181");
}

// The six steps share most columns, so those are compared with one value; parameter_1 and time
// come from the lists, indexed by step - 1.
TEST(HelpTexts, GuideStepsAndTheColumnsTheExportTrims) {
  Value ds = LoadedDataset("guide");
  const std::vector<int> parameter = {6001, 6003, 6005, 6006, 6010, 101};
  const std::vector<int> time = {3, 3, 1, 1, 1, 0};
  ASSERT_EQ(Count(ds), 6u);
  for (int step = 1; step <= 6; ++step) {
    std::string at = "[" + std::to_string(step) + "]";
    EXPECT_EQ(Num(ds, at + ".parameter_1"), parameter[step - 1]) << at;
    EXPECT_EQ(Num(ds, at + ".time"), time[step - 1]) << at;
    for (const char* c : {"UiAndItem", "finish_type", "pull_over", "trigger"}) EXPECT_EQ(Num(ds, at + "." + c), 1) << at << c;
    EXPECT_EQ(Num(ds, at + ".guidetype"), 2) << at;
    EXPECT_EQ(Text(ds, at + ".help_text2"), "@375322") << at;
    EXPECT_EQ(Text(ds, at + ".parameter_3"), "TraceMissionPanel") << at;
    EXPECT_EQ(Text(ds, at + ".parameter_4"), "Offset") << at;
    EXPECT_EQ(Text(ds, at + ".parameter_5"), "TraceButton") << at;
    for (const char* c : {"colse", "finish_parameter", "next"}) {
      EXPECT_EQ(Num(ds, at + "." + c), 0) << at << c;
      // Step 1 writes these three zeros and the later steps leave them out, so Num gives 0 for all
      // six while At finds the field just once.
      EXPECT_EQ(At(ds, at + "." + c).is_nil(), step > 1) << at << c;
    }
    for (const char* c : {"beizhu", "help_text"}) EXPECT_FALSE(Text(ds, at + "." + c).empty()) << at << c;
  }
  // The time of step 6 is 0, which this record does not write.
  EXPECT_TRUE(At(ds, "[6].time").is_nil());
  const std::string cls = ReaderClassText("guide");
  EXPECT_NE(cls.find("public partial class Guide {"), std::string::npos);
  // The semicolon in "help_text;" matters: without it the search would also hit m_help_text2,
  // which the class keeps, as the next check shows.
  for (const char* c : {"beizhu", "help_text;", "parameter_2", "ShowHp"}) EXPECT_EQ(cls.find(c), std::string::npos) << c;
  EXPECT_NE(cls.find("private string m_help_text2"), std::string::npos);
}

// Both tables have a Relation_UI column in a different form: a list of two numbers in
// Accessresources and a single number in ImprovePower.
TEST(HelpTexts, ResourceAndGetStrongerEntries) {
  Value ar = LoadedDataset("Accessresources");
  const std::vector<std::vector<int>> entries = {{2, 20, 2999}, {1, 22, 17}, {6, 29, 0}, {3, 30, 0},
                                                 {5, 22, 8},    {4, 15, 0},  {9, 22, 16}, {7, 20, 2999}};
  ASSERT_EQ(Count(ar), 8u);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    std::string at = "[" + std::to_string(i + 1) + "]";
    EXPECT_EQ(Num(ar, at + ".Type_id"), entries[i][0]) << at;
    EXPECT_EQ(Numbers(ar, at + ".Relation_UI"), (std::vector<double>{double(entries[i][1]), double(entries[i][2])})) << at;
    EXPECT_EQ(Num(ar, at + ".Type"), 1) << at;
    EXPECT_EQ(Num(ar, at + ".Number_display"), 1) << at;
    // new_rule is 0 in every entry, and the first entry alone writes it.
    EXPECT_EQ(At(ar, at + ".new_rule").is_nil(), i > 0) << at;
    EXPECT_EQ(Num(ar, at + ".new_rule"), 0) << at;
    for (const char* c : {"name", "Description_1", "Description_2"}) EXPECT_FALSE(Text(ar, at + "." + c).empty()) << at << c;
  }
  EXPECT_NE(ReaderClassText("Accessresources").find("AccessresourcesEx.onLoadComplexField_Relation_UI"), std::string::npos);

  Value ip = LoadedDataset("ImprovePower");
  struct Entry { int jump; std::vector<double> params; int icon; };
  const std::vector<Entry> given = {{36, {10, 10, 70}, 437}, {36, {3, 1, 4}, 438},  {9, {1, 1, 70}, 439},
                                    {18, {1, 1, 40}, 435},  {13, {1, 1, 10}, 428}, {5, {3, 1, 4}, 429},
                                    {5, {1, 1, 55}, 431},   {5, {1, 1, 55}, 430},  {34, {1, 1, 70}, 436},
                                    {34, {1, 1, 20}, 436},  {42, {1, 1, 101}, 368}};
  ASSERT_EQ(Count(ip), 11u);
  for (std::size_t i = 0; i < given.size(); ++i) {
    std::string at = "[" + std::to_string(i + 1) + "]";
    // Unlike the tables that leave out zeros or empty columns after the first row, every entry
    // here writes all seven.
    EXPECT_EQ(Count(At(ip, at)), 7u) << at << " writes all seven columns";
    // Type repeats the key of the entry, so inserting an entry means renumbering Type as well.
    EXPECT_EQ(Num(ip, at + ".Type"), double(i + 1)) << at;
    // Checked before the value, because the column has to be a plain number here and not a table
    // with one element.
    EXPECT_TRUE(At(ip, at + ".Relation_UI").is_number()) << at << ": a bare UiJumpId";
    EXPECT_EQ(Num(ip, at + ".Relation_UI"), given[i].jump) << at;
    EXPECT_EQ(Numbers(ip, at + ".allParameter"), given[i].params) << at;
    EXPECT_EQ(Num(ip, at + ".icon"), given[i].icon) << at;
    EXPECT_EQ(Num(ip, at + ".parameterType"), 1) << at;
  }
  Value panel = ParsedDataset("PanelHelp");
  Value help = ParsedDataset("help");
  // Three names must read the same as texts in PanelHelp and help, so those tables cannot be
  // reworded alone.
  EXPECT_EQ(Text(ip, "[3].name"), Text(panel, "[\"improveequippanel\"].tesk"));
  EXPECT_EQ(Text(ip, "[5].name"), Text(help, "[\"baoshixiangqian\"].chinese"));
  EXPECT_EQ(Text(ip, "[11].name"), Text(help, "[\"wings\"].chinese"));
  EXPECT_NE(ReaderClassText("ImprovePower").find("onLoadComplexField_allParameter"), std::string::npos);
}

// The expected records are laid out by activity, one put for each title and time, while the table
// is in weekday order. The loop then checks both the values and that order.
TEST(HelpTexts, RemindersStandInWeekdayOrderWithOneBodyPerTitle) {
  Value ds = LoadedDataset("Notification");
  struct Reminder { std::string title, desc, time, param; int type; };
  std::vector<Reminder> given(23);
  // Each pair is a weekday and a record number counted from 1. put("@350463", ...) with {"2", 6}
  // fills given[5], so one call can spread an activity over the week. The calls fill records 1 to
  // 22.
  auto put = [&](const char* title, const char* desc, const char* time, std::vector<std::pair<const char*, int>> at) {
    for (auto [param, record] : at) given[record - 1] = {title, desc, time, param, 6};
  };
  put("@350463", "@87059", "11_55", {{"1", 1}, {"2", 6}, {"7", 20}});
  put("@422349", "@122279", "10_55", {{"1", 2}, {"2", 5}, {"5", 13}, {"6", 16}, {"7", 19}});
  put("@422349", "@122279", "21_55", {{"3", 8}, {"4", 12}});
  put("@423911", "@131599", "20_35", {{"1", 3}, {"2", 7}, {"3", 10}, {"5", 14}, {"6", 17}, {"7", 21}});
  put("@215999", "@195105", "20_55", {{"1", 4}, {"3", 11}, {"5", 15}, {"7", 22}});
  put("@521699", "@510110", "19_55", {{"3", 9}});
  put("@421283", "@162842", "09_55", {{"6", 18}});
  // The last record is of another kind: its param is a date in place of a weekday, its type is 0,
  // and title and desc are the same reference.
  given[22] = {"@345652", "@345652", "1_1", "2015_01_01", 0};
  ASSERT_EQ(Count(ds), 23u);
  std::map<std::string, std::string> body;
  std::string last_day = "1";
  for (int i = 1; i <= 23; ++i) {
    std::string at = "[" + std::to_string(i) + "]";
    const Reminder& r = given[i - 1];
    EXPECT_EQ(Text(ds, at + ".title"), r.title) << at;
    EXPECT_EQ(Text(ds, at + ".desc"), r.desc) << at;
    // The times and params look like numbers but must be stored as text: "1" here is a string, and
    // a bare 1 in the table would fail.
    EXPECT_TRUE(At(ds, at + ".day_time").is_text()) << at;
    EXPECT_EQ(Text(ds, at + ".day_time"), r.time) << at;
    EXPECT_TRUE(At(ds, at + ".param").is_text()) << at;
    EXPECT_EQ(Text(ds, at + ".param"), r.param) << at;
    EXPECT_EQ(Num(ds, at + ".type"), r.type) << at;
    // emplace stores the body the first time a title is seen and leaves the stored one alone
    // afterwards, so later records with that title are compared with the first body.
    auto [it, fresh] = body.emplace(r.title, r.desc);
    EXPECT_TRUE(fresh || it->second == Text(ds, at + ".desc")) << at;
    // A one-character param is a weekday. The date in record 23 is longer and stays out of the
    // order check.
    if (r.param.size() == 1) {
      // Comparing texts is enough while the days are single digits, "1" to "7". Equal days are
      // allowed, as records 1 to 4 all fall on day 1.
      EXPECT_LE(last_day, r.param) << at;
      last_day = r.param;
    }
  }
  // Type 0 is left out of the record; the comparison in the loop read it as 0.
  EXPECT_TRUE(At(ds, "[23].type").is_nil());
}

// A reminder announces what its title names: in the starting bank every body begins with its title's text, so
// a title that names an activity and the body below it read the same name.
TEST(HelpTexts, ReminderBodiesNameTheirTitle) {
  Value ds = LoadedDataset("Notification");
  desk::StringBank bank;
  std::string error;
  // The references can be resolved only through the bank, so a failed load ends the test and shows
  // the loader's message.
  ASSERT_TRUE(desk::loadStringBankCSV(SampleAreaRoot() + "/_LocaleText.csv", bank, &error)) << error;
  // Turns a reference into its bank text. A text that is no reference and a slot the bank does not
  // hold both give an empty string, so the caller has one case to check.
  auto text = [&](const std::string& ref) {
    std::optional<std::uint32_t> slot = desk::ParseTextRef(ref);
    const std::string* found = slot ? bank.Find(*slot) : nullptr;
    return found ? *found : std::string();
  };
  for (int i = 1; i <= 23; ++i) {
    std::string at = "[" + std::to_string(i) + "]";
    std::string title = text(Text(ds, at + ".title")), body = text(Text(ds, at + ".desc"));
    // An empty title must stop the test, because every body begins with the empty text and the
    // next check would pass without showing anything.
    ASSERT_FALSE(title.empty()) << at;
    // rfind with start 0 can match only at the beginning, so this is a prefix test that does not
    // search the rest of the body.
    EXPECT_EQ(body.rfind(title, 0), 0u) << at << ": " << body << " under " << title;
  }
}

// Besides the given values, two rules are checked for the menu: the parameter has to suit the
// type, and a sort may appear once for each effect.
TEST(HelpTexts, MainMenuEntriesAndStoryPages) {
  Value ds = LoadedDataset("mainMenu");
  struct Entry { std::string panel; int parameters, effect, icon, sort, type; };
  const std::vector<Entry> given = {
      {"CharacterPanel", 1, 1, 1, 1, 1},   {"CharacterPanel", 1, 50, 2, 1, 1}, {"FriendsPanel", 1, 4, 5, 1, 1},
      {"MissionLogPanel", 1, 1, 7, 13, 1}, {"MAndPPanel", 5006, 1, 8, 4, 3},  {"MailPanel", 1, 4, 9, 2, 1},
      {"SkillPanel", 1, 1, 10, 2, 1},      {"StoragePanel", 20, 1, 12, 15, 1}, {"ImprovePanel", 1501, 1, 14, 5, 2},
      {"TeamPanel", 1, 4, 16, 3, 1},       {"BussyPanel", 20, 1, 18, 14, 1},  {"ResolvePanel", 3000, 20, 33, 13, 2}};
  ASSERT_EQ(Count(ds), 12u);
  std::map<int, std::set<int>> sorts;  // effect -> the sorts seen
  // The parameters allowed for each type. A new type needs a row here, since at() throws for a key
  // that the map does not hold.
  const std::map<int, std::set<int>> parameters = {{1, {1, 20}}, {2, {1501, 3000}}, {3, {5006}}};
  for (std::size_t i = 0; i < given.size(); ++i) {
    std::string at = "[" + std::to_string(i + 1) + "]";
    const Entry& e = given[i];
    EXPECT_EQ(Text(ds, at + ".PanelType"), e.panel) << at;
    EXPECT_EQ(Num(ds, at + ".Parameters"), e.parameters) << at;
    EXPECT_EQ(Num(ds, at + ".effect"), e.effect) << at;
    EXPECT_EQ(Num(ds, at + ".icon"), e.icon) << at;
    EXPECT_EQ(Num(ds, at + ".sort"), e.sort) << at;
    EXPECT_EQ(Num(ds, at + ".type"), e.type) << at;
    EXPECT_FALSE(Text(ds, at + ".Name").empty()) << at;
    EXPECT_TRUE(parameters.at(e.type).count(e.parameters)) << at;
    // insert reports false for a value already in the set. The two CharacterPanel entries both
    // have sort 1 and pass because their effects are 1 and 50.
    EXPECT_TRUE(sorts[e.effect].insert(e.sort).second) << at << ": a sort twice for effect " << e.effect;
  }
  EXPECT_NE(ReaderClassText("mainMenu").find("DataCacheLit<int, MainMenu>"), std::string::npos);

  Value story = LoadedDataset("newplayer_Story");
  ASSERT_EQ(Count(story), 3u);
  std::set<std::string> pictures;
  for (int page = 1; page <= 3; ++page) {
    std::string at = "[" + std::to_string(page) + "]";
    EXPECT_EQ(Num(story, at + ".type"), 1) << at;
    EXPECT_FALSE(Text(story, at + ".story").empty()) << at;
    std::string picture = Text(story, at + ".picture");
    // The test for an empty text comes first so that picture[0] is a real character. A leading @
    // would make it a text reference, and a picture is named directly.
    EXPECT_TRUE(!picture.empty() && IsAscii(picture) && picture[0] != '@') << at << ": an image name";
    pictures.insert(picture);
  }
  // Three pages and three different names, so no picture is used twice.
  EXPECT_EQ(pictures.size(), 3u);
}

// ---- Server strings, random names and banned-word lists

TEST(ServerTexts, TheGivenNamesSortFirstAndEveryIdIsOwn) {
  // The 25 given names open the file, so their position is checked along with their id. The
  // remaining strings are held by rules alone.
  Value ds = LoadedDataset("serverstrings");
  const std::vector<std::pair<std::string, int>> given = {
      {"accountWelfareMailTxt", 62}, {"activeMail_GainItem", 85}, {"activity_guoqing1", 321},
      {"activity_guoqing2", 322}, {"activity_guoqing3", 323}, {"activity_zhongqiu1", 312},
      {"activity_zhongqiu2", 313}, {"activity_zhongqiu3", 314}, {"answerPlayFirstAndLucky", 108},
      {"answerPlayLuckyPlayers", 109}, {"answerPlayStart", 107}, {"answerPlayWaitStart", 106},
      {"answerReswardFirstContent", 113}, {"answerReswardFirstNull", 111}, {"answerReswardFirstTitle", 112},
      {"answerRewardResultAll", 110}, {"arena_DapaoRefresh", 217}, {"arena_Ladder1v1_10", 101},
      {"arena_Ladder1v1_11", 102}, {"arena_Ladder1v1_5", 100}, {"arena_Ladder1v1_RankReward", 103},
      {"arena_Ladder1v1_WeekReward_Content", 105}, {"arena_Ladder1v1_WeekReward_Title", 104},
      {"arena_Lose_MailContent", 204}, {"arena_Lose_MailTitle", 203}};
  std::vector<std::string> keys = FileKeys(DatasetFileText("serverstrings"));
  // Ends the test if there are too few keys, as the loop below reads keys[i] for each of the 25
  // given names.
  ASSERT_GE(keys.size(), 25u);
  // Byte order is not number order: arena_Ladder1v1_10 and _11 come before _5, because '1' sorts
  // below '5'.
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end())) << "keys in byte order";
  // A key written twice in the file would be one entry in the table, so equal counts also rule out
  // duplicates.
  EXPECT_EQ(keys.size(), Count(ds));
  EXPECT_GE(keys.size(), 300u);
  EXPECT_LE(keys.size(), 360u);
  for (std::size_t i = 0; i < given.size(); ++i) {
    EXPECT_EQ(keys[i], given[i].first);
    EXPECT_EQ(Num(ds, "[\"" + given[i].first + "\"].id"), given[i].second) << given[i].first;
  }
  std::set<double> ids;
  for (const auto& [k, rec] : ds.as_table()->entries()) {
    // The path starts at the record itself, not at the dataset. Two strings with the same id fail
    // here, whatever their keys are.
    EXPECT_TRUE(ids.insert(Num(rec, ".id")).second) << k.as_text() << ": an id twice";
    EXPECT_FALSE(Text(rec, ".chs").empty()) << k.as_text();
    // Two columns, id and chs, and nothing else; together with the two checks above this fixes the
    // form of the record.
    EXPECT_EQ(Count(rec), 2u) << k.as_text();
  }
  const std::string cls = ReaderClassText("serverstrings");
  EXPECT_NE(cls.find("Dictionary<string, ServerStrings>"), std::string::npos);
  // Here id is a column of the record and the key is the string's name, so the class needs both
  // the dictionary by text and an int member.
  EXPECT_NE(cls.find("private int m_id = 0;"), std::string::npos) << "the message number, a member of its own";
}

// The exact number of rows is left open within a range. What is pinned is that the rows are
// numbered from 1, have three columns each, and share some texts.
TEST(ServerTexts, RandomNamePartsShareTexts) {
  Value ds = LoadedDataset("rndname");
  std::size_t rows = Count(ds);
  EXPECT_GE(rows, 190u);
  EXPECT_LE(rows, 230u);
  std::set<std::string> first, boy;
  std::map<std::string, int> girl;
  for (std::size_t i = 1; i <= rows; ++i) {
    std::string at = "[" + std::to_string(i) + "]";
    EXPECT_EQ(Count(At(ds, at)), 3u) << at;
    first.insert(Text(ds, at + ".firstname"));
    boy.insert(Text(ds, at + ".boyname"));
    // Counts how often each girlname occurs; a name not seen before starts at 0.
    ++girl[Text(ds, at + ".girlname")];
  }
  std::vector<std::string> both;
  // set_intersection needs both ranges sorted in the same order, which std::set gives.
  std::set_intersection(first.begin(), first.end(), boy.begin(), boy.end(), std::back_inserter(both));
  EXPECT_FALSE(both.empty()) << "a text that is a firstname in one row and a boyname in another";
  // Asks for at least one girlname that occurs in exactly two rows, so repeated names must be in
  // the table.
  EXPECT_TRUE(std::any_of(girl.begin(), girl.end(), [](const auto& g) { return g.second == 2; }));
  const std::string cls = ReaderClassText("rndname");
  // The export list test expects contain_id and need_cache to be false for rndname, and
  // accordingly the class has neither an id cache nor an id member.
  EXPECT_EQ(cls.find("m_idCache"), std::string::npos);
  EXPECT_EQ(cls.find("private int m_id"), std::string::npos);
}

// Every word of a list: keys 1 to `keys` without a hole, one raw `offstring` each with a byte above 127.
std::vector<std::string> Words(const Value& ds, std::size_t keys, const std::string& shown) {
  std::vector<std::string> words;
  // The count and the loop work together: if there are `keys` records and each number from 1 to
  // `keys` is found, no other key can be present.
  EXPECT_EQ(Count(ds), keys) << shown;
  for (std::size_t k = 1; k <= keys; ++k) {
    const Value& rec = ds.as_table()->get(Value(static_cast<double>(k)));
    if (!rec.is_table()) {
      // The failure is recorded and the words so far are returned, because a record that is not a
      // table cannot be read on. One hole therefore gives one message and not thousands.
      ADD_FAILURE() << shown << ": no key " << k;
      return words;
    }
    EXPECT_EQ(Count(rec), 1u) << shown << k;
    std::string w = Text(rec, ".offstring");
    EXPECT_FALSE(IsAscii(w)) << shown << k;
    // A leading @ would be a reference into the text bank; these lists hold the words themselves.
    EXPECT_NE(w[0], '@') << shown << k;
    words.push_back(w);
  }
  return words;
}

TEST(ServerTexts, BannedWordListsOfBothAreas) {
  // The number of keys is exact, while the file size may move between the two bounds.
  struct List { std::string area, name; std::size_t keys, min_bytes, max_bytes; };
  const std::vector<List> lists = {{"CHS", "offstringingame", 30385, 1800000, 2200000},
                                   {"CHS", "offstringlogin", 6761, 350000, 430000},
                                   {"XMT", "offstringingame", 859, 45000, 62000},
                                   {"XMT", "offstringlogin", 859, 45000, 62000}};
  std::map<std::string, std::vector<std::string>> words;
  for (const List& l : lists) {
    std::string text = DatasetFileText(l.name, l.area);
    EXPECT_GE(text.size(), l.min_bytes) << l.area << "/" << l.name;
    EXPECT_LE(text.size(), l.max_bytes) << l.area << "/" << l.name;
    EXPECT_NE(text.find("    [1] =\r\n    {\r\n    offstring = \""), std::string::npos) << "the upstream layout";
    // Words checks each record and hands the list back, which is kept under "area/name" for the
    // comparisons between lists below.
    words[l.area + "/" + l.name] = Words(LoadedDataset(l.name, l.area), l.keys, l.area + "/" + l.name);
  }
  // Both lists of this area hold the same 859 words in the same order, so a word added to one must
  // be added to the other at the same place.
  EXPECT_EQ(words["XMT/offstringingame"], words["XMT/offstringlogin"]);
  // Thai letters are three bytes from E0 B8 / E0 B9; Chinese ones lead with E4 to E9.
  for (const std::string& w : words["XMT/offstringlogin"]) EXPECT_EQ(static_cast<unsigned char>(w[0]), 0xE0) << w;
  // The cast is needed because char may be signed: the byte 0xE4 would then be negative and the
  // comparison would fail.
  for (const std::string& w : words["CHS/offstringlogin"]) EXPECT_GE(static_cast<unsigned char>(w[0]), 0xE4) << w;

  const std::string ingame = ReaderClassText("offstringingame");
  const std::string login = ReaderClassText("offstringlogin");
  for (const std::string* cls : {&ingame, &login})
    EXPECT_NE(cls->find("Dataset.DecodeFromUtf8( q.RawGetString( \"offstring\" ) )"), std::string::npos);
  // The two classes differ in one flag of the export list: contain_id is false for the in-game
  // list, which has no m_id, and true for the login list, which has one.
  EXPECT_EQ(ingame.find("private int m_id"), std::string::npos);
  EXPECT_NE(login.find("private int m_id = 0;"), std::string::npos);
}

// The shipped lists are the generator's output: a run into a scratch client writes the same bytes.
TEST(ServerTexts, TheWordListsAreTheGeneratorsOutput) {
  // The process id in the name keeps test runs that go on at the same time out of each other's
  // folder.
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("shipdata_wordlists_" + std::to_string(::getpid()));
  // The area folders are made before the generator starts, with the same path below the root as
  // the files are read from afterwards.
  for (const char* area : {"CHS", "XMT"}) std::filesystem::create_directories(scratch / "Assets/Shipdata/Database" / area);
  // The source folder is joined in as a string literal when the test is compiled, and lua5.1 has
  // to be found on the PATH when it runs. The scratch folder is the script's one argument.
  const std::string command = "lua5.1 " SHIPDATA_SOURCE_DIR "/tools/gen_wordlists.lua " + scratch.string();
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  for (const char* area : {"CHS", "XMT"})
    for (const char* name : {"offstringingame", "offstringlogin"}) {
      // ReadFile gives no value for a file the generator did not write; testing made first turns
      // that into a failed check instead of a read of an empty optional.
      auto made = ReadFile(scratch / "Assets/Shipdata/Database" / area / (std::string(name) + ".lua"));
      EXPECT_TRUE(made && *made == DatasetFileText(name, area)) << area << "/" << name;
    }
  std::filesystem::remove_all(scratch);
}

}  // namespace
}  // namespace shipdata::data_test::presentation
