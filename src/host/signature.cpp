/*
 * Turns declaration strings into a Signature of checked member and type names. Each parser resets
 * the output, cuts the text into views over the caller's buffer, checks the pieces, and copies
 * them out with type spellings unified. Constructor and method parameters share one list parser.
 * The first mismatch ends the parse, and the output may then be partly filled, so read it only on
 * success.
 */
#include "host/signature.h"

namespace shipdata::host {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// A name: letters, digits and underscores, not starting with a digit.
bool IsName(std::string_view s) {
  if (s.empty() || (s[0] >= '0' && s[0] <= '9')) return false;
  for (char c : s)
    if (!IsNameChar(c)) return false;
  return true;
}

// A type: names joined by "." or "+".
bool IsType(std::string_view s) {
  // Visiting i == size() closes the last name as a separator would: "A.B+C" checks "A", "B" and
  // "C", while "", "A." and "A..B" fail on an empty name.
  std::size_t start = 0;
  for (std::size_t i = 0; i <= s.size(); ++i) {
    if (i == s.size() || s[i] == '.' || s[i] == '+') {
      if (!IsName(s.substr(start, i - start))) return false;
      start = i + 1;
    }
  }
  return true;
}

bool Fail(std::string* error, std::string_view text, const std::string& what) {
  // A null `error` is allowed and just drops the message.
  if (error) *error = what + " in \"" + std::string(text) + "\"";
  return false;
}

// "Type name" split at the blank run between the two words.
bool SplitTypeAndName(std::string_view s, std::string_view* type, std::string_view* name) {
  // Expects trimmed input, since a leading blank would make the type empty. Further words stay in
  // the name: "int a b" gives "a b", which IsName then rejects.
  std::size_t blank = s.find_first_of(" \t");
  if (blank == std::string_view::npos) return false;
  *type = s.substr(0, blank);
  *name = Trim(s.substr(blank));
  return true;
}

// Parameter list "T [n], T [n]" (already without parentheses); names are dropped.
bool ParseParams(std::string_view list, std::string_view text, std::vector<std::string>* out,
                 std::string* error) {
  list = Trim(list);
  // Must come before the loop, which would see one empty parameter and reject it, as it does for
  // "float," or "int,,int".
  if (list.empty()) return true;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= list.size(); ++i) {
    if (i != list.size() && list[i] != ',') continue;
    std::string_view param = Trim(list.substr(start, i - start));
    std::string_view type = param, name;
    // The result needs no check because a blank was just found; without one, the name stays empty
    // and the parameter counts as unnamed.
    if (param.find_first_of(" \t") != std::string_view::npos) SplitTypeAndName(param, &type, &name);
    if (!IsType(type)) return Fail(error, text, "parameter type expected at \"" + std::string(param) + "\"");
    if (!name.empty() && !IsName(name))
      return Fail(error, text, "parameter name expected at \"" + std::string(param) + "\"");
    out->push_back(CanonicalType(type));
    start = i + 1;
  }
  return true;
}

}  // namespace

std::string CanonicalType(std::string_view type) {
  if (type == "string") return "String";
  if (type == "System.Object") return "object";
  return std::string(type);
}

bool ParseConstructor(std::string_view text, Signature* out, std::string* error) {
  *out = Signature{};
  return ParseParams(text, text, &out->params, error);
}

bool ParseProperty(std::string_view text, Signature* out, std::string* error) {
  *out = Signature{};
  std::string_view type, name;
  if (!SplitTypeAndName(Trim(text), &type, &name)) return Fail(error, text, "type and name expected");
  if (!IsType(type)) return Fail(error, text, "type expected");
  if (!IsName(name)) return Fail(error, text, "member name expected after the type");
  out->type = CanonicalType(type);
  out->name = std::string(name);
  return true;
}

bool ParseMethod(std::string_view text, Signature* out, std::string* error) {
  *out = Signature{};
  std::string_view s = Trim(text);
  std::size_t open = s.find('(');
  // Finding '(' proves s is not empty, so back() is valid. The closing ')' lies after it, so the
  // list length below cannot wrap: "void F()" has size 8 and open 6, giving 0.
  if (open == std::string_view::npos || s.back() != ')') return Fail(error, text, "parameter list in parentheses expected");
  std::string_view type, name;
  if (!SplitTypeAndName(Trim(s.substr(0, open)), &type, &name))
    return Fail(error, text, "result type and method name expected");
  if (!IsType(type)) return Fail(error, text, "result type expected");
  if (!IsName(name)) return Fail(error, text, "method name expected after the result type");
  out->type = CanonicalType(type);
  out->name = std::string(name);
  std::string_view list = s.substr(open + 1, s.size() - open - 2);
  if (list.find_first_of("()") != std::string_view::npos) return Fail(error, text, "one parameter list expected");
  return ParseParams(list, text, &out->params, error);
}

}  // namespace shipdata::host
