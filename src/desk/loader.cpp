#include "desk/loader.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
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

// The files queued by Prefetch and the threads that read and parse them. A file is parsed at most once per
// queued read; a load takes the oldest parse of its path that no load has taken.
class DatasetLoader::ReadAhead {
 public:
  ~ReadAhead() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    for (std::thread& worker : workers_) worker.join();
  }

  void Add(std::vector<std::string> paths, unsigned threads) {
    threads = static_cast<unsigned>(std::min<std::size_t>(threads, paths.size()));
    {
      std::lock_guard<std::mutex> lock(mutex_);
      for (std::string& path : paths) {
        pending_[path].push_back(jobs_.size());
        jobs_.emplace_back().path = std::move(path);
      }
    }
    for (unsigned t = 0; t < threads; ++t) workers_.emplace_back([this] { Work(); });
  }

  // The parse for a load of `path` that read `text`, or nullopt: none queued, none started yet (the load
  // is as quick parsing itself), or the file held other text when it was read ahead.
  std::optional<dataset::ParseResult> Take(const std::string& path, const std::string& text) {
    std::unique_lock<std::mutex> lock(mutex_);
    auto queued = pending_.find(path);
    if (queued == pending_.end()) return std::nullopt;
    Job& job = jobs_[queued->second.front()];
    queued->second.pop_front();
    if (queued->second.empty()) pending_.erase(queued);
    if (job.state == State::Queued) {
      job.state = State::Taken;
      return std::nullopt;
    }
    finished_.wait(lock, [&] { return job.state == State::Done; });
    job.state = State::Taken;
    std::optional<dataset::ParseResult> parsed;
    if (job.read && job.text == text) parsed = std::move(job.parsed);
    job.text = std::string();
    job.parsed = dataset::ParseResult();
    return parsed;
  }

 private:
  enum class State { Queued, Running, Done, Taken };
  struct Job {
    std::string path;
    State state = State::Queued;
    bool read = false;
    std::string text;
    dataset::ParseResult parsed;
  };

  void Work() {
    for (;;) {
      Job* job = nullptr;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        while (next_ < jobs_.size() && jobs_[next_].state != State::Queued) ++next_;
        if (stopping_ || next_ == jobs_.size()) return;
        job = &jobs_[next_++];
        job->state = State::Running;
      }
      std::optional<std::string> text = ReadFile(job->path);
      dataset::ParseResult parsed;
      bool read = false;
      if (text) {
        try {
          parsed = dataset::ParseChunk(*text, job->path);
          read = true;
        } catch (const std::exception&) {
          // The load parses the file itself and meets the fault there.
        }
      }
      {
        std::lock_guard<std::mutex> lock(mutex_);
        job->read = read;
        if (read) {
          job->text = std::move(*text);
          job->parsed = std::move(parsed);
        }
        job->state = State::Done;
      }
      finished_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable finished_;
  std::deque<Job> jobs_;  // a deque keeps each job in place while more are queued
  std::map<std::string, std::deque<std::size_t>> pending_;  // untaken jobs by path, oldest first
  std::size_t next_ = 0;  // no job before it is still queued
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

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
  std::optional<dataset::ParseResult> early;
  if (read_ahead_) early = read_ahead_->Take(source->path, source->text);
  if (auto known = expected_.find(source->path); known != expected_.end()) {
    if (known->second.bytes == source->text) {
      early.emplace();
      early->status = dataset::ParseStatus::Ok;
      early->value = std::move(known->second.value);
    }
    expected_.erase(known);
  }
  dataset::ParseResult parsed = early ? std::move(*early) : dataset::ParseChunk(source->text, source->path);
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
    if (!lua::ToValueProtected(L, -1, &value, &error)) Fail(source->path + ": the table it returned is " + error);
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
      paths.push_back(std::move(*path));
  }
  if (paths.empty()) return;
  if (threads == 0) threads = std::min(8u, std::max(1u, std::thread::hardware_concurrency()));
  if (!read_ahead_) read_ahead_ = std::make_unique<ReadAhead>();
  read_ahead_->Add(std::move(paths), threads);
}

void DatasetLoader::Expect(std::string path, std::string bytes, dataset::Value value) {
  expected_[std::move(path)] = Expected{std::move(bytes), std::move(value)};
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
