#!/usr/bin/env bash
# Installs what is missing, builds, and runs the game. Arguments go to the game:
#   tools/run.sh                      the game in a window (without a display it says so and
#                                     how to run headless, and exits non-zero)
#   tools/run.sh --headless --dump-state   the headless game on the shipped data
#   tools/run.sh --headless --input F other runner options (see README)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
tools/build.sh release > /dev/null
exec build/umbral "$@"
