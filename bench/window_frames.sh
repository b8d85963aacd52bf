#!/usr/bin/env bash
# CPU per frame in the window for the scenes that draw night or a vignette (every scene file
# naming Darkness or Vignette) and the menu, under the display given (run it under xvfb-run -a).
# With two binaries their runs alternate scene by scene, so a machine shared with others
# loads both alike:
#   bench/window_frames.sh [FRAMES] BINARY [BINARY2]
# Prints one line per scene and binary: p50 and p99 of the process's CPU per frame, in ms.
# A scene with a segment under tests/playthrough/scenes/ (its name in lower case) plays it.
set -euo pipefail
cd "$(dirname "$0")/.."
frames="${1:-600}"
shift
bins=("$@")
[ ${#bins[@]} -gt 0 ] || bins=(build/umbral)
save="$(mktemp -d)"
trap 'rm -rf "$save"' EXIT
while IFS= read -r scene; do
  segment="tests/playthrough/scenes/$(echo "$scene" | tr 'A-Z.' 'a-z_' | tr -d ' ').txt"
  input=()
  [ -f "$segment" ] && input=(--input "$segment")
  for bin in "${bins[@]}"; do
    rm -rf "${save:?}"/*
    line=$("$bin" --save-dir "$save" --scene "$scene" "${input[@]}" --frames "$frames" --bench-frames "$frames" \
      2> /dev/null | grep 'process CPU' || true)
    printf '%-22s %-24s %s\n' "$scene" "$bin" "$(echo "$line" | awk '{print "p50", $8, "p99", $12}' | tr -d ,)"
  done
done < <( (grep -lE '"(Darkness|Vignette)"' data/scenes/*.json | sed 's|.*/||; s/\.json$//'; echo Scena_Menu) | sort -u)
