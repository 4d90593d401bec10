// The sample client's datasets for the data tests: one dataset read by the desk parser and by the VM (the two
// must agree), a short canonical text of a value for comparing them, and a path walk for table-driven checks.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/console.h"
#include "common/files.h"
#include "dataset/parser.h"
#include "lua/bridge.h"
#include "lua/vm.h"

namespace shipdata::data_test {

using dataset::Value;

inline std::string SampleClientRoot() { return SHIPDATA_SOURCE_DIR "/Client"; }
inline std::string SampleAreaRoot(const std::string& area = "CHS") {
  return SampleClientRoot() + "/Assets/Shipdata/Database/" + area;
}

inline std::string DatasetFileText(const std::string& name, const std::string& area = "CHS") {
  auto text = ReadFile(SampleAreaRoot(area) + "/" + name + ".lua");
  EXPECT_TRUE(text) << area << "/" << name << ".lua is missing";
  return text.value_or("");
}

// The desk loader's reading of a pure-data file, its status checked.
inline dataset::ParseResult ParsedDatasetFile(const std::string& name, const std::string& area = "CHS") {
  dataset::ParseResult r = dataset::ParseChunk(DatasetFileText(name, area), name);
  EXPECT_EQ(r.status, dataset::ParseStatus::Ok) << name << ": " << r.error;
  return r;
}

// The dataset as the desk loader reads a pure-data file.
inline Value ParsedDataset(const std::string& name, const std::string& area = "CHS") {
  return ParsedDatasetFile(name, area).value;
}

// The dataset as the VM reads it: the file run as a chunk, its result converted.
inline Value VmDataset(const std::string& name, const std::string& area = "CHS") {
  Console console = Console::Capturing();
  lua::State L(&console);
  std::string path = SampleAreaRoot(area) + "/" + name + ".lua";
  if (luaL_dofile(L, path.c_str()) != 0) {
    ADD_FAILURE() << path << ": " << lua_tostring(L, -1);
    return Value();
  }
  return lua::ToValue(L, -1);
}

// A value as short text: numbers with every digit, texts quoted, tables by their array part and then their
// other entries as key=value in the value model's order.
inline std::string Canon(const Value& v) {
  char buf[64];
  switch (v.kind()) {
    case dataset::Kind::Nil: return "nil";
    case dataset::Kind::Boolean: return v.as_boolean() ? "true" : "false";
    case dataset::Kind::Number: std::snprintf(buf, sizeof buf, "%.17g", v.as_number()); return buf;
    case dataset::Kind::Text: return "\"" + v.as_text() + "\"";
    case dataset::Kind::Table: {
      std::string s = "{";
      for (const Value& e : v.as_table()->array()) s += Canon(e) + ",";
      for (const auto& [k, e] : v.as_table()->entries()) s += Canon(k) + "=" + Canon(e) + ",";
      if (s.size() > 1) s.pop_back();
      return s + "}";
    }
    default: return dataset::KindName(v.kind());
  }
}

// Both readers give the same table; returns the parsed one.
inline Value LoadedDataset(const std::string& name, const std::string& area = "CHS") {
  Value parsed = ParsedDataset(name, area);
  EXPECT_EQ(Canon(parsed), Canon(VmDataset(name, area))) << name << ": the desk parser and the VM differ";
  return parsed;
}

// Walks a path of [number], ["text"] and .name steps; nil where a step is missing.
inline Value At(const Value& root, const std::string& path) {
  Value v = root;
  std::size_t i = 0;
  while (i < path.size()) {
    if (!v.is_table()) return Value();
    if (path[i] == '[') {
      std::size_t end = path.find(']', i);
      std::string key = path.substr(i + 1, end - i - 1);
      v = key[0] == '"' ? v.as_table()->get(std::string_view(key).substr(1, key.size() - 2))
                        : v.as_table()->get(std::stod(key));
      i = end + 1;
    } else {
      std::size_t end = path.find_first_of("[.", i + 1);
      if (end == std::string::npos) end = path.size();
      v = v.as_table()->get(std::string_view(path).substr(i + 1, end - i - 1));
      i = end;
    }
  }
  return v;
}

}  // namespace shipdata::data_test
