#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those missing. Idempotent.
set -euo pipefail

packages=(
  # build and test
  cmake ninja-build g++ pkg-config clang-format
  libbox2d-dev nlohmann-json3-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev
  # fuzzing (only the fuzz command uses them)
  clang libclang-rt-14-dev
  # the window front end
  libsdl2-dev libsdl2-ttf-dev libpng-dev libfontconfig-dev fonts-dejavu-core
  # the window tests read the screenshots back
  libsdl2-image-dev
  # the pictures: SVG sources rendered to PNG by the build, and their generator
  librsvg2-bin python3
  # window tests without a display
  xvfb xauth
  # peak memory of a whole run (bench/README.md)
  time
  # the screenshots of docs/screens.md (tools/screens.py; not the test command)
  imagemagick
  # the save file's interoperability test
  mono-devel
  # the translators' catalogs: msgfmt checks them, polib compiles them for the game
  gettext python3-polib
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
