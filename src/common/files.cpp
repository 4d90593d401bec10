#include "common/files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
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
  std::string data;
  char buf[1 << 16];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.append(buf, n);
  bool failed = std::ferror(f);
  std::fclose(f);
  if (failed) {
    if (error) *error = "cannot read " + path.string();
    return std::nullopt;
  }
  return data;
}

bool WriteFileAtomic(const fs::path& path, std::string_view bytes, std::string* error) {
  static std::atomic<unsigned> counter{0};
  fs::path dir = path.parent_path();
  if (dir.empty()) dir = ".";
  fs::path tmp = dir / ("." + path.filename().string() + ".tmp" + std::to_string(getpid()) + "_" +
                        std::to_string(counter++));
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) {
    if (error) *error = "cannot write " + path.string() + ": " + std::strerror(errno);
    return false;
  }
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  ok = (std::fflush(f) == 0) && ok;
  ok = (std::fclose(f) == 0) && ok;
  if (ok && std::rename(tmp.c_str(), path.c_str()) == 0) return true;
  int err = errno;
  std::remove(tmp.c_str());
  if (error) *error = "cannot write " + path.string() + ": " + std::strerror(err);
  return false;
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

void ListInto(const fs::path& root, const std::string& prefix, std::vector<std::string>& out) {
  // As the desk's recursive listing: a folder's own files first, then each sub-folder's contents, each
  // group in the listing order.
  std::vector<std::string> folders;
  for (const std::string& name : ListFolder(root / prefix)) {
    std::string rel = prefix.empty() ? name : prefix + "/" + name;
    std::error_code ec;
    auto status = fs::status(root / rel, ec);
    if (ec) continue;
    if (fs::is_directory(status))
      folders.push_back(std::move(rel));
    else if (fs::is_regular_file(status))
      out.push_back(std::move(rel));
  }
  for (const std::string& folder : folders) ListInto(root, folder, out);
}

}  // namespace

std::vector<std::string> ListFilesRecursive(const fs::path& root) {
  std::vector<std::string> out;
  ListInto(root, "", out);
  return out;
}

}  // namespace shipdata
