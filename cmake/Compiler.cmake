# Language level, warnings and output folders of every target.

if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
# Release builds take -O2 in place of CMake's -O3. The first configure writes it into the cache, so that the
# cache shows the flags that are used, and -DCMAKE_CXX_FLAGS_RELEASE=... still sets others.
string(STRIP "${CMAKE_CXX_FLAGS_RELEASE_INIT}" cmake_release_flags)
if("$CACHE{CMAKE_CXX_FLAGS_RELEASE}" STREQUAL cmake_release_flags)
  set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "Flags used by the CXX compiler during RELEASE builds."
      FORCE)
endif()
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The build tree has the shape of an installed game, so both find their data the same way.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(SHIPPED_DIR ${PROJECT_BINARY_DIR}/share/pebbledrift)
set(CONTENT_DIR ${PROJECT_SOURCE_DIR}/content)

# -Wrestrict: g++ 12 reports overlaps inside std::string that are not there.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Werror $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>
                    -Wno-missing-field-initializers)

if(PEBBLEDRIFT_SANITIZE)
  add_compile_options(-fsanitize=${PEBBLEDRIFT_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${PEBBLEDRIFT_SANITIZE})
endif()

# Everything is instrumented for coverage, so that the fuzzers see their way into the game's code.
if(PEBBLEDRIFT_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "PEBBLEDRIFT_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # The warnings are those of g++, which builds the game; clang's own may differ and need not stop a fuzz.
  # clang 14 cannot emit the function check beside coverage counters in some coroutines.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -g -Wno-error)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
