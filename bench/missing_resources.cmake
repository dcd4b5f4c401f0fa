# With its resource folder missing the program names it, escaped, and the
# variable that sets it in one line on standard error, and fails.
string(ASCII 1 control)
set(ENV{LAYER_RES_DIR} "${DIR}/moved${control}")
execute_process(COMMAND ${PROGRAM} --benchmark_filter=BM_GenUis200 --benchmark_min_time=0.001
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
set(expected "layer_bench: no resource folder ${DIR}/moved\\x01 (LAYER_RES_DIR sets it)\n")
if(NOT status EQUAL 1 OR NOT err STREQUAL expected OR NOT out STREQUAL "")
  message(FATAL_ERROR "status ${status}, standard error:\n${err}\nstandard output:\n${out}")
endif()
