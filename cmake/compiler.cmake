set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Some rules depend on exact single-precision results, which fused multiply-add would change.
add_compile_options(-ffp-contract=off)
add_compile_options(-g1 -Wall -Wextra -Wno-missing-field-initializers -Werror)

if(BRINDLEMOOR_HEADLESS)
  add_compile_definitions(BRINDLEMOOR_HEADLESS)
endif()

if(BRINDLEMOOR_SANITIZE)
  # The instrumented code makes the optimiser see uninitialised values where there are none.
  add_compile_options(-fsanitize=${BRINDLEMOOR_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer
                      -Wno-maybe-uninitialized)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${BRINDLEMOOR_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let every checkout share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_DEPEND=1
      CCACHE_INODECACHE=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
