/*
 * Pins the string hashes to fixed values, so that a change in multipliers, modulus or byte
 * handling shows at once. BankHash and SignatureHash are checked on their own vectors, and
 * StringHash with a modulus chosen by the caller.
 */
#include "text/hash.h"

#include <gtest/gtest.h>

#include <string>

namespace shipdata::text {
namespace {

// The SignatureHash vectors use this type as well, so bank then holds a signature value.
struct HashCase {
  std::string text;
  std::uint64_t bank;
};

TEST(BankHash, Vectors) {
  const HashCase cases[] = {{"", 0}, {"a", 505869}, {"ab", 105297}, {"abc", 239370}};
  for (const HashCase& c : cases) EXPECT_EQ(BankHash(c.text), c.bank) << c.text;
}

TEST(BankHash, CollidingTextsShareAHomeSlot) {
  // Both texts fall on the same bank value, while the signature hash still tells them apart.
  EXPECT_EQ(BankHash("oj"), BankHash("da0"));
  EXPECT_NE(SignatureHash("oj"), SignatureHash("da0"));
}

TEST(BankHash, BytesAboveAsciiReadAsUnsigned) {
  // One byte 0xE4: (228*193951 mod 2^19) * 399283 mod 2^19, worked by hand.
  const std::uint64_t first = (228ull * 193951ull) % 524288ull;
  // 228 * 193951 = 44220828, which leaves 180636; the second step leaves 156692. Read as a signed
  // char the byte would be -28 instead.
  EXPECT_EQ(BankHash("\xE4"), (first * 399283ull) % 524288ull);
  EXPECT_LT(BankHash("\xFF\xFF\xFF\xFF"), kBankModulus);
}

TEST(SignatureHash, Vectors) {
  const HashCase cases[] = {
      {"", 0},
      {"a", 0x7abfc5b6},
      {"abc", 0x51b09b0},
      {"X = {fields=\"a,z\",}", 0x558196a7},
      {"X = {{fields=\"b,l\",},fields=\"a,$b,z1\",}", 0x619f8c98},
  };
  for (const HashCase& c : cases) EXPECT_EQ(SignatureHash(c.text), c.bank) << c.text;
  // Guards the escaped literal itself against a miscounted quote or brace.
  EXPECT_EQ(std::string("X = {{fields=\"b,l\",},fields=\"a,$b,z1\",}").size(), 39u);
}

TEST(StringHash, AnyModulus) {
  // "a" with modulus 1000: 97*193951 = 18813247 -> 247; 247*399283 = 98622901 -> 901.
  EXPECT_EQ(StringHash("a", 1000), 901u);
  EXPECT_EQ(StringHash("abc", kBankModulus), 239370u);
  EXPECT_EQ(StringHash("", 7), 0u);
}

TEST(SignatureHash, StaysBelowTheModulusForLongHighTexts) {
  EXPECT_LT(SignatureHash(std::string(100000, '\xFF')), kSignatureModulus);
}

}  // namespace
}  // namespace shipdata::text
