# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows packages, made from what `cmake --install` puts into a folder:
#   radeff-1.61-win64.zip        `cpack -G ZIP`: the portable folder
#   radeff-1.61-win64-setup.exe  target radeff_windows_installer (NSIS, 64-bit)
# Both hold the two programs, the shower file, the fonts beside them with
# their licence, RADEFF's licence and README.txt, and Qt's licences with a
# note of the Qt source the programs were built from (as the LGPL asks).
set(RADEFF_WINDOWS_QT_NOTES "" CACHE PATH "Folder with Qt's SOURCE.txt and licence files (scripts/windows.sh)")

install(FILES ${PROJECT_SOURCE_DIR}/data/showers.csv DESTINATION .)
install(FILES ${RADEFF_LIBERATION_FILES} DESTINATION fonts)
install(FILES /usr/share/doc/fonts-liberation/copyright DESTINATION fonts RENAME LICENSE.txt)
install(FILES /usr/share/common-licenses/GPL-2 DESTINATION fonts RENAME GPL-2.txt)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
configure_file(${PROJECT_SOURCE_DIR}/windows/README.txt.in ${PROJECT_BINARY_DIR}/windows/README.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${PROJECT_BINARY_DIR}/windows/README.txt DESTINATION .)
if(RADEFF_WINDOWS_QT_NOTES)
  install(FILES ${RADEFF_WINDOWS_QT_NOTES}/SOURCE.txt DESTINATION qt RENAME Qt-SOURCE.txt)
  install(FILES ${RADEFF_WINDOWS_QT_NOTES}/LICENSE.LGPL3.txt ${RADEFF_WINDOWS_QT_NOTES}/LICENSE.GPL3.txt DESTINATION qt)
endif()

set(CPACK_PACKAGE_NAME radeff)
set(CPACK_PACKAGE_VENDOR XY0ABC)
set(CPACK_PACKAGE_FILE_NAME radeff-${PROJECT_VERSION}-win64)
set(CPACK_GENERATOR ZIP)
set(CPACK_STRIP_FILES ON)
# The zip opens into one folder of its own name.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
include(CPack)

# The installer: the installed folder packed by makensis (windows/installer.nsi).
find_program(RADEFF_MAKENSIS makensis DOC "NSIS's compiler (nsis)")
if(RADEFF_MAKENSIS)
  set(stage ${PROJECT_BINARY_DIR}/windows/installer-files)
  set(setup ${PROJECT_BINARY_DIR}/radeff-${PROJECT_VERSION}-win64-setup.exe)
  add_custom_target(radeff_windows_installer
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
    COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR} --prefix ${stage} --strip
    COMMAND ${RADEFF_MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION} -DFILES=${stage} -DOUT=${setup}
            -DICON=${RADEFF_ICO} ${PROJECT_SOURCE_DIR}/windows/installer.nsi
    DEPENDS radeff radeff-report radeff_windows_icon
    BYPRODUCTS ${setup}
    COMMENT "Making radeff-${PROJECT_VERSION}-win64-setup.exe" VERBATIM)
endif()
