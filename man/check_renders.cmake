# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when groff warns about the manual page PAGE (bad requests, unknown
# escapes, lines it cannot fill).
#   cmake -DGROFF=groff -DPAGE=radeff.1 -P check_renders.cmake
execute_process(COMMAND ${GROFF} -man -Tutf8 -ww -z ${PAGE}
                ERROR_VARIABLE warnings RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR warnings)
  message(FATAL_ERROR "${PAGE}: groff ended with ${status}:\n${warnings}")
endif()
