// The string bank: a hashed table of display texts, 524288 slots, a text stored at most once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace shipdata::desk {

class StringBank {
 public:
  static constexpr std::uint32_t MaxStringBankBinSize = 524288;

  // The text at `slot`, or null.
  const std::string* Find(std::uint32_t slot) const;
  // Stores a text read from a saved bank (any earlier text at the slot is replaced).
  void Set(std::uint32_t slot, std::string text);

  std::size_t size() const { return slots_.size(); }
  bool empty() const { return slots_.empty(); }
  // Every entry, ascending by slot.
  std::vector<std::pair<std::uint32_t, const std::string*>> Sorted() const;

 private:
  std::unordered_map<std::uint32_t, std::string> slots_;
};

// The home slot of a text.
std::uint32_t hashString(std::string_view text);

// The slot of `text`, storing it at its home slot or the first free slot after it (wrapping from 524287
// to 0). `existed` tells whether the bank already held it. nullopt when the text is new and every slot
// holds another text.
std::optional<std::uint32_t> addStringToBank(StringBank& bank, std::string_view text, bool* existed = nullptr);

// "@" + slot, the text that replaces a banked display text in a dataset.
std::string TextRef(std::uint32_t slot);
// The slot a text of the form "@" + decimal digits names, if it is one (and below the bank size).
std::optional<std::uint32_t> ParseTextRef(std::string_view text);

}  // namespace shipdata::desk
