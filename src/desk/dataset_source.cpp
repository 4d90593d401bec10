#include "desk/dataset_source.h"

#include <dirent.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <set>
#include <system_error>

#include "common/files.h"

namespace shipdata::desk {

namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

std::string_view LastComponent(std::string_view path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// The file `relative` (parts joined by "/") under `folder`, each part matched as a file system that ignores
// letter case would match it: the exact entry when there is one, else the first entry in listing order that
// equals it apart from case. Returns the real relative path, or nullopt when there is no such file.
std::optional<std::string> FindFile(const std::string& folder, std::string_view relative) {
  std::error_code ec;
  fs::path exact = fs::path(folder) / fs::path(std::string(relative));
  if (fs::is_regular_file(exact, ec)) return std::string(relative);

  std::vector<std::string> parts = PathParts(relative);
  if (parts.empty()) return std::nullopt;
  fs::path at(folder);
  std::string real;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    std::string found;
    if (fs::exists(at / parts[i], ec)) {
      found = parts[i];
    } else {
      for (const std::string& entry : ListFolder(at))
        if (EqualIgnoringCase(entry, parts[i])) {
          found = entry;
          break;
        }
    }
    if (found.empty()) return std::nullopt;
    at /= found;
    real += (i ? "/" : "") + found;
  }
  if (!fs::is_regular_file(at, ec)) return std::nullopt;
  return real;
}

}  // namespace

std::string DatasetNameProblem(std::string_view name) {
  std::string quoted = "cannot load dataset \"" + std::string(name) + "\": ";
  if (name.empty()) return quoted + "the name is empty";
  for (char c : name) {
    if (c == '/' || c == '\\') return quoted + "the name holds a path separator";
    if (c == '\0') return quoted + "the name holds a NUL byte";
  }
  if (name.front() == '.' || name.back() == '.' || name.find("..") != std::string_view::npos)
    return quoted + "the name has an empty part";
  return {};
}

std::string PathNameOf(std::string_view name) {
  std::string path(name);
  for (char& c : path)
    if (c == '.') c = '/';
  return path;
}

std::vector<std::string> PathParts(std::string_view path_name) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= path_name.size()) {
    std::size_t end = path_name.find('/', start);
    if (end == std::string_view::npos) end = path_name.size();
    if (end > start) parts.emplace_back(path_name.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

namespace {

// The names of one folder as FolderListing keeps them, in the order the folder gives them: an unchanged
// folder gives the same order, so a check compares the names as read (a new order of the same names only
// costs a new listing). False when the folder cannot be read. The entry types come from the folder itself;
// only a link (or an entry of unknown type) costs a lookup.
bool ReadNames(const std::string& folder, std::vector<std::pair<std::string, bool>>& out) {
  std::size_t n = 0;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return false;
  std::string path;
  bool complete = true;
  for (;;) {
    errno = 0;
    const dirent* entry = readdir(dir);
    if (!entry) {
      complete = errno == 0;
      break;
    }
    std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    bool is_folder = entry->d_type == DT_DIR, is_file = entry->d_type == DT_REG;
    if (!is_folder && !is_file) {
      struct stat status;
      path.assign(folder).append("/").append(name);
      if (stat(path.c_str(), &status) != 0) continue;
      is_folder = S_ISDIR(status.st_mode);
      is_file = S_ISREG(status.st_mode);
      if (!is_folder && !is_file) continue;
    }
    if (n == out.size()) out.emplace_back();
    // Assigning into the kept strings reuses their storage from the last check.
    out[n].first.assign(name);
    out[n].second = is_folder;
    ++n;
  }
  closedir(dir);
  out.resize(n);
  return complete;
}

}  // namespace

namespace {

bool Settled(fs::file_time_type time, fs::file_time_type now) {
  bool whole_second = std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count() %
                          1000000000 == 0;
  return time < now - (whole_second ? std::chrono::milliseconds(3000) : std::chrono::milliseconds(50));
}

// File systems whose every change passes through this machine's kernel, which reports it to the watches.
bool IsLocalFileSystem(const std::string& path) {
  struct statfs info;
  if (statfs(path.c_str(), &info) != 0) return false;
  switch (static_cast<unsigned long>(info.f_type)) {
    case 0xEF53:      // ext2, ext3, ext4
    case 0x58465342:  // xfs
    case 0x9123683E:  // btrfs
    case 0x01021994:  // tmpfs
    case 0xF2F52010:  // f2fs
    case 0x794C7630:  // overlay
      return true;
    default: return false;
  }
}

}  // namespace

FolderListing::~FolderListing() {
  if (notify_ >= 0) close(notify_);
}

bool FolderListing::Watch(Folder& folder) {
  struct stat before, after;
  if (stat(folder.path.c_str(), &before) != 0 || !S_ISDIR(before.st_mode)) return false;
  folder.device = before.st_dev;
  folder.inode = before.st_ino;
  folder.watch = -1;
  if (notify_ < 0 || !IsLocalFileSystem(folder.path)) return true;
  constexpr std::uint32_t kNames = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF |
                                   IN_MOVE_SELF | IN_ONLYDIR;
  int watch = inotify_add_watch(notify_, folder.path.c_str(), kNames);
  // The watch counts only when it is on the folder that was noted (the path may have changed between).
  if (watch >= 0 && stat(folder.path.c_str(), &after) == 0 && after.st_dev == before.st_dev &&
      after.st_ino == before.st_ino)
    folder.watch = watch;
  return true;
}

bool FolderListing::TakeReports() {
  if (notify_ < 0) return true;
  alignas(inotify_event) char buffer[8192];
  for (;;) {
    ssize_t n = read(notify_, buffer, sizeof buffer);
    if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK;
    if (n == 0) return true;
    for (ssize_t at = 0; at < n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if (event->mask & IN_Q_OVERFLOW) return false;
      for (Folder& folder : folders_) {
        if (folder.watch != event->wd) continue;
        folder.reported = true;
        if (event->mask & IN_IGNORED) folder.watch = -1;  // the watch is gone: the settle rule alone holds
      }
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
}

bool FolderListing::StillValid(fs::file_time_type now) {
  // Reports are taken before the folders are looked at: a change after this shows at the next call. When
  // some were lost, every folder counts as reported until its names are read again.
  if (!TakeReports())
    for (Folder& folder : folders_) folder.reported = true;
  for (Folder& folder : folders_) {
    struct stat status;
    if (stat(folder.path.c_str(), &status) != 0 || status.st_dev != folder.device || status.st_ino != folder.inode)
      return false;
    std::error_code ec;
    fs::file_time_type time = fs::last_write_time(folder.path, ec);
    if (ec) return false;
    bool quiet = folder.watch >= 0 && !folder.reported;
    if (time == folder.time && (folder.settled || quiet)) continue;
    // The time is taken before the names, so a change while reading shows at the next call.
    if (!ReadNames(folder.path, scratch_) || scratch_ != folder.names) return false;
    folder.time = time;
    folder.settled = Settled(time, now);
    folder.reported = false;
  }
  return true;
}

void FolderListing::ListAgain(const std::string& root, fs::file_time_type now) {
  folders_.clear();
  listed_ = false;
  // A fresh instance: the watches of folders no longer listed go with the old one.
  if (notify_ >= 0) close(notify_);
  notify_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  std::error_code ec;
  if (fs::is_directory(root, ec)) {
    listed_ = true;
    // Each folder's time and names are taken before the listing, so a change while listing makes the next
    // call list again.
    folders_.push_back(Folder{root, {}, false, {}});
    // Each real folder once, as the listing takes it: a link that loops would grow the list for ever.
    std::set<std::pair<dev_t, ino_t>> seen;
    struct stat status;
    if (stat(root.c_str(), &status) == 0) seen.insert({status.st_dev, status.st_ino});
    for (std::size_t i = 0; i < folders_.size(); ++i) {
      Folder& folder = folders_[i];
      // The watch is set before the time and the names are taken, so no change falls between.
      if (!Watch(folder)) {
        listed_ = false;
        break;
      }
      folder.time = fs::last_write_time(folder.path, ec);
      if (ec || !ReadNames(folder.path, folder.names)) {
        listed_ = false;
        break;
      }
      folder.settled = Settled(folder.time, now);
      std::string path = folder.path;  // the push below may move `folder`
      std::vector<std::string> subfolders;
      for (const auto& [name, is_folder] : folder.names) {
        if (!is_folder) continue;
        std::string sub = path + "/" + name;
        if (stat(sub.c_str(), &status) == 0 && seen.insert({status.st_dev, status.st_ino}).second)
          subfolders.push_back(std::move(sub));
      }
      for (std::string& sub : subfolders) folders_.push_back(Folder{std::move(sub), {}, false, {}});
    }
  }
  files_ = ListFilesRecursive(root);
  root_ = root;
}

const std::vector<std::string>& FolderListing::Files(const std::string& root) {
  const auto now = fs::file_time_type::clock::now();
  if (listed_ && root == root_ && StillValid(now)) return files_;
  ListAgain(root, now);
  return files_;
}

void CheckNameCase(FolderListing& listing, const std::string& database_root, std::string_view path_name,
                   Console& console) {
  // The message names the file the load opens: the exact name when the folder has it (another file that
  // differs only by case is not the one read), else the first listed that matches apart from case.
  std::string requested = std::string(path_name) + std::string(kScriptExtension);
  std::string_view first;
  for (const std::string& listed : listing.Files(database_root)) {
    if (!EndsWith(listed, kScriptExtension)) continue;
    std::string_view real = LastComponent(listed);
    if (!EqualIgnoringCase(real, requested)) continue;
    if (real == requested) return;
    if (first.empty()) first = real;
  }
  if (first.empty()) return;
  console.print("filename must be matched by case! realname: \"" + std::string(first) + "\", you pass: \"" +
                requested + "\"");
  console.pause();
}

std::optional<std::string> LocateDatasetFile(const ClientFolders& folders, std::string_view path_name) {
  std::string file = std::string(path_name) + std::string(kScriptExtension);
  for (const std::string* folder : {&folders.database_root, &folders.lua_root})
    if (std::optional<std::string> real = FindFile(*folder, file)) return *folder + "/" + *real;
  return std::nullopt;
}

std::optional<DatasetSource> ReadDatasetSource(const ClientFolders& folders, std::string_view path_name,
                                               Console& console, std::string* error) {
  std::optional<std::string> path = LocateDatasetFile(folders, path_name);
  if (!path) {
    std::string missing = folders.lua_root + "/" + std::string(path_name) + std::string(kScriptExtension);
    *error = "cannot open " + missing + ": No such file or directory";
    PrintLoadFailure(missing, *error, console);
    return std::nullopt;
  }
  std::optional<std::string> text = ReadFile(*path, error);
  if (text) *error = ChunkFormProblem(*text, *path);
  if (!text || !error->empty()) {
    PrintLoadFailure(*path, *error, console);
    return std::nullopt;
  }
  return DatasetSource{std::move(*path), std::move(*text)};
}

std::string ChunkFormProblem(std::string_view text, std::string_view path) {
  // The VM would load a precompiled chunk as code without checking it (a damaged one can hang or crash
  // the process), and the game's VM reads no byte-order mark.
  if (text.starts_with("\x1bLua"))
    return std::string(path) + ": a precompiled chunk (it starts with ESC \"Lua\") is no dataset file";
  if (text.starts_with("\xEF\xBB\xBF"))
    return std::string(path) + ": the file starts with a UTF-8 byte-order mark, which the game's VM refuses; "
                               "save it without the mark";
  return {};
}

void PrintLoadFailure(std::string_view path, std::string_view message, Console& console) {
  const std::string rule(34, '-');
  console.print("\n\n");
  console.print(rule);
  console.print("Load lua failed: " + std::string(path));
  console.print("Error:");
  console.print("\t" + std::string(message));
  console.print(rule);
  console.print("\n\n");
  console.print(path);
}

void ReportReservedKeys(bool has_name, bool has_sourcefile, Console& console) {
  if (has_name) {
    console.print("table's key must not be '__name' which is the reserved keyword.");
    console.pause();
  }
  if (has_sourcefile) {
    console.print("table's key must not be '__sourcefile' which is the reserved keyword.");
    console.pause();
  }
}

std::string LoadedLine(std::string_view name) { return "dataset: " + std::string(name) + " has been loaded"; }
std::string UnloadLine(std::string_view name) { return "unload dataset: " + std::string(name); }

std::string WithWholePath(std::string message, std::string_view path) {
  if (message.rfind("...", 0) != 0) return message;
  for (std::size_t colon = message.find(':', 3); colon != std::string::npos; colon = message.find(':', colon + 1)) {
    std::string_view tail(message.data() + 3, colon - 3);
    if (!tail.empty() && EndsWith(path, tail)) return std::string(path) + message.substr(colon);
  }
  return message;
}

std::string NoTableMessage(std::string_view path, std::string_view kind_name) {
  return std::string(path) + ": the dataset chunk must return a table, it returned " + std::string(kind_name);
}

std::string LoadedNameMessage(std::string_view name) {
  return "cannot load dataset \"" + std::string(name) + "\": \"loaded\" is the registry's name table";
}

std::string NestedInDatasetMessage(std::string_view name, std::string_view prefix) {
  return "cannot load dataset \"" + std::string(name) + "\": \"" + std::string(prefix) +
         "\" is a loaded dataset";
}

}  // namespace shipdata::desk
