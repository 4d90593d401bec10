#include "lua/csv_module.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/files.h"
#include "lua/cpp_errors.h"
#include "lua/vm.h"
#include "text/csv.h"

namespace shipdata::lua {

namespace {

// Appends the line of the row table at `idx`: cells from index 1 up to the first missing one; numbers
// and texts only.
void AppendRow(lua_State* L, int idx, std::string& out) {
  bool first = true;
  for (int i = 1;; ++i) {
    lua_rawgeti(L, idx, i);
    const int type = lua_type(L, -1);
    if (type == LUA_TNIL) {
      lua_pop(L, 1);
      return;
    }
    if (type == LUA_TNUMBER || type == LUA_TSTRING) {
      if (!first) out.push_back(',');
      first = false;
      if (type == LUA_TNUMBER) {
        text::AppendCsvNumber(out, lua_tonumber(L, -1));
      } else {
        size_t len = 0;
        const char* s = lua_tolstring(L, -1, &len);
        text::AppendCsvText(out, {s, len});
      }
    }
    lua_pop(L, 1);
  }
}

// save(fn, t, utf8). A file that cannot be written raises an error naming it rather than returning as if
// saved, so a caller never goes on believing the bank is on disk; an earlier file stays whole meanwhile.
int Save(lua_State* L) {
  const char* fn = luaL_checkstring(L, 1);
  luaL_checktype(L, 2, LUA_TTABLE);
  const bool utf8 = lua_toboolean(L, 3);
  lua_settop(L, 2);
  std::string out;
  if (utf8) out.append(text::kByteOrderMark);
  for (int i = 1;; ++i) {
    lua_rawgeti(L, 2, i);
    if (lua_isnil(L, -1)) break;
    if (!lua_istable(L, -1))
      throw std::runtime_error("row " + std::to_string(i) + " is not a list of cells");
    if (i > 1) out.push_back('\n');
    AppendRow(L, lua_gettop(L), out);
    lua_pop(L, 1);
  }
  std::string error;
  if (!WriteFileAtomic(fn, out, &error)) throw std::runtime_error(error);
  return 0;
}

// Builds the list of rows at the top of the stack, one row table per line.
class TableSink : public text::CsvSink {
 public:
  explicit TableSink(lua_State* L) : L_(L) {}
  void Number(double number) override {
    Open();
    lua_pushnumber(L_, number);
    lua_rawseti(L_, -2, ++cells_);
  }
  void Text(std::string_view text) override {
    Open();
    lua_pushlstring(L_, text.data(), text.size());
    lua_rawseti(L_, -2, ++cells_);
  }
  void EndRow() override {
    Open();
    lua_rawseti(L_, -2, ++rows_);
    cells_ = 0;
    open_ = false;
  }

 private:
  void Open() {
    if (open_) return;
    lua_createtable(L_, 2, 0);
    open_ = true;
  }
  lua_State* L_;
  int rows_ = 0;
  int cells_ = 0;
  bool open_ = false;
};

// load(fn, utf8)
int Load(lua_State* L) {
  const char* fn = luaL_checkstring(L, 1);
  const bool utf8 = lua_toboolean(L, 2);
  lua_settop(L, 2);
  lua_newtable(L);
  const std::optional<std::string> bytes = ReadFile(fn);
  if (!bytes) return 1;
  try {
    TableSink sink(L);
    text::ScanCsv(*bytes, utf8, sink);
  } catch (const text::CsvError& e) {
    throw BareError(e.what() == std::string_view(text::kNotUtf8Message) ? text::kNotUtf8Message
                                                                        : text::kUnmatchedQuoteMessage);
  }
  lua_settop(L, 3);
  return 1;
}

}  // namespace

int OpenCsv(lua_State* L) {
  const luaL_Reg functions[] = {
      {"save", Guarded<Save>},
      {"load", Guarded<Load>},
      {nullptr, nullptr},
  };
  lua_newtable(L);
  luaL_register(L, nullptr, functions);
  return 1;
}

}  // namespace shipdata::lua

extern "C" int luaopen_std_csv(lua_State* L) { return shipdata::lua::OpenCsv(L); }
