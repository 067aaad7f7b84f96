# Every include of the source tree points into the file's own layer or one
# below it (the layout of the code in the README): run by ctest as
# LayerIncludes, it names each include that breaks the order and fails.
#   cmake -DQUELT_SOURCE_DIR=<source tree> -P LayerIncludes.cmake
# tests/ and bench/ may include everything and are not read.
cmake_minimum_required(VERSION 3.25)

# Each layer and the layers it may include besides its own.
set(game_below_guide game/core game/table game/ai game/profile game/bidding)
set(may_engine)
set(may_framework engine)
set(may_game/core engine framework)
set(may_game/table engine framework game/core)
set(may_game/ai engine framework game/core game/table)
set(may_game/profile engine framework game/core game/table)
set(may_game/bidding engine framework game/core game/table game/ai)
set(may_game/guide engine framework ${game_below_guide})
set(may_services engine framework ${game_below_guide} game/guide)
set(may_tools engine)
set(may_app engine framework ${game_below_guide} game/guide services)
set(layers engine framework game/core game/table game/ai game/profile game/bidding game/guide services tools app)

# The layer a source-relative path lies in, or "" outside every layer.
function(layer_of path out)
  set(found "")
  if(path MATCHES "^(game/[a-z]+)/")
    set(found "${CMAKE_MATCH_1}")
  elseif(path MATCHES "^([a-z]+)/")
    set(found "${CMAKE_MATCH_1}")
  endif()
  if(NOT found IN_LIST layers)
    set(found "")
  endif()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

if(NOT IS_DIRECTORY "${QUELT_SOURCE_DIR}/game/core")
  message(FATAL_ERROR "QUELT_SOURCE_DIR \"${QUELT_SOURCE_DIR}\" is not the source tree")
endif()

set(broken "")
set(read 0)
foreach(layer IN LISTS layers)
  file(GLOB_RECURSE files RELATIVE "${QUELT_SOURCE_DIR}" "${QUELT_SOURCE_DIR}/${layer}/*.h"
       "${QUELT_SOURCE_DIR}/${layer}/*.cpp")
  foreach(f IN LISTS files)
    math(EXPR read "${read} + 1")
    file(STRINGS "${QUELT_SOURCE_DIR}/${f}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" target "${line}")
      layer_of("${target}" to)
      if(to STREQUAL "" OR to STREQUAL layer OR to IN_LIST may_${layer})
        continue()
      endif()
      string(APPEND broken "\n  ${f} (${layer}) includes ${target} (${to})")
    endforeach()
  endforeach()
endforeach()

if(read LESS 300)
  message(FATAL_ERROR "only ${read} files read under ${QUELT_SOURCE_DIR}")
endif()
if(broken)
  message(FATAL_ERROR "includes against the layer order:${broken}")
endif()
message(STATUS "${read} files, every include within its layer or below")
