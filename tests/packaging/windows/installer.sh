#!/usr/bin/env bash
# The per-user installer, run silently (/S) in a fresh Wine prefix, as on a new user's PC:
# every file of the portable folder lands in %LOCALAPPDATA%\Programs\morx, with the uninstaller,
# the Start-menu shortcut and the entry in the user's list of programs. The uninstaller, run
# silently, removes all of that and keeps the user's MORX.CFG (and so the folder).
# usage: installer.sh SOURCE_DIR SETUP_EXE PORTABLE_FOLDER
set -euo pipefail
source_dir=$1 setup=$2 portable=$3
[ -f "$setup" ] || { echo "FAIL: no installer at $setup (run scripts/build-windows)"; exit 1; }
tmp=$(mktemp -d)
export WINEPREFIX=$tmp/prefix
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
unset DISPLAY  # headless: the silent installer shows nothing
source "$source_dir/packaging/windows/wine_prefix.sh"
morx_wine_prefix_ready

wine "$setup" /S || fail "the silent installer exited with $?"
wineserver -w
user_dir="$WINEPREFIX/drive_c/users/$(id -un)"
installed="$user_dir/AppData/Local/Programs/morx"
shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Подбор съемников подшипников.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\morx'
[ -d "$installed" ] || fail "nothing was installed into %LOCALAPPDATA%\\Programs\\morx"
diff -r "$portable" "$installed" -x uninstall.exe -x MORX.CFG >"$tmp/diff" || { cat "$tmp/diff"; fail "the installed files differ from the portable folder"; }
[ -f "$installed/uninstall.exe" ] || fail "no uninstaller"
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
source "$(dirname "$0")/wine_registry.sh"
grep -qF "\"DisplayName\"=\"$(registry_text 'Подбор съемников подшипников')\"" "$WINEPREFIX/user.reg" ||
  fail "no entry in the user's list of programs"
# What the list of installed programs shows beside the name: maker, version, icon, size.
grep -qF "\"Publisher\"=\"$(registry_text 'команда проекта МОРКС')\"" "$WINEPREFIX/user.reg" || fail "no publisher"
version=$(basename "$setup" | sed 's/^morx-\(.*\)-setup\.exe$/\1/')
grep -qF "\"DisplayVersion\"=\"$version\"" "$WINEPREFIX/user.reg" || fail "no version $version"
grep -q '"DisplayIcon"=".*\\\\morx.exe,0"' "$WINEPREFIX/user.reg" || fail "no icon"
size_kb=$(grep -o '"EstimatedSize"=dword:[0-9a-f]*' "$WINEPREFIX/user.reg" | cut -d: -f2)
installed_kb=$(du -sk --apparent-size "$installed" | cut -f1)
[ -n "$size_kb" ] && [ $((16#$size_kb)) -gt $((installed_kb * 9 / 10)) ] && [ $((16#$size_kb)) -le $((installed_kb + 64)) ] ||
  fail "the estimated size ${size_kb:-none} (hex, KiB) is not the installed $installed_kb KiB"
echo "installed: $(find "$installed" -type f | wc -l) files, shortcut and uninstall entry"

# The user's settings, as morx.exe writes them beside itself.
head -c 68 /dev/urandom >"$installed/MORX.CFG"
cp "$installed/MORX.CFG" "$tmp/settings.saved"

wine "$installed/uninstall.exe" /S || fail "the silent uninstaller exited with $?"
wineserver -w  # the uninstaller runs from a copy of itself; this waits for that copy too
[ -f "$installed/MORX.CFG" ] || fail "the uninstaller removed MORX.CFG"
cmp -s "$installed/MORX.CFG" "$tmp/settings.saved" || fail "the uninstaller changed MORX.CFG"
left=$(cd "$installed" && find . -mindepth 1 | sort | tr '\n' ' ')
[ "$left" = "./MORX.CFG " ] || fail "the uninstaller left: $left"
[ ! -e "$shortcut" ] || fail "the Start-menu shortcut is still there"
! wine reg query "$key" >/dev/null 2>&1 || fail "the uninstall entry is still there"
echo "uninstalled: only MORX.CFG is left, unchanged"
