/*
 * Keeps an in-memory log of printed lines and pauses, and echoes to the stream when echo is on and
 * a stream is set. The log is written first, so it fills even on a console that shows nothing.
 */
#include "common/console.h"

#include <unistd.h>

namespace shipdata {

void Console::print(std::string_view line) {
  log_.append(line);
  log_.push_back('\n');
  if (echo_ && out_) {
    std::fwrite(line.data(), 1, line.size(), out_);
    std::fputc('\n', out_);
    std::fflush(out_);
  }
}

void Console::pause() {
  ++pauses_;
  log_.append("<pause>\n");
  if (echo_ && out_ && isatty(STDIN_FILENO)) {
    std::fputs("Press any key to continue . . . ", out_);
    std::fflush(out_);
    int c;
    // End of input ends the wait as well as a line feed.
    do c = std::getchar();
    while (c != '\n' && c != EOF);
  }
}

std::vector<std::string> Console::lines() const {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < log_.size()) {
    std::size_t end = log_.find('\n', start);
    if (end == std::string::npos) end = log_.size();
    std::string_view line(log_.data() + start, end - start);
    if (line != "<pause>") out.emplace_back(line);
    start = end + 1;
  }
  return out;
}

}  // namespace shipdata
