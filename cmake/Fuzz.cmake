# GAME_FUZZ: every module gets libFuzzer's coverage and the address and undefined-behaviour checks
# (float-to-int overflow included), and tests/fuzz builds the content fuzzer. Only clang has
# libFuzzer; with another compiler, or without libFuzzer's runtime, the option turns itself off.
if(NOT GAME_FUZZ)
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(WARNING "GAME_FUZZ needs clang (configure with CC=clang CXX=clang++); the fuzzer is not built")
  set(GAME_FUZZ OFF CACHE BOOL "" FORCE)
  return()
endif()
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_FLAGS "-fsanitize=fuzzer")
check_cxx_source_compiles([[
#include <cstddef>
#include <cstdint>
extern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }
]] GAME_HAS_LIBFUZZER)
unset(CMAKE_REQUIRED_FLAGS)
if(NOT GAME_HAS_LIBFUZZER)
  message(WARNING "clang cannot link libFuzzer (Debian: libclang-rt-14-dev); the fuzzer is not built")
  set(GAME_FUZZ OFF CACHE BOOL "" FORCE)
  return()
endif()
set(sanitizers address,undefined,float-cast-overflow)
add_compile_options(-fsanitize=fuzzer-no-link,${sanitizers} -fno-sanitize-recover=${sanitizers}
                    -fno-omit-frame-pointer -O1)
add_link_options(-fsanitize=${sanitizers})
