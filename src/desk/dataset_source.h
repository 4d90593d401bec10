// The steps of a dataset load that do not depend on where the loaded table lives: name checks, the case
// check, finding and reading the file, and the loader's fixed messages. The desk loader (C++ values) and the
// VM's script loader (Lua tables) both run them, so both print the same lines.
#pragma once

#include <filesystem>
#include <optional>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/console.h"
#include "desk/root.h"

namespace shipdata::desk {

inline constexpr std::string_view kScriptExtension = ".lua";

// Why `name` cannot name a dataset file ("" when it can): an empty name or part (as in "a..b"), or a byte
// that would change the path ("/", "\", NUL). The reason is one line naming the name.
std::string DatasetNameProblem(std::string_view name);

// The path name: every "." of the name turned into "/".
std::string PathNameOf(std::string_view name);
// The parts of a path name between its "/" (empty parts dropped), as the registry nests them.
std::vector<std::string> PathParts(std::string_view path_name);

// The recursive listing of one folder (ListFilesRecursive), kept while no folder of the tree gains, loses
// or retypes a name: a rewrite of an existing file (as an atomic replace is) changes its folder's time but
// not the listing. A folder whose time changed, or whose time lies so close to the check that the file
// system clock could give a later change the same time, has its names read again and compared on every
// call; only a folder that settled before that and kept its time is taken as it was. A time with a fraction
// of a second comes from a fine clock (a change 50 ms later shows); a whole second may be a clock that counts
// seconds or two, and needs 3 s. On a local file system the folders are also watched (the kernel reports a
// change of their names while the call that makes it runs), so a folder that kept its time and reported no
// change keeps its listing even while it is young; where no watch could be set, the rule above holds alone.
class FolderListing {
 public:
  FolderListing() = default;
  ~FolderListing();
  FolderListing(const FolderListing&) = delete;
  FolderListing& operator=(const FolderListing&) = delete;

  const std::vector<std::string>& Files(const std::string& root);

 private:
  // A folder's files and sub-folders (others are not listed) in the order it gives them, each with a flag
  // for sub-folders.
  using Names = std::vector<std::pair<std::string, bool>>;
  struct Folder {
    std::string path;
    std::filesystem::file_time_type time;
    bool settled = false;  // the time lay well before the check that took it
    Names names;
    std::uint64_t device = 0, inode = 0;  // the folder the path named when it was listed
    int watch = -1;                       // its watch, -1 when none
    bool reported = false;                // a change was reported since its names were read
  };
  bool StillValid(std::filesystem::file_time_type now);
  void ListAgain(const std::string& root, std::filesystem::file_time_type now);
  // Sets the watch of `folder` and notes which folder its path names; false when the path names none.
  bool Watch(Folder& folder);
  // Takes the reports that arrived since the last call; false when some may have been lost.
  bool TakeReports();

  int notify_ = -1;  // the watches' instance, -1 when none

  std::string root_;
  bool listed_ = false;
  std::vector<std::string> files_;
  std::vector<Folder> folders_;  // the tree's folders, the root first
  Names scratch_;
};

// The case check against the listing of the dataset folder: prints the case message and pauses when the
// file the load opens differs in case from the requested one: no listed file has exactly the requested
// name, and the first listed one whose name matches it apart from case is named.
void CheckNameCase(FolderListing& listing, const std::string& database_root, std::string_view path_name,
                   Console& console);

struct DatasetSource {
  std::string path;  // the path the loader prints and records as `__sourcefile`
  std::string text;
};

// The file a load of `path_name` reads: in the dataset folder, or (only when the dataset folder has no such
// file) in the script folder, letter case resolved as a file system that ignores case would. Nothing is
// printed; nullopt when neither folder has the file.
std::optional<std::string> LocateDatasetFile(const ClientFolders& folders, std::string_view path_name);

// Finds the dataset file in the dataset folder, or (only when the dataset folder has no such file) in the
// script folder, letter case resolved as a file system that ignores case would, and reads it. When neither
// can be read, or the text is refused by ChunkFormProblem, it prints the failure block and the path and
// returns nullopt with `error` set.
std::optional<DatasetSource> ReadDatasetSource(const ClientFolders& folders, std::string_view path_name,
                                               Console& console, std::string* error);

// Why a file's text cannot be a dataset chunk before any reader sees it ("" when it can): a precompiled
// chunk, or a UTF-8 byte-order mark. The reason names the path.
std::string ChunkFormProblem(std::string_view text, std::string_view path);

// The framed failure block for `path` with `message`, then the path line.
void PrintLoadFailure(std::string_view path, std::string_view message, Console& console);

// The reserved-key messages, each followed by a pause.
void ReportReservedKeys(bool has_name, bool has_sourcefile, Console& console);

// "dataset: NAME has been loaded" and "unload dataset: NAME".
std::string LoadedLine(std::string_view name);
std::string UnloadLine(std::string_view name);

// The VM shortens long chunk names in its messages ("..." and the name's end); this puts the whole path
// back where `message` begins with the shortened `path`.
std::string WithWholePath(std::string message, std::string_view path);

// The message when the chunk gave something other than a table.
std::string NoTableMessage(std::string_view path, std::string_view kind_name);

}  // namespace shipdata::desk

namespace shipdata::desk {

// The registry refusals: a name whose first part is "loaded" (the registry's name table), and a name nested
// inside a registered dataset (`prefix` is the dataset's part of the name).
std::string LoadedNameMessage(std::string_view name);
std::string NestedInDatasetMessage(std::string_view name, std::string_view prefix);

}  // namespace shipdata::desk
