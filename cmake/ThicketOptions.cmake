# Compiler flags shared by every target of the project.
set(THICKET_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(THICKET_WERROR)
  list(APPEND THICKET_WARNINGS -Werror)
endif()

if(THICKET_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
# Instrumenting optimised code is most of a sanitizer build's compile time;
# the test programs themselves are set-up and checks, so they are left
# unoptimised while the game's libraries keep the build type's level.
set(THICKET_TEST_OPTIONS)
if(THICKET_SANITIZE)
  set(THICKET_TEST_OPTIONS -O0)
endif()
if(THICKET_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(THICKET_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()
