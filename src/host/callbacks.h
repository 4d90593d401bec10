// Script callbacks a fake holds (signal handlers, event handlers, click listeners): the adding method
// returns a handle, the removing method takes it back.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "host/registry.h"
#include "host/value.h"

namespace shipdata::host {

class CallbackList {
 public:
  std::shared_ptr<Handle> Add(FunctorPtr f);
  // False when the handle is not one of this list's (or was removed already).
  bool Remove(const ObjectPtr& handle);
  void Clear() { entries_.clear(); }
  std::size_t size() const { return entries_.size(); }
  // Calls the callbacks registered when the raise began, in order; one removed meanwhile is skipped.
  // Gives the number called.
  int Raise(Host& host, const std::vector<HostValue>& args = {});

 private:
  std::vector<std::pair<std::shared_ptr<Handle>, FunctorPtr>> entries_;
  int next_id_ = 1;
};

}  // namespace shipdata::host
