# Shared by the whole-process comparisons: one measured run, and the median of a column.
# Source it; measure prints "seconds kilobytes" of one run of the command given, with its
# standard output into /dev/null. The clock is read in the shell itself (no helper process
# inside the measured span).
measure() {
  local start end
  start=$EPOCHREALTIME
  /usr/bin/time -f '%M' -o "$MEASURE_DIR/time" "$@" >/dev/null 2>"$MEASURE_DIR/stderr"
  end=$EPOCHREALTIME
  echo "$(awk -v s="$start" -v e="$end" 'BEGIN {printf "%.6f", e - s}') $(tail -1 "$MEASURE_DIR/time")"
}
median() { sort -g | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }
