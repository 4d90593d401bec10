// shipdata on bad dataset files: one clear message naming the file (and line), a non-zero exit, and no
// file changed, the good files beside the bad one included.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>

#include "client_tree.h"
#include "common/files.h"

namespace shipdata::testing {
namespace {

// exit_code stays at -1 when the pipe cannot be opened and is -1 as well when the shell does not
// exit normally, so no expected code matches either case.
struct ToolRun {
  int exit_code;
  std::string output;  // standard output, then standard error
  std::string log;     // standard output alone
};

// Runs the tool through the shell with empty standard input. The arguments are pasted into the
// command line as they stand, so a caller must quote a path itself, as the tests below do with
// tree.root().
ToolRun Shipdata(const std::string& arguments) {
  const std::string err_file = "/tmp/shipdata_bad_input_err_" + std::to_string(::getpid());
  std::string command = "'" SHIPDATA_BINARY_DIR "/shipdata' " + arguments + " </dev/null 2>" + err_file;
  std::FILE* pipe = popen(command.c_str(), "r");
  ToolRun run{-1, {}, {}};
  if (!pipe) return run;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) run.log.append(buf, n);
  // pclose waits for the command to end, so the error file is complete when it is read. Standard
  // error needs a file because popen hands back one stream only.
  int status = pclose(pipe);
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.output = run.log + ReadFile(err_file).value_or("");
  std::remove(err_file.c_str());
  return run;
}

// Keys are paths relative to the root, so one equality check catches an added, a removed and a
// changed file.
std::map<std::string, std::string> Snapshot(const std::string& root) {
  std::map<std::string, std::string> files;
  for (const std::string& relative : ListFilesRecursive(root)) files[relative] = *ReadFile(root + "/" + relative);
  return files;
}

struct BadInput {
  const char* title;
  const char* file;   // under the dataset folder
  const char* bytes;
  const char* message;  // expected in the output, $DB expanded
};

void PrintTo(const BadInput& c, std::ostream* os) { *os << c.title; }

class ShipdataBadInput : public ::testing::TestWithParam<BadInput> {};

// Upstream layout, so a rewrite would change it.
const char kGood[] = "local good = \n{\n    [1] =\n    {\n        a = 1\n    }\n}\nreturn good\n";

TEST_P(ShipdataBadInput, FailsWithOneMessageAndChangesNothing) {
  const BadInput& c = GetParam();
  ClientTree tree;
  tree.WriteDataset("good.lua", kGood);
  tree.WriteDataset("zz_other.lua", kGood);
  tree.WriteDataset(c.file, c.bytes);
  auto before = Snapshot(tree.root());

  ToolRun run = Shipdata("reserialize '" + tree.root() + "' CHS");
  EXPECT_EQ(run.exit_code, 1) << run.output;
  std::string message = tree.Expand(c.message);
  // The search covers standard output alone, so a copy on standard error does not count as a
  // second message. If nothing is found, at is npos and at + 1 wraps to 0: the second search then
  // reads the whole text again, finds nothing and adds no second failure.
  std::size_t at = run.log.find(message);
  EXPECT_NE(at, std::string::npos) << run.output;
  EXPECT_EQ(run.log.find(message, at + 1), std::string::npos) << "the message is printed once";
  EXPECT_EQ(Snapshot(tree.root()), before);
}

// In the syntax error case the doubled = stands on the third line, hence :3:. The empty file is a
// valid chunk that returns nothing, so it fails on the type of its result.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShipdataBadInput,
    ::testing::Values(
        BadInput{"syntax error", "bad.lua", "local bad = \n{\n    a = = 1,\n}\nreturn bad\n", "\t$DB/bad.lua:3:"},
        BadInput{"no table", "five.lua", "return 5\n",
                 "$DB/five.lua: the dataset chunk must return a table, it returned number"},
        BadInput{"truncated", "cut.lua", "local cut = \n{\n    {\n        a = 1,\n", "\t$DB/cut.lua:"},
        BadInput{"zero bytes", "empty.lua", "", "$DB/empty.lua: the dataset chunk must return a table, it returned nil"},
        BadInput{"name with two dots", "a..b.lua", "return {}\n",
                 "$DB/a..b.lua: cannot load dataset \"a..b\": the name has an empty part"},
        BadInput{"name with a dot", "a.b.lua", "return {}\n",
                 "$DB/a.b.lua: cannot load dataset \"a.b\": a \".\" in the file name reads as a sub-folder"}));

TEST(Shipdata, HelpEverywhereAndUsageErrors) {
  EXPECT_EQ(Shipdata("--help").exit_code, 0);
  ToolRun help = Shipdata("reserialize --help");
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_NE(help.output.find("usage: shipdata reserialize [ROOT AREA]"), std::string::npos);
  // Exit code 2 stands for a wrong command line, 1 in the cases above for bad data.
  EXPECT_EQ(Shipdata("").exit_code, 2);
  EXPECT_EQ(Shipdata("no-such-command").exit_code, 2);
}

// An option the command does not know is a wrong command line, never taken for the root or the area.
TEST(Shipdata, UnknownOptionsAreUsageErrors) {
  struct Case {
    const char* arguments;
    const char* message;
  };
  // --effect-root takes its value after an =, so the form with a space is unknown, and
  // --effect-roots must not pass as a longer spelling of it.
  const Case cases[] = {
      {"root --bogus", "shipdata root: unknown option --bogus"},
      {"reserialize --dry-run /x/Client CHS", "shipdata reserialize: unknown option --dry-run"},
      {"effects --effect-root /fx /x/Client CHS", "shipdata effects: unknown option --effect-root"},
      {"effects --effect-roots=/fx", "shipdata effects: unknown option --effect-roots=/fx"},
      {"export --print", "shipdata export: unknown option --print"},
  };
  for (const Case& c : cases) {
    ToolRun run = Shipdata(c.arguments);
    EXPECT_EQ(run.exit_code, 2) << c.arguments << "\n" << run.output;
    // The command name is the text up to the first space: "export --print" expects "(see shipdata
    // export --help)". Full equality also proves that nothing else was printed on either stream.
    EXPECT_EQ(run.output, std::string(c.message) + " (see shipdata " +
                              std::string(c.arguments).substr(0, std::string(c.arguments).find(' ')) + " --help)\n")
        << c.arguments;
  }
}

TEST(Shipdata, ReserializeWritesTheToolLayoutOnceThenNothing) {
  ClientTree tree;
  tree.WriteDataset("good.lua", kGood);
  ToolRun first = Shipdata("reserialize '" + tree.root() + "' CHS");
  EXPECT_EQ(first.exit_code, 0) << first.output;
  EXPECT_EQ(*ReadFile(tree.db() + "/good.lua"),
            "local good = \r\n{\r\n    {\r\n        a = 1,\r\n    },\r\n}\r\nreturn good\r\n");
  // The second run must recognise the first run's output as already in the tool's layout, or every
  // run would rewrite the tree.
  auto after = Snapshot(tree.root());
  ToolRun second = Shipdata("reserialize '" + tree.root() + "' CHS");
  EXPECT_EQ(second.exit_code, 0);
  EXPECT_NE(second.output.find("reserialize: 0 written, 1 unchanged"), std::string::npos) << second.output;
  EXPECT_EQ(Snapshot(tree.root()), after);
}

}  // namespace
}  // namespace shipdata::testing
