// Writes the synthetic client tree for benchmarks and manual runs: write_synthetic_client ROOT [AREA] [SEED]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "synthetic_client.h"

// Turns the arguments into one WriteSyntheticClient call and its outcome into an exit code: 0
// after writing or `--help`, 1 for a missing ROOT or an exception.
int main(int argc, char** argv) {
  if (argc < 2 || std::strcmp(argv[1], "--help") == 0) {
    std::printf("usage: %s ROOT [AREA] [SEED]\n"
                "Writes about 200 synthetic dataset files (30 MB) under ROOT/Assets/Shipdata/Database/AREA.\n",
                argv[0]);
    return argc < 2 ? 1 : 0;
  }
  std::string area = argc > 2 ? argv[2] : "CHS";
  // Text that doesn't start with a number gives seed 0, while leaving the argument out gives 1.
  auto seed = static_cast<std::uint32_t>(argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 1);
  try {
    std::size_t total = shipdata::bench::WriteSyntheticClient(argv[1], area, seed);
    std::printf("wrote %zu bytes under %s\n", total, argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "write_synthetic_client: %s\n", e.what());
    return 1;
  }
  return 0;
}
