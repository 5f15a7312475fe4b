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
# A source named *Fixture.cpp is shared: it is compiled once for every test
# program that lists it (see thicket_test_fixture).
function(thicket_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  set(own_sources)
  set(fixtures)
  foreach(source ${ARG_SOURCES})
    if(source MATCHES "Fixture\\.cpp$")
      thicket_test_fixture(${source} "${ARG_LIBS}" fixture)
      list(APPEND fixtures ${fixture})
    else()
      list(APPEND own_sources ${source})
    endif()
  endforeach()
  add_executable(${name} ${own_sources})
  target_compile_options(${name} PRIVATE ${THICKET_WARNINGS} ${THICKET_TEST_OPTIONS})
  target_link_libraries(${name} PRIVATE ${fixtures} ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  include(GoogleTest)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "THICKET_DATA=${THICKET_DATA_DIR}" LABELS "${ARG_LABELS}")
endfunction()

# The object library of one fixture source, made by the first test program
# that lists it and named after its path; its includes come from that
# program's libraries.
function(thicket_test_fixture source libs out)
  get_filename_component(path ${source} ABSOLUTE)
  file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${path})
  string(MAKE_C_IDENTIFIER ${relative} target)
  if(NOT TARGET ${target})
    add_library(${target} OBJECT ${path})
    target_compile_options(${target} PRIVATE ${THICKET_WARNINGS} ${THICKET_TEST_OPTIONS})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PRIVATE ${libs} GTest::gtest GTest::gmock)
  endif()
  set(${out} ${target} PARENT_SCOPE)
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
