// The stock interpreter, given the built modules, runs DatabaseTool's start-up and script loader from its own
// command line, with the same lines as the embedded VM.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "client_tree.h"

namespace shipdata::testing {
namespace {

TEST(StockInterpreter, LoadsThroughDatabaseTool) {
  const std::string modules = SHIPDATA_BINARY_DIR "/lua";
  // The stock interpreter can load these modules only as shared objects, so a build without them
  // skips, and GTEST_SKIP leaves the test here.
  if (!std::filesystem::exists(modules + "/DatabaseTool.so")) GTEST_SKIP() << "no loadable modules in this build";
  ClientTree tree;
  tree.WriteDataset("item.lua", "local item = \n{\n    {\n        a = 1,\n    },\n}\nreturn item\n");
  tree.WriteDataset("a/b.lua", "return {}\n");
  // The build folder goes in front of package.cpath so that its modules are found before installed
  // ones of the same name. The last line uses pcall, so the failed load is printed as false with
  // its message and the interpreter still exits with 0.
  tree.Write("run.lua",
             "package.cpath = '" + modules + "/?.so;' .. package.cpath\n"
             "local DatabaseTool = require('DatabaseTool')\n"
             "local item = DatabaseTool.Load('item')\n"
             "print(item[1].a, item.__name, rawequal(Database.loaded.item, item), DatabaseTool.Load('item') == item)\n"
             "DatabaseTool.Load('a.b')\n"
             "print(Database.a.b.__name, DatabaseTool.ImpType)\n"
             "DatabaseTool.Reload('item')\n"
             "print(pcall(DatabaseTool.Load, 'missing'))\n");

  std::string command = "cd '" + tree.root() + "' && lua5.1 run.lua '" + tree.root() + "' CHS </dev/null 2>&1";
  const auto [exited_zero, output] = RunShell(command);
  EXPECT_TRUE(exited_zero) << output;

  std::string missing = tree.lua() + "/missing.lua";
  std::string rule(34, '-');
  // The item dataset is announced once although Load is called for it twice before Reload: the
  // second call returns the table already held. Reload then announces an unload and a new load.
  // The missing file is reported under tree.lua(), not under $DB, and its path appears once more
  // after the framed block.
  EXPECT_EQ(output, tree.Expand("cd: " + tree.root() + "\n"
                                "DatabaseTool: DBLib implement by Lua\n"
                                "$DB/item.lua\ndataset: item has been loaded\n"
                                "1\titem\ttrue\ttrue\n"
                                "$DB/a/b.lua\ndataset: a.b has been loaded\n"
                                "a.b\tLua\n"
                                "unload dataset: item\n$DB/item.lua\ndataset: item has been loaded\n"
                                "\n\n\n" + rule + "\nLoad lua failed: " + missing + "\nError:\n\tcannot open " +
                                missing + ": No such file or directory\n" + rule + "\n\n\n\n" + missing + "\n" +
                                "false\tcannot open " + missing + ": No such file or directory\n"));
}

}  // namespace
}  // namespace shipdata::testing
