find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(yaml-cpp REQUIRED)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
find_path(RECAST_INCLUDE Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)
find_library(DETOUR_CROWD DetourCrowd REQUIRED)

# What may show through the platform layer's headers.
add_library(common_libraries INTERFACE)
target_link_libraries(common_libraries INTERFACE glm::glm fmt::fmt Threads::Threads)
target_compile_definitions(common_libraries INTERFACE GLM_FORCE_CTOR_INIT)

# What only the platform layer's own sources see.
add_library(platform_libraries INTERFACE)
target_include_directories(platform_libraries SYSTEM INTERFACE ${RECAST_INCLUDE})
target_link_libraries(platform_libraries INTERFACE PkgConfig::BULLET PkgConfig::SQLITE PkgConfig::STB yaml-cpp
                      ${DETOUR_CROWD} ${DETOUR} ${RECAST})

if(NOT BRINDLEMOOR_HEADLESS)
  pkg_check_modules(DESKTOP REQUIRED IMPORTED_TARGET sdl2 x11 SDL2_ttf SDL2_mixer glesv2 fluidsynth)
  target_link_libraries(platform_libraries INTERFACE PkgConfig::DESKTOP)
  find_file(SOUND_FONT TimGM6mb.sf2 PATHS ${CMAKE_SYSTEM_PREFIX_PATH} PATH_SUFFIXES share/sounds/sf2 REQUIRED)
endif()
