// What every desk tool runs against: the client's folders and the console. Tests build one on a temporary
// client tree with a capturing console.
#pragma once

#include "common/console.h"
#include "desk/root.h"

namespace shipdata::desk {

struct DeskContext {
  ClientFolders folders;
  Console* console = nullptr;

  Console& out() const { return *console; }
};

}  // namespace shipdata::desk
