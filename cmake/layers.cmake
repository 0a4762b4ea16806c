# The layers of the game, each its own target, and the rule of what each may include.
#
# A layer names the folders (or files) of its own headers, below the folder its includes start
# from (src/ or tools/), and the layers it uses. Two things hold it to that:
#   - its own include root, <build>/include-roots/<layer>/, holds links to its own folders only.
#     A target's include path is its own root and the roots of the layers it uses, so the
#     header of a layer it does not use is not found;
#   - an include check (cmake/check_includes.cmake), run before the layer's sources compile,
#     which stops what an include path cannot: a path that climbs out with ".." or starts at
#     "/", a quoted include of a folder the layer does not use (a file beside src/game.cpp
#     finds all of src/ first), and SDL's headers, which sit on the system include path.
# A layer may also name what it must never see (NEVER): a layer it uses that holds one of those
# folders stops the configuration, and an include of one fails the check with the reason.

set(FISHFARM_CHECK_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/check_includes.cmake)

# fishfarm_layer(NAME [SDL] ROOT dir PATHS path... [USES layer...] [PRIVATE_USES layer...]
#                [NEVER path...] [SOURCES file...] [HEADERS file...] [LIBRARY target])
# Makes the library fishfarm-NAME from SOURCES (an INTERFACE library when there are none), or
# with LIBRARY adds the rule to an existing target (an executable). PATHS are the layer's own
# folders or files below ROOT. USES are seen by the layer and by whoever uses it; PRIVATE_USES
# by the layer's own files only. SDL lets the layer include SDL's headers. NEVER are folders (or
# files) the layer must never include, whatever it uses.
function(fishfarm_layer name)
  cmake_parse_arguments(L "SDL" "ROOT;LIBRARY" "PATHS;USES;PRIVATE_USES;NEVER;SOURCES;HEADERS" ${ARGN})
  set(root ${CMAKE_BINARY_DIR}/include-roots/${name})
  set(allowed ${L_PATHS})
  foreach(path ${L_PATHS})
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(IS_SYMLINK ${root}/${path})
      file(READ_SYMLINK ${root}/${path} target)
      if(NOT target STREQUAL "${L_ROOT}/${path}")
        file(REMOVE ${root}/${path})  # left by a build of a checkout elsewhere
      endif()
    endif()
    if(NOT IS_SYMLINK ${root}/${path})
      file(CREATE_LINK ${L_ROOT}/${path} ${root}/${path} SYMBOLIC)
    endif()
  endforeach()
  foreach(use ${L_USES} ${L_PRIVATE_USES})
    get_property(paths GLOBAL PROPERTY FISHFARM_LAYER_PATHS_${use})
    if(NOT paths)
      message(FATAL_ERROR "layer ${name} uses ${use}, which is not declared before it")
    endif()
    foreach(path ${paths})
      foreach(never ${L_NEVER})
        if(path STREQUAL never OR path MATCHES "^${never}/")
          message(FATAL_ERROR "layer ${name} may never see ${never}, which the layer ${use} holds")
        endif()
      endforeach()
    endforeach()
    list(APPEND allowed ${paths})
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set_property(GLOBAL PROPERTY FISHFARM_LAYER_PATHS_${name} ${L_PATHS})
  string(REPLACE ";" "," never "${L_NEVER}")
  string(REPLACE ";" "," allowed "${allowed}")
  # For a test of the check on a planted include.
  set_property(GLOBAL PROPERTY FISHFARM_LAYER_CHECK_${name} "-DLAYER=${name}" "-DALLOWED=${allowed}"
                                                             "-DNEVER=${never}" "-DSDL=${L_SDL}")

  if(L_LIBRARY)
    set(target ${L_LIBRARY})
    set(scope PRIVATE)
  else()
    set(target fishfarm-${name})
    list(FILTER L_SOURCES INCLUDE REGEX "\\.cpp$")
    if(L_SOURCES)
      add_library(${target} STATIC ${L_SOURCES})
      set(scope PUBLIC)
    else()
      add_library(${target} INTERFACE)
      set(scope INTERFACE)
    endif()
    target_include_directories(${target} ${scope} ${root})
  endif()
  foreach(use ${L_USES})
    target_link_libraries(${target} ${scope} fishfarm-${use})
  endforeach()
  foreach(use ${L_PRIVATE_USES})
    target_link_libraries(${target} PRIVATE fishfarm-${use})
  endforeach()

  # The check: a stamp that the target's sources wait for, made again when a file changes.
  set(files ${L_SOURCES} ${L_HEADERS})
  list(REMOVE_DUPLICATES files)
  set(list_file ${CMAKE_BINARY_DIR}/include-roots/${name}.files)
  string(REPLACE ";" "\n" listed "${files}")
  file(CONFIGURE OUTPUT ${list_file} CONTENT "${listed}\n" @ONLY)
  set(stamp ${CMAKE_BINARY_DIR}/include-roots/${name}.checked)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DLAYER=${name} -DALLOWED=${allowed} -DNEVER=${never} -DSDL=${L_SDL} -DFILES=${list_file}
            -DSTAMP=${stamp} -P ${FISHFARM_CHECK_INCLUDES}
    DEPENDS ${files} ${list_file} ${FISHFARM_CHECK_INCLUDES}
    COMMENT "Checking the includes of the ${name} layer"
    VERBATIM)
  target_sources(${target} PRIVATE ${stamp})
endfunction()
