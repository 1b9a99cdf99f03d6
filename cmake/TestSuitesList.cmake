# Run after a test program is built (cmake/TestSuites.cmake): lists its suites and writes one
# ctest test per suite into OUTPUT.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${TEST_EXECUTABLE} --gtest_list_tests
                OUTPUT_VARIABLE listing RESULT_VARIABLE rc TIMEOUT 300)
if(NOT rc EQUAL 0)
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${rc}):\n${listing}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
string(REPLACE "|" ";" long "${LONG_SUITES}")
set(content "")
foreach(line IN LISTS lines)
  # A suite line starts in the first column and ends its name with a dot; a typed or
  # parameterised suite adds a comment after it.
  if(line MATCHES "^([^ #][^ ]*)\\.( |$)")
    set(suite ${CMAKE_MATCH_1})
    string(APPEND content "add_test([=[${TEST_TARGET}.${suite}]=] [=[${TEST_EXECUTABLE}]=] [=[--gtest_filter=${suite}.*]=])\n")
    set(cost 0)
    if(suite IN_LIST long)
      set(cost 60)
    endif()
    string(APPEND content "set_tests_properties([=[${TEST_TARGET}.${suite}]=] PROPERTIES TIMEOUT ${TEST_TIMEOUT} COST ${cost})\n")
  endif()
endforeach()
file(WRITE ${OUTPUT} "${content}")
