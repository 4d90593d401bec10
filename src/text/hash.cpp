#include "text/hash.h"

namespace shipdata::text {

namespace {

// Both steps stay exact in 64 bits: v < 2^31 and c < 2^8, so v + c*193951 < 2^32 and the product with
// 399283 (< 2^19) stays below 2^51.
template <typename Reduce>
std::uint64_t Fold(std::string_view bytes, Reduce reduce) {
  std::uint64_t v = 0;
  for (unsigned char c : bytes) {
    v = reduce(v + static_cast<std::uint64_t>(c) * 193951u);
    v = reduce(v * 399283u);
  }
  return v;
}

}  // namespace

std::uint64_t StringHash(std::string_view bytes, std::uint64_t modulus) {
  // The two faces' moduli are constants here, so the remainder needs no division.
  if (modulus == kBankModulus) return Fold(bytes, [](std::uint64_t x) { return x % kBankModulus; });
  if (modulus == kSignatureModulus) return Fold(bytes, [](std::uint64_t x) { return x % kSignatureModulus; });
  return Fold(bytes, [modulus](std::uint64_t x) { return x % modulus; });
}

}  // namespace shipdata::text
