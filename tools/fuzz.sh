#!/usr/bin/env bash
# Builds the fuzz targets with clang (Debian 12's clang 14 will do) and runs each for SECONDS
# (default 600), starting from the corpora kept in tests/fuzz/corpus/<target>/. New inputs go
# to build-fuzz/corpus/. Crashes are written to build-fuzz/ as crash-*; each one becomes a
# regression test. tools/test.sh runs it for a few seconds a target; the long runs are this.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
jobs="${JOBS:-$(nproc)}"
tools/install-deps.sh
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DUMBRAL_FUZZ=ON -DUMBRAL_WERROR=ON -DUMBRAL_TESTS=OFF -DUMBRAL_BENCH=OFF > /dev/null
targets=()
for src in tests/fuzz/*.cc; do targets+=("$(basename "$src" .cc)"); done
# Only the targets: not the game, its tools or its pictures.
cmake --build build-fuzz -j "$jobs" --target "${targets[@]}"
for name in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$name"
  seeds=()
  [ -d "tests/fuzz/corpus/$name" ] && seeds=("tests/fuzz/corpus/$name")
  echo "== $name: ${seconds}s"
  # Inputs up to 256 KB, so that nesting a thousand levels deep and more can be reached. A
  # crash ends the script with the fuzzer's status.
  (cd build-fuzz && "./$name" -max_total_time="$seconds" -max_len=262144 -print_final_stats=1 \
     "corpus/$name" "${seeds[@]/#/../}" 2>&1 | tail -n 15)
done
