# SPDX-License-Identifier: GPL-3.0-or-later
# Fails unless the manual page PAGE names exactly the long options that
# TOOL --help lists.
#   cmake -DTOOL=radeff-report -DPAGE=radeff-report.1 -P check_options.cmake
execute_process(COMMAND ${TOOL} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TOOL} --help ended with ${status}")
endif()
file(READ ${PAGE} page)
# roff writes a minus as \-.
string(REPLACE "\\-" "-" page "${page}")

function(long_options text out)
  string(REGEX MATCHALL "--[a-z][a-z-]*[a-z]" found "${text}")
  list(REMOVE_DUPLICATES found)
  list(SORT found)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()
long_options("${help}" in_help)
long_options("${page}" in_page)
if(NOT in_help)
  message(FATAL_ERROR "no options found in ${TOOL} --help")
endif()

set(missing ${in_help})
list(REMOVE_ITEM missing ${in_page})
set(extra ${in_page})
list(REMOVE_ITEM extra ${in_help})
if(missing OR extra)
  message(FATAL_ERROR "${PAGE}: options of --help missing from the page: '${missing}'; "
                      "options on the page that --help does not list: '${extra}'")
endif()
message(STATUS "${PAGE} names the ${TOOL} options: ${in_help}")
