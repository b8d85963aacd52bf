#!/usr/bin/env bash
# Plays every scene in data/scenes and every test scene in tests/scenes headless, and every input
# script under tests/ against every scene, and writes each run's dump to OUTDIR:
# replay-dumps.sh BINARY OUTDIR
# Two binaries whose folders compare equal (diff -r) play the same frames, calls and contacts.
set -euo pipefail
cd "$(dirname "$0")/.."
bin="$(realpath "$1")"
out="$2"
mkdir -p "$out"
# The save folder's path shows in the dumps: the same one for every binary (one run at a time).
saves="${SAVES:-/tmp/umbral-replay-saves}"
rm -rf "$saves"
mkdir -p "$saves"
run() {  # name, then the runner's arguments
  local name="$1"
  shift
  mkdir -p "$saves/$name"
  "$bin" --headless --scene-dir tests/scenes --save-dir "$saves/$name" --dump-state "$@" > "$out/$name.out" 2> /dev/null \
    || echo "exit $?" >> "$out/$name.out"
}
export -f run
export bin out saves
jobs="${JOBS:-$(nproc)}"
{
  for scene in data/scenes/*.json tests/scenes/*.json; do
    s=$(basename "$scene" .json)
    printf 'run %q --scene %q --frames 1800\n' "$s" "$s"
    for script in $(find tests -path '*/scripts/*.txt' | sort); do
      t=$(echo "${script#tests/}" | tr / _)
      printf 'run %q --scene %q --frames 2400 --input %q\n' "${s}__${t%.txt}" "$s" "$script"
    done
  done
} | xargs -d "\n" -P "$jobs" -I{} bash -c '{}'
