# Fails when a test of the build in BUILD has no TIMEOUT above 0, naming each
# such test. CTEST is the ctest program. The listing runs from the folder
# LISTING, which holds only a reference to BUILD, so that its log does not
# overwrite the one of the run this test is part of.
file(WRITE ${LISTING}/CTestTestfile.cmake "subdirs(\"${BUILD}\")\n")
execute_process(COMMAND ${CTEST} --test-dir ${LISTING} --show-only=json-v1
                OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ctest --show-only=json-v1 exited with ${status}")
endif()
string(JSON tests GET "${listing}" tests)
string(JSON count LENGTH "${tests}")

# A test lists each property once, so the limits found cover every test
# when there are as many as tests; reading the tests one by one is slower.
string(REGEX MATCHALL "\"name\" : \"TIMEOUT\",[ \t\r\n]*\"value\" : [0-9.]*[1-9]" limits "${listing}")
list(LENGTH limits limited)
if(limited EQUAL count)
  return()
endif()

set(untimed)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON test GET "${tests}" ${i})
  string(JSON name GET "${test}" name)
  set(limit 0)
  string(JSON properties ERROR_VARIABLE none GET "${test}" properties)
  if(NOT none)
    string(JSON entries LENGTH "${properties}")
    if(entries GREATER 0)
      math(EXPR lastEntry "${entries} - 1")
      foreach(k RANGE ${lastEntry})
        string(JSON property GET "${properties}" ${k} name)
        if(property STREQUAL "TIMEOUT")
          string(JSON limit GET "${properties}" ${k} value)
        endif()
      endforeach()
    endif()
  endif()
  if(NOT limit GREATER 0)
    list(APPEND untimed "${name}")
  endif()
endforeach()
if(NOT untimed)
  return()
endif()
list(JOIN untimed "\n  " untimed)
message(FATAL_ERROR "tests without a TIMEOUT:\n  ${untimed}")
