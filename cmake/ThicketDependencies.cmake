# Debian 12 packages; see scripts/setup for the list that installs them.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

find_package(SQLite3 REQUIRED)
find_package(pugixml REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(spdlog REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)

# Debian's BulletConfig.cmake is broken; CMake's own FindBullet works.
find_package(Bullet REQUIRED)
if(NOT TARGET Thicket::Bullet)
  add_library(Thicket::Bullet INTERFACE IMPORTED)
  target_include_directories(Thicket::Bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
  target_link_libraries(Thicket::Bullet INTERFACE ${BULLET_LIBRARIES})
endif()

# Recast/Detour ship neither CMake nor pkg-config files.
find_path(RECAST_INCLUDE_DIR recastnavigation/Recast.h REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
# DetourCrowd holds the path corridor that agents follow.
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)
if(NOT TARGET Thicket::Recast)
  add_library(Thicket::Recast INTERFACE IMPORTED)
  target_include_directories(Thicket::Recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR}/recastnavigation)
  target_link_libraries(Thicket::Recast INTERFACE ${RECAST_LIBRARY} ${DETOUR_CROWD_LIBRARY} ${DETOUR_LIBRARY})
endif()

if(THICKET_BUILD_FRONTEND AND NOT THICKET_TSAN)
  find_package(SDL2 REQUIRED)
  find_package(SDL2_mixer QUIET)
  pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
  pkg_check_modules(GLESV2 REQUIRED IMPORTED_TARGET glesv2)
endif()

if(THICKET_BUILD_TESTS OR THICKET_TSAN)
  find_package(GTest REQUIRED)
endif()
if(THICKET_BUILD_BENCH AND NOT THICKET_TSAN)
  find_package(benchmark REQUIRED)
endif()
