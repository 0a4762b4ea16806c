# The include check of one layer on a file planted with one include:
#   cmake <the layer's check arguments> -DINCLUDE=path -DWORK=dir -DCHECK=check_includes.cmake
#         [-DEXPECT=words] -P planted_include.cmake
# With EXPECT, the check must fail and say those words at the planted line; without, it must pass.
file(MAKE_DIRECTORY ${WORK})
set(planted ${WORK}/planted.cpp)
file(WRITE ${planted} "// planted\n#include \"${INCLUDE}\"\n")
file(WRITE ${WORK}/planted.files "${planted}\n")
file(REMOVE ${WORK}/planted.checked)
execute_process(
  COMMAND ${CMAKE_COMMAND} -DLAYER=${LAYER} -DALLOWED=${ALLOWED} -DNEVER=${NEVER} -DSDL=${SDL}
          -DFILES=${WORK}/planted.files -DSTAMP=${WORK}/planted.checked -P ${CHECK}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE out)
if(DEFINED EXPECT)
  if(status EQUAL 0 OR EXISTS ${WORK}/planted.checked)
    message(FATAL_ERROR "the ${LAYER} layer's check let #include \"${INCLUDE}\" pass:\n${out}")
  endif()
  string(FIND "${out}" "planted.cpp:2: error: ${EXPECT}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the check failed without saying \"planted.cpp:2: error: ${EXPECT}\":\n${out}")
  endif()
elseif(NOT status EQUAL 0 OR NOT EXISTS ${WORK}/planted.checked)
  message(FATAL_ERROR "the ${LAYER} layer's check refused #include \"${INCLUDE}\":\n${out}")
endif()
