#include "lua/xstr_module.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "lua/cpp_errors.h"
#include "lua/vm.h"
#include "text/strings.h"

namespace shipdata::lua {

namespace {

const char kStringNil[] = "the string parameter is nil";
const char kStringOrSubNil[] = "the string or the sub-string parameter is nil";
const char kStringOrSubNilStartswith[] = "the string or the sub-stirng parameter is nil";

const char kDirLine[] =
    "trim, capitalize, count, startswith, endswith, expendtabs, isalnum, isalpha, isdigit, islower, isupper, "
    "join, lower, upper, partition, zfill, ljust, rjust, center, dir, split, help";

struct HelpEntry {
  const char* name;
  const char* text;
};

// Usage line, description, example. `split` has no entry.
const HelpEntry kHelp[] = {
    {"trim",
     "xstr.trim(str) --> string | nil, err_msg\n"
     "删除字符串中所有的空格，包括中间的空格\n"
     "e.g. xstr.trim(\"  hello wor ld \") --> \"helloworld\""},
    {"capitalize",
     "xstr.capitalize(str) --> string | nil, err_msg\n"
     "首字节是小写字母时把它转换为大写\n"
     "e.g. xstr.capitalize(\"hello\") --> \"Hello\""},
    {"count",
     "xstr.count(str, substr, from, to) --> number | nil, err_msg\n"
     "统计模式 substr 在 str 第 from 到第 to 个字节之间不重叠出现的次数\n"
     "e.g. xstr.count(\"hello world!\", \"l\") --> 3"},
    {"startswith",
     "xstr.startswith(str, substr) --> boolean | nil, err_msg\n"
     "判断字符串是否以模式 substr 开头\n"
     "e.g. xstr.startswith(\"hello world\", \"he\") --> true"},
    {"endswith",
     "xstr.endswith(str, substr) --> boolean | nil, err_msg\n"
     "判断字符串是否以模式 substr 结尾\n"
     "e.g. xstr.endswith(\"hello world\", \"d\") --> true"},
    {"expendtabs",
     "xstr.expendtabs(str, n) --> string | nil, err_msg\n"
     "把每个制表符替换为 n 个空格，n 默认为 8\n"
     "e.g. xstr.expendtabs(\"a\\tb\", 2) --> \"a  b\""},
    {"isalnum",
     "xstr.isalnum(str) --> boolean | nil, err_msg\n"
     "判断字符串是否只由字母和数字组成\n"
     "e.g. xstr.isalnum(\"abc123\") --> true"},
    {"isalpha",
     "xstr.isalpha(str) --> boolean | nil, err_msg\n"
     "判断字符串是否只由字母组成\n"
     "e.g. xstr.isalpha(\"hello WORLD\") --> false"},
    {"isdigit",
     "xstr.isdigit(str) --> boolean | nil, err_msg\n"
     "判断字符串是否只由数字组成\n"
     "e.g. xstr.isdigit(\"2024\") --> true"},
    {"islower",
     "xstr.islower(str) --> boolean | nil, err_msg\n"
     "判断字符串是否只由小写字母组成\n"
     "e.g. xstr.islower(\"hello\") --> true"},
    {"isupper",
     "xstr.isupper(str) --> boolean | nil, err_msg\n"
     "判断字符串是否只由大写字母组成\n"
     "e.g. xstr.isupper(\"HELLO\") --> true"},
    {"join",
     "xstr.join(str, substr) --> string | nil, err_msg\n"
     "在字符串每两个相邻的字节之间插入 substr\n"
     "e.g. xstr.join(\"hello\", \"--\") --> \"h--e--l--l--o\""},
    {"lower",
     "xstr.lower(str) --> string | nil, err_msg\n"
     "把大写字母转换为小写\n"
     "e.g. xstr.lower(\"Hello\") --> \"hello\""},
    {"upper",
     "xstr.upper(str) --> string | nil, err_msg\n"
     "把小写字母转换为大写\n"
     "e.g. xstr.upper(\"Hello\") --> \"HELLO\""},
    {"partition",
     "xstr.partition(str, substr) --> string, string, string | nil, err_msg\n"
     "按模式 substr 的第一个匹配把字符串分成前、中、后三段\n"
     "e.g. xstr.partition(\"hello*world\", \"wo\") --> \"hello*\", \"wo\", \"rld\""},
    {"zfill",
     "xstr.zfill(str, n) --> string | nil, err_msg\n"
     "在左边补 0，使字符串长度达到 n\n"
     "e.g. xstr.zfill(\"100\", 5) --> \"00100\""},
    {"ljust",
     "xstr.ljust(str, n, ch) --> string | nil, err_msg\n"
     "在字符串前面补 n 减去长度个 ch（默认为空格），使字符串靠右\n"
     "e.g. xstr.ljust(\"hello\", 10, \"*\") --> \"*****hello\""},
    {"rjust",
     "xstr.rjust(str, n, ch) --> string | nil, err_msg\n"
     "在字符串后面补 n 减去长度个 ch（默认为空格），使字符串靠左\n"
     "e.g. xstr.rjust(\"hello\", 10, \"*\") --> \"hello*****\""},
    {"center",
     "xstr.center(str, n, ch) --> string | nil, err_msg\n"
     "在字符串两边补 ch（默认为空格）使其居中，多出的一个补在后面\n"
     "e.g. xstr.center(\"hello\", 10, \"*\") --> \"**hello***\""},
    {"dir",
     "xstr.dir() --> nil\n"
     "打印 xstr 的全部函数名"},
    {"help",
     "xstr:help(name) --> nil\n"
     "打印函数 name 的帮助\n"
     "e.g. xstr:help(\"dir\") -->\n"
     "xstr.dir() --> nil\n"
     "打印 xstr 的全部函数名"},
};

int NilAndMessage(lua_State* L, const char* message) {
  lua_pushnil(L);
  lua_pushstring(L, message);
  return 2;
}

// A text argument (numbers are taken in their text form, as the VM's string functions take them).
std::string_view Text(lua_State* L, int idx) {
  size_t len = 0;
  const char* s = luaL_checklstring(L, idx, &len);
  return {s, len};
}

void PushText(lua_State* L, const std::string& s) { lua_pushlstring(L, s.data(), s.size()); }

// A count as the VM's string functions take one: a number, cut toward zero.
long long CountArg(lua_State* L, int idx, long long fallback) {
  if (lua_isnoneornil(L, idx)) return fallback;
  const lua_Number n = luaL_checknumber(L, idx);
  if (!(std::fabs(n) < 9e18)) return n < 0 ? -static_cast<long long>(9e18) : static_cast<long long>(9e18);
  return static_cast<long long>(n);
}

// One-text functions: nil check, then the helper.
template <std::string (*Fn)(std::string_view)>
int TextToText(lua_State* L) {
  if (lua_isnoneornil(L, 1)) return NilAndMessage(L, kStringNil);
  PushText(L, Fn(Text(L, 1)));
  return 1;
}

template <bool (*Fn)(std::string_view)>
int TextTest(lua_State* L) {
  if (lua_isnoneornil(L, 1)) return NilAndMessage(L, kStringNil);
  lua_pushboolean(L, Fn(Text(L, 1)));
  return 1;
}

int CountFn(lua_State* L) {
  if (lua_isnoneornil(L, 1) || lua_isnoneornil(L, 2)) return NilAndMessage(L, kStringOrSubNil);
  const std::string_view str = Text(L, 1);
  const std::string_view pattern = Text(L, 2);
  const long long from = CountArg(L, 3, 1);
  const long long to = CountArg(L, 4, -1);
  lua_pushnumber(L, static_cast<lua_Number>(text::Count(str, pattern, from, to)));
  return 1;
}

void Push(lua_State* L, bool b) { lua_pushboolean(L, b); }
void Push(lua_State* L, const std::string& s) { PushText(L, s); }

// Functions of a text and a second text (pattern or separator), each with its own nil message.
template <typename Result, Result (*Fn)(std::string_view, std::string_view), const char* Message>
int TwoTexts(lua_State* L) {
  if (lua_isnoneornil(L, 1) || lua_isnoneornil(L, 2)) return NilAndMessage(L, Message);
  const std::string_view str = Text(L, 1);
  Push(L, Fn(str, Text(L, 2)));
  return 1;
}

int ExpendTabs(lua_State* L) {
  if (lua_isnoneornil(L, 1)) return NilAndMessage(L, kStringNil);
  const std::string_view str = Text(L, 1);
  PushText(L, text::ExpendTabs(str, CountArg(L, 2, 8)));
  return 1;
}

int Partition(lua_State* L) {
  if (lua_isnoneornil(L, 1) || lua_isnoneornil(L, 2)) return NilAndMessage(L, kStringOrSubNil);
  const std::string_view str = Text(L, 1);
  const std::array<std::string, 3> parts = text::Partition(str, Text(L, 2));
  for (const std::string& part : parts) PushText(L, part);
  return 3;
}

int Zfill(lua_State* L) {
  if (lua_isnoneornil(L, 1)) return NilAndMessage(L, kStringNil);
  const std::string_view str = Text(L, 1);
  if (lua_isnoneornil(L, 2)) {
    lua_pushlstring(L, str.data(), str.size());
    return 1;
  }
  const lua_Number n = luaL_checknumber(L, 2);
  luaL_argcheck(L, n >= 0 && n <= 99 && n == std::floor(n), 2, "width must be a whole number from 0 to 99");
  PushText(L, text::Zfill(str, static_cast<std::size_t>(n)));
  return 1;
}

// ljust, rjust, center: the width converts as tonumber does (0 when it does not); the fill defaults to
// one blank.
template <std::string (*Fn)(std::string_view, long long, std::string_view)>
int Justify(lua_State* L) {
  if (lua_isnoneornil(L, 1)) return NilAndMessage(L, kStringNil);
  const std::string_view str = Text(L, 1);
  long long n = 0;
  if (lua_isnumber(L, 2)) {
    const lua_Number width = lua_tonumber(L, 2);
    n = std::fabs(width) < 9e18 ? static_cast<long long>(width) : 0;
  }
  const std::string_view fill = lua_isnoneornil(L, 3) ? std::string_view(" ") : Text(L, 3);
  PushText(L, Fn(str, n, fill));
  return 1;
}

int Dir(lua_State* L) {
  ConsoleOf(L).print(kDirLine);
  return 0;
}

int Split(lua_State* L) {
  const std::string_view str = Text(L, 1);
  const std::vector<std::string> pieces = text::Split(str, Text(L, 2));
  lua_createtable(L, static_cast<int>(pieces.size()), 0);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    PushText(L, pieces[i]);
    lua_rawseti(L, -2, static_cast<int>(i + 1));
  }
  return 1;
}

// help(self, name)
int Help(lua_State* L) {
  const char* entry = "nil";
  if (lua_type(L, 2) == LUA_TSTRING) {
    const std::string_view name = ToStringView(L, 2);
    for (const HelpEntry& h : kHelp)
      if (name == h.name) entry = h.text;
  }
  ConsoleOf(L).print(entry);
  return 0;
}

}  // namespace

int OpenXstr(lua_State* L) {
  // In the order that `dir` prints.
  const luaL_Reg functions[] = {
      {"trim", Guarded<TextToText<text::Trim>>},
      {"capitalize", Guarded<TextToText<text::Capitalize>>},
      {"count", Guarded<CountFn>},
      {"startswith", Guarded<TwoTexts<bool, text::StartsWith, kStringOrSubNilStartswith>>},
      {"endswith", Guarded<TwoTexts<bool, text::EndsWith, kStringOrSubNil>>},
      {"expendtabs", Guarded<ExpendTabs>},
      {"isalnum", Guarded<TextTest<text::IsAlnum>>},
      {"isalpha", Guarded<TextTest<text::IsAlpha>>},
      {"isdigit", Guarded<TextTest<text::IsDigit>>},
      {"islower", Guarded<TextTest<text::IsLower>>},
      {"isupper", Guarded<TextTest<text::IsUpper>>},
      {"join", Guarded<TwoTexts<std::string, text::Join, kStringOrSubNil>>},
      {"lower", Guarded<TextToText<text::Lower>>},
      {"upper", Guarded<TextToText<text::Upper>>},
      {"partition", Guarded<Partition>},
      {"zfill", Guarded<Zfill>},
      {"ljust", Guarded<Justify<text::Ljust>>},
      {"rjust", Guarded<Justify<text::Rjust>>},
      {"center", Guarded<Justify<text::Center>>},
      {"dir", Guarded<Dir>},
      {"split", Guarded<Split>},
      {"help", Guarded<Help>},
      {nullptr, nullptr},
  };
  lua_newtable(L);
  luaL_register(L, nullptr, functions);
  return 1;
}

}  // namespace shipdata::lua

extern "C" int luaopen_std_xstr(lua_State* L) { return shipdata::lua::OpenXstr(L); }
