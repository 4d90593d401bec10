// The cutscene reader on any text: it reads or reports, never crashes or hangs, and its line finder copes
// with a text that is not the one the value came from.
#include <cstdint>
#include <string_view>

#include "data/cutscene.h"
#include "dataset/parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace shipdata;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  data::ReadCutscene(text, "fuzz");
  // A value whose first key is at fault, so the error's line is searched for in the fuzzed text.
  static const dataset::Value bad = dataset::ParseExpression("{Duration = \"x\"}", "fixed").value;
  data::BuildCutscene(bad, "fuzz", text);
  return 0;
}
