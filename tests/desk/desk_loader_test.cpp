// The desk loader's own pieces: reading ahead on threads, and the reuse of the dataset folder's listing.
#include <gtest/gtest.h>

#include <chrono>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <mutex>

#include "client_tree.h"
#include "common/files.h"
#include "desk/dataset_source.h"
#include "desk/loader.h"

namespace shipdata::testing {
namespace {

namespace fs = std::filesystem;

TEST(DeskLoaderPrefetch, LoadsPrintAndRegisterAsWithoutIt) {
  ClientTree tree;
  tree.WriteDataset("a.lua", "return {\n    {\n        v = 1,\n    },\n}\n");
  tree.WriteDataset("b.lua", "return {\n    {\n        v = 2,\n    },\n}\n");
  tree.WriteDataset("bad.lua", "return {\n    v = = 2,\n}\n");
  Console console = Console::Capturing();
  desk::DatasetLoader loader(desk::DeskContext{tree.folders(), &console});
  // The list mixes two good files with a syntax error, a file that does not exist and a malformed
  // name. None of them may throw or print here; a failure is reported by the Load that asks for
  // the dataset.
  loader.Prefetch({"b", "a", "bad", "missing", "a..b"}, 4);
  EXPECT_EQ(console.log(), "") << "reading ahead prints nothing";

  // A file changed after it was read ahead is read again.
  tree.WriteDataset("b.lua", "return {\n    {\n        v = 3,\n    },\n}\n");
  // Index 0 of the array part is the Lua key 1.
  EXPECT_EQ(loader.Load("a")->array().at(0).as_table()->get(dataset::Value("v")), dataset::Value(1));
  EXPECT_EQ(loader.Load("b")->array().at(0).as_table()->get(dataset::Value("v")), dataset::Value(3));
  EXPECT_THROW(loader.Load("bad"), desk::LoadError);
  // The lines follow the order of the Load calls, not the order of the names given to Prefetch.
  // The position 2:9 is the second equals sign: four spaces, v in column 5, the first sign in
  // column 7 and the next in column 9.
  EXPECT_EQ(console.log(), tree.Expand("$DB/a.lua\ndataset: a has been loaded\n$DB/b.lua\ndataset: b has been loaded\n"
                                       "\n\n\n----------------------------------\nLoad lua failed: $DB/bad.lua\nError:\n"
                                       "\t$DB/bad.lua:2:9: unexpected symbol, found '='\n"
                                       "----------------------------------\n\n\n\n$DB/bad.lua\n"));
}

// A preparation sees the table as the load registers it, from the thread that read it; the load still
// reports the reserved fields the file itself holds, and what was prepared goes with that one table, once.
TEST(DeskLoaderPrefetch, APreparationSeesTheRegisteredTableAndGoesWithItOnce) {
  ClientTree tree;
  // The file brings its own __name, so the load has a reserved field to report and a value to
  // replace.
  tree.WriteDataset("a.lua", "return {\n    __name = \"other\",\n    v = 1,\n}\n");
  tree.WriteDataset("b.lua", "return {\n    v = 2,\n}\n");
  Console plain = Console::Capturing();
  {
    // This loader works without reading ahead, and its log is the reference for the second one.
    desk::DatasetLoader loader(desk::DeskContext{tree.folders(), &plain});
    loader.Load("a");
    loader.Load("b");
  }

  Console console = Console::Capturing();
  desk::DatasetLoader loader(desk::DeskContext{tree.folders(), &console});
  std::mutex seen_mutex;
  std::vector<std::string> seen;
  loader.Prefetch({"a", "b"}, 2, [&](const std::string& name, const dataset::TableRef& t) -> std::shared_ptr<void> {
    // The callback may run on both reading threads at once, so the shared list needs the lock.
    std::lock_guard<std::mutex> lock(seen_mutex);
    // For a this must read a, not the other that the file holds, which shows that the fields were
    // set before the callback ran.
    seen.push_back(name + " " + std::string(t->get("__name").as_text()) + " " +
                   std::string(t->get("__sourcefile").as_text()));
    // A null result means that nothing is kept, so TakePrepared finds nothing for b later.
    if (name == "b") return nullptr;
    return std::make_shared<int>(7);
  });
  dataset::TableRef a = loader.Load("a");
  dataset::TableRef b = loader.Load("b");
  EXPECT_EQ(console.log(), plain.log());
  // The threads may finish in either order, so the list is sorted before it is compared.
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, (std::vector<std::string>{tree.Expand("a a $DB/a.lua"), tree.Expand("b b $DB/b.lua")}));

  // The name alone is not enough: the table of b does not match what was prepared for a. The miss
  // must also leave the entry in place, since the next call still has to find it.
  EXPECT_EQ(loader.TakePrepared("a", b.get()), nullptr);
  std::shared_ptr<void> prepared = loader.TakePrepared("a", a.get());
  ASSERT_NE(prepared, nullptr);
  // The cast fits because the callback made an int; a shared_ptr<void> does not carry the type for
  // the caller.
  EXPECT_EQ(*std::static_pointer_cast<int>(prepared), 7);
  // The first successful call took the entry away, so the same name and table now give null.
  EXPECT_EQ(loader.TakePrepared("a", a.get()), nullptr);
  EXPECT_EQ(loader.TakePrepared("b", b.get()), nullptr);
}

TEST(FolderListing, AChangedFolderIsListedAgain) {
  ClientTree tree;
  tree.WriteDataset("a.lua", "return {}\n");
  tree.WriteDataset("sub/b.lua", "return {}\n");
  // Folders that settled long ago, so the listing may be reused.
  auto long_ago = fs::file_time_type::clock::now() - std::chrono::hours(1);
  // The times are set after the files are written, because adding a file moves its folder's time
  // to the present.
  fs::last_write_time(tree.db(), long_ago);
  fs::last_write_time(tree.db() + "/sub", long_ago);

  desk::FolderListing listing;
  EXPECT_EQ(listing.Files(tree.db()), (std::vector<std::string>{"a.lua", "sub/b.lua"}));
  EXPECT_EQ(listing.Files(tree.db()), (std::vector<std::string>{"a.lua", "sub/b.lua"}));
  // This changes the time of sub but not that of the folder above it, so looking at the top folder
  // alone would miss the file. C.lua sorts after b.lua because letter case is ignored.
  tree.WriteDataset("sub/C.lua", "return {}\n");
  EXPECT_EQ(listing.Files(tree.db()), (std::vector<std::string>{"a.lua", "sub/b.lua", "sub/C.lua"}));
  fs::remove(tree.db() + "/a.lua");
  EXPECT_EQ(listing.Files(tree.db()), (std::vector<std::string>{"sub/b.lua", "sub/C.lua"}));
}

// A folder that another takes the place of is listed anew, though the newcomer shows the same time.
TEST(FolderListing, AFolderPutInThePlaceOfTheListedOneIsListedAgain) {
  ClientTree tree;
  tree.WriteDataset("a.lua", "return {}\n");
  auto long_ago = fs::file_time_type::clock::now() - std::chrono::hours(1);
  fs::last_write_time(tree.db(), long_ago);
  desk::FolderListing listing;
  EXPECT_EQ(listing.Files(tree.db()), (std::vector<std::string>{"a.lua"}));
  // The old folder is moved aside rather than deleted, so it still exists and the new one cannot
  // be given the same identity by the file system.
  fs::rename(tree.db(), tree.db() + "_old");
  fs::create_directories(tree.db());
  tree.WriteDataset("b.lua", "return {}\n");
  // Writing b.lua has just changed the time, so it is put back to the value the first listing saw.
  fs::last_write_time(tree.db(), long_ago);
  EXPECT_EQ(listing.Files(tree.db()), (std::vector<std::string>{"b.lua"}));
}

// A folder changed within the last seconds is checked by its names, not its time: the clock of a file
// system may be too coarse to show a second change, so each case puts the folder's time back to the one the
// listing saw.
struct RecentChange {
  // The text is shown when the case fails, and files is the full listing expected after the
  // change. The change is a plain function pointer, so its lambda cannot capture anything and gets
  // the tree as an argument.
  const char* what;
  void (*change)(const ClientTree& tree);
  std::vector<std::string> files;
};

class FolderListingRecentChange : public ::testing::TestWithParam<RecentChange> {};

TEST_P(FolderListingRecentChange, ShowsAtTheNextCall) {
  ClientTree tree;
  tree.WriteDataset("a.lua", "return {}\n");
  tree.WriteDataset("b.lua", "return {}\n");
  tree.WriteDataset("sub/c.lua", "return {}\n");
  // Taken once and used again after the change, so that both listings see exactly the same folder
  // times.
  auto now = fs::file_time_type::clock::now();
  fs::last_write_time(tree.db(), now);
  fs::last_write_time(tree.db() + "/sub", now);

  desk::FolderListing listing;
  EXPECT_EQ(listing.Files(tree.db()), (std::vector<std::string>{"a.lua", "b.lua", "sub/c.lua"}));
  GetParam().change(tree);
  fs::last_write_time(tree.db(), now);
  // One case removes sub altogether, and setting the time of a missing folder would throw.
  if (fs::is_directory(tree.db() + "/sub")) fs::last_write_time(tree.db() + "/sub", now);
  // The files of a folder come before those of its sub-folders, which is why b.lua stands ahead of
  // a.lua/e.lua in the case where a file becomes a folder.
  EXPECT_EQ(listing.Files(tree.db()), GetParam().files) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, FolderListingRecentChange,
    ::testing::Values(
        RecentChange{"a rewrite in place keeps the names",
                     [](const ClientTree& t) { WriteFileAtomic(t.db() + "/b.lua", "return {1}\n"); },
                     {"a.lua", "b.lua", "sub/c.lua"}},
        RecentChange{"a new file", [](const ClientTree& t) { t.WriteDataset("B2.lua", "return {}\n"); },
                     {"a.lua", "b.lua", "B2.lua", "sub/c.lua"}},
        RecentChange{"a removed file", [](const ClientTree& t) { fs::remove(t.db() + "/a.lua"); },
                     {"b.lua", "sub/c.lua"}},
        RecentChange{"a rename of letter case only",
                     [](const ClientTree& t) { fs::rename(t.db() + "/b.lua", t.db() + "/B.lua"); },
                     {"a.lua", "B.lua", "sub/c.lua"}},
        RecentChange{"a file in a sub-folder", [](const ClientTree& t) { t.WriteDataset("sub/d.lua", "x"); },
                     {"a.lua", "b.lua", "sub/c.lua", "sub/d.lua"}},
        RecentChange{"a file that became a folder",
                     [](const ClientTree& t) {
                       // The file has to go first, since a folder cannot be created where a file
                       // has the same name.
                       fs::remove(t.db() + "/a.lua");
                       t.WriteDataset("a.lua/e.lua", "x");
                     },
                     {"b.lua", "a.lua/e.lua", "sub/c.lua"}},
        RecentChange{"a removed sub-folder", [](const ClientTree& t) { fs::remove_all(t.db() + "/sub"); },
                     {"a.lua", "b.lua"}}));

TEST(FolderListing, TheCaseCheckSeesAFileAddedAfterTheFirstLoad) {
  ClientTree tree;
  tree.WriteDataset("a.lua", "return {}\n");
  // With an old folder time the listing from the first load may be reused, so the second load
  // passes if the new file's change of that time is noticed.
  fs::last_write_time(tree.db(), fs::file_time_type::clock::now() - std::chrono::hours(1));
  Console console = Console::Capturing();
  desk::DatasetLoader loader(desk::DeskContext{tree.folders(), &console});
  loader.Load("a");
  tree.WriteDataset("item.lua", "return {}\n");
  // Drops the lines of the first load, so that the comparison covers the second one alone.
  console.clear();
  // The wrong case does not stop the load: it prints the message and the pause, reads item.lua
  // under its real name and registers the dataset as Item, the name that was passed.
  loader.Load("Item");
  EXPECT_EQ(console.log(), tree.Expand("filename must be matched by case! realname: \"item.lua\", you pass: "
                                       "\"Item.lua\"\n<pause>\n$DB/item.lua\ndataset: Item has been loaded\n"));
}

}  // namespace
}  // namespace shipdata::testing
