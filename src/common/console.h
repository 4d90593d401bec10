// The one print sink of the system: desk tools and scripts print through a Console, tests capture it.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace shipdata {

class Console {
 public:
  // Lines go to `out` (standard output by default); with `echo` false they are only recorded.
  explicit Console(std::FILE* out = stdout, bool echo = true) : out_(out), echo_(echo) {}
  // A console that only records, for tests.
  static Console Capturing() { return Console(nullptr, false); }

  // Prints one line; the line feed is added here.
  void print(std::string_view line);
  // The console's pause: waits for a key only when standard input is a terminal; every pause is recorded
  // in the log as the line "<pause>".
  void pause();

  // Everything printed so far, each line followed by "\n" (pauses included as "<pause>").
  const std::string& log() const { return log_; }
  // Printed lines only, without pauses.
  std::vector<std::string> lines() const;
  int pauses() const { return pauses_; }
  void clear() { log_.clear(); pauses_ = 0; }

 private:
  std::FILE* out_;
  bool echo_;
  std::string log_;
  int pauses_ = 0;
};

}  // namespace shipdata
