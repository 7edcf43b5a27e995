# SPDX-License-Identifier: GPL-3.0-or-later
# A build for Windows on Linux (windows/mingw-w64.cmake): programs are
# linked whole (no MinGW runtime DLLs beside them), and ctest and test
# discovery run them under Wine, in a prefix inside the build folder.
add_link_options(-static)
# The sources and their texts are UTF-8; Windows's wide-character calls are
# wanted throughout.
add_compile_definitions(UNICODE _UNICODE NOMINMAX)
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/windows/wine-run.sh ${PROJECT_BINARY_DIR}/wine)
endif()
