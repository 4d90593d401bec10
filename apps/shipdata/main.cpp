// shipdata: the desk tool chain, one subcommand per tool.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
    std::printf("usage: shipdata <command> [ROOT [AREA]]\n");
    return argc < 2 ? 2 : 0;
  }
  std::fprintf(stderr, "shipdata: unknown command '%s' (see shipdata --help)\n", argv[1]);
  return 2;
}
