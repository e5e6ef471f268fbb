#!/usr/bin/env bash
# The body of scripts/build-windows: cross-builds the program for 64-bit Windows on this machine.
#   - installs what is missing (Debian packages);
#   - builds Qt for Windows once from Debian's own qtbase source, into a cache outside the clone
#     (${XDG_CACHE_HOME:-~/.cache}/morx/qt-<version>-mingw64-<key>), and reuses it;
#   - builds the program and its tests in build-windows/build with mingw-w64-x86_64.cmake;
#   - lays out the portable folder build-windows/morx/ and zips it, and builds the per-user
#     installer and the MSI package: build-windows/morx-<version>-windows-x64.zip,
#     morx-<version>-setup.exe and morx-<version>-windows-x64.msi.
# MORX_JOBS sets the parallel jobs (default: the number of processors); MORX_LINUX_TABLE names a
# Linux morx-table for the tests to compare the Windows one with (scripts/test --windows sets it).
# Run from the top of the source tree.
set -euo pipefail
here=packaging/windows
source scripts/setup.sh
source $here/deb_src.sh
source $here/qt.sh

morx_install_packages "${MORX_PACKAGES[@]}" "${MORX_WINDOWS_PACKAGES[@]}"

jobs=${MORX_JOBS:-$(nproc)}
MORX_TOOLCHAIN_FILE=$PWD/$here/mingw-w64-x86_64.cmake
qt=$(morx_qt_prefix)
morx_build_qt "$qt" "$jobs"

build=build-windows/build
cmake -G Ninja -S . -B "$build" \
  -DCMAKE_TOOLCHAIN_FILE="$MORX_TOOLCHAIN_FILE" \
  -DCMAKE_PREFIX_PATH="$qt" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_BUILD_TYPE=Release \
  -DMORX_PACKAGE_DIR="$PWD/build-windows" \
  -DMORX_LINUX_TABLE="${MORX_LINUX_TABLE:-}" >/dev/null
cmake --build "$build" --parallel "$jobs"
cmake --build "$build" --target morx-windows-package
