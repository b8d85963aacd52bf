#!/usr/bin/env bash
# The window's start-up: wall time from starting the process to the first frame shown, and the
# peak memory then, for RUNS launches (default 10), median and spread:
#   bench/window_start.sh [--scene NAME] [BINARY] [RUNS] [BINARY2]
# --scene starts there instead of the launch scene. With BINARY2 the two are launched in turn
# (first one, then the other, RUNS times each) and each gets its own line, so that a before and
# an after share the machine's load. Every binary reads this checkout's data folder.
# Needs a display (DISPLAY, or run it under xvfb-run -a).
set -euo pipefail
cd "$(dirname "$0")/.."
scene=()
if [ "${1:-}" = "--scene" ]; then
  scene=(--scene "$2")
  shift 2
fi
bins=("${1:-build/umbral}")
runs="${2:-10}"
[ -n "${3:-}" ] && bins+=("$3")
save="$(mktemp -d)"
out="$(mktemp -d)"
trap 'rm -rf "$save" "$out"' EXIT
for _ in $(seq "$runs"); do
  for i in "${!bins[@]}"; do
    start=$(date +%s%N)
    line=$("${bins[$i]}" --data data "${scene[@]}" --bench-frames 1 --save-dir "$save" 2> /dev/null |
      grep 'first frame shown')
    shown=$(echo "$line" | awk '{print $6}')
    kib=$(echo "$line" | awk '{print $14}')
    echo "$(((shown - start) / 1000)) $kib" >> "$out/$i"
  done
done
for i in "${!bins[@]}"; do
  sort -n "$out/$i" | awk -v bin="${bins[$i]}" '{ms[NR] = $1 / 1000; kib[NR] = $2}
    END {m = int((NR + 1) / 2); printf "%s: first frame after %.1f ms (median of %d; min %.1f, max %.1f), peak memory %.1f MiB\n",
         bin, ms[m], NR, ms[1], ms[NR], kib[m] / 1024}'
done
