/*
 * Checks the Lua datasets under Assets/Shipdata/Database, one area folder at a time, against the
 * `.decl` files written for them, and returns the faults as lines of text. CheckDataRules parses
 * an area's declarations, loads its datasets, and only then checks keys, columns, links and weight
 * pools, because a reference may look into another dataset of the same area. Broken rules go
 * straight to `failures`; references without a target go to `dangling`, which is compared with the
 * gap file once the areas are done. UnresolvedTextRefs is a smaller entry point that needs no
 * declarations and tests only the "@slot" texts against the area's string bank.
 */
#include "data/data_rules.h"

#include <algorithm>
#include <cstdlib>
#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <sstream>

#include "common/console.h"
#include "common/files.h"
#include "data/anim_bank.h"
#include "data/shapes.h"
#include "dataset/parser.h"
#include "dataset/serializer.h"
#include "desk/bank_csv.h"
#include "desk/string_bank.h"
#include "lua/bridge.h"
#include "lua/vm.h"

namespace shipdata::data_test {

namespace fs = std::filesystem;

namespace {

// One `column` line of a declaration. The same name may stand in several of these, each with its
// own `when`, and a value is then checked against each of them.
struct ColumnDecl {
  std::string name;
  std::string shape;
  std::vector<std::string> refs;
  // A `none` option replaces this default instead of adding to it, so `none -1` makes 0 an
  // ordinary value that has to resolve.
  std::set<std::string> none{"0"};  // value texts that name nothing
  bool optional = false;
  std::string when_column;  // the reference holds only where this column has `when_value`
  std::string when_value;
};

// `link KEYS COLUMN TARGETS`: in the records KEYS, COLUMN names a value of one of the targets (a text shared
// with another table, such as a help topic's text that is also an activity's name).
struct LinkDecl {
  std::vector<std::string> keys;
  std::string column;
  std::vector<std::string> refs;
};

// One `pool` line: the weights in column `weight`, gathered into groups as `by` says. `group`
// keeps the word after `by`, and `allzero` names the groups whose weights are meant to sum to 0.
struct PoolDecl {
  std::string weight;
  PoolKey by = PoolKey::Whole;
  std::string group;
  std::set<std::string> allzero;
};

// What one `.decl` file says about one dataset. ReadDecl fills the rules; CheckDataRules adds
// `area`, `name` and `file` afterwards.
struct Decl {
  std::string area, name, file;
  std::string keys;
  std::string keyref;
  std::string memberref;  // two levels: the member keys name keys of this target
  std::string layout = "tool";
  bool placeholder = false;
  // Lets a dataset stand in the placeholder list without being declared a placeholder, provided
  // the list's text for it holds a fixed phrase that CheckDataRules looks for.
  bool nopart = false;
  std::vector<ColumnDecl> columns;
  std::map<std::string, double> exceptions;  // column -> the first key from which records may hold it
  std::vector<PoolDecl> pools;
  std::vector<LinkDecl> links;
};

// The shape words a `column` line may use. Value_ has a branch for each of them except `table`,
// which takes any value; a word added here without a branch there would also let any value
// through.
const std::set<std::string> kShapes{"number",   "int",        "text",          "bool",     "textref",
                                    "chance",   "itemcount",  "itemcount1",    "itemcount3", "itempair-text",
                                    "currency", "propbonus",  "propbonus1",    "bands",    "list",
                                    "uijump",   "groups",        "idlists",  "point",
                                    "points",   "tuple1",     "tuples",        "rewardentry", "pairs",
                                    "proptuples", "table"};
// `bank` is the odd one out: such a dataset goes to CheckAnimBank, and the key, column, link and
// pool rules are not applied to it.
const std::set<std::string> kKeyKinds{"list", "ids", "names", "two", "zero", "bank"};
// The files the localization pass never loads keep raw text: a "@" there is no TextRef.
const std::set<std::string> kRawTextFiles{"RoleAnimEventBank", "offstringingame", "offstringlogin"};

// Keeps empty pieces, so "a,,b" gives three and an empty text gives one empty piece. Placeholders
// depends on this: the text before a row's first bar is cell 0.
std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (c == sep) {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  out.push_back(cur);
  return out;
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Reads one declaration; a line it cannot take goes to `failures` as "FILE:LINE: what".
Decl ReadDecl(const fs::path& path, const std::string& shown, std::vector<std::string>& failures) {
  // Reading goes on after a bad line, so one pass reports the faults of the whole file. A line
  // that fails mostly leaves no trace in the Decl, which can cause follow-up faults when the
  // dataset is checked.
  Decl d;
  // A file that cannot be read counts as empty text and so ends in the "no keys directive" fault
  // below.
  auto text = ReadFile(path);
  int line_no = 0;
  auto fail = [&](const std::string& what) { failures.push_back(shown + ":" + std::to_string(line_no) + ": " + what); };
  std::istringstream in(text.value_or(""));
  for (std::string line; std::getline(in, line);) {
    ++line_no;
    // A '#' starts a comment anywhere in the line, so no name, target or value in a declaration
    // can contain one.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::vector<std::string> w = Words(line);
    if (w.empty()) continue;
    const std::string& dir = w[0];
    if (dir == "keys") {
      if (w.size() != 2 || !kKeyKinds.count(w[1])) fail("keys takes list, ids, names, two, zero or bank");
      else d.keys = w[1];
    } else if (dir == "keyref") {
      if (w.size() != 2) fail("keyref takes one target");
      else d.keyref = w[1];
    } else if (dir == "memberref" || dir == "innerkeyref") {
      if (w.size() != 2) fail(dir + " takes one target");
      else d.memberref = w[1];
    } else if (dir == "careercolumns") {
      // One PropBonus list per career, taken by the column's name; `six` has no newplayer_2.
      if (w.size() > 2 || (w.size() == 2 && w[1] != "six")) {
        fail("careercolumns takes nothing or 'six'");
        continue;
      }
      // These names must equal the dataset's column names letter for letter, since columns are
      // matched by plain text comparison.
      std::vector<std::string> names{"Paladin", "Wizard", "Assassin", "SoulReaper", "Mechanic", "Swbane"};
      if (w.size() == 1) names.push_back("newplayer_2");
      for (const std::string& n : names) {
        ColumnDecl c;
        c.name = n;
        c.shape = "propbonus";
        c.refs = {"@battleprop"};
        d.columns.push_back(std::move(c));
      }
    } else if (dir == "layout") {
      if (w.size() != 2 || (w[1] != "tool" && w[1] != "upstream" && w[1] != "code")) fail("layout takes tool, upstream or code");
      else d.layout = w[1];
    } else if (dir == "placeholder" && w.size() == 1) {
      d.placeholder = true;
    } else if (dir == "nopart" && w.size() == 1) {
      d.nopart = true;
    } else if (dir == "exception") {
      char* end = nullptr;
      // `end` tells whether the whole word was a number: it stays at the start for "abc" and stops
      // before the "x" of "12x". With a wrong word count strtod is not run and `end` stays null,
      // so the size test below has to come first.
      double from = w.size() == 3 ? std::strtod(w[1].c_str(), &end) : 0;
      if (w.size() != 3 || end == w[1].c_str() || *end) fail("exception takes a key and a column");
      else if (!d.exceptions.count(w[2]) || from < d.exceptions[w[2]]) d.exceptions[w[2]] = from;
    } else if (dir == "column") {
      if (w.size() < 3) {
        fail("column takes a name and a shape");
        continue;
      }
      ColumnDecl c;
      c.name = w[1];
      c.shape = w[2];
      std::size_t i = 3;
      if (!kShapes.count(c.shape)) {
        fail("unknown shape '" + c.shape + "'");
        c.shape = "table";  // still declared, so the fault is told once
        d.columns.push_back(std::move(c));
        continue;
      }
      if (c.shape == "table") {
        if (w.size() < 4 || w[3] != "any") {
          fail("the shape is 'table any'");
          continue;
        }
        // The word `any` is used up here, so the option loop starts after it.
        i = 4;
      }
      // One bad option drops the whole column. Unless the dataset is a placeholder, its values are
      // then also reported as not declared.
      bool ok = true;
      for (; i < w.size(); ++i) {
        // An option word that needs an argument but ends the line fails the second test and is
        // reported as an unknown option.
        if (w[i] == "optional") {
          c.optional = true;
        } else if ((w[i] == "ref" || w[i] == "none" || w[i] == "when") && i + 1 < w.size()) {
          // `i` now stands on the argument, so the option word itself is `w[i - 1]` in the tests
          // that follow.
          const std::string& arg = w[++i];
          if (w[i - 1] == "ref") {
            // Targets are alternatives, and a value needs to resolve in just one of them. A second
            // `ref` on the same line replaces the first; it does not add to it.
            c.refs = Split(arg, ',');
          } else if (w[i - 1] == "none") {
            c.none.clear();
            for (const std::string& v : Split(arg, ',')) c.none.insert(v);
          } else {
            // Only the first '=' separates, so the value may contain more of them: `when kind=a=b`
            // compares column `kind` with "a=b".
            auto eq = arg.find('=');
            if (eq == std::string::npos) {
              fail("when takes COLUMN=VALUE");
              ok = false;
            }
            c.when_column = arg.substr(0, eq);
            c.when_value = eq == std::string::npos ? "" : arg.substr(eq + 1);
          }
        } else {
          fail("unknown column option '" + w[i] + "'");
          ok = false;
        }
      }
      if (ok) d.columns.push_back(std::move(c));
    } else if (dir == "link") {
      if (w.size() != 4) fail("link takes keys, a column and targets");
      else d.links.push_back({Split(w[1], ','), w[2], Split(w[3], ',')});
    } else if (dir == "pool") {
      if (w.size() < 2) {
        fail("pool takes a weight column");
        continue;
      }
      PoolDecl p;
      p.weight = w[1];
      bool ok = true;
      for (std::size_t i = 2; i < w.size(); ++i) {
        if (w[i] == "by" && i + 1 < w.size()) {
          p.group = w[++i];
          // `@outer` and `@members` are the two special groupings; any other word is taken as the
          // name of a column to group by.
          p.by = p.group == "@outer" ? PoolKey::Outer : p.group == "@members" ? PoolKey::Members : PoolKey::Column;
        } else if (w[i] == "allzero" && i + 1 < w.size()) {
          for (const std::string& g : Split(w[++i], ',')) p.allzero.insert(g);
        } else {
          fail("unknown pool option '" + w[i] + "'");
          ok = false;
        }
      }
      if (ok) d.pools.push_back(std::move(p));
    } else {
      fail("unknown directive '" + dir + "'");
    }
  }
  line_no = 0;
  if (d.keys.empty()) fail("no keys directive");
  return d;
}

// The dataset as the desk loader reads it; a file of code runs in the VM.
Value LoadDataset(const fs::path& file, const std::string& name, bool* is_code, std::string* error) {
  // Callers tell success from failure by whether the result is a table, not by `error`, which
  // stays empty when a file loads but yields something else. `is_code` is set only once the file
  // could be read.
  auto text = ReadFile(file, error);
  if (!text) return Value();
  dataset::ParseResult r = dataset::ParseChunk(*text, name);
  *is_code = r.status == dataset::ParseStatus::NeedsVm;
  // Pure data is taken from the parser directly, and only a chunk the parser hands on with NeedsVm
  // is executed.
  if (r.status == dataset::ParseStatus::Ok) return r.value;
  if (r.status == dataset::ParseStatus::Error) {
    *error = r.error;
    return Value();
  }
  // The console must be declared before the Lua state: the state is given a pointer to it, and
  // locals are destroyed in reverse order, so the console outlives the state.
  Console console = Console::Capturing();
  lua::State L(&console);
  if (luaL_dofile(L, file.string().c_str()) != 0) {
    *error = lua_tostring(L, -1);
    return Value();
  }
  // The value the chunk returned is on top of the stack. It is converted while the state still
  // exists, because the state closes when this function returns.
  return lua::ToValue(L, -1);
}

bool IsReserved(const Value& key) { return key.is_text() && (key.as_text() == "__name" || key.as_text() == "__sourcefile"); }

// The records of a dataset: its top-level entries without the reserved fields.
template <typename F>
void EachTopLevel(const dataset::Table& t, F f) {
  EachEntry(t, [&](const Value& k, const Value& v) {
    if (!IsReserved(k)) f(k, v);
  });
}

// The members of a list without keyed entries; null for anything else.
const dataset::Table::Array* PlainList(const Value& v) {
  // An empty table passes as an empty list, so a caller that needs members has to test for that
  // itself.
  return v.is_table() && v.as_table()->entries().empty() ? &v.as_table()->array() : nullptr;
}

// A non-empty plain list of numbers alone, of exactly `size` members where `size` is not 0.
bool NumberList(const Value& v, std::size_t size = 0) {
  // A size of 0 means any length: {4, 5} passes with size 0 or 2 and fails with 4. The empty list
  // fails in either case, so callers may read member 0 after a pass.
  const dataset::Table::Array* a = PlainList(v);
  return a && !a->empty() && (size == 0 || a->size() == size) &&
         std::all_of(a->begin(), a->end(), [](const Value& e) { return e.is_number(); });
}

// The list {0} that a list column holds for "none".
bool IsNoneList(const dataset::Table::Array& items) {
  // Only the exact list {0} counts. {0, 0} is an ordinary list and has its members checked.
  return items.size() == 1 && items[0].is_number() && items[0].as_number() == 0;
}

// The bare text of a key, for comparison with words from a declaration. A key that is neither
// number nor text gives an empty text, which matches no declared name.
std::string PlainKey(const Value& key) {
  return key.is_number() ? dataset::StandardNumberText(key.as_number()) : key.is_text() ? std::string(key.as_text()) : "";
}

// Every "@slot" text anywhere in the dataset resolves in the bank.
void CheckTextRefs(const std::string& name, const Value& table, const desk::StringBank& bank,
                   std::vector<std::string>& failures) {
  // A std::function, because the lambda has to call itself for nested tables. `path` grows on the
  // way down, so a fault names the exact place of the text.
  std::function<void(const std::string&, const Value&)> walk = [&](const std::string& path, const Value& v) {
    if (v.is_text()) {
      // A lone "@" is too short to name a slot and passes as ordinary text.
      if (v.as_text().size() < 2 || v.as_text()[0] != '@') return;
      auto slot = desk::ParseTextRef(v.as_text());
      if (!slot || !bank.Find(*slot))
        failures.push_back(path + " = " + ValueText(v) + ": no text at slot " + std::string(v.as_text().substr(1)) + " of the bank");
    } else if (v.is_table()) {
      EachEntry(*v.as_table(), [&](const Value& k, const Value& e) {
        // Text keys are written as ".name" only once the path holds a bracket, that is, below the
        // record key. A title in record 5 of `hero` is shown as hero[5].title.
        walk(path + (k.is_text() && path.find('[') != std::string::npos ? "." + k.as_text() : KeyText(k)), e);
      });
    }
  };
  walk(name, table);
}

// A declared dataset and its loaded content. `decl` is a borrowed pointer into the list that
// CheckDataRules keeps alive.
struct Dataset {
  const Decl* decl = nullptr;
  Value table;
  // False when the file is absent or gave no table. Such a dataset is not checked and cannot serve
  // as a reference target.
  bool loaded = false;
};

// One area's run: its datasets, the reference index and the failures.
struct Run {
  // CheckDataRules fills this struct by position, so a field that is moved or inserted here has to
  // be moved or inserted there too.
  std::string area;
  fs::path area_folder;
  fs::path shipped_root;  // Assets/Shipdata
  std::map<std::string, Dataset> datasets;
  // Filled by Index on first use and not refreshed afterwards, which is why no reference may be
  // checked before the area's datasets are all loaded.
  std::map<std::string, std::set<std::string>> index;  // target -> the value texts it holds
  desk::StringBank bank;
  // The two lists belong to CheckDataRules and are shared by the runs of all areas.
  std::vector<std::string>& failures;
  std::vector<std::string>& dangling;  // "WHERE = VALUE" of references that do not resolve, then ": no ..."
  // Set by Value_ for each value. CareerClip needs it because whether a clip name fits depends on
  // the career in the same record.
  const Value* record_ = nullptr;      // the record whose value is being checked

  // Every record of a dataset with its key path (inner records of two-level datasets).
  void EachRecord(const Dataset& ds, const std::function<void(const std::string&, const Value&)>& f) const {
    if (!ds.table.is_table()) return;
    EachTopLevel(*ds.table.as_table(), [&](const Value& key, const Value& rec) {
      // For `two`, record 7 in group 3 gets the path [3][7]. A group that is no table is passed on
      // as if it were a record, and the callback has to cope with that.
      if (ds.decl->keys == "two" && rec.is_table()) {
        EachEntry(*rec.as_table(), [&](const Value& inner, const Value& r) { f(KeyText(key) + KeyText(inner), r); });
      } else {
        f(KeyText(key), rec);
      }
    });
  }

  // The values a target offers: `hero` means the top-level keys of dataset hero, `hero.name` the
  // values of column name across its records. Null means that no such dataset is loaded. The split
  // is at the first dot.
  const std::set<std::string>* Index(const std::string& target) {
    auto it = index.find(target);
    if (it != index.end()) return &it->second;
    auto dot = target.find('.');
    auto ds = datasets.find(target.substr(0, dot));
    if (ds == datasets.end() || !ds->second.loaded) return nullptr;
    // This creates the cached set before it is filled. A column that no record holds leaves it
    // empty, so references to it come out as dangling, not as an unknown target.
    std::set<std::string>& out = index[target];
    if (dot == std::string::npos) {
      // For a two-level dataset these are the group keys only; its inner records are reached
      // through the column form below.
      EachTopLevel(*ds->second.table.as_table(), [&](const Value& key, const Value&) { out.insert(ValueText(key)); });
    } else {
      std::string column = target.substr(dot + 1);
      EachRecord(ds->second, [&](const std::string&, const Value& rec) {
        if (rec.is_table() && !rec.as_table()->get(column).is_nil()) out.insert(ValueText(rec.as_table()->get(column)));
      });
    }
    return &out;
  }

  // Wording for messages only; the tests behind the "@" targets are in Resolves.
  std::string TargetName(const std::string& t) const {
    if (t == "@cutscene") return "cutscene file";
    if (t == "@battleprop") return "battle property";
    if (t == "@sound") return "sound name";
    if (t == "@effect") return "effect path";
    if (t == "@equiptype") return "equipment type";
    if (t == "@careerclip") return "clip of the career's model family";
    return t;
  }

  // Checks one referenced value against the column's targets.
  void Reference(const std::string& where, const Value& v, const std::vector<std::string>& targets,
                 const std::set<std::string>& none) {
    std::string text = ValueText(v);
    // The `none` words of a declaration are bare, so a text is compared by its own content and not
    // by the form ValueText prints.
    std::string plain = v.is_text() ? v.as_text() : text;
    if (none.count(plain) || (v.is_text() && v.as_text().empty())) return;
    std::string names;
    for (const std::string& t : targets) {
      if (!names.empty()) names += " or ";
      names += TargetName(t);
      // One target that resolves is enough. Only when all of them fail are the collected names
      // used, joined by " or ".
      if (Resolves(where, t, v)) return;
    }
    // The gap list is matched on the part before ": no ", so this form has to stay in step with
    // the cut in CheckDataRules. For example, "hero[3].skill = 77: no skill 77" is looked up as
    // "hero[3].skill = 77".
    dangling.push_back(where + " = " + text + ": no " + names + " " + plain);
  }

  bool Resolves(const std::string& where, const std::string& target, const Value& v) {
    // The "@" targets are decided by fixed rules or files, and the remaining ones by the contents
    // of a loaded dataset.
    if (target == "@equiptype")
      return v.is_number() && v.as_number() >= 0 && v.as_number() <= 7 && dataset::IsIntegerKey(v.as_number());
    if (target == "@battleprop") {
      if (!v.is_number()) return false;
      double n = v.as_number();
      // Whole numbers from 1 to 114 count, and above that only the five listed ones: 114 and 126
      // resolve, 120 and 2.5 do not.
      return (n >= 1 && n <= 114 && dataset::IsIntegerKey(n)) || n == 115 || n == 126 || n == 127 || n == 135 || n == 136;
    }
    if (target == "@cutscene") {
      if (!v.is_text()) return false;
      std::error_code ec;
      // With the error code, a path that cannot be examined counts as not found instead of
      // throwing and ending the whole check.
      return fs::is_regular_file(shipped_root / "Cutscene" / (v.as_text() + ".lua"), ec);
    }
    if (target == "@sound") {
      if (!v.is_text()) return false;
      // Tests the spelling only: letters, digits and underscores. The cast is needed because
      // isalnum is undefined for negative char values.
      return std::all_of(v.as_text().begin(), v.as_text().end(),
                         [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
    }
    if (target == "@careerclip") return CareerClip(v);
    if (target == "@effect") {
      if (!v.is_text()) return false;
      const std::string& s = v.as_text();
      auto slash = s.find('/');
      // The first slash needs something on both sides: "a/b" passes, "/b" and "a/" do not.
      return slash != std::string::npos && slash > 0 && slash + 1 < s.size();
    }
    const std::set<std::string>* keys = Index(target);
    if (!keys) {
      failures.push_back(where + ": unknown reference target '" + target + "'");
      // Returning true stops Reference from adding a dangling entry as well, which someone might
      // otherwise silence with a gap line while the declaration stays wrong.
      return true;  // reported once as a declaration fault, not as a dangling value
    }
    return keys->count(ValueText(v)) > 0;
  }

  // A clip name that a bank model of the record's career family lists: the family is N of the career's body
  // model "player_N_1" (player_desc `base_model_3`), the bank's models of that family lie in "player_N/".
  bool CareerClip(const Value& clip) {
    // Without a current record the career is nil, and the number test below then turns the clip
    // down.
    const Value& career = record_ ? record_->as_table()->get("profession") : Value();
    // Both datasets are looked up by their bare names, the way Shown keys them for area CHS.
    auto desc = datasets.find("player_desc");
    auto bank = datasets.find("RoleAnimEventBank");
    if (!clip.is_text() || !career.is_number() || desc == datasets.end() || !desc->second.loaded ||
        bank == datasets.end() || !bank->second.loaded)
      return false;
    const Value& row = desc->second.table.as_table()->get(career);
    const Value& body = row.is_table() ? row.as_table()->get("base_model_3") : Value();
    if (!body.is_text() || !body.as_text().ends_with("_1")) return false;
    // Cuts off "_1" and adds the slash: "player_3_1" becomes "player_3/". The slash keeps family 3
    // from also matching models under "player_30/".
    std::string folder = std::string(body.as_text().substr(0, body.as_text().size() - 2)) + "/";
    for (const auto& [key, clips] : ReadModelClips(bank->second.table))
      if (key.starts_with(folder) && clips.count(clip.as_text())) return true;
    return false;
  }

  // The role animation event bank: its four fields, every event with a text `func`, and every clip index a
  // model names with its clip file.
  void CheckAnimBank(const std::string& name, const dataset::Table& t) {
    // Faults in the bank's structure go to `failures`. A clip index without a file goes to
    // `dangling` instead, so the gap list can account for it.
    auto fail = [&](const std::string& m) { failures.push_back(m); };
    EachTopLevel(t, [&](const Value& key, const Value&) {
      std::string k = PlainKey(key);
      if (k != "root" && k != "models" && k != "animationFiles" && k != "animationEvents")
        fail(name + KeyText(key) + ": not a field of the bank");
    });
    if (!t.get("root").is_text()) fail(name + ".root: not a text");
    const Value& models = t.get("models");
    const Value& files = t.get("animationFiles");
    const Value& events = t.get("animationEvents");
    for (const char* field : {"models", "animationFiles", "animationEvents"})
      if (!t.get(field).is_table()) fail(name + "." + field + ": not a table");
    // The loops below read all three fields as tables. The missing ones were reported just above,
    // so nothing is lost by stopping here.
    if (!models.is_table() || !files.is_table() || !events.is_table()) return;
    EachEntry(*files.as_table(), [&](const Value& index, const Value& file) {
      if (!file.is_text()) fail(name + ".animationFiles" + KeyText(index) + ": not a text");
    });
    EachEntry(*events.as_table(), [&](const Value& index, const Value& list) {
      std::string at = name + ".animationEvents" + KeyText(index);
      // Returns from the callback only, so the remaining event lists are still checked.
      if (!list.is_table()) return fail(at + ": not a list");
      EachEntry(*list.as_table(), [&](const Value& pos, const Value& event) {
        if (!event.is_table() || !event.as_table()->get("func").is_text()) fail(at + KeyText(pos) + ": an event without a text func");
      });
    });
    EachEntry(*models.as_table(), [&](const Value& key, const Value& model) {
      std::string at = name + ".models" + KeyText(key);
      if (!key.is_text()) return fail(at + ": a model key is a text");
      if (!model.is_table()) return fail(at + ": not a model record");
      const Value& ids = model.as_table()->get("animIds");
      if (!ids.is_table()) return fail(at + ": no animIds (a model without clips belongs in a test fixture)");
      EachEntry(*ids.as_table(), [&](const Value& clip, const Value& index) {
        std::string where = at + ".animIds." + PlainKey(clip);
        // The index has to be a proper whole number before it is looked up, so 0 or 1.5 is a fault
        // of shape and not a dangling reference.
        if (!index.is_number() || !dataset::IsIntegerKey(index.as_number()) || index.as_number() < 1)
          return fail(where + " = " + ValueText(index) + ": a clip index is a whole number, 1 or more");
        if (!files.as_table()->has(index))
          dangling.push_back(where + " = " + ValueText(index) + ": no animationFiles entry " + ValueText(index));
      });
    });
  }

  // Checks one value against one declared column: first its shape, then the ids inside it.
  // `record` must be a table, which CheckDataset makes sure of before it calls this. `bad` is
  // returned at the first fault of shape, so one value does not set off a chain of messages.
  void Value_(const ColumnDecl& c, const Where& at, const Value& v, const Value& record) {
    record_ = &record;
    std::string where = at.Text();
    auto bad = [&](const std::string& what) { failures.push_back(where + " = " + ValueText(v) + ": " + what); };
    bool check_ref = !c.refs.empty();
    if (check_ref && !c.when_column.empty()) {
      const Value& w = record.as_table()->get(c.when_column);
      // A missing `when` column reads as 0, so `when kind=0` also holds for records that leave
      // `kind` out.
      check_ref = PlainKey(w.is_nil() ? Value(0) : w) == c.when_value;
    }
    // Ids go through here so that the `when` condition is honoured. It switches off only the
    // reference; the shape is tested either way.
    auto ref = [&](const Value& id) {
      if (check_ref) Reference(where, id, c.refs, c.none);
    };
    const std::string& s = c.shape;
    try {
      if (s == "number" || s == "int" || s == "chance") {
        if (!v.is_number()) return bad(std::string("a ") + dataset::KindName(v.kind()) + ", not a number");
        double n = v.as_number();
        // `int` and `chance` must be whole, `number` may have a fraction. A `chance` of 10000 is
        // still in range, 10001 is not.
        if (s != "number" && !dataset::IsIntegerKey(n)) return bad("not a whole number");
        if (s == "chance" && (n < 0 || n > 10000)) return bad("a chance is 0 to 10000");
        ref(v);
      } else if (s == "text" || s == "textref") {
        if (!v.is_text()) return bad(std::string("a ") + dataset::KindName(v.kind()) + ", not a text");
        ref(v);
      } else if (s == "bool") {
        // The numbers 0 and 1 are taken as flags too; 2 or a text is a fault.
        bool flag = v.is_number() && (v.as_number() == 0 || v.as_number() == 1);
        if (!v.is_boolean() && !flag) return bad(std::string("a ") + dataset::KindName(v.kind()) + ", not true, false, 0 or 1");
      } else if (s == "uijump") {
        if (!NumberList(v) || v.as_table()->array().size() > 2) return bad("not a {UiJumpId, parameter} pair");
      } else if (s == "itemcount" || s == "itemcount1" || s == "itemcount3" || s == "itempair-text") {
        if (s == "itempair-text" && !v.is_text()) return bad("not a text pair");
        // `itemcount1` and `itempair-text` both use the single form. Value and form must agree,
        // since a reader that cannot take the value throws a ShapeError, caught at the end.
        Form form = s == "itemcount" ? Form::List : s == "itemcount3" ? Form::Numbered : Form::Single;
        for (const ItemCount& ic : ReadItemCounts(v, form, at))
          if (ic.is_item()) ref(Value(static_cast<double>(ic.id)));
      } else if (s == "currency") {
        const auto& t = v.is_table() ? v.as_table()->array() : dataset::Table::Array();
        // The declaration has one word for both forms, so the value decides: {3, 500} starts with
        // a number and is a single amount, {{3, 500}} is a list. {0} also starts with a number but
        // stands for "none" and is read as a list.
        bool single = !t.empty() && t[0].is_number() && !IsNoneList(t);
        ReadCurrencyAmounts(v, single ? Form::Single : Form::List, at);
      } else if (s == "propbonus" || s == "propbonus1") {
        for (const PropBonus& b : ReadPropBonuses(v, s == "propbonus" ? Form::List : Form::Single, at))
          ref(Value(static_cast<double>(b.prop)));
      } else if (s == "bands") {
        std::vector<ValueBand> bands = ReadBands(v, at);
        // CheckBands answers with a text, empty when the bands are in order. The references are
        // checked even if it finds something.
        std::string wrong = CheckBands(bands);
        if (!wrong.empty()) failures.push_back(where + ": " + wrong);
        // A band's first value is what the band gives (a reward's ItemId).
        for (const ValueBand& b : bands)
          if (!b.values.empty()) ref(Value(b.values[0]));
      } else if (s == "pairs") {
        const dataset::Table::Array* list = PlainList(v);
        if (!list) return bad("not a list of number pairs");
        // {0} would fail the pair test below, so it has to be let through first.
        if (IsNoneList(*list)) return;
        for (const Value& e : *list)
          if (!NumberList(e, 2)) return bad("not a list of number pairs");
        // The id is the second number, so {1, 2005} refers to 2005. This is a loop of its own so
        // that a malformed list reports its shape and no references.
        for (const Value& e : *list) ref(e.as_table()->array()[1]);
      } else if (s == "list") {
        if (!v.is_table()) return bad(std::string("a ") + dataset::KindName(v.kind()) + ", not a list");
        // Members are checked before the test for keys below, so a list that has both a bad
        // reference and a stray key reports both.
        for (const Value& e : v.as_table()->array()) {
          if (!e.is_number() && !e.is_text()) return bad("a list element is no number");
          ref(e);
        }
        if (!v.as_table()->entries().empty()) return bad("a list with keys");
      } else if (s == "point" || s == "points" || s == "tuple1" || s == "tuples") {
        // A number list: a MapPoint {x, y}, or a tuple whose first member is the id.
        bool one = s == "point" || s == "tuple1";
        bool point = s == "point" || s == "points";
        const dataset::Table::Array* items = PlainList(v);
        if (!items) return bad("not a list");
        // Only the plural shapes may be empty or {0}. A single `point` or `tuple1` must hold a
        // real tuple, and for `tuple1` {0} is one, with id 0.
        if (!one && (items->empty() || IsNoneList(*items))) return;
        // A single tuple is wrapped in a list of one, so that one loop serves all four shapes.
        std::vector<Value> tuples = one ? std::vector<Value>{v} : std::vector<Value>(items->begin(), items->end());
        for (const Value& x : tuples) {
          if (!NumberList(x, point ? 2 : 0)) return bad(point ? "not a {x, y} point" : "a tuple is no list of numbers");
          if (!point) ref(x.as_table()->array()[0]);
        }
      } else if (s == "rewardentry") {
        const dataset::Table::Array* items = PlainList(v);
        if (!items) return bad("not a list of reward entries");
        if (items->empty() || IsNoneList(*items)) return;
        for (const Value& e : *items) {
          // Four numbers each: {2005, 1, 0, 0} passes if 2005 resolves, while a career of 7 or a
          // flag of 2 is refused.
          if (!NumberList(e, 4)) return bad("an entry is not {ItemId, count, CareerId, flag}");
          const auto& t = e.as_table()->array();
          double career = t[2].as_number(), flag = t[3].as_number();
          if (career < 0 || career > 6 || !dataset::IsIntegerKey(career)) return bad("an entry's career is not 0 to 6");
          if (flag != 0 && flag != 1) return bad("an entry's flag is not 0 or 1");
          ref(t[0]);
        }
      } else if (s == "proptuples") {
        const dataset::Table::Array* items = PlainList(v);
        if (!items) return bad("not a list of property tuples");
        // An empty list passes, but {0} does not: its member is a number and not a tuple of five.
        for (const Value& e : *items) {
          if (!NumberList(e, 5)) return bad("a tuple is not {e1, e2, BattlePropId, value, e5}");
          // The property is the third member, at index 2.
          ref(e.as_table()->array()[2]);
        }
      } else if (s == "groups" || s == "idlists") {
        const dataset::Table::Array* groups = PlainList(v);
        if (!groups) return bad("not a list of lists");
        // A group may be empty, but it must be a plain list. {0} fails here because its member is
        // no list.
        for (const Value& g : *groups) {
          if (!PlainList(g)) return bad("a group is no list");
          for (const Value& e : g.as_table()->array()) {
            if (!e.is_number()) return bad("a group element is no number");
            ref(e);
          }
        }
      }
    } catch (const ShapeError& e) {
      failures.push_back(e.what());
    }
  }

  // Applies one declaration to its dataset. The table must be loaded, as must the datasets it
  // refers to. The order is keys, columns, links, pools, and a fault in one part does not stop the
  // next.
  void CheckDataset(const std::string& name, Dataset& ds) {
    const Decl& d = *ds.decl;
    const dataset::Table& t = *ds.table.as_table();
    auto fail = [&](const std::string& m) { failures.push_back(m); };
    // EachTopLevel skips these two names, so this is the one place where they are reported.
    for (const char* reserved : {"__name", "__sourcefile"})
      if (t.has(Value(reserved))) fail(name + "." + reserved + ": a reserved field at the top level");
    if (d.keys == "bank") return CheckAnimBank(name, t);

    // Key kind.
    EachTopLevel(t, [&](const Value& key, const Value& rec) {
      std::string at = name + KeyText(key);
      bool whole = key.is_number() && dataset::IsIntegerKey(key.as_number());
      // With three list members and an extra key 7, only 7 is reported, as it lies outside 1..3.
      if (d.keys == "list" && !(whole && key.as_number() >= 1 && key.as_number() <= static_cast<double>(t.array().size())))
        fail(at + ": a key outside the plain list 1.." + std::to_string(t.array().size()));
      if (d.keys == "ids" && !whole) fail(at + ": not an integer id");
      if (d.keys == "names" && !key.is_text()) fail(at + ": not a text key");
      if (d.keys == "two" && !whole && !key.is_text()) fail(at + ": not a group key");
      if (d.keys == "zero" && !(whole && key.as_number() == 0)) fail(at + ": the record stands under key 0 alone");
      if (!rec.is_table()) fail(at + ": a " + std::string(dataset::KindName(rec.kind())) + ", not a record");
      // A key of 0 is exempt from `keyref`, as a member key of 0 is from `memberref`; the set
      // given here plays the part of a column's `none`.
      if (!d.keyref.empty()) Reference(at, key, Split(d.keyref, ','), {"0"});
      if (!d.memberref.empty() && rec.is_table())
        EachTopLevel(*rec.as_table(), [&](const Value& member, const Value&) {
          Reference(at + KeyText(member), member, Split(d.memberref, ','), {"0"});
        });
    });
    // Counts the entries without the reserved fields, which were reported above, since size()
    // would include them.
    if (d.keys == "zero" && t.size() - t.has(Value("__name")) - t.has(Value("__sourcefile")) != 1) fail(name + ": keys zero holds one record, not " + std::to_string(t.size()));

    // Columns: the first record names every column; each declared column's values hold their shape.
    std::set<std::string> first;
    bool have_first = false;
    // A column with an `exception` may be missing from the first record, since it belongs only to
    // records from a certain key on.
    auto take_first = [&](const std::string& key_path, const Value& rec) {
      have_first = true;
      EachEntry(*rec.as_table(), [&](const Value& k, const Value&) { first.insert(PlainKey(k)); });
      for (const ColumnDecl& c : d.columns)
        if (!c.optional && !first.count(c.name) && !d.exceptions.count(c.name))
          fail(name + key_path + "." + c.name + ": the first record lacks this declared column");
    };
    // An upstream file writes its records in ascending key order, so a record under key 0 or below comes
    // first there; the tool layout writes the plain list first.
    const dataset::Table& top = *ds.table.as_table();
    // With keys 0, 1 and 2 the record under 0 is a keyed entry, and the walk below would otherwise
    // take record 1 as the first.
    if (d.layout == "upstream" && d.keys != "two" && !top.entries().empty() && top.entries().front().first.is_number() &&
        top.entries().front().first.as_number() < 1 && top.entries().front().second.is_table()) {
      take_first(KeyText(top.entries().front().first), top.entries().front().second);
    }
    EachRecord(ds, [&](const std::string& key_path, const Value& rec) {
      if (!rec.is_table()) {
        if (d.keys == "two") fail(name + key_path + ": a " + std::string(dataset::KindName(rec.kind())) + ", not a record");
        return;
      }
      // Takes what stands in the last pair of brackets and strips the quotes of a text key: [3][7]
      // gives 7 and ["a"] gives a. In a two-level dataset an exception therefore compares with the
      // inner key.
      std::string plain_key = key_path.substr(key_path.rfind('[') + 1);
      plain_key.pop_back();
      if (!plain_key.empty() && plain_key.front() == '"') plain_key = plain_key.substr(1, plain_key.size() - 2);
      // Does nothing for later records, or when the upstream case above has already chosen the
      // first one.
      if (!have_first) take_first(key_path, rec);
      EachEntry(*rec.as_table(), [&](const Value& k, const Value& v) {
        std::string col = PlainKey(k);
        Where at{name, key_path, col};
        auto exception = d.exceptions.find(col);
        char* end = nullptr;
        double key = std::strtod(plain_key.c_str(), &end);
        // With `exception 300 X`, record 300 may hold X and record 299 may not. A key that does
        // not read fully as a number is never excepted.
        bool excepted = exception != d.exceptions.end() && end != plain_key.c_str() && !*end && key >= exception->second;
        if (!first.count(col) && !excepted) {
          fail(at.Text() + ": a column the first record lacks");
          return;
        }
        bool declared = false;
        // The loop does not stop at a match, because a column may be declared once per `when` and
        // each of those has to be applied.
        for (const ColumnDecl& c : d.columns) {
          if (c.name != col) continue;
          declared = true;
          Value_(c, at, v, rec);
        }
        // A placeholder may hold undeclared columns, but those it does declare are still checked.
        if (!declared && !d.placeholder) fail(at.Text() + ": a column the declaration does not name");
      });
    });

    for (const LinkDecl& l : d.links) {
      for (const std::string& key : l.keys) {
        char* end = nullptr;
        double n = std::strtod(key.c_str(), &end);
        // Words in a declaration are text while record keys may be numbers, so "12" becomes the
        // number 12 unless the dataset is keyed by names. Without this the lookup would miss the
        // record.
        Value k = d.keys == "names" || end == key.c_str() || *end ? Value(key) : Value(n);
        const Value& rec = t.get(k);
        Where at{name, KeyText(k), l.column};
        if (!rec.is_table() || rec.as_table()->get(l.column).is_nil()) {
          // A link to a record or column that is gone is a fault in itself, so a stale declaration
          // cannot pass unnoticed.
          fail(at.Text() + ": linked, but no such value");
          continue;
        }
        Reference(at.Text(), rec.as_table()->get(l.column), l.refs, {"0"});
      }
    }

    for (const PoolDecl& p : d.pools) {
      try {
        // A ShapeError from reading the weights ends this pool only; the next `pool` line is still
        // tried.
        for (const auto& [group, pool] : ReadPools(ds.table, name, p.weight, p.by, p.group)) {
          bool zero = pool.sum() == 0;
          std::string shown = name + " pool " + (group.empty() ? "(whole)" : group) + " of " + p.weight;
          // Checked in both directions: a group whose weights are all 0 must be declared so, and a
          // group declared so must not have gained weight since.
          if (zero && !p.allzero.count(group)) fail(shown + ": every weight is 0, and the declaration does not say so");
          if (!zero && p.allzero.count(group)) fail(shown + ": declared all 0, but its weights sum to " + std::to_string(pool.sum()));
        }
      } catch (const ShapeError& e) {
        fail(e.what());
      }
    }
  }
};

// Datasets are keyed by this name, so outside area CHS a reference target has to carry the area as
// well, in the form AREA/name.
std::string Shown(const std::string& area, const std::string& name) { return area == "CHS" ? name : area + "/" + name; }

// The datasets named in the placeholder list's table, with their filler text.
std::map<std::string, std::string> Placeholders(const fs::path& file) {
  // Maps a dataset's name to the text in the second cell of its row. A file that cannot be read
  // gives an empty map.
  std::map<std::string, std::string> out;
  std::istringstream in(ReadFile(file).value_or(""));
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("## ")) break;  // the first table is the placeholder list; later sections list other things
    if (line.size() < 2 || line[0] != '|') continue;
    std::vector<std::string> cells = Split(line, '|');
    // "| hero | filler |" splits into an empty text, " hero ", " filler " and another empty text,
    // so the name is cell 1 and the filler cell 2.
    if (cells.size() < 3) continue;
    auto trim = [](std::string s) {
      // For a cell of blanks alone both searches find nothing. The first erase then empties the
      // text and the second starts at 0, because npos + 1 wraps round.
      s.erase(0, s.find_first_not_of(' '));
      s.erase(s.find_last_not_of(' ') + 1);
      return s;
    };
    std::string name = trim(cells[1]);
    // Skips the heading row and the dashed row under it, which have the same form as the data
    // rows.
    if (name.empty() || name == "dataset" || name.find("---") != std::string::npos) continue;
    out[name] = trim(cells[2]);
  }
  return out;
}

}  // namespace

// Returns false only when the area has no bank file. A file that exists but does not load returns
// true and leaves a line in `failures`.
bool LoadBank(const fs::path& area_folder, const std::string& area, desk::StringBank& bank,
              std::vector<std::string>& failures) {
  std::error_code ec;
  if (!fs::exists(area_folder / "_LocaleText.csv", ec)) return false;
  std::string error;
  if (!desk::loadStringBankCSV(area_folder / "_LocaleText.csv", bank, &error))
    failures.push_back(area + "/_LocaleText.csv: " + error);
  return true;
}

std::vector<std::string> UnresolvedTextRefs(const fs::path& client_root, const std::string& area) {
  std::vector<std::string> failures;
  fs::path folder = client_root / "Assets/Shipdata/Database" / area;
  desk::StringBank bank;
  // A missing bank is a fault here, whereas CheckDataRules ignores this result. The scan goes on,
  // so texts with a slot are reported as well.
  if (!LoadBank(folder, area, bank, failures)) failures.push_back(area + "/_LocaleText.csv: no saved bank");
  for (const std::string& f : ListFolder(folder)) {
    if (f.size() <= 4 || !f.ends_with(".lua")) continue;
    std::string name = f.substr(0, f.size() - 4);
    if (kRawTextFiles.count(name)) continue;
    bool is_code = false;
    std::string error;
    Value table = LoadDataset(folder / f, name, &is_code, &error);
    // A file that does not load is reported under its path and skipped; the others are still
    // scanned.
    if (!table.is_table()) failures.push_back(area + "/" + f + ": does not load: " + error);
    else CheckTextRefs(Shown(area, name), table, bank, failures);
  }
  return failures;
}

// The full check over all areas. An empty result means that no rule was broken and that the gap
// list is up to date.
std::vector<std::string> CheckDataRules(const DataRulesInput& input) {
  std::vector<std::string> failures, dangling;
  fs::path database = input.client_root / "Assets/Shipdata/Database";
  std::set<std::string> areas;
  for (const std::string& a : ListFolder(database))
    if (fs::is_directory(database / a)) areas.insert(a);
  // Areas are the union of both trees, so one that has declarations but no data folder is still
  // visited and its missing datasets are told.
  for (const std::string& a : ListFolder(input.decl_root))
    if (fs::is_directory(input.decl_root / a)) areas.insert(a);
  std::map<std::string, std::string> placeholders;
  if (!input.placeholders.empty()) placeholders = Placeholders(input.placeholders);

  // Held by pointer so that a Decl keeps its address while this vector grows, since each Dataset
  // points to its own.
  std::vector<std::unique_ptr<Decl>> decls;
  for (const std::string& area : areas) {
    Run run{area, database / area, input.client_root / "Assets/Shipdata", {}, {}, {}, failures, dangling};
    fs::path decl_folder = input.decl_root / area;
    std::set<std::string> files, declared;
    for (const std::string& f : ListFolder(run.area_folder))
      if (f.size() > 4 && f.ends_with(".lua")) files.insert(f.substr(0, f.size() - 4));
    for (const std::string& f : ListFolder(decl_folder))
      if (f.size() > 5 && f.ends_with(".decl")) declared.insert(f.substr(0, f.size() - 5));
    // Files and declarations must pair up one to one. This loop tells of files without a
    // declaration, the next of declarations without a file.
    for (const std::string& f : files)
      if (!declared.count(f))
        failures.push_back(area + "/" + f + ".lua: no declaration " + input.decl_root.filename().string() + "/" + area + "/" + f + ".decl");
    for (const std::string& f : declared) {
      std::string shown = input.decl_root.filename().string() + "/" + area + "/" + f + ".decl";
      auto d = std::make_unique<Decl>(ReadDecl(decl_folder / (f + ".decl"), shown, failures));
      d->area = area;
      d->name = f;
      d->file = shown;
      if (!files.count(f)) failures.push_back(shown + ": no dataset file " + area + "/" + f + ".lua");
      run.datasets[Shown(area, f)].decl = d.get();
      decls.push_back(std::move(d));
    }
    // An area may do without a bank. Its bank is then empty, so any "@slot" text in its datasets
    // fails.
    LoadBank(run.area_folder, area, run.bank, failures);
    // Load everything first: references look into any dataset of the area.
    for (auto& [shown, ds] : run.datasets) {
      const std::string& name = ds.decl->name;
      // The missing file was already reported when its declaration was read.
      if (!files.count(name)) continue;
      bool is_code = false;
      std::string error;
      fs::path file = run.area_folder / (name + ".lua");
      ds.table = LoadDataset(file, name, &is_code, &error);
      if (!ds.table.is_table()) {
        failures.push_back(area + "/" + name + ".lua: does not load" + (error.empty() ? "" : ": " + error));
        continue;
      }
      ds.loaded = true;
      // The declared layout has to say `code` exactly when the file needed the VM.
      if (is_code != (ds.decl->layout == "code"))
        failures.push_back(shown + ": the file " + std::string(is_code ? "holds code" : "is pure data") +
                           ", the declaration says layout " + ds.decl->layout);
      if (!is_code) {
        std::string text = ReadFile(file).value_or("");
        // The upstream layout breaks the line right after "] =", with or without a carriage
        // return. Finding that once is enough to tell it from the tool layout.
        bool upstream = text.find("] =\r\n") != std::string::npos || text.find("] =\n") != std::string::npos;
        // A pure data file declared as `code` was reported just above, so the comparison is left
        // out for it.
        if (ds.decl->layout != "code" && upstream != (ds.decl->layout == "upstream"))
          failures.push_back(shown + ": the file is in the " + std::string(upstream ? "upstream" : "tool") +
                             " layout, the declaration says " + ds.decl->layout);
      }
      // The placeholder list is held against area CHS only, and not at all when the caller gives
      // no path for it.
      if (!input.placeholders.empty() && area == "CHS") {
        auto p = placeholders.find(name);
        bool listed = p != placeholders.end();
        if (ds.decl->placeholder && !listed) failures.push_back(shown + ": declared a placeholder, but the placeholder list does not name it");
        if (!ds.decl->placeholder && listed && !ds.decl->nopart)
          failures.push_back(shown + ": the placeholder list names it, but the declaration does not say placeholder");
        // `listed` has to be tested first, because `p` points at no entry when the name is missing
        // from the list.
        if (ds.decl->nopart && (!listed || p->second.find("no table work gives its contents") == std::string::npos))
          failures.push_back(shown + ": declared nopart, but the placeholder list does not say \"no table work gives its contents\"");
      }
    }
    // A second pass, so that the datasets of the area are in place before the first reference is
    // looked up.
    for (auto& [shown, ds] : run.datasets) {
      if (!ds.loaded) continue;
      run.CheckDataset(shown, ds);
      if (!kRawTextFiles.count(ds.decl->name)) CheckTextRefs(shown, ds.table, run.bank, failures);
    }
  }

  // The gap list: each dangling reference stands there, and each line still dangles.
  std::map<std::string, int> gaps;
  {
    std::istringstream in(ReadFile(input.gaps_file).value_or(""));
    int line_no = 0;
    for (std::string line; std::getline(in, line);) {
      ++line_no;
      // getline leaves the carriage return of a Windows line ending in place, and without this a
      // blank line would not count as empty.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty() || line[0] == '#') continue;
      auto sep = line.find(" -- ");
      // Something must follow the separator: "hero[3].skill = 77 -- " is refused because it gives
      // no reason.
      if (sep == std::string::npos || sep + 4 >= line.size()) {
        failures.push_back(input.gaps_file.filename().string() + ":" + std::to_string(line_no) + ": a gap is 'REFERENCE -- REASON'");
        continue;
      }
      gaps[line.substr(0, sep)] = line_no;
    }
  }
  std::set<std::string> met;
  for (const std::string& d : dangling) {
    // Cuts off the explanation, so a gap line holds only the place and the value and stays valid
    // if the wording after ": no " changes.
    std::string ref = d.substr(0, d.find(": no "));
    if (gaps.count(ref)) met.insert(ref);
    else failures.push_back(d);
  }
  // A gap that no dangling reference met is itself a failure, which keeps the list from outliving
  // the problems it records.
  for (const auto& [ref, line_no] : gaps)
    if (!met.count(ref))
      failures.push_back(input.gaps_file.filename().string() + ":" + std::to_string(line_no) + ": " + ref + " resolves now: remove the gap");
  // A column declared twice (one reference per `when`) would tell a fault of its value twice.
  std::vector<std::string> once;
  std::set<std::string> seen;
  // Keeps the first of equal lines and their order. The set stores its own copy, so moving the
  // line out afterwards does not disturb later comparisons.
  for (std::string& f : failures)
    if (seen.insert(f).second) once.push_back(std::move(f));
  return once;
}

}  // namespace shipdata::data_test
