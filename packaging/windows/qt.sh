# Cross-builds Debian's own qtbase for 64-bit Windows once and keeps it in a cache outside the
# clone, keyed by the source version, the compiler and this recipe (its configure options
# included), so that any change to one of them builds a fresh Qt beside the old one.
# Needs: deb_src.sh beside this file sourced first.

# Only what the program and its tests use: Core, Gui, Widgets, PrintSupport, Test, with the
# platform, style, print and ICO plugins. Everything else is switched off to keep the build short.
MORX_QT_OPTIONS=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  # The dfsg source strips the tablet library this feature compiles in.
  -DFEATURE_tabletevent=OFF
  # The windows platform plugin does not build with dynamic OpenGL; the program draws none.
  -DFEATURE_opengl=OFF
  -DFEATURE_dynamicgl=OFF
  -DFEATURE_vulkan=OFF
  -DFEATURE_network=OFF
  -DFEATURE_sql=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF
  -DFEATURE_zstd=OFF
  -DFEATURE_gif=OFF
  -DFEATURE_jpeg=ON
  -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_png=OFF
  -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_freetype=OFF
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
)

# The host Qt's source version: the cross-built Qt is the same release, so the host's moc, uic
# and rcc fit it.
morx_qt_source_version() {
  dpkg-query -W -f='${source:Version}' qt6-base-dev
}

# Prints the cache folder of the Qt that the current sources, compiler and this recipe (options
# included) give.
morx_qt_prefix() {
  local version key
  version=$(morx_qt_source_version)
  key=$({
    echo "$version"
    x86_64-w64-mingw32-g++-posix --version | head -n 1
    cat "${BASH_SOURCE[0]}" "$MORX_TOOLCHAIN_FILE"
  } | sha256sum | cut -c1-12)
  local upstream=${version%%+*}
  echo "${XDG_CACHE_HOME:-$HOME/.cache}/morx/qt-${upstream}-mingw64-${key}"
}

# morx_build_qt PREFIX JOBS: builds and installs Qt into PREFIX unless it is already there.
# The finished mark is written last, so an interrupted build is started again from the start.
morx_build_qt() {
  local prefix=$1 jobs=$2
  [ -f "$prefix/.complete" ] && return 0
  local work=$prefix.work
  rm -rf "$work" "$prefix"
  mkdir -p "$work"
  echo "Building Qt for Windows into $prefix (once; this takes a while)..."
  local source
  source=$(morx_fetch_source qt6-base "$(morx_qt_source_version)" "$work")
  cmake -G Ninja -S "$source" -B "$work/build" \
    -DCMAKE_TOOLCHAIN_FILE="$MORX_TOOLCHAIN_FILE" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${MORX_QT_OPTIONS[@]}" >"$work/configure.log" 2>&1 ||
    { tail -n 40 "$work/configure.log" >&2; return 1; }
  cmake --build "$work/build" --parallel "$jobs" >"$work/build.log" 2>&1 ||
    { tail -n 40 "$work/build.log" >&2; return 1; }
  cmake --install "$work/build" >"$work/install.log" 2>&1 ||
    { tail -n 40 "$work/install.log" >&2; return 1; }
  # Qt's own texts: the translation files hold no code, so the host's serve Windows too.
  mkdir -p "$prefix/translations"
  cp /usr/share/qt6/translations/qtbase_*.qm "$prefix/translations/"
  touch "$prefix/.complete"
  rm -rf "$work"
}
