#include "desk/csharp_gen.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/files.h"

namespace shipdata::desk {

using dataset::Kind;
using dataset::Table;
using dataset::Value;

namespace {

const std::string_view kReservedName = "__name";
const std::string_view kReservedSource = "__sourcefile";

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = LowerAscii(c);
  return out;
}

// The VM's standard number text, as its tostring gives it.
std::string VmNumberText(double n) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14g", n);
  return buf;
}

// The VM's tonumber of a text: decimal (strtod) or hexadecimal, blanks around it allowed.
std::optional<double> TextToNumber(const std::string& s) {
  if (s.find('\0') != std::string::npos) return std::nullopt;
  const char* begin = s.c_str();
  char* end = nullptr;
  errno = 0;
  double n = std::strtod(begin, &end);
  if (end == begin) return std::nullopt;
  if (*end == 'x' || *end == 'X') n = static_cast<double>(std::strtoul(begin, &end, 16));
  while (*end == ' ' || (*end >= '\t' && *end <= '\r')) ++end;
  if (*end != '\0') return std::nullopt;
  return n;
}

bool IsReservedKey(const Value& key) {
  return key.is_text() && (key.as_text() == kReservedName || key.as_text() == kReservedSource);
}

// Every entry of a table in the serializer's order: the array part, then the other keys (KeyLess).
template <class Fn>
void ForEachEntry(const Table& t, Fn&& fn) {
  const auto& array = t.array();
  for (std::size_t i = 0; i < array.size(); ++i) fn(Value(static_cast<double>(i + 1)), array[i]);
  for (const auto& [k, v] : t.entries()) fn(k, v);
}

bool IsIdentifier(std::string_view s) {
  if (s.empty()) return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    bool digit = c >= '0' && c <= '9';
    if (!letter && !(digit && i > 0)) return false;
  }
  return true;
}

// Names that C# reserves; a property named like one is written with "@" so the class compiles.
bool IsCSharpKeyword(std::string_view s) {
  static const char* const kKeywords[] = {
      "abstract", "as",       "base",      "bool",      "break",     "byte",     "case",     "catch",
      "char",     "checked",  "class",     "const",     "continue",  "decimal",  "default",  "delegate",
      "do",       "double",   "else",      "enum",      "event",     "explicit", "extern",   "false",
      "finally",  "fixed",    "float",     "for",       "foreach",   "goto",     "if",       "implicit",
      "in",       "int",      "interface", "internal",  "is",        "lock",     "long",     "namespace",
      "new",      "null",     "object",    "operator",  "out",       "override", "params",   "private",
      "protected", "public",  "readonly",  "ref",       "return",    "sbyte",    "sealed",   "short",
      "sizeof",   "stackalloc", "static",  "string",    "struct",    "switch",   "this",     "throw",
      "true",     "try",      "typeof",    "uint",      "ulong",     "unchecked", "unsafe",  "ushort",
      "using",    "virtual",  "void",      "volatile",  "while"};
  for (const char* k : kKeywords)
    if (s == k) return true;
  return false;
}

bool HasHighByte(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) > 127) return true;
  return false;
}

struct Field {
  std::string name;
  bool complex = false;
  std::string type;     // scalar fields: the inferred type text
  bool decode = false;  // "string" fields read through the text decoder
  bool member = true;   // scalar fields that get a member, a property and a read line
};

// Everything the template needs, settled before a line is written.
struct ClassPlan {
  std::string class_name;
  std::string dataset_name;
  bool number_keys = true;
  std::string key_type;
  bool id_member = false;
  bool need_cache = false;
  bool gc_cache = false;
  std::string cache_type;
  std::string sweep_text;
  std::string name_field;  // non-empty when the name cache is in force
  bool key0_guard = false;
  std::vector<Field> fields;
};

class Lines {
 public:
  void line(int tabs, std::string_view text) {
    out_.append(static_cast<std::size_t>(tabs), '\t');
    out_.append(text);
    out_.push_back('\n');
  }
  // A `Get(` head line: one blank before its two TABs.
  void blank_line(int tabs, std::string_view text) {
    out_.push_back(' ');
    line(tabs, text);
  }
  void empty() { out_.push_back('\n'); }
  std::string take() { return std::move(out_); }

 private:
  std::string out_;
};

std::string Cat(std::initializer_list<std::string_view> parts) {
  std::string s;
  for (std::string_view p : parts) s.append(p);
  return s;
}

void WriteHead(Lines& w, const ClassPlan& p) {
  const std::string rule = "//" + std::string(77, '=');
  w.line(0, rule);
  w.line(0, "// DO NOT MODIFY THIS FILE MANUALLY!!");
  w.line(0, "// THIS FILE IS GENERATED BY LUA DATABASE TOOL.");
  w.line(0, "// IF YOU HAVE ANY QUESTIONS PLEASE CONTACT TOBREL.");
  w.line(0, rule);
  w.empty();
  for (const char* u : {"using System;", "using System.Collections.Generic;", "using Common;", "#if USE_NATIVE_LUA",
                        "using NLuaState = NativeLua.NLuaState;", "using LuaType = NativeLua.LuaDLL;",
                        "using LuaTinker = NativeLua.LuaTinker;", "using LuaDatabase = NativeLua.LuaDatabase;",
                        "#else", "using NLuaState = VekLua.ILuaState;", "using LuaType = VekLua.LuaType;",
                        "using LuaTinker = VekLuax.LuaTinker;", "using LuaDatabase = VekLuax.LuaDatabase;",
                        "#endif"})
    w.line(0, u);
  w.empty();
  w.line(0, "namespace Database {");
  w.line(1, Cat({"public partial class ", p.class_name, " {"}));
  w.line(2, Cat({"const string DBName = \"", p.dataset_name, "\";"}));
}

std::string PropertyName(const Field& f) { return IsCSharpKeyword(f.name) ? "@" + f.name : f.name; }

void WriteMembers(Lines& w, const ClassPlan& p) {
  w.line(2, "#region members");
  if (p.id_member) w.line(2, "private int m_id = 0;");
  for (const Field& f : p.fields)
    if (!f.complex && f.member)
      w.line(2, Cat({"private ", f.type, " m_", f.name, " = ", f.type == "string" ? "String.Empty" : "0", ";"}));
  w.line(2, "#endregion");

  if (p.need_cache) {
    const std::string& c = p.cache_type;
    w.line(2, "#region caches");
    w.line(2, Cat({"private static List<", p.key_type, "> m_ids = null;"}));
    w.line(2, Cat({"private static ", c, "<", p.key_type, ", ", p.class_name, "> m_idCache = new ", c, "<",
                   p.key_type, ", ", p.class_name, ">(", p.sweep_text, ");"}));
    if (!p.name_field.empty())
      w.line(2, Cat({"private static ", c, "<String, ", p.class_name, "> m_nameCache = new ", c, "<String, ",
                     p.class_name, ">(", p.sweep_text, ");"}));
    w.line(2, "#endregion");
  }

  w.line(2, "#region properties");
  if (p.id_member) w.line(2, Cat({"public ", p.key_type, " id { get { return m_id; } }"}));
  for (const Field& f : p.fields)
    if (!f.complex && f.member)
      w.line(2, Cat({"public ", f.type, " ", PropertyName(f), " { get { return m_", f.name, "; } }"}));
  w.line(2, "#endregion");
}

void WriteService(Lines& w, const ClassPlan& p) {
  w.line(2, "#region method");
  w.line(2, Cat({"static ", p.class_name, "() {"}));
  w.line(3, "if ( LuaDatabase.sharedInstance.Load( DBName ) ) {");
  w.line(4, Cat({"DBLoadedItems.MarkAutoLoaded( DBName, typeof( ", p.class_name, " ) );"}));
  w.line(3, "}");
  w.line(2, "}");
  w.empty();
  w.line(2, "public static String DbName {");
  w.line(3, "get { return DBName; }");
  w.line(2, "}");
  w.empty();
  if (p.need_cache) {
    w.line(2, Cat({"public static ", p.cache_type, "<", p.key_type, ", ", p.class_name, "> idCacheData {"}));
    w.line(3, "get { return m_idCache; }");
    w.line(2, "}");
    w.empty();
  }
  w.line(2, "public static void Touch() {");
  w.line(2, "}");
  w.empty();
  const char* const kShells[][2] = {
      {"public static bool EnsureLoaded() {", "return LuaDatabase.sharedInstance.Load( DBName );"},
      {"public static bool Load() {", "return LuaDatabase.sharedInstance.Load( DBName );"},
      {"public static bool IsLoaded() {", "return LuaDatabase.sharedInstance.IsLoaded( DBName );"},
      {"public static bool Unload() {", "return LuaDatabase.sharedInstance.Unload( DBName );"},
  };
  for (const auto& m : kShells) {
    w.line(2, m[0]);
    w.line(3, m[1]);
    w.line(2, "}");
    w.empty();
  }
  w.line(2, "public static bool Reload() {");
  w.line(3, "bool ret = LuaDatabase.sharedInstance.Reload( DBName );");
  if (p.need_cache) w.line(3, "ClearCache();");
  w.line(3, "return ret;");
  w.line(2, "}");
  w.empty();
}

void WriteCaching(Lines& w, const ClassPlan& p) {
  if (p.need_cache) {
    w.line(2, "public static int CacheAll() {");
    w.line(3, "ClearCache();");
    w.line(3, "var db = LuaDatabase.sharedInstance;");
    w.line(3, "var L = db.GetLuaState();");
    w.line(3, "var top = db.GetLuaTop();");
    w.line(3, "try {");
    w.line(4, "db.PushDataset( DBName );");
    w.line(4, p.number_keys ? "LuaDatabase.LuaTable_iForEach( L," : "LuaDatabase.LuaTable_sForEach( L,");
    w.line(5, "( _L, id ) => {");
    w.line(6, "using ( var q = db.CreateQuery( -1 ) ) {");
    w.line(7, "var value = ReadOne( q, id );");
    w.line(7, "if ( value != null ) {");
    w.line(8, "m_idCache.Add( id, value );");
    w.line(7, "}");
    w.line(6, "}");
    w.line(5, "}");
    w.line(4, ");");
    w.line(3, "} finally {");
    w.line(4, "db.SetLuaTop( top );");
    w.line(3, "}");
    w.line(3, "return m_idCache.Count;");
    w.line(2, "}");
    w.empty();
    w.line(2, "public static void ClearCache() {");
    w.line(3, "m_idCache.Clear();");
    w.line(3, "m_ids = null;");
    if (!p.name_field.empty()) w.line(3, "m_nameCache.Clear();");
    w.line(2, "}");
    w.empty();
  } else {
    w.line(2, "public static int CacheAll() {");
    w.line(3, "return 0;");
    w.line(2, "}");
    w.empty();
    w.line(2, "public static void ClearCache() {");
    w.line(2, "}");
    w.empty();
  }

  w.line(2, "public static int Sweep( bool force = false ) {");
  w.line(3, p.gc_cache ? "return m_idCache.Sweep( force );" : "return 0;");
  w.line(2, "}");
  w.empty();
  const std::string& k = p.key_type;
  w.line(2, Cat({"public static List<", k, "> GetKeys( bool sort = false, Comparison<", k, "> pred = null ) {"}));
  const char* fetch = p.number_keys ? "LuaDatabase.sharedInstance.GetDatasetIKeys( DBName, sort, pred );"
                                    : "LuaDatabase.sharedInstance.GetDatasetSKeys( DBName, sort, pred, true );";
  if (p.need_cache) {
    w.line(3, "if ( m_ids == null ) {");
    w.line(4, Cat({"m_ids = ", fetch}));
    w.line(3, "}");
    w.line(3, "var ids = m_ids;");
    w.line(3, "if ( sort ) {");
    w.line(4, "int count = m_ids.Count;");
    w.line(4, Cat({"ids = new List<", k, ">( count );"}));
    w.line(4, "for ( int i = 0; i < count; ++i ) {");
    w.line(5, "ids.Add( m_ids[i] );");
    w.line(4, "}");
    w.line(4, "if ( pred == null ) {");
    w.line(5, "ids.Sort();");
    w.line(4, "} else {");
    w.line(5, "ids.Sort( pred );");
    w.line(4, "}");
    w.line(3, "}");
    w.line(3, "return ids;;");
  } else {
    w.line(3, Cat({"return ", fetch}));
  }
  w.line(2, "}");
  w.empty();
}

void WriteReadOne(Lines& w, const ClassPlan& p) {
  const std::string& x = p.class_name;
  w.line(2, Cat({"static ", x, " ReadOne( LuaDatabase.Query q, ", p.key_type, " id ) {"}));
  w.line(3, "if ( q.IsTable() ) {");
  w.line(4, Cat({"var temp = new ", x, "();"}));
  if (p.id_member) w.line(4, "temp.m_id = id;");
  for (const Field& f : p.fields) {
    if (f.complex || !f.member) continue;
    const std::string& n = f.name;
    if (f.type == "string" && f.decode)
      w.line(4, Cat({"temp.m_", n, " = Dataset.DecodeFromUtf8( q.RawGetString( \"", n, "\" ) );"}));
    else if (f.type == "string")
      w.line(4, Cat({"temp.m_", n, " = q.RawGetString( \"", n, "\" );"}));
    else if (f.type == "int")
      w.line(4, Cat({"temp.m_", n, " = q.RawGetInt( \"", n, "\" );"}));
    else if (f.type == "float")
      w.line(4, Cat({"temp.m_", n, " = q.RawGetFloat( \"", n, "\" );"}));
  }
  for (const Field& f : p.fields) {
    if (!f.complex) continue;
    w.line(4, Cat({"if ( ", x, "Ex.onLoadComplexField_", f.name, " != null ) {"}));
    w.line(5, Cat({x, "Ex.onLoadComplexField_", f.name, "( temp, q );"}));
    w.line(4, "}");
  }
  w.line(4, "return temp;");
  w.line(3, "}");
  w.line(3, "return null;");
  w.line(2, "}");
  w.empty();
}

void WriteLookups(Lines& w, const ClassPlan& p) {
  const std::string& x = p.class_name;
  const std::string& n = p.name_field;
  if (!n.empty()) {
    w.blank_line(2, Cat({"public static ", x, " Get( String name ) {"}));
    w.line(3, Cat({x, " ret = null;"}));
    w.line(3, "if ( m_nameCache.TryGetValue( name, out ret ) ) {");
    w.line(4, "return ret;");
    w.line(3, "}");
    w.line(3, "return ret;");
    w.line(2, "}");
    w.empty();
  }
  w.blank_line(2, Cat({"public static ", x, " Get( ", p.key_type, " id ) {"}));
  if (p.key0_guard) {
    w.line(3, "if ( id == 0 ) {");
    w.line(4, "return null;");
    w.line(3, "}");
  }
  if (p.need_cache) {
    w.line(3, Cat({x, " ret = null;"}));
    w.line(3, "if ( m_idCache.TryGetValue( id, out ret ) ) {");
    w.line(4, "return ret;");
    w.line(3, "}");
  }
  w.line(3, "var db = LuaDatabase.sharedInstance;");
  w.line(3, "int tableIndex = db.PushDatasetValue( DBName, id );");
  w.line(3, "var L = db.GetLuaState();");
  w.line(3, "if ( L.IsTable( tableIndex ) == false ) {");
  w.line(3, "    L.Remove( tableIndex );");
  w.line(3, "    Common.UDebug.LogErrorEx( \"{0}[{1}] is nil\", DBName, id );");
  w.line(3, "    return null;");
  w.line(3, "}");
  w.line(3, "using ( var q = db.CreateQuery( tableIndex ) ) {");
  w.line(4, "var temp = ReadOne( q, id );");
  w.line(4, "if ( temp != null ) {");
  if (p.need_cache) w.line(5, "m_idCache.Add( id, temp );");
  if (!n.empty()) {
    w.line(5, Cat({"if ( !String.IsNullOrEmpty( temp.m_", n, " ) ) {"}));
    w.line(6, Cat({x, " t = null;"}));
    w.line(6, Cat({"if ( !m_nameCache.TryGetValue( temp.m_", n, ", out t ) ) {"}));
    w.line(7, Cat({"m_nameCache.Add( temp.m_", n, ", temp );"}));
    w.line(6, "} else {");
    w.line(7, Cat({"UDebug.LogWarning( String.Format( \"Database.", x, ": Name key {0} already exists!\", temp.m_", n,
                   " ) );"}));
    w.line(6, "}");
    w.line(5, "}");
  }
  w.line(5, "return temp;");
  w.line(4, "}");
  w.line(3, "}");
  w.line(3, "return null;");
  w.line(2, "}");
  w.empty();
}

void WriteTail(Lines& w, const ClassPlan& p) {
  w.line(2, "#endregion");
  w.line(1, "}");
  bool any_complex = std::any_of(p.fields.begin(), p.fields.end(), [](const Field& f) { return f.complex; });
  if (any_complex) {
    w.empty();
    w.line(1, Cat({"public partial class ", p.class_name, "Ex {"}));
    w.line(2, Cat({"public delegate void LoadComplexField( ", p.class_name, " data, LuaDatabase.Query q );"}));
    for (const Field& f : p.fields) {
      if (!f.complex) continue;
      w.line(2, Cat({"static LoadComplexField OnLoadComplexField_", f.name, " = null;"}));
      w.line(2, Cat({"public static LoadComplexField onLoadComplexField_", f.name, " {"}));
      w.line(3, "get {");
      w.line(4, Cat({"return OnLoadComplexField_", f.name, ";"}));
      w.line(3, "}");
      w.line(2, "}");
    }
    w.line(1, "}");
  }
  w.line(0, "}");
  w.line(0, "//EOF");
}

// Field names in the generator's order: by the lower-cased names, bytes breaking ties so the order is fixed.
bool FieldLess(const Field& a, const Field& b) {
  std::string la = Lower(a.name), lb = Lower(b.name);
  if (la != lb) return la < lb;
  return a.name < b.name;
}

// The option and key checks of the generator (its messages in their order); false when it stops.
bool Plan(const Table& ds, const CSharpDefineOptions& options, Console& console, ClassPlan& p) {
  // Options.
  p.need_cache = options.needCache;
  p.gc_cache = options.needCache && options.gcCache;
  std::optional<std::string> name_key = options.nameKey;
  if (p.gc_cache && name_key) {
    console.print("go cache not support two cache");
    p.gc_cache = false;
  }
  p.cache_type = p.gc_cache ? "DataCacheLit" : "Common.Collections.Generic.Lit.Dictionary";
  if (p.gc_cache) {
    std::optional<double> interval;
    if (options.sweepInterval.is_number()) interval = options.sweepInterval.as_number();
    if (options.sweepInterval.is_text()) interval = TextToNumber(options.sweepInterval.as_text());
    // An endless interval has no C# literal; it is taken as no interval.
    if (interval && std::isfinite(*interval)) p.sweep_text = " " + VmNumberText(*interval) + " ";
  }

  // Keys: the kind of the first key met decides; keys of the other kind stay out of the key list.
  std::optional<Kind> key_kind;
  bool invalid = false, fractional = false;
  std::vector<Value> keys;
  std::vector<const Table*> all_records;
  ForEachEntry(ds, [&](const Value& k, const Value& v) {
    if (IsReservedKey(k)) return;
    if (v.is_table()) all_records.push_back(v.as_table().get());
    if (!key_kind) {
      key_kind = k.kind();
      if (!k.is_number() && !k.is_text()) invalid = true;
    }
    if (k.kind() != *key_kind) return;
    keys.push_back(k);
    if (k.is_number() && std::floor(k.as_number()) != k.as_number()) fractional = true;
  });
  if (!key_kind || invalid) {
    console.print("invalid table: key of this table must be string or number");
    return false;
  }
  p.number_keys = *key_kind == Kind::Number;
  if (!p.number_keys) {
    p.key_type = "string";
    name_key.reset();
    console.print("inverse cache not support for string-key-table");
  } else if (fractional) {
    console.print("key is not string or int, failed!");
    return false;
  } else {
    p.key_type = "int";
    p.id_member = options.containId;
    p.key0_guard = ds.get(0.0).is_nil();
  }
  std::sort(keys.begin(), keys.end(), dataset::KeyLess{});

  if (all_records.empty()) {
    console.print("write " + p.class_name + ".cs file failed");
    return false;
  }

  // Fields: the text keys of every record, so a column that only later records hold is not missed.
  std::vector<Field> fields;
  {
    std::vector<std::string> names;
    for (const Table* r : all_records)
      for (const auto& [k, v] : r->entries())
        if (k.is_text()) names.push_back(k.as_text());
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    for (std::string& n : names) {
      Field f;
      f.name = std::move(n);
      fields.push_back(std::move(f));
    }
  }
  std::sort(fields.begin(), fields.end(), FieldLess);
  for (Field& f : fields) {
    if (f.name == "id") console.print("this table already has a field named 'id'");
    for (const Table* r : all_records) {
      const Value& v = r->get(std::string_view(f.name));
      if (v.is_table()) f.complex = true;
      if (v.is_text() && HasHighByte(v.as_text())) f.decode = true;
    }
    if (!f.name.empty() && f.name[0] == '@') f.decode = true;
  }

  // Types: the records under the sorted keys; the first value decides, a later one only turns int to float.
  for (Field& f : fields) {
    if (f.complex) continue;
    for (const Value& k : keys) {
      const Value& r = ds.get(k);
      if (!r.is_table()) continue;
      const Value& v = r.as_table()->get(std::string_view(f.name));
      if (v.is_nil()) continue;
      std::string t = GetValueTypeNameCS(v);
      if (f.type.empty() || (f.type == "int" && t == "float")) f.type = t;
    }
    // Only the three readable types get a member: any other would not compile and could not be read.
    f.member = f.type == "string" || f.type == "int" || f.type == "float";
    // The key already is the member `id`.
    if (p.id_member && f.name == "id") f.member = false;
    if (f.type != "string") f.decode = false;
  }
  p.fields = std::move(fields);

  if (p.need_cache && name_key) {
    std::string wanted = Lower(*name_key);
    for (const Field& f : p.fields)
      if (!f.complex && f.member && f.type == "string" && Lower(f.name) == wanted) {
        p.name_field = f.name;
        break;
      }
  }
  return true;
}

}  // namespace

const char* GetValueTypeNameCS(const Value& value) {
  switch (value.kind()) {
    case Kind::Text: return "string";
    case Kind::Number: return std::floor(value.as_number()) == value.as_number() ? "int" : "float";
    case Kind::Boolean: return "bool";
    case Kind::Table: return "table";
    default: return "void";
  }
}

std::string DerivedClassName(std::string_view dataset_name) {
  std::string out;
  std::size_t start = 0;
  for (;;) {
    std::size_t cut = dataset_name.find('_', start);
    std::string_view piece = dataset_name.substr(start, cut == std::string_view::npos ? cut : cut - start);
    if (!piece.empty()) {
      out.push_back(UpperAscii(piece[0]));
      out.append(piece.substr(1));
    }
    if (cut == std::string_view::npos) break;
    start = cut + 1;
  }
  return out;
}

std::optional<ReaderClass> RenderReaderClass(const Value& dataset, const CSharpDefineOptions& options,
                                             Console& console) {
  if (dataset.is_nil()) return std::nullopt;
  if (!dataset.is_table()) {
    console.print(std::string("GenCSharpDefine: the dataset is a ") + dataset::KindName(dataset.kind()) +
                  ", not a table");
    return std::nullopt;
  }
  const Table& ds = *dataset.as_table();
  const Value& name = ds.get(kReservedName);
  if (!name.is_text()) {
    console.print("GenCSharpDefine: the dataset carries no __name");
    return std::nullopt;
  }
  ClassPlan p;
  p.dataset_name = name.as_text();
  p.class_name = options.datasetName ? *options.datasetName : DerivedClassName(p.dataset_name);
  // The class name is also the file name: only an identifier keeps the file inside the class folder.
  if (!IsIdentifier(p.class_name)) {
    console.print("GenCSharpDefine: invalid class name \"" + p.class_name + "\" for dataset " + p.dataset_name);
    return std::nullopt;
  }
  if (!Plan(ds, options, console, p)) return std::nullopt;

  Lines w;
  WriteHead(w, p);
  WriteMembers(w, p);
  WriteService(w, p);
  WriteCaching(w, p);
  WriteReadOne(w, p);
  WriteLookups(w, p);
  WriteTail(w, p);
  return ReaderClass{p.class_name, w.take()};
}

GenResult GenCSharpDefine(const Value& dataset, const CSharpDefineOptions& options, std::string_view code_root,
                          Console& console) {
  if (dataset.is_nil()) return GenResult::NoDataset;
  std::optional<ReaderClass> cls = RenderReaderClass(dataset, options, console);
  if (!cls) return GenResult::Rejected;
  if (options.tofile) {
    std::string path = std::string(code_root) + "/" + cls->class_name + ".cs";
    std::string error;
    if (!WriteFileAtomic(path, ToCrLf(cls->text), &error)) {
      console.print(error);
      return GenResult::WriteFailed;
    }
  } else {
    std::string_view text = cls->text;
    while (!text.empty()) {
      std::size_t end = text.find('\n');
      console.print(text.substr(0, end));
      text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
  }
  console.print("write " + cls->class_name + ".cs file completed");
  return GenResult::Written;
}

}  // namespace shipdata::desk
