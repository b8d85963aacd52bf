#!/usr/bin/env bash
# The window's start-up: wall time from starting the process to the first frame shown, and the
# peak memory then, for RUNS launches (default 10), median and spread:
#   bench/window_start.sh [BINARY] [RUNS]
# Needs a display (DISPLAY, or run it under xvfb-run -a).
set -euo pipefail
cd "$(dirname "$0")/.."
bin="${1:-build/umbral}"
runs="${2:-10}"
save="$(mktemp -d)"
trap 'rm -rf "$save"' EXIT
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  line=$("$bin" --bench-frames 1 --save-dir "$save" 2> /dev/null | grep 'first frame shown')
  shown=$(echo "$line" | awk '{print $6}')
  kib=$(echo "$line" | awk '{print $14}')
  echo "$(((shown - start) / 1000)) $kib"
done | sort -n | awk '{ms[NR] = $1 / 1000; kib[NR] = $2}
  END {m = int((NR + 1) / 2); printf "first frame after %.1f ms (median of %d; min %.1f, max %.1f), peak memory %.1f MiB\n",
       ms[m], NR, ms[1], ms[NR], kib[m] / 1024}'
