// The stand-in cutscene player as scripts reach it: loading the sample client's sequences by name, the
// flags it keeps, FindActor through the resolver, and the helper calls it only logs.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "common/console.h"
#include "common/files.h"
#include "host/host.h"

namespace shipdata::host {
namespace {

// SHIPDATA_SOURCE_DIR must expand to a string literal. Wrapping it in std::string makes the + a
// string concatenation, where two literals could not be added.
const std::string kShipdata = std::string(SHIPDATA_SOURCE_DIR) + "/Client/Assets/Shipdata";
// Names are given as scripts pass them to Load, without the extension. The loading test appends
// ".lua" when it checks sourceFileName.
const char* const kNames[] = {"Sequence_map2_1",  "Sequence_map2_2",   "Sequence_map2_4",   "Sequence_map3_1",
                              "Sequence_map3_2",  "Sequence_map4_1",   "Sequence_map4_2",   "Sequence_map4_4",
                              "Sequence_map5_1",  "Sequence_map5_2",   "Sequence_map6_1",   "Sequence_map9_1",
                              "Sequence_map10_1", "Sequence_map20_1",  "Sequence_map21_1",  "Sequence_map21_2",
                              "Sequence_map101_1", "Sequence_map102_1", "Sequence_map104_1", "Sequence_map114_1"};

// Tests drive the player from Lua and read results back as captured console lines or as event log
// texts. Start has to come first, because Run and Print go through host_.
class CutscenePlayerTest : public ::testing::Test {
 protected:
  // Replaces the host, so a test can call it again for other options. Both the console and the
  // event log are cleared after Startup, which lets tests compare their whole contents. The Lua
  // global `player` belongs to the new host's Lua state, so it is set again on each call.
  Host& Start(const std::string& folder = kShipdata + "/Cutscene") {
    HostOptions options;
    options.script_root = kShipdata + "/LuaRoot";
    options.dataset_folder = kShipdata + "/Database/CHS";
    options.cutscene_folder = folder;
    host_ = std::make_unique<Host>(&console_, options);
    EXPECT_TRUE(host_->RunChunk("Startup")) << console_.log();
    console_.clear();
    host_->log().Clear();
    Run("player = KelmScene.USCutscene.__static_instance.Instance");
    return *host_;
  }
  // Returns void because ASSERT_TRUE needs a function that can return without a value. A failed
  // chunk leaves Run but not the calling test, which goes on to its next check.
  void Run(const std::string& code) {
    std::string error;
    ASSERT_TRUE(host_->DoString(code, &error)) << error;
  }
  // The printed lines of a chunk.
  std::vector<std::string> Print(const std::string& code) {
    // Clearing first limits the result to what this chunk prints. Lua's print joins its arguments
    // with tabs, so a print of three values gives one line such as "false\tfalse\tfalse".
    console_.clear();
    Run(code);
    return console_.lines();
  }

  // Declared before host_ and so destroyed after it, because the host is given a pointer to this
  // console.
  Console console_ = Console::Capturing();
  std::unique_ptr<Host> host_;
};

TEST_F(CutscenePlayerTest, LoadsEachSequenceByName) {
  Start();
  EXPECT_EQ(Print("print(player.isLoaded, player.isPlaying, player.isLoading)"),
            (std::vector<std::string>{"false\tfalse\tfalse"}));
  // There is no Unload between the names: a load on top of a loaded sequence has to succeed and
  // replace sourceFileName.
  for (const char* name : kNames) {
    std::string n = name;
    EXPECT_EQ(Print("print(player:Load('" + n + "'), player.isLoaded, player.sourceFileName)"),
              (std::vector<std::string>{"true\ttrue\t" + n + ".lua"}));
  }
  // Stop ends playing but keeps the sequence loaded, hence false followed by true.
  EXPECT_EQ(Print("player:Play() print(player.isPlaying) player:Stop() print(player.isPlaying, player.isLoaded)"),
            (std::vector<std::string>{"true", "false\ttrue"}));
  // After Unload the source name prints as nothing, which leaves the line ending in its tab. Play
  // with no sequence loaded is accepted and leaves isPlaying false.
  EXPECT_EQ(Print("player:Unload() print(player.isLoaded, player.sourceFileName) player:Play() print(player.isPlaying)"),
            (std::vector<std::string>{"false\t", "false"}));
}

TEST_F(CutscenePlayerTest, FindActorGoesThroughTheResolver) {
  Start();
  Run("assert(player:Load('Sequence_map10_1'))");
  // An actor is found by its path under the root or by its bare name, and the root by its own
  // name. Found objects are compared with nil so that the expected text does not depend on how an
  // object prints, while the unknown name prints its nil directly.
  EXPECT_EQ(Print("print(player:FindActor('USSeqActorRoot_map10_1/11111') ~= nil, player:FindActor('n_10') ~= nil, "
                  "player:FindActor('USCamera_!'), player:FindActor('USSeqActorRoot_map10_1') ~= nil)"),
            (std::vector<std::string>{"true\ttrue\tnil\ttrue"}));
  // The actor's transform sits under the root's, at the actor's place.
  EXPECT_EQ(Print("local t = player:FindActor('USSeqActorRoot_map10_1/n_10') print(t.parent == "
                  "player:FindActor('USSeqActorRoot_map10_1'), player:FindActor('USSeqActorRoot_map10_1').childCount)"),
            (std::vector<std::string>{"true\t3"}));
  // The same bare name resolved before the unload, so nil here shows that lookups depend on the
  // loaded sequence.
  Run("player:Unload()");
  EXPECT_EQ(Print("print(player:FindActor('n_10'))"), (std::vector<std::string>{"nil"}));
}

TEST_F(CutscenePlayerTest, HelperCallsAreLogged) {
  Host& host = Start();
  Run("assert(player:Load('Sequence_map114_1'))");
  // Drops whatever was logged since Start, because the check below compares the complete list of
  // texts.
  host.log().Clear();
  // Running CutsceneUtils.lua defines the global helpers. OpenDialogBox_Test passes the id 11012
  // itself, and CloseDialogBox is called on the player directly, so both routes end in the same
  // log.
  Run("dofile('" + kShipdata + "/Cutscene/base/CutsceneUtils.lua') OpenDialogBox_Test() IdleAllActors() "
      "player:CloseDialogBox()");
  EXPECT_EQ(host.log().Texts(), (std::vector<std::string>{"USCutscene:OpenDialogBox(11012)",
                                                          "USCutscene:IdleAllActors()", "USCutscene:CloseDialogBox()"}));
}

TEST_F(CutscenePlayerTest, AFailedLoadLoadsNothingAndSaysWhy) {
  // The process id in the name keeps test runs going on at the same time out of each other's
  // folder.
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("shipdata_cutscene_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // 1e999 is beyond the range of a double and becomes infinity. The field stands on the file's
  // second line, which is where the ":2:" in the expected message comes from.
  ASSERT_TRUE(WriteFileAtomic(folder / "Sequence_bad_1.lua", "{\n    Duration = 1e999,\n}\n"));
  // The call has to be refused without being run: an executed os.exit(3) could end the whole test
  // process instead of failing one check.
  ASSERT_TRUE(WriteFileAtomic(folder / "Sequence_code_1.lua", "{\n    Duration = os.exit(3),\n}\n"));
  Start(folder.string());
  std::string bad = (folder / "Sequence_bad_1.lua").string();
  // The message is printed while Load is still running, so it comes before the line that print
  // writes with Load's result.
  EXPECT_EQ(Print("print(player:Load('Sequence_bad_1'), player.isLoaded)"),
            (std::vector<std::string>{"USCutscene.Load: " + bad + ":2: Duration: not a finite number", "false\tfalse"}));
  std::string code = (folder / "Sequence_code_1.lua").string();
  EXPECT_EQ(Print("print(player:Load('Sequence_code_1'))"),
            (std::vector<std::string>{
                "USCutscene.Load: " + code + ":2: a cutscene file holds one table constructor and no code", "false"}));
  // No file of this name was written, so this load fails at reading and its message carries no
  // line number.
  std::string missing = (folder / "Sequence_none_1.lua").string();
  EXPECT_EQ(Print("print(player:Load('Sequence_none_1'))"),
            (std::vector<std::string>{"USCutscene.Load: " + missing + ": cannot read the file", "false"}));
  // A name is a file of the folder: a path that leaves it, or would replace it, reads nothing.
  for (std::string name : {"../shipdata_outside_" + std::to_string(::getpid()),
                           (folder.parent_path() / ("shipdata_outside_" + std::to_string(::getpid()))).string(),
                           std::string()}) {
    // The message quotes the name as given and has no file path in it, unlike the failures above:
    // the name is refused before it becomes a file of the folder.
    EXPECT_EQ(Print("print(player:Load('" + name + "'), player.isLoaded)"),
              (std::vector<std::string>{"USCutscene.Load: \"" + name + "\" is not a sequence name", "false\tfalse"}));
  }
  std::filesystem::remove_all(folder);
  // Start builds a new host and sets `player` again, so this load goes by the new host's options
  // and no longer by the temporary folder.
  Start("");
  EXPECT_EQ(Print("print(player:Load('Sequence_map2_1'))"),
            (std::vector<std::string>{"USCutscene.Load: no cutscene folder is set", "false"}));
}

}  // namespace
}  // namespace shipdata::host
