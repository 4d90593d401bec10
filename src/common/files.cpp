#include "common/files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <set>
#include <utility>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace shipdata {

namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path, std::string* error) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    if (error) *error = "cannot open " + path.string() + ": " + std::strerror(errno);
    return std::nullopt;
  }
  // One read into a buffer of the file's size: growing the text 64 kB at a time copied a 2 MB file five
  // times over and faulted in every new block.
  std::string data;
  struct stat info;
  if (::fstat(fileno(f), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
    data.resize(static_cast<std::size_t>(info.st_size));
    data.resize(std::fread(data.data(), 1, data.size(), f));
  }
  char buf[1 << 16];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.append(buf, n);  // it grew meanwhile, or no size
  bool failed = std::ferror(f);
  std::fclose(f);
  if (failed) {
    if (error) *error = "cannot read " + path.string();
    return std::nullopt;
  }
  return data;
}

namespace {

// The temporary files of the writer are "." NAME ".tmp" PID "_" COUNT in the target's folder.
std::string TemporaryPrefix(const fs::path& path) { return "." + path.filename().string() + ".tmp"; }

// Removes the temporary files that writers which no longer run left behind in `dir` (a killed run), those of
// every target at once: a folder is swept at the first write into it in this process, since a sweep per
// write listed a folder of a few hundred class files once for each of them. A writer that dies later leaves
// its files to the next process.
void RemoveStaleTemporaries(const fs::path& dir) {
  static std::mutex mutex;
  static std::set<std::string> swept;
  {
    std::lock_guard<std::mutex> lock(mutex);
    std::error_code ec;
    fs::path where = fs::absolute(dir, ec);
    if (!swept.insert((ec ? dir : where).lexically_normal().string()).second) return;
  }
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    std::size_t tmp = name.rfind(".tmp");
    if (name.size() < 2 || name[0] != '.' || tmp == std::string::npos || tmp < 2) continue;
    std::size_t digits = tmp + 4, underscore = name.find('_', digits);
    if (underscore == std::string::npos || underscore == digits) continue;
    if (name.find_first_not_of("0123456789", digits) != underscore) continue;
    long pid = std::strtol(name.c_str() + digits, nullptr, 10);
    if (pid == getpid() || pid <= 0) continue;
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;  // its writer still runs
    std::error_code ignored;
    fs::remove(it->path(), ignored);
  }
}

// A test hook that stands for a kill: with SHIPDATA_TEST_KILL_AT_WRITE=N the process kills itself during
// its N-th atomic write, after the temporary file is complete and before it replaces the target.
bool KilledAtThisWrite() {
  static const long kill_at = [] {
    const char* text = std::getenv("SHIPDATA_TEST_KILL_AT_WRITE");
    return text ? std::strtol(text, nullptr, 10) : 0L;
  }();
  static std::atomic<long> writes{0};
  return kill_at > 0 && ++writes == kill_at;
}

// A file its owner made read-only (as version control systems that lock files do) is left as it is: the
// rename would replace it without asking. Its mode bits decide, so the superuser is stopped too.
bool IsReadOnly(const struct stat& target, const fs::path& path) {
  return S_ISREG(target.st_mode) &&
         ((target.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0);
}

}  // namespace

std::string ReadOnlyProblem(const fs::path& path) {
  struct stat target;
  if (::stat(path.c_str(), &target) != 0 || !IsReadOnly(target, path)) return {};
  return "cannot write " + path.string() + ": read-only";
}

bool WriteFileAtomic(const fs::path& path, std::string_view bytes, std::string* error) {
  static std::atomic<unsigned> counter{0};
  fs::path dir = path.parent_path();
  if (dir.empty()) dir = ".";
  auto fail = [&](const std::string& why) {
    if (error) *error = "cannot write " + path.string() + ": " + why;
    return false;
  };
  struct stat target;
  bool exists = ::stat(path.c_str(), &target) == 0;
  if (exists && IsReadOnly(target, path)) return fail("read-only");
  RemoveStaleTemporaries(dir);
  fs::path tmp = dir / (TemporaryPrefix(path) + std::to_string(getpid()) + "_" + std::to_string(counter++));
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return fail(std::strerror(errno));
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // The replacement keeps the mode bits of the file it replaces.
  if (exists && S_ISREG(target.st_mode)) ok = ::fchmod(fileno(f), target.st_mode & 07777) == 0 && ok;
  ok = (std::fflush(f) == 0) && ok;
  ok = (std::fclose(f) == 0) && ok;
  if (ok && KilledAtThisWrite()) ::kill(getpid(), SIGKILL);
  if (ok && std::rename(tmp.c_str(), path.c_str()) == 0) return true;
  int err = errno;
  std::remove(tmp.c_str());
  return fail(std::strerror(err));
}

std::string ToCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  std::size_t from = 0;
  for (std::size_t lf = text.find('\n'); lf != std::string_view::npos; lf = text.find('\n', lf + 1)) {
    out.append(text.data() + from, lf - from);
    if (lf == 0 || text[lf - 1] != '\r') out.push_back('\r');
    from = lf;
  }
  out.append(text.data() + from, text.size() - from);
  return out;
}

bool ListingLess(std::string_view a, std::string_view b) {
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(LowerAscii(a[i]));
    unsigned char y = static_cast<unsigned char>(LowerAscii(b[i]));
    if (x != y) return x < y;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

std::vector<std::string> ListFolder(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    names.push_back(it->path().filename().string());
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return ListingLess(a, b); });
  return names;
}

namespace {

// A folder by its device and inode: the same real folder however a link reaches it.
using FolderId = std::pair<dev_t, ino_t>;

void ListInto(const fs::path& root, const std::string& prefix, std::set<FolderId>& seen,
              std::vector<std::string>& out) {
  // As the desk's recursive listing: a folder's own files first, then each sub-folder's contents, each
  // group in the listing order. A link to a folder already listed (or about to be) is not followed again,
  // so a link that loops ends the walk instead of repeating it.
  std::vector<std::string> folders;
  for (const std::string& name : ListFolder(root / prefix)) {
    std::string rel = prefix.empty() ? name : prefix + "/" + name;
    struct stat status;
    if (::stat((root / rel).c_str(), &status) != 0) continue;
    if (S_ISDIR(status.st_mode)) {
      if (seen.insert({status.st_dev, status.st_ino}).second) folders.push_back(std::move(rel));
    } else if (S_ISREG(status.st_mode)) {
      out.push_back(std::move(rel));
    }
  }
  for (const std::string& folder : folders) ListInto(root, folder, seen, out);
}

}  // namespace

std::vector<std::string> ListFilesRecursive(const fs::path& root) {
  std::vector<std::string> out;
  std::set<FolderId> seen;
  struct stat status;
  if (::stat(root.c_str(), &status) == 0) seen.insert({status.st_dev, status.st_ino});
  ListInto(root, "", seen, out);
  return out;
}

}  // namespace shipdata
