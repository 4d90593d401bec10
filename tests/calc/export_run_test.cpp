// The desk export run over a copy of the sample client writes the reader classes of the calculator's
// exported datasets with their export settings and leaves the upstream-layout files as they are.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "calc_fixture.h"
#include "common/files.h"
#include "desk/export_library.h"
#include "desk/exporter.h"
#include "gen/temp_folder.h"

namespace shipdata::calc_test {
namespace {

namespace fs = std::filesystem;

TEST(CalcExportRun, WritesTheReaderClasses) {
  shipdata::testing::TempFolder temp;
  // The run writes its output below the client's folder, so it gets a copy in the temporary folder
  // and the sample stays untouched for the other tests.
  fs::copy(SHIPDATA_SOURCE_DIR "/Client", temp.path() / "Client", fs::copy_options::recursive);
  const std::string root = (temp.path() / "Client").string();
  Console console = Console::Capturing();
  int code = desk::RunExporter({std::nullopt, {root, "CHS"}},
                               [&](const desk::ClientFolders& folders) {
                                 // The context keeps a pointer to the console declared above. That
                                 // console has to outlive the library, which it does, as the
                                 // library is made and used within this call.
                                 desk::DeskContext context;
                                 context.folders = folders;
                                 context.console = &console;
                                 return std::make_unique<desk::DeskExportLibrary>(context);
                               },
                               console);
  // The captured log is printed with a failure, since nothing else would show why the run gave up.
  EXPECT_EQ(code, 0) << console.log();

  const std::string log = console.log();
  for (const ReaderClassWant& w : kReaderClasses) {
    EXPECT_NE(log.find(std::string("write ") + w.class_name + ".cs file completed"), std::string::npos) << w.dataset;
    auto text = ReadFile(root + "/Assets/Plugins/Database/" + w.class_name + ".cs");
    // Has to stop the test when the file is missing, because text is dereferenced below.
    ASSERT_TRUE(text) << w.class_name;
    EXPECT_NE(text->find(std::string("public partial class ") + w.class_name + " {"), std::string::npos);
    EXPECT_NE(text->find(std::string("const string DBName = \"") + w.dataset + "\";"), std::string::npos);
    // the sweeping cache class marks the gc cache
    EXPECT_EQ(text->find("DataCacheLit") != std::string::npos, w.gc_cache) << w.class_name;
  }
  // The three lines are searched as one piece, so both messages have to come directly before the
  // completion line of the same class.
  EXPECT_NE(log.find("inverse cache not support for string-key-table\nthis table already has a field named 'id'\n"
                     "write GlobalSetup.cs file completed"),
            std::string::npos);
  // petreborn starts at key 0, which the run reports, yet the exit code above is still 0.
  EXPECT_NE(log.find("table key must not be 0!! name = petreborn"), std::string::npos);
  for (const char* name : {"globalsetup", "petreborn", "petLevelProperty", "player_base", "attributeRegent"})
    EXPECT_EQ(ReadFile(root + "/Assets/Shipdata/Database/CHS/" + name + ".lua"),
              ReadFile(SampleDatabaseRoot() + "/" + name + ".lua"))
        << name;
}

}  // namespace
}  // namespace shipdata::calc_test
