#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in the release build and once
# under AddressSanitizer and UndefinedBehaviorSanitizer.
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

# Every scene and piece file in the formatter's layout, its defaults left out (the defaults
# come from the build's own field registration).
tools/scenefmt --check
# The translators' catalogs: complete, well-formed, and what the scenes need.
tools/pocheck.sh
/usr/bin/python3 tools/po_test.py
(cd build && ctest --output-on-failure -j "$jobs")

tools/build.sh asan
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-asan && ctest --output-on-failure -j "$jobs")
