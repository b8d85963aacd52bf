#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in the release build and once
# under AddressSanitizer and UndefinedBehaviorSanitizer; then each fuzz target briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
jobs="${JOBS:-$(nproc)}"

tools/build.sh release

# The scene files against the story's map (docs/story.md), as the game just built binds them;
# every scene is written, so a placeholder, a missing class or a missing exit fails too.
python3 tools/storycheck_test.py
python3 tools/storycheck.py --strict
python3 tools/scenefmt_test.py
# Every conversation is one talker include: none wired to its "?" and "!" by hand.
python3 tools/talkers_test.py
python3 tools/talkers.py --check
# Every conversation with someone of the cast speaking has that speaker's box.
/usr/bin/python3 tools/speakers_test.py
/usr/bin/python3 tools/speakers.py --check
# A first play-through that reads every line lasts at least 65 minutes, on every road and in
# every language (docs/story.md, "The replays").
python3 tools/readtime_test.py
python3 tools/readtime.py --check

# Every scene and piece file in the formatter's layout, its defaults left out (the defaults
# come from the build's own field registration).
tools/scenefmt --check
# The translators' catalogs: complete, well-formed, and what the scenes need.
tools/pocheck.sh
/usr/bin/python3 tools/po_test.py
(cd build && ctest --output-on-failure -j "$jobs")

# The web app (tools/web.sh; the libraries are built once, into a cache outside the checkout),
# then the headless game under node against the native one: the roads and every scene's own
# replay, the same output and save files byte for byte (--full: every scene and script too).
tools/web.sh
python3 tests/web/node_replays.py -j "$jobs"
# The page in Debian's Chromium on a phone-sized touch screen: the save in IndexedDB across a
# reload and a restart, offline, export and import, New game and a walk.
tests/web/run.sh build-web/site

tools/build.sh asan
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-asan && ctest --output-on-failure -j "$jobs")

# Every fuzz target for a few seconds from its corpus, so that a target that no longer builds
# or an input of the corpus that now crashes fails here; the long runs are tools/fuzz.sh.
JOBS="$jobs" tools/fuzz.sh "${FUZZ_SECONDS:-5}"
