#include "lua/bridge.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "dataset/chunk_grammar.h"

namespace shipdata::lua {

using dataset::Kind;
using dataset::Table;
using dataset::TableRef;
using dataset::Value;

namespace {

// Pushes `v`; `seen` is the stack index of a table from table identity to the Lua table made for it.
void Push(lua_State* L, const Value& v, int seen) {
  switch (v.kind()) {
    case Kind::Nil: lua_pushnil(L); return;
    case Kind::Boolean: lua_pushboolean(L, v.as_boolean()); return;
    case Kind::Number: lua_pushnumber(L, v.as_number()); return;
    case Kind::Text: lua_pushlstring(L, v.as_text().data(), v.as_text().size()); return;
    case Kind::Function: lua_pushnil(L); return;
    case Kind::Table: break;
  }
  const Table& t = *v.as_table();
  bool shared = v.as_table().use_count() > 1;
  if (shared) {
    lua_pushlightuserdata(L, const_cast<Table*>(&t));
    lua_rawget(L, seen);
    if (!lua_isnil(L, -1)) return;
    lua_pop(L, 1);
  }
  luaL_checkstack(L, 4, "value nested too deeply");
  lua_createtable(L, static_cast<int>(t.array().size()), static_cast<int>(t.entries().size()));
  if (shared) {
    lua_pushlightuserdata(L, const_cast<Table*>(&t));
    lua_pushvalue(L, -2);
    lua_rawset(L, seen);
  }
  int i = 0;
  for (const Value& e : t.array()) {
    ++i;
    if (e.is_function()) continue;
    Push(L, e, seen);
    lua_rawseti(L, -2, i);
  }
  for (const auto& [k, e] : t.entries()) {
    if (e.is_function()) continue;
    Push(L, k, seen);
    Push(L, e, seen);
    lua_rawset(L, -3);
  }
}

// Tables nested deeper than this are refused: the conversion recurses once per level.
constexpr std::size_t kMaxReadDepth = 1000;

struct Reader {
  lua_State* L;
  std::unordered_map<const void*, TableRef> done;
  std::vector<const void*> path;
  bool too_deep = false;  // the read stopped at a table nested too deeply; its value is incomplete

  Value Read(int idx) {
    switch (lua_type(L, idx)) {
      case LUA_TBOOLEAN: return Value(lua_toboolean(L, idx) != 0);
      case LUA_TNUMBER: return Value(static_cast<double>(lua_tonumber(L, idx)));
      case LUA_TSTRING: {
        size_t len = 0;
        const char* s = lua_tolstring(L, idx, &len);
        return Value(std::string_view(s, len));
      }
      case LUA_TFUNCTION: return Value(dataset::Function{});
      case LUA_TTABLE: return ReadTable(idx);
      default: return Value();
    }
  }

  Value ReadTable(int idx) {
    idx = idx < 0 ? lua_gettop(L) + idx + 1 : idx;
    const void* id = lua_topointer(L, idx);
    for (const void* p : path)
      if (p == id) return Value();  // a table inside itself is left out
    auto it = done.find(id);
    if (it != done.end()) return Value(it->second);
    if (path.size() >= kMaxReadDepth || !lua_checkstack(L, 4)) {
      too_deep = true;
      return Value();
    }
    TableRef t = Table::Make();
    path.push_back(id);
    lua_Number n = 0;
    for (;;) {
      lua_rawgeti(L, idx, static_cast<int>(n + 1));
      if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        break;
      }
      Value v = Read(-1);
      lua_pop(L, 1);
      if (too_deep) return Value();
      if (v.is_nil()) break;
      t->append(std::move(v));
      n += 1;
    }
    lua_pushnil(L);
    while (lua_next(L, idx) != 0) {
      int kt = lua_type(L, -2);
      if (kt == LUA_TNUMBER) {
        lua_Number k = lua_tonumber(L, -2);
        if (k >= 1 && k <= n && k == static_cast<lua_Number>(static_cast<long long>(k))) {
          lua_pop(L, 1);
          continue;
        }
      }
      if (kt == LUA_TNUMBER || kt == LUA_TSTRING || kt == LUA_TBOOLEAN) {
        Value key = Read(-2);
        Value v = Read(-1);
        if (too_deep) return Value();  // the caller resets the stack
        if (!v.is_nil()) t->set(key, std::move(v));
      }
      lua_pop(L, 1);
    }
    path.pop_back();
    done.emplace(id, t);
    return Value(std::move(t));
  }
};

// Builds VM tables in the VM's order of operations. A table the VM has to grow is rebuilt at every doubling,
// so each table is presized from earlier tables of its kind: those under a field of the same name at the same
// depth, else those at the same depth. Records of one dataset have nearly the same fields, so a kind keeps the
// largest size met while sizes stay small, and follows the last one otherwise.
class LuaSink {
 public:
  LuaSink(lua_State* L, dataset::ParseResult* result) : L_(L), result_(result) {}

  void BeginTable() {
    if (!lua_checkstack(L_, 4)) {
      result_->status = dataset::ParseStatus::Error;
      result_->error = "value nested too deeply for the VM stack";
      throw dataset::grammar::Stop{};
    }
    std::size_t depth = open_.size();
    std::size_t slot = key_hash_ ? kDepthSlots + ((key_hash_ ^ (depth * 0x9e3779b97f4a7c15ull)) & kNameSlotMask)
                                 : std::min(depth, kDepthSlots - 1);
    key_hash_ = 0;
    const Counts& h = hints_[slot];
    lua_createtable(L_, h.items, h.fields);
    open_.push_back({0, 0, slot});
  }
  void EndTable() {
    Open o = open_.back();
    open_.pop_back();
    Counts& h = hints_[o.slot];
    h.items = Grow(h.items, o.items);
    h.fields = Grow(h.fields, o.fields);
  }
  void Scalar(const dataset::grammar::Scalar& s) {
    switch (s.kind) {
      case dataset::grammar::Scalar::Boolean: lua_pushboolean(L_, s.boolean); break;
      case dataset::grammar::Scalar::Number: lua_pushnumber(L_, s.number); break;
      case dataset::grammar::Scalar::Text: lua_pushlstring(L_, s.text.data(), s.text.size()); break;
      default: lua_pushnil(L_);
    }
  }
  void Key(const dataset::grammar::Scalar& s) {
    Scalar(s);
    key_hash_ = s.kind == dataset::grammar::Scalar::Text ? NameHash(s.text) : 0;
  }
  void SetField() {
    lua_rawset(L_, -3);
    ++open_.back().fields;
    key_hash_ = 0;
  }
  void SetIndex(long index) {
    lua_rawseti(L_, -2, static_cast<int>(index));
    ++open_.back().items;
  }
  void DropKeyValue() {
    lua_pop(L_, 2);
    key_hash_ = 0;
  }

 private:
  static constexpr std::size_t kDepthSlots = 32;
  static constexpr std::size_t kNameSlotMask = 511;
  static constexpr int kSmall = 64;

  struct Counts {
    int items = 0;
    int fields = 0;
  };
  struct Open {
    int items;
    int fields;
    std::size_t slot;
  };

  static int Grow(int hint, int seen) { return (hint > kSmall || seen > kSmall) ? seen : std::max(hint, seen); }
  // Never 0 (0 stands for "no name").
  static std::uint64_t NameHash(std::string_view s) {
    std::uint64_t h = 1469598103934665603ull;
    for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h | 1;
  }

  lua_State* L_;
  dataset::ParseResult* result_;
  std::uint64_t key_hash_ = 0;
  std::vector<Open> open_;
  std::vector<Counts> hints_ = std::vector<Counts>(kDepthSlots + kNameSlotMask + 1);
};

}  // namespace

void PushValue(lua_State* L, const Value& value) {
  lua_newtable(L);
  int seen = lua_gettop(L);
  Push(L, value, seen);
  lua_remove(L, seen);
}

std::optional<Value> TryToValue(lua_State* L, int idx) {
  const int top = lua_gettop(L);
  Reader reader{L, {}, {}};
  Value value = reader.Read(idx);
  lua_settop(L, top);
  if (reader.too_deep) return std::nullopt;
  return value;
}

Value ToValue(lua_State* L, int idx) {
  {
    std::optional<Value> value = TryToValue(L, idx);
    if (value) return std::move(*value);
  }
  luaL_error(L, "value nested too deeply");
  return Value();
}

namespace {

struct Conversion {
  int ref;
  std::optional<Value> value;
};

int ConvertReferenced(lua_State* L) {
  auto* conversion = static_cast<Conversion*>(lua_touserdata(L, 1));
  lua_rawgeti(L, LUA_REGISTRYINDEX, conversion->ref);
  conversion->value = TryToValue(L, -1);
  return 0;
}

}  // namespace

bool ToValueProtected(lua_State* L, int idx, Value* out, std::string* error) {
  lua_pushvalue(L, idx);
  Conversion conversion{luaL_ref(L, LUA_REGISTRYINDEX), std::nullopt};
  int status = lua_cpcall(L, ConvertReferenced, &conversion);
  luaL_unref(L, LUA_REGISTRYINDEX, conversion.ref);
  if (status != 0) {
    const char* message = lua_tostring(L, -1);
    *error = message ? message : "the conversion failed";
    lua_pop(L, 1);
    return false;
  }
  if (!conversion.value) {
    *error = "nested too deeply (more than " + std::to_string(kMaxReadDepth) + " levels of tables)";
    return false;
  }
  *out = std::move(*conversion.value);
  return true;
}

namespace {

// A load makes only tables that stay alive, so the collector's steps meanwhile find nothing to free: the
// quick read runs with the collector at a slower pace (never a faster one than the host's), and the host's
// pace is put back after it, after an error of the VM too.
constexpr int kLoadStepMul = 10;

struct QuickLoad {
  dataset::grammar::QuickParser<LuaSink>* quick;
  bool ok = false;
  std::exception_ptr failure;
};

int RunQuickLoad(lua_State* L) {
  auto* load = static_cast<QuickLoad*>(lua_touserdata(L, 1));
  lua_pop(L, 1);
  try {
    load->ok = load->quick->Chunk();
  } catch (...) {
    load->failure = std::current_exception();  // rethrown outside the VM's protected call
    load->ok = false;
  }
  return load->ok ? 1 : 0;
}

}  // namespace

dataset::ParseStatus ParseChunkToLua(lua_State* L, std::string_view text, std::string_view source,
                                     dataset::ParseResult* result) {
  dataset::ParseResult local;
  dataset::ParseResult* r = result ? result : &local;
  *r = {};
  int top = lua_gettop(L);
  {
    bool raised = false;
    QuickLoad load;
    {
      LuaSink sink(L, r);
      dataset::grammar::QuickParser<LuaSink> quick(text, &sink, r);
      load.quick = &quick;
      if (lua_checkstack(L, 2)) {
        int pace = lua_gc(L, LUA_GCSETSTEPMUL, kLoadStepMul);
        if (pace < kLoadStepMul) lua_gc(L, LUA_GCSETSTEPMUL, pace);
        lua_pushcfunction(L, RunQuickLoad);
        lua_pushlightuserdata(L, &load);
        raised = lua_pcall(L, 1, LUA_MULTRET, 0) != 0;
        lua_gc(L, LUA_GCSETSTEPMUL, pace);
      }
    }
    if (load.failure) std::rethrow_exception(load.failure);
    if (raised) lua_error(L);  // the VM's error (out of memory) goes on with its message, once the pace is back
    if (load.ok) return dataset::ParseStatus::Ok;
  }
  lua_settop(L, top);
  *r = {};
  LuaSink sink(L, r);
  dataset::grammar::Parser<LuaSink> parser(text, source, &sink, r);
  if (!parser.Chunk()) {
    lua_settop(L, top);
    return r->status;
  }
  return dataset::ParseStatus::Ok;
}

}  // namespace shipdata::lua
