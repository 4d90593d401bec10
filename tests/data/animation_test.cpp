// The careers' marked animation frames (partner_animation) over both readers: the given rows and the rules
// of every row, checked against the clip lists of the role animation event bank.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "desk/export_list.h"
#include "export/tool_run.h"
#include "anim_bank.h"
#include "file_checks.h"
#include "sample_data.h"

namespace shipdata::data_test::animation {
namespace {

// Tests the partner_animation rows against fixed values, per-row rules and the clip lists of
// RoleAnimEventBank, then the bank's raw text, and last an export run on a copied client. Row
// builds the "[id]" prefix that Num, Text and At take as a path, so a cell is read as "[1].anima".
// FamilyClips joins the two datasets by reducing the bank's models to one clip set per family
// number. Parsed values serve the checks on cells, while the file text serves those on key style,
// column order and line ends.
std::string Row(int id) { return "[" + std::to_string(id) + "]"; }

// The clip names that the bank's models of folder "player_N/" list, per N.
std::map<int, std::set<std::string>> FamilyClips() {
  // Models of one family are merged, so a clip counts as present as soon as one model of that
  // family lists it.
  std::map<int, std::set<std::string>> out;
  // std::stoi stops at the first non-digit: "player_6/player_6_100" leaves "6/player_6_100" after
  // the prefix, which gives family 6. A key with no digit straight after "player_" would make it
  // throw.
  for (const auto& [key, clips] : ShippedModelClips(SampleClientRoot()))
    if (key.starts_with("player_"))
      for (const auto& [clip, index] : clips) out[std::stoi(key.substr(7))].insert(clip);
  return out;
}

TEST(PartnerAnimation, TheGivenRows) {
  Value t = LoadedDataset("partner_animation");
  struct Given {
    int id;
    int profession;
    const char* anima;
    int number;  // 0: not given
    int all;     // 0: not given
  };
  const Given kGiven[] = {
      {1, 1, "baseattack1", 1, 42}, {2, 1, "idle", 0, 0},          {3, 1, "baseattack1", 12, 42},
      {4, 1, "baseattack1", 26, 42}, {17, 1, nullptr, 0, 0},        {18, 2, nullptr, 0, 0},
      {20, 2, nullptr, 0, 0},        {102, 6, nullptr, 0, 0},
  };
  for (const Given& g : kGiven) {
    SCOPED_TRACE(g.id);
    EXPECT_EQ(Num(t, Row(g.id) + ".profession"), g.profession);
    if (g.anima) {
      EXPECT_EQ(Text(t, Row(g.id) + ".anima"), g.anima);
    }
    // number alone switches on both checks, so a row that gives all must give number too, or its
    // length is not compared here.
    if (g.number) {
      EXPECT_EQ(Num(t, Row(g.id) + ".number"), g.number);
      EXPECT_EQ(Num(t, Row(g.id) + ".all"), g.all);
    }
  }
  // Rows 1 to 17 career 1, 18 to 20 career 2.
  for (int id = 1; id <= 20; ++id) EXPECT_EQ(Num(t, Row(id) + ".profession"), id <= 17 ? 1 : 2) << id;

  // The marked frames of a career's clip, whichever rows hold them.
  std::map<std::pair<int, std::string>, std::multiset<double>> frames;
  // A later row of the same clip overwrites the length, so this map holds the last one read. That
  // rows of a clip agree on it is checked in EveryRowKeepsTheRules.
  std::map<std::pair<int, std::string>, double> lengths;
  for (int id = 1; id <= 102; ++id) {
    std::pair<int, std::string> clip{static_cast<int>(Num(t, Row(id) + ".profession")), Text(t, Row(id) + ".anima")};
    // The multiset keeps duplicates, so two rows marking the same frame of a clip would break the
    // comparison with {1, 12, 26} below.
    frames[clip].insert(Num(t, Row(id) + ".number"));
    lengths[clip] = Num(t, Row(id) + ".all");
  }
  struct Marked {
    int career;
    const char* clip;
    std::multiset<double> frames;
    double all;
  };
  const Marked kMarked[] = {{1, "baseattack1", {1, 12, 26}, 42}, {1, "dead", {10, 38, 69}, 70}};
  for (const Marked& m : kMarked) {
    std::pair<int, std::string> clip{m.career, m.clip};
    // A clip that no row marks comes back from operator[] as an empty set, so it fails the
    // comparison instead of throwing.
    EXPECT_EQ(frames[clip], m.frames) << m.clip;
    EXPECT_EQ(lengths[clip], m.all) << m.clip;
  }
  // Frames given alone: the clip holds that frame (it may mark others).
  const Marked kHolds[] = {{2, "skillcast6", {4}, 10}, {6, "skillcast6", {35}, 40}};
  for (const Marked& m : kHolds) {
    std::pair<int, std::string> clip{m.career, m.clip};
    // Each entry of kHolds has exactly one frame, read through begin(). The count must be 1, so a
    // frame marked twice fails as well as a missing one.
    EXPECT_EQ(frames[clip].count(*m.frames.begin()), 1u) << m.career << " " << m.clip;
    EXPECT_EQ(lengths[clip], m.all) << m.career << " " << m.clip;
  }
  std::set<std::string> named;
  // The career is dropped here, so a clip name may come from the rows of whichever career uses it.
  for (const auto& [clip, marks] : frames) named.insert(clip.second);
  for (const char* clip : {"baseattack1", "baseattack2", "buff", "cast", "change", "dash_start", "dead", "idle",
                           "mountidle2", "skillcast1", "skillcast6"})
    EXPECT_EQ(named.count(clip), 1u) << clip;
}

TEST(PartnerAnimation, EveryRowKeepsTheRules) {
  const std::string text = DatasetFileText("partner_animation");
  EXPECT_EQ(FirstRecordColumns(text), (std::vector<std::string>{"profession", "anima", "number", "all"}));
  EXPECT_TRUE(IsAscii(text)) << "the localization pass leaves the file alone";
  Value t = LoadedDataset("partner_animation");
  // A record written without its key would load under the same id, so only the text can show that
  // the key is spelled out on a line of its own.
  for (int id = 1; id <= 102; ++id) EXPECT_NE(text.find("\r\n    " + Row(id) + " =\r\n"), std::string::npos) << "explicit key " << id;
  // The loop below reads ids 1 to 102, so a size of 102 leaves no room for a row outside that
  // range. A missing id shows there as profession 0.
  ASSERT_EQ(t.as_table()->size(), 102u);
  // Careers 1 to 6 use the model families 1, 4, 3, 2, 5, 6.
  const int kFamily[] = {0, 1, 4, 3, 2, 5, 6};
  std::map<int, std::set<std::string>> clips = FamilyClips();
  std::map<std::pair<double, std::string>, double> lengths;
  double career = 1;
  for (int id = 1; id <= 102; ++id) {
    SCOPED_TRACE(id);
    std::string r = Row(id);
    EXPECT_EQ(At(t, r).as_table()->size(), 4u) << "four columns, every one written";
    double p = Num(t, r + ".profession");
    std::string anima = Text(t, r + ".anima");
    double number = Num(t, r + ".number"), all = Num(t, r + ".all");
    EXPECT_GE(p, career) << "ascending careers";
    // This has to stop the test rather than just report, because p indexes kFamily further down
    // and that array ends at 6.
    ASSERT_TRUE(p >= 1 && p <= 6);
    career = p;
    EXPECT_TRUE(number >= 1 && number <= all) << number << " of " << all;
    // emplace leaves an existing entry alone, so the first row of a clip sets its length and later
    // rows are compared with it. Rows 3 and 4 of "baseattack1" are held to the 42 of row 1.
    auto [at, fresh] = lengths.emplace(std::pair{p, anima}, all);
    EXPECT_EQ(at->second, all) << "one length per career and clip: " << anima;
    EXPECT_EQ(clips[kFamily[static_cast<int>(p)]].count(anima), 1u) << anima << " in family " << kFamily[static_cast<int>(p)];
  }
  // The counter is a double because the careers in the keys of lengths are doubles; whole numbers
  // this small compare exactly.
  for (double p = 1; p <= 6; ++p) {
    bool has = false;
    for (const auto& [clip, all] : lengths) has = has || clip.first == p;
    EXPECT_TRUE(has) << "career " << p << " marks frames";
  }
}

// The bank's own form: two comment lines, the constructor with its fields in order (four blanks a level, a
// comma after every entry, animIds keys in byte order), then the trailing code exactly.
TEST(RoleAnimEventBankFile, KeepsItsOwnForm) {
  const std::string text = DatasetFileText("RoleAnimEventBank");
  std::vector<std::string> lines;
  // Splits the text at CR LF and steps over both bytes. A last line without them finds no end and
  // stops the test before npos can be used as a position.
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find("\r\n", at);
    ASSERT_NE(end, std::string::npos) << "CR LF after every line";
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  // Guards the fixed indexes 0 to 2 and the end() - 5 below.
  ASSERT_GT(lines.size(), 10u);
  EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
  EXPECT_TRUE(lines[0].starts_with("-- ") && lines[0].find("AnimEventTool") != std::string::npos) << lines[0];
  EXPECT_TRUE(lines[1].starts_with("-- ") && lines[1].find("tobrel") != std::string::npos) << lines[1];
  EXPECT_EQ(lines[2], "local bank = {");
  EXPECT_EQ(std::vector<std::string>(lines.end() - 5, lines.end()),
            (std::vector<std::string>{"}", "package.loaded[\"RoleAnimEventTool\"] = nil",
                                      "local RoleAnimEventTool = require(\"RoleAnimEventTool\")",
                                      "bank = RoleAnimEventTool.check(bank)", "return bank"}));
  std::vector<std::string> fields, model_keys;
  std::string previous_clip;
  // Starts after the line that opens the constructor and stops before the five trailing lines,
  // which were compared above.
  for (std::size_t i = 3; i + 5 < lines.size(); ++i) {
    const std::string& line = lines[i];
    SCOPED_TRACE(line);
    std::size_t indent = line.find_first_not_of(' ');
    EXPECT_EQ(indent % 4, 0u);
    EXPECT_TRUE(line.back() == ',' || line.back() == '{');
    // A line at indent 4 opens a field: "    models = {" adds "models". The deeper checks then use
    // fields.back() as the section they are in, so this must run before them.
    if (indent == 4 && line != "    },") fields.push_back(line.substr(4, line.find(' ', 4) - 4));
    if (indent == 8 && fields.back() == "models" && line != "        },") {
      EXPECT_TRUE(line.starts_with("        [\"") && line.ends_with("\"] = {"));
      model_keys.push_back(line);
    }
    // A line at indent 12 resets the order check, so clips are compared within one list only. The
    // empty string sorts before any clip name, which lets the first one pass.
    if (indent == 12) previous_clip.clear();
    if (indent == 16 && fields.back() == "models") {
      std::string clip = line.substr(16, line.find(' ', 16) - 16);
      // The comparison is strict, so a repeated clip name fails too.
      EXPECT_LT(previous_clip, clip) << "animIds keys in byte order";
      previous_clip = clip;
    }
  }
  EXPECT_EQ(fields, (std::vector<std::string>{"root", "models", "animationFiles", "animationEvents"}));
  ASSERT_GE(model_keys.size(), 2u);
  EXPECT_EQ(model_keys[0], "        [\"player_6/player_6_1\"] = {");
  EXPECT_EQ(model_keys[1], "        [\"player_6/player_6_100\"] = {");
}

// The cutscenes' first affected objects name models of the bank, and every index it names has a clip file.
TEST(RoleAnimEventBankFile, HoldsAModelForEveryCutscenesFirstObject) {
  ModelClips models = ShippedModelClips(SampleClientRoot());
  for (const char* key : {"monster/m_226", "npc/n_58", "player_1/player_1_1", "monster/m_102", "monster/m_213",
                          "monster/m_152", "monster/m_194", "monster/m_220", "monster/m_136", "npc/n_60",
                          "monster/m_195", "monster/m_140", "npc/n_10", "monster/m_185", "monster/m_184",
                          "monster/m_1", "monster/m_7", "monster/m_35", "monster/m_10", "monster/m_2"}) {
    // Must come before models[key], which would otherwise insert an empty model for a missing key.
    ASSERT_EQ(models.count(key), 1u) << key;
    EXPECT_EQ(models[key].count("idle"), 1u) << key;
  }
  for (int family = 1; family <= 6; ++family)
    EXPECT_EQ(models.count("player_" + std::to_string(family) + "/player_" + std::to_string(family) + "_1"), 1u);
}

// The desk run never loads the bank (not on the export list, left out by the localization pass), leaves both
// files as they arrived, types the reader class's fields, and changes nothing on later runs.
TEST(AnimationDeskRun, NeverLoadsTheBankAndLaterRunsChangeNothing) {
  testing::ClientCopy copy("animation_desk_run");
  // Reads the three files afresh on each call, in the order that after[0] to after[2] rely on. An
  // unreadable file becomes "?", which matches none of the expected contents.
  auto files = [&] {
    return std::vector<std::string>{ReadFile(copy.area() / "RoleAnimEventBank.lua").value_or("?"),
                                    ReadFile(copy.area() / "partner_animation.lua").value_or("?"),
                                    ReadFile(copy.classes() / "PartnerAnimation.cs").value_or("?")};
  };
  // The position is part of the check: an export call inserted before this one moves it and fails
  // the test.
  const desk::ExportCall& call = desk::ExportList().at(2);
  EXPECT_EQ(call.dataset, "partner_animation");
  EXPECT_EQ(call.class_name, "PartnerAnimation");
  EXPECT_TRUE(call.contain_id && call.need_cache && !call.gc_cache);
  for (const desk::ExportCall& c : desk::ExportList()) EXPECT_NE(c.dataset, "RoleAnimEventBank");
  testing::ToolRun first = testing::RunShipdata(copy.base(), {"export", copy.root().string(), "CHS"});
  ASSERT_EQ(first.exit_code, 0) << first.out;
  EXPECT_EQ(first.out.find("DatabaseTool.Load :RoleAnimEventBank"), std::string::npos);
  EXPECT_EQ(first.out.find("check animation events"), std::string::npos);
  // The state after the first run is the baseline, and runs 2 and 3 are both compared with it.
  std::vector<std::string> after = files();
  EXPECT_EQ(after[0], DatasetFileText("RoleAnimEventBank"));
  EXPECT_EQ(after[1], DatasetFileText("partner_animation"));
  for (const char* field : {"public int all", "public string anima", "public int number", "public int profession"})
    EXPECT_NE(after[2].find(field), std::string::npos) << field;
  for (int run = 2; run <= 3; ++run) {
    ASSERT_EQ(testing::RunShipdata(copy.base(), {"export", copy.root().string(), "CHS"}).exit_code, 0);
    EXPECT_EQ(files(), after) << "run " << run;
  }
}

}  // namespace
}  // namespace shipdata::data_test::animation
