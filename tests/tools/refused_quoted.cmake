# Runs PROGRAM on a script name that it cannot read, holds a control character
# and is longer than an error line quotes: the line quotes it escaped and cut.
string(ASCII 27 escape)
string(REPEAT x 40 tail)
execute_process(COMMAND ${PROGRAM} "${escape}[31m${tail}.hallsim" WORKING_DIRECTORY ${DIR}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "${PROGRAM} exited with ${status}, not 1")
endif()
string(REPEAT x 35 quoted)
set(expected "hallsim: cannot read \\x1b[31m${quoted}...: No such file or directory\n")
if(NOT err STREQUAL expected)
  message(FATAL_ERROR "standard error is not \"${expected}\": ${err}")
endif()
