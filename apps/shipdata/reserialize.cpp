// shipdata reserialize: every dataset of the area loaded through the desk loader and written back in the
// tool layout. All files are loaded before any is written, so a file that fails to load changes nothing.
#include <memory>
#include <string>
#include <vector>

#include "command.h"
#include "common/files.h"
#include "dataset/serializer.h"
#include "desk/dataset_source.h"
#include "desk/loader.h"
#include "desk/trim.h"

namespace shipdata::app {

namespace {

// The dataset name of a file listed under the dataset folder ("a/b.lua" is a.b); "" when the file is no
// dataset file, and `problem` set (naming the file) when it is one whose name cannot be loaded back as the
// same file or written back in the tool layout.
std::string DatasetNameOfFile(const std::string& folder, const std::string& relative, std::string* problem) {
  std::string_view ext = desk::kScriptExtension;
  if (relative.size() <= ext.size() || !std::string_view(relative).ends_with(ext)) return {};
  std::string stem = relative.substr(0, relative.size() - ext.size());
  std::string name = stem;
  for (char& c : name)
    if (c == '/') c = '.';
  const std::string path = folder + "/" + relative;
  *problem = desk::DatasetNameProblem(name);
  if (problem->empty() && stem.find('.') != std::string::npos)
    *problem = "cannot load dataset \"" + name + "\": a \".\" in the file name reads as a sub-folder";
  if (!problem->empty()) *problem = path + ": " + *problem;
  // The file's name is the variable of its first line; one that is no plain name would not read back.
  if (problem->empty()) *problem = desk::PlainNameProblem(desk::PathParts(stem).back(), path);
  return problem->empty() ? name : std::string();
}

}  // namespace

int RunReserialize(const Invocation& invocation) {
  AreaLock lock;
  if (int code = CheckArea(invocation, desk::RootVariant::DatabaseTool, &lock); code != kExitOk) return code;
  desk::DeskContext context = DiscoverContext(desk::RootVariant::DatabaseTool, invocation);
  Console& console = context.out();
  desk::DatasetLoader loader(context);

  std::vector<std::string> names;
  bool unnamed = false;
  for (const std::string& relative : ListFilesRecursive(context.folders.database_root)) {
    std::string problem;
    std::string name = DatasetNameOfFile(context.folders.database_root, relative, &problem);
    if (!name.empty()) names.push_back(name);
    if (!problem.empty()) {
      console.print(problem);
      unnamed = true;
    }
  }
  if (unnamed) return kExitFailure;
  if (names.empty()) {
    ReportError(invocation, "no dataset files in " + context.folders.database_root);
    return kExitFailure;
  }
  loader.Prefetch(names);
  for (const std::string& name : names) loader.Load(name);

  // Every text is made, and every target checked, before the first file is written.
  int unchanged = 0, code = 0;
  std::vector<std::pair<std::string, std::string>> writes;  // path, text
  for (const std::string& name : names) {
    if (loader.RanAsCode(name)) {
      ++code;
      continue;
    }
    dataset::TableRef table = loader.Loaded(name);
    std::string path = table->get(dataset::Value("__sourcefile")).as_text();
    // The reserved keys are the loader's, not the file's.
    dataset::TableRef records = dataset::Table::Make();
    *records = *table;
    records->set(dataset::Value("__name"), dataset::Value());
    records->set(dataset::Value("__sourcefile"), dataset::Value());
    std::string local_name = desk::PathParts(desk::PathNameOf(name)).back();
    std::string text = ToCrLf(dataset::DatasetFileText(local_name, dataset::Value(records)));
    std::optional<std::string> old = ReadFile(path);
    if (old && *old == text) {
      ++unchanged;
      continue;
    }
    if (std::string problem = ReadOnlyProblem(path); !problem.empty()) {
      console.print(problem);
      return kExitFailure;
    }
    writes.emplace_back(std::move(path), std::move(text));
  }
  for (const auto& [path, text] : writes) {
    std::string error;
    if (!WriteFileAtomic(path, text, &error)) {
      console.print(error);
      return kExitFailure;
    }
  }
  const std::size_t written = writes.size();
  console.print("reserialize: " + std::to_string(written) + " written, " + std::to_string(unchanged) +
                " unchanged, " + std::to_string(code) + " holding code left as they are");
  return kExitOk;
}

}  // namespace shipdata::app
