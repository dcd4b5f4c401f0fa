# Runs PROGRAM on SCRIPT, which it cannot read: it exits with 1 and prints one
# line on standard error and nothing else.
execute_process(COMMAND ${PROGRAM} ${SCRIPT} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "${PROGRAM} exited with ${status}, not 1")
endif()
if(NOT out STREQUAL "")
  message(FATAL_ERROR "standard output is not empty: ${out}")
endif()
if(NOT err MATCHES "^hallsim: cannot read [^\n]+\n$")
  message(FATAL_ERROR "standard error is not one line: ${err}")
endif()
