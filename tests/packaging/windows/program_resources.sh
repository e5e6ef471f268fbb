#!/usr/bin/env bash
# The resources Windows reads from each shipped program, read back from the built files as
# Explorer and the Task Manager read them:
# - the version information: the product's name, the project's version (in the fixed part
#   and the texts), a description, the maker and the copyright;
# - the application manifest: per-monitor DPI awareness v2, Windows 10 and 11 as supported
#   systems, version 6 of the common controls, the UTF-8 code page for the table programs only,
#   no administrator;
# - the program icon in every size Windows asks for.
# usage: program_resources.sh FOLDER VERSION (version_info.py beside it reads the version information)
set -euo pipefail
folder=$1 version=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

here=$(dirname "$0")

for program in morx morx-table morx-table-chart; do
  exe="$folder/$program.exe"
  [ -f "$exe" ] || { fail "$exe is missing"; continue; }
  texts=$(wrestool -x --raw -t 16 "$exe" | python3 "$here/version_info.py" | sed 's/^041904B0 //') ||
    fail "$program: no version information"
  expect() {  # NAME VALUE
    grep -qxF "$1=$2" <<<"$texts" || fail "$program: $1 is '$(grep "^$1=" <<<"$texts" | cut -d= -f2-)', not '$2'"
  }
  expect ProductName "Подбор съемников подшипников"
  expect FileVersion "$version"
  expect ProductVersion "$version"
  expect "fixed FileVersion" "$version.0"
  expect "fixed ProductVersion" "$version.0"
  expect CompanyName "команда проекта МОРКС"
  expect OriginalFilename "$program.exe"
  expect InternalName "$program"
  grep -q '^LegalCopyright=© [0-9]\{4\} команда проекта МОРКС$' <<<"$texts" || fail "$program: no copyright of the maker"
  grep -q '^FileDescription=..........' <<<"$texts" || fail "$program: no description"

  wrestool -x --raw -t 24 -n 1 "$exe" >"$tmp/manifest" || fail "$program: no manifest"
  for wanted in '<dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2</dpiAwareness>' \
                '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>' \
                '<requestedExecutionLevel level="asInvoker" uiAccess="false"/>' \
                'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"'; do
    grep -qF "$wanted" "$tmp/manifest" || fail "$program: the manifest lacks $wanted"
  done
  utf8=no
  grep -qF '>UTF-8</activeCodePage>' "$tmp/manifest" && utf8=yes
  [ "$utf8" = "$([ "$program" = morx ] && echo no || echo yes)" ] || fail "$program: UTF-8 code page: $utf8"

  wrestool -x -t 14 "$exe" >"$tmp/icon.ico" 2>/dev/null || fail "$program: no icon"
  sizes=$(icotool -l "$tmp/icon.ico" | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | sort -n | uniq | tr '\n' ' ')
  [ "$sizes" = "16 20 24 32 40 48 64 256 " ] || fail "$program: icon sizes are $sizes"
done
[ "$failures" = 0 ] || exit 1
echo "version information, manifest and icon of morx, morx-table and morx-table-chart: as wanted"
