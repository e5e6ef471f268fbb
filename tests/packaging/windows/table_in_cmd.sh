#!/usr/bin/env bash
# morx-table.exe as a user runs it in cmd on a Russian PC:
# - "| more" reads the console's code page (866): with --encoding cp866 the lines it passes on
#   are the Linux table's, in that code page;
# - an error about a Windows path shows the path as it was typed, backslashes and all.
# usage: table_in_cmd.sh WINE_RUN WINDOWS_TABLE_EXE LINUX_TABLE
set -euo pipefail
run=$1 windows=$2 linux=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
export LANG=ru_RU.UTF-8
exe="Z:$(realpath "$windows" | tr / '\\')"  # Wine's drive Z: is the root of the host

# Fewer lines than a screen, which more would break with its prompt.
"$linux" --node 10 --d 40 >"$tmp/linux.out"
"$run" cmd /c "$exe --node 10 --d 40 --encoding cp866 | more" >"$tmp/more.out" 2>/dev/null || fail "cmd /c ... | more failed"
if iconv -f CP866 -t UTF-8 "$tmp/more.out" | tr -d '\r' | cmp -s - "$tmp/linux.out"; then
  echo "| more with --encoding cp866: the Linux table in code page 866 ($(wc -l <"$tmp/linux.out") lines)"
else
  fail "| more with --encoding cp866 passed on other text"
  iconv -f CP866 -t UTF-8 "$tmp/more.out" | tr -d '\r' | diff - "$tmp/linux.out" | head -n 5
fi

set +e
"$run" "$windows" --chart 'C:\nonexist\x.pdf' --node 10 >/dev/null 2>"$tmp/err"
code=$?
set -e
expected="morx-table: --chart: cannot write 'C:\\nonexist\\x.pdf': "
[ "$code" -eq 1 ] || fail "--chart into a missing folder: exit code $code, not 1"
if grep -qF "$expected" "$tmp/err"; then
  echo "the path as typed: $(head -n 1 "$tmp/err")"
else
  fail "the error does not show the path as typed: $(cat "$tmp/err")"
fi
[ "$failures" -eq 0 ]
