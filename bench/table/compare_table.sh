#!/usr/bin/env bash
# The whole process of `morx-table --all` against `cat` of the same output, run in turn
# (default 20 times each): median wall times and their ratio.
#   bench/table/compare_table.sh BUILD_DIR [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../whole_process.sh"
build=${1:?usage: compare_table.sh BUILD_DIR [RUNS]}
runs=${2:-20}
MEASURE_DIR=$(mktemp -d)
trap 'rm -rf "$MEASURE_DIR"' EXIT
table="$MEASURE_DIR/all.tsv"
"$build/morx-table" --all >"$table"
for _ in $(seq "$runs"); do
  measure "$build/morx-table" --all >>"$MEASURE_DIR/table.runs"
  measure cat "$table" >>"$MEASURE_DIR/cat.runs"
done
tt=$(cut -d' ' -f1 "$MEASURE_DIR/table.runs" | median)
ct=$(cut -d' ' -f1 "$MEASURE_DIR/cat.runs" | median)
printf '%-22s %10s\n' program "wall s"
printf '%-22s %10.4f\n' "morx-table --all" "$tt" "cat (same output)" "$ct"
awk -v t="$tt" -v c="$ct" 'BEGIN {printf "%-22s %10.2f\n", "ratio", t / c}'
