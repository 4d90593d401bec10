/*
 * Keeps the bank as a sparse map from slot to text and resolves hash collisions by linear probing.
 * addStringToBank picks the slot, and TextRef and ParseTextRef convert it to and from the text
 * stored in a dataset.
 */
#include "desk/string_bank.h"

#include <algorithm>

#include "text/hash.h"

namespace shipdata::desk {

std::uint32_t hashString(std::string_view text) { return static_cast<std::uint32_t>(text::BankHash(text)); }

std::optional<std::uint32_t> addStringToBank(StringBank& bank, std::string_view text, bool* existed) {
  std::uint32_t slot = hashString(text);
  // One round of the table at most. Stopping at the first free slot relies on slots never being
  // emptied: a gap would hide a text stored beyond it, which would then be stored twice.
  for (std::uint32_t probes = 0; probes < StringBank::MaxStringBankBinSize; ++probes) {
    const std::string* held = bank.Find(slot);
    if (!held) {
      bank.Set(slot, std::string(text));
      if (existed) *existed = false;
      return slot;
    }
    if (*held == text) {
      if (existed) *existed = true;
      return slot;
    }
    slot = (slot + 1) % StringBank::MaxStringBankBinSize;
  }
  return std::nullopt;
}

const std::string* StringBank::Find(std::uint32_t slot) const {
  auto it = slots_.find(slot);
  return it == slots_.end() ? nullptr : &it->second;
}

void StringBank::Set(std::uint32_t slot, std::string text) { slots_.insert_or_assign(slot, std::move(text)); }

// The pointers refer to texts inside the map, so the result must not outlive the bank.
std::vector<std::pair<std::uint32_t, const std::string*>> StringBank::Sorted() const {
  std::vector<std::pair<std::uint32_t, const std::string*>> out;
  out.reserve(slots_.size());
  for (const auto& [slot, text] : slots_) out.emplace_back(slot, &text);
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return out;
}

std::string TextRef(std::uint32_t slot) { return "@" + std::to_string(slot); }

std::optional<std::uint32_t> ParseTextRef(std::string_view text) {
  // Seven characters are "@" and six digits, enough for the highest slot, 524287; the limit also
  // keeps the sum below from overflowing.
  if (text.size() < 2 || text.size() > 7 || text[0] != '@') return std::nullopt;
  std::uint32_t slot = 0;
  for (char c : text.substr(1)) {
    if (c < '0' || c > '9') return std::nullopt;
    slot = slot * 10 + static_cast<std::uint32_t>(c - '0');
  }
  if (slot >= StringBank::MaxStringBankBinSize) return std::nullopt;
  // "@007" is not a text the pass writes; only the canonical digits name a slot.
  if (TextRef(slot) != text) return std::nullopt;
  return slot;
}

}  // namespace shipdata::desk
