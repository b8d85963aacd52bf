#!/usr/bin/env bash
# The save record in memory against the runtime's binary formatter under mono: builds
# bench/save_reference.cs (with the record that BUILD/savetool csharp prints) into BUILD, runs
# it and BUILD/save_file's encode and decode benchmarks in turn (ROUNDS times each,
# interleaved) and prints the medians and the ratios.
#   bench/save_ratio.sh [BUILD] [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
rounds="${2:-3}"
command -v mcs > /dev/null && command -v mono > /dev/null || {
  echo "mono and mcs are needed (tools/install-deps.sh installs mono-devel)" >&2
  exit 2
}
exe="$build/save_reference.exe"
# The C# record, made from the game's own (src/state/DataSave.h) by savetool.
record="$build/DataSave.cs"
"$build/savetool" csharp > "$record.new"
cmp -s "$record.new" "$record" && rm "$record.new" || mv "$record.new" "$record"
[ "$exe" -nt bench/save_reference.cs ] && [ "$exe" -nt "$record" ] ||
  mcs -nologo -out:"$exe" bench/save_reference.cs "$record"
ours_e=() ours_d=() ref_e=() ref_d=()
for _ in $(seq "$rounds"); do
  out=$("$build/save_file" --benchmark_filter='EncodeDataSave|DecodeDataSave' --benchmark_format=csv 2> /dev/null)
  ours_e+=("$(echo "$out" | awk -F, '/BM_EncodeDataSave/ {print $4}')")
  ours_d+=("$(echo "$out" | awk -F, '/BM_DecodeDataSave/ {print $4}')")
  ref=$(mono "$exe" 15)
  ref_e+=("$(echo "$ref" | sed -n 's/^encode_ns=//p')")
  ref_d+=("$(echo "$ref" | sed -n 's/^decode_ns=//p')")
done
median() { printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
report() {  # what, ours (ns), reference (ns)
  awk -v w="$1" -v o="$2" -v r="$3" 'BEGIN {printf "%-7s ours %8.0f ns   formatter %8.0f ns   %5.1fx\n", w, o, r, r / o}'
}
report encode "$(median "${ours_e[@]}")" "$(median "${ref_e[@]}")"
report decode "$(median "${ours_d[@]}")" "$(median "${ref_d[@]}")"
