/*
 * Works out the client folders as strings, letting stronger sources overwrite weaker ones: the
 * default root, then a cut of the current folder, then the command line. DiscoverRoot normalizes
 * the separators last and hands the root to FoldersOf, which appends the fixed subfolders without
 * checking that they exist.
 */
#include "desk/root.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace shipdata::desk {

namespace {

bool TakesAreaFromArguments(RootVariant variant) {
  return variant == RootVariant::DatabaseTool || variant == RootVariant::DatabaseExporter ||
         variant == RootVariant::LocalizeDatabase;
}

// The line up to and including the first occurrence of `word` (case matters), or nullopt.
std::optional<std::string> CutAfter(const std::string& line, std::string_view word) {
  // The word may sit inside a longer folder name: "D:/ClientTools/bin" cut after "Client" gives
  // "D:/Client".
  std::size_t at = line.find(word);
  if (at == std::string::npos) return std::nullopt;
  return line.substr(0, at + word.size());
}

}  // namespace

ClientFolders FoldersOf(std::string_view root, std::string_view area) {
  ClientFolders f;
  f.root = root;
  f.area = area;
  f.database_root = f.root + "/Assets/Shipdata/Database/" + f.area;
  f.lua_root = f.root + "/Assets/Shipdata/LuaRoot";
  f.database_code_root = f.root + "/Assets/Plugins/Database";
  return f;
}

ClientFolders DiscoverRoot(RootVariant variant, const RootInput& input, Console& console) {
  std::string root(kDefaultRoot);
  std::string area;

  if (input.current_folder) {
    const std::string& line = *input.current_folder;
    console.print("cd: " + line);
    if (auto cut = CutAfter(line, "Client")) {
      root = *cut;
    } else if (variant == RootVariant::NetProtoVergen) {
      if (auto tool = CutAfter(line, "Tool")) root = *tool + "/../Client";
    }
  }

  const std::vector<std::string>& args = input.arguments;
  if (TakesAreaFromArguments(variant)) {
    // Both or neither: with a single argument the area stays empty and the root keeps its
    // discovered value.
    if (args.size() >= 2) {
      root = args[0];
      area = args[1];
    }
  } else if (!args.empty()) {
    root = args[0];
  }

  if (variant == RootVariant::NetProtoVergen) console.print(root);
  // Done after the arguments are taken, so a root from either source ends up with "/".
  std::replace(root.begin(), root.end(), '\\', '/');

  ClientFolders folders = FoldersOf(root, area);
  // Without an area, FoldersOf leaves a trailing "/" on this path, so it is built again without
  // one.
  if (!TakesAreaFromArguments(variant)) folders.database_root = root + "/Assets/Shipdata/Database";

  if (variant == RootVariant::ProjectRoot) {
    console.print("project root: " + folders.root);
    console.print("lua root: " + folders.lua_root);
    console.print("database root: " + folders.database_root);
  }
  return folders;
}

std::string CurrentFolder() {
  std::error_code ec;
  std::filesystem::path here = std::filesystem::current_path(ec);
  return ec ? std::string() : here.string();
}

}  // namespace shipdata::desk
