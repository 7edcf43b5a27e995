# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one Qt test program for Windows under Wine, offscreen, and prints its
# log (ctest: cmake -DRUN=<wine-run.sh;prefix> -DTEST=<program.exe> -P qtest.cmake).
# Under Wine a console-less program's QtTest log goes to the debugger
# channel, not to standard output, and Wine passes no QT_* variable of the
# environment on to Windows programs: the log goes to a file, the platform
# is given on the command line.
cmake_path(GET TEST FILENAME name)
set(log ${CMAKE_CURRENT_BINARY_DIR}/${name}.log)
file(REMOVE ${log})
execute_process(COMMAND ${RUN} ${TEST} -platform offscreen -o "${log},txt" RESULT_VARIABLE result)
if(EXISTS ${log})
  file(READ ${log} text)
  message("${text}")
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${name}: ${result}")
endif()
