// The pet equipment, skill and fairy tables of the sample client: petEquipment, petEquipmentLevel, petSkill,
// petSkillRoll, petfairy_level and petfairy_point.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "file_checks.h"
#include "pet_tables.h"
#include "sample_data.h"

namespace shipdata::data_test::pet_equipment {
namespace {

using pet::Key;
using pet::Keys;
using pet::Range;
using pet::Tuples;
using Triples = std::vector<std::vector<double>>;

// Piece numbers are list positions: each run of five makes one part, and quality climbs from 0 to
// 4 inside it. The columns that follow from the number are computed from it, so a moved or changed
// piece fails under its own trace.
TEST(PetEquipment, TwentyPiecesByTheirRules) {
  Value t = LoadedDataset("petEquipment");
  ASSERT_EQ(t.as_table()->entries().size(), 0u) << "a plain list";
  ASSERT_EQ(t.as_table()->array().size(), 20u);
  // One row per part, shared by its five qualities. The third number goes with the property in the
  // first: 1 for 31 and 33, 2 for 26 and 28, 30 for 18.
  const Triples kBase[4] = {{{26, 0.5, 2}, {28, 0.5, 2}},
                            {{31, 0.5, 1}, {18, 0.5, 30}},
                            {{33, 0.5, 1}, {26, 0.5, 2}},
                            {{18, 0.5, 30}, {28, 0.5, 2}}};
  for (int k = 1; k <= 20; ++k) {
    SCOPED_TRACE("piece " + std::to_string(k));
    std::string r = Key(k);
    // Counting from 0 makes the division come out right: piece 7 gives part 6 / 5 = 1 and quality
    // 6 % 5 = 1.
    int part = (k - 1) / 5, quality = (k - 1) % 5;
    EXPECT_EQ(Num(t, r + ".Parts"), part);
    EXPECT_EQ(Num(t, r + ".quality"), quality);
    // The chain of a part ends at quality 4; no piece advances into another part.
    EXPECT_EQ(Num(t, r + ".Advanced"), quality < 4 ? k + 1 : 0);
    // A part has four icons, so qualities 3 and 4 share the last one: pieces 4 and 5 both want
    // 283, and piece 6 opens part 1 at 284.
    EXPECT_EQ(Num(t, r + ".Icon"), 280 + 4 * part + std::min(quality, 3));
    EXPECT_EQ(Tuples(t, r + ".BaseProperty"), kBase[part]);
    EXPECT_FALSE(Text(t, r + ".Name").empty());
    EXPECT_FALSE(Text(t, r + ".info").empty());
  }
  // Num gave 0 for this field in the loop above, while At shows that the record does not write it.
  // Both checks are needed to pin a zero that is left out.
  EXPECT_TRUE(At(t, "[5].Advanced").is_nil());
  for (int k : {6, 11, 16}) EXPECT_TRUE(At(t, Key(k) + ".quality").is_nil()) << k;
  for (int k : {2, 3, 4, 5}) EXPECT_TRUE(At(t, Key(k) + ".Parts").is_nil()) << k;
}

// Levels 1 to 15 and 75 are compared number by number. The levels between are held by rules alone:
// element order, equal pairs, rising values and a material that does not step back.
TEST(PetEquipmentLevel, GivenLevelsAndTheRulesOfEveryLevel) {
  Value t = LoadedDataset("petEquipmentLevel");
  ASSERT_EQ(Keys(t), Range(1, 75));
  struct Row {
    int level;
    double damage, hp, defence, count;
  };
  const Row kGiven[] = {{1, 16, 482, 31, 1},     {2, 17, 517, 33, 2},     {3, 18, 555, 36, 3},
                        {4, 19, 596, 39, 4},     {5, 21, 639, 41, 5},     {6, 22, 686, 44, 6},
                        {7, 24, 736, 48, 7},     {8, 26, 790, 51, 8},     {9, 28, 847, 55, 9},
                        {10, 30, 909, 59, 11},   {11, 32, 976, 63, 12},   {12, 34, 1047, 68, 14},
                        {13, 37, 1123, 73, 16},  {14, 40, 1205, 78, 18},  {15, 43, 1293, 84, 20},
                        {75, 2131, 58526, 3816, 60}};
  for (const Row& g : kGiven) {
    std::string r = Key(g.level);
    // One damage fills properties 31 and 33 and one defence fills 26 and 28, so level 1 expects
    // 16, 16, 482, 31 and 31 in this order.
    EXPECT_EQ(Tuples(t, r + ".PropertyIndex"),
              (Triples{{31, g.damage, 0}, {33, g.damage, 0}, {18, g.hp, 0}, {26, g.defence, 0}, {28, g.defence, 0}}))
        << g.level;
    EXPECT_EQ(Tuples(t, r + ".item"), (Triples{{g.level == 75 ? 2162.0 : 2160.0, g.count}})) << g.level;
  }
  // These carry the material and count of the level before. Starting at 2160 and 0 lets level 1
  // pass through the same checks as the rest, its count of 1 being above 0.
  double material = 2160, count = 0;
  for (int lv = 1; lv <= 75; ++lv) {
    SCOPED_TRACE("level " + std::to_string(lv));
    std::string r = Key(lv);
    EXPECT_EQ(Num(t, r + ".Level"), lv);
    Triples p = Tuples(t, r + ".PropertyIndex");
    // Ends the test on a wrong size, because the lines below index five elements here and, one
    // level later, in prev.
    ASSERT_EQ(p.size(), 5u);
    const double kOrder[] = {31, 33, 18, 26, 28};
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(p[i][0], kOrder[i]);
      EXPECT_EQ(p[i][2], 0) << "mode 0";
    }
    EXPECT_EQ(p[0][1], p[1][1]) << "the damages are equal";
    EXPECT_EQ(p[3][1], p[4][1]) << "the defences are equal";
    if (lv > 1) {
      Triples prev = Tuples(t, Key(lv - 1) + ".PropertyIndex");
      // A step of 2 visits elements 0, 2 and 4. Elements 1 and 3 equal 0 and 4 by the two checks
      // above, so all five are shown to rise.
      for (int i = 0; i < 5; i += 2) EXPECT_GT(p[i][1], prev[i][1]) << "rising, element " << i;
    }
    // One material a level; the material never goes back to a lower one and its count rises within it.
    Triples item = Tuples(t, r + ".item");
    ASSERT_EQ(item.size(), 1u);
    EXPECT_GE(item[0][0], material);
    EXPECT_LE(item[0][0], 2162);
    // The count has to grow only while the material stays the same; after a change of material it
    // may start lower.
    if (item[0][0] == material) { EXPECT_GT(item[0][1], count); }
    material = item[0][0];
    count = item[0][1];
  }
}

// The ids are 1109 to 1120 and 1122 to 1181, which makes 12 + 60 = 72 records. Fourteen of them
// are compared with quoted values, then all of them with the rules, and last the file text shows
// the order in which they are written.
TEST(PetSkill, KeysInTheirRangeWithoutElevenTwentyOne) {
  Value t = LoadedDataset("petSkill");
  std::vector<double> keys = Keys(t);
  std::vector<double> want = Range(1109, 1120);
  for (double k : Range(1122, 1181)) want.push_back(k);
  // Keys sorts its result and want is built ascending, so the two can be compared as they are. An
  // extra, missing or repeated id fails here before any record is read.
  ASSERT_EQ(keys, want);
  struct Row {
    int id;
    double quality, effi, family, kind;
  };
  const Row kQuoted[] = {{1109, 0, 0.1, 1, 2},   {1110, 0, 0.1, 2, 2},   {1111, 3, 0.25, 3, 1},
                         {1112, 3, 0.25, 4, 1},  {1113, 0, 0.1, 5, 3},   {1114, 1, 0.15, 6, 1},
                         {1115, 1, 0.15, 7, 1},  {1116, 1, 0.15, 8, 1},  {1117, 2, 0.2, 9, 1},
                         {1118, 2, 0.2, 10, 3},  {1119, 1, 0.15, 11, 1}, {1120, 1, 0.15, 12, 1},
                         {1122, 0, 0.5, 13, -1}, {1181, 4, 2.5, 24, 2}};
  for (const Row& q : kQuoted) {
    std::string r = Key(q.id);
    EXPECT_EQ(Num(t, r + ".Quality"), q.quality) << q.id;
    EXPECT_EQ(Num(t, r + ".BattleEffi"), q.effi) << q.id;
    EXPECT_EQ(Num(t, r + ".PetSkillType"), q.family) << q.id;
    EXPECT_EQ(Num(t, r + ".Skilltype"), q.kind) << q.id;
  }
  // Indexed by quality: a skill of quality 3 wants 0.25, and 1181 with quality 4 wants 2.5.
  const double kEffi[] = {0.1, 0.15, 0.2, 0.25, 2.5};
  for (double k : keys) {
    SCOPED_TRACE("skill " + std::to_string(static_cast<int>(k)));
    std::string r = Key(k);
    EXPECT_EQ(Num(t, r + ".MinLv"), 1);
    EXPECT_EQ(Num(t, r + ".MaxLv"), 5);
    EXPECT_EQ(Num(t, r + ".Weight"), 2000);
    double q = Num(t, r + ".Quality");
    // q becomes an index into the five values of kEffi, so a value outside 0 to 4 must end the
    // test before the lookup.
    ASSERT_TRUE(q >= 0 && q <= 4);
    // Skill 1122 has quality 0 but holds 0.5 where the rule gives 0.1; its quoted row above covers
    // it.
    if (k != 1122) { EXPECT_EQ(Num(t, r + ".BattleEffi"), kEffi[static_cast<int>(q)]); }
    // Families 13 and 24 belong to 1122 and 1181, which are quoted above. The ids between them
    // share 14 to 23.
    if (k >= 1123 && k <= 1180) {
      EXPECT_GE(Num(t, r + ".PetSkillType"), 14);
      EXPECT_LE(Num(t, r + ".PetSkillType"), 23);
    }
    double kind = Num(t, r + ".Skilltype");
    EXPECT_TRUE(kind == 1 || kind == 2 || kind == 3 || k == 1122) << kind;
  }
  std::string text = DatasetFileText("petSkill");
  EXPECT_NE(text.find("    [1120] =\r\n    {\r\n"), std::string::npos);
  // Starting one character past the head of 1120 keeps the search from finding that head again.
  // The 13 characters compared next are four spaces, the bracketed id, a space, the equals sign
  // and the carriage return.
  std::size_t after = text.find("    [", text.find("    [1120] =") + 1);
  EXPECT_EQ(text.compare(after, 13, "    [1122] =\r"), 0) << "1122 follows 1120";
  EXPECT_EQ(text.find("[1121]"), std::string::npos);
}

// Each pool lists all five qualities in order and writes a weight of 0 out: pool 0 is 7000 and
// 3000 followed by three zeros.
TEST(PetSkillRoll, FivePoolsOfQualitiesSummingToTenThousand) {
  Value t = LoadedDataset("petSkillRoll");
  ASSERT_EQ(Keys(t), Range(0, 4));
  const double kWeights[5][5] = {{7000, 3000, 0, 0, 0},
                                 {6300, 3500, 200, 0, 0},
                                 {5700, 3840, 450, 10, 0},
                                 {5000, 4070, 905, 20, 5},
                                 {4000, 4750, 1200, 40, 10}};
  for (int g = 0; g <= 4; ++g) {
    Triples pairs = Tuples(t, Key(g) + ".PetSkillroll");
    ASSERT_EQ(pairs.size(), 5u) << g;
    double sum = 0;
    for (int q = 0; q < 5; ++q) {
      EXPECT_EQ(pairs[q], (std::vector<double>{static_cast<double>(q), kWeights[g][q]})) << g << " " << q;
      sum += pairs[q][1];
    }
    // The weights are whole numbers, which doubles add exactly, so no tolerance is needed: pool 3
    // is 5000 + 4070 + 905 + 20 + 5.
    EXPECT_EQ(sum, 10000) << g;
  }
  EXPECT_TRUE(At(t, "[0].petSkillRoll").is_nil()) << "the field is PetSkillroll, not the dataset's name";
}

TEST(PetfairyLevel, GivenLevelsStagesAndTheSkillsThatJoin) {
  Value t = LoadedDataset("petfairy_level");
  ASSERT_EQ(Keys(t), Range(0, 200));
  const double kPoint[] = {0, 10, 16, 27, 44, 68, 100, 141};
  const double kBonus[] = {0, 5, 8, 12, 18, 25, 34, 44};
  for (int lv = 0; lv <= 7; ++lv) {
    EXPECT_EQ(Num(t, Key(lv) + ".point"), kPoint[lv]) << lv;
    // Level 0 has an empty Bouns, so it is passed over here; the leading 0 of kBonus just keeps
    // the index equal to the level.
    if (lv > 0) { EXPECT_EQ(Tuples(t, Key(lv) + ".Bouns"), (Triples{{4, kBonus[lv], 0}})) << lv; }
  }
  EXPECT_EQ(Num(t, "[200].point"), 2104046);
  EXPECT_EQ(Tuples(t, "[200].Bouns"), (Triples{{4, 30104, 0}}));
  // Tuples returns an empty result for a missing field as well as for an empty one, so the text
  // form is compared to show that the field is written.
  EXPECT_EQ(Canon(At(t, "[0].Bouns")), "{}") << "level 0 gives no bonus";
  EXPECT_EQ(Canon(At(t, "[0].skill")), "{}") << "and no skill";
  EXPECT_EQ(Numbers(t, "[1].skill"), (std::vector<double>{6000}));
  EXPECT_EQ(Numbers(t, "[200].skill"),
            (std::vector<double>{6000, 6011, 6012, 6013, 6014, 6015, 6016, 6017, 6018, 6019, 6020}));

  Triples announced;
  // Pairs of skill id and level, from {6001, 10} to {6010, 100}.
  for (int k = 1; k <= 10; ++k) announced.push_back({6000.0 + k, 10.0 * k});
  // Level 0 also announces 6000 for level 1, the skill that every record from level 1 on holds
  // first.
  Triples at_zero = {{6000, 1}};
  at_zero.insert(at_zero.end(), announced.begin(), announced.end());
  EXPECT_EQ(Tuples(t, "[0].skill1"), at_zero);
  for (int lv = 0; lv <= 200; ++lv) {
    SCOPED_TRACE("level " + std::to_string(lv));
    std::string r = Key(lv);
    const double kModel[] = {1, 1, 2, 3, 4};
    // The table covers levels 0 to 4; the condition keeps higher levels from indexing past it.
    EXPECT_EQ(Num(t, r + ".Model_G"), lv < 5 ? kModel[lv] : 5);
    EXPECT_EQ(Num(t, r + ".effects_G"), lv < 3 ? 1 : lv == 3 ? 0.8 : 0.7);
    EXPECT_EQ(Num(t, r + ".modelY"), lv < 3 ? 0 : lv == 3 ? -460 : lv == 4 ? -420 : -280);
    if (lv > 0) {
      EXPECT_GT(Num(t, r + ".point"), Num(t, Key(lv - 1) + ".point"));
      Triples b = Tuples(t, r + ".Bouns");
      ASSERT_EQ(b.size(), 1u);
      EXPECT_EQ(b[0][0], 4);
      EXPECT_EQ(b[0][2], 0);
      // Level 1 is left out because level 0 has no Bouns element to index.
      if (lv > 1) { EXPECT_GT(b[0][1], Tuples(t, Key(lv - 1) + ".Bouns")[0][1]); }
      // A skill announced for level 10 k leaves skill1 at that level, and 6010 + k joins skill.
      Triples coming;
      std::vector<double> held = {6000};
      for (const auto& a : announced) {
        // The comparison is strict, so a skill changes lists exactly at its level. At level 25,
        // 6001 and 6002 have passed and held is 6000, 6011, 6012, while 6003 to 6010 are still
        // coming; from level 100 coming is empty.
        if (a[1] > lv) coming.push_back(a);
        else held.push_back(a[0] + 10);
      }
      EXPECT_EQ(Tuples(t, r + ".skill1"), coming);
      EXPECT_EQ(Numbers(t, r + ".skill"), held);
    }
  }
}

TEST(PetfairyPoint, GivenStepsAndMaterialsOnlyOnBreakthroughs) {
  Value t = LoadedDataset("petfairy_point");
  ASSERT_EQ(Keys(t), Range(1, 55));
  using Points = std::vector<double>;
  // One expected row for all steps from `from` to `to`, both included.
  struct Given {
    int from, to;
    Points enhance, reborn;
  };
  const Given kGiven[] = {{1, 1, {1, 2, 4, 8, 20}, {2, 4, 8, 16, 40}},
                          {2, 5, {2, 4, 8, 16, 40}, {4, 8, 16, 32, 80}},
                          {6, 10, {4, 8, 16, 32, 80}, {8, 16, 32, 64, 160}},
                          {11, 11, {106, 212, 424, 848, 2120}, {212, 424, 848, 1696, 4240}},
                          {12, 13, {6, 12, 24, 48, 120}, {12, 24, 48, 96, 240}},
                          {55, 55, {22, 44, 88, 196, 440}, {1044, 2088, 4176, 8352, 20880}}};
  for (const Given& g : kGiven)
    for (int s = g.from; s <= g.to; ++s) {
      EXPECT_EQ(Numbers(t, Key(s) + ".enhan_point"), g.enhance) << s;
      EXPECT_EQ(Numbers(t, Key(s) + ".reborn_point"), g.reborn) << s;
    }
  // Every eleventh step is a breakthrough, and the value is the material count, step / 11: step 33
  // wants {11000, 3} for enhancement and {11010, 3} for rebirth.
  const std::map<int, double> kBreak = {{11, 1}, {22, 2}, {33, 3}, {44, 4}, {55, 5}};
  for (int s = 1; s <= 55; ++s) {
    SCOPED_TRACE("step " + std::to_string(s));
    std::string r = Key(s);
    auto b = kBreak.find(s);
    bool breakthrough = b != kBreak.end();
    EXPECT_EQ(Num(t, r + ".order"), breakthrough ? 1 : 0);
    EXPECT_EQ(Num(t, r + ".brkthrough"), breakthrough ? 1 : 0);
    EXPECT_EQ(At(t, r + ".order").is_nil(), !breakthrough) << "written only where 1";
    EXPECT_EQ(Tuples(t, r + ".enhance_material"), (breakthrough ? Triples{{11000, b->second}} : Triples{}));
    EXPECT_EQ(Tuples(t, r + ".reborn_material"), (breakthrough ? Triples{{11010, b->second}} : Triples{}));
    EXPECT_EQ(Numbers(t, r + ".enhan_point").size(), 5u);
    // The given ratios: grade k earns twice grade k - 1, grade 4 20 times grade 0; rebirth twice enhancement.
    if (s >= 14 && s <= 54) {
      Points e = Numbers(t, r + ".enhan_point"), rb = Numbers(t, r + ".reborn_point");
      // With e[0] = 6 this wants 6, 12, 24, 48, 120. Step 55 stays outside the range because its
      // fourth value is 196, not 8 * 22 = 176; its row is compared exactly above.
      EXPECT_EQ(e, (Points{e[0], 2 * e[0], 4 * e[0], 8 * e[0], 20 * e[0]}));
      EXPECT_EQ(rb, (Points{2 * e[0], 4 * e[0], 8 * e[0], 16 * e[0], 40 * e[0]}));
      // A breakthrough costs far more than its neighbours, as 106 at step 11 against 6 at step 12.
      // Both the breakthrough and the step after it are therefore kept out of the rising rule.
      if (!breakthrough && s > 14 && !kBreak.count(s - 1)) { EXPECT_GE(e[0], Numbers(t, Key(s - 1) + ".enhan_point")[0]); }
    }
  }
}

// The file text: every row writes both material lists, empty ones as {}; the upstream files hold ASCII
// only and write their columns in the spreadsheet's order.
TEST(PetEquipmentFiles, UpstreamTextMaterialListsInEveryRow) {
  // The parsed table cannot show this through Tuples, which treats missing and empty alike, so the
  // rows are cut out of the raw text.
  std::string text = DatasetFileText("petfairy_point");
  std::size_t rows = 0, empty_enhance = 0, empty_reborn = 0;
  for (std::size_t at = 0; (at = text.find("] =\r\n", at)) != std::string::npos; ++at) {
    ++rows;
    // The row stops before the line break of its closing brace, so its last column ends the
    // string. That is why reborn_material is matched with ends_with and no comma, and
    // enhance_material with one.
    std::size_t end = text.find("\r\n    }", at);
    std::string row = text.substr(at, end - at);
    EXPECT_NE(row.find("enhance_material = "), std::string::npos) << row;
    EXPECT_NE(row.find("reborn_material = "), std::string::npos) << row;
    if (row.find("enhance_material = {},") != std::string::npos) ++empty_enhance;
    if (row.ends_with("reborn_material = {}")) ++empty_reborn;
  }
  EXPECT_EQ(rows, 55u);
  // 55 rows less the 5 breakthroughs leaves 50 rows with empty lists.
  EXPECT_EQ(empty_enhance, 50u);
  EXPECT_EQ(empty_reborn, 50u);

  struct File {
    const char* name;
    std::vector<std::string> columns;
  };
  const File kFiles[] = {
      {"petEquipmentLevel", {"Level", "item", "PropertyIndex"}},
      {"petSkill", {"Quality", "MinLv", "MaxLv", "BattleEffi", "PetSkillType", "Weight", "Skilltype"}},
      {"petSkillRoll", {"PetSkillroll"}},
      {"petfairy_level", {"point", "Model_G", "effects_G", "modelY", "Bouns", "skill", "skill1"}},
      {"petfairy_point", {"enhan_point", "reborn_point", "enhance_material", "reborn_material"}},
  };
  for (const File& f : kFiles) {
    std::string file = DatasetFileText(f.name);
    EXPECT_TRUE(IsAscii(file)) << f.name;
    EXPECT_EQ(FirstRecordColumns(file), f.columns) << f.name;
  }
}

}  // namespace
}  // namespace shipdata::data_test::pet_equipment
