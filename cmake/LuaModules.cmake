# Loadable C modules for the stock interpreter.
#
# Every system module in the list of src/lua/modules.cpp defines `extern "C" int luaopen_<name>` beside its
# open function (the dots of a module name become underscores). One shared library holds all of them and
# leaves the VM's own functions to the interpreter that loads it; each module's path under build/lua/
# (NAME.so, or a/b.so for "a.b") links to that library, so
#   lua5.1 -e 'package.cpath = "<build>/lua/?.so;" .. package.cpath' ...
# can require every system module. Sanitizer and fuzz builds skip it: the interpreter has no sanitizer
# runtime to load it into.

function(shipdata_lua_modules list_file)
  if(SHIPDATA_SANITIZE OR SHIPDATA_FUZZ)
    return()
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list_file})
  file(STRINGS ${list_file} rows REGEX "^[ \t]*\\{\"[A-Za-z0-9_.]+\",")
  set(names)
  foreach(row ${rows})
    string(REGEX REPLACE "^[ \t]*\\{\"([A-Za-z0-9_.]+)\",.*" "\\1" name "${row}")
    list(APPEND names ${name})
  endforeach()

  set(dir ${CMAKE_BINARY_DIR}/lua)
  set(entry ${CMAKE_BINARY_DIR}/lua_modules_entry.cpp)
  file(WRITE ${entry} "// The system modules' luaopen_* functions come from the archives linked whole.\n")
  add_library(shipdata_lua_modules MODULE ${entry})
  set_target_properties(shipdata_lua_modules PROPERTIES
    PREFIX "" OUTPUT_NAME shipdata_modules LIBRARY_OUTPUT_DIRECTORY ${dir})
  add_dependencies(shipdata_lua_modules shipdata_system shipdata_dataset)
  target_link_libraries(shipdata_lua_modules PRIVATE
    -Wl,--whole-archive $<TARGET_FILE:shipdata_system> $<TARGET_FILE:shipdata_dataset> -Wl,--no-whole-archive)

  foreach(name ${names})
    string(REPLACE "." "/" path ${name})
    get_filename_component(sub ${path} DIRECTORY)
    file(RELATIVE_PATH target ${dir}/${sub} ${dir}/shipdata_modules.so)
    add_custom_command(TARGET shipdata_lua_modules POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}/${sub}
      COMMAND ${CMAKE_COMMAND} -E create_symlink ${target} ${dir}/${path}.so
      VERBATIM)
  endforeach()
  add_compile_definitions(SHIPDATA_LUA_MODULE_DIR="${dir}")
endfunction()

shipdata_lua_modules(${CMAKE_CURRENT_SOURCE_DIR}/src/lua/modules.cpp)
