#!/usr/bin/env bash
# Runs bench_startup, bench_splash, bench_floor, bench_floor_controls (the floor with the main
# window's kinds of controls) and bench_floor_faces (the floor in the splash's faces) in turn
# (default 10 times each) and prints the median wall time and peak resident memory of each,
# and their ratios to the floor.
#   bench/app/compare_startup.sh BUILD_DIR [RUNS]
# The platform is whatever QT_QPA_PLATFORM says (offscreen for a machine without display).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../whole_process.sh"
build=${1:?usage: compare_startup.sh BUILD_DIR [RUNS]}
runs=${2:-10}
MEASURE_DIR=$(mktemp -d)
trap 'rm -rf "$MEASURE_DIR"' EXIT
programs=(bench_startup bench_splash bench_floor bench_floor_controls bench_floor_faces)
# Copies in a directory of their own: the start-up program creates its settings file there.
for p in "${programs[@]}"; do cp "$build/bench/app/$p" "$MEASURE_DIR/"; done

for _ in $(seq "$runs"); do
  for p in "${programs[@]}"; do measure "$MEASURE_DIR/$p" >>"$MEASURE_DIR/$p.runs"; done
done
ft=$(cut -d' ' -f1 "$MEASURE_DIR/bench_floor.runs" | median)
fm=$(cut -d' ' -f2 "$MEASURE_DIR/bench_floor.runs" | median)
printf '%-20s %10s %12s %12s %12s\n' program "wall s" "peak RSS kB" "wall ratio" "RSS ratio"
for p in "${programs[@]}"; do
  t=$(cut -d' ' -f1 "$MEASURE_DIR/$p.runs" | median)
  m=$(cut -d' ' -f2 "$MEASURE_DIR/$p.runs" | median)
  awk -v p="$p" -v t="$t" -v m="$m" -v ft="$ft" -v fm="$fm" \
    'BEGIN {printf "%-20s %10.4f %12d %12.2f %12.2f\n", p, t, m, t / ft, m / fm}'
done
