# Helpers that every folder uses to declare its library, test program or tool.
#
# model_library(<name> [DEPENDS <targets>...])
#   A static library of the .cpp files in the current folder for data, file,
#   table and pure logic code. It is compiled with wxUSE_GUI=0 (so GUI headers
#   do not compile there) and, as a second net, its objects are linked into a
#   throwaway shared module with --no-undefined against wxBase and its own
#   dependencies only: any use of a GUI symbol fails the build.
#
# gui_library(<name> [DEPENDS <targets>...])
#   A static library of the .cpp files in the current folder that may use the
#   whole toolkit.
#
# add_test_program(<name> [GUI] [OWN_DISPLAY] [WINDOW_MANAGER] SOURCES <files>... [LIBS <targets>...]
#                  [LOCKS <resources>...])
#   A GoogleTest program in build/bin, registered with CTest test by test
#   (in the sanitizer run: once for all its tests).
#   GUI programs get the shared toolkit test main (see tests/support), the
#   others a main that only initialises wxBase. LOCKS names what tests of
#   different programs must not use at the same time (for example the one
#   clipboard of the Xvfb display). OWN_DISPLAY gives each test process an
#   X server of its own, for tests that move the pointer and click.
#   WINDOW_MANAGER gives it one with a window manager (openbox) running, for
#   tests of what windows do under one (decorations, a frame shown only once
#   the manager has told their size).

set(PROJECT_INCLUDE_ROOT ${PROJECT_SOURCE_DIR})

function(_folder_sources out)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

function(model_library name)
  cmake_parse_arguments(ML "" "" "DEPENDS" ${ARGN})
  _folder_sources(srcs)
  add_library(${name} STATIC ${srcs})
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_include_directories(${name} PUBLIC ${PROJECT_INCLUDE_ROOT})
  target_link_libraries(${name} PUBLIC deps::wxbase ${ML_DEPENDS})
  target_compile_definitions(${name} PRIVATE wxUSE_GUI=0)

  if(CHECK_MODEL_LIBRARIES_FOR_GUI)
    add_library(${name}_nogui_check MODULE $<TARGET_OBJECTS:${name}>)
    target_link_libraries(${name}_nogui_check PRIVATE deps::wxbase ${ML_DEPENDS})
    target_link_options(${name}_nogui_check PRIVATE -Wl,--no-undefined)
    set_target_properties(${name}_nogui_check PROPERTIES
      LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/nogui-check)
  endif()
endfunction()

function(gui_library name)
  cmake_parse_arguments(GL "" "" "DEPENDS" ${ARGN})
  _folder_sources(srcs)
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_INCLUDE_ROOT})
  target_link_libraries(${name} PUBLIC deps::wxgui ${GL_DEPENDS})
endfunction()

function(add_test_program name)
  cmake_parse_arguments(TP "GUI;OWN_DISPLAY;WINDOW_MANAGER" "" "SOURCES;LIBS;LOCKS" ${ARGN})
  add_executable(${name} ${TP_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_INCLUDE_ROOT})
  if(TP_GUI)
    target_link_libraries(${name} PRIVATE test_support_gui ${TP_LIBS})
  else()
    target_link_libraries(${name} PRIVATE test_support_base ${TP_LIBS})
  endif()
  set(properties)
  if(TP_LOCKS)
    list(APPEND properties RESOURCE_LOCK "${TP_LOCKS}")
  endif()
  if(TP_WINDOW_MANAGER)
    list(APPEND properties ENVIRONMENT LEVYSCOPE_OWN_DISPLAY=wm)
  elseif(TP_OWN_DISPLAY)
    list(APPEND properties ENVIRONMENT LEVYSCOPE_OWN_DISPLAY=1)
  endif()
  if(SANITIZE)
    # The sanitizer run starts each program once for all its tests: a
    # process start under the sanitizers (the toolkit's start-up, the leak
    # check at exit) costs more than most tests.
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    set_tests_properties(${name} PROPERTIES TIMEOUT 900 LABELS ${name} ${properties})
  else()
    gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
      PROPERTIES TIMEOUT 180 LABELS ${name} ${properties})
  endif()
endfunction()
