// The CSV codec on a string bank of 200,000 rows and the string hash on 10 MB, each measured three ways
// side by side where scripts use it: the C++ core, the `std.csv` module called from a script, and the same
// algorithm written as a plain script module (the form the codec has when written in the VM's language).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "common/console.h"
#include "lua/vm.h"
#include "text/csv.h"
#include "text/hash.h"

namespace {

namespace fs = std::filesystem;
using namespace shipdata;

// Inputs are built outside the timed loops, from fixed seeds in BankRows and HashInput, so the C++
// and script variants of a measurement do the same work. The script variants go through
// ScriptSide, where short chunks run by Run pass data to each other in VM globals such as `file`,
// `rows` and `slot`. C++ writes the bank file before a script reads it. The script load and hash
// check their last result after the loop, and the Folder is removed when the benchmark function
// returns.
constexpr int kRows = 200000;
constexpr std::size_t kHashBytes = 10 * 1024 * 1024;

// The codec and the hash as a script module, written from the file form's rules.
const char kScriptCodec[] = R"lua(
local M = {}
local escapes = { ["\n"] = "\\n", ["\t"] = "\\t", ["\r"] = "\\r", ["\a"] = "\\a", ["\b"] = "\\b",
                  ["\v"] = "\\v", ["\f"] = "\\f" }
local function escapeCell(v)
  if type(v) == "number" then return tostring(v) end
  if v == "" then return '""' end
  if v:find('[,"]') then v = '"' .. v:gsub('"', '""') .. '"' end
  return (v:gsub("[\n\t\r\a\b\v\f]", escapes))
end
function M.save(fn, t, utf8)
  local f = io.open(fn, "wb")
  if not f then return end
  if utf8 then f:write("\239\187\191") end
  local i = 1
  while t[i] ~= nil do
    if i > 1 then f:write("\n") end
    local cells, j = {}, 1
    while t[i][j] ~= nil do
      local v = t[i][j]
      if type(v) == "number" or type(v) == "string" then cells[#cells + 1] = escapeCell(v) end
      j = j + 1
    end
    f:write(table.concat(cells, ","))
    i = i + 1
  end
  f:close()
end
local letters = { n = "\n", t = "\t", r = "\r", a = "\a", b = "\b", v = "\v", f = "\f" }
local function cellValue(s)
  s = s:gsub("\\([ntrabvf])", letters)
  return tonumber(s) or s
end
local function readLine(s)
  s = s .. ","
  local t, pos = {}, 1
  repeat
    if s:sub(pos, pos) == '"' then
      local i, c = pos, nil
      repeat
        local _
        _, i, c = s:find('"("?)', i + 1)
      until c ~= '"'
      if not i then error('unmatched "') end
      t[#t + 1] = cellValue((s:sub(pos + 1, i - 1):gsub('""', '"')))
      pos = s:find(",", i, true) + 1
    else
      local n = s:find(",", pos, true)
      t[#t + 1] = cellValue(s:sub(pos, n - 1))
      pos = n + 1
    end
  until pos > #s
  return t
end
function M.load(fn, utf8)
  local f = io.open(fn, "rb")
  if not f then return {} end
  local data = f:read("*a")
  f:close()
  if #data < 3 then return {} end
  if utf8 then
    if data:sub(1, 3) ~= "\239\187\191" then error("not a valid uf8 file!") end
    data = data:sub(4)
  end
  local rows = {}
  for line in (data .. "\n"):gmatch("([^\n]*)\n") do
    if line:find("^[ \t\r\v\f]*$") then break end
    rows[#rows + 1] = readLine(line)
  end
  return rows
end
function M.hash(s, m)
  local v = 0
  for i = 1, #s do
    v = (v + s:byte(i) * 193951) % m
    v = (v * 399283) % m
  end
  return v
end
return M
)lua";

// A bank as the localization pass writes it: slot and display text, some texts needing quotes or escapes.
std::vector<text::CsvRow> BankRows() {
  std::mt19937 rng(4242);
  const char* const words[] = {"\xE5\x89\x91", "\xE7\x9B\xBE", "\xE9\xBE\x99", "sword", "of", "the", "\xED\x95\x9C",
                               ",", "\"", "\n", " "};
  std::vector<text::CsvRow> rows;
  rows.reserve(kRows);
  for (int slot = 0; slot < kRows; ++slot) {
    // The leading "t" keeps a text from being empty or reading back as a number, whatever words
    // follow.
    std::string t = "t";
    // Adds 2 to 9 words: a draw with remainder 7 gives 2 + 7 = 9. The comma, quote and newline
    // among them exercise the quoting and escaping paths.
    for (int w = 2 + static_cast<int>(rng() % 8); w > 0; --w) t += words[rng() % std::size(words)];
    rows.push_back({dataset::Value(static_cast<double>(slot)), dataset::Value(std::move(t))});
  }
  return rows;
}

// The process id in the name keeps benchmark runs going on at the same time out of each other's
// files.
struct Folder {
  Folder() : path(fs::temp_directory_path() / ("shipdata_bench_text_" + std::to_string(::getpid()))) {
    fs::create_directories(path);
  }
  ~Folder() {
    // The overload taking an error code is used because an exception leaving a destructor would
    // end the process.
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path path;
};

// A VM holding `rows` (the bank as a script table), `csv` (the module) and `ref` (the script codec).
struct ScriptSide {
  // Must stay declared before `vm`, which holds a pointer to it: members are destroyed in reverse
  // order, so the console outlives the VM.
  Console console = Console::Capturing();
  lua::State vm{&console};
  explicit ScriptSide(const fs::path& file) {
    luaL_dostring(vm, "csv = require 'std.csv'");
    // Loading only pushes the compiled chunk; the call runs it and leaves its module table, which
    // lua_setglobal pops into `ref`.
    luaL_loadstring(vm, kScriptCodec);
    lua_call(vm, 0, 1);
    lua_setglobal(vm, "ref");
    lua_pushstring(vm, file.string().c_str());
    lua_setglobal(vm, "file");
  }
  void Run(benchmark::State& state, const char* code) {
    // The chunk is compiled on each call, so a timed loop includes that small cost. A compile
    // error and a runtime error both leave their message on top of the stack, and it is popped
    // only after it has been reported.
    if (luaL_loadstring(vm, code) != 0 || lua_pcall(vm, 0, 0, 0) != 0) {
      state.SkipWithError(lua_tostring(vm, -1));
      lua_pop(vm, 1);
    }
  }
};

void BM_CsvSave_Cpp(benchmark::State& state) {
  Folder dir;
  const std::vector<text::CsvRow> rows = BankRows();
  for (auto _ : state) text::SaveCsv(dir.path / "bank.csv", rows, true);
  state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_CsvLoad_Cpp(benchmark::State& state) {
  Folder dir;
  text::SaveCsv(dir.path / "bank.csv", BankRows(), true);
  // The loaded rows are a temporary, so freeing them is part of the measured time.
  for (auto _ : state) benchmark::DoNotOptimize(text::LoadCsv(dir.path / "bank.csv", true));
  state.SetItemsProcessed(state.iterations() * kRows);
}

void ScriptSave(benchmark::State& state, const char* call) {
  Folder dir;
  ScriptSide side(dir.path / "bank.csv");
  // The file has to exist before the next line loads it. Both script codecs then save a table that
  // came from the same `csv.load`, and the timed calls overwrite this file.
  text::SaveCsv(dir.path / "bank.csv", BankRows(), true);
  side.Run(state, "rows = csv.load(file, true)");
  for (auto _ : state) side.Run(state, call);
  state.SetItemsProcessed(state.iterations() * kRows);
}

void ScriptLoad(benchmark::State& state, const char* call) {
  Folder dir;
  ScriptSide side(dir.path / "bank.csv");
  text::SaveCsv(dir.path / "bank.csv", BankRows(), true);
  // `rows` keeps the previous table until the new load returns, so two banks can be alive at once,
  // and garbage collection falls partly inside the timed loop.
  for (auto _ : state) side.Run(state, call);
  // Guards against timing an empty load, since `ref.load` returns an empty table when the file
  // can't be opened. Slots count from 0 and script rows from 1, so row 7 holds slot 6. The literal
  // 200000 must change together with kRows.
  side.Run(state, "assert(#rows == 200000 and rows[7][1] == 6)");
  state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_CsvSave_Module(benchmark::State& state) { ScriptSave(state, "csv.save(file, rows, true)"); }
void BM_CsvSave_ScriptCodec(benchmark::State& state) { ScriptSave(state, "ref.save(file, rows, true)"); }
void BM_CsvLoad_Module(benchmark::State& state) { ScriptLoad(state, "rows = csv.load(file, true)"); }
void BM_CsvLoad_ScriptCodec(benchmark::State& state) { ScriptLoad(state, "rows = ref.load(file, true)"); }

std::string HashInput() {
  std::mt19937 rng(99);
  std::string s(kHashBytes, '\0');
  // Keeps the low byte of each draw, so zero bytes occur in the input too.
  for (char& c : s) c = static_cast<char>(rng());
  return s;
}

void BM_Hash10MB_Cpp(benchmark::State& state) {
  const std::string s = HashInput();
  for (auto _ : state) benchmark::DoNotOptimize(text::BankHash(s));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(s.size()));
}

void BM_Hash10MB_Script(benchmark::State& state) {
  Folder dir;
  // Only the constructor needs this path; the hash reads no file.
  ScriptSide side(dir.path / "unused");
  const std::string s = HashInput();
  // The length is passed explicitly because the input contains zero bytes, where lua_pushstring
  // would stop.
  lua_pushlstring(side.vm, s.data(), s.size());
  lua_setglobal(side.vm, "input");
  // With modulus 524288, a single byte 1 gives 193951 after the first step and 329517 after the
  // second. Intermediate products stay near 2.1e11 at most, so doubles hold them exactly.
  for (auto _ : state) side.Run(state, "slot = ref.hash(input, 524288)");
  lua_getglobal(side.vm, "slot");
  // The modulus in the chunk has to agree with BankHash, or the run is reported as failed.
  if (lua_tonumber(side.vm, -1) != static_cast<lua_Number>(text::BankHash(s))) state.SkipWithError("hash differs");
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(s.size()));
}

}  // namespace

// Variants of one operation are registered next to each other so that their times can be compared
// directly in the report.
BENCHMARK(BM_CsvSave_Cpp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CsvSave_Module)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CsvSave_ScriptCodec)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CsvLoad_Cpp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CsvLoad_Module)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CsvLoad_ScriptCodec)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Hash10MB_Cpp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Hash10MB_Script)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
