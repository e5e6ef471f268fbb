#!/usr/bin/env bash
# morx-table.exe under Wine prints what the Linux morx-table prints, byte for byte apart from
# the line ends (CR LF on Windows), with the same exit code and the same error text. Both
# compute in x87 80-bit extended precision, so every digit must agree.
# usage: table_matches_linux.sh WINE_RUN WINDOWS_TABLE_EXE LINUX_TABLE
set -euo pipefail
run=$1 windows=$2 linux=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

# Each case is one line of arguments, split on tabs.
cases=(
  $'--all'
  $'--all\t--separator\t,'
  $'--all\t--series\t5 10 20'
  $'--all\t--series\t5 10 20\t--separator\t,'
  $'--all\t--designations'
  $'--all\t--values'
  $'--all\t--values\t--series\t1,5 3 7,5\t--separator\t,'
  $'--node\t10\t--d\t17'
  $'--node\t10\t--d\t+-5'
  $'--hints\t40'
  $'--find\t2'
  $'--find\t20979/950'
  $'--find\t9999999'
  $'--help'
  $'--version'
  $'--separator\t5'
  $'--all\t--designations\t--encoding\tcp866'
  $'--all\t--designations\t--encoding\tcp1251'
  $'--node\t10\t--encoding\tutf-8-bom'
  $'--find\t40x80\t--encoding\tutf-8'
  $'--help\t--encoding\tcp866'
  $'--all\t--encoding\tkoi8-r'
)
for line in "${cases[@]}"; do
  IFS=$'\t' read -r -a args <<<"$line"
  set +e
  "$linux" "${args[@]}" >"$tmp/linux.out" 2>"$tmp/linux.err"
  linux_code=$?
  "$run" "$windows" "${args[@]}" >"$tmp/windows.out" 2>"$tmp/windows.err"
  windows_code=$?
  set -e
  tr -d '\r' <"$tmp/windows.out" >"$tmp/windows.lf"
  tr -d '\r' <"$tmp/windows.err" >"$tmp/windows.err.lf"
  label="morx-table ${args[*]}"
  if [ "$linux_code" -ne "$windows_code" ]; then
    echo "FAIL: $label: exit code $windows_code under Wine, $linux_code on Linux"
    failures=$((failures + 1))
  elif ! cmp -s "$tmp/linux.out" "$tmp/windows.lf"; then
    echo "FAIL: $label: the output differs"
    diff "$tmp/linux.out" "$tmp/windows.lf" | head -n 10
    failures=$((failures + 1))
  elif ! cmp -s "$tmp/linux.err" "$tmp/windows.err.lf"; then
    echo "FAIL: $label: the error text differs"
    diff "$tmp/linux.err" "$tmp/windows.err.lf" | head -n 10
    failures=$((failures + 1))
  elif [ ! -s "$tmp/linux.out" ] && [ ! -s "$tmp/linux.err" ]; then
    echo "FAIL: $label: printed nothing on either system"
    failures=$((failures + 1))
  else
    echo "same: $label ($(wc -l <"$tmp/linux.out") lines, $(wc -c <"$tmp/linux.out") bytes, exit $linux_code)"
  fi
done
[ "$failures" -eq 0 ]
