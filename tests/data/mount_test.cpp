// The mount tables of the sample client (mount, MountSkin), and what one desk run makes of the display texts
// that the career, combat and mount tables share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/files.h"
#include "export/tool_run.h"
#include "file_checks.h"
#include "sample_data.h"

namespace shipdata::data_test::mount {
namespace {

// Key(3) gives "[3]", the first step of a path such as "[3].Speed[1]", which Num, Text and At
// follow into the table.
std::string Key(int k) { return "[" + std::to_string(k) + "]"; }

TEST(Mount, TheGivenLevelsAndTheRulesOfEveryLevel) {
  Value t = LoadedDataset("mount");
  // Without explicit keys a level's number is its position in the list, which the loops below rely
  // on.
  ASSERT_EQ(t.as_table()->entries().size(), 0u) << "a plain list";
  const auto& levels = t.as_table()->array();
  ASSERT_GT(levels.size(), 10u) << "the dataset goes on past level 10";
  // Levels 1 to 10 as given: the speed written as the decimal it is, not as a sum of steps.
  const double kSpeed[] = {1.4, 1.45, 1.5, 1.55, 1.6, 1.65, 1.7, 1.75, 1.8, 1.85};
  const double kConsume[] = {1, 1, 1, 1, 2, 2, 2, 2, 2, 4};
  const double kMoney[] = {50, 70, 95, 120, 140, 165, 190, 210, 235, 260};
  for (int lv = 1; lv <= 10; ++lv) {
    // Exact equality works because the table and the literal are the same decimal and so give the
    // same double; adding 0.05 step by step could differ in the last bit.
    EXPECT_EQ(Num(t, Key(lv) + ".Speed[1]"), kSpeed[lv - 1]) << lv;
    EXPECT_EQ(Num(t, Key(lv) + ".ConsumeNum"), kConsume[lv - 1]) << lv;
    EXPECT_EQ(Num(t, Key(lv) + ".money"), kMoney[lv - 1]) << lv;
  }
  // The loaded value cannot show how the figure is spelled, as 1.8500000000000001 would give the
  // same double. The raw text is searched instead, with its indentation and CRLF line end.
  EXPECT_NE(DatasetFileText("mount").find("            1.85,\r\n"), std::string::npos);
  EXPECT_EQ(Canon(At(t, "[1].Skill")), "0");
  EXPECT_EQ(Canon(At(t, "[1].Property")), "\"\"") << "no skill, no property text at level 1";
  EXPECT_EQ(Num(t, "[1].MountModelID"), 4);
  EXPECT_EQ(Num(t, "[5].MountModelID"), 5);
  EXPECT_EQ(Num(t, "[10].MountModelID"), 6);

  // The model is carried from level to level and so lives outside the loop: level 1 sets 4, levels
  // 2 to 4 keep it, level 5 sets 5 and level 10 sets 6, which then holds to the end.
  double model = 0;
  for (int lv = 1; lv <= static_cast<int>(levels.size()); ++lv) {
    SCOPED_TRACE("level " + std::to_string(lv));
    std::string r = Key(lv);
    EXPECT_EQ(Num(t, r + ".MountLv"), lv);
    // At level 10 the ConsumeNum is 4, so the food must be 24.
    EXPECT_EQ(Num(t, r + ".food"), 6 * Num(t, r + ".ConsumeNum"));
    EXPECT_EQ(Num(t, r + ".Speed[2]"), 0);
    // Level 1 has no level below it to compare with.
    if (lv > 1) {
      // 0.05 more a level; compared with a tolerance, the file writes each figure as its own decimal.
      EXPECT_NEAR(Num(t, r + ".Speed[1]") - Num(t, Key(lv - 1) + ".Speed[1]"), 0.05, 1e-9);
      // ConsumeNum may stay the same between levels, as it does from 1 to 4, whereas the money has
      // to rise at each step.
      EXPECT_GE(Num(t, r + ".ConsumeNum"), Num(t, Key(lv - 1) + ".ConsumeNum"));
      EXPECT_GT(Num(t, r + ".money"), Num(t, Key(lv - 1) + ".money"));
    }
    // A level without a model keeps the last one named at or below it.
    if (Num(t, r + ".MountModelID") != 0) model = Num(t, r + ".MountModelID");
    EXPECT_EQ(model, lv < 5 ? 4 : lv < 10 ? 5 : 6);
    EXPECT_FALSE(Text(t, r + ".MountName").empty());
    // There are two names in all, one for levels 1 to 9 and one from level 10 on.
    EXPECT_EQ(Text(t, r + ".MountName"), Text(t, lv < 10 ? "[1].MountName" : "[10].MountName"));
  }
  // Num reads 0 for a missing model as well as for a written 0, so only the nil check proves that
  // the column is absent.
  EXPECT_TRUE(At(t, "[2].MountModelID").is_nil()) << "levels inside a stage leave the model out";
  EXPECT_NE(Text(t, "[9].MountName"), Text(t, "[10].MountName"));
}

TEST(MountSkin, TheFourSkins) {
  Value t = LoadedDataset("MountSkin");
  ASSERT_EQ(t.as_table()->array().size(), 0u) << "explicit skin ids, no plain list";
  struct Skin {
    int id;
    double icon, scale, speed, camera_up, show_number;
  };
  // The camera_up of 0 for skin 403 stands for a missing column, which the nil check after the
  // loop confirms; for 404 the table only has to read as 0.
  const Skin kSkins[] = {{401, 81, 0.65, 1, 2, 24}, {402, 84, 0.65, 1, 2, 25}, {403, 83, 0.8, 1.5, 0, 20},
                         {404, 82, 1, 1, 0, 17}};
  for (const Skin& s : kSkins) {
    SCOPED_TRACE("skin " + std::to_string(s.id));
    std::string r = Key(s.id);
    EXPECT_EQ(Num(t, r + ".Icon"), s.icon);
    EXPECT_EQ(Num(t, r + ".model_scale"), s.scale);
    EXPECT_EQ(Num(t, r + ".playspeed"), s.speed);
    EXPECT_EQ(Num(t, r + ".camera_up"), s.camera_up);
    EXPECT_EQ(Num(t, r + ".show_number"), s.show_number);
    EXPECT_EQ(Num(t, r + ".show_type"), 1);
    EXPECT_EQ(Num(t, r + ".showout"), 1);
    for (int k = 1; k <= 6; ++k) {
      EXPECT_EQ(Num(t, r + ".Class_" + std::to_string(k)), 1) << k;
      EXPECT_EQ(Num(t, r + ".MountSlot_" + std::to_string(k)), 1) << k;
    }
    for (const char* text : {"Name", "Des", "mount_getdesc"}) { EXPECT_FALSE(Text(t, r + "." + text).empty()) << text; }
  }
  EXPECT_TRUE(At(t, "[403].camera_up").is_nil());
  // The desk run test below relies on this pair: skins 402 and 404 share a text and must end up
  // with equal TextRefs.
  EXPECT_EQ(Text(t, "[402].mount_getdesc"), Text(t, "[404].mount_getdesc"));
  EXPECT_NE(Text(t, "[401].mount_getdesc"), Text(t, "[402].mount_getdesc"));
}

// One desk run: the texts that records share become one TextRef, the others stay apart, and the files in
// the upstream layout come out byte for byte as they went in.
TEST(DeskRunTexts, SharedTextsBecomeEqualTextRefs) {
  testing::ClientCopy copy("career_mount_texts");
  const char* kUpstream[] = {"IndexGrowth", "battlepower", "comboSkill", "defRegent",
                             "fightall",    "FactionList", "RemoveSkillAffix"};
  std::vector<std::string> before;
  // The files are read before the run because the export writes to the same directory. A file that
  // cannot be read gives "" here and "?" afterwards, so one missing both times fails instead of
  // comparing equal.
  for (const char* name : kUpstream) before.push_back(ReadFile(copy.area() / (std::string(name) + ".lua")).value_or(""));
  ASSERT_EQ(testing::RunShipdata(copy.base(), {"export", copy.root().string(), "CHS"}).exit_code, 0);
  for (std::size_t i = 0; i < std::size(kUpstream); ++i)
    EXPECT_EQ(ReadFile(copy.area() / (std::string(kUpstream[i]) + ".lua")).value_or("?"), before[i]) << kUpstream[i];

  auto read = [&](const std::string& name) {
    auto text = ReadFile(copy.area() / (name + ".lua"));
    return dataset::ParseChunk(text.value_or(""), name).value;
  };
  // The length check turns away a lone "@"; what follows the sign is not examined.
  auto is_ref = [](const std::string& s) { return s.size() > 1 && s[0] == '@'; };
  Value mount = read("mount"), skins = read("MountSkin"), rune = read("rune_battlepower");
  // This asks for at least 20 levels, more than the table test itself demands.
  for (int lv = 1; lv <= 20; ++lv) { EXPECT_TRUE(is_ref(Text(mount, Key(lv) + ".MountName"))) << lv; }
  // Equal texts must give equal references and different texts different ones, so the change of
  // name between levels 9 and 10 has to survive the export.
  EXPECT_EQ(Text(mount, "[1].MountName"), Text(mount, "[9].MountName"));
  EXPECT_NE(Text(mount, "[9].MountName"), Text(mount, "[10].MountName"));
  EXPECT_EQ(Text(mount, "[10].MountName"), Text(mount, "[20].MountName"));
  EXPECT_TRUE(is_ref(Text(skins, "[402].mount_getdesc")));
  EXPECT_EQ(Text(skins, "[402].mount_getdesc"), Text(skins, "[404].mount_getdesc"));
  // In rows 7 and 9 the two fields of one record hold the same text, so sharing is also checked
  // within a record; row 8 is the counterexample with two texts.
  for (int row : {7, 9}) {
    EXPECT_TRUE(is_ref(Text(rune, Key(row) + ".desc")));
    EXPECT_EQ(Text(rune, Key(row) + ".desc"), Text(rune, Key(row) + ".minitips")) << row;
  }
  EXPECT_NE(Text(rune, "[8].desc"), Text(rune, "[8].minitips"));
}

}  // namespace
}  // namespace shipdata::data_test::mount
