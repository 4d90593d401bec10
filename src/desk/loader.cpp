#include "desk/loader.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <filesystem>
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

  // The parse of a file read ahead, and what the preparation made of it.
  struct Early {
    dataset::ParseResult parsed;
    bool marked = false;  // the table carries the fields a load sets, under `name`
    bool had_name = false, had_source = false;  // whether the file itself set them
    std::string name;
    std::shared_ptr<void> prepared;
  };

  // Each file with the name whose load it is read for, in the order of the loads. A large file is started
  // earlier than its place, by one place per kBytesPerPlace of its size, so its load rarely waits for it;
  // the order of the loads themselves does not change.
  void Add(std::vector<std::pair<std::string, std::string>> files, unsigned threads, Preparation prepare) {
    threads = static_cast<unsigned>(std::min<std::size_t>(threads, files.size()));
    constexpr double kBytesPerPlace = 32 * 1024;
    std::vector<std::pair<double, std::size_t>> starts;
    for (std::size_t i = 0; i < files.size(); ++i) {
      std::error_code ec;
      std::uintmax_t size = std::filesystem::file_size(files[i].second, ec);
      starts.emplace_back(static_cast<double>(i) - (ec ? 0.0 : static_cast<double>(size) / kBytesPerPlace), i);
    }
    std::stable_sort(starts.begin(), starts.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    {
      std::lock_guard<std::mutex> lock(mutex_);
      for (const auto& start : starts) {
        auto& [name, path] = files[start.second];
        pending_[path].push_back(jobs_.size());
        Job& job = jobs_.emplace_back();
        job.path = std::move(path);
        job.early.name = std::move(name);
        job.prepare = prepare;
      }
    }
    for (unsigned t = 0; t < threads; ++t) workers_.emplace_back([this] { Work(); });
  }

  // The parse for a load of `path` that read `text`, or nullopt: none queued, none started yet (the load
  // is as quick parsing itself), or the file held other text when it was read ahead.
  std::optional<Early> Take(const std::string& path, const std::string& text) {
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
    std::optional<Early> early;
    if (job.read && job.text == text) early = std::move(job.early);
    job.text = std::string();
    job.early = Early();
    return early;
  }

 private:
  enum class State { Queued, Running, Done, Taken };
  struct Job {
    std::string path;
    State state = State::Queued;
    bool read = false;
    std::string text;
    Early early;
    Preparation prepare;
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
      // The job's name, path and preparation stay as queued while it runs.
      std::optional<std::string> text = ReadFile(job->path);
      Early early;
      early.name = job->early.name;
      bool read = false;
      if (text) {
        try {
          early.parsed = dataset::ParseChunk(*text, job->path);
          read = true;
        } catch (const std::exception&) {
          // The load parses the file itself and meets the fault there.
        }
      }
      if (read && job->prepare) Prepare(early, job->path, job->prepare);
      {
        std::lock_guard<std::mutex> lock(mutex_);
        job->read = read;
        if (read) {
          job->text = std::move(*text);
          job->early = std::move(early);
        }
        job->state = State::Done;
      }
      finished_.notify_all();
    }
  }

  // Sets the fields a load sets, as it would set them, and hands the table to the preparation.
  static void Prepare(Early& early, const std::string& path, const Preparation& prepare) {
    if (early.parsed.status != dataset::ParseStatus::Ok || !early.parsed.value.is_table()) return;
    const TableRef& table = early.parsed.value.as_table();
    try {
      early.had_name = table->has(Value("__name"));
      early.had_source = table->has(Value("__sourcefile"));
      table->set(Value("__name"), Value(early.name));
      table->set(Value("__sourcefile"), Value(path));
      early.marked = true;
      early.prepared = prepare(early.name, table);
    } catch (const std::exception&) {
      early.prepared = nullptr;  // the caller does the work itself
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
  std::optional<ReadAhead::Early> early;
  if (read_ahead_) early = read_ahead_->Take(source->path, source->text);
  if (auto known = expected_.find(source->path); known != expected_.end()) {
    if (known->second.bytes == source->text) {
      early.emplace();
      early->parsed.status = dataset::ParseStatus::Ok;
      early->parsed.value = std::move(known->second.value);
    }
    expected_.erase(known);
  }
  dataset::ParseResult parsed = early ? std::move(early->parsed) : dataset::ParseChunk(source->text, source->path);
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
  // A table read ahead carries the fields already; the report is about the file's own.
  bool marked = early && early->marked && !as_code;
  ReportReservedKeys(marked ? early->had_name : dataset->has(Value("__name")),
                     marked ? early->had_source : dataset->has(Value("__sourcefile")), console);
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
  if (marked && early->prepared && early->name == name)
    prepared_.insert_or_assign(std::string(name), Prepared{dataset, std::move(early->prepared)});
  else if (auto stale = prepared_.find(name); stale != prepared_.end())
    prepared_.erase(stale);
  if (as_code)
    ran_as_code_.insert(std::string(name));
  else
    ran_as_code_.erase(std::string(name));
  return dataset;
}

void DatasetLoader::Prefetch(const std::vector<std::string>& names, unsigned threads, Preparation prepare) {
  std::vector<std::pair<std::string, std::string>> files;
  for (const std::string& name : names) {
    if (Loaded(name) || !DatasetNameProblem(name).empty()) continue;
    if (std::optional<std::string> path = LocateDatasetFile(context_.folders, PathNameOf(name)))
      files.emplace_back(name, std::move(*path));
  }
  if (files.empty()) return;
  if (threads == 0) threads = std::min(8u, std::max(1u, std::thread::hardware_concurrency()));
  if (!read_ahead_) read_ahead_ = std::make_unique<ReadAhead>();
  read_ahead_->Add(std::move(files), threads, std::move(prepare));
}

std::shared_ptr<void> DatasetLoader::TakePrepared(std::string_view name, const Table* dataset) {
  auto entry = prepared_.find(name);
  if (entry == prepared_.end() || entry->second.dataset.get() != dataset) return nullptr;
  std::shared_ptr<void> value = std::move(entry->second.value);
  prepared_.erase(entry);
  return value;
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
  prepared_.clear();
}

TableRef DatasetLoader::Loaded(std::string_view name) const {
  if (!database_) return nullptr;
  const Value& hit = database_->get(Value("loaded")).as_table()->get(name);
  return hit.is_table() ? hit.as_table() : nullptr;
}

}  // namespace shipdata::desk
