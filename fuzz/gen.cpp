// Reader classes, trims and walks of arbitrary dataset chunks: nothing crashes, a class always closes with
// its last line, and a rewrite read back and trimmed again gives the same text.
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
  const std::string once = dataset::SerializeTable(desk::TrimDataset(ds, &columns));
  dataset::ParseResult back = dataset::ParseExpression(once, "rewrite");
  if (back.status != dataset::ParseStatus::Ok) __builtin_trap();
  if (dataset::SerializeTable(desk::TrimDataset(back.value, &columns)) != once) __builtin_trap();

  const desk::ExcludeKeys languages{"@%a+.*_(cht)$", "@%a+.*_(kor)$", "@%a+.*_(eng)$"};
  try {
    desk::TrimDataset(ds, &languages);
  } catch (const text::PatternError&) {
    __builtin_trap();
  }
  return 0;
}
