/*
 * Picks out recorded events by how their text begins: a text shorter than the prefix never
 * matches, and an empty prefix matches every event.
 */
#include "host/event_log.h"

namespace shipdata::host {

std::vector<std::string> EventLog::Texts(std::string_view prefix) const {
  std::vector<std::string> out;
  for (const Event& e : events_)
    if (std::string_view(e.text).substr(0, prefix.size()) == prefix) out.push_back(e.text);
  return out;
}

int EventLog::Count(std::string_view prefix) const {
  int n = 0;
  for (const Event& e : events_)
    if (std::string_view(e.text).substr(0, prefix.size()) == prefix) ++n;
  return n;
}

}  // namespace shipdata::host
