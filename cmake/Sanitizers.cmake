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

# The sanitizer run compiles each target as a unity build (scripts/lib/
# common.sh), which halves its compile time: most of it is the toolkit's
# headers, read once per batch of files instead of once per file. A target
# whose files repeat a file-local name (two anonymous-namespace constants of
# the same name, say) cannot be compiled that way; it is listed here and
# compiled file by file. A "redefinition" error in a Unity/unity_*.cxx file
# of a new target means it belongs on this list.
set(TARGETS_COMPILED_FILE_BY_FILE
  levyscope_ui
  levyscope_catalog_tests
  levyscope_catalog_dialog_tests
  levyscope_frame_tests
  levyscope_map_tests)
function(_compile_listed_targets_file_by_file)
  foreach(target IN LISTS TARGETS_COMPILED_FILE_BY_FILE)
    if(TARGET ${target})
      set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
    endif()
  endforeach()
endfunction()
if(CMAKE_UNITY_BUILD)
  cmake_language(DEFER CALL _compile_listed_targets_file_by_file)
endif()
