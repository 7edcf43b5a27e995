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
  # Sections at whole pages in the file, so that a loader can map them from
  # it as they are touched. Wine reads a section that is not so into memory
  # in full at every start: 22 MB for the window program, about 60 ms.
  target_link_options(${target} PRIVATE -Wl,--file-alignment,4096)
endfunction()

# System DLLs of `target` (by import library name: secur32, d3d11) loaded at
# their first call rather than at the program's start. RADEFF_WINDOWS_DELAYED
# are those the window program needs only for an update check (TLS,
# proxies, the network's state) or never (Direct3D: Qt's raster windows do
# not draw with it); the update check's tests load them the same way.
# Each starts with work of its own: under Wine the security package alone
# runs a program to look for NTLM. The toolchain's own import library gives
# the names; dlltool makes a delay-load library of the same name, searched
# before the toolchain's. Only DLLs whose imports are all functions qualify.
set(RADEFF_WINDOWS_DELAYED secur32 crypt32 winhttp iphlpapi netapi32 d3d11 d3d9 dxgi)
find_program(RADEFF_MINGW_NM NAMES x86_64-w64-mingw32-nm REQUIRED)
find_program(RADEFF_MINGW_DLLTOOL NAMES x86_64-w64-mingw32-dlltool REQUIRED)
function(radeff_windows_delay_load target)
  set(folder ${PROJECT_BINARY_DIR}/windows/delay-load/${target})
  file(MAKE_DIRECTORY ${folder})
  foreach(lib ${ARGN})
    unset(_import)
    find_library(_import NAMES lib${lib}.a NO_CACHE REQUIRED)
    execute_process(COMMAND ${RADEFF_MINGW_DLLTOOL} --identify ${_import} OUTPUT_VARIABLE dll
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${RADEFF_MINGW_NM} ${_import} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "[^\n]* I __imp_[^\n]*" imports "${symbols}")
    list(TRANSFORM imports REPLACE ".* I __imp_" "")
    list(REMOVE_DUPLICATES imports)
    list(JOIN imports "\n" exports)
    file(WRITE ${folder}/${lib}.def "LIBRARY ${dll}\nEXPORTS\n${exports}\n")
    # Run in the folder: the library's inner names come from its path.
    execute_process(COMMAND ${RADEFF_MINGW_DLLTOOL} --input-def ${lib}.def --dllname ${dll} --output-delaylib lib${lib}.a
                    WORKING_DIRECTORY ${folder} COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  target_link_directories(${target} BEFORE PRIVATE ${folder})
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
