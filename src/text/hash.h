// The string hash shared by the string bank and the protocol signatures: one function of bytes and modulus.
#pragma once

#include <cstdint>
#include <string_view>

namespace shipdata::text {

std::uint64_t StringHash(std::string_view bytes, std::uint64_t modulus);

inline constexpr std::uint64_t kBankModulus = 524288;
inline constexpr std::uint64_t kSignatureModulus = 2147483647;

// Home slot of a text in the string bank.
inline std::uint64_t BankHash(std::string_view bytes) { return StringHash(bytes, kBankModulus); }
// Signature of a message definition text.
inline std::uint64_t SignatureHash(std::string_view bytes) { return StringHash(bytes, kSignatureModulus); }

}  // namespace shipdata::text
