#!/usr/bin/env bash
# Runs atspi_walk.py against the built program on a virtual desktop of its own: Xvfb, the
# openbox window manager, a private D-Bus session with the accessibility bus, and a
# stand-in for xdg-open that records what the links open instead of starting a browser.
#   tests/app/atspi_walk.sh BUILD_DIR [SCREENSHOT_DIR]
# Needs: xvfb openbox xdotool imagemagick dbus at-spi2-core python3-pyatspi.
set -euo pipefail
build=$(cd "$1" && pwd)
shots=${2:+$(mkdir -p "$2" && cd "$2" && pwd)}
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
cleanup() {
  [ -n "${MORX_XVFB_PID:-}" ] && kill "$MORX_XVFB_PID" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The program in a folder of its own, where it creates its settings file.
mkdir -p "$work/program" "$work/bin"
cp "$build/morx" "$build/Help.rtf" "$build/Metod.rtf" "$work/program/"
cat > "$work/bin/xdg-open" <<STANDIN
#!/bin/sh
printf '%s\n' "\$1" >> "$work/opened.txt"
STANDIN
chmod +x "$work/bin/xdg-open"

source "$here/../support/virtual_display.sh"
morx_start_virtual_display 1024x768 "$work" || exit 2

export PATH="$work/bin:$PATH" XDG_RUNTIME_DIR="$work"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
dbus-run-session -- sh -c '
  openbox >/dev/null 2>&1 &
  sleep 1
  /usr/bin/python3 "$0" "$1" "$2" "$3"
' "$here/atspi_walk.py" "$work/program" "$work/opened.txt" "${shots:-}" 2> >(grep -v -e '^dbus-daemon' -e 'SpiRegistry daemon' >&2)
