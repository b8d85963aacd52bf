#!/usr/bin/env bash
# The web app's frame work in headless Chromium beside the native window's under a virtual
# display, scene by scene (the game's own --bench-frames), the page's start to its first frame
# beside the desktop's, and the site's sizes:
#   bench/web_frames.sh [--frames N] [--runs R] [--native BIN] [--site DIR]... [--software | --webgl] [SCENE...]
# Default: 600 frames of the menu, Scena_1, Scena_5_2_1, Scena_11y12 and Scena_18, build/umbral.
# Needs tools/web.sh and tools/build.sh release first; puppeteer-core comes from tests/web.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build-web/site/umbral.wasm ] || { echo "$0: build-web/site is not built (tools/web.sh)" >&2; exit 1; }
if [ ! -d tests/web/node_modules/puppeteer-core ]; then
  (cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund > /dev/null)
fi
exec node bench/web_frames.mjs "$@"
