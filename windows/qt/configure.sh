#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures a static Qt for 64-bit Windows from Debian's qt6-base source,
# with this machine's Qt of the same version as the host Qt (moc, rcc, uic).
#   windows/qt/configure.sh SOURCE_DIR PREFIX TOOLCHAIN_FILE
# Run in the (empty) build folder. Only what RADEFF uses: Core, Gui, Widgets,
# Network (TLS through Windows's own Schannel) and Test; Qt's own copies of
# zlib, PCRE2, libpng, libjpeg, FreeType, HarfBuzz and double-conversion.
# Tablets are left out: their header is not in Debian's source.
set -euo pipefail
src=$1 prefix=$2 toolchain=$3
# Debian keeps the host Qt's CMake packages in the multiarch folder.
host_cmake=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake
exec "$src/configure" -prefix "$prefix" -qt-host-path /usr -xplatform win32-g++ \
  -opensource -confirm-license \
  -ccache -release -static -static-runtime -nomake examples -nomake tests \
  -no-opengl -no-dbus -no-icu -no-openssl -schannel -no-direct2d -no-zstd \
  -no-feature-sql -no-feature-printsupport -no-feature-concurrent -no-feature-xml \
  -no-feature-tabletevent \
  -qt-zlib -qt-pcre -qt-doubleconversion -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz \
  -- -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH_CMAKE_DIR="$host_cmake"
