# Compiler, linker and cache settings that hold for every target.

set(PELMORA_SANITIZE "" CACHE STRING "The sanitizers to build with, as for -fsanitize")
option(PELMORA_FUZZ "Link the fuzz targets with libFuzzer (needs clang)" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")
set(PELMORA_RES_DIR ${PROJECT_BINARY_DIR}/res)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -pthread)
# Every layer ends up in libpelmora.so.
add_compile_options(-fPIC -fno-semantic-interposition)
# Peers must compute the same floats, so a multiplication and an addition are never fused.
add_compile_options(-ffp-contract=off)
add_link_options(-pthread)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 raises these inside its own std::string, std::vector and std::optional once they are inlined.
  add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds
                      -Wno-maybe-uninitialized)
endif()

if(PELMORA_SANITIZE)
  add_compile_options(-fsanitize=${PELMORA_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${PELMORA_SANITIZE})
endif()
if(PELMORA_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(PELMORA_MOLD mold)
if(PELMORA_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_program(PELMORA_CCACHE ccache)
if(PELMORA_CCACHE)
  # Paths are hashed relative to the checkout, so that checkouts share their objects.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${PELMORA_CCACHE})
endif()
