// clienthost: runs the script layer of a client root in the stand-in host.
#include <string>
#include <vector>

#include "common/console.h"
#include "host/client_host.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  shipdata::Console console;
  return shipdata::host::RunClientHost(args, console);
}
