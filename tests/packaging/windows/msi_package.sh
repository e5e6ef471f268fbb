#!/usr/bin/env bash
# The MSI package under Wine's msiexec, silently (/qn), in a fresh prefix, as a plant's IT runs
# it on a user's PC:
# - an older package (the same folder built as version 0.9.0) installs for the user: every file
#   of the portable folder in %LOCALAPPDATA%\Programs\morx, the Start-menu shortcut, the entry
#   of the list of installed programs with its name, maker, version and icon;
# - the program runs from the shortcut's target;
# - the package of this version replaces it (the same UpgradeCode): one entry, of this version,
#   the files of this version, the user's MORX.CFG unchanged;
# - msiexec /x removes everything but MORX.CFG;
# - with ALLUSERS=1 it installs for every user into Program Files, and removes itself there too.
# usage: msi_package.sh SOURCE_DIR MSI PORTABLE_FOLDER VERSION
set -euo pipefail
source_dir=$1 msi=$2 portable=$3 version=$4
[ -f "$msi" ] || { echo "FAIL: no MSI package at $msi (run scripts/build-windows)"; exit 1; }
tmp=$(mktemp -d)
export WINEPREFIX=$tmp/prefix
cleanup() {
  wineserver -k 2>/dev/null || true
  [ -z "${MORX_XVFB_PID:-}" ] || kill "$MORX_XVFB_PID" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
# A display of the test's own from the start, for the program started from the shortcut: the
# prefix's wineserver keeps the display it first met.
source "$source_dir/tests/support/virtual_display.sh"
morx_start_virtual_display 1024x768 "$tmp"
# No menu entries of the host's desktop for the shortcuts.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
source "$source_dir/packaging/windows/wine_prefix.sh"
morx_wine_prefix_ready
here=$(dirname "$0")

older=$tmp/morx-0.9.0-windows-x64.msi
cmake -DFOLDER="$(realpath "$portable")" -DMSI="$older" -DWORK_DIR="$tmp/older" -DVERSION=0.9.0 \
  -DICON="$source_dir/resources/images/program-windows.ico" -DWIXL=wixl -DMSIBUILD=msibuild \
  -DMSI_SOURCE="$source_dir/packaging/windows/installer.wxs" -P "$source_dir/packaging/windows/msi_package.cmake"

msiexec() {  # ARGUMENTS...: msiexec and whatever it started, to the end
  wine msiexec "$@" || fail "msiexec $* failed with exit code $?"
  wineserver -w
}
user_dir="$WINEPREFIX/drive_c/users/$(id -un)"
name="Подбор съемников подшипников"
source "$(dirname "$0")/wine_registry.sh"
# The product's entries of the list of installed programs, one line each with the value of
# NAME: Wine keeps them in the machine's part of the registry, also for a per-user install.
entry_values() {  # NAME
  # Through the environment: awk would read the escapes of a -v value.
  value_name="\"$1\"=" display="\"DisplayName\"=\"$(registry_text "$name")\"" awk '
    BEGIN { name = ENVIRON["value_name"]; display = ENVIRON["display"] }
    function flush() { if (ours) print value; ours = 0; value = "" }
    /^\[/ { flush(); entry = index($0, "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\") == 1 }
    entry && $0 == display { ours = 1 }
    entry && index($0, name) == 1 { value = substr($0, length(name) + 1) }
    END { flush() }
  ' "$WINEPREFIX/system.reg"
}
entries() { entry_values DisplayName | wc -l; }
entry_value() { entry_values "$1" | head -n 1; }
installed_as() {  # FOLDER SHORTCUT VERSION: the files, the shortcut and the entry are there
  local folder=$1 shortcut=$2 version=$3
  [ -d "$folder" ] || fail "nothing was installed into $folder"
  diff -r "$portable" "$folder" -x MORX.CFG >"$tmp/diff" || { cat "$tmp/diff"; fail "the installed files differ from the portable folder"; }
  [ -f "$shortcut" ] || fail "no Start-menu shortcut $shortcut"
  [ "$(entries)" -eq 1 ] || fail "$(entries) entries in the list of installed programs, not one"
  [ "$(entry_value DisplayVersion)" = "\"$version\"" ] || fail "the entry's version is $(entry_value DisplayVersion), not $version"
  [ "$(entry_value Publisher)" = "\"$(registry_text 'команда проекта МОРКС')\"" ] || fail "the entry's publisher is $(entry_value Publisher)"
  grep -q '^"ProductIcon"=".*\\\\program.ico"' "$WINEPREFIX/user.reg" "$WINEPREFIX/system.reg" || fail "no icon for the list"
}

# For the user, the older version first.
msiexec /i "$(winepath -w "$older")" /qn
installed="$user_dir/AppData/Local/Programs/morx"
shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/$name.lnk"
installed_as "$installed" "$shortcut" 0.9.0
echo "0.9.0 installed for the user: $(find "$installed" -type f | wc -l) files, shortcut, entry of the list"

# The program from the shortcut's target: its splash shows.
target=$(python3 "$here/shortcut_target.py" "$shortcut")
[ "$(winepath -u "$target")" -ef "$installed/morx.exe" ] || fail "the shortcut points to $target"
wine "$target" >"$tmp/program.log" 2>&1 &
program=$!
shown=
for _ in $(seq 300); do
  shown=$(xdotool search --onlyvisible --name "^$name качения\.\$" 2>/dev/null | head -n 1) || true
  [ -n "$shown" ] && break
  sleep 0.2
done
[ -n "$shown" ] || { cat "$tmp/program.log"; fail "morx.exe from the shortcut's target showed no splash"; }
wineserver -k
wait "$program" || true
echo "the program runs from the shortcut's target $target"

# The user's settings, as morx.exe writes them beside itself.
head -c 68 /dev/urandom >"$installed/MORX.CFG"
cp "$installed/MORX.CFG" "$tmp/settings.saved"

msiexec /i "$(winepath -w "$msi")" /qn
installed_as "$installed" "$shortcut" "$version"
cmp -s "$installed/MORX.CFG" "$tmp/settings.saved" || fail "the upgrade changed or removed MORX.CFG"
echo "upgraded to $version: one entry, the new files, MORX.CFG unchanged"

msiexec /x "$(winepath -w "$msi")" /qn
[ -f "$installed/MORX.CFG" ] || fail "the uninstall removed MORX.CFG"
cmp -s "$installed/MORX.CFG" "$tmp/settings.saved" || fail "the uninstall changed MORX.CFG"
left=$(cd "$installed" && find . -mindepth 1 | sort | tr '\n' ' ')
[ "$left" = "./MORX.CFG " ] || fail "the uninstall left: $left"
[ ! -e "$shortcut" ] || fail "the Start-menu shortcut is still there"
[ "$(entries)" -eq 0 ] || fail "the entry of the list is still there"
echo "removed: only MORX.CFG is left, unchanged"

# For every user.
msiexec /i "$(winepath -w "$msi")" /qn ALLUSERS=1
machine="$WINEPREFIX/drive_c/Program Files/morx"
# Windows puts the shortcut into the menu of every user; Wine's msiexec resolves the menu's
# folder to the user's own whatever ALLUSERS says (a FIXME in its source), so either will do.
common_shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$name.lnk"
[ -f "$common_shortcut" ] || common_shortcut=$shortcut
installed_as "$machine" "$common_shortcut" "$version"
[ ! -e "$installed/morx.exe" ] || fail "ALLUSERS=1 installed into the user's folder"
echo "installed for every user with ALLUSERS=1: $(find "$machine" -type f | wc -l) files in Program Files"
msiexec /x "$(winepath -w "$msi")" /qn ALLUSERS=1
[ ! -e "$machine" ] || fail "the uninstall for every user left $(ls "$machine")"
[ ! -e "$common_shortcut" ] || fail "the shortcut for every user is still there"
[ "$(entries)" -eq 0 ] || fail "the entry of the list is still there"
echo "removed for every user: nothing left"
echo "MSI package: $(($(stat -c %s "$msi") / 1024)) KiB"
