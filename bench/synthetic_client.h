// A synthetic client tree at real scale for benchmarks: about 200 dataset files, 30 MB in all, the largest
// 2 MB, in the tool layout and the upstream layout. Generated on demand from a seed, never committed.
//
//   auto files = shipdata::bench::SyntheticClient();          // name, layout and text of each file
//   std::string big = shipdata::bench::SyntheticDataset("big", 2 << 20, false, 7);
//   shipdata::bench::WriteSyntheticClient(root);              // root/Assets/Shipdata/Database/CHS/*.lua
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "dataset/serializer.h"
#include "dataset/value.h"

namespace shipdata::bench {

struct SyntheticFile {
  std::string name;
  bool upstream = false;  // upstream layout (else the tool layout)
  std::string text;
};

namespace synthetic_detail {

enum class Column { Integer, Fraction, TextRef, Name, List, Pairs, Short };

struct Schema {
  std::vector<std::pair<std::string, Column>> columns;
  bool two_level = false;
  bool positional = false;
};

class Gen {
 public:
  explicit Gen(std::uint32_t seed) : rng_(seed) {}
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  double Real() { return std::uniform_real_distribution<double>(0, 100)(rng_); }

  Schema MakeSchema() {
    static const char* const kWords[] = {"id",    "Name", "Desc",  "Icon",   "Lv",     "quality", "Rate",
                                         "Prop",  "Cost", "Reward", "dropId", "Time",  "Count",   "Weight",
                                         "MapId", "Pos",  "Skill", "Buff",   "Effect", "Sound",   "tpye",
                                         "num",   "item", "Limit", "Career", "Score",  "Exp",     "Hp"};
    Schema s;
    int n = Int(6, 26);
    for (int i = 0; i < n; ++i) {
      std::string name = kWords[Int(0, 27)];
      name += std::to_string(i);
      s.columns.emplace_back(name, static_cast<Column>(Int(0, 5)));
    }
    s.two_level = Int(0, 9) == 0;
    s.positional = !s.two_level && Int(0, 9) == 0;
    return s;
  }

  dataset::Value Field(Column c) {
    switch (c) {
      case Column::Integer: return dataset::Value(Int(0, 3) == 0 ? 0 : Int(-1, 200000));
      case Column::Fraction: {
        double v = Int(0, 3) == 0 ? Int(0, 100) / 20.0 : Real() / 7.0;
        return dataset::Value(v);
      }
      case Column::TextRef: return dataset::Value("@" + std::to_string(Int(0, 524287)));
      case Column::Name: {
        std::string s = "Effect/Prefab_";
        int n = Int(2, 20);
        for (int i = 0; i < n; ++i) s.push_back(static_cast<char>('a' + Int(0, 25)));
        return dataset::Value(s);
      }
      case Column::List: {
        auto t = dataset::Table::Make();
        int n = Int(0, 4) == 0 ? 1 : Int(1, 5);
        for (int i = 0; i < n; ++i) t->append(n == 1 ? 0 : Int(0, 30000));
        return dataset::Value(t);
      }
      case Column::Short: {
        // Rows of short words (names of slots, tags, codes): the lexer's worst case per byte.
        std::string s;
        int n = Int(1, 6);
        for (int i = 0; i < n; ++i) s.push_back(static_cast<char>('a' + Int(0, 25)));
        return dataset::Value(s);
      }
      case Column::Pairs: {
        auto t = dataset::Table::Make();
        int n = Int(1, 4);
        for (int i = 0; i < n; ++i) {
          auto p = dataset::Table::Make();
          p->append(Int(1, 135));
          p->append(Int(0, 2) == 0 ? Real() : static_cast<double>(Int(1, 500)));
          p->append(Int(0, 1));
          t->append(dataset::Value(p));
        }
        return dataset::Value(t);
      }
    }
    return {};
  }

  // A record: the first names every column; later ones leave out some default-valued fields.
  dataset::Value Record(const Schema& s, bool first) {
    auto r = dataset::Table::Make();
    for (const auto& [name, column] : s.columns) {
      dataset::Value v = Field(column);
      if (!first && Int(0, 4) == 0) continue;
      r->set(name, v);
    }
    return dataset::Value(r);
  }

 private:
  std::mt19937 rng_;
};

// The upstream layout: "[key] =" lines, braces on their own lines at the key's indentation, fields in
// column order, lists inline without blanks, no comma after the last entry, numbers with 15 digits.
inline void UpstreamNumber(std::string& out, double n) {
  char buf[40];
  int len = (n == static_cast<double>(static_cast<long long>(n)) && n < 1e15 && n > -1e15)
                ? std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(n))
                : std::snprintf(buf, sizeof buf, "%.15g", n);
  out.append(buf, static_cast<std::size_t>(len));
}

inline void UpstreamInline(std::string& out, const dataset::Value& v) {
  if (v.is_number()) return UpstreamNumber(out, v.as_number());
  if (v.is_text()) {
    out += dataset::EncodeEscapeString(v.as_text());
    return;
  }
  out.push_back('{');
  bool first = true;
  for (const dataset::Value& e : v.as_table()->array()) {
    if (!first) out.push_back(',');
    first = false;
    UpstreamInline(out, e);
  }
  out.push_back('}');
}

inline void UpstreamTable(std::string& out, const dataset::Table& t, const Schema& s, int depth, bool records) {
  std::string indent(static_cast<std::size_t>(depth) * 4, ' ');
  std::size_t n = t.array().size() + t.entries().size(), i = 0;
  auto entry = [&](const std::string& key, const dataset::Value& v) {
    ++i;
    out += indent;
    out += key;
    out += " =\n";
    out += indent;
    out += "{\n";
    if (records) {
      const dataset::Table& r = *v.as_table();
      std::size_t m = r.size(), j = 0;
      for (const auto& column : s.columns) {
        const dataset::Value& f = r.get(column.first);
        if (f.is_nil()) continue;
        out += indent;
        out += column.first;
        out += " = ";
        UpstreamInline(out, f);
        if (++j < m) out.push_back(',');
        out.push_back('\n');
      }
    } else {
      UpstreamTable(out, *v.as_table(), s, depth + 1, true);
    }
    out += indent;
    out.push_back('}');
    if (i < n) out.push_back(',');
    out.push_back('\n');
  };
  for (std::size_t k = 0; k < t.array().size(); ++k) entry("[" + std::to_string(k + 1) + "]", t.array()[k]);
  for (const auto& [k, v] : t.entries()) {
    std::string key = k.is_number() ? "[" + std::to_string(static_cast<long long>(k.as_number())) + "]"
                                    : "[" + dataset::EncodeEscapeString(k.as_text()) + "]";
    entry(key, v);
  }
}

}  // namespace synthetic_detail

// One dataset of about `bytes` bytes of text; with `short_strings` every field is a short text.
inline std::string SyntheticDataset(std::string_view name, std::size_t bytes, bool upstream, std::uint32_t seed,
                                    bool short_strings = false) {
  using namespace synthetic_detail;
  Gen gen(seed);
  Schema schema = gen.MakeSchema();
  if (short_strings)
    for (auto& column : schema.columns) column.second = Column::Short;
  auto render = [&](const dataset::TableRef& top) {
    if (!upstream) return dataset::DatasetFileText(name, dataset::Value(top));
    std::string out = "local ";
    out += name;
    out += " = \n{\n";
    UpstreamTable(out, *top, schema, 0, !schema.two_level);
    out += "}\nreturn ";
    out += name;
    out += '\n';
    return out;
  };
  int id = gen.Int(1, 9) * 10000;
  auto build = [&](std::size_t records) {
    auto top = dataset::Table::Make();
    if (schema.two_level) {
      std::size_t groups = records / 8 + 1;
      for (std::size_t g = 0; g < groups; ++g) {
        auto group = dataset::Table::Make();
        for (int m = 0; m < 8; ++m) group->set(dataset::Value(m + 1), gen.Record(schema, g == 0 && m == 0));
        top->set(dataset::Value(static_cast<double>(id + static_cast<int>(g))), dataset::Value(group));
      }
    } else {
      for (std::size_t r = 0; r < records; ++r) {
        dataset::Value rec = gen.Record(schema, r == 0);
        if (schema.positional) top->append(rec);
        else top->set(dataset::Value(static_cast<double>(id + static_cast<int>(r))), rec);
      }
    }
    return top;
  };
  // A sample of 40 records gives the size of one record in this layout.
  std::size_t per_record = render(build(40)).size() / 40 + 1;
  return render(build(bytes / per_record + 1));
}

// Sizes of the tree: 2 files of 2 MB, 5 of 1 MB, 20 of 400 kB, 173 small ones and 3 of 500 kB made of rows of
// short texts, about 31 MB in all.
inline std::vector<SyntheticFile> SyntheticClient(std::uint32_t seed = 1) {
  std::vector<SyntheticFile> files;
  auto add = [&](int count, std::size_t bytes, const char* prefix, bool short_strings = false) {
    for (int i = 0; i < count; ++i) {
      SyntheticFile f;
      f.name = std::string(prefix) + std::to_string(i + 1);
      f.upstream = (files.size() % 3) != 0;
      std::uint32_t s = seed * 1000u + static_cast<std::uint32_t>(files.size());
      f.text = SyntheticDataset(f.name, bytes, f.upstream, s, short_strings);
      files.push_back(std::move(f));
    }
  };
  add(2, 2u << 20, "huge_");
  add(5, 1u << 20, "large_");
  add(20, 400u << 10, "medium_");
  add(173, 75u << 10, "small_");
  add(3, 500u << 10, "words_", true);
  return files;
}

// A client tree at real scale for the whole desk run: a copy of the client at `sample` with the datasets
// `names` (in this order; the first ones get the largest sizes) generated at real size, a third of them in
// the upstream layout and every seventh made of rows of short texts. Returns `tree`.
inline std::filesystem::path WriteSyntheticExportTree(const std::filesystem::path& sample,
                                                      const std::filesystem::path& tree,
                                                      const std::vector<std::string>& names) {
  namespace fs = std::filesystem;
  fs::remove_all(tree);
  fs::create_directories(tree.parent_path());
  fs::copy(sample, tree, fs::copy_options::recursive);
  fs::path area = tree / "Assets/Shipdata/Database/CHS";
  auto size_of = [](std::size_t index) -> std::size_t {
    if (index < 2) return 2u << 20;
    if (index < 7) return 1u << 20;
    if (index < 27) return 400u << 10;
    return 75u << 10;
  };
  std::size_t index = 0;
  for (const std::string& name : names) {
    std::string text = SyntheticDataset(name, size_of(index), index % 3 != 0,
                                        static_cast<std::uint32_t>(1000 + index), index % 7 == 4);
    std::ofstream out(area / (name + ".lua"), std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    ++index;
  }
  return tree;
}

// The dataset names of that tree: the largest datasets of a real client first, then those of `calls` (the
// export list's datasets, in its order) that are not kept with their own contents.
inline std::vector<std::string> SyntheticExportNames(const std::vector<std::string>& calls) {
  std::vector<std::string> names = {"monster", "drop", "item", "buff", "skill", "equipment", "mapsetting"};
  std::vector<std::string> seen = names;
  // The calculator's datasets keep their own contents, and so does the text-id table (its keys are names).
  for (const char* kept : {"battlePropInfo", "pet", "petLevelProperty", "petreborn", "globalsetup", "strings"})
    seen.push_back(kept);
  for (const std::string& name : calls) {
    bool known = false;
    for (const std::string& s : seen) known = known || s == name;
    if (known) continue;
    seen.push_back(name);
    names.push_back(name);
  }
  return names;
}

// Writes the tree under root/Assets/Shipdata/Database/<area>/NAME.lua; returns the files' total size.
inline std::size_t WriteSyntheticClient(const std::filesystem::path& root, std::string_view area = "CHS",
                                        std::uint32_t seed = 1) {
  std::filesystem::path folder = root / "Assets" / "Shipdata" / "Database" / std::string(area);
  std::filesystem::create_directories(folder);
  std::size_t total = 0;
  for (const SyntheticFile& f : SyntheticClient(seed)) {
    std::ofstream out(folder / (f.name + ".lua"), std::ios::binary);
    out.write(f.text.data(), static_cast<std::streamsize>(f.text.size()));
    total += f.text.size();
  }
  return total;
}

}  // namespace shipdata::bench
