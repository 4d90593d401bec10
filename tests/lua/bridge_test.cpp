/*
 * Checks the bridge between the dataset values and a live Lua VM, using the VM itself as the
 * reference. A chunk is run by the VM, parsed to a Value and parsed straight onto the Lua stack,
 * and the results must agree. Other tests push Values and read them back to check table identity,
 * cycles and kinds that have no counterpart. The rest cover failure: the stack height and the
 * collector's pace must come back as they were, even after memory runs out.
 */
#include "lua/bridge.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "dataset/serializer.h"
#include "lua/vm.h"
#include "support/random_tree.h"

namespace shipdata::lua {
namespace {

using dataset::ParseStatus;
using dataset::Value;

// The value the VM itself gives for a chunk (nil value when it fails).
Value RunInVm(lua_State* L, const std::string& text) {
  StackGuard guard(L);
  if (luaL_loadbuffer(L, text.data(), text.size(), "=chunk") != 0) return Value();
  if (lua_pcall(L, 0, 1, 0) != 0) return Value();
  return ToValue(L, -1);
}

// Gives one text form for comparing values. It does not show everything: functions are left out,
// so tests that care about those look at the table directly.
std::string Compact(const Value& v) {
  dataset::SerializeOptions o;
  o.campact = true;
  return dataset::SerializeTable(v, o);
}

// Items(3, "n=1") gives return {10,20,30,n=1}. The values are ten times their index, so a value
// stored in the wrong slot is noticed.
std::string Items(int n, const char* extra) {
  std::string s = "return {";
  for (int i = 1; i <= n; ++i) s += std::to_string(i * 10) + ",";
  return s + extra + "}";
}

// Both parse paths give what the VM gives.
TEST(Bridge, ParsersAgreeWithTheVm) {
  Console console = Console::Capturing();
  State vm(&console);
  // The VM stores positional items in batches of fifty, the last batch at the closing brace, so
  // which of two writes to a slot wins depends on the count. With 49 items the whole batch comes
  // last and [1] ends as 10. With 50 it is stored before the keyed fields, so [1]='x' wins. With
  // 120, [100]='x' wins but [101] ends as 1010. The parsers have to reproduce this.
  const std::vector<std::string> texts = {
      "return {\"b\",[1]=\"a\"}",
      "return {[1]=\"a\",\"b\"}",
      Items(49, "[1]='x',[49]='y',[50]='z',[51]='w'"),
      Items(50, "[1]='x',[50]='y',[51]='z'"),
      Items(51, "[1]='x',[51]='y',[52]='z'"),
      Items(120, "[100]='x',[101]='y',n=1,[120]='z'"),
      "return {1,nil,3,x=nil,[2]=nil,[3]=nil}",
      "return {[1.0]=5,[2]=6,[1.5]=7,[-0]=8}",
      "return {0x10,-0x10,0XfF,1e2,.5,3.,- -2,1E-2,2147483647,0x1p4,1e400}",
      "return {'\\65\\066\\0671\\\\\\\"\\'\\a\\b\\f\\n\\r\\t\\v\\q', \"a\\\nb\\\r\nc\"}",
      "return {[[\nabc]], [==[a]]b]=]]==], [[a\r\nb\n\rc\rd]]}",
      "-- c\nreturn --[[ x\n]] {1, --[==[ ]] ]==] 2} -- t",
      "local d = \r\n{\r\n    [1] =\r\n    {\r\n    a = 1,\r\n    b = {1,2}\r\n    }\r\n}\r\nreturn d\r\n",
      "return {true,false,[true]=1,[false]={}}",
      "return {a={b={c={1,{2,{3}}}}}}",
  };
  for (const std::string& text : texts) {
    std::string expected = Compact(RunInVm(vm, text));
    dataset::ParseResult r = dataset::ParseChunk(text, "chunk");
    ASSERT_EQ(r.status, ParseStatus::Ok) << text << "\n" << r.error;
    EXPECT_EQ(Compact(r.value), expected) << text;
    StackGuard guard(vm);
    ASSERT_EQ(ParseChunkToLua(vm, text, "chunk", nullptr), ParseStatus::Ok) << text;
    // Exactly one new value, with no leftovers from nested tables.
    EXPECT_EQ(lua_gettop(vm), guard.top() + 1);
    EXPECT_EQ(Compact(ToValue(vm, -1)), expected) << text;
  }
}

TEST(Bridge, RandomTreesThroughTheVm) {
  Console console = Console::Capturing();
  State vm(&console);
  // The fixed seed makes the trees the same on each run, so a failure can be repeated.
  testing_support::RandomTree gen(7);
  for (int i = 0; i < 200; ++i) {
    Value t = gen.Tree();
    std::string text = "return " + dataset::SerializeTable(t);
    // The VM reads our text back equal.
    Value back = RunInVm(vm, text);
    ASSERT_TRUE(dataset::DeepEqual(back, t)) << text;
    StackGuard guard(vm);
    PushValue(vm, t);
    ASSERT_TRUE(dataset::DeepEqual(ToValue(vm, -1), t));
    lua_pop(vm, 1);
    ASSERT_EQ(ParseChunkToLua(vm, text, "t", nullptr), ParseStatus::Ok);
    ASSERT_TRUE(dataset::DeepEqual(ToValue(vm, -1), t)) << text;
  }
}

TEST(Bridge, SharedTablesStayShared) {
  Console console = Console::Capturing();
  State vm(&console);
  auto shared = dataset::Table::Make();
  shared->append(1);
  auto t = dataset::Table::Make();
  t->set("a", Value(shared));
  t->set("b", Value(shared));
  t->set("f", Value(dataset::Function{}));
  StackGuard guard(vm);
  PushValue(vm, Value(t));
  lua_getfield(vm, -1, "a");
  lua_getfield(vm, -2, "b");
  // Compares identity, not content: two equal copies would fail here.
  EXPECT_TRUE(lua_rawequal(vm, -1, -2));
  lua_getfield(vm, -3, "f");
  EXPECT_TRUE(lua_isnil(vm, -1));
  // Drops the three fetched fields and leaves the pushed table on top again for ToValue.
  lua_settop(vm, guard.top() + 1);
  Value back = ToValue(vm, -1);
  EXPECT_EQ(back.as_table()->get("a"), back.as_table()->get("b"));
}

TEST(Bridge, CyclesAreCutAndUserdataDropped) {
  Console console = Console::Capturing();
  State vm(&console);
  StackGuard guard(vm);
  luaL_dostring(vm, "local t = {1, f = print, u = io.stdout} t.self = t return t");
  Value v = ToValue(vm, -1);
  // The back reference to t and the userdata leave no value, and the function is skipped by the
  // serializer, so just the 1 is printed.
  EXPECT_EQ(Compact(v), "{1,}");
  EXPECT_TRUE(v.as_table()->get("f").is_function());
  EXPECT_TRUE(v.as_table()->get("u").is_nil());
}

TEST(Bridge, FailuresLeaveTheStack) {
  Console console = Console::Capturing();
  State vm(&console);
  StackGuard guard(vm);
  dataset::ParseResult r;
  EXPECT_EQ(ParseChunkToLua(vm, "return {1, {2, 3 4}}", "f.lua", &r), ParseStatus::Error);
  // The column counts from 1: the 4 is the 18th character. Both texts fail inside the inner table,
  // when the outer one is already begun.
  EXPECT_EQ(r.error, "f.lua:1:18: '}' expected, found '4'");
  // The name x is valid Lua, but its value is known just to a running VM, so this is reported
  // apart from a syntax error.
  EXPECT_EQ(ParseChunkToLua(vm, "return {1, {2, x}}", "f.lua", &r), ParseStatus::NeedsVm);
  EXPECT_EQ(lua_gettop(vm), guard.top());
}

// A VM whose allocator refuses to grow past a budget once it is armed.
struct Budget {
  bool armed = false;
  std::size_t used = 0, limit = 0;
};

// A new size of 0 frees the block. Only growth can be refused, because Lua relies on shrinking to
// succeed.
void* BudgetAlloc(void* ud, void* ptr, std::size_t old_size, std::size_t new_size) {
  auto* budget = static_cast<Budget*>(ud);
  if (new_size == 0) {
    budget->used -= old_size;
    std::free(ptr);
    return nullptr;
  }
  if (budget->armed && new_size > old_size && budget->used + new_size - old_size > budget->limit) return nullptr;
  void* grown = std::realloc(ptr, new_size);
  // When a block shrinks the unsigned difference wraps, and the sum still comes out right: 100
  // used, from 30 to 10 bytes, gives 80.
  if (grown) budget->used += new_size - old_size;
  return grown;
}

// Lets the load run under lua_pcall, so running out of memory comes back as an error code. The
// text stays at index 1, which keeps the pointer valid during the load.
int LoadChunkOnStack(lua_State* L) {
  const char* text = lua_tostring(L, 1);
  return ParseChunkToLua(L, text, "f.lua", nullptr) == ParseStatus::Ok ? 1 : 0;
}

// A load runs the collector at its own pace and gives the host's back afterwards, after the VM ran out of
// memory during it too; a pace slower than the load's is kept.
TEST(Bridge, LoadsGiveTheCollectorsPaceBack) {
  std::string text = "return {";
  for (int i = 0; i < 2000; ++i) text += "{name = \"n" + std::to_string(i) + "\", v = {1, 2, 3}},";
  text += "}";
  for (int host_pace : {3, 150, 400}) {
    Budget budget;
    lua_State* L = lua_newstate(BudgetAlloc, &budget);
    ASSERT_NE(L, nullptr);
    lua_gc(L, LUA_GCSETSTEPMUL, host_pace);
    ASSERT_EQ(ParseChunkToLua(L, text, "f.lua", nullptr), ParseStatus::Ok);
    EXPECT_EQ(lua_gettop(L), 1);
    // Setting the multiplier returns the previous one, so this reads the pace by writing the same
    // value again.
    EXPECT_EQ(lua_gc(L, LUA_GCSETSTEPMUL, host_pace), host_pace);

    lua_settop(L, 0);
    lua_gc(L, LUA_GCCOLLECT, 0);
    // The text is just under 63,000 bytes and is pushed outside the protected call, so it has to
    // fit in these 65,536. What remains, some 2,600 bytes, is far too little for 2000 nested
    // tables, so memory runs out during the load.
    budget.limit = budget.used + 64 * 1024;
    budget.armed = true;
    lua_pushcfunction(L, LoadChunkOnStack);
    lua_pushlstring(L, text.data(), text.size());
    EXPECT_NE(lua_pcall(L, 1, 1, 0), 0);  // passed on as a raised error, its message kept
    EXPECT_STREQ(lua_tostring(L, -1), "not enough memory");
    budget.armed = false;
    EXPECT_EQ(lua_gc(L, LUA_GCSETSTEPMUL, host_pace), host_pace) << host_pace;
    lua_close(L);
  }
}

}  // namespace
}  // namespace shipdata::lua
