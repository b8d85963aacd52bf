#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for SECONDS (default 600), starting from
# the corpora kept in tests/fuzz/corpus/<target>/. New inputs go to build-fuzz/corpus/.
# Crashes are written to build-fuzz/ as crash-*; each one becomes a regression test.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
tools/install-deps.sh
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DUMBRAL_FUZZ=ON -DUMBRAL_WERROR=ON -DUMBRAL_TESTS=OFF -DUMBRAL_BENCH=OFF > /dev/null
cmake --build build-fuzz -j "$(nproc)"
for src in tests/fuzz/*.cc; do
  name=$(basename "$src" .cc)
  mkdir -p "build-fuzz/corpus/$name"
  seeds=()
  [ -d "tests/fuzz/corpus/$name" ] && seeds=("tests/fuzz/corpus/$name")
  echo "== $name: ${seconds}s"
  # Inputs up to 256 KB, so that nesting a thousand levels deep and more can be reached.
  (cd build-fuzz && "./$name" -max_total_time="$seconds" -max_len=262144 -print_final_stats=1 \
     "corpus/$name" "${seeds[@]/#/../}" 2>&1 | tail -n 15)
done
