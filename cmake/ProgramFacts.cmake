# SPDX-License-Identifier: GPL-3.0-or-later
# The program's version and release date as core/program.h states them, for
# the package, the desktop metadata and the manual pages: one place to change.
#   RADEFF_RELEASE_DATE      2025-04-21
#   RADEFF_RELEASE_YEAR      2025
#   RADEFF_RELEASE_DATE_RFC  Mon, 21 Apr 2025 00:00:00 +0000

file(STRINGS ${PROJECT_SOURCE_DIR}/core/program.h _program_version REGEX "kVersion = \"")
file(STRINGS ${PROJECT_SOURCE_DIR}/core/program.h _program_date REGEX "kDate = \"")
string(REGEX MATCH "\"([0-9.]+)\"" _ "${_program_version}")
set(_version "${CMAKE_MATCH_1}")
# The program writes its date as dd.mm.yyyy.
string(REGEX MATCH "\"([0-9][0-9])\\.([0-9][0-9])\\.([0-9][0-9][0-9][0-9])\"" _ "${_program_date}")
set(_day "${CMAKE_MATCH_1}")
set(_month "${CMAKE_MATCH_2}")
set(_year "${CMAKE_MATCH_3}")
if(NOT _version OR NOT _year)
  message(FATAL_ERROR "core/program.h: kVersion or kDate (dd.mm.yyyy) not found")
endif()
if(NOT _version VERSION_EQUAL PROJECT_VERSION)
  message(FATAL_ERROR "core/program.h says version ${_version}, CMakeLists.txt ${PROJECT_VERSION}")
endif()
set(RADEFF_RELEASE_DATE "${_year}-${_month}-${_day}")
set(RADEFF_RELEASE_YEAR "${_year}")

# The weekday by Zeller's congruence (0 Saturday), for the changelog's date.
# Leading zeros go first: math() is not to read "08" as octal.
string(REGEX REPLACE "^0" "" _d "${_day}")
string(REGEX REPLACE "^0" "" _month_number "${_month}")
set(_m "${_month_number}")
set(_y "${_year}")
if(_m LESS 3)
  math(EXPR _m "${_m} + 12")
  math(EXPR _y "${_y} - 1")
endif()
math(EXPR _weekday "(${_d} + (13 * (${_m} + 1)) / 5 + ${_y} + ${_y} / 4 - ${_y} / 100 + ${_y} / 400) % 7")
set(_weekdays Sat Sun Mon Tue Wed Thu Fri)
list(GET _weekdays ${_weekday} _weekday_name)
math(EXPR _month_index "${_month_number} - 1")
set(_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET _months ${_month_index} _month_name)
set(RADEFF_RELEASE_DATE_RFC "${_weekday_name}, ${_day} ${_month_name} ${_year} 00:00:00 +0000")
