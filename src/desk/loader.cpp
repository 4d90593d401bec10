#include "desk/loader.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>

#include "common/files.h"
#include "dataset/parser.h"
#include "desk/dataset_source.h"
#include "lua/bridge.h"
#include "lua/vm.h"

namespace shipdata::desk {

namespace {

using dataset::Table;
using dataset::TableRef;
using dataset::Value;

bool IsDataset(const TableRef& table) { return table->get(Value("__name")).is_text(); }

}  // namespace

DatasetLoader::DatasetLoader(const DeskContext& context) : context_(context) {}

DatasetLoader::~DatasetLoader() = default;

void DatasetLoader::Fail(const std::string& message) {
  context_.out().print(message);
  throw LoadError(message);
}

lua_State* DatasetLoader::Vm() {
  if (vm_) return vm_->get();
  vm_ = std::make_unique<lua::State>(context_.console);
  lua_State* L = vm_->get();
  lua::StackGuard guard(L);
  const ClientFolders& f = context_.folders;
  lua_getglobal(L, "package");
  lua_getfield(L, -1, "path");
  std::string path = lua_isstring(L, -1) ? lua_tostring(L, -1) : "";
  lua_pop(L, 1);
  path += ";" + f.database_root + "/?" + std::string(kScriptExtension) + ";" + f.lua_root + "/?" +
          std::string(kScriptExtension);
  lua_pushlstring(L, path.data(), path.size());
  lua_setfield(L, -2, "path");
  // A chunk that requires DatabaseTool finds the same folders from the command line.
  lua_createtable(L, 2, 0);
  lua_pushlstring(L, f.root.data(), f.root.size());
  lua_rawseti(L, -2, 1);
  lua_pushlstring(L, f.area.data(), f.area.size());
  lua_rawseti(L, -2, 2);
  lua_setglobal(L, "arg");
  return L;
}

TableRef DatasetLoader::Load(std::string_view name) {
  if (!database_) {
    database_ = Table::Make();
    database_->set(Value("loaded"), Value(Table::Make()));
  }
  TableRef loaded = database_->get(Value("loaded")).as_table();
  if (const Value& hit = loaded->get(name); hit.is_table()) return hit.as_table();

  if (std::string problem = DatasetNameProblem(name); !problem.empty()) Fail(problem);
  const std::string path_name = PathNameOf(name);
  const std::vector<std::string> parts = PathParts(path_name);
  if (parts.front() == "loaded") Fail(LoadedNameMessage(name));
  {
    TableRef at = database_;
    std::string prefix;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
      prefix += (i ? "." : "") + parts[i];
      const Value& entry = at->get(Value(parts[i]));
      if (entry.is_nil()) break;
      if (!entry.is_table() || IsDataset(entry.as_table())) Fail(NestedInDatasetMessage(name, prefix));
      at = entry.as_table();
    }
  }

  Console& console = context_.out();
  CheckNameCase(listing_, context_.folders.database_root, path_name, console);
  std::string error;
  std::optional<DatasetSource> source = ReadDatasetSource(context_.folders, path_name, console, &error);
  if (!source) throw LoadError(error);

  Value value;
  bool as_code = false;
  dataset::ParseResult parsed;
  if (auto early = prefetched_.find(source->path); early != prefetched_.end()) {
    if (early->second.text == source->text) parsed = std::move(early->second.parsed);
    else parsed = dataset::ParseChunk(source->text, source->path);
    prefetched_.erase(early);
  } else {
    parsed = dataset::ParseChunk(source->text, source->path);
  }
  if (parsed.status == dataset::ParseStatus::Ok) {
    console.print(source->path);
    value = std::move(parsed.value);
  } else {
    // The parser declines code, and the VM has the last word on what compiles.
    lua_State* L = Vm();
    lua::StackGuard guard(L);
    std::string chunkname = "@" + source->path;
    if (luaL_loadbuffer(L, source->text.data(), source->text.size(), chunkname.c_str()) != 0) {
      std::string message = parsed.status == dataset::ParseStatus::Error ? parsed.error : WithWholePath(lua_tostring(L, -1), source->path);
      PrintLoadFailure(source->path, message, console);
      throw LoadError(message);
    }
    console.print(source->path);
    if (!lua::ProtectedCall(L, 0, 1, &error)) Fail(WithWholePath(error, source->path));
    value = lua::ToValue(L, -1);
    as_code = true;
  }

  if (!value.is_table()) Fail(NoTableMessage(source->path, dataset::KindName(value.kind())));
  TableRef dataset = value.as_table();
  ReportReservedKeys(dataset->has(Value("__name")), dataset->has(Value("__sourcefile")), console);
  dataset->set(Value("__name"), Value(name));
  dataset->set(Value("__sourcefile"), Value(source->path));

  TableRef at = database_;
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    const Value& entry = at->get(Value(parts[i]));
    if (entry.is_table()) {
      at = entry.as_table();
    } else {
      TableRef space = Table::Make();
      at->set(Value(parts[i]), Value(space));
      at = space;
    }
  }
  at->set(Value(parts.back()), Value(dataset));
  console.print(LoadedLine(name));
  loaded->set(name, Value(dataset));
  if (as_code)
    ran_as_code_.insert(std::string(name));
  else
    ran_as_code_.erase(std::string(name));
  return dataset;
}

void DatasetLoader::Prefetch(const std::vector<std::string>& names, unsigned threads) {
  std::vector<std::string> paths;
  for (const std::string& name : names) {
    if (Loaded(name) || !DatasetNameProblem(name).empty()) continue;
    if (std::optional<std::string> path = LocateDatasetFile(context_.folders, PathNameOf(name)))
      if (!prefetched_.count(*path)) paths.push_back(std::move(*path));
  }
  std::sort(paths.begin(), paths.end());
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());

  std::vector<Prefetched> done(paths.size());
  std::vector<char> read(paths.size(), 0);
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i; (i = next++) < paths.size();) {
      std::optional<std::string> text = ReadFile(paths[i]);
      if (!text) continue;
      done[i].parsed = dataset::ParseChunk(*text, paths[i]);
      done[i].text = std::move(*text);
      read[i] = 1;
    }
  };
  if (threads == 0) threads = std::min(8u, std::max(1u, std::thread::hardware_concurrency()));
  threads = static_cast<unsigned>(std::min<std::size_t>(threads, paths.size()));
  std::vector<std::thread> workers;
  for (unsigned t = 1; t < threads; ++t) workers.emplace_back(work);
  work();
  for (std::thread& w : workers) w.join();
  for (std::size_t i = 0; i < paths.size(); ++i)
    if (read[i]) prefetched_.emplace(std::move(paths[i]), std::move(done[i]));
}

void DatasetLoader::Unload(std::string_view name) {
  if (!database_) return;
  TableRef loaded = database_->get(Value("loaded")).as_table();
  if (!loaded->has(name)) return;
  context_.out().print(UnloadLine(name));
  loaded->set(name, Value());
}

void DatasetLoader::Reload(std::string_view name) {
  Unload(name);
  Load(name);
}

void DatasetLoader::UnloadAll() {
  database_.reset();
  ran_as_code_.clear();
}

TableRef DatasetLoader::Loaded(std::string_view name) const {
  if (!database_) return nullptr;
  const Value& hit = database_->get(Value("loaded")).as_table()->get(name);
  return hit.is_table() ? hit.as_table() : nullptr;
}

}  // namespace shipdata::desk
