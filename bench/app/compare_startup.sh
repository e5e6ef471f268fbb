#!/usr/bin/env bash
# Runs bench_startup and bench_floor alternately (default 10 times each) and prints the
# median wall time and peak resident memory of each, and their ratios.
#   bench/app/compare_startup.sh BUILD_DIR [RUNS]
# The platform is whatever QT_QPA_PLATFORM says (offscreen for a machine without display).
set -euo pipefail
build=${1:?usage: compare_startup.sh BUILD_DIR [RUNS]}
runs=${2:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Copies in a directory of their own: the start-up program creates its settings file there.
cp "$build/bench/app/bench_startup" "$build/bench/app/bench_floor" "$work/"

measure() {  # prints "seconds kilobytes" of one run
  local start end
  start=$(date +%s.%N)
  /usr/bin/time -f '%M' -o "$work/time" "$work/$1" >/dev/null 2>&1
  end=$(date +%s.%N)
  echo "$(echo "$end - $start" | bc) $(cat "$work/time")"
}
median() { sort -g | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }

for _ in $(seq "$runs"); do
  measure bench_startup >>"$work/startup"
  measure bench_floor >>"$work/floor"
done
st=$(cut -d' ' -f1 "$work/startup" | median); sm=$(cut -d' ' -f2 "$work/startup" | median)
ft=$(cut -d' ' -f1 "$work/floor" | median);   fm=$(cut -d' ' -f2 "$work/floor" | median)
printf '%-14s %10s %12s\n' program "wall s" "peak RSS kB"
printf '%-14s %10.4f %12s\n' bench_startup "$st" "$sm" bench_floor "$ft" "$fm"
awk -v st="$st" -v ft="$ft" -v sm="$sm" -v fm="$fm" \
  'BEGIN {printf "ratio          %10.2f %12.2f\n", (ft > 0 ? st / ft : 0), sm / fm}'
