# Compiler settings, and the rule that every folder of sources is built by.

option(QUIETORIUM_WERROR "Treat warnings as errors" OFF)
# The readers of the player's files under libFuzzer, in tests/fuzz; needs clang (the preset `fuzz`).
option(QUIETORIUM_FUZZ "Build the fuzz targets of the file readers" OFF)
if(QUIETORIUM_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "QUIETORIUM_FUZZ needs clang")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers $<$<BOOL:${QUIETORIUM_WERROR}>:-Werror>)
# GCC 12 reports overlaps that are not there in inlined std::string code.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1 CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

set(QUIETORIUM_COMMON_HEADERS
  <algorithm> <any> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set> <span>
  <string> <string_view> <unordered_map> <utility> <variant> <vector>
  <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
set(QUIETORIUM_ENGINE_HEADERS <engine/core/text.h> <engine/scene/component.h> <engine/scene/event.h>)

# A static library of every source below `folder` but a main.cpp. OPTIMIZED keeps it quick in a debug build too.
function(quietorium_library name folder)
  cmake_parse_arguments(ARG "OPTIMIZED" "" "" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_precompile_headers(${name} PRIVATE ${QUIETORIUM_COMMON_HEADERS})
  if(ARG_OPTIMIZED)
    target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O1>)
  endif()
endfunction()
