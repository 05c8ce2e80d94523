# How a folder becomes a library or a program. Sources are globbed, so a new file needs no edit here.

set(SOLVENNA_STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <functional> <map> <memory> <optional> <set> <span> <stdexcept>
    <string> <string_view> <unordered_map> <utility> <variant> <vector>)

file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/Empty.cpp" CONTENT "")

# A precompiled header that other targets reuse. It holds none of our own headers, which change too often.
function(solvenna_precompile name)
  add_library(${name} OBJECT "${PROJECT_BINARY_DIR}/Empty.cpp")
  target_precompile_headers(${name} PRIVATE ${SOLVENNA_STANDARD_HEADERS} ${ARGN})
endfunction()

solvenna_precompile(standard_headers)

# solvenna_library(<name> <folder> [PRECOMPILED] [USES <lower layers>...] [PRIVATE <third-party libraries>...])
# Makes solvenna_<name> of every source under <folder> but main.cpp. A folder inside <folder> that is a library of its
# own is not part of it; that library is made first.
function(solvenna_library name folder)
  cmake_parse_arguments(ARG "PRECOMPILED" "" "USES;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  get_property(libraries GLOBAL PROPERTY SOLVENNA_LIBRARY_FOLDERS)
  foreach(library IN LISTS libraries)
    string(FIND "${library}/" "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/" inside)
    string(FIND "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/" "${library}/" around)
    if(inside EQUAL 0)
      string(REGEX REPLACE "[][+.*?()^$|\\]" "\\\\\\0" pattern "${library}")
      list(FILTER sources EXCLUDE REGEX "^${pattern}/")
    elseif(around EQUAL 0)
      message(FATAL_ERROR "solvenna_${name} lies inside the folder of a library made before it, ${library}")
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY SOLVENNA_LIBRARY_FOLDERS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}")
  add_library(solvenna_${name} STATIC ${sources} "${PROJECT_BINARY_DIR}/Empty.cpp")
  target_include_directories(solvenna_${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
  target_link_libraries(solvenna_${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
  if(ARG_PRECOMPILED)
    target_precompile_headers(solvenna_${name} REUSE_FROM standard_headers)
  endif()
endfunction()

# solvenna_program(<name> <folder> <libraries>...)
# Makes a program of <folder>/main.cpp. Only these files learn where the content is built, since a path in the
# command line would keep any other file from being shared between work trees.
function(solvenna_program name folder)
  file(GLOB main CONFIGURE_DEPENDS "${folder}/main.cpp")
  if(main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN} CLI11::CLI11)
    target_compile_definitions(${name} PRIVATE SOLVENNA_CONTENT_DIR="${SOLVENNA_CONTENT_DIR}"
                                               SOLVENNA_VERSION="${PROJECT_VERSION}")
  endif()
endfunction()
