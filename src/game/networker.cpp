#include "game/networker.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "game/integer_text.h"
#include "lua/vm.h"
#include "text/strings.h"

namespace shipdata::game {

namespace {

// Upvalues shared by every function of the module.
constexpr int kMessageType = 1;
constexpr int kNameLut = 2;
constexpr int kSerializeTable = 3;
constexpr int kUpvalues = 3;

// Nesting is unbounded in the definition form; a definition that holds itself would recurse forever.
constexpr int kMaxNesting = 100;

int Up(int n) { return lua_upvalueindex(n); }

// Pushes a text. Texts are pushed before any call that may raise an error, so that no C++ object is alive
// while the VM unwinds.
void PushText(lua_State* L, std::string_view text) { lua_pushlstring(L, text.data(), text.size()); }

// Prints the text on top (popped) with the global print, as the module's lines are printed.
void PrintTop(lua_State* L) {
  lua_getglobal(L, "print");
  lua_insert(L, -2);
  lua_call(L, 1, 0);
}

// A message id or key in a printed line: "%d" for numbers, texts as they are.
std::string IdText(lua_State* L, int idx) {
  switch (lua_type(L, idx)) {
    case LUA_TNUMBER: return IntegerText(lua_tonumber(L, idx));
    case LUA_TSTRING: return std::string(lua::ToStringView(L, idx));
    default: return luaL_typename(L, idx);
  }
}

// A value joined to a text as the VM's ".." joins it (numbers in "%.14g"); other kinds by their type name.
std::string ConcatText(lua_State* L, int idx) {
  if (lua_type(L, idx) != LUA_TNUMBER) return IdText(L, idx);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14g", lua_tonumber(L, idx));
  return buf;
}

// Pushes MessageType[key] (raw) for the value at `idx`; nil for a nil or NaN key.
void PushMessageTypeEntry(lua_State* L, int idx) {
  if (lua_isnil(L, idx) || (lua_type(L, idx) == LUA_TNUMBER && std::isnan(lua_tonumber(L, idx)))) {
    lua_pushnil(L);
    return;
  }
  lua_pushvalue(L, idx);
  lua_rawget(L, Up(kMessageType));
}

// Pushes the message id that an argument names: a text is looked up as a key, anything else is the id.
void PushIdOf(lua_State* L, int arg) {
  if (lua_type(L, arg) == LUA_TSTRING)
    PushMessageTypeEntry(L, arg);
  else
    lua_pushvalue(L, arg);
}

// The segments of a fields text: maximal runs of bytes other than ",".
std::vector<std::string_view> Segments(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ',') {
      ++i;
      continue;
    }
    std::size_t end = text.find(',', i);
    if (end == std::string_view::npos) end = text.size();
    out.push_back(text.substr(i, end - i));
    i = end;
  }
  return out;
}

bool IsDigitLetter(char c) { return text::IsDigit(std::string_view(&c, 1)); }

bool PushPrototype(lua_State* L, int def, bool demo, int depth);

enum class Letter { Value, Nothing, TooDeep };

// Pushes the value of one type letter; pushes nothing for a digit without a nested table.
Letter PushLetterValue(lua_State* L, int def, char letter, bool demo, int depth) {
  if (IsDigitLetter(letter)) {
    lua_rawgeti(L, def, letter - '0');
    if (!lua_istable(L, -1)) {
      lua_pop(L, 1);
      return Letter::Nothing;
    }
    int nested = lua_gettop(L);
    bool ok = PushPrototype(L, nested, demo, depth + 1);
    lua_remove(L, nested);
    return ok ? Letter::Value : Letter::TooDeep;
  }
  switch (letter) {
    case 't': lua_pushboolean(L, 0); break;
    case 'z': lua_pushliteral(L, ""); break;
    case 'l':
    case 'L': lua_pushliteral(L, "0"); break;
    default: lua_pushnumber(L, 0); break;
  }
  return Letter::Value;
}

// `_CreateTable`: pushes the prototype of the definition at `def`; false (with a table pushed all the same)
// when the nesting is deeper than any real definition.
bool PushPrototype(lua_State* L, int def, bool demo, int depth) {
  lua_newtable(L);
  if (depth > kMaxNesting || !lua_checkstack(L, 8)) return false;
  int proto = lua_gettop(L);
  lua::RawGetField(L, def, "fields");
  if (!lua_isstring(L, -1)) {
    lua_pop(L, 1);
    return true;
  }
  // Kept on the stack while the views into it are used.
  lua_tostring(L, -1);
  std::vector<std::string_view> segments = Segments(lua::ToStringView(L, -1));
  if (segments.size() < 2) {
    lua_pop(L, 1);
    return true;
  }
  std::string_view letters = segments.back();
  segments.pop_back();
  if (segments.size() != letters.size()) {
    lua_pop(L, 1);
    return true;
  }
  bool ok = true;
  for (std::size_t i = 0; i < letters.size() && ok; ++i) {
    std::string_view name = segments[i];
    bool list = name.front() == '$';
    if (list) name.remove_prefix(1);
    PushText(L, name);
    Letter got = Letter::Nothing;
    if (list) {
      lua_newtable(L);
      if (demo) got = PushLetterValue(L, def, letters[i], demo, depth);
      if (got != Letter::Nothing) lua_rawseti(L, -2, 1);
    } else {
      got = PushLetterValue(L, def, letters[i], demo, depth);
      if (got == Letter::Nothing) lua_pushnil(L);
    }
    ok = got != Letter::TooDeep;
    lua_rawset(L, proto);
  }
  lua_pop(L, 1);
  return ok;
}

int GetId(lua_State* L) {
  lua_pushvalue(L, lua_upvalueindex(1));
  return 1;
}

// Pushes the message prototype for the argument at `arg`, or returns false with nothing pushed.
bool PushMessageProto(lua_State* L, int arg, bool demo) {
  PushIdOf(L, arg);
  int id = lua_gettop(L);
  PushMessageTypeEntry(L, id);
  if (!lua_istable(L, -1)) {
    lua_pop(L, 2);
    return false;
  }
  int def = lua_gettop(L);
  if (!PushPrototype(L, def, demo, 0))
    luaL_error(L, "Networker: definitions nested deeper than %d (does a definition hold itself?)", kMaxNesting);
  lua_pushvalue(L, id);
  lua_pushcclosure(L, GetId, 1);
  lua::RawSetField(L, -2, "getId");
  lua_replace(L, id);
  lua_settop(L, id);
  return true;
}

int CreateProto(lua_State* L) {
  lua_settop(L, 2);
  return PushMessageProto(L, 1, lua_toboolean(L, 2)) ? 1 : 0;
}

int SendMessage(lua_State* L) {
  lua_settop(L, 2);
  if (lua_isnil(L, 2) && lua_istable(L, 1)) {
    lua_getfield(L, 1, "getId");
    if (lua_isfunction(L, -1)) {
      lua_pushvalue(L, 1);
      lua_call(L, 1, 1);
    } else {
      lua_pushnil(L);
    }
    lua_replace(L, 2);
    lua_settop(L, 2);
  }
  // A key is not converted: only a number names a definition here.
  if (lua_type(L, 2) == LUA_TNUMBER)
    PushMessageTypeEntry(L, 2);
  else
    lua_pushnil(L);
  if (!lua_istable(L, -1)) {
    PushText(L, "undefine message type id: " + IdText(L, 2));
    PrintTop(L);
    return 0;
  }
  int def = lua_gettop(L);
  lua_getglobal(L, "LuaNetProto");
  if (lua_isnil(L, -1)) return luaL_error(L, "Networker: the host network service LuaNetProto is missing");
  lua_getfield(L, -1, "SendRawMessage");
  lua_pushvalue(L, def);
  lua_pushvalue(L, 1);
  lua_pushvalue(L, 2);
  lua_call(L, 3, 0);
  return 0;
}

int GetProtoName(lua_State* L) {
  lua_settop(L, 1);
  if (lua_isnil(L, 1) || (lua_type(L, 1) == LUA_TNUMBER && std::isnan(lua_tonumber(L, 1)))) {
    lua_pushnil(L);
    return 1;
  }
  lua_rawget(L, Up(kNameLut));
  return 1;
}

// Prints the normal-layout text of the value at `idx` through DatabaseTool's serializer.
void PrintSerialized(lua_State* L, int idx) {
  lua_pushvalue(L, Up(kSerializeTable));
  lua_pushvalue(L, idx);
  lua_call(L, 1, 1);
  if (!lua_isstring(L, -1)) {
    lua_pop(L, 1);
    lua_pushliteral(L, "");
  }
  PrintTop(L);
}

int ShowProtoDef(lua_State* L) {
  lua_settop(L, 1);
  PushIdOf(L, 1);
  int id = lua_gettop(L);
  PushMessageTypeEntry(L, id);
  if (!lua_istable(L, -1)) {
    // An unknown key has no id; the line names what was asked for instead.
    PushText(L, "proto id[" + IdText(L, lua_isnil(L, id) ? 1 : id) + "] not found!");
    PrintTop(L);
    return 0;
  }
  int def = lua_gettop(L);
  lua_pushvalue(L, id);
  lua_rawget(L, Up(kNameLut));
  // An id without a key in the name table is shown as "?".
  PushText(L, "proto " + std::string(lua_isstring(L, -1) ? lua::ToStringView(L, -1) : "?") + "[" +
                  IdText(L, id) + "]");
  lua_remove(L, -2);
  PrintTop(L);
  PrintSerialized(L, def);
  return 0;
}

int ShowMessageContent(lua_State* L) {
  lua_settop(L, 1);
  PrintSerialized(L, 1);
  return 0;
}

int ShowMessageTemplate(lua_State* L) {
  lua_settop(L, 1);
  if (!PushMessageProto(L, 1, true)) lua_pushnil(L);
  PrintSerialized(L, lua_gettop(L));
  return 0;
}

int Require(lua_State* L, const char* name) {
  lua_getglobal(L, "require");
  lua_pushstring(L, name);
  lua_call(L, 1, 1);
  return lua_gettop(L);
}

int GetHookedMessages(lua_State* L) {
  lua_getfield(L, LUA_REGISTRYINDEX, "_LOADED");
  lua_pushnil(L);
  lua_setfield(L, -2, "NetMsgHook");
  lua_pop(L, 1);
  Require(L, "NetMsgHook");
  return 1;
}

int GetMsgSignatureInfo(lua_State* L) {
  Require(L, "Net.ProtocalSignature");
  return 1;
}

int NetMessageCallback(lua_State* L) {
  lua_settop(L, 1);
  PushMessageTypeEntry(L, 1);
  if (!lua_istable(L, -1)) {
    PushText(L, "unknown netmsg id: " + ConcatText(L, 1));
    PrintTop(L);
  }
  lua_pushboolean(L, 0);
  return 1;
}

void PushModuleFunction(lua_State* L, lua_CFunction fn, int message_type, int name_lut, int serialize) {
  lua_pushvalue(L, message_type);
  lua_pushvalue(L, name_lut);
  lua_pushvalue(L, serialize);
  lua_pushcclosure(L, fn, kUpvalues);
}

}  // namespace

int OpenNetworker(lua_State* L) {
  int message_type = Require(L, "Net.MessageType");
  if (!lua_istable(L, message_type)) return luaL_error(L, "Networker: Net.MessageType is not a table");
  int database_tool = Require(L, "DatabaseTool");
  Require(L, "std.xstr");
  lua_getfield(L, database_tool, "SerializeTable");
  int serialize = lua_gettop(L);

  lua_newtable(L);
  int name_lut = lua_gettop(L);
  lua_pushnil(L);
  while (lua_next(L, message_type)) {
    if (lua_type(L, -2) == LUA_TSTRING) {
      if (lua::ToStringView(L, -2) == "__VERSION__") {
        PushText(L, "lua proto version: " + IdText(L, -1));
        PrintTop(L);
      } else if (!lua_isnil(L, -1) && !(lua_type(L, -1) == LUA_TNUMBER && std::isnan(lua_tonumber(L, -1)))) {
        lua_pushvalue(L, -1);
        lua_pushvalue(L, -3);
        lua_rawset(L, name_lut);
      }
    }
    lua_pop(L, 1);
  }

  PushModuleFunction(L, NetMessageCallback, message_type, name_lut, serialize);
  lua_setglobal(L, "__Lua_Networker_NetMessageCallback");

  struct Export {
    const char* name;
    lua_CFunction fn;
  };
  static const Export kExports[] = {
      {"CreateProto", CreateProto},
      {"SendMessage", SendMessage},
      {"GetProtoName", GetProtoName},
      {"ShowProtoDef", ShowProtoDef},
      {"ShowMessageContent", ShowMessageContent},
      {"ShowMessageTemplate", ShowMessageTemplate},
      {"GetHookedMessages", GetHookedMessages},
      {"GetMsgSignatureInfo", GetMsgSignatureInfo},
  };
  lua_createtable(L, 0, static_cast<int>(std::size(kExports)));
  for (const Export& e : kExports) {
    PushModuleFunction(L, e.fn, message_type, name_lut, serialize);
    lua::RawSetField(L, -2, e.name);
  }
  return 1;
}

}  // namespace shipdata::game

extern "C" int luaopen_Networker(lua_State* L) { return shipdata::game::OpenNetworker(L); }
