/*
 * Compares the effect names found in three datasets with the paths on disk and prints both sides.
 * ListAllUsedVFX loads the datasets, GatherEffectNames turns their records into a sorted set, and
 * ListEffectFolder walks the folder. The two sides meet as plain strings, so both are built with
 * "/" separators and compared exactly, letter case included.
 */
#include "desk/effect_lister.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "common/files.h"
#include "dataset/serializer.h"

namespace shipdata::desk {

namespace {

using dataset::Value;

constexpr const char* kSkillFields[] = {"ChargeSfx",     "SkillAttackSfx", "SkillPrepareSfx",
                                        "SkillMissileSfx", "SkillBeAtkSfx", "SkillAbsorbSfx"};

// The plain text of a text or number field; nullopt when the field is absent or of another kind.
std::optional<std::string> PlainText(const Value& v) {
  if (v.is_text()) return v.as_text();
  if (v.is_number()) return dataset::StandardNumberText(v.as_number());
  return std::nullopt;
}

// Visits array items first, then keyed entries, and skips whatever is not a table; a dataset that
// is no table gets no visits.
template <typename Visit>
void ForEachRecord(const Value& dataset, Visit visit) {
  if (!dataset.is_table()) return;
  const dataset::Table& t = *dataset.as_table();
  for (const Value& v : t.array())
    if (v.is_table()) visit(*v.as_table());
  for (const auto& [key, v] : t.entries())
    if (v.is_table()) visit(*v.as_table());
}

void AddName(std::set<std::string>& names, const Value& field) {
  std::optional<std::string> text = PlainText(field);
  // The text "0" counts as no effect, whether the field held text or a number that prints so.
  if (text && *text != "0") names.insert(*text);
}

std::string Slashed(std::string text) {
  std::replace(text.begin(), text.end(), '\\', '/');
  return text;
}

void ListInto(const std::filesystem::path& folder, const std::string& shown, std::vector<std::string>& out) {
  // Sub-folders wait until the whole folder is listed: a folder a holding x, listed before a file
  // b, gives a, b, a/x.
  std::vector<std::string> sub_folders;
  for (const std::string& name : ListFolder(folder)) {
    out.push_back(shown + "/" + name);
    std::error_code ec;
    if (std::filesystem::is_directory(folder / name, ec)) sub_folders.push_back(name);
  }
  for (const std::string& name : sub_folders) ListInto(folder / name, shown + "/" + name, out);
}

// The side files of the effect assets end in ".meta"; a name that merely ends in "meta" (as "teammeta") is an
// asset of its own.
bool IsMetadata(const std::string& path) {
  // The size test comes first because size() - 5 would wrap around on a shorter path.
  return path.size() >= 5 && path.compare(path.size() - 5, 5, ".meta") == 0;
}

}  // namespace

std::set<std::string> GatherEffectNames(const Value& buff, const Value& skill, const Value& monster) {
  std::set<std::string> names;
  ForEachRecord(buff, [&](const dataset::Table& r) { AddName(names, r.get(std::string_view("BuffSfx"))); });
  ForEachRecord(skill, [&](const dataset::Table& r) {
    for (const char* field : kSkillFields) AddName(names, r.get(std::string_view(field)));
  });
  ForEachRecord(monster, [&](const dataset::Table& r) {
    const Value& type = r.get(std::string_view("MonsterType"));
    const Value& animation = r.get(std::string_view("Animation"));
    // Kind is tested before value. A monster of type 2 with animation 12 gives carrier/s_12;
    // animation 0 gives nothing.
    if (!type.is_number() || type.as_number() != 2) return;
    if (!animation.is_number() || animation.as_number() == 0) return;
    names.insert("carrier/s_" + dataset::StandardNumberText(animation.as_number()));
  });
  return names;
}

std::vector<std::string> ListEffectFolder(std::string_view folder) {
  std::vector<std::string> out;
  std::string shown = Slashed(std::string(folder));
  std::error_code ec;
  // The error_code form reports a missing folder as false instead of throwing.
  if (!std::filesystem::is_directory(shown, ec)) return out;
  ListInto(shown, shown, out);
  return out;
}

void ListAllUsedVFX(const DatasetLoad& load, std::string_view effect_root, Console& console) {
  const std::string root(effect_root);
  const std::string folder = root + "\\qs";

  console.print("\n\n\nprint all VFX source...\n");
  Value buff = load("buff");
  Value skill = load("skill");
  Value monster = load("monster");
  std::set<std::string> names = GatherEffectNames(buff, skill, monster);
  std::set<std::string> files;
  for (const std::string& name : names) {
    console.print(Slashed(root + "\\" + name));
    // With root R the name qs/hit becomes R/qs/hit.prefab, the form ListEffectFolder returns; a
    // name outside qs is printed but matches no listed path.
    files.insert(Slashed(root + "\\" + name + ".prefab"));
  }
  console.print("\n");

  // Both lists fill in one pass and keep the listing order. A sub-folder is a path too and is
  // sorted into them like a file.
  std::vector<std::string> used, unused;
  for (const std::string& path : ListEffectFolder(folder)) {
    if (IsMetadata(path)) continue;
    (files.count(path) ? used : unused).push_back(path);
  }
  console.print("list all used vfx at : " + folder + "\n");
  for (const std::string& path : used) console.print(path);
  console.print("\n");
  console.print("list all unused vfx at : " + folder + "\n");
  for (const std::string& path : unused) console.print(path);
  console.print("\n");
}

}  // namespace shipdata::desk
