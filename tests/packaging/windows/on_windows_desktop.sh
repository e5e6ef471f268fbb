#!/usr/bin/env bash
# Runs a Windows test program under Wine as on a Windows PC: Qt's windows platform on a virtual
# X display with a window manager, the Windows fonts in the prefix and the desktop at a given
# resolution. Each resolution has a prefix of its own (a prefix keeps the resolution it was
# made with, and its wineserver the display it first met).
# MORX_SCREEN sets the display's size (default 1920x1080).
# usage: on_windows_desktop.sh WINE_RUN PREFIX DPI PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
wine_run=$1 prefix=$(realpath -m "$2") dpi=$3
shift 3
tmp=$(mktemp -d)
cleanup() {
  WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
  [ -z "${wm:-}" ] || kill "$wm" 2>/dev/null || true
  [ -z "${MORX_XVFB_PID:-}" ] || kill "$MORX_XVFB_PID" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
source "$(dirname "$0")/../../support/virtual_display.sh"

morx_start_virtual_display "${MORX_SCREEN:-1920x1080}" "$tmp"
openbox >/dev/null 2>&1 &
wm=$!

export WINEPREFIX=$prefix MORX_WINE_DPI=$dpi QT_QPA_PLATFORM=windows
"$wine_run" "$@"
