# Each folder of a library contributes its sources by glob, so adding a file never means
# editing a shared list.
function(torvane_glob_sources out)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Every translation unit of the project includes the JSON reader, the reflection headers and most
# of the standard library; compiling them once per target keeps rebuilds and CI quick.
function(torvane_precompile target)
  target_precompile_headers(${target} PRIVATE
    <nlohmann/json.hpp> <functional> <memory> <string> <vector> <unordered_map> <map> <algorithm>)
endfunction()
