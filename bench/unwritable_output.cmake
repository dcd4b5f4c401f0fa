# Output that cannot be written is one line on standard error and a failed
# status: standard output full or closed, in the console format and in JSON,
# and a --benchmark_out file that cannot be written.
set(RUN "exec \"$0\" '--benchmark_filter=BM_ReceiveAnswer_Plain$' --benchmark_min_time=0.001")
set(cases "console to a full device" "closed output" "JSON to a full device" "a full --benchmark_out file")
set(redirections "> /dev/full" ">&-" "--benchmark_format=json > /dev/full" "--benchmark_out=/dev/full > /dev/null")
set(lines "cannot write the standard output" "cannot write the standard output" "cannot write the standard output"
          "cannot write /dev/full")
foreach(case redirection line IN ZIP_LISTS cases redirections lines)
  execute_process(COMMAND sh -c "${RUN} ${redirection}" ${PROGRAM} ERROR_VARIABLE err RESULT_VARIABLE status)
  if(NOT status EQUAL 1 OR NOT err MATCHES "(^|\n)layer_bench: ${line}\n")
    message(FATAL_ERROR "${case}: status ${status}, standard error:\n${err}")
  endif()
endforeach()
