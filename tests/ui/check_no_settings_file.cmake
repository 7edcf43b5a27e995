# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when FILE exists: a window test has written the settings file beside
# the test programs instead of in a temporary folder of its own.
if(EXISTS "${FILE}")
  message(FATAL_ERROR "${FILE} was left by a window test")
endif()
