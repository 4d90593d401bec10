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

// save(fn, t, utf8)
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

// load(fn, utf8)
int Load(lua_State* L) {
  const char* fn = luaL_checkstring(L, 1);
  const bool utf8 = lua_toboolean(L, 2);
  std::vector<text::CsvRow> rows;
  {
    const std::optional<std::string> bytes = ReadFile(fn);
    try {
      if (bytes) rows = text::ReadCsv(*bytes, utf8);
    } catch (const text::CsvError& e) {
      throw BareError(e.what() == std::string_view(text::kNotUtf8Message) ? text::kNotUtf8Message
                                                                          : text::kUnmatchedQuoteMessage);
    }
  }
  lua_createtable(L, static_cast<int>(rows.size()), 0);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const text::CsvRow& row = rows[r];
    lua_createtable(L, static_cast<int>(row.size()), 0);
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (row[c].is_number()) {
        lua_pushnumber(L, row[c].as_number());
      } else {
        const std::string& s = row[c].as_text();
        lua_pushlstring(L, s.data(), s.size());
      }
      lua_rawseti(L, -2, static_cast<int>(c + 1));
    }
    lua_rawseti(L, -2, static_cast<int>(r + 1));
  }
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
