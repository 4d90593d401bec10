// The desk commands under failures, kills, a second run on the same tree and odd inputs, on copies of a small
// client: a failing run names what failed, exits non-zero and changes no file; a killed run leaves every
// dataset raw or resolvable in the saved bank.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/files.h"
#include "dataset/parser.h"
#include "desk/bank_csv.h"
#include "desk/string_bank.h"
#include "tool_run.h"

namespace shipdata {
namespace {

namespace fs = std::filesystem;
using dataset::Value;
using testing::RunShipdata;

// A client of three datasets (two with display texts) and one help text.
class SmallClient {
 public:
  // The process id keeps parallel test processes apart and the counter keeps apart the clients of
  // one process, since some tests hold two at once. remove_all clears what an earlier process with
  // the same id may have left. The datasets hold three display texts, two names in item and one
  // text in strings, which is the count DeskKill expects as references; the icon stays out of it.
  SmallClient() {
    static int made = 0;
    base_ = fs::temp_directory_path() / ("shipdata_small_" + std::to_string(::getpid()) + "_" + std::to_string(made++));
    fs::remove_all(base_);
    Write("Assets/Shipdata/Database/CHS/item.lua",
          "local item = \n{\n    {\n        icon = \"a\",\n        name = \"\xE5\x89\x91\",\n    },\n"
          "    {\n        name = \"\xE7\x9B\xBE\",\n    },\n}\nreturn item\n");
    Write("Assets/Shipdata/Database/CHS/plain.lua", "return {{n = 1}}\n");
    Write("Assets/Shipdata/Database/CHS/strings.lua",
          "local strings = \n{\n    Confirm = {\n        text = \"\xE7\xA1\xAE\xE5\xAE\x9A\",\n    },\n}\n"
          "return strings\n");
    Write("Assets/ToolOutput/Help/a.txt", "\xE5\xB8\xAE\xE5\x8A\xA9");
    fs::create_directories(root() / "Assets/Shipdata/LuaRoot");
    fs::create_directories(root() / "Assets/Plugins/Database");
  }
  // The error_code overload keeps a failed clean-up from throwing out of the destructor.
  ~SmallClient() {
    std::error_code ec;
    fs::remove_all(base_, ec);
  }
  // A copy would share base_, and the first of the two to be destroyed would delete the folder
  // under the other.
  SmallClient(const SmallClient&) = delete;
  SmallClient& operator=(const SmallClient&) = delete;

  fs::path base() const { return base_; }
  fs::path root() const { return base_ / "Client"; }
  fs::path area() const { return root() / "Assets/Shipdata/Database/CHS"; }
  // ASSERT_TRUE may stand only in a function that returns void, so the constructor writes through
  // this method. A failed write is recorded as a fatal failure but leaves only this method; the
  // caller goes on.
  void Write(const std::string& relative, const std::string& bytes) const {
    fs::create_directories((root() / relative).parent_path());
    ASSERT_TRUE(WriteFileAtomic(root() / relative, bytes));
  }
  void Dataset(const std::string& file, const std::string& bytes) const { Write("Assets/Shipdata/Database/CHS/" + file, bytes); }

  // Every file and folder under the base (folders as "name/"), with the bytes of each file.
  std::map<std::string, std::string> Snapshot() const {
    std::map<std::string, std::string> out;
    for (auto it = fs::recursive_directory_iterator(base_); it != fs::recursive_directory_iterator(); ++it) {
      std::string rel = fs::relative(it->path(), base_).generic_string();
      // The link test comes first because is_directory follows links: a link to a folder would
      // otherwise be recorded as a plain folder and its target lost. Links are not entered, so a
      // loop cannot trap the walk.
      if (it->is_symlink()) {
        out[rel] = "-> " + fs::read_symlink(it->path()).string();
        it.disable_recursion_pending();
      } else if (it->is_directory()) {
        out[rel + "/"] = "";
      } else {
        // The marker keeps an unreadable file in the map, distinct from an empty file and from one
        // that is gone.
        out[rel] = ReadFile(it->path()).value_or("<unreadable>");
      }
    }
    return out;
  }

  // `text` with `$AREA` for the area folder, `$ROOT` for the client root and `$BASE` for the folder above.
  std::string Expand(std::string text) const {
    // Each mark is replaced at its first occurrence only, so a text may use a given mark once.
    // With the base at /tmp/b, "$AREA/item.lua" becomes
    // "/tmp/b/Client/Assets/Shipdata/Database/CHS/item.lua".
    for (auto [mark, value] : {std::pair<std::string, std::string>{"$AREA", area().string()},
                               {"$ROOT", root().string()}, {"$BASE", base_.string()}})
      if (std::size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
    return text;
  }

  // The tool runs with the base folder, one level above the client root, as its working folder.
  // The environment text has the form NAME=value, as DeskKill passes it.
  testing::ToolRun Run(std::vector<std::string> args, const std::string& environment = "") const {
    for (std::string& a : args) a = Expand(a);
    return RunShipdata(base_, args, environment);
  }

 private:
  fs::path base_;
};

// Compares in both directions: the first loop finds new and changed entries, the second those that
// vanished. Equal snapshots give an empty map. The values are short notes and not file contents,
// so a failed expectation prints a readable list of paths.
std::map<std::string, std::string> Changes(const std::map<std::string, std::string>& before,
                                           const std::map<std::string, std::string>& after) {
  std::map<std::string, std::string> changed;
  for (const auto& [rel, bytes] : after)
    if (auto it = before.find(rel); it == before.end() || it->second != bytes) changed[rel] = "changed or new";
  for (const auto& [rel, bytes] : before)
    if (!after.count(rel)) changed[rel] = "gone";
  return changed;
}

// A null spoil means that the fault lies in the arguments alone. The exit code is 1 for a fault in
// the tree, root or area and 2 for a command line the tool cannot accept.
struct FailureCase {
  const char* title;
  std::function<void(const SmallClient&)> spoil;
  std::vector<std::string> args;
  int exit_code;
  const char* message;  // in the output, expanded as the arguments are
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.title; }

class DeskFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(DeskFailure, NamesTheFaultAndChangesNoFile) {
  const FailureCase& c = GetParam();
  SmallClient client;
  // Calling an empty std::function throws, hence the check. The snapshot comes after the spoiling,
  // so the planted fault belongs to the expected state.
  if (c.spoil) c.spoil(client);
  const auto before = client.Snapshot();
  testing::ToolRun run = client.Run(c.args);
  EXPECT_EQ(run.exit_code, c.exit_code) << run.out;
  const std::string message = client.Expand(c.message);
  EXPECT_NE(run.out.find(message), std::string::npos) << "expected: " << message << "\n" << run.out;
  EXPECT_FALSE(run.err.empty()) << "a failing run says why on standard error too";
  // The snapshot includes hidden files, so a lock file or a temporary left behind by the failing
  // run would show up here too.
  EXPECT_EQ(Changes(before, client.Snapshot()), (std::map<std::string, std::string>{}));
}

const std::string kBareDataset = "return {{n = 1}}\n";

// A written dataset has the form "local NAME = ... return NAME", so a file name that is no Lua
// identifier cannot be written: the name cases cover a space, a reserved word, a leading digit, a
// dash and non-ASCII bytes. The binary chunk gives its length, 8, because it contains a zero byte
// that would end a C string. The titles become test names through the last argument, so they must
// be unique and hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeskFailure,
    ::testing::Values(
        FailureCase{"syntax_error_in_a_dataset_off_the_export_list",
                    [](const SmallClient& c) { c.Dataset("zz_bad.lua", "local zz_bad = {{a = = 1}} return zz_bad\n"); },
                    {"localize", "$ROOT", "CHS"}, 1, "$AREA/zz_bad.lua:1:"},
        FailureCase{"localized_dataset_whose_name_is_no_plain_name",
                    [](const SmallClient& c) { c.Dataset("my data.lua", "return {{name = \"\xE9\x87\x91\"}}\n"); },
                    {"localize", "$ROOT", "CHS"}, 1, "$AREA/my data.lua: \"my data\" is not a plain name"},
        FailureCase{"reserialize_a_name_with_a_space",
                    [](const SmallClient& c) { c.Dataset("my data.lua", kBareDataset); },
                    {"reserialize", "$ROOT", "CHS"}, 1, "cannot write $AREA/my data.lua: \"my data\" is not a plain name"},
        FailureCase{"reserialize_a_reserved_word", [](const SmallClient& c) { c.Dataset("end.lua", kBareDataset); },
                    {"reserialize", "$ROOT", "CHS"}, 1, "\"end\" is not a plain name"},
        FailureCase{"reserialize_a_leading_digit", [](const SmallClient& c) { c.Dataset("1x.lua", kBareDataset); },
                    {"reserialize", "$ROOT", "CHS"}, 1, "\"1x\" is not a plain name"},
        FailureCase{"reserialize_a_dash", [](const SmallClient& c) { c.Dataset("a-b.lua", kBareDataset); },
                    {"reserialize", "$ROOT", "CHS"}, 1, "\"a-b\" is not a plain name"},
        FailureCase{"reserialize_a_non_ascii_name",
                    [](const SmallClient& c) { c.Dataset("\xE5\x90\x8D.lua", kBareDataset); },
                    {"reserialize", "$ROOT", "CHS"}, 1, "\"\xE5\x90\x8D\" is not a plain name"},
        FailureCase{"binary_chunk",
                    [](const SmallClient& c) { c.Dataset("bin.lua", std::string("\x1bLua\x51\0\x01\x04", 8) + "junk"); },
                    {"reserialize", "$ROOT", "CHS"}, 1, "$AREA/bin.lua: a precompiled chunk (it starts with ESC \"Lua\")"},
        FailureCase{"byte_order_mark",
                    [](const SmallClient& c) { c.Dataset("bom.lua", "\xEF\xBB\xBF" + kBareDataset); },
                    {"reserialize", "$ROOT", "CHS"}, 1, "$AREA/bom.lua: the file starts with a UTF-8 byte-order mark"},
        FailureCase{"code_building_a_table_100000_levels_deep",
                    [](const SmallClient& c) {
                      // Each step puts a new table into the innermost one and moves into it. The
                      // source text itself stays shallow, so the depth appears only in the value
                      // the chunk returns.
                      c.Dataset("deep.lua", "local t = {} local at = t for i = 1, 100000 do at[1] = {} at = at[1] end return t\n");
                    },
                    {"reserialize", "$ROOT", "CHS"}, 1, "$AREA/deep.lua: the table it returned is nested too deeply"},
        FailureCase{"read_only_dataset",
                    [](const SmallClient& c) { fs::permissions(c.area() / "item.lua", fs::perms::owner_read | fs::perms::group_read); },
                    {"localize", "$ROOT", "CHS"}, 1, "cannot write $AREA/item.lua: read-only"},
        FailureCase{"read_only_dataset_reserialized",
                    [](const SmallClient& c) { fs::permissions(c.area() / "plain.lua", fs::perms::owner_read); },
                    {"reserialize", "$ROOT", "CHS"}, 1, "cannot write $AREA/plain.lua: read-only"},
        FailureCase{"area_dot_dot", nullptr, {"reserialize", "$ROOT", ".."}, 1, "the data area \"..\" is not a plain folder name"},
        FailureCase{"area_with_a_path", nullptr, {"localize", "$ROOT", "../Database/CHS"}, 1,
                    "the data area \"../Database/CHS\" is not a plain folder name"},
        FailureCase{"mistyped_root", nullptr, {"localize", "$ROOT/Nowhere", "CHS"}, 1, "no client root at $ROOT/Nowhere"},
        FailureCase{"missing_root_for_root", nullptr, {"root", "$BASE/Nowhere"}, 1, "no client root at $BASE/Nowhere"},
        FailureCase{"missing_area_folder", nullptr, {"export", "$ROOT", "XMT"}, 1,
                    "no data area folder $ROOT/Assets/Shipdata/Database/XMT"},
        FailureCase{"export_root_without_area", nullptr, {"export", "$ROOT"}, 2, "usage: shipdata export [ROOT AREA]"},
        FailureCase{"missing_effect_root", nullptr, {"effects", "--effect-root=$BASE/fx", "$ROOT", "CHS"}, 1,
                    "no effect root $BASE/fx"},
        FailureCase{"unknown_language", nullptr, {"localize", "--language=xx", "$ROOT", "CHS"}, 2,
                    "the codes are chs, cht, kor, eng"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.title); });

// Every text reference of the area's datasets, and whether the saved bank holds each.
struct References {
  int resolved = 0;
  std::vector<std::string> unresolved;
};

// A text that starts with @ counts as a reference; one that does not parse as a reference lands in
// unresolved together with those the bank lacks. Raw display texts are passed over, which is what
// lets a dataset not yet localized count as intact. Table values are walked in both the array and
// the keyed part, the keys themselves are not examined.
void CollectReferences(const Value& v, const desk::StringBank& bank, References& refs) {
  if (v.is_text() && !v.as_text().empty() && v.as_text()[0] == '@') {
    auto slot = desk::ParseTextRef(v.as_text());
    if (slot && bank.Find(*slot)) ++refs.resolved;
    else refs.unresolved.push_back(v.as_text());
  }
  if (!v.is_table()) return;
  for (const Value& x : v.as_table()->array()) CollectReferences(x, bank, refs);
  for (const auto& [k, x] : v.as_table()->entries()) CollectReferences(x, bank, refs);
}

References AreaReferences(const SmallClient& client) {
  desk::StringBank bank;
  std::string error;
  // A run killed early may not have saved the bank yet. The bank then stays empty and each
  // reference found in a dataset is unresolved, so the datasets must still be raw at that point.
  if (fs::exists(client.area() / "_LocaleText.csv")) {
    EXPECT_TRUE(desk::loadStringBankCSV(client.area() / "_LocaleText.csv", bank, &error)) << error;
  }
  References refs;
  for (const char* name : {"item.lua", "strings.lua"}) {
    auto text = ReadFile(client.area() / name);
    dataset::ParseResult parsed = dataset::ParseChunk(text.value_or(""), name);
    // A dataset cut off in the middle of a write would fail here. The plain dataset is left out
    // because it holds no texts.
    EXPECT_EQ(parsed.status, dataset::ParseStatus::Ok) << name;
    CollectReferences(parsed.value, bank, refs);
  }
  return refs;
}

// Takes the tree of one unbroken run as the goal, then repeats the run on a fresh client for each
// write number, killing it at that write. After each kill the references must resolve, and one
// more run must reach the goal.
TEST(DeskKill, AtEveryWriteLeavesDatasetsRawOrResolvableAndTheNextRunMends) {
  SmallClient clean;
  ASSERT_EQ(clean.Run({"localize", "$ROOT", "CHS"}).exit_code, 0);
  const auto finished = clean.Snapshot();
  References done = AreaReferences(clean);
  EXPECT_EQ(done.resolved, 3);
  EXPECT_TRUE(done.unresolved.empty());

  int kills = 0;
  // No upper bound is needed: once the number exceeds the writes of a run, the run ends with 0 and
  // the loop stops. With six writes, numbers 1 to 6 are killed and 7 gets through, which leaves
  // kills at 6. An exit code other than 0 or the kill code ends the test.
  for (int write = 1;; ++write) {
    SmallClient client;
    testing::ToolRun run = client.Run({"localize", "$ROOT", "CHS"}, "SHIPDATA_TEST_KILL_AT_WRITE=" + std::to_string(write));
    if (run.exit_code == 0) break;  // the run had fewer writes
    // The shell's convention for a process ended by a signal: 128 + 9 = 137.
    ASSERT_EQ(run.exit_code, 128 + SIGKILL) << run.out;
    ++kills;
    References refs = AreaReferences(client);
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(refs.unresolved.empty()) << "killed at write " << write << ": " << refs.unresolved.front();
    // The next run starts from what the killed one saved and ends where an unbroken run ends.
    ASSERT_EQ(client.Run({"localize", "$ROOT", "CHS"}).exit_code, 0);
    // Whatever the killed run left behind, such as a temporary file, must be gone as well, since
    // it would appear as new.
    EXPECT_EQ(Changes(finished, client.Snapshot()), (std::map<std::string, std::string>{}))
        << "after a kill at write " << write;
  }
  // The bank, TextDef, the help id, Help.fls and the two localized datasets.
  EXPECT_EQ(kills, 6);
}

TEST(DeskLock, ASecondRunOnTheSameAreaStopsWithTheLockMessage) {
  SmallClient client;
  const auto before = client.Snapshot();
  const std::string lock_path = (client.area() / ".shipdata.lock").string();
  // The test holds the lock as a first run would.
  int fd = ::open(lock_path.c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_GE(fd, 0);
  // A flock lock belongs to the open file description. The tool opens the file anew and therefore
  // conflicts with this lock, which lasts until the descriptor is closed after the loop.
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  for (const char* command : {"localize", "reserialize", "export"}) {
    testing::ToolRun run = client.Run({command, "$ROOT", "CHS"});
    EXPECT_EQ(run.exit_code, 1) << command << "\n" << run.out;
    EXPECT_NE(run.err.find("another desk run holds the lock " + lock_path), std::string::npos) << run.out;
  }
  ::close(fd);
  // The test created this file itself, so it has to go before the comparison, which then shows
  // what the three refused runs changed: nothing.
  fs::remove(lock_path);
  EXPECT_EQ(Changes(before, client.Snapshot()), (std::map<std::string, std::string>{}));

  // Two runs started together: one waits for the other, and the tree equals that of one clean run followed
  // by a second (which changes nothing on this client).
  SmallClient clean;
  ASSERT_EQ(clean.Run({"localize", "$ROOT", "CHS"}).exit_code, 0);
  // The first run goes to the background and the second stays in front, so they overlap. The final
  // wait holds the shell until the background run has ended too; without it the snapshot could
  // catch a tree still being written.
  std::string command = "cd '" + client.base().string() + "' && (" SHIPDATA_BINARY_DIR "/shipdata localize '" +
                        client.root().string() + "' CHS >/dev/null 2>&1 & " SHIPDATA_BINARY_DIR "/shipdata localize '" +
                        client.root().string() + "' CHS >/dev/null 2>&1; wait)";
  ASSERT_EQ(std::system(command.c_str()), 0);
  // The two clients live in different folders, so file contents that mention the base path would
  // differ for that reason alone. Each occurrence becomes <BASE>; the loop ends because the
  // replacement does not contain the path.
  auto relative = [](const SmallClient& c) {
    std::map<std::string, std::string> out;
    for (auto& [rel, bytes] : c.Snapshot()) {
      std::string text = bytes;
      for (std::size_t at; (at = text.find(c.base().string())) != std::string::npos;) text.replace(at, c.base().string().size(), "<BASE>");
      out[rel] = text;
    }
    return out;
  };
  EXPECT_EQ(Changes(relative(clean), relative(client)), (std::map<std::string, std::string>{}));
}

TEST(DeskFiles, ReplacedFilesKeepTheirModeAndStaleTemporariesGo) {
  SmallClient client;
  // Group read without read for others is an uncommon mode for a new file, so a replacement that
  // lost the old mode would likely show.
  fs::permissions(client.area() / "item.lua", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // A writer that was killed: its process no longer runs. One of a running process stays.
  pid_t dead = ::fork();
  // _exit ends the child without running the exit handlers or flushing the buffers it copied from
  // the test. The waitpid after it reaps the child, so its number does not linger as a zombie that
  // still looks like a process.
  if (dead == 0) ::_exit(0);
  ::waitpid(dead, nullptr, 0);
  // The process id stands between .tmp and the underscore and is what tells the two files apart:
  // the first names the ended child, the second this test, which runs throughout.
  const fs::path stale = client.area() / (".item.lua.tmp" + std::to_string(dead) + "_0");
  const fs::path running = client.area() / (".item.lua.tmp" + std::to_string(::getpid()) + "_0");
  client.Dataset(stale.filename().string(), "half");
  client.Dataset(running.filename().string(), "half");
  testing::ToolRun run = client.Run({"localize", "$ROOT", "CHS"});
  ASSERT_EQ(run.exit_code, 0) << run.out;
  // Without proof that item was rewritten, the mode check below would also pass on a file the run
  // never touched.
  EXPECT_NE(ReadFile(client.area() / "item.lua").value_or("").find("@"), std::string::npos) << "item was rewritten";
  EXPECT_EQ(fs::status(client.area() / "item.lua").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(running));
}

// The link loop points to the area itself and sub/up points back to it from below, so a walk that
// followed them blindly would meet loop/loop/item.lua and sub/up/sub/inner.lua without end.
TEST(DeskFolders, LinksThatLoopAreListedOnce) {
  SmallClient client;
  fs::create_directory_symlink(".", client.area() / "loop");
  fs::create_directories(client.area() / "sub");
  client.Dataset("sub/inner.lua", kBareDataset);
  fs::create_directory_symlink("..", client.area() / "sub" / "up");
  testing::ToolRun run = client.Run({"reserialize", "$ROOT", "CHS"});
  ASSERT_EQ(run.exit_code, 0) << run.out;
  int loads = 0;
  // Counts the load lines in the output; moving on by one character is enough to get past the
  // match just found. A dataset reached a second time through a link would raise the count above
  // four.
  for (std::size_t at = 0; (at = run.out.find("has been loaded", at)) != std::string::npos; ++at) ++loads;
  EXPECT_EQ(loads, 4) << run.out;  // item, plain, strings, sub.inner
  // The other command must get through the same looping tree as well.
  EXPECT_EQ(client.Run({"localize", "$ROOT", "CHS"}).exit_code, 0);
}

}  // namespace
}  // namespace shipdata
