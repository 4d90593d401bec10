// The activity schedule and daily activeness tables: every given value, the rules over all records, and what
// the host makes of the rows at a week time (windows across midnight and the week's end, phases, activeness,
// level lookups, display order).
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

#include "data/file_checks.h"
#include "data/schedule.h"
#include "desk/export_list.h"

namespace shipdata::data_test::activity_tables {
namespace {

using namespace schedule;
using world::Has;

// A field as short text; "nil" where the record leaves it out.
std::string Field(const Value& dataset, int key, const char* column) {
  // A missing column reads as "nil", but a missing record makes at() throw, so a wrong key ends
  // the test instead of passing for an empty field.
  return Canon(Records(dataset).at(key).as_table()->get(column));
}

// The members hold Canon text and not raw values, which is why the names carry their own quotes
// inside the literal. Each member is compared with the column of the same name, whose spelling, as
// in lenghtime, is the table's own.
struct ActivityRow {
  int key;
  const char* name;
  const char* cycletype;
  const char* starttime;
  const char* lenghtime;
  const char* stage;
  const char* mapidlist;
  const char* type;
};

// "nil": the record leaves the column out (its default).
const ActivityRow kActivity[] = {
    {1, "\"@35039\"", "2", "{{0,21}}", "3550", "{10}", "{4000}", "0"},
    {2, "\"@218300\"", "3", "{{1,19},{2,19},{3,19},{4,19},{5,19}}", "9000", "{10,1190,600}", "{20}", "nil"},
    {3, "\"@243995\"", "nil", "nil", "nil", "nil", "nil", "nil"},
    {4, "\"@205521\"", "3", "{{1,20},{2,20},{3,20},{4,20},{5,20}}", "1800", "{60,60,60,60,55,5}", "{4001}", "nil"},
    {5, "\"@423911\"", "2", "{{0,18}}", "10500", "{9420,60,60,60,900}", "{6000}", "nil"},
    {6, "\"@218504\"", "2", "{{0,12},{0,16},{0,19},{0,22}}", "2100", "{1500,300,300}", "nil", "nil"},
    {7, "\"@422349\"", "2", "{{0,11},{0,22}}", "7201", "{1}", "{6001}", "nil"},
    {8, "\"@350463\"", "2", "{{0,12}}", "50400", "nil", "{6011,6012,6013,6014,6015}", "nil"},
    {9, "\"@402487\"", "2", "{{0,10}}", "43230", "nil", "nil", "nil"},
    {10, "\"@282998\"", "3", "{{3,19}}", "5700", "{3300,300,900,300}", "{4010}", "nil"},
    {11, "\"@215999\"", "3", "{{1,21},{3,21},{5,21},{7,21}}", "1800", "{1}", "{6016}", "1"},
    {12, "\"@341597\"", "2", "{{0,12}}", "21600", "{1}", "{6018,6019,6020}", "1"},
    {13, "\"@257955\"", "3", "{{2,20},{6,20}}", "1810", "{1800,10}", "{6030,6031,6032,6033,6034,6035}", "nil"},
    {14, "\"@210439\"", "6", "nil", "nil", "nil", "{6040}", "nil"},
    {15, "\"@255990\"", "6", "{0}", "nil", "{0}", "{6041}", "nil"},
    {16, "\"@376747\"", "3", "{{2,19},{4,19},{6,19}}", "1800", "nil", "{6042}", "1"},
    {18, "\"@378398\"", "3", "{{1,11},{3,11},{5,11},{7,11}}", "2290", "{600,1690}", "{6045,6046,6047,6048}", "1"},
    {19, "\"@318414\"", "3", "{{1,22},{3,22},{5,22},{7,22}}", "2290", "{600,1690}", "{6045,6046,6047,6048}", "1"},
};

TEST(ActivitySchedule, EveryGivenValue) {
  Value activity = LoadedDataset("activity");
  world::ExpectToolLayout("activity");
  // Number 17 is missing, so the plain list ends at 16 while 18 and 19 are kept by key. Records()
  // brings both parts together, as the next check on the keys shows.
  EXPECT_EQ(activity.as_table()->array().size(), 16u) << "1 to 16 as the plain list";
  EXPECT_EQ(world::Keys(Records(activity)), world::Ids({{1, 16}, {18, 19}})) << "no activity 17";
  for (const ActivityRow& r : kActivity) {
    SCOPED_TRACE("activity " + std::to_string(r.key));
    EXPECT_EQ(Field(activity, r.key, "name"), r.name);
    EXPECT_EQ(Field(activity, r.key, "cycletype"), r.cycletype);
    EXPECT_EQ(Field(activity, r.key, "starttime"), r.starttime);
    EXPECT_EQ(Field(activity, r.key, "lenghtime"), r.lenghtime);
    EXPECT_EQ(Field(activity, r.key, "stage"), r.stage);
    EXPECT_EQ(Field(activity, r.key, "mapidlist"), r.mapidlist);
    EXPECT_EQ(Field(activity, r.key, "type"), r.type);
    // Three columns that kActivity leaves out: activity 1 stores them as 0 and the other records
    // do not have them at all.
    for (const char* c : {"awardlist", "condition", "cycletime"})
      EXPECT_EQ(Field(activity, r.key, c), r.key == 1 ? "0" : "nil") << c;
  }
  EXPECT_EQ(Records(activity).at(3).as_table()->size(), 1u) << "activity 3 holds its name only";
}

TEST(ActivitySchedule, SecondCopyDiffersInTheListedCellsOnly) {
  Value activity = LoadedDataset("activity");
  Value copy = LoadedDataset("activ1ity");
  world::ExpectToolLayout("activ1ity");
  // Collects the differing cells as "key.column", so one comparison at the end shows both an
  // unexpected difference and an expected one that has gone.
  std::set<std::string> differing;
  auto a = Records(activity), b = Records(copy);
  // Stops when the keys differ, because the loop looks up each key of the first table in the
  // second with at().
  ASSERT_EQ(world::Keys(a), world::Keys(b));
  for (const auto& [key, row] : a) {
    // The columns of both rows are joined first. A column found in just one of them is then still
    // compared, its text against "nil"; walking one row alone would miss what the other adds.
    std::set<std::string> columns;
    for (const auto& [c, v] : row.as_table()->entries()) columns.insert(c.as_text());
    for (const auto& [c, v] : b.at(key).as_table()->entries()) columns.insert(c.as_text());
    for (const std::string& c : columns)
      if (Field(activity, key, c.c_str()) != Field(copy, key, c.c_str()))
        differing.insert(std::to_string(key) + "." + c);
  }
  EXPECT_EQ(differing, (std::set<std::string>{"16.starttime", "18.lenghtime", "18.mapidlist", "18.stage", "18.starttime",
                                              "19.lenghtime", "19.mapidlist", "19.stage", "19.starttime"}));
  EXPECT_EQ(Field(copy, 16, "starttime"), "{{1,11},{3,11},{5,11},{7,11}}");
  // In the copy, rows 18 and 19 repeat what activity 16 has in the main table: its starttime, its
  // length of 1800 seconds and its map 6042, with no stage. The copy's own row 16 has moved to
  // other slots, so the comparison is with the main table.
  for (int key : {18, 19}) {
    EXPECT_EQ(Field(copy, key, "starttime"), Field(activity, 16, "starttime")) << key;
    EXPECT_EQ(Field(copy, key, "lenghtime"), "1800") << key;
    EXPECT_EQ(Field(copy, key, "mapidlist"), "{6042}") << key;
    EXPECT_EQ(Field(copy, key, "stage"), "nil") << key;
  }
  // Rows 18 and 19 of the copy open at the same slots on the same map.
  std::vector<int> open = OpenActivities(copy, "activ1ity", At(2, 19));
  // Both keys must be listed at once. Activities that share a time and a map do not push each
  // other out of the result.
  EXPECT_TRUE(std::count(open.begin(), open.end(), 18) && std::count(open.begin(), open.end(), 19));
}

TEST(ActivitySchedule, PhasesFitTheWindow) {
  Value activity = LoadedDataset("activity");
  std::set<int> filled;
  for (const auto& [key, row] : Records(activity)) {
    int sum = 0;
    for (int p : Phases(row)) sum += p;
    // The phases may end before the window does. Activity 10 has 3300 + 300 + 900 + 300 = 4800
    // seconds of phases in 5700, which leaves a tail of 900 seconds without a phase.
    EXPECT_LE(sum, Num(row, "lenghtime")) << key;
    // The test for a positive sum keeps out the rows that have neither phases nor a length, where
    // 0 equals 0.
    if (sum == Num(row, "lenghtime") && sum > 0) filled.insert(key);
    // A row with a slot has a length; a row without one (cycletype 6, or activity 3) has none.
    EXPECT_EQ(WindowStarts(row, RowAt("activity", key)).empty(), Num(row, "lenghtime") == 0) << key;
  }
  // In these rows the phases fill the window to the last second, as in activity 13 with 1800 + 10
  // = 1810. They have no tail, so some phase runs for as long as they are open.
  EXPECT_EQ(filled, (std::set<int>{5, 6, 13, 18, 19}));
}

// A week time is a weekday from 1 to 7 and a second within that day. Phases count from 0, so phase
// 1 is the second member of the stage list.
struct OpenCase {
  const char* what;
  WeekTime t;
  int activity;
  bool open;
  int phase;  // -1: none (the tail, or closed)
};

TEST(ActivitySchedule, WindowsAndPhasesAtAWeekTime) {
  Value activity = LoadedDataset("activity");
  // The cases sit on the edges of windows: a window holds its first second but not the one at
  // start plus length. Activity 8 opens at 12:00 for 50400 seconds, 14 hours, so on the next day
  // 01:59:59 is in and 02:00 is out. Activity 7 opens at 22:00 for 7201 seconds, so its slot on
  // weekday 7 still covers second 0 of weekday 1 and nothing later.
  std::vector<OpenCase> cases = {
      {"activity 8 runs past midnight", At(2, 1), 8, true, -1},
      {"activity 8 ends at 02:00", At(2, 2), 8, false, -1},
      {"activity 8 at 01:59:59", At(2, 1, 59, 59), 8, true, -1},
      {"the 22:00 slot of weekday 7 reaches weekday 1", At(1, 0, 0, 0), 7, true, -1},
      {"and ends at 00:00:01", At(1, 0, 0, 1), 7, false, -1},
      {"activity 7 in its one-second phase", At(4, 11), 7, true, 0},
      {"activity 9 ends at 22:00:30", At(3, 22, 0, 29), 9, true, -1},
      {"activity 9 closed", At(3, 22, 0, 30), 9, false, -1},
      {"activity 1 ends at 21:59:10", At(6, 21, 59, 9), 1, true, -1},
      {"activity 1 closed", At(6, 21, 59, 10), 1, false, -1},
      {"activity 5 in its second phase", At(5, 20, 37), 5, true, 1},
      {"activity 5 at its first phase's last second", At(5, 20, 36, 59), 5, true, 0},
      {"activity 13 in its 10-second phase", At(2, 20, 30, 5), 13, true, 1},
      {"activity 13 not on weekday 3", At(3, 20, 10), 13, false, -1},
      {"activity 10 on weekday 3 only", At(3, 19, 56), 10, true, 1},
      {"activity 2 not on weekday 6", At(6, 20, 15), 2, false, -1},
      {"activity 11 on weekday 7", At(7, 21, 10), 11, true, -1},
  };
  // At 20:15 activity 2 is 4500 seconds into its window with 1800 seconds of phases behind it, and
  // activity 4 is 900 seconds in with 300. Both are open without a phase on all five weekdays.
  for (int day = 1; day <= 5; ++day) {
    cases.push_back({"activity 2 in the tail", At(day, 20, 15), 2, true, -1});
    cases.push_back({"activity 4 in the tail", At(day, 20, 15), 4, true, -1});
  }
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(std::string(c.what) + ", weekday " + std::to_string(c.t.weekday) + " second " + std::to_string(c.t.second));
    Value row = Records(activity).at(c.activity);
    // The window is looked up for the one row and the open list for the whole table; both have to
    // give the same answer for the activity.
    std::optional<Hit> hit = OpenWindow(row, c.t, RowAt("activity", c.activity));
    std::vector<int> open = OpenActivities(activity, "activity", c.t);
    // Comparing with exactly 1 also catches an activity that is listed twice.
    EXPECT_EQ(std::count(open.begin(), open.end(), c.activity) == 1, c.open);
    ASSERT_EQ(hit.has_value(), c.open);
    if (hit) {
      // PhaseAt gives no value in the tail, which value_or turns into the -1 of the case table.
      // The offset counts from the start of the slot and not from midnight, so it stays right when
      // a window crosses into the next day.
      EXPECT_EQ(PhaseAt(row, hit->offset).value_or(-1), c.phase);
    }
  }
  // Activities 3, 14 and 15 never open.
  for (int key : {3, 14, 15})
    for (int s = 0; s < kWeek; s += 60)
      ASSERT_FALSE(OpenWindow(Records(activity).at(key), {s / kDay + 1, s % kDay}, RowAt("activity", key))) << key;
}

TEST(ActivitySchedule, SlotsAreReadStrictly) {
  // Wraps one starttime in a small chunk and parses it, so Slots gets a row in the form that the
  // reader really produces.
  auto row = [](const char* starttime) {
    dataset::ParseResult r =
        dataset::ParseChunk(std::string("local t = \n{\n    starttime = ") + starttime + ",\n}\nreturn t\n", "t");
    EXPECT_EQ(r.status, dataset::ParseStatus::Ok) << starttime;
    return r.value;
  };
  // A list with a bare 0, as activity 15 has it, means no slot and is not an error.
  EXPECT_TRUE(Slots(row("{0}"), RowAt("activity", 15)).empty());
  EXPECT_EQ(Slots(row("{{3,19}}"), RowAt("activity", 10)).size(), 1u);
  // In turn: no hour, a third member, weekday 8, hour 24, a slot given as text, and a weekday that
  // is not whole. Each must be refused and not rounded, cut or skipped.
  for (const char* bad : {"{{3}}", "{{3,19,1}}", "{{8,19}}", "{{1,24}}", "{\"{1,19}\"}", "{{1.5,19}}"}) {
    try {
      Slots(row(bad), RowAt("activity", 4));
      ADD_FAILURE() << bad << " was taken";
    } catch (const ShapeError& e) {
      // rfind with position 0 matches at the start only, so this asks that the message begins with
      // the table and the row.
      EXPECT_EQ(std::string(e.what()).rfind("activity[4]: ", 0), 0u) << e.what();
    }
  }
}

// The reminders titled with the name of activity 7, 8 or 11 stand five minutes before one of its slots on
// their weekday, activity 5's two minutes before its first phase ends; the others are not checked. Returns
// what is wrong, and counts the reminders checked.
std::vector<std::string> ReminderFaults(const Value& activity, const Value& notes, int* checked) {
  std::vector<std::string> faults;
  std::map<std::string, int> by_name;
  // The reminders hold no activity number, so the link is the text of the title. The map leads
  // from the name of each of the four activities back to its key.
  for (int key : {5, 7, 8, 11}) by_name[world::Text(Records(activity).at(key), "name")] = key;
  *checked = 0;
  for (const auto& [key, note] : Records(notes)) {
    auto it = by_name.find(world::Text(note, "title"));
    // Skipped before anything else is read, so a reminder with some other title may have a
    // day_time or param in another form without counting as a fault.
    if (it == by_name.end()) continue;
    std::string where = "Notification[" + std::to_string(key) + "]";
    std::string time = world::Text(note, "day_time");
    std::size_t sep = time.find('_');
    // std::atoi gives 0 for text that does not start with a number, and the range test below
    // refuses that together with weekdays above 7.
    int weekday = std::atoi(world::Text(note, "param").c_str());
    if (sep == std::string::npos || weekday < 1 || weekday > 7) {
      faults.push_back(where + ": no weekday reminder");
      // A malformed reminder is reported but not added to checked.
      continue;
    }
    // day_time is hour and minute joined by an underscore: "20_35" gives 20 * 3600 + 35 * 60 =
    // 74100 seconds.
    int at = std::atoi(time.substr(0, sep).c_str()) * 3600 + std::atoi(time.substr(sep + 1).c_str()) * 60;
    Value row = Records(activity).at(it->second);
    int lead = it->second == 5 ? 120 : 300;
    // Looks at the moment the reminder points to, not at its own time. For activity 5, 74100 + 120
    // is 20:37, which is 9420 seconds after 18:00 and so the length of its first phase. For
    // activity 8, 11:55 plus 300 seconds is 12:00, offset 0.
    std::optional<Hit> hit = OpenWindow(row, {weekday, at + lead}, RowAt("activity", it->second));
    int want = it->second == 5 ? Phases(row).at(0) : 0;
    // The offset has to match exactly. A reminder that points into an open window but at a later
    // second is a fault too.
    if (!hit || hit->offset != want)
      faults.push_back(where + ": " + time + " on weekday " + std::to_string(weekday) + " is not " +
                       std::to_string(lead / 60) + " minutes before activity " + std::to_string(it->second) +
                       (it->second == 5 ? "'s first phase ends" : "'s slot"));
    // Counts the reminders whose time was compared, whether or not it was right, so a caller can
    // tell "no faults" from "nothing checked".
    ++*checked;
  }
  return faults;
}

TEST(ActivitySchedule, RemindersFallBeforeTheirSlots) {
  Value activity = LoadedDataset("activity");
  // The reminders as the help and reminder tables give them (day_time, param, title).
  std::string given = "local Notification = \n{\n";
  // Adds one record for each day in the order of the calls. That order fixes the record numbers
  // the messages below name: 3 + 5 + 2 records come first, so 11 is the first "20_35" and 17 the
  // first "20_55".
  auto add = [&](const char* title, const char* time, std::initializer_list<const char*> days) {
    for (const char* d : days)
      given += std::string("    {\n        day_time = \"") + time + "\",\n        param = \"" + d + "\",\n        title = \"" +
               title + "\",\n    },\n";
  };
  add("@350463", "11_55", {"1", "2", "7"});
  add("@422349", "10_55", {"1", "2", "5", "6", "7"});
  add("@422349", "21_55", {"3", "4"});
  add("@423911", "20_35", {"1", "2", "3", "5", "6", "7"});
  add("@215999", "20_55", {"1", "3", "5", "7"});
  // The last two titles belong to none of the four activities. They must be passed over, even the
  // one whose param is a date, so 20 of the 22 records are checked.
  add("@521699", "19_55", {"3"});
  add("@345652", "1_1", {"2015_01_01"});
  // The text in given has no closing brace; it is added here, which lets the copies below be
  // edited before they are parsed.
  auto parse = [](const std::string& text) { return dataset::ParseChunk(text + "}\nreturn Notification\n", "Notification").value; };
  int checked = 0;
  EXPECT_EQ(ReminderFaults(activity, parse(given), &checked), std::vector<std::string>{});
  EXPECT_EQ(checked, 20);
  std::string moved = given;
  // Only the first match is replaced, so one record changes and exactly one fault may come back.
  // 20:50 plus five minutes is 20:55, before activity 11 opens at 21:00.
  moved.replace(moved.find("20_55"), 5, "20_50");
  EXPECT_EQ(ReminderFaults(activity, parse(moved), &checked),
            std::vector<std::string>{"Notification[17]: 20_50 on weekday 1 is not 5 minutes before activity 11's slot"});
  std::string early = given;
  // 20:30 plus two minutes falls inside activity 5's window, but at offset 9120 and not 9420. This
  // shows that being open is not enough.
  early.replace(early.find("20_35"), 5, "20_30");
  EXPECT_EQ(ReminderFaults(activity, parse(early), &checked),
            std::vector<std::string>{"Notification[11]: 20_30 on weekday 1 is not 2 minutes before activity 5's first phase ends"});

  // The sample's own reminders: twenty stand under the name of activity 5, 7, 8 or 11.
  EXPECT_EQ(ReminderFaults(activity, LoadedDataset("Notification"), &checked), std::vector<std::string>{});
  EXPECT_EQ(checked, 20);
}

TEST(DailyActiveness, EveryGivenValue) {
  Value daily = LoadedDataset("DailyActive");
  world::ExpectToolLayout("DailyActive");
  // name, type, SubType, ActiveReward, Limit, CompleteCondition, Itemshow, Relation_UI, sort
  const std::vector<std::vector<std::string>> want = {
      {"\"@395910\"", "1", "0", "3", "3", "0", "57", "{20,114}", "1"},
      {"\"@466466\"", "1", "6", "8", "2", "nil", "58", "{20,2999}", "2"},
      {"\"@523287\"", "1", "9", "15", "1", "nil", "382", "{20,150}", "3"},
      {"\"@336052\"", "2", "15", "10", "2", "nil", "4200", "{22,15}", "8"},
      {"\"@229383\"", "2", "13", "10", "1", "1", "2102", "{22,13}", "9"},
      {"\"@424872\"", "2", "1", "10", "1", "1", "62", "{22,1}", "5"},
      {"\"@129773\"", "2", "4", "3", "2", "nil", "50", "{22,4}", "4"},
      {"\"@301638\"", "2", "2", "10", "1", "1", "2102", "{22,2}", "10"},
      {"\"@384241\"", "2", "16", "3", "5", "1", "73", "{22,16}", "6"},
      {"\"@422349\"", "2", "17", "3", "3", "nil", "50", "{22,17}", "11"},
      {"\"@82981\"", "2", "20", "3", "3", "1", "50", "{22,20}", "12"},
      {"\"@423911\"", "2", "14", "20", "1", "1", "7025", "{22,14}", "13"},
      {"\"@117297\"", "2", "101", "3", "1", "nil", "60", "{15,0}", "4"},
      {"\"@443330\"", "2", "24", "3", "5", "nil", "60", "{22,24}", "7"},
  };
  // The same order as the members of each want row above; the two are matched by index, so they
  // have to change together.
  const char* columns[] = {"name", "type", "SubType", "ActiveReward", "Limit", "CompleteCondition", "Itemshow", "Relation_UI", "sort"};
  // Stops on a wrong count, because the loop assumes keys 1 to 14 and reads want at key - 1.
  ASSERT_EQ(Records(daily).size(), want.size());
  for (int key = 1; key <= 14; ++key)
    for (int c = 0; c < 9; ++c) EXPECT_EQ(Field(daily, key, columns[c]), want[key - 1][c]) << key << "." << columns[c];
}

TEST(DailyActiveness, RulesOverEveryEntry) {
  Value daily = LoadedDataset("DailyActive");
  int sum = 0;
  std::map<int, std::set<int>> subtypes;
  std::multiset<int> sorts;
  for (const auto& [key, row] : Records(daily)) {
    // Adds up what a day can give when each entry is done to its limit: 3 * 3 for entry 1, 8 * 2
    // for entry 2 and so on, 167 in all. CapsAndSteps reaches the same figure through Activeness.
    sum += static_cast<int>(Num(row, "ActiveReward") * Num(row, "Limit"));
    int type = static_cast<int>(Num(row, "type"));
    int sub = static_cast<int>(Num(row, "SubType"));
    // insert() reports false in second when the value is already there, so a SubType may come back
    // under the other type but not within its own.
    EXPECT_TRUE(subtypes[type].insert(sub).second) << key << ": SubType " << sub << " twice";
    sorts.insert(static_cast<int>(Num(row, "sort")));
    // The jump target follows from the entry: type 1 leads to 20 with a second number of its own,
    // type 2 to 22 with the SubType as second number. Entry 13 is the one exception, with {15, 0}.
    std::vector<double> jump = world::List(row, "Relation_UI");
    if (type == 1)
      EXPECT_EQ(jump.at(0), 20) << key;
    else if (key == 13)
      EXPECT_EQ(jump, (std::vector<double>{15, 0}));
    else
      EXPECT_EQ(jump, (std::vector<double>{22, static_cast<double>(sub)})) << key;
  }
  EXPECT_EQ(sum, 167);
  EXPECT_EQ(subtypes[1], (std::set<int>{0, 6, 9}));
  EXPECT_EQ(subtypes[2], (std::set<int>{1, 2, 4, 13, 14, 15, 16, 17, 20, 24, 101}));
  // Entries 7 and 13 share sort 4, so the 14 entries have 13 different values. In the order below
  // the tie is settled by the lower key.
  EXPECT_EQ(sorts.count(4), 2u);
  EXPECT_EQ(std::set<int>(sorts.begin(), sorts.end()).size(), 13u);
  EXPECT_EQ(BySort(daily), (std::vector<int>{1, 2, 3, 7, 13, 6, 9, 14, 4, 5, 8, 10, 11, 12}));
}

TEST(DailyActiveness, CapsAndSteps) {
  Value daily = LoadedDataset("DailyActive");
  // The reward steps are not in DailyActive but in the activereward setting, as pairs of points
  // and reward: 20 gives 440, 40 gives 441, up to 150 for 445.
  Value steps = At(LoadedDataset("globalsetup"), "[\"activereward\"].setpara");
  ASSERT_TRUE(steps.is_table());
  std::map<int, int> all;
  // 99 completions lie above every limit in the table, so the last case shows that the total stops
  // at 167.
  for (int key = 1; key <= 14; ++key) all[key] = 99;
  struct Case {
    std::map<int, int> done;
    int points;
    std::vector<int> rewards;
  };
  // Completions above an entry's Limit earn nothing. In the fourth case entry 1 counts 3 of 5 for
  // 9 points and entry 12 counts 1 of 2 for 20, which makes 29. The rewards hold all steps reached
  // so far, so 45 points give both 440 and 441.
  const std::vector<Case> cases = {
      {{}, 0, {}},
      {{{1, 1}}, 3, {}},
      {{{1, 5}}, 9, {}},                  // three completions count
      {{{1, 5}, {12, 2}}, 29, {440}},    // one of activity 5's entry counts
      {{{3, 1}, {4, 2}, {5, 1}}, 45, {440, 441}},
      {{{12, 1}, {4, 2}, {5, 1}, {6, 1}, {8, 1}, {2, 2}, {3, 1}}, 101, {440, 441, 442, 443, 444}},
      {all, 167, {440, 441, 442, 443, 444, 445}},
  };
  for (const Case& c : cases) {
    int points = Activeness(daily, c.done);
    EXPECT_EQ(points, c.points);
    EXPECT_EQ(StepsReached(steps, points), c.rewards) << points;
  }
}

TEST(DailyPanel, EveryGivenValue) {
  Value panel = LoadedDataset("DailyInterface");
  world::ExpectToolLayout("DailyInterface");
  ASSERT_EQ(Records(panel).size(), 3u);
  EXPECT_EQ(Records(panel).at(1).as_table()->size(), 24u) << "row 1 names every column";
  // A table of single cells and not of whole rows, because rows 2 and 3 leave many columns out.
  // Where the absence itself matters, the value is "nil".
  struct Cell {
    int key;
    const char* column;
    const char* value;
  };
  const Cell cells[] = {
      {1, "name", "\"@424872\""}, {1, "button", "\"@419701\""}, {1, "txt", "\"@419039\""}, {1, "time", "\"@3285\""},
      {1, "picture", "\"baoweixiaoyang\""}, {1, "item_1", "54"}, {1, "item_2", "71"}, {1, "item_3", "2022"},
      {1, "item_4", "0"}, {1, "item_6", "0"}, {1, "level", "30"}, {1, "openconditions", "1"}, {1, "parameter", "1"},
      {1, "sort", "1"}, {1, "stars", "0"}, {1, "num", "1"}, {1, "npcid", "376"}, {1, "mapid", "{{-1,181}}"},
      {1, "team", "{{30,181},{40,182},{50,183},{60,185}}"}, {1, "lookup_mapid", "0"}, {1, "coordinate", "{0}"},
      {1, "is_showvip", "0"}, {1, "ispvp", "0"},
      {2, "name", "\"@301638\""}, {2, "button", "\"@143049\""}, {2, "txt", "\"@368254\""},
      {2, "time", "\"19:40~20:00\""}, {2, "picture", "\"boss\""}, {2, "item_1", "69"}, {2, "item_2", "71"},
      {2, "item_3", "2150"}, {2, "item_4", "2004"}, {2, "item_5", "nil"}, {2, "level", "30"}, {2, "sort", "17"},
      {2, "stars", "1"}, {2, "num", "nil"}, {2, "npcid", "nil"}, {2, "mapid", "{{-1,0}}"}, {2, "team", "nil"},
      {2, "coordinate", "nil"},
      {3, "name", "\"@67181\""}, {3, "button", "nil"}, {3, "txt", "\"@14575\""}, {3, "time", "\"@3285\""},
      {3, "picture", "\"time\""}, {3, "item_1", "54"}, {3, "item_2", "69"}, {3, "item_3", "nil"}, {3, "sort", "5"},
      {3, "num", "3"}, {3, "mapid", "{{-1,0}}"}, {3, "team", "{{30,1280},{40,1281},{50,1282}}"},
      {3, "openconditions", "1"}, {3, "parameter", "1"}, {3, "stars", "nil"},
  };
  for (const Cell& c : cells) EXPECT_EQ(Field(panel, c.key, c.column), c.value) << c.key << "." << c.column;
  // The sort values of rows 1, 2 and 3 are 1, 17 and 5, so row 3 comes before row 2.
  EXPECT_EQ(BySort(panel), (std::vector<int>{1, 3, 2}));
}

TEST(DailyTask, EveryLevel) {
  Value task = LoadedDataset("Dailytask");
  world::ExpectUpstreamLayout("Dailytask");
  // Taken from the file's text, since the order in which a record names its columns can be read
  // there.
  EXPECT_EQ(FirstRecordColumns(DatasetFileText("Dailytask")),
            (std::vector<std::string>{"group", "reward_exp", "reward_item1", "reward_item2", "reward_money", "show_item1",
                                      "show_item2", "show_item3", "show_item4"}));
  auto records = Records(task);
  EXPECT_EQ(world::Keys(records), world::Ids({{20, 75}}));
  // Hold the previous level's rewards, so the checks below can ask that neither ever falls from
  // one level to the next. They start at 0 for level 20.
  double money = 0, exp = 0;
  for (const auto& [level, row] : records) {
    SCOPED_TRACE("level " + std::to_string(level));
    // Integer division makes bands of eleven levels: 20 to 30 are group 100, 31 to 41 are 101, and
    // 64 to 74 are 104. Level 75 stands alone in 105.
    EXPECT_EQ(Num(row, "group"), level == 75 ? 105 : 100 + (level - 20) / 11);
    EXPECT_EQ(world::Text(row, "reward_item1"), "{4201,1}");
    EXPECT_EQ(world::Text(row, "reward_item2"), "{4200,1}");
    for (int k = 1; k <= 4; ++k)
      EXPECT_EQ(Num(row, ("show_item" + std::to_string(k)).c_str()), (std::vector<double>{54, 82, 4201, 4200}[k - 1]));
    // Up to level 28 the exact figures are known: money grows by 500 a level, so level 24 has 5000
    // + 500 * 4 = 7000. Above that, the rising order, the multiples of 100 and the end values at
    // 75 are what is checked.
    if (level <= 28) {
      EXPECT_EQ(Num(row, "reward_money"), 5000 + 500 * (level - 20));
      EXPECT_EQ(Num(row, "reward_exp"), 23000);
    }
    EXPECT_GE(Num(row, "reward_money"), money);
    EXPECT_GE(Num(row, "reward_exp"), exp);
    EXPECT_EQ(std::fmod(Num(row, "reward_money"), 100), 0);
    EXPECT_EQ(std::fmod(Num(row, "reward_exp"), 100), 0);
    money = Num(row, "reward_money");
    exp = Num(row, "reward_exp");
  }
  EXPECT_EQ(Num(records.at(75), "reward_money"), 30500);
  EXPECT_EQ(Num(records.at(75), "reward_exp"), 260000);

  // The record of level 24, its reward item read from the text pair.
  const Value& row = records.at(24);
  EXPECT_EQ(Num(row, "reward_money"), 7000);
  // In this table reward_item1 is the text "{4201,1}" and not a nested table. Form::Single asks
  // for one pair, and the Where gives the place that an error would name.
  std::vector<ItemCount> item = ReadItemCounts(row.as_table()->get("reward_item1"), Form::Single, {"Dailytask", "[24]", "reward_item1"});
  ASSERT_EQ(item.size(), 1u);
  EXPECT_EQ(item[0].id, 4201);
  EXPECT_EQ(item[0].count, 1);
  // The levels directly below and above the range have no record.
  EXPECT_EQ(records.count(19) + records.count(76), 0u);
}

TEST(DailyTask, TextPairsAreParsedNeverRun) {
  const Where where{"Dailytask", "[24]", "reward_item1"};
  // The reader accepts one exact spelling. A missing brace, another separator, a third number, a
  // space, a letter in place of a number and anything after the closing brace are all refused, and
  // a piece of code is refused as text like the rest.
  for (const char* bad : {"{4201,1", "{4201;1}", "{4201,1,2}", "{ 4201,1}", "{4201,x}", "os.exit(1)", "", "{4201,1}x"}) {
    try {
      ReadItemCounts(Value(std::string(bad)), Form::Single, where);
      ADD_FAILURE() << bad << " was taken";
    } catch (const ShapeError& e) {
      EXPECT_EQ(std::string(e.what()).rfind("Dailytask[24].reward_item1: ", 0), 0u) << e.what();
    }
  }
}

TEST(RewardRetrieval, RowsAndLookup) {
  Value find = LoadedDataset("find_res");
  world::ExpectToolLayout("find_res");
  auto records = Records(find);
  ASSERT_EQ(records.size(), 6u);
  for (const auto& [key, row] : records) {
    SCOPED_TRACE("row " + std::to_string(key));
    EXPECT_EQ(Num(row, "ac_id"), 2);
    EXPECT_EQ(world::Text(row, "name"), "@336052");
    // Start and end are equal, so each row stands for a single level: row 1 for level 30 up to row
    // 6 for level 35.
    EXPECT_EQ(Num(row, "lvl_s"), 29 + key);
    EXPECT_EQ(Num(row, "lvl_e"), 29 + key);
    EXPECT_EQ(Num(row, "open_level"), 30);
    EXPECT_EQ(Num(row, "max_times"), 2);
    EXPECT_EQ(Num(row, "Diamonds_find"), 2);
    EXPECT_EQ(Num(row, "use_diamond"), 50);
    EXPECT_EQ(Num(row, "reward_exp"), 38000);
    // The amount rises by 500 a row. Row 4 gives 9500 + 2000 = 11500, the same figure that
    // ReadCurrencyAmounts has to return below.
    EXPECT_EQ(Field(find, key, "type_number"), "{{2," + std::to_string(9500 + 500 * key) + "}}");
    EXPECT_EQ(Field(find, key, "ext_item"), key == 1 ? "0" : "nil");
  }
  struct Case {
    int ac_id, level;
    std::optional<int> row;
  };
  // Levels 29 and 36 lie just outside the rows, and ac_id 1 has none. These lookups must give no
  // row and not the nearest one.
  for (const Case& c : std::vector<Case>{{2, 33, 4}, {2, 30, 1}, {2, 35, 6}, {2, 29, {}}, {2, 36, {}}, {1, 33, {}}}) {
    std::optional<int> row = FindResRow(find, c.ac_id, c.level);
    EXPECT_EQ(row, c.row) << c.ac_id << " at " << c.level;
  }
  std::vector<CurrencyAmount> got =
      ReadCurrencyAmounts(records.at(4).as_table()->get("type_number"), Form::List, {"find_res", "[4]", "type_number"});
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].code, 2);
  EXPECT_EQ(got[0].amount, 11500);
}

TEST(ActivityPanel, RatingsAndWelfare) {
  Value list = LoadedDataset("activitylist");
  world::ExpectToolLayout("activitylist");
  // name, diamond, exp, gem, goddess, gold, honour, pet, strengthen
  const std::vector<std::pair<const char*, std::vector<double>>> ratings = {
      {"@129773", {0, 0, 0, 0, 3, 0, 0, 0}}, {"@301344", {0, 3, 0, 0, 0, 0, 0, 0}}, {"@506289", {2, 0, 2, 0, 0, 0, 0, 0}},
      {"@232511", {0, 0, 0, 0, 0, 0, 3, 3}}, {"@67181", {0, 2, 1, 1, 2, 0, 1, 1}},  {"@219171", {0, 1, 1, 1, 1, 0, 2, 1}},
      {"@301638", {0, 0, 1, 2, 1, 0, 0, 0}}, {"@424872", {0, 0, 3, 0, 0, 0, 0, 0}}, {"@218300", {0, 1, 1, 1, 1, 0, 1, 2}},
      {"@35039", {0, 0, 0, 3, 0, 3, 0, 0}},  {"@251899", {0, 2, 0, 0, 0, 0, 0, 0}}, {"@229383", {0, 0, 0, 2, 0, 0, 0, 0}},
      {"@33142", {0, 0, 1, 1, 0, 0, 1, 1}},  {"@88886", {0, 0, 0, 0, 0, 2, 0, 0}},  {"@446043", {0, 4, 0, 0, 0, 0, 0, 0}},
  };
  // In the order of the numbers in ratings, with which it is matched by index.
  const char* gains[] = {"diamond", "exp", "gem", "goddess", "gold", "honour", "pet", "strengthen"};
  auto rows = Records(list);
  ASSERT_EQ(rows.size(), ratings.size());
  for (int key = 1; key <= 15; ++key) {
    EXPECT_EQ(world::Text(rows.at(key), "name"), ratings[key - 1].first) << key;
    for (int g = 0; g < 8; ++g) {
      EXPECT_EQ(Num(rows.at(key), gains[g]), ratings[key - 1].second[g]) << key << "." << gains[g];
      // A zero rating is left out of the record, except in row 1, which names all the columns. Num
      // alone cannot show this, because it gives 0 for a missing column as well.
      if (key > 1 && ratings[key - 1].second[g] == 0) {
        EXPECT_FALSE(Has(rows.at(key), gains[g])) << key << "." << gains[g];
      }
    }
  }
  EXPECT_EQ(rows.at(1).as_table()->size(), 9u);

  Value welfare = LoadedDataset("Welfare");
  world::ExpectToolLayout("Welfare");
  // Key 100 stands apart from the run of 1 to 13, so the rows cannot be walked by counting up to
  // their number.
  EXPECT_EQ(world::Keys(Records(welfare)), world::Ids({{1, 13}, {100, 100}}));
  // key, name, parameter, sort, stars
  const std::vector<std::vector<std::string>> want = {
      {"1", "@49499", "6", "5", "1"},    {"2", "@286695", "6", "4", "1"},  {"3", "@471620", "10", "12", "0"},
      {"4", "@459102", "20", "10", "0"}, {"5", "@428269", "6", "8", "1"},  {"6", "@435474", "6", "7", "1"},
      {"7", "@323024", "20", "2", "1"},  {"8", "@346640", "10", "11", "1"}, {"9", "@175348", "10", "9", "1"},
      {"10", "@90721", "1", "3", "1"},   {"11", "@315492", "1", "12", "1"}, {"12", "@402853", "15", "6", "1"},
      {"13", "@282661", "1", "1", "1"},  {"100", "@171870", "1", "0", "1"},
  };
  // The rows are all text, so that a name and figures fit in one list; the key and the figures are
  // turned back into numbers here.
  for (const auto& w : want) {
    Value row = Records(welfare).at(std::stoi(w[0]));
    EXPECT_EQ(world::Text(row, "name"), w[1]) << w[0];
    EXPECT_EQ(Num(row, "openconditions"), 1) << w[0];
    EXPECT_EQ(Num(row, "parameter"), std::stod(w[2])) << w[0];
    EXPECT_EQ(Num(row, "sort"), std::stod(w[3])) << w[0];
    EXPECT_EQ(Num(row, "stars"), std::stod(w[4])) << w[0];
    for (const char* c : {"button", "item_1", "item_6", "picture", "txt"})
      EXPECT_EQ(Field(welfare, std::stoi(w[0]), c), w[0] == "1" ? "\"\"" : "nil") << w[0] << "." << c;
  }
  // Rows 3 and 11 both have sort 12 and keep the order of their keys. Row 100 has sort 0 and
  // therefore leads.
  EXPECT_EQ(BySort(welfare), (std::vector<int>{100, 13, 7, 10, 2, 1, 12, 6, 5, 9, 4, 8, 3, 11}));

  Value question = LoadedDataset("question");
  world::ExpectUpstreamLayout("question");
  EXPECT_EQ(FirstRecordColumns(DatasetFileText("question")),
            (std::vector<std::string>{"type", "question", "answer1", "answer2", "answer3", "answer4"}));
  ASSERT_EQ(Records(question).size(), 1u);
  EXPECT_EQ(Num(Records(question).at(1), "type"), 1);
  for (const char* c : {"question", "answer1", "answer2", "answer3", "answer4"})
    EXPECT_EQ(world::Text(Records(question).at(1), c), "a") << c;
}

// Rows of different tables that describe one activity hold the same TextRef in their name columns: the
// schedule's own tables, and the help topics, panels and reminders that name an activity.
TEST(ActivityTables, NameLinks) {
  // Loads each dataset once and keeps it by name, since most of them occur in several links.
  std::map<std::string, Value> t;
  for (const char* n : {"activity", "activitylist", "DailyActive", "DailyInterface", "find_res", "rank", "help",
                        "PanelHelp", "Notification"})
    t[n] = LoadedDataset(n);
  // {dataset, field path} pairs that hold one text.
  const std::vector<std::pair<std::pair<const char*, const char*>, std::pair<const char*, const char*>>> links = {
      {{"activity", "[1].name"}, {"activitylist", "[10].name"}},
      {{"activity", "[2].name"}, {"activitylist", "[9].name"}},
      {{"activity", "[5].name"}, {"DailyActive", "[12].name"}},
      {{"activity", "[5].name"}, {"Notification", "[3].title"}},
      {{"activity", "[7].name"}, {"DailyActive", "[10].name"}},
      {{"activity", "[7].name"}, {"Notification", "[2].title"}},
      {{"activity", "[8].name"}, {"Notification", "[1].title"}},
      {{"activity", "[8].name"}, {"help", "[\"darkness\"].chinese"}},
      {{"activity", "[8].name"}, {"PanelHelp", "[\"darkness\"].tesk"}},
      {{"activity", "[10].name"}, {"help", "[\"duijue\"].chinese"}},
      {{"activity", "[11].name"}, {"Notification", "[4].title"}},
      {{"activity", "[11].name"}, {"help", "[\"kuafuzhanc\"].chinese"}},
      {{"activity", "[12].name"}, {"help", "[\"juedouchang\"].chinese"}},
      {{"activity", "[13].name"}, {"help", "[\"shapan\"].chinese"}},
      {{"DailyActive", "[4].name"}, {"find_res", "[1].name"}},
      {{"DailyActive", "[5].name"}, {"activitylist", "[12].name"}},
      {{"DailyActive", "[5].name"}, {"rank", "[10].dec"}},
      {{"DailyActive", "[5].name"}, {"help", "[\"yongzheshilian\"].chinese"}},
      {{"DailyActive", "[5].name"}, {"PanelHelp", "[\"bravetrialspanel\"].tesk"}},
      {{"DailyActive", "[6].name"}, {"activitylist", "[8].name"}},
      {{"DailyActive", "[6].name"}, {"DailyInterface", "[1].name"}},
      {{"DailyActive", "[7].name"}, {"activitylist", "[1].name"}},
      {{"DailyActive", "[8].name"}, {"activitylist", "[7].name"}},
      {{"DailyActive", "[8].name"}, {"DailyInterface", "[2].name"}},
      {{"DailyActive", "[9].name"}, {"help", "[\"jjc\"].chinese"}},
      {{"activitylist", "[5].name"}, {"DailyInterface", "[3].name"}},
      {{"DailyInterface", "[3].name"}, {"help", "[\"liehen\"].chinese"}},
      {{"DailyInterface", "[3].name"}, {"PanelHelp", "[\"riftpanel\"].tesk"}},
  };
  for (const auto& [a, b] : links) {
    // Both sides are read by path, which works for number keys such as [5] and for text keys such
    // as ["darkness"] alike.
    std::string ta = Text(t[a.first], a.second), tb = Text(t[b.first], b.second);
    EXPECT_EQ(ta, tb) << a.first << a.second << " and " << b.first << b.second;
    // Equality alone would also hold for two fields that are wrong in the same way. A leading "@"
    // makes sure that the shared text is a reference. As both sides are equal, looking at one is
    // enough.
    EXPECT_EQ(ta.rfind("@", 0), 0u) << a.first << a.second << ": " << ta;
  }
}

// Activity 12 runs on the arena maps, activity 16 on the boss auction's map.
TEST(ActivityTables, MapsOfTheArenaAndTheAuction) {
  Value activity = LoadedDataset("activity");
  EXPECT_EQ(world::List(Records(activity).at(12), "mapidlist"), (std::vector<double>{6018, 6019, 6020}));
  EXPECT_EQ(world::List(Records(activity).at(16), "mapidlist"), (std::vector<double>{6042}));
  // The keys of the arena table are the map numbers themselves. They are kept as double and in key
  // order so that they can be compared directly with mapidlist, which must name the same maps in
  // the same order.
  std::vector<double> arena_maps;
  for (const auto& [key, row] : Records(LoadedDataset("arena"))) arena_maps.push_back(key);
  EXPECT_EQ(arena_maps, world::List(Records(activity).at(12), "mapidlist"));
  // A set, because many auction rows may name the same map; what counts is that no other map
  // occurs.
  std::set<double> auction_maps;
  for (const auto& [key, row] : Records(LoadedDataset("fumo_bidding"))) auction_maps.insert(Num(row, "mapid"));
  EXPECT_EQ(auction_maps, (std::set<double>{6042}));
}

// The host reads eight of these through reader classes; the copy, the field tables and the reward bands have none.
TEST(ActivityTables, ReaderClasses) {
  std::map<std::string, const desk::ExportCall*> calls;
  // Stores pointers into the export list, so the list has to stay in place for the length of the
  // test. If a dataset were listed twice, the later call would win.
  for (const desk::ExportCall& c : desk::ExportList()) calls[c.dataset] = &c;
  const std::vector<std::tuple<const char*, const char*, bool>> want = {
      {"activity", "Activity", false},    {"activitylist", "Activitylist", true}, {"DailyActive", "DailyActive", false},
      {"DailyInterface", "DailyInterface", true}, {"Dailytask", "Dailytask", false}, {"find_res", "FindRes", false},
      {"Welfare", "Welfare", true},       {"question", "Question", false},        {"rank", "Rank", false},
  };
  for (const auto& [dataset, cls, gc] : want) {
    // Must stop the test for an unknown dataset: calls[dataset] would otherwise insert a null
    // pointer, which the next line would follow.
    ASSERT_TRUE(calls.count(dataset)) << dataset;
    EXPECT_EQ(calls[dataset]->class_name, cls);
    EXPECT_TRUE(calls[dataset]->contain_id && calls[dataset]->need_cache) << dataset;
    EXPECT_EQ(calls[dataset]->gc_cache, gc) << dataset;
  }
  // These datasets must stay out of the export list; adding a call for one of them fails here.
  for (const char* none : {"activ1ity", "CollectActivity", "FightbossActivity", "Treasure_event", "Treasure_map",
                           "Prestige_Reward", "Top_award"})
    EXPECT_FALSE(calls.count(none)) << none;
}

}  // namespace
}  // namespace shipdata::data_test::activity_tables
