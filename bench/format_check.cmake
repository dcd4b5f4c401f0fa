# The benchmark program honours Google Benchmark's output flags: JSON on
# standard output without the closing table; the console format with it,
# and --benchmark_out writing its file either way.
set(ARGS "--benchmark_filter=BM_FacadeDispatch(_Plain)?/1$" --benchmark_min_time=0.001)

execute_process(COMMAND ${PROGRAM} ${ARGS} --benchmark_format=json
                OUTPUT_VARIABLE json RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "json run failed: ${status}")
endif()
string(JSON count ERROR_VARIABLE error LENGTH "${json}" benchmarks)
if(error OR count LESS 1)
  message(FATAL_ERROR "--benchmark_format=json did not print JSON: ${error}\n${json}")
endif()

execute_process(COMMAND ${PROGRAM} ${ARGS} --benchmark_format=csv
                OUTPUT_VARIABLE csv RESULT_VARIABLE status)
if(NOT csv MATCHES "^name,iterations," OR csv MATCHES "Against plain")
  message(FATAL_ERROR "--benchmark_format=csv did not print CSV alone:\n${csv}")
endif()

file(REMOVE ${OUT})
execute_process(COMMAND ${PROGRAM} ${ARGS} --benchmark_out=${OUT}
                OUTPUT_VARIABLE console RESULT_VARIABLE status)
if(NOT console MATCHES "Against plain C\\+\\+")
  message(FATAL_ERROR "the console report lacks the closing table:\n${console}")
endif()
file(READ ${OUT} written)
string(JSON count ERROR_VARIABLE error LENGTH "${written}" benchmarks)
if(error OR count LESS 1)
  message(FATAL_ERROR "--benchmark_out did not write JSON: ${error}")
endif()

# Repeated, a figure that is always 0 (the baseline's allocations) has no
# spread: its cell stays blank.
execute_process(COMMAND ${PROGRAM} "--benchmark_filter=BM_ReceiveAnswer(_Plain)?$" --benchmark_min_time=0.001
                        --benchmark_repetitions=2 --benchmark_report_aggregates_only=true
                OUTPUT_VARIABLE repeated RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT repeated MATCHES "BM_ReceiveAnswer_Plain_cv" OR repeated MATCHES "nan")
  message(FATAL_ERROR "the repeated run failed (${status}) or shows an undefined spread:\n${repeated}")
endif()
