/*
 * Cuts excluded columns out of a dataset and writes the rest as a script that defines and returns
 * one table. ExcludeKeysOf and ExclusionList turn the caller's list into exact keys and lowercase
 * patterns; TrimDataset applies them record by record through TrimRecord, and TrimmedTextOf
 * serializes the result. Both TrimDatasetFile overloads end in TrimFile, which takes the name and
 * target path from the untrimmed dataset, because trimming with a list drops entries that are not
 * tables.
 */
#include "desk/trim.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "desk/file_writer.h"
#include "desk/localize.h"
#include "text/pattern.h"
#include "text/strings.h"

namespace shipdata::desk {

using dataset::Table;
using dataset::TableRef;
using dataset::Value;

namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Entries of a table in the serializer's order: the array part, then the other keys.
template <class Fn>
void ForEachEntry(const Table& t, Fn&& fn) {
  const auto& array = t.array();
  // Array keys count from 1, so element 0 is passed on under key 1.
  for (std::size_t i = 0; i < array.size(); ++i) fn(Value(static_cast<double>(i + 1)), array[i]);
  for (const auto& [k, v] : t.entries()) fn(k, v);
}

bool TrimFile(const Value& dataset, const ExcludeKeys* excludeKeys, bool tofile, Console& console,
              std::string_view number_format, std::string* error, TrimmedFile* stored, TrimmedText* ahead);

// Gives number keys a text too, so patterns can match them; keys of other kinds yield nullopt and
// can only be excluded exactly.
std::optional<std::string> TextOf(const Value& key) {
  if (key.is_text()) return key.as_text();
  if (key.is_number()) return dataset::StandardNumberText(key.as_number());
  return std::nullopt;
}

}  // namespace

// Reads only the array part. A value that is no table gives an empty list, which still makes
// TrimDataset rebuild the dataset, unlike a null pointer.
ExcludeKeys ExcludeKeysOf(const Value& list) {
  ExcludeKeys out;
  if (list.is_table()) out.assign(list.as_table()->array().begin(), list.as_table()->array().end());
  return out;
}

ExcludeKeys ExcludeKeysOf(const std::vector<std::string>& columns) {
  ExcludeKeys out;
  for (const std::string& c : columns) out.emplace_back(c);
  return out;
}

ExclusionList::ExclusionList(const ExcludeKeys& entries) {
  for (const Value& x : entries) {
    if (x.is_text() && !x.as_text().empty() && x.as_text()[0] == LanguageLeadingTag) {
      // The nil value marks this entry as a pattern for Excludes; "@_CHT" is kept as "_cht". A
      // single such entry also turns on the column folding in TrimRecord.
      entries_.push_back(Entry{Value(), text::Lower(std::string_view(x.as_text()).substr(1))});
      language_ = true;
    } else {
      entries_.push_back(Entry{x, {}});
    }
  }
}

bool ExclusionList::Excludes(const Value& key) const {
  bool excluded = false;
  std::optional<std::string> lowered;
  for (const Entry& e : entries_) {
    if (e.exact.is_nil()) {
      // The key is lowered once, when the first pattern needs it, so matching ignores case while
      // exact entries compare the key as it is.
      if (!lowered) {
        std::optional<std::string> text = TextOf(key);
        if (!text) continue;
        lowered = text::Lower(*text);
      }
      auto m = text::MatchPattern(*lowered, e.pattern);
      // A match that reports no capture excludes nothing.
      if (m && m->capture_count > 0) excluded = true;
    } else if (e.exact == key) {
      return true;
    }
  }
  return excluded;
}

// Splits at the last "_": "1_name_chs" has the code "chs" and, with the leading non-letters
// skipped, the base "name". "12_chs" has no letter before the cut and gives nullopt. The code must
// be lowercase, so "name_CHS" counts as a plain column.
std::optional<std::string> LanguageBaseName(std::string_view key) {
  std::size_t cut = key.rfind('_');
  if (cut == std::string_view::npos) return std::nullopt;
  std::string_view code = key.substr(cut + 1);
  if (!IsLanguageSupported(code)) return std::nullopt;
  std::size_t first = 0;
  while (first < cut && !IsLetter(key[first])) ++first;
  if (first == cut) return std::nullopt;
  return std::string(key.substr(first, cut - first));
}

// Filters first and folds second, so a dropped language cannot supply a value. With "_cht" columns
// excluded, name="a", name_chs="b", name_cht="c" becomes name="b". If two languages of one base
// survive, the one visited last wins.
TableRef TrimRecord(const Table& record, const ExclusionList& list) {
  TableRef row = Table::Make();
  ForEachEntry(record, [&](const Value& k, const Value& v) {
    if (!list.Excludes(k)) row->set(k, v);
  });
  if (!list.language()) return row;
  // A language column always wins over a plain column of its base name.
  TableRef folded = Table::Make();
  ForEachEntry(*row, [&](const Value& k, const Value& v) {
    std::optional<std::string> base = k.is_text() ? LanguageBaseName(k.as_text()) : std::nullopt;
    if (base)
      folded->set(Value(*base), v);
    else if (!folded->has(k))
      folded->set(k, v);
  });
  return folded;
}

Value TrimDataset(const Value& dataset, const ExcludeKeys* excludeKeys) {
  if (!excludeKeys) return dataset;
  if (!dataset.is_table()) throw std::invalid_argument("TrimDataset: the dataset is not a table");
  ExclusionList list(*excludeKeys);
  TableRef out = Table::Make();
  ForEachEntry(*dataset.as_table(), [&](const Value& k, const Value& v) {
    // Entries such as "__name" are not tables and drop out here. Columns are filtered at this one
    // level; tables nested inside a record are not searched.
    if (v.is_table()) out->set(k, Value(TrimRecord(*v.as_table(), list)));
  });
  return out;
}

std::string PlainNameProblem(std::string_view name, std::string_view path) {
  // A file whose first line names no plain variable would not read back.
  if (dataset::IsName(name)) return {};
  return "cannot write " + std::string(path) + ": \"" + std::string(name) + "\" is not a plain name";
}

bool TrimDatasetFile(const Value& dataset, const ExcludeKeys* excludeKeys, bool tofile, Console& console,
                     std::string_view number_format, std::string* error) {
  return TrimFile(dataset, excludeKeys, tofile, console, number_format, error, nullptr, nullptr);
}

// Always writes the file, in the default number format, and prints failures on the console.
bool TrimDatasetFile(const Value& dataset, const ExcludeKeys* excludeKeys, Console& console, TrimmedFile* stored,
                     TrimmedText* ahead) {
  return TrimFile(dataset, excludeKeys, true, console, dataset::kDefaultNumberSerializedFormat, nullptr, stored,
                  ahead);
}

// Touches neither console nor file, so the result can be made beforehand and given to TrimFile as
// `ahead`. A PatternError passes through to the caller.
TrimmedText TrimmedTextOf(const Value& dataset, const ExcludeKeys* excludeKeys, std::string_view number_format) {
  dataset::SerializeOptions options;
  options.number_format = number_format;
  TrimmedText out;
  out.trimmed = TrimDataset(dataset, excludeKeys);
  out.body = dataset::SerializeTable(out.trimmed, options);
  return out;
}

namespace {

bool ReadsBackEqual(const Value& v, std::vector<const Table*>& seen) {
  switch (v.kind()) {
    case dataset::Kind::Number: {
      double n = v.as_number();
      // Rejects NaN, which differs from itself, and negative zero, which compares equal to 0 and
      // shows only in its sign bit.
      return n == n && !(n == 0 && std::signbit(n));
    }
    case dataset::Kind::Function: return false;
    case dataset::Kind::Table: {
      const Table* t = v.as_table().get();
      seen.push_back(t);
      for (const Value& e : t->array())
        if (!ReadsBackEqual(e, seen)) return false;
      for (const auto& [k, e] : t->entries())
        if (k.is_table() || !ReadsBackEqual(k, seen) || !ReadsBackEqual(e, seen)) return false;
      return true;
    }
    default: return true;
  }
}

}  // namespace

bool ReadsBackEqual(const Value& value) {
  std::vector<const Table*> seen;
  if (!ReadsBackEqual(value, seen)) return false;
  std::sort(seen.begin(), seen.end());
  // A table reached by two paths would read back as two separate tables. Sorting puts its repeated
  // pointers side by side: for {a=t, b=t} the list holds t twice, and the answer is false.
  return std::adjacent_find(seen.begin(), seen.end()) == seen.end();
}

namespace {

bool TrimFile(const Value& dataset, const ExcludeKeys* excludeKeys, bool tofile, Console& console,
              std::string_view number_format, std::string* error, TrimmedFile* stored, TrimmedText* ahead) {
  // The message goes to `error` when the caller gave one and is printed otherwise, never both.
  auto fail = [&](const std::string& message) {
    if (error)
      *error = message;
    else
      console.print(message);
    return false;
  };
  static const Value kNone;
  const Value& name = dataset.is_table() ? dataset.as_table()->get("__name") : kNone;
  if (!name.is_text()) {
    return fail("TrimDatasetFile: the dataset carries no __name");
  }
  TrimmedText made;
  if (ahead) {
    // Text made ahead is moved out of the caller's object, and excludeKeys and number_format then
    // play no part.
    made = std::move(*ahead);
  } else {
    try {
      made = TrimmedTextOf(dataset, excludeKeys, number_format);
    } catch (const text::PatternError& e) {
      return fail(std::string("TrimDatasetFile: ") + e.what());
    }
  }
  std::string& body = made.body;
  Value& trimmed = made.trimmed;
  const dataset::TextView n = name.as_text();
  // For a dataset named Item the output is "local Item = ", the table on the following lines, then
  // "return Item".
  const std::string head = "local " + n + " = \n", tail = "\nreturn " + n + "\n";
  // Console output needs no __sourcefile and skips the plain name check, since both matter only
  // for a file.
  if (!tofile) {
    FileWriter w = FileWriter::ToConsole(console);
    w.write(head);
    w.write(body);
    w.write(tail);
    return w.close();
  }
  const Value& source = dataset.as_table()->get("__sourcefile");
  if (!source.is_text() || source.as_text().empty()) {
    return fail("TrimDatasetFile: the dataset " + n + " carries no __sourcefile");
  }
  if (std::string problem = PlainNameProblem(n, source.as_text()); !problem.empty())
    return fail("TrimDatasetFile: " + problem);
  // Opened only after the name, the patterns and the path have passed, so a failure in those
  // leaves the existing file as it was.
  FileWriter w = FileWriter::ToFile(source.as_text(), FileWriter::Mode::Text);
  w.write(head);
  w.write(body);
  w.write(tail);
  std::string why;
  if (!w.close(&why, stored ? &stored->bytes : nullptr)) return fail(why);
  // The path and trimmed table are filled in only once the close has succeeded.
  if (stored) {
    stored->path = source.as_text();
    stored->trimmed = std::move(trimmed);
  }
  return true;
}

}  // namespace

}  // namespace shipdata::desk
