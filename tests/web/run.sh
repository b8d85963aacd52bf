#!/usr/bin/env bash
# The browser test (tools/test.sh runs it after tools/web.sh): puppeteer-core from npm, exactly as
# package-lock.json pins it, driving Debian's Chromium; no browser is downloaded.
#   tests/web/run.sh [SITE]     (default: build-web/site)
set -euo pipefail
site="$(realpath "${1:-$(dirname "$0")/../../build-web/site}")"
cd "$(dirname "$0")"
export PUPPETEER_SKIP_DOWNLOAD=1
# Installed again only when the lock file changed.
if ! cmp -s package-lock.json node_modules/.umbral-lock 2> /dev/null; then
  npm ci --no-audit --no-fund --loglevel=error
  cp package-lock.json node_modules/.umbral-lock
fi
exec node browser-test.mjs "$site"
