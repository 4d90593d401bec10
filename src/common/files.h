// File system services of the desk tools: whole-file reads, atomic rewrites, deterministic listings.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shipdata {

namespace fs = std::filesystem;

// Reads the whole file; nullopt when it cannot be opened or read (`error` then names the path and why).
std::optional<std::string> ReadFile(const fs::path& path, std::string* error = nullptr);

// Writes `bytes` to a temporary file in the target's folder and renames it over the target, so the old
// file stays intact until the new one exists; the new file keeps the old one's mode bits. A target made
// read-only (no write bit, or not writable by this user) is refused and left as it is. Temporary files
// that writers no longer running left behind in the folder are removed (at the first write into it). Returns
// false with `error` naming the path on failure.
bool WriteFileAtomic(const fs::path& path, std::string_view bytes, std::string* error = nullptr);

// "cannot write PATH: read-only" when WriteFileAtomic would refuse `path` as read-only, else "": a tool that
// writes several files checks them all before the first write.
std::string ReadOnlyProblem(const fs::path& path);

// Text mode of the reference desk: every LF becomes CR LF (a CR LF already present is kept as it is).
std::string ToCrLf(std::string_view text);

// Every regular file under `root`, recursively, as paths relative to `root` with "/" separators, in the
// desk's order: each folder's entries sorted case-insensitively (ASCII), then by bytes; a folder's own
// files first, then the contents of each of its sub-folders in that order. Missing root: empty.
std::vector<std::string> ListFilesRecursive(const fs::path& root);

// The entries (files and folders) of one folder, names only, in the same order.
std::vector<std::string> ListFolder(const fs::path& folder);

// Case-insensitive (ASCII) then bytewise order used by the listings.
bool ListingLess(std::string_view a, std::string_view b);

}  // namespace shipdata
