set(COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Lists the sources under the given folders. Those in a folder named desktop need a window, graphics or sound
# library, and the headless build leaves them out.
function(collect_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
  list(FILTER sources EXCLUDE REGEX "(^|/)main\\.cpp$")
  if(BRINDLEMOOR_HEADLESS)
    list(FILTER sources EXCLUDE REGEX "(^|/)desktop/")
  endif()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A layer sees its own folders and those of the layers it uses, and no others: its include directory holds one link
# for each of its folders, so an include that runs the wrong way does not compile.
function(add_layer name)
  cmake_parse_arguments(LAYER "" "OPTIMIZE" "FOLDERS;USES" ${ARGN})
  set(includes ${CMAKE_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${includes})
  foreach(folder ${LAYER_FOLDERS})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${includes}/${folder} SYMBOLIC)
  endforeach()

  list(TRANSFORM LAYER_FOLDERS PREPEND src/)
  collect_sources(sources ${LAYER_FOLDERS})
  add_library(${name} STATIC ${sources})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX OPTIMIZE_DEPENDENCIES ON)
  target_include_directories(${name} PUBLIC ${includes})
  target_link_libraries(${name} PUBLIC ${LAYER_USES})
  target_compile_options(${name} PRIVATE -O${LAYER_OPTIMIZE})
  target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
endfunction()
