# The name audit's check on made-up reports: a name that one run asked for in vain and another
# found passes, a name that no run ever found fails and is named with the run that asked.
set(dir ${WORK}/name-audit-selftest)
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir})
file(WRITE ${dir}/1.names "#fishfarm-script farm.scn\n+farm\n-jmluang\n-jmluagn\n")
file(WRITE ${dir}/2.names "#unit-tests --gtest_filter=Lookup.*\n+jmluang\n-nothing\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DDIR=${dir} -DMODE=check -P ${CHECK}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(code EQUAL 0)
  message(FATAL_ERROR "the check passed on a name that was never found:\n${out}")
endif()
foreach(expected "\"jmluagn\", asked by 1 run(s), e.g. fishfarm-script farm.scn" "1 instance name(s)")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check's report lacks '${expected}':\n${out}")
  endif()
endforeach()

file(WRITE ${dir}/3.names "#fishfarm-script other.scn\n+jmluagn\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DDIR=${dir} -DMODE=check -P ${CHECK}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the check failed although every name was found somewhere:\n${out}")
endif()
