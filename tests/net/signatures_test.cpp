/*
 * Tests the signature tool from a single definition's hash up to the files it writes. The lower
 * tests feed parsed chunks to SignatureSourceText and CollectMarks; the upper ones build a
 * temporary client tree, put a MessageType.lua in it and run RunSignatures from a chosen folder
 * through RunTool. They then compare the exit code, the printed lines and the two outputs, a C#
 * source and a Lua table, with stored text. Failure tests plant old contents first to see what a
 * failed run leaves in place. The last tests need the mono C# compiler on the machine.
 */
#include "desk/signatures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "dataset/parser.h"
#include "net_fixture.h"
#include "text/hash.h"

namespace shipdata::desk {
namespace {

using nettest::ClientTree;
using nettest::ReadFixture;
using nettest::ScopedCurrentFolder;
using Lines = std::vector<std::string>;

// Uses EXPECT because ASSERT can't be used in a function that returns a value. A chunk the parser
// would leave to the VM also counts as a failure.
dataset::Value Parse(const std::string& chunk) {
  dataset::ParseResult r = dataset::ParseChunk(chunk, "case");
  EXPECT_EQ(r.status, dataset::ParseStatus::Ok) << r.error;
  return r.value;
}

// ---- the signature of one definition

struct SourceCase {
  std::string name;
  std::string definition;  // a chunk; empty for a message without a definition
  std::string source;
  std::uint32_t signature;
};

TEST(SignatureSource, CompactTextOfTheDefinitionAndItsHash) {
  const SourceCase cases[] = {
      {"X", "return {fields = 'a,z'}", "X = {fields=\"a,z\",}", 0x558196a7},
      {"X", "return {fields = 'a,$b,z1', [1] = {fields = 'b,l'}}",
       "X = {{fields=\"b,l\",},fields=\"a,$b,z1\",}", 0x619f8c98},
      {"Zeta", "", "Zeta = ", 0x4ae8fb7e},
  };
  for (const SourceCase& c : cases) {
    // A default Value stands for a missing definition. The source text then ends right after "Zeta
    // = ", and that text is still hashed.
    dataset::Value def = c.definition.empty() ? dataset::Value() : Parse(c.definition);
    std::string source = SignatureSourceText(c.name, def);
    EXPECT_EQ(source, c.source);
    EXPECT_EQ(text::SignatureHash(source), c.signature) << source;
  }
  // The lengths guard against stray blanks. "X = " takes 4 characters and {fields="a,z",} takes
  // 15, which makes 19.
  EXPECT_EQ(SignatureSourceText("X", Parse(cases[0].definition)).size(), 19u);
  EXPECT_EQ(SignatureSourceText("X", Parse(cases[1].definition)).size(), 39u);
  // Pins the hash apart from the serializer, including the empty text, which hashes to 0.
  const std::pair<std::string, std::uint32_t> texts[] = {{"", 0}, {"a", 0x7abfc5b6}, {"abc", 0x51b09b0}};
  for (const auto& [t, v] : texts) EXPECT_EQ(text::SignatureHash(t), v) << t;
}

// ---- which entries are messages, their order, and definitions the host class could not hold

struct MarksCase {
  const char* title;
  std::string chunk;
  Lines names;         // in the order written
  std::string version;  // as the script table's version line writes it
  std::string error;    // a fragment of the one expected error, empty for none
};

void PrintTo(const MarksCase& c, std::ostream* os) { *os << c.title; }

class Marks : public ::testing::TestWithParam<MarksCase> {};

TEST_P(Marks, NamesVersionAndErrors) {
  const MarksCase& c = GetParam();
  CollectedMarks got = CollectMarks(Parse(c.chunk));
  Lines names;
  for (const SignatureMark& m : got.tables.marks) names.push_back(m.name);
  if (c.error.empty()) {
    // The streamed front() is evaluated just when the check fails, which means that the list has
    // an entry.
    EXPECT_TRUE(got.errors.empty()) << got.errors.front();
    EXPECT_EQ(names, c.names);
  } else {
    // Stops the test here if the count is wrong, since the next line reads the first error.
    ASSERT_EQ(got.errors.size(), 1u);
    EXPECT_NE(got.errors[0].find(c.error), std::string::npos) << got.errors[0];
  }
  // The version line is checked for rows with errors too, so the table text has to be buildable
  // from whatever was collected.
  std::string script = ScriptTableText(got.tables);
  EXPECT_NE(script.find("\n--Current version: " + c.version + "\n"), std::string::npos) << script;
}

// Byte order puts "Z" and "Zeta" before "alpha", as capitals have lower codes. In OldMSG_MSG_Beta
// the first MSG_ starts at offset 3, so the name is what follows offset 7, "MSG_Beta". A key with
// nothing after MSG_, or with a text or table as its value, is no message. The version 7.9 is
// written as 7, and a text or missing version as 0. The doubled backslash in the last row reaches
// Lua as an escape, so that key holds a real line break.
INSTANTIATE_TEST_SUITE_P(
    Cases, Marks,
    ::testing::Values(
        MarksCase{"names sort by bytes", "return {MSG_alpha = 1, MSG_Zeta = 2, MSG_beta = 3, MSG_Z = 4}",
                  {"Z", "Zeta", "alpha", "beta"}, "0", ""},
        MarksCase{"entries that are no messages",
                  "return {MSG_ = 1, Plain = 2, MSG_t = '3', [4] = {fields = 'a,i'}, MSG_f = {}, ['4'] = 5}",
                  {}, "0", ""},
        MarksCase{"the name follows the first MSG_", "return {OldMSG_MSG_Beta = 1}", {"MSG_Beta"}, "0", ""},
        MarksCase{"version that is no number", "return {__VERSION__ = '7', MSG_a = 1}", {"a"}, "0", ""},
        MarksCase{"version written as an integer", "return {__VERSION__ = 7.9}", {}, "7", ""},
        MarksCase{"two keys with one id", "return {MSG_A = 1, MSG_B = 1}", {}, "0",
                  "\"MSG_A\" and \"MSG_B\" both have the message id 1"},
        MarksCase{"two keys with one name", "return {MSG_A = 1, OldMSG_A = 2}", {}, "0",
                  "\"MSG_A\" and \"OldMSG_A\" both give the message name \"A\""},
        MarksCase{"a line break in a name", "return {['MSG_A\\nos.exit()'] = 1}", {}, "0",
                  "control character"}));

// ---- the whole tool on a client tree

struct ToolRun {
  SignatureRun result;
  Lines lines;
};

ToolRun RunTool(const fs::path& current_folder, std::vector<std::string> arguments = {}) {
  // Has to come first: it creates the folder if needed and enters it, and CurrentFolder() below
  // reads the result. The former folder is restored on return.
  ScopedCurrentFolder here(current_folder);
  Console console = Console::Capturing();
  ToolRun run;
  run.result = RunSignatures(RootInput{CurrentFolder(), std::move(arguments)}, console);
  run.lines = console.lines();
  return run;
}

// The marker makes a missing file fail a comparison with readable text instead of stopping the
// test.
std::string Contents(const fs::path& path) {
  auto text = ReadFile(path);
  return text ? *text : std::string("<absent>");
}

std::string Joined(const std::vector<std::string>& errors) {
  std::string all;
  for (const std::string& e : errors) all += e + "\n";
  return all;
}

// The paths serve for reading the files and the texts for matching the tool's output, which
// doesn't shorten "..".
struct Outputs {
  fs::path host, script;
  std::string host_printed, script_printed;  // as the tool names them, ".." segments included
};

// The ".." steps are resolved through the Database folder, so that folder has to exist even though
// nothing is written to it; ClientTree creates it.
Outputs OutputsOf(const std::string& root) {
  std::string database = root + "/Assets/Shipdata/Database";
  return {database + "/../../Plugins/Net/Messages/ProtocalSignature.cs",
          database + "/../LuaRoot/Net/ProtocalSignature.lua",
          database + "/../../Plugins/Net/Messages/ProtocalSignature.cs",
          database + "/../LuaRoot/Net/ProtocalSignature.lua"};
}

struct GoldenCase {
  const char* fixture;
  // Base name of two fixtures, one with ".cs" and one with ".lua" added.
  const char* golden;
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.golden; }

class Golden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(Golden, BothFilesByteForByteAndASecondRunWritesTheSame) {
  ClientTree tree;
  tree.SetMessageType(ReadFixture(std::string("signatures/") + GetParam().fixture));
  const fs::path here = tree.lua_root();
  const std::string cd = "cd: " + here.string();
  const std::string root = tree.client().string();
  Outputs out = OutputsOf(root);

  ToolRun first = RunTool(here);
  ASSERT_EQ(first.result.exit_code, 0) << Joined(first.result.errors);
  // The current folder is printed before and after the root. No removal is reported, since neither
  // output exists yet.
  EXPECT_EQ(first.lines, (Lines{cd, root, cd, "DatabaseTool: DBLib implement by Lua"}));
  const std::string golden = std::string("signatures/") + GetParam().golden;
  EXPECT_EQ(Contents(out.host), ReadFixture(golden + ".cs"));
  EXPECT_EQ(Contents(out.script), ReadFixture(golden + ".lua"));

  // Now both files exist, so the run adds a removal line for each, the host source first, and has
  // to give the same bytes again.
  ToolRun second = RunTool(here);
  ASSERT_EQ(second.result.exit_code, 0) << Joined(second.result.errors);
  EXPECT_EQ(second.lines, (Lines{cd, root, cd, "DatabaseTool: DBLib implement by Lua",
                                 "remove file: " + out.host_printed, "remove file: " + out.script_printed}));
  EXPECT_EQ(Contents(out.host), ReadFixture(golden + ".cs"));
  EXPECT_EQ(Contents(out.script), ReadFixture(golden + ".lua"));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, Golden,
                         ::testing::Values(GoldenCase{"small_MessageType.lua", "small"},
                                           GoldenCase{"empty_MessageType.lua", "empty"}));

// Where the tool finds the root decides where the files go; the DatabaseTool lines come from its own
// discovery, which needs two arguments to move.
TEST(SignatureTool, RootDiscovery) {
  ClientTree tree;
  tree.SetMessageType(ReadFixture("signatures/small_MessageType.lua"));
  const std::string base = tree.base().string();
  struct Case {
    const char* title;
    fs::path current_folder;
    std::vector<std::string> arguments;
    std::string printed_root;
  };
  // From Tool/net the root is expected as base/Tool/../Client, with the ".." kept. Given
  // arguments, the first is the root, and "CHS" in the last row changes nothing.
  const Case cases[] = {
      {"Client in the current folder", tree.client() / "Assets/Shipdata/LuaRoot", {}, base + "/Client"},
      {"the Tool rule", tree.base() / "Tool/net", {}, base + "/Tool/../Client"},
      {"one argument is the root", tree.base(), {base + "/Client"}, base + "/Client"},
      {"a second argument is not read", tree.base() / "Tool", {base + "/Client", "CHS"}, base + "/Client"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // The cases share one tree. Deleting the host source shows that this run wrote it, and the old
    // script table makes the run print a removal line whose path shows the root in use.
    fs::remove(tree.client() / "Assets/Plugins/Net/Messages/ProtocalSignature.cs");
    nettest::WriteText(tree.lua_root() / "Net/ProtocalSignature.lua", "old");
    ToolRun run = RunTool(c.current_folder, c.arguments);
    ASSERT_EQ(run.result.exit_code, 0) << Joined(run.result.errors);
    // Guards the three indexed reads below. The lines between them and the last one are left
    // unchecked because they depend on where DatabaseTool finds its own root.
    ASSERT_GE(run.lines.size(), 3u);
    EXPECT_EQ(run.lines[0], "cd: " + c.current_folder.string());
    EXPECT_EQ(run.lines[1], c.printed_root);
    EXPECT_EQ(run.lines[2], "cd: " + c.current_folder.string());
    EXPECT_EQ(run.lines.back(), "remove file: " + OutputsOf(c.printed_root).script_printed);
    EXPECT_EQ(Contents(tree.client() / "Assets/Plugins/Net/Messages/ProtocalSignature.cs"),
              ReadFixture("signatures/small.cs"));
  }
}

TEST(SignatureTool, AFileThatCannotBeWrittenIsReportedAndTheOtherIsWritten) {
  ClientTree tree;
  tree.SetMessageType(ReadFixture("signatures/small_MessageType.lua"));
  Outputs out = OutputsOf(tree.client().string());
  // Takes away the folder the host source goes to. The run must report that one file, return 1 and
  // still write the script table.
  fs::remove_all(tree.client() / "Assets/Plugins/Net");
  ToolRun run = RunTool(tree.lua_root());
  EXPECT_EQ(run.result.exit_code, 1);
  ASSERT_EQ(run.result.errors.size(), 1u);
  EXPECT_NE(run.result.errors[0].find(out.host_printed), std::string::npos) << run.result.errors[0];
  EXPECT_EQ(Contents(out.script), ReadFixture("signatures/small.lua"));
}

TEST(SignatureTool, TheOldFileStaysWhenTheNewCannotTakeItsPlace) {
  ClientTree tree;
  tree.SetMessageType(ReadFixture("signatures/small_MessageType.lua"));
  // out.script is used as a folder below: writing kept.txt under it creates a non-empty directory
  // with the script table's name.
  Outputs out = OutputsOf(tree.client().string());
  // A folder where the script table belongs cannot be replaced by a file.
  nettest::WriteText(out.script / "kept.txt", "old");
  ToolRun run = RunTool(tree.lua_root());
  EXPECT_EQ(run.result.exit_code, 1);
  ASSERT_EQ(run.result.errors.size(), 1u);
  EXPECT_NE(run.result.errors[0].find(out.script_printed), std::string::npos) << run.result.errors[0];
  EXPECT_EQ(Contents(out.script / "kept.txt"), "old");
  // The failure with the script table doesn't hold back the host source.
  EXPECT_EQ(Contents(out.host), ReadFixture("signatures/small.cs"));
}

TEST(SignatureTool, DefinitionsTheHostCannotHoldStopTheRunBeforeAnyFileIsTouched) {
  // The rows cover duplicate ids, duplicate names, 0/0 as an id that is not a number, a chunk that
  // returns no table and one that raises an error.
  const std::pair<std::string, std::string> cases[] = {
      {"return {MSG_A = 1, MSG_B = 1, [1] = {}}", "message id 1"},
      {"return {MSG_A = 1, xMSG_A = 2}", "message name \"A\""},
      {"return {MSG_A = 0/0}", "an id that is not a number"},
      {"return nil", "not a table"},
      {"error('generator crashed')", "generator crashed"},
  };
  for (const auto& [chunk, fragment] : cases) {
    SCOPED_TRACE(chunk);
    // A new tree for each chunk, so no output of an earlier row can be mistaken for this one's.
    ClientTree tree;
    tree.SetMessageType(chunk);
    Outputs out = OutputsOf(tree.client().string());
    // Both outputs get known contents first; finding them unchanged, with no removal line printed,
    // shows that the definitions are checked before either file is replaced.
    nettest::WriteText(out.host, "old host");
    nettest::WriteText(out.script, "old script");
    ToolRun run = RunTool(tree.lua_root());
    EXPECT_EQ(run.result.exit_code, 1);
    EXPECT_NE(Joined(run.result.errors).find(fragment), std::string::npos) << Joined(run.result.errors);
    EXPECT_EQ(Contents(out.host), "old host");
    EXPECT_EQ(Contents(out.script), "old script");
    for (const std::string& line : run.lines) EXPECT_EQ(line.find("remove file"), std::string::npos) << line;
  }
}

TEST(SignatureTool, WithoutTheDefinitionTableTheLoaderErrorStopsTheRun) {
  // SetMessageType is not called, so the Net folder exists but holds no definition table, and the
  // run fails at the require.
  ClientTree tree;
  Outputs out = OutputsOf(tree.client().string());
  nettest::WriteText(out.script, "old script");
  ToolRun run = RunTool(tree.lua_root());
  EXPECT_EQ(run.result.exit_code, 1);
  EXPECT_NE(Joined(run.result.errors).find("module 'Net.MessageType' not found"), std::string::npos)
      << Joined(run.result.errors);
  EXPECT_EQ(Contents(out.script), "old script");
}

// ---- the host compiles what the tool writes

int Shell(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()); }

// Single quotes keep blanks and shell characters in a path from being interpreted; the path itself
// must not contain a single quote.
std::string Quote(const fs::path& p) { return "'" + p.string() + "'"; }

TEST(SignatureTool, HostSourceCompilesAndAnswersTheSignatures) {
  // A machine without the compiler or runtime fails this test; it is not skipped.
  ASSERT_EQ(Shell("command -v mcs && command -v mono"), 0) << "mono-mcs is needed (tools/install-deps.sh)";
  ClientTree tree;
  tree.SetMessageType(ReadFixture("signatures/small_MessageType.lua"));
  ASSERT_EQ(RunTool(tree.lua_root()).result.exit_code, 0);
  Outputs out = OutputsOf(tree.client().string());
  const fs::path exe = tree.base() / "probe.exe";
  const fs::path answer = tree.base() / "answer.txt";
  // Warnings count as errors, so the generated source has to compile without any.
  ASSERT_EQ(Shell("mcs -warnaserror -out:" + Quote(exe) + " " + Quote(out.host) + " " +
                  Quote(nettest::FixturePath("signatures/MessageType.cs")) + " " +
                  Quote(nettest::FixturePath("signatures/Probe.cs"))),
            0);
  // Called directly because Shell adds its own redirection to /dev/null, which would replace the
  // one to the answer file.
  ASSERT_EQ(std::system(("mono " + Quote(exe) + " >" + Quote(answer)).c_str()), 0);
  // The first two values are the hashes that SignatureSource expects for the nested X definition
  // and for Zeta without a definition, now computed through the generated host source.
  EXPECT_EQ(Contents(answer), "619f8c98 4ae8fb7e 3bcd196c 0\n");
}

// The sample client's table: every message gets a signature and the host source compiles against an
// enumeration of its keys.
TEST(SignatureTool, SampleClientTables) {
  ASSERT_EQ(Shell("command -v mcs"), 0) << "mono-mcs is needed (tools/install-deps.sh)";
  const std::string sample = Contents(SHIPDATA_SOURCE_DIR "/Client/Assets/Shipdata/LuaRoot/Net/MessageType.lua");
  ClientTree tree;
  tree.SetMessageType(sample);
  ToolRun run = RunTool(tree.lua_root());
  ASSERT_EQ(run.result.exit_code, 0) << Joined(run.result.errors);
  Outputs out = OutputsOf(tree.client().string());

  // Collects the messages straight from the parsed text, which gives a count to hold against the
  // file the tool wrote.
  CollectedMarks marks = CollectMarks(Parse(sample));
  ASSERT_TRUE(marks.errors.empty());
  EXPECT_EQ(marks.tables.marks.size(), 10u);
  std::string enumeration = "namespace Network.Messages {\n\tpublic enum MessageType {\n";
  for (const SignatureMark& m : marks.tables.marks) {
    char id[32];
    // Ids are floating-point numbers; this format writes 1302 as "1302", with no decimals or
    // exponent, as an enum value needs.
    std::snprintf(id, sizeof id, "%.0f", m.id);
    // Uses the full key, not the shortened message name, for the enum member.
    enumeration += "\t\t" + m.key + " = " + id + ",\n";
  }
  enumeration += "\t}\n}\n";
  const std::string script = Contents(out.script);
  std::size_t lines = 0;
  // Counts the entries of the script table by the text before each hash. Searching on from at + 1
  // keeps a match from being found twice.
  for (std::size_t at = script.find("] = 0x"); at != std::string::npos; at = script.find("] = 0x", at + 1)) ++lines;
  EXPECT_EQ(lines, marks.tables.marks.size());
  nettest::WriteText(tree.base() / "MessageType.cs", enumeration);
  // Built as a library because there is no program entry point among these two sources.
  EXPECT_EQ(Shell("mcs -warnaserror -target:library -out:" + Quote(tree.base() / "sig.dll") + " " +
                  Quote(out.host) + " " + Quote(tree.base() / "MessageType.cs")),
            0);
}

}  // namespace
}  // namespace shipdata::desk
