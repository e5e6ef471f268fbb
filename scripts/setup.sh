# Shared by scripts/run and scripts/test: installs the missing Debian packages and builds.
# Usage: source scripts/setup.sh; morx_setup [--sanitize]

MORX_PACKAGES=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation2 fonts-urw-base35
  qt6-translations-l10n
  desktop-file-utils qpdf poppler-utils valgrind
  appstream man-db groff-base bash-completion
  clang-format-14
  xvfb openbox xdotool imagemagick dbus at-spi2-core python3-pyatspi
)

# The Windows build and its checks under Wine (scripts/build-windows, scripts/test --windows).
MORX_WINDOWS_PACKAGES=(
  g++-mingw-w64-x86-64-posix dpkg-dev ninja-build googletest fontconfig
  wine wine64 fonts-wine nsis wixl msitools icoutils python3
)

# Prints which of the given packages are not installed.
morx_missing_packages() {
  local pkg missing=()
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  echo "${missing[@]}"
}

# Installs the given packages (by default MORX_PACKAGES) that are missing.
morx_install_packages() {
  local missing
  [ $# -gt 0 ] || set -- "${MORX_PACKAGES[@]}"
  missing=$(morx_missing_packages "$@")
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "These Debian packages are missing. Install them as root, then run this again:" >&2
    echo "  apt-get install -y $missing" >&2
    exit 1
  fi
  echo "Installing: $missing"
  apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# Sets MORX_BUILD_DIR and builds there.
morx_build() {
  local preset=default
  MORX_BUILD_DIR=build
  if [ "${1:-}" = "--sanitize" ]; then
    preset=sanitize
    MORX_BUILD_DIR=build-sanitize
  fi
  cmake --preset "$preset" >/dev/null
  cmake --build "$MORX_BUILD_DIR" -j "$(nproc)"
}

morx_setup() {
  morx_install_packages
  morx_build "$@"
}
