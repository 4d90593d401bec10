// `CreateFileWriter`: the writer through which the rewrite of a dataset file and the reader-class generator
// write, with an indentation level.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "common/console.h"

namespace shipdata::desk {

class FileWriter {
 public:
  // How the stored file keeps line ends: text mode stores every LF as CR LF, binary mode byte for byte.
  enum class Mode { Text, Binary };

  // A writer on a file. The text is gathered and stored by `close`, through a temporary file renamed over
  // the target, so an earlier file stays whole until the new one is complete.
  static FileWriter ToFile(std::string path, Mode mode = Mode::Text);
  // A writer that prints: each write is one printed line, after one line holding a tab per level.
  static FileWriter ToConsole(Console& console);

  // One tab per indentation level, then the texts, unchanged and with no line break added.
  void write(std::initializer_list<std::string_view> texts);
  void write(std::string_view text) { write({text}); }
  void indent(int count = 1) { level_ += count; }
  // Lowers the level unless that would take it below 0; then the level stays.
  void outdent(int count = 1) {
    if (level_ - count >= 0) level_ -= count;
  }
  int level() const { return level_; }
  bool to_file() const { return console_ == nullptr; }
  const std::string& path() const { return path_; }

  // Stores the file (a printing writer has nothing to store). False, with `error` naming the path and the
  // reason, when it cannot be stored; the earlier file is then unchanged.
  // With `stored`, the bytes stored are handed there (the writer keeps none).
  bool close(std::string* error = nullptr, std::string* stored = nullptr);

 private:
  FileWriter() = default;

  std::string path_;
  Mode mode_ = Mode::Text;
  Console* console_ = nullptr;
  std::string text_;
  int level_ = 0;
  bool closed_ = false;
};

}  // namespace shipdata::desk
