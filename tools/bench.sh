#!/usr/bin/env bash
# Builds the release flavour and runs every benchmark in bench/.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
tools/build.sh release > /dev/null
for src in bench/*.cpp; do
  name=$(basename "$src" .cpp)
  echo "== $name"
  "build/$name" "$@"
done
