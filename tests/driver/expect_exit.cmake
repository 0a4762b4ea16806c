cmake_minimum_required(VERSION 3.25)
# Runs the driver on the given files and checks its exit status and, when given, that its output
# holds a line. Usage: cmake -DDRIVER=... -DARGS="a;b" -DCODE=N [-DOUTPUT=text] -P expect_exit.cmake
execute_process(COMMAND ${DRIVER} ${ARGS} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT code STREQUAL CODE)
  message(FATAL_ERROR "expected exit status ${CODE} but saw ${code}")
endif()
if(DEFINED OUTPUT)
  string(FIND "${out}${err}" "${OUTPUT}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "expected the output to hold \"${OUTPUT}\"")
  endif()
endif()
