# The kinds of target. Each takes the .cpp files of its folder and of all subfolders that have no CMakeLists.txt of
# their own, so a new file needs no entry anywhere.

include(GoogleTest)

# Adds every folder below the given ones that has a CMakeLists.txt.
function(pelmora_add_folders)
  foreach(root IN LISTS ARGN)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${root}/CMakeLists.txt)
    foreach(list IN LISTS lists)
      cmake_path(GET list PARENT_PATH folder)
      add_subdirectory(${folder})
    endforeach()
  endforeach()
endfunction()

function(_pelmora_sources out)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
  file(GLOB_RECURSE lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CMakeLists.txt)
  list(REMOVE_ITEM lists CMakeLists.txt)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    list(FILTER sources EXCLUDE REGEX "^${folder}/")
  endforeach()
  list(FILTER sources EXCLUDE REGEX "Fuzz\\.cpp$")
  # CMake wants at least one source, also of a library that is all headers.
  if(NOT sources)
    set(sources ${_pelmora_no_source})
  endif()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

set(_pelmora_no_source ${PROJECT_BINARY_DIR}/NoSource.cpp)
file(CONFIGURE OUTPUT ${_pelmora_no_source} CONTENT "")

add_library(pelmora_common INTERFACE)
target_include_directories(pelmora_common INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/Classes)
target_compile_definitions(pelmora_common INTERFACE FMT_SHARED)

# Precompiled headers hold library headers only, so that no change of ours invalidates them.
function(_pelmora_precompile name)
  add_library(${name} OBJECT EXCLUDE_FROM_ALL ${_pelmora_no_source})
  target_link_libraries(${name} PRIVATE pelmora_common)
  target_precompile_headers(${name} PRIVATE
    <algorithm> <array> <chrono> <cmath> <cstdint> <cstring> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector> ${ARGN})
endfunction()

_pelmora_precompile(pelmora_pch <fmt/format.h>)
_pelmora_precompile(pelmora_pch_hot)
_pelmora_precompile(pelmora_pch_test <fmt/format.h> <gmock/gmock.h> <gtest/gtest.h>)
target_compile_options(pelmora_pch_hot PRIVATE -O2)
target_link_libraries(pelmora_pch_test PRIVATE GTest::gmock)

function(_pelmora_use_precompiled target header)
  # Clang's precompiled headers record absolute paths, which the compiler cache cannot share.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_precompile_headers(${target} REUSE_FROM ${header})
  endif()
endfunction()

# pelmora_library(NAME [HOT] [PUBLIC libraries...] [PRIVATE libraries...])
# HOT code is optimised in every preset.
function(pelmora_library name)
  cmake_parse_arguments(arg "HOT" "" "PUBLIC;PRIVATE" ${ARGN})
  _pelmora_sources(sources)
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC pelmora_common ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  if(arg_HOT)
    target_compile_options(${name} PRIVATE -O2)
    _pelmora_use_precompiled(${name} pelmora_pch_hot)
  else()
    _pelmora_use_precompiled(${name} pelmora_pch)
  endif()
endfunction()

# pelmora_program(NAME [INSTALL] [LINK libraries...])
function(pelmora_program name)
  cmake_parse_arguments(arg "INSTALL" "" "LINK" ${ARGN})
  _pelmora_sources(sources)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE pelmora_common ${arg_LINK})
  _pelmora_use_precompiled(${name} pelmora_pch)
  if(arg_INSTALL)
    install(TARGETS ${name})
  endif()
endfunction()

add_custom_target(thread_tests)
add_custom_target(fuzzers)

# pelmora_tests(NAME [THREADS] [LINK libraries...] [NEEDS targets...])
# Every test runs in a process of its own and is labelled with its folder below tests/. THREADS tests also run under the
# thread sanitizer. NEEDS names the programs and resources that the tests use.
function(pelmora_tests name)
  cmake_parse_arguments(arg "THREADS" "" "LINK;NEEDS" ${ARGN})
  _pelmora_sources(sources)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE pelmora_test_support ${arg_LINK} GTest::gmock GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests-bin)
  _pelmora_use_precompiled(${name} pelmora_pch_test)
  if(arg_NEEDS)
    add_dependencies(${name} ${arg_NEEDS})
  endif()
  file(RELATIVE_PATH label ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  if(arg_THREADS)
    string(APPEND label "+threads")
    add_dependencies(thread_tests ${name})
  endif()
  # Software GL rasterizes on the drawing thread: its rasterizer threads can still be signalling a fence that the
  # drawing thread has already freed, which corrupts the heap now and then on a loaded machine.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES
                       PROPERTIES LABELS ${label} ENVIRONMENT LP_NUM_THREADS=0)
endfunction()

# pelmora_fuzzers(LINK libraries...)
# Every <Name>Fuzz.cpp of the folder is a libFuzzer program, seeded from corpus/<Name>/ if that exists. The other
# presets only compile them, so that they cannot rot.
function(pelmora_fuzzers)
  cmake_parse_arguments(arg "" "" "LINK" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS *Fuzz.cpp)
  foreach(source IN LISTS sources)
    cmake_path(GET source STEM name)
    if(PELMORA_FUZZ)
      string(REGEX REPLACE "Fuzz$" "" subject ${name})
      add_executable(${name} ${source})
      target_link_options(${name} PRIVATE -fsanitize=fuzzer)
      add_dependencies(fuzzers ${name})
      add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tools/scripts/fuzz $<TARGET_FILE:${name}>
                                    ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${subject})
      set_tests_properties(${name} PROPERTIES LABELS fuzz)
    else()
      add_library(${name} OBJECT ${source})
      _pelmora_use_precompiled(${name} pelmora_pch)
    endif()
    target_link_libraries(${name} PRIVATE pelmora_common ${arg_LINK})
  endforeach()
endfunction()

# pelmora_benchmarks(NAME [LINK libraries...])
# The folder's benchmarks become part of pelmora-bench.
function(pelmora_benchmarks name)
  cmake_parse_arguments(arg "" "" "LINK" ${ARGN})
  pelmora_library(${name} PRIVATE benchmark::benchmark ${arg_LINK})
  target_link_libraries(pelmora_benchmarks INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>")
endfunction()

add_library(pelmora_benchmarks INTERFACE)
