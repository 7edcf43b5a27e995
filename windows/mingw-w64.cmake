# SPDX-License-Identifier: GPL-3.0-or-later
# CMake toolchain for 64-bit Windows with Debian's MinGW-w64 GCC, POSIX
# thread variant (std::thread and std::mutex need it). Used to build the
# static Qt and RADEFF itself. RADEFF_WINDOWS_QT, when set, is the prefix
# of that static Qt: it is searched like the MinGW system folder.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
if(RADEFF_WINDOWS_QT)
  list(APPEND CMAKE_FIND_ROOT_PATH ${RADEFF_WINDOWS_QT})
endif()
# Programs (moc, rcc, the Linux Qt's tools) come from this machine; headers,
# libraries and CMake packages only from the Windows folders.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
