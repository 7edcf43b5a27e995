# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in a build folder. Dependencies on
# shared libraries are worked out from the binaries (dpkg-shlibdeps), the
# program's modules in libexec/radeff among them: Qt Network and Qt
# Multimedia come in through those. What the program loads by name at run
# time and ships in no binary is listed here.

set(CPACK_PACKAGE_NAME radeff)
set(CPACK_PACKAGE_VENDOR XY0ABC)
set(CPACK_PACKAGE_CONTACT "XY0ABC <xy0abc@xy0abc.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://${RADEFF_UPDATE_HOST}/xy0abc/radeff.htm")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "meteor-scatter planner for radio amateurs")
set(CPACK_PACKAGE_DESCRIPTION [[
RADEFF helps radio amateurs plan meteor-scatter skeds. Meteor trails of a
shower seem to come from one point of the sky, the radiant; reflections
serve an antenna line best when the radiant stands 45 degrees high at right
angles to it.

Give it your Maidenhead locator, the DX station's locator, a day and a
meteor shower (13 built in, or your own radiant). For every hour 0 to 23 GMT
it tells you the path's distance (QRB) and beam heading (QTF), where the
radiant stands, and the scatter efficiency in percent for the antenna lines
N/S, NE/SW, E/W, SE/NW and the line towards the path's middle; and whether
the shower is active on that day. A graph shows the efficiency over the day
for every antenna azimuth, with the best direction.

The window program needs a desktop; the report tool radeff-report prints the
same report in a terminal, as plain or coloured text or as a web page.]])
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git" "/build.*/")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The report's columns and the graph's captions are laid out for the metrics
# of Liberation Mono and Sans, the stand-ins for the fonts the windows name.
# The report tool's local time (--tz) reads the system's zone files.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, tzdata")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Debian wants the licence and a changelog in the package's doc folder.
set(RADEFF_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/radeff)
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${PROJECT_BINARY_DIR}/package/copyright @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${PROJECT_BINARY_DIR}/package/changelog @ONLY)
if(UNIX)
  find_program(RADEFF_GZIP gzip REQUIRED)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/package/changelog.gz
                     COMMAND ${RADEFF_GZIP} -9nf -k changelog
                     DEPENDS ${PROJECT_BINARY_DIR}/package/changelog
                     WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/package)
  add_custom_target(radeff_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/package/changelog.gz)
  install(FILES ${PROJECT_BINARY_DIR}/package/copyright ${PROJECT_BINARY_DIR}/package/changelog.gz
          DESTINATION ${RADEFF_DOC_DIR})
endif()

include(CPack)
