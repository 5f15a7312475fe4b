# thicket_library(NAME SOURCES ... [LIBS ...] [PRIVATE_LIBS ...])
# A static library whose headers are included from the repository root
# ("engine/core/SceneObject.h"), built with the project's warnings.
function(thicket_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${THICKET_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
endfunction()

# thicket_test(NAME SOURCES ... [LIBS ...] [LABELS ...])
# A GoogleTest executable whose cases become CTest tests. Tests run from the
# build folder with THICKET_DATA pointing at the repository's data folder.
function(thicket_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${THICKET_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  include(GoogleTest)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "THICKET_DATA=${THICKET_DATA_DIR}" LABELS "${ARG_LABELS}")
endfunction()

# Adds every immediate subfolder that holds a CMakeLists.txt, in name order.
function(thicket_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
