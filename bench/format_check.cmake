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

# Colour only where --benchmark_color asks for it ("auto", the default, gives
# none off a terminal), in the library's table and the closing ones alike;
# counters in columns only with --benchmark_counters_tabular. Either way a
# spread that is undefined stays blank.
string(ASCII 27 escape)
if(console MATCHES "${escape}")
  message(FATAL_ERROR "the default console report off a terminal has colour codes:\n${console}")
endif()
set(flags --benchmark_color=auto --benchmark_color=false --benchmark_color=true --benchmark_counters_tabular=true
          --benchmark_counters_tabular=false)
set(coloured FALSE FALSE TRUE FALSE FALSE)
set(tabular FALSE FALSE FALSE TRUE FALSE)
foreach(flag colourWanted tabularWanted IN ZIP_LISTS flags coloured tabular)
  execute_process(COMMAND ${PROGRAM} "--benchmark_filter=BM_ReceiveAnswer(_Plain)?$" --benchmark_min_time=0.001
                          --benchmark_repetitions=2 --benchmark_report_aggregates_only=true ${flag}
                  OUTPUT_VARIABLE report RESULT_VARIABLE status)
  set(colour FALSE)
  if(report MATCHES "${escape}")
    set(colour TRUE)
  endif()
  set(columns TRUE)
  if(report MATCHES "allocs=")
    set(columns FALSE)
  endif()
  if(NOT status EQUAL 0 OR NOT colour STREQUAL colourWanted OR NOT columns STREQUAL tabularWanted
     OR NOT report MATCHES "Against plain C\\+\\+" OR report MATCHES "nan")
    message(FATAL_ERROR "${flag} (${status}): colour ${colour}, counters in columns ${columns}:\n${report}")
  endif()
endforeach()

# Repeated, JSON on standard output and in the --benchmark_out file parses
# strictly: the spread of a figure that is always 0 (the baseline's
# allocations) is left out of its row, and its CSV cell is empty.
set(REPEATED "--benchmark_filter=BM_ReceiveAnswer(_Plain)?$" --benchmark_min_time=0.001 --benchmark_repetitions=3)
file(REMOVE ${OUT})
execute_process(COMMAND ${PROGRAM} ${REPEATED} --benchmark_format=json --benchmark_out=${OUT}
                OUTPUT_VARIABLE printed RESULT_VARIABLE status)
file(READ ${OUT} written)
foreach(document printed written)
  string(JSON count ERROR_VARIABLE error LENGTH "${${document}}" benchmarks)
  if(NOT status EQUAL 0 OR error)
    message(FATAL_ERROR "the repeated ${document} JSON (${status}) does not parse: ${error}\n${${document}}")
  endif()
  set(found FALSE)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON name GET "${${document}}" benchmarks ${i} name)
    if(name STREQUAL "BM_ReceiveAnswer_Plain_cv")
      set(found TRUE)
      string(JSON allocs ERROR_VARIABLE missing GET "${${document}}" benchmarks ${i} allocs)
      if(NOT missing)
        message(FATAL_ERROR "the ${document} JSON gives the undefined spread ${allocs}")
      endif()
    endif()
  endforeach()
  if(NOT found)
    message(FATAL_ERROR "the ${document} JSON has no BM_ReceiveAnswer_Plain_cv row:\n${${document}}")
  endif()
endforeach()

set(CSV_OUT ${OUT}.csv)
file(REMOVE ${CSV_OUT})
execute_process(COMMAND ${PROGRAM} ${REPEATED} --benchmark_format=csv --benchmark_out=${CSV_OUT}
                        --benchmark_out_format=csv
                OUTPUT_VARIABLE printedCsv RESULT_VARIABLE status)
file(READ ${CSV_OUT} writtenCsv)
foreach(document printedCsv writtenCsv)
  if(NOT status EQUAL 0 OR NOT ${document} MATCHES "\n\"BM_ReceiveAnswer_Plain_cv\",[^\n]*,\n"
     OR ${document} MATCHES "[nN][aA][nN]")
    message(FATAL_ERROR "the repeated ${document} CSV (${status}) gives an undefined spread:\n${${document}}")
  endif()
endforeach()

# A later benchmark brings a counter of its own (per_item): the CSV, printed
# and written, has one column for it from the start.
file(REMOVE ${CSV_OUT})
execute_process(COMMAND ${PROGRAM} "--benchmark_filter=BM_ReceiveAnswer_Plain$|BM_DecodeDescendingKeys_Plain/1000$"
                        --benchmark_min_time=0.001 --benchmark_format=csv --benchmark_out=${CSV_OUT}
                        --benchmark_out_format=csv
                OUTPUT_VARIABLE printedCsv ERROR_VARIABLE errors RESULT_VARIABLE status)
file(READ ${CSV_OUT} writtenCsv)
foreach(document printedCsv writtenCsv)
  if(NOT status EQUAL 0 OR NOT ${document} MATCHES "(^|\n)name,[^\n]*,\"per_item\"[^\n]*\n\"BM_ReceiveAnswer_Plain\""
     OR NOT ${document} MATCHES "\n\"BM_DecodeDescendingKeys_Plain/1000\",")
    message(FATAL_ERROR "the ${document} CSV of two families (${status}) lacks a column or a row:\n${${document}}\n${errors}")
  endif()
endforeach()
