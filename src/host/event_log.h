// What the fake host classes were asked to do, in order, for tests to read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace shipdata::host {

struct Event {
  int frame = 0;
  double time_ms = 0;
  std::string text;
};

class EventLog {
 public:
  void Record(int frame, double time_ms, std::string text) { events_.push_back({frame, time_ms, std::move(text)}); }
  const std::vector<Event>& events() const { return events_; }
  // The texts in order; with `prefix`, only those that start with it.
  std::vector<std::string> Texts(std::string_view prefix = {}) const;
  // How many events start with `prefix`.
  int Count(std::string_view prefix) const;
  void Clear() { events_.clear(); }

 private:
  std::vector<Event> events_;
};

}  // namespace shipdata::host
