#!/usr/bin/env bash
# The viewer on each worst document under the 32 MiB cap, one process per document, so that
# each peak memory figure is that document's own. Each kind may take minutes.
#   bench/docs/viewer_worst.sh [BUILD_DIR] [KiB]
set -euo pipefail
build=${1:-build}
for kind in empty long text paragraph word runs groups alternating resets paragraphs tall spaced fonts cells edges pictures notes; do
  "$build/bench/docs/bench_viewer_worst" "$kind" ${2:+"$2"} 2>/dev/null
done
