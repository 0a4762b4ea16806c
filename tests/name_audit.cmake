# The name audit's two ends (see src/platform/runtime/name_audit.hpp).
#   cmake -DDIR=<folder> -DMODE=clear -P name_audit.cmake   empties the folder before the tests run
#   cmake -DDIR=<folder> -DMODE=check -P name_audit.cmake   fails on every instance name that some
#     process asked for and no process ever found, with the commands that asked for it

# Names that the runtime's unit tests ask for on purpose, to see that an absent name gives the
# null clip.
set(absent_on_purpose deeper nothing nowhere)

if(MODE STREQUAL "clear")
  file(REMOVE_RECURSE ${DIR})
  file(MAKE_DIRECTORY ${DIR})
  return()
endif()

file(GLOB reports ${DIR}/*.names)
list(LENGTH reports reportCount)
if(reportCount EQUAL 0)
  message(FATAL_ERROR "name audit: no reports in ${DIR}; the tests that record their lookups did not run")
endif()

set(found "")
set(asked "")
foreach(report ${reports})
  file(STRINGS ${report} lines)
  set(command "")
  foreach(line IN LISTS lines)
    string(SUBSTRING "${line}" 0 1 mark)
    string(SUBSTRING "${line}" 1 -1 name)
    if(mark STREQUAL "#")
      set(command "${name}")
    elseif(mark STREQUAL "+")
      list(APPEND found "${name}")
    elseif(mark STREQUAL "-")
      list(APPEND asked "${name}")
      string(MAKE_C_IDENTIFIER "${name}" key)
      list(APPEND askers_${key} "${command}")
    endif()
  endforeach()
endforeach()

list(REMOVE_DUPLICATES asked)
list(REMOVE_DUPLICATES found)
set(never ${asked})
list(REMOVE_ITEM never ${found} ${absent_on_purpose})
list(SORT never)
list(LENGTH never neverCount)
list(LENGTH found foundCount)
if(neverCount GREATER 0)
  set(text "")
  foreach(name ${never})
    string(MAKE_C_IDENTIFIER "${name}" key)
    list(REMOVE_DUPLICATES askers_${key})
    list(LENGTH askers_${key} askerCount)
    list(GET askers_${key} 0 first)
    string(APPEND text "  \"${name}\", asked by ${askerCount} run(s), e.g. ${first}\n")
  endforeach()
  message(FATAL_ERROR "name audit: ${neverCount} instance name(s) asked for and never found by any test "
                      "(a typo, or a name the game no longer places):\n${text}")
endif()
message(STATUS "name audit: ${reportCount} reports, ${foundCount} names found, none asked for in vain")
