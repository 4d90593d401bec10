/*
 * Offers the property calculations to Lua scripts. OpenBattlePropCalculator loads the datasets
 * into one state table, which every operation shares as its upvalue, and returns the table of
 * operations. InitBattleProp makes a property set, a list of entry tables; the edits change an
 * entry's terms, and SetWork turns terms and battlePropInfo records into stored totals through the
 * plain formula functions. The score operations read those stored totals, so a calculation has to
 * come before them. Lua errors jump past C++ destructors, which shapes how texts and buffers are
 * held throughout.
 */
#include "game/battle_prop_calculator.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#include "game/battle_prop.h"
#include "lua/vm.h"

namespace shipdata::game {

namespace {

// Slots of the module state table, the one upvalue of every operation.
enum StateSlot {
  // The dataset slots start at 1 and follow the order of kDatasets, because the loader stores each
  // table at the next slot. A new dataset needs the same position in both.
  kPet = 1,
  kGlobalSetup,
  kPetReborn,
  kPlayerBase,
  kBattlePropInfo,
  kAttributeRegent,
  kPetLevelProperty,
  kZeroDefault,  // the metatable that makes absent fields of a record read 0
  kFirstKey,     // the field names the passes read and write, kept here so no pass hashes them again
};

// Each key is also an index into kKeyNames, so the two must keep the same order; the assertion
// below compares only their lengths.
enum Key { kBase, kAdd, kMulti, kIsModified, kTotal, kMinNum, kMaxNum, kFormulaIndex, kKeyCount };
constexpr const char* kKeyNames[] = {"base", "add", "multi", "isModified", "total", "minNum", "maxNum", "formulaIndex"};
static_assert(std::size(kKeyNames) == kKeyCount);
// kFirstKey is 9 and there are 8 keys, so the last name sits at 9 + 8 - 1 = 16.
constexpr int kStateSlots = int(kFirstKey) + kKeyCount - 1;

// Load order at first require.
constexpr const char* kDatasets[] = {"pet",           "globalsetup",     "petreborn",       "player_base",
                                     "battlePropInfo", "attributeRegent", "petLevelProperty"};

// Each name is paired by position with kOperationFunctions. Only the lengths are asserted equal,
// so a swap in one list would publish a function under another's name.
constexpr const char* kOperations[] = {
    "InitBattleProp",   "SetLevel",         "CalcRoleBattleProp",  "CalcEachCharBattlePropTotal",
    "SetAdditionValue", "AddMultiplyValue", "DelMultiplyValue",    "SetBattlePropTotal",
    "CalcDamageProp",   "CalcSurvival",     "CalcHpRestore",       "CalcPetBaseProp",
};

// The assertions of the operations raise exactly this, as the script assert does.
[[noreturn]] void AssertionFailed(lua_State* L) {
  luaL_error(L, "assertion failed!");
  // luaL_error does not return but is declared as returning int, so this line keeps the noreturn
  // promise for the compiler.
  __builtin_unreachable();
}

// Texts for messages live in fixed buffers: an error jumps out of the C++ frames, so nothing that owns
// memory may be alive when one is raised.
struct Text {
  // Room for the longest key text: 60 bytes, two quotes and the terminator. Longer output would be
  // cut by snprintf.
  char s[80];
  const char* c_str() const { return s; }
};

Text NumberText(lua_Number n) {
  Text t;
  std::snprintf(t.s, sizeof t.s, "%.14g", n);
  return t;
}

// The key at `idx` for messages.
Text KeyText(lua_State* L, int idx) {
  // Quotes keep the text key "3" apart from the number 3 in a message. Kinds other than number and
  // text show only their type name.
  Text t;
  switch (lua_type(L, idx)) {
    case LUA_TNUMBER: return NumberText(lua_tonumber(L, idx));
    case LUA_TSTRING: {
      std::string_view v = lua::ToStringView(L, idx);
      std::snprintf(t.s, sizeof t.s, "\"%.*s\"", static_cast<int>(std::min<size_t>(v.size(), 60)), v.data());
      return t;
    }
    default: std::snprintf(t.s, sizeof t.s, "%s", luaL_typename(L, idx)); return t;
  }
}

// The upvalue index means the running C function's own upvalue, so this and the key helpers work
// only inside an operation; OpenBattlePropCalculator reaches the same table by stack index
// instead.
void PushState(lua_State* L, StateSlot slot) { lua_rawgeti(L, lua_upvalueindex(1), slot); }

// Turns a top-relative index into a fixed one: with five values on the stack, -1 becomes 5.
// Pseudo-indices such as the registry and upvalues pass through unchanged.
int AbsIndex(lua_State* L, int idx) { return idx < 0 && idx > LUA_REGISTRYINDEX ? lua_gettop(L) + idx + 1 : idx; }

// Pops the value read from field `key` as a number: an absent field is 0, a numeric text converts as the
// script arithmetic would, anything else is an error naming `where` (and `id` when not 0).
double PopNumber(lua_State* L, const char* key, const char* where, int id = 0) {
  double v = 0;
  if (lua_isnumber(L, -1)) {
    v = lua_tonumber(L, -1);
  } else if (!lua_isnil(L, -1)) {
    if (id) luaL_error(L, "%s %d: field '%s' is a %s, not a number", where, id, key, luaL_typename(L, -1));
    luaL_error(L, "%s: field '%s' is a %s, not a number", where, key, luaL_typename(L, -1));
  }
  lua_pop(L, 1);
  return v;
}

double NumberField(lua_State* L, int idx, const char* key, const char* where) {
  lua::RawGetField(L, idx, key);
  return PopNumber(L, key, where);
}

void GetKey(lua_State* L, int idx, Key key) {
  // The index is fixed first, because pushing the key name moves the top and -1 would then mean
  // the key. The read is raw, so an absent field arrives as nil and not through a metatable.
  idx = AbsIndex(L, idx);
  lua_rawgeti(L, lua_upvalueindex(1), int(kFirstKey) + key);
  lua_rawget(L, idx);
}

// Pops a value and stores it raw under `key` of the table at `idx`.
void SetKey(lua_State* L, int idx, Key key) {
  idx = AbsIndex(L, idx);
  lua_rawgeti(L, lua_upvalueindex(1), int(kFirstKey) + key);
  // lua_rawset wants the key below the value, so the key just pushed is moved under the value that
  // was already there.
  lua_insert(L, -2);
  lua_rawset(L, idx);
}

double NumberField(lua_State* L, int idx, Key key, const char* where, int id = 0) {
  GetKey(L, idx, key);
  return PopNumber(L, kKeyNames[key], where, id);
}

// Gives the record at `idx` the zero default.
void AttachZeroDefault(lua_State* L, int idx) {
  // The metatable is set on the row itself and not on a copy, so the default stays in place after
  // the operation ends.
  idx = AbsIndex(L, idx);
  PushState(L, kZeroDefault);
  lua_setmetatable(L, idx);
}

int ZeroIndex(lua_State* L) {
  lua_pushinteger(L, 0);
  return 1;
}

constexpr char kEntry[] = "property set entry";
constexpr char kRecord[] = "battlePropInfo record";

// One computation over a property set at stack index `set`, with the datasets at hand.
class SetWork {
 public:
  // Leaves the battlePropInfo table on the stack and remembers where it is. Code that uses the
  // object must not cut the stack below that index.
  SetWork(lua_State* L, int set) : L_(L), set_(AbsIndex(L, set)) {
    luaL_checktype(L, set_, LUA_TTABLE);
    PushState(L, kBattlePropInfo);
    info_ = lua_gettop(L);
  }

  void CheckHighestId() {
    // The length is what # gives, so it does not prove that every id has an entry; PushEntry
    // checks that id by id.
    if (lua_objlen(L_, set_) != static_cast<size_t>(PropMax)) AssertionFailed(L_);
  }

  // Pushes entry `id`; an id without an entry table is an error.
  void PushEntry(int id) {
    lua_rawgeti(L_, set_, id);
    if (!lua_istable(L_, -1)) luaL_error(L_, "property set has no entry for id %d", id);
  }

  double Field(int id, Key key) {
    PushEntry(id);
    double v = NumberField(L_, -1, key, kEntry, id);
    lua_pop(L_, 1);
    return v;
  }

  void SetField(int id, Key key, double v) {
    PushEntry(id);
    lua_pushnumber(L_, v);
    // The number lies above the entry, hence index -2; SetKey takes the number off and the pop
    // below removes the entry, leaving the stack level.
    SetKey(L_, -2, key);
    lua_pop(L_, 1);
  }

  void Mark(int id, bool modified) {
    PushEntry(id);
    lua_pushboolean(L_, modified);
    SetKey(L_, -2, kIsModified);
    lua_pop(L_, 1);
  }

  bool IsModified(int id) {
    PushEntry(id);
    GetKey(L_, -1, kIsModified);
    bool m = lua_toboolean(L_, -1);
    lua_pop(L_, 2);
    return m;
  }

  double Total(int id) { return Field(id, kTotal); }

  // The total of entry `id` with conversion value `c`, stored and unmarked.
  void calcOneBattlePropTotal(int id, double c) {
    PushEntry(id);
    int entry = lua_gettop(L_);
    EntryTerms terms = ReadTerms(entry, id, &OwnMulti());

    lua_rawgeti(L_, info_, id);
    if (!lua_istable(L_, -1)) luaL_error(L_, "battlePropInfo has no record for id %d", id);
    int record = lua_gettop(L_);
    // A bound missing from the record reads as 0, so a record without maxNum would hold every
    // positive total down to 0.
    double min_num = NumberField(L_, record, kMinNum, kRecord, id);
    double max_num = NumberField(L_, record, kMaxNum, kRecord, id);

    double total = 0;
    if (id == Prop_maxhp) {
      // Maximum HP ignores the record's formula index and needs two other totals to be current.
      // Constitution (4) and survival mastery (7) have lower ids than 18, so loops in ascending id
      // order have already refreshed them.
      total = HpCapTotal(terms, Total(Prop_constitution), Total(Prop_survivemas));
    } else {
      double formula = NumberField(L_, record, kFormulaIndex, kRecord, id);
      EntryTerms all;
      // Formulas 4 to 6 take the addition and multipliers of the shared entry, not its total, so
      // entry 59 or 60 need not be calculated beforehand.
      if (formula == 4 || formula == 5 || formula == 6) {
        int all_id = formula == 4 ? Prop_resistall : Prop_defenseall;
        PushEntry(all_id);
        all = ReadTerms(lua_gettop(L_), all_id, &AllMulti());
        all.base = 0;
        lua_pop(L_, 1);
      }
      if (!FormulaTotal(formula, terms, all, c, &total)) AssertionFailed(L_);
    }
    total = ClampTotal(total, min_num, max_num);

    // The total and the cleared mark are written only after every read and check has passed, so an
    // error above leaves the entry as it was.
    lua_pushnumber(L_, total);
    SetKey(L_, entry, kTotal);
    lua_pushboolean(L_, 0);
    SetKey(L_, entry, kIsModified);
    // Drops the entry, the record and anything above them, which returns the stack to its height
    // before the call and keeps the info table in place.
    lua_settop(L_, entry - 1);
  }

  // Recalculates every entry whatever its mark, in ascending order, with conversion 0. Results of
  // an earlier attribute conversion or career scaling are therefore replaced.
  void ComputeAll() {
    for (int id = 1; id <= PropMax; ++id) calcOneBattlePropTotal(id, 0);
  }

  // Fills only the listed ids and leaves the rest of `t` alone, so callers start from a zeroed
  // array and the lists must cover what the score reads.
  void ReadTotals(std::span<const int> ids, Totals* t) {
    for (int id : ids) (*t)[id] = Total(id);
  }

 private:
  EntryTerms ReadTerms(int entry, int id, std::vector<double>* multi) {
    // `multi` is a buffer that outlives the call (see OwnMulti), so an error leaves nothing to free.
    EntryTerms t;
    t.base = NumberField(L_, entry, kBase, kEntry, id);
    t.add = NumberField(L_, entry, kAdd, kEntry, id);
    // The buffer still holds the previous entry's multipliers; clearing drops them but keeps the
    // memory for reuse.
    multi->clear();
    GetKey(L_, entry, kMulti);
    if (lua_istable(L_, -1)) {
      size_t n = lua_objlen(L_, -1);
      for (size_t k = 1; k <= n; ++k) {
        lua_rawgeti(L_, -1, static_cast<int>(k));
        if (!lua_isnumber(L_, -1)) luaL_error(L_, "%s %d: multiplier %d is not a number", kEntry, id, int(k));
        multi->push_back(lua_tonumber(L_, -1));
        lua_pop(L_, 1);
      }
    } else if (!lua_isnil(L_, -1)) {
      luaL_error(L_, "%s %d: field 'multi' is not a list", kEntry, id);
    }
    lua_pop(L_, 1);
    // The span points into the buffer, so the returned terms hold only until the next ReadTerms
    // with the same buffer.
    t.multi = *multi;
    return t;
  }

  lua_State* L_;
  int set_;
  int info_;
  // Buffers of the multiplier lists, one per thread and reused, since an error skips every destructor.
  static std::vector<double>& OwnMulti() {
    thread_local std::vector<double> buffer;
    return buffer;
  }
  // A second buffer, because formulas 4 to 6 need the entry's own list and the shared entry's list
  // at the same time; with one buffer the second read would overwrite the first.
  static std::vector<double>& AllMulti() {
    thread_local std::vector<double> buffer;
    return buffer;
  }
};

// The attribute conversion of the attributeRegent record at `record`: a later attribute's value replaces an
// earlier one's at the same target; every target with a value other than 0 is marked.
void calcBattlePropAlter(lua_State* L, SetWork& work, int record, int level_idx, Totals* conversion) {
  std::array<bool, PropMax + 1> converted{};
  for (int p : RoleBaseProp) {
    double v = work.Total(p);
    static constexpr const char* kAttribute[] = {"Attribute1", "Attribute2", "Attribute3"};
    static constexpr const char* kRegent[] = {"Regent1", "Regent2", "Regent3"};
    static constexpr const char* kTo[] = {"ToAttribute1", "ToAttribute2", "ToAttribute3"};
    for (int slot = 0; slot < 3; ++slot) {
      lua::RawGetField(L, record, kAttribute[slot]);
      // The type test is strict: a numeric text such as "1" is no match here, though the regent
      // and target values below accept one.
      bool match = lua_type(L, -1) == LUA_TNUMBER && lua_tonumber(L, -1) == p;
      lua_pop(L, 1);
      if (!match) continue;
      lua::RawGetField(L, record, kRegent[slot]);
      if (!lua_isnumber(L, -1))
        luaL_error(L, "attributeRegent level %s: %s is not a number", KeyText(L, level_idx).c_str(), kRegent[slot]);
      double k = lua_tonumber(L, -1);
      lua_pop(L, 1);
      lua::RawGetField(L, record, kTo[slot]);
      int to = lua_gettop(L);
      auto convert = [&](int value_idx) {
        double t = lua_isnumber(L, value_idx) ? lua_tonumber(L, value_idx) : 0;
        // Written as a negation so that NaN fails too. The cast to int runs only once the range is
        // known, and a value that is not a number became 0 above, so it is rejected; this protects
        // the array writes below.
        if (!(t >= 1 && t <= PropMax && t == static_cast<int>(t)))
          luaL_error(L, "attributeRegent level %s: %s target %s is not a property id of the set",
                     KeyText(L, level_idx).c_str(), kTo[slot], KeyText(L, value_idx).c_str());
        int target = static_cast<int>(t);
        (*conversion)[target] = ConversionValue(target, v, k);
        converted[target] = true;
      };
      // A list feeds several targets from the same attribute, each with the full figure and no
      // sharing: v 200 with k 1000 gives 0.2 to target 35 and 200 / 1200, about 0.167, to dodge
      // (56).
      if (lua_istable(L, to)) {
        size_t n = lua_objlen(L, to);
        for (size_t i = 1; i <= n; ++i) {
          lua_rawgeti(L, to, static_cast<int>(i));
          convert(lua_gettop(L));
          lua_pop(L, 1);
        }
      } else {
        convert(to);
      }
      lua_pop(L, 1);
      // Only the first slot naming this attribute counts; later slots with the same attribute are
      // not read.
      break;
    }
  }
  // The pass that follows in CharacterCalculation clears these marks from id 6 upward; a mark on
  // ids 1 to 5 stays for the next calculation.
  for (int t = 1; t <= PropMax; ++t)
    if (converted[t] && (*conversion)[t] != 0) work.Mark(t, true);
}

// Scales the four school damages by the career's attribute total; the results are not clamped again.
void calcCareerFix(SetWork& work, int fix_attribute) {
  // With an attribute total of 500 the rate is 1 + 500 x 0.002 = 2, so a damage of 300 is stored
  // as 600. Because it multiplies stored totals, it must run once after they are rebuilt; running
  // it twice would scale twice.
  double rate = CareerFixRate(work.Total(fix_attribute));
  for (int id : kCareerFixedDamages) work.SetField(id, kTotal, work.Total(id) * rate);
}

// Character calculation on the set at index 1 with the level and career at the given stack indices.
void CharacterCalculation(lua_State* L, int level_idx, int career_idx) {
  SetWork work(L, 1);
  work.CheckHighestId();
  double level = luaL_checknumber(L, level_idx);
  double career = luaL_checknumber(L, career_idx);
  PushState(L, kAttributeRegent);
  int regent = lua_gettop(L);
  // Only a level above the list is caught here. A level such as 0 or 1.5 passes, and is reported
  // further down if the dataset has no record under it.
  if (level > static_cast<double>(lua_objlen(L, regent))) AssertionFailed(L);
  int fix_attribute = CareerFixAttribute(career);
  // An unknown career stops before any total of this calculation has been stored.
  if (fix_attribute == 0) luaL_error(L, "CalcRoleBattleProp: career %s has no damage fix", NumberText(career).c_str());
  lua_pushvalue(L, level_idx);
  lua_rawget(L, regent);
  int record = lua_gettop(L);

  // First pass: brings the marked entries up to date, so that the conversion below reads current
  // totals of the five base attributes. Unmarked entries keep their stored totals.
  for (int id = 1; id <= PropMax; ++id)
    if (work.IsModified(id)) work.calcOneBattlePropTotal(id, 0);

  if (!lua_istable(L, record))
    luaL_error(L, "attributeRegent has no record for level %s", KeyText(L, level_idx).c_str());

  Totals conversion{};
  calcBattlePropAlter(L, work, record, level_idx, &conversion);
  // Second pass: takes every id from 6 up regardless of marks, since a conversion may have changed
  // or fallen away. It also rebuilds the damages from their terms, removing the career scaling of
  // an earlier call before it is applied again.
  for (int id = Prop_lv2_start; id <= PropMax; ++id) work.calcOneBattlePropTotal(id, conversion[id]);

  calcCareerFix(work, fix_attribute);
}

// Checks of the four edits; pushes the entry.
int EditEntry(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  double id = luaL_checknumber(L, 2);
  // Ids below 1 and fractional ids pass this test and end at the next assertion, when the set has
  // no entry under them.
  if (id > PropMax) AssertionFailed(L);
  lua_pushvalue(L, 2);
  lua_rawget(L, 1);
  if (!lua_istable(L, -1)) AssertionFailed(L);
  // Every edit demands the multiplier list, even those that do not use it, so an entry without one
  // is refused before anything is changed.
  lua::RawGetField(L, -1, "multi");
  bool has_multi = lua_istable(L, -1);
  lua_pop(L, 1);
  if (!has_multi) AssertionFailed(L);
  return lua_gettop(L);
}

int InitBattleProp(lua_State* L) {
  PushState(L, kBattlePropInfo);
  int info = lua_gettop(L);
  lua_createtable(L, PropMax, 0);
  int set = lua_gettop(L);
  // Entries start unmarked with total 0 whatever their base. A character calculation leaves an
  // unmarked id from 1 to 5 at its stored total, so those show their base only once they are
  // marked or a full calculation runs.
  for (int id = 1; id <= PropMax; ++id) {
    lua_rawgeti(L, info, id);
    if (!lua_istable(L, -1)) return luaL_error(L, "battlePropInfo has no record for id %d", id);
    double base = NumberField(L, -1, "baseValue", "battlePropInfo record");
    lua_pop(L, 1);
    lua_createtable(L, 0, 5);
    lua_pushnumber(L, base);
    lua::RawSetField(L, -2, "base");
    lua_pushnumber(L, 0);
    lua::RawSetField(L, -2, "add");
    // Each entry gets a list of its own; a shared one would make a multiplier added to one
    // property count for all.
    lua_newtable(L);
    lua::RawSetField(L, -2, "multi");
    lua_pushboolean(L, 0);
    lua::RawSetField(L, -2, "isModified");
    lua_pushnumber(L, 0);
    lua::RawSetField(L, -2, "total");
    lua_rawseti(L, set, id);
  }
  return 1;
}

int SetLevel(lua_State* L) {
  static constexpr struct {
    int id;
    const char* field;
  } kBases[] = {{1, "Strength"}, {2, "Agility"}, {3, "Intelligence"}, {4, "Constitution"}, {18, "MaxHP"}, {23, "MaxMana"}};
  SetWork work(L, 1);
  work.CheckHighestId();
  double level = luaL_checknumber(L, 3);
  luaL_checknumber(L, 2);
  PushState(L, kPlayerBase);
  int player_base = lua_gettop(L);
  if (level > static_cast<double>(lua_objlen(L, player_base))) AssertionFailed(L);
  lua_pushvalue(L, 3);
  lua_rawget(L, player_base);
  if (!lua_istable(L, -1)) return luaL_error(L, "player_base has no record for level %s", KeyText(L, 3).c_str());
  // The dataset is nested: first by level, then by career, so one record holds the base figures of
  // one career at one level.
  lua_pushvalue(L, 2);
  lua_rawget(L, -2);
  if (!lua_istable(L, -1))
    return luaL_error(L, "player_base has no record for career %s at level %s", KeyText(L, 2).c_str(),
                      KeyText(L, 3).c_str());
  int record = lua_gettop(L);
  for (const auto& b : kBases) {
    lua::RawGetField(L, record, b.field);
    // Unlike most record reads here, an absent field is an error and does not count as 0.
    if (lua_isnil(L, -1)) AssertionFailed(L);
    if (!lua_isnumber(L, -1))
      return luaL_error(L, "player_base level %s career %s: field '%s' is not a number", KeyText(L, 3).c_str(),
                        KeyText(L, 2).c_str(), b.field);
    double v = lua_tonumber(L, -1);
    lua_pop(L, 1);
    // Bases are written one by one, so an error at a later field leaves the earlier ones already
    // changed and marked.
    work.SetField(b.id, kBase, v);
    work.Mark(b.id, true);
  }
  // Arguments come as set, career, level here, but as set, level, career in CalcRoleBattleProp,
  // hence the swapped indices.
  CharacterCalculation(L, 3, 2);
  lua_pushvalue(L, 1);
  return 1;
}

int CalcRoleBattleProp(lua_State* L) {
  CharacterCalculation(L, 2, 3);
  lua_pushvalue(L, 1);
  return 1;
}

int CalcEachCharBattlePropTotal(lua_State* L) {
  // Gives totals without attribute conversion or career scaling, so they can differ from those of
  // a character calculation on the same set.
  SetWork(L, 1).ComputeAll();
  return 0;
}

int SetAdditionValue(lua_State* L) {
  int entry = EditEntry(L);
  double v = luaL_checknumber(L, 3);
  double add = NumberField(L, entry, "add", "property set entry");
  // The value is put on top of the stored addition and does not replace it: 5 with 3 gives 8, and
  // passing -3 takes it off again. The total stays old until the next calculation.
  lua_pushnumber(L, add + v);
  lua::RawSetField(L, entry, "add");
  lua_pushboolean(L, 1);
  lua::RawSetField(L, entry, "isModified");
  lua_pushvalue(L, 1);
  return 1;
}

int AddMultiplyValue(lua_State* L) {
  int entry = EditEntry(L);
  double v = luaL_checknumber(L, 3);
  lua::RawGetField(L, entry, "multi");
  lua_pushnumber(L, v);
  // With the number on top, -2 is the list, so the value lands one past its current end.
  lua_rawseti(L, -2, static_cast<int>(lua_objlen(L, -2)) + 1);
  lua_pop(L, 1);
  lua_pushboolean(L, 1);
  lua::RawSetField(L, entry, "isModified");
  lua_pushvalue(L, 1);
  return 1;
}

int DelMultiplyValue(lua_State* L) {
  int entry = EditEntry(L);
  double v = luaL_checknumber(L, 3);
  lua::RawGetField(L, entry, "multi");
  int multi = lua_gettop(L);
  int n = static_cast<int>(lua_objlen(L, multi));
  int found = 0;
  for (int k = 1; k <= n && !found; ++k) {
    lua_rawgeti(L, multi, k);
    // The match is exact, so a caller has to pass the very number it added; rounding would miss
    // it. The first equal multiplier ends the search.
    if (lua_type(L, -1) == LUA_TNUMBER && lua_tonumber(L, -1) == v) found = k;
    lua_pop(L, 1);
  }
  if (found) {
    // Later multipliers move down one place so the list keeps no hole, which its length depends
    // on. Removing 0.1 from 0.1, 0.2, 0.1 leaves 0.2, 0.1.
    for (int k = found; k < n; ++k) {
      lua_rawgeti(L, multi, k + 1);
      lua_rawseti(L, multi, k);
    }
    lua_pushnil(L);
    lua_rawseti(L, multi, n);
    lua_pushboolean(L, 1);
    lua::RawSetField(L, entry, "isModified");
  }
  // Returns two values, the found flag before the set. When nothing matched, the entry is neither
  // changed nor marked.
  lua_pushboolean(L, found != 0);
  lua_pushvalue(L, 1);
  return 2;
}

int SetBattlePropTotal(lua_State* L) {
  int entry = EditEntry(L);
  double v = luaL_checknumber(L, 3);
  // Stores the total as given, without clamping or marking the entry; a later calculation that
  // covers this id replaces it.
  lua_pushnumber(L, v);
  lua::RawSetField(L, entry, "total");
  return 0;
}

int CalcDamageProp(lua_State* L) {
  SetWork work(L, 1);
  Totals t{};
  work.ReadTotals(kDamageScoreIds, &t);
  lua_pushnumber(L, DamageScore(t));
  return 1;
}

int CalcSurvival(lua_State* L) {
  SetWork work(L, 1);
  Totals t{};
  work.ReadTotals(kAvgResistIds, &t);
  work.ReadTotals(kAvoidanceIds, &t);
  // Maximum HP is in neither id list above, so it is read on its own; without it the score would
  // start from 0.
  t[Prop_maxhp] = work.Total(Prop_maxhp);
  lua_pushnumber(L, SurvivalScore(t));
  return 1;
}

int CalcHpRestore(lua_State* L) {
  SetWork work(L, 1);
  Totals t{};
  work.ReadTotals(kAvgResistIds, &t);
  work.ReadTotals(kAvoidanceIds, &t);
  work.ReadTotals(kHpRestoreIds, &t);
  lua_pushnumber(L, HpRestoreScore(t));
  return 1;
}

// Pushes row `key_idx` of dataset `slot` with the zero default attached; a missing row is an error.
int PushPetRow(lua_State* L, StateSlot slot, int key_idx, const char* dataset) {
  PushState(L, slot);
  lua_pushvalue(L, key_idx);
  lua_rawget(L, -2);
  // Takes the dataset out from under the row, so each call leaves just one value and the returned
  // index stays good while later rows are pushed.
  lua_remove(L, -2);
  if (!lua_istable(L, -1)) luaL_error(L, "CalcPetBaseProp: %s has no row %s", dataset, KeyText(L, key_idx).c_str());
  AttachZeroDefault(L, -1);
  return lua_gettop(L);
}

int CalcPetBaseProp(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  int pet = PushPetRow(L, kPet, 2, "pet");
  // Star, rebirth and quality all come from the petreborn dataset, under three different keys,
  // with a separate column read for each.
  double star = NumberField(L, PushPetRow(L, kPetReborn, 4, "petreborn"), "star", "petreborn row");
  double reborn = NumberField(L, PushPetRow(L, kPetReborn, 5, "petreborn"), "reborn", "petreborn row");
  int level = PushPetRow(L, kPetLevelProperty, 3, "petLevelProperty");
  lua::RawGetField(L, pet, "Petquality");
  if (lua_isnil(L, -1)) {
    lua_pop(L, 1);
    // A pet without a quality uses key 0, so petreborn needs a row 0 for such pets.
    lua_pushinteger(L, 0);
  }
  double quality = NumberField(L, PushPetRow(L, kPetReborn, lua_gettop(L), "petreborn"), "quanlity", "petreborn row");

  SetWork work(L, 1);
  for (const PetBaseTerm& term : kPetBaseTerms) {
    double multiplier = NumberField(L, pet, term.multiplier_field, "pet record");
    double level_value = term.level_field ? NumberField(L, level, term.level_field, "petLevelProperty row") : 0;
    work.SetField(term.id, kBase, PetBase(term, multiplier, level_value, star, quality, reborn));
    work.Mark(term.id, true);
  }
  // Runs after all the bases are in place and covers the whole set, so the marks just set are
  // cleared again.
  work.ComputeAll();

  // The caller gets a new plain list of totals indexed by id, while the set passed in has been
  // changed as well.
  lua_createtable(L, PropMax, 0);
  int result = lua_gettop(L);
  for (int id = 1; id <= PropMax; ++id) {
    lua_pushnumber(L, work.Total(id));
    lua_rawseti(L, result, id);
  }
  return 1;
}

// Calls operation `name` of the module table at `ops` with the values pushed after it; keeps `nresults`.
void CallOperation(lua_State* L, int ops, const char* name, int nargs, int nresults) {
  lua_getfield(L, ops, name);
  // Puts the function below its arguments, as lua_call expects: with three arguments it moves to
  // -4.
  lua_insert(L, -(nargs + 1));
  lua_call(L, nargs, nresults);
}

void PrintLine(lua_State* L, const char* line) {
  lua_getglobal(L, "print");
  lua_pushstring(L, line);
  lua_call(L, 1, 0);
}

// The desk sample: nothing is computed in between, so every printed figure is a new set's 0.
void SampleComputation(lua_State* L, int ops) {
  lua::StackGuard guard(L);
  CallOperation(L, ops, "InitBattleProp", 0, 1);
  int set = lua_gettop(L);
  // Id 31 gets an addition of 11, then a multiplier of 1, which the third edit takes out again.
  for (const char* edit : {"SetAdditionValue", "AddMultiplyValue", "DelMultiplyValue"}) {
    lua_pushvalue(L, set);
    lua_pushinteger(L, 31);
    lua_pushinteger(L, std::string_view(edit) == "SetAdditionValue" ? 11 : 1);
    CallOperation(L, ops, edit, 3, 0);
  }

  char line[256];
  lua_rawgeti(L, set, Prop_maxhp);
  lua::RawGetField(L, -1, "total");
  std::snprintf(line, sizeof line, "MaxHp:\t%s", NumberText(lua_tonumber(L, -1)).c_str());
  lua_pop(L, 2);
  PrintLine(L, line);

  lua_pushvalue(L, set);
  lua_pushinteger(L, 1200);
  CallOperation(L, ops, "CalcDamageProp", 2, 1);
  double damage = lua_tonumber(L, -1);
  lua_pushvalue(L, set);
  CallOperation(L, ops, "CalcSurvival", 1, 1);
  double survival = lua_tonumber(L, -1);
  std::snprintf(line, sizeof line, "DamageProp:\t%s\t    Survival:\t%s", NumberText(damage).c_str(),
                NumberText(survival).c_str());
  PrintLine(L, line);
  PrintLine(L, "ok");
}

const lua_CFunction kOperationFunctions[] = {
    InitBattleProp,   SetLevel,         CalcRoleBattleProp, CalcEachCharBattlePropTotal,
    SetAdditionValue, AddMultiplyValue, DelMultiplyValue,   SetBattlePropTotal,
    CalcDamageProp,   CalcSurvival,     CalcHpRestore,      CalcPetBaseProp,
};
static_assert(std::size(kOperationFunctions) == std::size(kOperations));

}  // namespace

int OpenBattlePropCalculator(lua_State* L) {
  lua_getglobal(L, "require");
  lua_pushliteral(L, "DatabaseTool");
  lua_call(L, 1, 1);
  int tool = lua_gettop(L);
  if (!lua_istable(L, tool)) return luaL_error(L, "BattlePropCalculator: require \"DatabaseTool\" gave no table");

  PrintLine(L, "DatabaseTool.Load: battlePropInfo, player_base, attributeRegent");

  lua_createtable(L, kStateSlots, 0);
  int state = lua_gettop(L);
  int slot = kPet;
  for (const char* name : kDatasets) {
    // Load is looked up again for each dataset and called without protection, so an error in it
    // ends the require.
    lua_getfield(L, tool, "Load");
    lua_pushstring(L, name);
    lua_call(L, 1, 1);
    if (!lua_istable(L, -1))
      return luaL_error(L, "BattlePropCalculator: DatabaseTool.Load(\"%s\") gave no table", name);
    lua_rawseti(L, state, slot++);
  }
  lua_createtable(L, 0, 1);
  lua_pushcfunction(L, ZeroIndex);
  lua::RawSetField(L, -2, "__index");
  lua_rawseti(L, state, kZeroDefault);
  for (int k = 0; k < kKeyCount; ++k) {
    lua_pushstring(L, kKeyNames[k]);
    lua_rawseti(L, state, int(kFirstKey) + k);
  }

  lua_rawgeti(L, state, kBattlePropInfo);
  int info = lua_gettop(L);
  lua_rawgeti(L, state, kZeroDefault);
  int zero = lua_gettop(L);
  // The records get the zero default once, at load, while pet rows get it when they are fetched.
  // Entries that are not tables are left alone, and lua_setmetatable takes the pushed copy off, so
  // the stack stays level during the loop.
  lua::ForEachRaw(L, info, [&](int, int value) {
    if (!lua_istable(L, value)) return;
    lua_pushvalue(L, zero);
    lua_setmetatable(L, value);
  });
  lua_settop(L, state);

  lua_createtable(L, 0, static_cast<int>(std::size(kOperations)));
  int ops = lua_gettop(L);
  for (size_t i = 0; i < std::size(kOperations); ++i) {
    // Each closure takes its own reference to the one state table, so all operations see the same
    // datasets and key names.
    lua_pushvalue(L, state);
    lua_pushcclosure(L, kOperationFunctions[i], 1);
    lua::RawSetField(L, ops, kOperations[i]);
  }

  lua_getglobal(L, "DBLib");
  bool in_game = !lua_isnil(L, -1);
  lua_pop(L, 1);
  // The sample runs only when no global DBLib exists. The operations table must be on top again
  // afterwards, because returning 1 hands over the top value.
  if (!in_game) SampleComputation(L, ops);
  return 1;
}

}  // namespace shipdata::game

// Lua's require looks for a C function named luaopen_ plus the module name, so both the name and
// the C linkage have to stay.
extern "C" int luaopen_BattlePropCalculator(lua_State* L) { return shipdata::game::OpenBattlePropCalculator(L); }
