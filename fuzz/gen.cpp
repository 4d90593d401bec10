// Reader classes, trims and walks of arbitrary dataset chunks: nothing crashes, a class always closes with
// its last line, and a rewrite read back and trimmed again gives the same text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/console.h"
#include "dataset/parser.h"
#include "dataset/serializer.h"
#include "desk/csharp_gen.h"
#include "desk/trim.h"
#include "desk/walk.h"
#include "text/pattern.h"

namespace {

// The VM folds equal constants of one chunk into one, and 0 equals -0: every zero of a text read back takes
// the sign of the first zero written, so a text holding the value -0 need not read back to itself.
bool HoldsNegativeZero(const shipdata::dataset::Value& v, int depth = 0) {
  if (v.is_number()) return v.as_number() == 0 && std::signbit(v.as_number());
  if (!v.is_table() || depth > 64) return false;
  for (const auto& x : v.as_table()->array())
    if (HoldsNegativeZero(x, depth + 1)) return true;
  for (const auto& [k, x] : v.as_table()->entries())
    if (HoldsNegativeZero(x, depth + 1)) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace shipdata;
  if (size < 1) return 0;
  const std::uint8_t flags = data[0];
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  dataset::ParseResult parsed = dataset::ParseChunk(text, "fuzz");
  if (parsed.status != dataset::ParseStatus::Ok || !parsed.value.is_table()) return 0;
  dataset::Value ds = parsed.value;
  ds.as_table()->set(dataset::Value("__name"), dataset::Value("fuzz_set"));

  Console console = Console::Capturing();
  desk::CSharpDefineOptions o;
  o.containId = flags & 1;
  o.needCache = flags & 2;
  o.gcCache = flags & 4;
  if (flags & 8) o.nameKey = "name";
  if (flags & 16) o.sweepInterval = dataset::Value("30");
  if (auto cls = desk::RenderReaderClass(ds, o, console)) {
    const std::string tail = "}\n//EOF\n";
    if (cls->text.size() < tail.size() || cls->text.compare(cls->text.size() - tail.size(), tail.size(), tail) != 0)
      __builtin_trap();
  }

  desk::WalkDataset(ds, nullptr, console);

  const desk::ExcludeKeys columns{"a", "name", 1};
  const dataset::Value trimmed = desk::TrimDataset(ds, &columns);
  const std::string once = dataset::SerializeTable(trimmed);
  dataset::ParseResult back = dataset::ParseExpression(once, "rewrite");
  if (back.status != dataset::ParseStatus::Ok) __builtin_trap();
  if (!HoldsNegativeZero(trimmed) && dataset::SerializeTable(desk::TrimDataset(back.value, &columns)) != once)
    __builtin_trap();

  const desk::ExcludeKeys languages{"@%a+.*_(cht)$", "@%a+.*_(kor)$", "@%a+.*_(eng)$"};
  try {
    desk::TrimDataset(ds, &languages);
  } catch (const text::PatternError&) {
    __builtin_trap();
  }
  return 0;
}
