// `TrimDataset` and `TrimDatasetFile`: a dataset copied without listed columns, with language columns
// folded into their base names, and the rewrite of a dataset's own file from that copy.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/console.h"
#include "dataset/serializer.h"
#include "dataset/value.h"

namespace shipdata::desk {

// The exclusion list of a trim: exact column keys, and "@" followed by a pattern of the VM's pattern
// language that excludes every column whose lower-cased name it matches with a first capture.
using ExcludeKeys = std::vector<dataset::Value>;

// The entries of a list value in list order (its array part); what a script passes as `excludeKeys`.
ExcludeKeys ExcludeKeysOf(const dataset::Value& list);
ExcludeKeys ExcludeKeysOf(const std::vector<std::string>& columns);

class ExclusionList {
 public:
  explicit ExclusionList(const ExcludeKeys& entries);
  // True when the record key `key` is left out of the copy. Throws text::PatternError for a malformed
  // pattern.
  bool Excludes(const dataset::Value& key) const;
  // True when the list holds a language pattern, so the copied rows fold their language columns.
  bool language() const { return language_; }

 private:
  struct Entry {
    dataset::Value exact;  // nil for a pattern
    std::string pattern;   // lower-cased, without the tag
  };
  std::vector<Entry> entries_;
  bool language_ = false;
};

// The base column of a language column: for a key ending in "_" and a language code (lower case) with a
// letter before that "_", the text from its first letter up to that "_" ("name" for "name_chs").
std::optional<std::string> LanguageBaseName(std::string_view key);

// One record (or group) of the copy: the keys the list keeps, with language columns folded when the list
// is a language list. Values are shared with the record, not copied.
dataset::TableRef TrimRecord(const dataset::Table& record, const ExclusionList& list);

// `TrimDataset`: the dataset itself when `excludeKeys` is null; otherwise a new table holding a trimmed
// row for every table-valued entry (the non-table entries, the reserved keys among them, are dropped).
// Throws text::PatternError for a malformed pattern.
dataset::Value TrimDataset(const dataset::Value& dataset, const ExcludeKeys* excludeKeys);

// Why a dataset named `name` cannot be written to `path` in the tool layout ("" when it can): its name is
// the file's variable, so it must be a plain name of the VM (no reserved word, no other character).
std::string PlainNameProblem(std::string_view name, std::string_view path);

// `TrimDatasetFile`: with `tofile`, rewrites the dataset's `__sourcefile` from its trimmed copy in the tool
// layout (text mode, CR LF), replacing the file atomically; otherwise prints the same text. The dataset in
// memory is left as it was. False when nothing could be written: the one message saying why (with the
// path) is printed on `console`, or handed to `error` when one is given; an earlier file is unchanged.
bool TrimDatasetFile(const dataset::Value& dataset, const ExcludeKeys* excludeKeys, bool tofile, Console& console,
                     std::string_view number_format = dataset::kDefaultNumberSerializedFormat,
                     std::string* error = nullptr);

// What a TrimDatasetFile to file stored: the path, its bytes and the trimmed copy they were written from.
struct TrimmedFile {
  std::string path;
  std::string bytes;
  dataset::Value trimmed;
};
// The same, handing what was stored to `stored` when the file was written. With `ahead`, the trimmed copy
// and its text are taken from there (TrimmedTextOf of the same dataset and keys) instead of made again.
struct TrimmedText;
bool TrimDatasetFile(const dataset::Value& dataset, const ExcludeKeys* excludeKeys, Console& console,
                     TrimmedFile* stored, TrimmedText* ahead = nullptr);

// The trimmed copy of a dataset and the table text TrimDatasetFile writes for it (between its first and last
// lines). Throws text::PatternError as TrimDataset does.
struct TrimmedText {
  dataset::Value trimmed;
  std::string body;
};
TrimmedText TrimmedTextOf(const dataset::Value& dataset, const ExcludeKeys* excludeKeys,
                          std::string_view number_format = dataset::kDefaultNumberSerializedFormat);

// True when the text the serializer writes for `value` reads back as a tree equal to it: every number but
// NaN and the negative zero (a chunk's zeros all take the sign of its first one), no function and no table
// met twice.
bool ReadsBackEqual(const dataset::Value& value);

}  // namespace shipdata::desk
