#!/usr/bin/env bash
# Measures the tolerance that the picture check needs on other processors: the check
# (build/tests/resources/pictures_up_to_date) draws every picture on an emulated processor
# of each listed model, which the toolkit and the maths library take their code paths
# for, and compares the drawings with the committed pictures at a rising tolerance. It
# prints, for each model, the smallest tolerance at which they agree.
#   tools/picgen/measure_tolerance.sh [BUILD_DIR]      (needs qemu-user)
# The toolkit's own switch for this, QT_NO_CPU_FEATURE, is ignored by Debian's Qt 6.4.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
check=$build/tests/resources/pictures_up_to_date
pictures=$here/../../resources/images
command -v qemu-x86_64 >/dev/null || { echo "needs qemu-x86_64: apt-get install qemu-user" >&2; exit 2; }
[ -x "$check" ] || { echo "build first: $check is missing" >&2; exit 2; }

# From the x86-64 baseline (SSE2, SSE3) through SSSE3, SSE4.1 and SSE4.2 to AVX2 with FMA.
for model in qemu64 Conroe Penryn Nehalem Haswell-noTSX max; do
  for tolerance in 0 1 2 3 4; do
    if qemu-x86_64 -cpu "$model" "$check" "$pictures" --tolerance "$tolerance" >/dev/null 2>&1; then
      echo "$model: $tolerance"
      continue 2
    fi
  done
  echo "$model: more than 4"
done
