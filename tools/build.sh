#!/usr/bin/env bash
# Configures and builds one flavour into its own folder: build.sh [release|asan]
set -euo pipefail
cd "$(dirname "$0")/.."
flavour="${1:-release}"
jobs="${JOBS:-$(nproc)}"
case "$flavour" in
  release) dir=build; flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DUMBRAL_WERROR=ON) ;;
  asan) dir=build-asan; flags=(-DCMAKE_BUILD_TYPE=Debug -DUMBRAL_SANITIZE=ON -DUMBRAL_BENCH=OFF -DUMBRAL_WERROR=ON) ;;
  # What a packager runs: the plain Release build, warnings shown but not fatal.
  package) dir=build-package; flags=(-DCMAKE_BUILD_TYPE=Release) ;;
  *) echo "usage: $0 [release|asan|package]" >&2; exit 2 ;;
esac
cmake -S . -B "$dir" -G Ninja "${flags[@]}" > /dev/null
cmake --build "$dir" -j "$jobs"
