/*
 * Collects indented text and either prints it at once or keeps it in memory until close stores the
 * file in one go.
 */
#include "desk/file_writer.h"

#include "common/files.h"

namespace shipdata::desk {

FileWriter FileWriter::ToFile(std::string path, Mode mode) {
  FileWriter w;
  w.path_ = std::move(path);
  w.mode_ = mode;
  return w;
}

FileWriter FileWriter::ToConsole(Console& console) {
  FileWriter w;
  w.console_ = &console;
  return w;
}

void FileWriter::write(std::initializer_list<std::string_view> texts) {
  if (console_) {
    for (int i = 0; i < level_; ++i) console_->print("\t");
    std::string line;
    bool first = true;
    for (std::string_view t : texts) {
      // Printed texts are parted by tabs, while the file branch below joins them with nothing
      // between.
      if (!first) line.push_back('\t');
      line.append(t);
      first = false;
    }
    console_->print(line);
    return;
  }
  text_.append(static_cast<std::size_t>(level_), '\t');
  for (std::string_view t : texts) text_.append(t);
}

bool FileWriter::close(std::string* error, std::string* stored) {
  if (console_ || closed_) return true;
  closed_ = true;
  // Converted in place, so stored receives the CR LF bytes that went to disk.
  if (mode_ == Mode::Text) text_ = ToCrLf(text_);
  if (!WriteFileAtomic(path_, text_, error)) return false;
  if (stored) *stored = std::move(text_);
  return true;
}

}  // namespace shipdata::desk
