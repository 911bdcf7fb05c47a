# Third-party libraries, each wrapped in one imported or interface target.
#   deps::wxbase  - wxWidgets base only (model code adds wxUSE_GUI=0 itself,
#                   privately, so GUI code that includes its headers is unaffected)
#   deps::wxgui   - wxWidgets core + base (windows)
#   deps::mariadb - MariaDB Connector/C
#   deps::tinyxml - TinyXML 2.6

find_package(PkgConfig REQUIRED)

find_package(wxWidgets 3.2 REQUIRED COMPONENTS base)
add_library(deps_wxbase INTERFACE)
target_include_directories(deps_wxbase SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_options(deps_wxbase INTERFACE ${wxWidgets_CXX_FLAGS})
target_compile_definitions(deps_wxbase INTERFACE ${wxWidgets_DEFINITIONS})
target_link_libraries(deps_wxbase INTERFACE ${wxWidgets_LIBRARIES})
add_library(deps::wxbase ALIAS deps_wxbase)

# A second search for the GUI components; FindwxWidgets keeps its results in
# plain variables, so the base set above is captured first.
unset(wxWidgets_LIBRARIES)
unset(wxWidgets_DEFINITIONS)
find_package(wxWidgets 3.2 REQUIRED COMPONENTS core base)
add_library(deps_wxgui INTERFACE)
target_include_directories(deps_wxgui SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_options(deps_wxgui INTERFACE ${wxWidgets_CXX_FLAGS})
target_compile_definitions(deps_wxgui INTERFACE ${wxWidgets_DEFINITIONS})
target_link_libraries(deps_wxgui INTERFACE ${wxWidgets_LIBRARIES})
add_library(deps::wxgui ALIAS deps_wxgui)

pkg_check_modules(MARIADB REQUIRED IMPORTED_TARGET libmariadb)
add_library(deps::mariadb ALIAS PkgConfig::MARIADB)

pkg_check_modules(TINYXML REQUIRED IMPORTED_TARGET tinyxml)
add_library(deps::tinyxml ALIAS PkgConfig::TINYXML)

if(BUILD_TESTING)
  find_package(GTest REQUIRED)
  find_package(Threads REQUIRED)
endif()
if(BUILD_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()
