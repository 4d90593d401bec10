// LocalizeDatabase from a script: the pass runs over the VM's own registry, so the live tables that scripts
// loaded are the ones that get the references.
#include <gtest/gtest.h>

#include <fstream>

#include "common/files.h"
#include "lua/vm.h"

namespace shipdata {
namespace {

namespace fs = std::filesystem;

TEST(LocalizeModule, PassesRunOnTheLiveRegistry) {
  fs::path root = fs::temp_directory_path() / ("localize_module_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::path area = root / "Assets/Shipdata/Database/CHS";
  fs::create_directories(area);
  std::ofstream(area / "item.lua", std::ios::binary)
      << "local item = \n{\n    {\n        icon = \"abc\",\n        name = \"\xE5\x89\x91\",\n    },\n}\nreturn item\n";
  std::ofstream(area / "lang.lua", std::ios::binary)
      << "return {{name = 'n', name_chs = 'c', name_cht = 't'}}";

  Console console = Console::Capturing();
  lua::State L(&console);
  std::string script = "arg = {'" + root.generic_string() + "', 'CHS'}\n" + R"(
    local DatabaseTool = require "DatabaseTool"
    local item = DatabaseTool.Load("item")
    local LocalizeDatabase = require "LocalizeDatabase"
    assert(LocalizeDatabase.IsLanguageSupported("kor") and not LocalizeDatabase.IsLanguageSupported("KOR"))
    LocalizeDatabase.ExportDatabaseLocalText(true, true)
    assert(item[1].name == "@322453", tostring(item[1].name))
    assert(item[1].icon == "abc")
    LocalizeDatabase.LocalizeDatabase("XYZ", true)
    LocalizeDatabase.LocalizeDatabase("x", true)
    LocalizeDatabase.LocalizeDatabase("CHT", true)
  )";
  ASSERT_EQ(luaL_dostring(L, script.c_str()), 0) << lua_tostring(L, -1) << "\n" << console.log();
  std::string log = console.log();
  EXPECT_NE(log.find("DatabaseTool.Load :item\nDatabaseTool.Load :lang\n"), std::string::npos) << log;
  EXPECT_NE(log.find("invalid language type: xyz\ncurrent language: cht\n"), std::string::npos) << log;
  EXPECT_NE(ReadFile(area / "item.lua").value_or("").find("name = \"@322453\""), std::string::npos);
  EXPECT_EQ(ReadFile(area / "_LocaleText.csv").value_or(""), "\xEF\xBB\xBF" "322453,\xE5\x89\x91");
  // The language pass kept the cht column under the base name and dropped the other languages.
  std::string lang = ReadFile(area / "lang.lua").value_or("");
  EXPECT_NE(lang.find("name = \"t\""), std::string::npos) << lang;
  EXPECT_EQ(lang.find("name_chs"), std::string::npos) << lang;
  fs::remove_all(root);
}

}  // namespace
}  // namespace shipdata
