// The desk loader and the VM's script loader read every dataset of the sample client to equal tables and
// print the same lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/files.h"
#include "desk/loader.h"
#include "desk/root.h"
#include "lua/bridge.h"
#include "lua/vm.h"

namespace shipdata {
namespace {

TEST(LoadersAgree, OnEveryDatasetOfTheSampleClient) {
  const std::string root = SHIPDATA_SOURCE_DIR "/Client";
  desk::ClientFolders folders = desk::FoldersOf(root, "CHS");
  std::vector<std::string> names;
  // Names are the paths without ".lua". A file in a sub-folder would give a name with "/", which
  // both loaders refuse, so the sample's datasets must lie directly in the folder.
  for (const std::string& f : ListFilesRecursive(folders.database_root))
    if (f.size() > 4 && f.ends_with(".lua")) names.push_back(f.substr(0, f.size() - 4));
  // Without this an empty or wrong folder would let the loop below pass with nothing compared.
  ASSERT_GT(names.size(), 100u);

  Console desk_console = Console::Capturing();
  desk::DatasetLoader loader(desk::DeskContext{folders, &desk_console});

  Console vm_console = Console::Capturing();
  lua::State L(&vm_console);
  ASSERT_EQ(luaL_dostring(L, ("LuaTinker = {} arg = {'" + root + "', 'CHS'}").c_str()), 0);
  lua_getglobal(L, "require");
  lua_pushstring(L, "DatabaseTool");
  ASSERT_EQ(lua_pcall(L, 1, 1, 0), 0);
  lua_getfield(L, -1, "Load");
  // An absolute index stays right while each pass of the loop pushes and drops its own values.
  int load = lua_gettop(L);
  vm_console.clear();

  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    dataset::TableRef desk_table = loader.Load(name);
    lua::StackGuard guard(L);
    lua_pushvalue(L, load);
    lua_pushstring(L, name.c_str());
    ASSERT_EQ(lua_pcall(L, 1, 1, 0), 0) << lua_tostring(L, -1);
    EXPECT_TRUE(dataset::DeepEqual(lua::ToValue(L, -1), dataset::Value(desk_table)));
  }
  // Both load the names in the same order, so the logs must match line for line.
  EXPECT_EQ(vm_console.log(), desk_console.log());
}

}  // namespace
}  // namespace shipdata
