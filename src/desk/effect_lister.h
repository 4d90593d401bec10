// ListAllUsedVFX: which effect files of one effect folder the datasets name, and which they do not.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/console.h"
#include "dataset/value.h"

namespace shipdata::desk {

// The effect root of the reference desk; the lister's effect folder is its sub-folder "qs".
inline constexpr std::string_view kDefaultEffectRoot = "L:\\Client\\Assets\\Resources\\VFX";

// The effect names that `buff`, `skill` and `monster` refer to (each once, in byte order).
std::set<std::string> GatherEffectNames(const dataset::Value& buff, const dataset::Value& skill,
                                        const dataset::Value& monster);

// Every path under `folder` (files and folders alike), full paths with "/" separators: each folder's entries
// in listing order, then the entries of each sub-folder in that order. A missing folder lists nothing.
std::vector<std::string> ListEffectFolder(std::string_view folder);

// `DatabaseTool.Load` as the lister calls it; a failing load ends the tool (it throws).
using DatasetLoad = std::function<dataset::Value(const std::string& name)>;

// Prints the heading, loads `buff`, `skill` and `monster`, then prints the effect names and the used and
// unused files of the effect folder (`effect_root` + "\qs").
void ListAllUsedVFX(const DatasetLoad& load, std::string_view effect_root, Console& console);

}  // namespace shipdata::desk
