#!/usr/bin/env bash
# Installs what is missing, builds, and runs the game. Arguments go to the game:
#   tools/run.sh                      the headless game on the shipped data, state at the end
#   tools/run.sh --headless --input F other runner options (see README)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
tools/build.sh release > /dev/null
if [ $# -eq 0 ]; then
  set -- --headless --frames 600 --dump-state
fi
exec build/umbral "$@"
