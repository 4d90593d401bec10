/*
 * Keeps script functions under the handle objects given out for them and calls them in the order
 * they were added.
 */
#include "host/callbacks.h"

#include <algorithm>

#include "host/host.h"

namespace shipdata::host {

std::shared_ptr<Handle> CallbackList::Add(FunctorPtr f) {
  if (!f) return nullptr;
  auto handle = std::make_shared<Handle>(next_id_++);
  entries_.emplace_back(handle, std::move(f));
  return handle;
}

bool CallbackList::Remove(const ObjectPtr& handle) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == handle; });
  if (it == entries_.end()) return false;
  entries_.erase(it);
  return true;
}

int CallbackList::Raise(Host& host, const std::vector<HostValue>& args) {
  // Callbacks may add or remove entries while they run, so the loop walks a copy and looks each
  // handle up in the live list before calling.
  auto snapshot = entries_;
  int called = 0;
  for (const auto& entry : snapshot) {
    bool present = std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == entry.first; });
    if (!present) continue;
    host.Call(entry.second, args);
    ++called;
  }
  return called;
}

}  // namespace shipdata::host
