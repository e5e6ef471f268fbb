#!/usr/bin/env bash
# The whole process of `morx-table --all`, `--all --designations` and `--values --all`, each
# against `cat` of its own output, run in turn (default 20 times each): median wall times and
# their ratios.
#   bench/table/compare_table.sh BUILD_DIR [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../whole_process.sh"
build=${1:?usage: compare_table.sh BUILD_DIR [RUNS]}
runs=${2:-20}
MEASURE_DIR=$(mktemp -d)
trap 'rm -rf "$MEASURE_DIR"' EXIT
tables=("--all" "--all --designations" "--values --all")
printf '%-30s %10s %10s %8s\n' "morx-table" "wall s" "cat s" ratio
for i in "${!tables[@]}"; do
  read -ra arguments <<<"${tables[$i]}"
  "$build/morx-table" "${arguments[@]}" >"$MEASURE_DIR/$i.tsv"
  for _ in $(seq "$runs"); do
    measure "$build/morx-table" "${arguments[@]}" >>"$MEASURE_DIR/$i.table.runs"
    measure cat "$MEASURE_DIR/$i.tsv" >>"$MEASURE_DIR/$i.cat.runs"
  done
  tt=$(cut -d' ' -f1 "$MEASURE_DIR/$i.table.runs" | median)
  ct=$(cut -d' ' -f1 "$MEASURE_DIR/$i.cat.runs" | median)
  awk -v n="${tables[$i]}" -v t="$tt" -v c="$ct" 'BEGIN {printf "%-30s %10.4f %10.4f %8.2f\n", n, t, c, t / c}'
done
