// Our pattern matcher against the VM's string.find and string.match on arbitrary patterns and subjects,
// and the pattern-taking string helpers for termination and safety.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "../tests/text/pattern_compare.h"
#include "common/console.h"
#include "lua/vm.h"
#include "text/pattern.h"
#include "text/strings.h"

namespace {

// The VM ends a pattern at a zero byte, and its search time grows with each repetition, so inputs keep
// to short zero-free patterns with few repetitions.
bool Comparable(std::string_view pattern, std::string_view subject) {
  if (pattern.size() > 24 || subject.size() > 48) return false;
  int repetitions = 0;
  for (char c : pattern) {
    if (c == '\0') return false;
    if (c == '*' || c == '+' || c == '-' || c == '?') ++repetitions;
  }
  return repetitions <= 4;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace shipdata;
  static Console console = Console::Capturing();
  static lua::State vm(&console);
  if (size < 1) return 0;
  // First byte: the start position; then the pattern up to a 0x01 byte, then the subject.
  const long long init = static_cast<long long>(data[0] % 20) - 6;
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::size_t cut = rest.find('\x01');
  const std::string_view pattern = rest.substr(0, cut);
  const std::string_view subject = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
  if (!Comparable(pattern, subject)) return 0;

  for (bool find : {true, false}) {
    const std::string ours = text::OurResult(subject, pattern, find, init);
    const std::string theirs = text::VmResult(vm, subject, pattern, find, init);
    if (ours != theirs) __builtin_trap();
  }
  try {
    (void)text::Count(subject, pattern);
    (void)text::EndsWith(subject, pattern);
    (void)text::Partition(subject, pattern);
    if (text::Split(subject, pattern).size() > subject.size() + 1) __builtin_trap();
  } catch (const text::PatternError&) {
  }
  console.clear();
  return 0;
}
