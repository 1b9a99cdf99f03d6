# One ctest test per test suite of a GoogleTest program: "test_room.FurnishedRoom" runs
# `test_room --gtest_filter=FurnishedRoom.*` (or one per case of a suite named in SPLIT). A suite's tests share one process (the test main
# resets every static facade between tests), so the start of a sanitized program, most of a
# second, is paid once a suite instead of once a test. The suites are listed from the program
# after each build, as GoogleTest's own discovery lists its tests.
set(FENNIGO_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/TestSuitesList.cmake)

# TIMEOUT only catches a hang: a suite's verdict never rests on how fast the machine is. LONG
# names the suites that run for most of a minute: ctest starts them among the first tests (COST),
# so that none of them is left running alone at the end of a run. SPLIT gives regular expressions
# of suite names whose cases each take minutes (a whole match played at each frame rate): each
# case of such a suite is a ctest test of its own ("test_disc.FrameRates/DiscCatch.Name/60fps"),
# started among the first, so that the cases run side by side.
function(fennigo_test_suites target)
  cmake_parse_arguments(ARG "" "TIMEOUT" "LONG;SPLIT" ${ARGN})
  string(REPLACE ";" "|" long "${ARG_LONG}")
  string(REPLACE ";" "|" split "${ARG_SPLIT}")
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D TEST_TARGET=${target} -D TEST_EXECUTABLE=$<TARGET_FILE:${target}>
            -D TEST_TIMEOUT=${ARG_TIMEOUT} "-D LONG_SUITES=${long}" "-D SPLIT_SUITES=${split}"
            -D OUTPUT=${list_file} -P ${FENNIGO_SUITES_SCRIPT}
    VERBATIM)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake
    "if(EXISTS \"${list_file}\")\n  include(\"${list_file}\")\nelse()\n  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)
endfunction()
