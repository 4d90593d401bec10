// shipdata localize: the localization pass over one area (display texts into the string bank, TextDef,
// help ids and the help list), or with --language the pass that keeps one language's columns.
#include <string>

#include "command.h"
#include "desk/localize_desk.h"

namespace shipdata::app {

int RunLocalize(const Invocation& invocation) {
  Invocation tool = invocation;
  tool.args.clear();
  bool tofile = true, from_table_file = true;
  std::string language;
  bool language_pass = false;
  for (std::size_t i = 0; i < invocation.args.size(); ++i) {
    const std::string& arg = invocation.args[i];
    if (arg == "--print")
      tofile = false;
    else if (arg == "--from-csv")
      from_table_file = false;
    else if (arg.starts_with("--language=")) {
      language = arg.substr(11);
      language_pass = true;
    }
    else if (arg.starts_with("--")) {
      ReportError(invocation, "unknown option " + arg);
      return kExitUsage;
    } else
      tool.args.push_back(arg);
  }
  // Printing only writes nothing, so it needs no lock (and leaves no lock file).
  AreaLock lock;
  if (int code = CheckArea(tool, desk::RootVariant::LocalizeDatabase, tofile ? &lock : nullptr); code != kExitOk)
    return code;
  desk::DeskContext context = DiscoverContext(desk::RootVariant::LocalizeDatabase, tool);
  desk::DatasetLoader loader(context);
  desk::LocalizeContext pass = desk::LocalizeContextOf(loader);
  desk::ReadAheadArea(loader, pass);
  if (!language_pass) return desk::ExportDatabaseLocalText(pass, tofile, from_table_file) ? kExitOk : kExitFailure;
  if (!desk::LocalizeDatabase(pass, language, tofile)) return kExitFailure;
  // The pass itself ignores a code it does not know; as a command that is a wrong command line.
  std::string code = language;
  for (char& c : code)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (desk::IsLanguageSupported(code)) return kExitOk;
  std::string codes;
  for (const std::string& known : desk::AllSupportedLanguages()) codes += (codes.empty() ? "" : ", ") + known;
  ReportError(invocation, "unknown language \"" + language + "\"; the codes are " + codes);
  return kExitUsage;
}

}  // namespace shipdata::app
