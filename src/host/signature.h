// The declaration signature strings handed to the binding object's class builder.
//
//   constructor          "float, float, float"        (parameter types; "" for none)
//   property or field    "Type name"
//   method               "Result Name( Type [param], Type [param] )"   ("()" for none)
//
// Blanks around the whole text and just inside the parentheses do not count. Type names are dotted
// paths, a nested type written outer "+" inner. "string" and "String" are one type ("String"), as are
// "object" and "System.Object" ("object").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace shipdata::host {

struct Signature {
  std::string type;                 // result type of a method, type of a property; empty for constructors
  std::string name;                 // member name; empty for constructors
  std::vector<std::string> params;  // parameter types
};

// Each returns false with `error` saying what was expected where.
bool ParseConstructor(std::string_view text, Signature* out, std::string* error);
bool ParseProperty(std::string_view text, Signature* out, std::string* error);
bool ParseMethod(std::string_view text, Signature* out, std::string* error);

// The one spelling of a type name: "string" -> "String", "System.Object" -> "object".
std::string CanonicalType(std::string_view type);

}  // namespace shipdata::host
