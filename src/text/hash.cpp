#include "text/hash.h"

namespace shipdata::text {

// Both steps stay exact in 64 bits: v < 2^31 and c < 2^8, so v + c*193951 < 2^32 and the product with
// 399283 (< 2^19) stays below 2^51.
std::uint64_t StringHash(std::string_view bytes, std::uint64_t modulus) {
  std::uint64_t v = 0;
  for (unsigned char c : bytes) {
    v = (v + static_cast<std::uint64_t>(c) * 193951u) % modulus;
    v = (v * 399283u) % modulus;
  }
  return v;
}

}  // namespace shipdata::text
