# Compiler switches of the two memory-safety builds. Both instrument every
# target of the tree (the toolkit and the other libraries stay as installed).
#
# SANITIZE       AddressSanitizer (with LeakSanitizer) and
#                UndefinedBehaviorSanitizer; undefined behaviour stops the
#                program like a memory error does. Optimised lightly, with
#                line tables only, so a report names the line and the build
#                stays cheap.
# BUILD_FUZZERS  the same sanitizers plus libFuzzer's coverage on every
#                library; the targets in fuzz/ link libFuzzer's main. Needs
#                clang. scripts/test --sanitize and scripts/fuzz turn both
#                on in one folder, so the libraries are compiled once.
#
# Instrumented objects call into the sanitizer runtime, which only
# executables link, so the throwaway modules that check the model libraries
# for GUI symbols are not linked in these builds (the normal build checks).

set(SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
                    -fno-omit-frame-pointer)
if(BUILD_FUZZERS)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "BUILD_FUZZERS needs clang (configure with CMAKE_CXX_COMPILER=clang++)")
  endif()
  add_compile_options(${SANITIZER_FLAGS} -fsanitize=fuzzer-no-link -O1 -g1)
  add_link_options(-fsanitize=address,undefined)
elseif(SANITIZE)
  add_compile_options(${SANITIZER_FLAGS} -O1 -g1)
  add_link_options(-fsanitize=address,undefined)
endif()

if(SANITIZE OR BUILD_FUZZERS)
  set(CHECK_MODEL_LIBRARIES_FOR_GUI OFF)
else()
  set(CHECK_MODEL_LIBRARIES_FOR_GUI ON)
endif()

