// Root discovery: where the client's folders are, from the current folder and the command line. Every desk
// tool and the VM's DatabaseTool find their folders through DiscoverRoot, each with its own variant.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/console.h"

namespace shipdata::desk {

// The modules that run root discovery; they differ in the table below.
//
//   variant                         "Client" absent         one argument   area     dataset folder
//   DatabaseTool, DatabaseExporter, root unchanged          ignored        2nd arg  root/Assets/Shipdata/Database/AREA
//   LocalizeDatabase
//   ProjectRoot                     root unchanged          is the root    none     root/Assets/Shipdata/Database
//   NetProtoVergen                  "Tool" rule             is the root    none     root/Assets/Shipdata/Database
enum class RootVariant { DatabaseTool, DatabaseExporter, LocalizeDatabase, ProjectRoot, NetProtoVergen };

inline constexpr std::string_view kDefaultRoot = "L:/Client";

struct ClientFolders {
  std::string root;                // `Root`
  std::string area;                // `AreaStr`
  std::string database_root;       // `DatabaseRoot`: the variant's dataset folder
  std::string lua_root;            // `LuaRoot`
  std::string database_code_root;  // `DatabaseCodeRoot`
};

struct RootInput {
  // The current folder as the console gives it; nullopt where discovery must not ask (in the game, with the
  // host binding present, or without a console).
  std::optional<std::string> current_folder;
  // The command line after the program (and subcommand): the first is the root, the second the area.
  std::vector<std::string> arguments;
};

// Runs discovery for `variant` and prints its lines ("cd: " and the current folder, and what the variant
// adds) on `console`.
ClientFolders DiscoverRoot(RootVariant variant, const RootInput& input, Console& console);

// The folders of a known root and area, as DatabaseTool builds them (no discovery, nothing printed).
ClientFolders FoldersOf(std::string_view root, std::string_view area);

// The current folder, from the file system.
std::string CurrentFolder();

}  // namespace shipdata::desk
