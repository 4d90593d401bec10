/*
 * Drives two dataset loaders through one set of calls: DeskDriver wraps the C++ DatasetLoader,
 * VmDriver calls the Lua module DatabaseTool inside its own VM. Load keeps the table of each
 * successful load in results_, in order, and Describe and Same then walk a RegistryPath from one
 * of those tables or from the Database registry. A LoadError or a failed pcall during Load or
 * Reload comes back as plain error text. Both walkers must treat keys and dead ends alike, or one
 * scenario would give two answers.
 */
#include "loader_drivers.h"

#include <cstdio>

#include "desk/loader.h"
#include "lua/vm.h"

namespace shipdata::testing {

namespace {

// An empty key or one with a sign or a point stays text: "2" is the number key 2, while "idle/a"
// and "-1" are strings.
bool IsDigits(const std::string& key) {
  return !key.empty() && key.find_first_not_of("0123456789") == std::string::npos;
}

std::string NumberText(double n) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14g", n);
  return buf;
}

class DeskDriver : public LoaderDriver {
 public:
  // console_ belongs to the base class, so it is built before loader_ is given its address and
  // destroyed after loader_.
  explicit DeskDriver(const ClientTree& tree) : loader_(desk::DeskContext{tree.folders(), &console_}) {}

  std::optional<std::string> Load(const std::string& name) override {
    try {
      // A load that throws adds nothing, so "@N" counts successful loads only, and Reload adds
      // none.
      results_.push_back(loader_.Load(name));
      return std::nullopt;
    } catch (const desk::LoadError& e) {
      return std::string(e.what());
    }
  }
  void Unload(const std::string& name) override { loader_.Unload(name); }
  std::optional<std::string> Reload(const std::string& name) override {
    try {
      loader_.Reload(name);
      return std::nullopt;
    } catch (const desk::LoadError& e) {
      return std::string(e.what());
    }
  }
  void UnloadAll() override { loader_.UnloadAll(); }

  std::string Describe(const RegistryPath& path) override {
    dataset::Value v = At(path);
    switch (v.kind()) {
      case dataset::Kind::Nil: return "nil";
      case dataset::Kind::Table: return "table";
      case dataset::Kind::Boolean: return v.as_boolean() ? "true" : "false";
      case dataset::Kind::Number: return NumberText(v.as_number());
      case dataset::Kind::Text: return "\"" + v.as_text() + "\"";
      case dataset::Kind::Function: return "function";
    }
    return "?";
  }
  bool Same(const RegistryPath& a, const RegistryPath& b) override {
    dataset::Value x = At(a), y = At(b);
    return x.is_table() && y.is_table() && x.as_table() == y.as_table();
  }
  bool PrintsOwnErrors() const override { return true; }

 private:
  dataset::Value At(const RegistryPath& path) {
    std::size_t i = 0;
    dataset::Value v;
    if (!path.empty() && path[0][0] == '@') {
      v = dataset::Value(results_.at(std::stoul(path[0].substr(1))));
      i = 1;
    } else if (loader_.Database()) {
      v = dataset::Value(loader_.Database());
    }
    for (; i < path.size(); ++i) {
      // A path that goes on past a non-table ends as nil, the same answer VmDriver::Push gives.
      if (!v.is_table()) return {};
      dataset::Value key = IsDigits(path[i]) ? dataset::Value(std::stod(path[i])) : dataset::Value(path[i]);
      v = v.as_table()->get(key);
    }
    return v;
  }

  desk::DatasetLoader loader_;
  std::vector<dataset::TableRef> results_;
};

class VmDriver : public LoaderDriver {
 public:
  explicit VmDriver(const ClientTree& tree) : vm_(&console_) {
    lua_State* L = vm_;
    lua_createtable(L, 2, 0);
    lua_pushstring(L, tree.root().c_str());
    lua_rawseti(L, -2, 1);
    lua_pushstring(L, tree.area().c_str());
    lua_rawseti(L, -2, 2);
    lua_setglobal(L, "arg");
    lua_getglobal(L, "require");
    lua_pushstring(L, "DatabaseTool");
    // The exception copies the message, so the text outlives vm_, which is destroyed as the
    // constructor unwinds.
    if (lua_pcall(L, 1, 1, 0) != 0) throw std::runtime_error(lua_tostring(L, -1));
    module_ = luaL_ref(L, LUA_REGISTRYINDEX);
    lua_newtable(L);
    results_ = luaL_ref(L, LUA_REGISTRYINDEX);
    console_.clear();
  }

  std::optional<std::string> Load(const std::string& name) override { return Call("Load", name, true); }
  void Unload(const std::string& name) override { Call("Unload", name, false); }
  std::optional<std::string> Reload(const std::string& name) override { return Call("Reload", name, false); }
  void UnloadAll() override { Call("UnloadAll", "", false); }

  std::string Describe(const RegistryPath& path) override {
    lua_State* L = vm_;
    lua::StackGuard guard(L);
    Push(path);
    switch (lua_type(L, -1)) {
      case LUA_TNIL: return "nil";
      case LUA_TTABLE: return "table";
      case LUA_TBOOLEAN: return lua_toboolean(L, -1) ? "true" : "false";
      case LUA_TNUMBER: return NumberText(lua_tonumber(L, -1));
      case LUA_TSTRING: return "\"" + std::string(lua::ToStringView(L, -1)) + "\"";
      default: return luaL_typename(L, -1);
    }
  }
  bool Same(const RegistryPath& a, const RegistryPath& b) override {
    lua_State* L = vm_;
    lua::StackGuard guard(L);
    Push(a);
    Push(b);
    // Raw equality with a table means both sides are tables, so testing one is enough; two nils do
    // not count as the same.
    return lua_istable(L, -1) && lua_rawequal(L, -1, -2);
  }
  bool PrintsOwnErrors() const override { return false; }

 private:
  std::optional<std::string> Call(const char* function, const std::string& name, bool keep) {
    lua_State* L = vm_;
    lua::StackGuard guard(L);
    lua_rawgeti(L, LUA_REGISTRYINDEX, module_);
    lua_getfield(L, -1, function);
    lua_pushlstring(L, name.data(), name.size());
    if (lua_pcall(L, 1, 1, 0) != 0) return std::string(lua::ToStringView(L, -1));
    if (keep) {
      lua_rawgeti(L, LUA_REGISTRYINDEX, results_);
      lua_pushvalue(L, -2);
      // The length is taken before the store: with two tables kept, the third goes to slot 3.
      lua_rawseti(L, -2, static_cast<int>(lua_objlen(L, -2)) + 1);
    }
    return std::nullopt;
  }

  // Leaves exactly one value on the stack, the item found or nil, whatever the length of the path;
  // callers count on that for their -1 and -2 indexes.
  void Push(const RegistryPath& path) {
    lua_State* L = vm_;
    std::size_t i = 0;
    if (!path.empty() && path[0][0] == '@') {
      lua_rawgeti(L, LUA_REGISTRYINDEX, results_);
      // Lua slots start at 1, so "@0" reads slot 1.
      lua_rawgeti(L, -1, std::stoi(path[0].substr(1)) + 1);
      lua_remove(L, -2);
      i = 1;
    } else {
      lua_getglobal(L, "Database");
    }
    for (; i < path.size(); ++i) {
      if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        lua_pushnil(L);
        return;
      }
      if (IsDigits(path[i]))
        lua_pushnumber(L, std::stod(path[i]));
      else
        lua_pushlstring(L, path[i].data(), path[i].size());
      lua_rawget(L, -2);
      // The parent under the new value goes, so the stack height is the same after each key.
      lua_remove(L, -2);
    }
  }

  lua::State vm_;
  int module_ = LUA_NOREF;
  int results_ = LUA_NOREF;
};

}  // namespace

const char* LoaderKindName(LoaderKind kind) { return kind == LoaderKind::Desk ? "Desk" : "Vm"; }

std::unique_ptr<LoaderDriver> MakeDriver(LoaderKind kind, const ClientTree& tree) {
  if (kind == LoaderKind::Desk) return std::make_unique<DeskDriver>(tree);
  return std::make_unique<VmDriver>(tree);
}

}  // namespace shipdata::testing
