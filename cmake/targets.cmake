# What every target is compiled with, and the one precompiled header that they share.
set(common_headers <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set>
    <span> <string> <unordered_map> <utility> <variant> <vector> <fmt/format.h> <glm/vec2.hpp> <glm/common.hpp>
    <glm/geometric.hpp>)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
add_library(common STATIC ${PROJECT_BINARY_DIR}/empty.cpp)
target_include_directories(common PUBLIC src)
target_link_libraries(common PUBLIC fmt::fmt glm::glm Threads::Threads)
target_compile_definitions(common PUBLIC GLM_FORCE_CTOR_INIT DUSKRUN_VERSION="${PROJECT_VERSION}")
target_precompile_headers(common PRIVATE ${common_headers})

# Sets `result` to every source file below the folders, apart from those that hold a `main`.
function(duskrun_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} ${PROJECT_BINARY_DIR}/empty.cpp PARENT_SCOPE)
endfunction()

function(duskrun_library name)
  duskrun_sources(sources ${ARGN})
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC common)
  target_precompile_headers(${name} REUSE_FROM common)
endfunction()

# A library of the folders below src/, standing on the layer declared before it. OWNS names the beginnings of the
# platform and vendor headers that this layer alone may include.
function(duskrun_layer name)
  cmake_parse_arguments(arg "" "" "FOLDERS;PRIVATE;OWNS" ${ARGN})
  list(TRANSFORM arg_FOLDERS PREPEND src/ OUTPUT_VARIABLE paths)
  duskrun_library(${name} ${paths})
  target_link_libraries(${name} PUBLIC ${top_layer} PRIVATE ${arg_PRIVATE})
  list(JOIN arg_FOLDERS "," folders)
  if(arg_OWNS)
    list(JOIN arg_OWNS "," owns)
    string(APPEND folders ":${owns}")
  endif()
  set(top_layer ${name} PARENT_SCOPE)
  set(layers ${layers} ${name} PARENT_SCOPE)
  set(layer_folders ${layer_folders} ${folders} PARENT_SCOPE)
endfunction()

# Fails the build of any layer when an include points up the layers, or reaches for a header that another layer owns.
function(duskrun_check_layers)
  add_custom_target(layers ALL COMMAND tools/check-layers ${layer_folders} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    COMMENT "Checking the layers" VERBATIM)
  foreach(layer IN LISTS layers)
    add_dependencies(${layer} layers)
  endforeach()
endfunction()

function(duskrun_program name)
  cmake_parse_arguments(arg "" "" "SOURCES;LINK" ${ARGN})
  foreach(source IN LISTS arg_SOURCES)
    get_filename_component(source ${source} ABSOLUTE)
    if(NOT EXISTS ${source})
      return()
    endif()
  endforeach()
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LINK})
  target_precompile_headers(${name} REUSE_FROM common)
  if(TARGET sounds)
    add_dependencies(${name} sounds)
  endif()
endfunction()
