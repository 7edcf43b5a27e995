# SPDX-License-Identifier: GPL-3.0-or-later
# What a Windows program of RADEFF carries: its icon (Explorer, the taskbar,
# the Start menu) and its version as Explorer shows it.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(RADEFF_ICO ${PROJECT_BINARY_DIR}/windows/radeff.ico)
set(RADEFF_ICON_RC ${PROJECT_BINARY_DIR}/windows/radeff-icon.rc)
set(_icon_pngs)
foreach(n 16 32 48 64 128 256)
  list(APPEND _icon_pngs ${PROJECT_SOURCE_DIR}/data/icons/hicolor/${n}x${n}/apps/radeff.png)
endforeach()
add_custom_command(OUTPUT ${RADEFF_ICO} ${RADEFF_ICON_RC}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/windows
                   COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/windows/icon.py ${RADEFF_ICO} ${RADEFF_ICON_RC}
                           ${_icon_pngs}
                   DEPENDS ${PROJECT_SOURCE_DIR}/windows/icon.py ${_icon_pngs} VERBATIM)
add_custom_target(radeff_windows_icon DEPENDS ${RADEFF_ICO} ${RADEFF_ICON_RC})

# The icon and version resource for the program `target`, described as
# `description`.
function(radeff_windows_program target description)
  set(rc ${PROJECT_BINARY_DIR}/windows/${target}-version.rc)
  set(RADEFF_RC_DESCRIPTION "${description}")
  set(RADEFF_RC_FILE "${target}.exe")
  string(REPLACE "." "," RADEFF_RC_VERSION_COMMAS "${PROJECT_VERSION}")
  configure_file(${PROJECT_SOURCE_DIR}/windows/version.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc} ${RADEFF_ICON_RC})
  add_dependencies(${target} radeff_windows_icon)
endfunction()

# The Liberation faces the windows and pictures are laid out in
# (fonts-liberation), in "fonts" beside a program (toolkit/system/windows.cpp).
find_path(RADEFF_LIBERATION_DIR LiberationSans-Regular.ttf PATHS /usr/share/fonts/truetype/liberation
          NO_CMAKE_FIND_ROOT_PATH REQUIRED DOC "Folder of the Liberation fonts (fonts-liberation)")
set(RADEFF_LIBERATION_FILES)
foreach(face Sans-Regular Sans-Bold Mono-Regular Mono-Bold)
  list(APPEND RADEFF_LIBERATION_FILES ${RADEFF_LIBERATION_DIR}/Liberation${face}.ttf)
endforeach()
function(radeff_windows_fonts target)
  add_custom_command(TARGET ${target} POST_BUILD
                     COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:${target}>/fonts
                     COMMAND ${CMAKE_COMMAND} -E copy_if_different ${RADEFF_LIBERATION_FILES}
                             $<TARGET_FILE_DIR:${target}>/fonts VERBATIM)
endfunction()
