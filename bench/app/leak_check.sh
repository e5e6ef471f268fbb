#!/usr/bin/env bash
# Runs the start-up benchmark under valgrind's leak checker, offscreen, and prints the
# leak summary. The toolkit's own leaks are suppressed; a definite leak fails the run.
# usage: bench/app/leak_check.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$build/bench/app/bench_startup" "$work/"   # its settings file goes into the copy's folder
cd "$work"
QT_QPA_PLATFORM=offscreen valgrind --leak-check=full --errors-for-leak-kinds=definite \
  --error-exitcode=1 --suppressions="$here/toolkit_leaks.supp" ./bench_startup 2>&1 |
  grep -E 'definitely lost|indirectly lost|possibly lost|still reachable|suppressed:|ERROR SUMMARY'
