#!/usr/bin/env bash
# Installs into a temporary prefix and data folder, checks the folder, the desktop entry
# and the icon, starts the installed program offscreen until it has created its settings
# file beside itself, then uninstalls and checks that the settings file stays.
# usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
tmp=$(mktemp -d)
manifest="$build/install_manifest.txt"
saved_manifest="$tmp/manifest.saved"
[ -f "$manifest" ] && cp "$manifest" "$saved_manifest"
cleanup() {
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null || true
  if [ -f "$saved_manifest" ]; then cp "$saved_manifest" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix="$tmp/opt/morx folder"   # a space in the path must not matter
export XDG_DATA_HOME="$tmp/share"
cmake --install "$build" --prefix "$prefix" >/dev/null

for f in morx morx-table morx-table-chart Help.rtf Metod.rtf; do
  [ -e "$prefix/$f" ] || fail "$f is not in the installed folder"
done
[ -x "$prefix/morx" ] || fail "morx is not executable"
desktop="$XDG_DATA_HOME/applications/morx.desktop"
desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
grep -qxF "Exec=\"$prefix/morx\"" "$desktop" || fail "Exec does not point at the installed program"
for size in 32 48 64 128; do
  [ -f "$XDG_DATA_HOME/icons/hicolor/${size}x${size}/apps/morx.png" ] || fail "icon ${size}x${size} missing"
done

# The splash starts the program by itself after its 30th picture tick; the main window's
# creation then reads the settings, or writes the defaults beside the executable.
cfg="$prefix/MORX.CFG"
(cd "$tmp" && QT_QPA_PLATFORM=offscreen exec "$prefix/morx") &
pid=$!
for _ in $(seq 1 90); do
  [ -f "$cfg" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the installed program ended before creating its settings"
  sleep 1
done
[ -f "$cfg" ] || fail "no settings file was created beside the installed program"
sleep 1
[ "$(stat -c %s "$cfg")" -eq 68 ] || fail "the settings file is not 68 bytes"
kill -0 "$pid" 2>/dev/null || fail "the installed program did not keep running"
kill "$pid"; wait "$pid" 2>/dev/null || true; pid=

cmake -P "$build/uninstall.cmake" >/dev/null
for f in morx morx-table morx-table-chart Help.rtf Metod.rtf; do
  [ ! -e "$prefix/$f" ] || fail "uninstall left $f"
done
[ ! -e "$desktop" ] || fail "uninstall left the desktop entry"
[ -f "$cfg" ] || fail "uninstall removed the user's settings"
echo "install, start and uninstall: ok"
