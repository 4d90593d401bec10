// The pet growth tables of the sample client beside the calculator's three: petAvatareffect, per_book,
// Gorgeous, petrelation, pet_stronger and petenhance.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "file_checks.h"
#include "pet_tables.h"
#include "sample_data.h"

namespace shipdata::data_test::pet_growth {
namespace {

using pet::Key;
using pet::Keys;
using pet::Range;

// Grades 1 and 2 have an effect each, and from grade 3 on two grades share one: 3 and 4 want
// ring_23, 9 and 10 want ring_26. Grade 0 holds the text "0", not a number.
TEST(PetAvatareffect, ElevenGradesFromZero) {
  Value t = LoadedDataset("petAvatareffect");
  ASSERT_EQ(Keys(t), Range(0, 10));
  const char* kEffect[] = {"0",       "ring_27", "ring_22", "ring_23", "ring_23", "ring_24",
                           "ring_24", "ring_25", "ring_25", "ring_26", "ring_26"};
  for (int g = 0; g <= 10; ++g) {
    EXPECT_EQ(Text(t, Key(g) + ".effect"), kEffect[g]) << g;
    EXPECT_EQ(Num(t, Key(g) + ".scale"), 0.7) << g;
  }
}

// Eleven entries in three tabs of 3, 3 and 5 slots. The arrays are indexed by entry - 1, so entry
// 7 is tab 3, slot 1, with gold 3.
TEST(PerBook, TabsSlotsAndPetsInListOrder) {
  Value t = LoadedDataset("per_book");
  Value pets = LoadedDataset("pet");
  ASSERT_EQ(t.as_table()->entries().size(), 0u) << "a plain list";
  ASSERT_EQ(t.as_table()->array().size(), 11u);
  const int kLabel[] = {1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3};
  const int kPosition[] = {1, 2, 3, 1, 2, 3, 1, 2, 3, 4, 5};
  const int kGold[] = {0, 0, 0, 0, 0, 0, 3, 2, 1, 0, 0};
  for (int e = 1; e <= 11; ++e) {
    SCOPED_TRACE("entry " + std::to_string(e));
    std::string r = Key(e);
    EXPECT_EQ(Num(t, r + ".label"), kLabel[e - 1]);
    EXPECT_EQ(Num(t, r + ".position"), kPosition[e - 1]);
    EXPECT_EQ(Num(t, r + ".gold"), kGold[e - 1]);
    // The ids run with the list, 51001 to 51011, and the next check looks each of them up in the
    // pet table, so renumbering pets there breaks this one too.
    EXPECT_EQ(Num(t, r + ".per_id"), 51000 + e);
    EXPECT_TRUE(At(pets, Key(Num(t, r + ".per_id"))).is_table()) << "per_id names a pet";
    for (const char* g : {"growup_1", "growup_2", "growup_3"}) {
      EXPECT_GE(Num(t, r + "." + g), 1) << g;
      EXPECT_LE(Num(t, r + "." + g), 10) << g;
    }
    EXPECT_FALSE(Text(t, r + ".name").empty());
    // Sorted by tab and then by slot.
    if (e > 1) {
      double prev_tab = Num(t, Key(e - 1) + ".label"), prev_slot = Num(t, Key(e - 1) + ".position");
      // Entry 4 passes because its tab 2 is above 1, which lets its slot restart at 1; entry 5
      // stays in the tab and passes because its slot is 1 + 1.
      EXPECT_TRUE(Num(t, r + ".label") > prev_tab || Num(t, r + ".position") == prev_slot + 1);
    }
  }
  EXPECT_TRUE(At(t, "[2].gold").is_nil()) << "a later record leaves out the default";
}

// The grade's skills: three that rise by one id a grade up to grade 10, the kept skills gained at grades 2,
// 4, 6, 8 and 10, and from grade 2 one last skill rising from 3535.
std::vector<double> GorgeousSkills(int grade) {
  std::vector<double> s;
  // Without this return, grade 0 would get 3504, 3514 and 3524 from the loop below.
  if (grade == 0) return s;
  // The cap makes grade 11 keep the three rising skills and the five kept ones of grade 10.
  int t = std::min(grade, 10);
  // Grade 1 gives 3505, 3515 and 3525; grade 10 gives 3514, 3524 and 3534.
  for (double first : {3504, 3514, 3524}) s.push_back(first + t);
  if (grade >= 2) {
    const double kKept[] = {3500, 3501, 3503, 3502, 3504};
    // Integer division adds one kept skill every second grade: grade 5 has 3500 and 3501. The
    // array is in the order gained, so 3503 comes before 3502 and must not be sorted.
    for (int i = 0; i < t / 2; ++i) s.push_back(kKept[i]);
    // This uses the uncapped grade, so it still rises at the top: 3535 at grade 2, 3543 at grade
    // 10 and 3544 at grade 11.
    s.push_back(3533 + grade);
  }
  return s;
}

TEST(Gorgeous, TwelveGradesTheSkillRuleAndTheFairyStages) {
  Value t = LoadedDataset("Gorgeous");
  Value fairy = LoadedDataset("petfairy_level");
  ASSERT_EQ(Keys(t), Range(0, 11));
  const double kNumber[] = {0, 32, 68, 136, 272, 544, 1088, 2304, 4864, 10240, 16384, 20480};
  for (int g = 0; g <= 11; ++g) {
    SCOPED_TRACE("grade " + std::to_string(g));
    std::string r = Key(g);
    EXPECT_EQ(Num(t, r + ".unmber_G"), kNumber[g]);
    EXPECT_EQ(Numbers(t, r + ".Skill"), GorgeousSkills(g));
    // The three columns repeat those of the petfairy_level record with the same number, so a
    // change in either table has to be made in both.
    for (const char* c : {"Model_G", "effects_G", "modelY"}) EXPECT_EQ(Num(t, r + "." + c), Num(fairy, r + "." + c)) << c;
  }
  // Written out by hand, so a slip in GorgeousSkills cannot hide a wrong record.
  EXPECT_EQ(Numbers(t, "[10].Skill"),
            (std::vector<double>{3514, 3524, 3534, 3500, 3501, 3503, 3502, 3504, 3543}));
  EXPECT_EQ(Num(t, "[3].effects_G"), 0.8);
  EXPECT_EQ(Num(t, "[4].modelY"), -420);
  EXPECT_EQ(Canon(At(t, "[0].modelY")), "0");
  EXPECT_EQ(Canon(At(t, "[0].Skill")), "{}") << "grade 0 names every column";
}

TEST(Petrelation, TwoBondsOfPets) {
  Value t = LoadedDataset("petrelation");
  Value pets = LoadedDataset("pet");
  ASSERT_EQ(Keys(t), Range(1, 2));
  EXPECT_EQ(Num(t, "[1].Skill"), 1029);
  EXPECT_EQ(Num(t, "[2].Skill"), 1030);
  const double kPets[2][6] = {{50001, 50002, 0, 0, 0, 0}, {50003, 50004, 0, 0, 0, 0}};
  for (int b = 1; b <= 2; ++b)
    for (int k = 1; k <= 6; ++k) {
      double id = Num(t, Key(b) + ".PetID" + std::to_string(k));
      EXPECT_EQ(id, kPets[b - 1][k - 1]) << b << " " << k;
      // An id of 0 marks an unused slot and is not looked up; any other id must name a pet.
      if (id != 0) { EXPECT_TRUE(At(pets, Key(id)).is_table()) << id; }
    }
  EXPECT_EQ(Canon(At(t, "[1].PetID6")), "0") << "the first row names every column";
}

// Property 18 and property 35 have a scale of their own; the other six share maxvalue, breakpoints
// and value pairs. The pairs are indexed like the breakpoints, value_1 beside point_1.
TEST(PetStronger, EightPropertiesTheirBreakpointsAndPairs) {
  Value t = LoadedDataset("pet_stronger");
  ASSERT_EQ(t.as_table()->array().size(), 0u) << "keyed by the property, no plain list";
  ASSERT_EQ(Keys(t), (std::vector<double>{18, 26, 28, 30, 31, 32, 33, 35}));
  const std::vector<std::vector<double>> kPairs = {{0, 10}, {-7, 10}, {-9, 10}, {-10, 8}, {-10, 5}};
  const std::vector<std::vector<double>> kCritical = {{0, 0.01}, {-0.04, 0.02}, {-0.08, 0.02}, {-0.12, 0.02}, {-0.15, 0.02}};
  for (double k : Keys(t)) {
    SCOPED_TRACE("property " + std::to_string(static_cast<int>(k)));
    std::string r = Key(k);
    EXPECT_EQ(Num(t, r + ".battlepower"), 10800);
    EXPECT_FALSE(Text(t, r + ".info").empty());
    EXPECT_EQ(Num(t, r + ".maxvalue"), k == 18 ? 30000 : k == 35 ? 0.35 : 1200);
    std::vector<double> points;
    for (int i = 1; i <= 5; ++i) points.push_back(Num(t, r + ".point_" + std::to_string(i)));
    EXPECT_EQ(points, k == 35 ? (std::vector<double>{0, 0.2, 0.4, 0.6, 0.8}) : (std::vector<double>{0, 0.3, 0.5, 0.7, 0.9}));
    for (int i = 1; i <= 5; ++i) {
      std::vector<double> pair = Numbers(t, r + ".value_" + std::to_string(i));
      std::vector<double> want = k == 35 ? kCritical[i - 1] : kPairs[i - 1];
      // The factor is 30000 / 1200 = 25, so {-10, 8} at value_4 becomes {-250, 200}. Both products
      // are formed before want is overwritten.
      if (k == 18) want = {25 * want[0], 25 * want[1]};  // its maxvalue is 25 times theirs
      EXPECT_EQ(pair, want) << "value_" << i;
    }
  }
  EXPECT_EQ(Canon(At(t, "[18].value_4")), "{-250,200}");
}

// Track 1 raises maximum HP and HP per second, track 4 the four damages; 2 and 3 follow the same form.
TEST(Petenhance, FourTracksOfSixtyLevels) {
  Value t = LoadedDataset("petenhance");
  ASSERT_EQ(Keys(t), Range(1, 4));
  const std::vector<double> kTrack1 = {18, 19}, kTrack4 = {30, 31, 32, 33};
  for (int track = 1; track <= 4; ++track) {
    // The table is nested, track first and then level, and ASSERT stops before levels are read
    // from a track that lacks them.
    ASSERT_EQ(Keys(At(t, Key(track))), Range(1, 60)) << track;
    for (int lv = 1; lv <= 60; ++lv) {
      SCOPED_TRACE("track " + std::to_string(track) + " level " + std::to_string(lv));
      // Two keys in a row make the path, such as [2][7] for level 7 of track 2.
      std::string r = Key(track) + Key(lv);
      std::vector<double> props;
      for (int k = 1; k <= 4; ++k) {
        std::string p = r + ".p" + std::to_string(k);
        bool set = Num(t, p) != 0;
        if (set) props.push_back(Num(t, p));
        EXPECT_EQ(Num(t, p + "type"), set ? 1 : 0) << "mode 1 exactly where the slot is set";
        // A total, not a step: 0.015 a level, written as the decimal it is (15 L / 1000 is the double
        // nearest that decimal; 0.015 * L is not, e.g. 0.8999999999999999 at level 60).
        EXPECT_EQ(Num(t, p + "value"), set ? 15.0 * lv / 1000.0 : 0);
        // Looking one slot back is enough: a set p3 needs p2, and p2 in its turn needs p1, so no
        // gap can remain.
        if (k > 1 && set) { EXPECT_NE(Num(t, r + ".p" + std::to_string(k - 1)), 0) << "slots fill from p1"; }
      }
      EXPECT_FALSE(props.empty());
      if (track == 1) { EXPECT_EQ(props, kTrack1); }
      if (track == 4) { EXPECT_EQ(props, kTrack4); }
      // Level 59 wants 5900 and level 60 wants 0, a zero the record does not write, as the check
      // after the loop shows.
      EXPECT_EQ(Num(t, r + ".exp"), lv < 60 ? 100 * lv : 0) << "no exp at the last level";
    }
    EXPECT_TRUE(At(t, Key(track) + "[60].exp").is_nil());
  }
  EXPECT_EQ(Num(t, "[4][60].p1value"), 0.9) << "not 0.015 x 60 in binary";
  EXPECT_EQ(Num(t, "[1][11].p2value"), 0.165);
  EXPECT_EQ(Canon(At(t, "[1][1].p4type")), "0") << "the first record names every column";
}

// The upstream files: plain ASCII, so the localization pass never rewrites them, and their first row writes
// every column in the spreadsheet's order.
TEST(PetGrowthFiles, UpstreamFilesAsciiWithTheColumnsInOrder) {
  struct File {
    const char* name;
    std::vector<std::string> columns;
  };
  const File kFiles[] = {
      {"petAvatareffect", {"effect", "scale"}},
      {"Gorgeous", {"unmber_G", "Model_G", "effects_G", "modelY", "Skill"}},
      {"petrelation", {"Skill", "PetID1", "PetID2", "PetID3", "PetID4", "PetID5", "PetID6"}},
  };
  for (const File& f : kFiles) {
    std::string text = DatasetFileText(f.name);
    EXPECT_TRUE(IsAscii(text)) << f.name;
    EXPECT_EQ(FirstRecordColumns(text), f.columns) << f.name;
    EXPECT_NE(text.find("] =\r\n    {\r\n"), std::string::npos) << f.name << " is in the upstream layout";
  }
  // petenhance is checked apart from the others because its records sit one level deeper and would
  // not match the layout searched for above.
  std::string enhance = DatasetFileText("petenhance");
  EXPECT_TRUE(IsAscii(enhance));
  // Position 0 means that the file begins with exactly this text, with nothing before the local
  // statement.
  EXPECT_EQ(enhance.find("local petenhance = \r\n{\r\n    [1] =\r\n    {\r\n        [1] =\r\n        {\r\n        exp = 100,\r\n"), 0u)
      << "two levels, nested one level deeper";
}

}  // namespace
}  // namespace shipdata::data_test::pet_growth
