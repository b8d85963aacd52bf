#!/usr/bin/env bash
# The web app: web.sh [build]  builds build-web/site/ (the page) and build-web/node/umbral.js
#                              (the headless game under node), installing what is missing;
#              web.sh serve [PORT] [--host ADDR]  serves build-web/site (127.0.0.1:8000).
# The libraries the game links (Box2D, SDL2, SDL2_ttf, FreeType, libpng, zlib) are built from
# Debian's own source packages with emcc once, into a cache outside the checkout named after
# their versions: $UMBRAL_WEB_CACHE, else /var/cache/umbral-web as root, else
# ${XDG_CACHE_HOME:-~/.cache}/umbral-web. docs/web.md tells the rest.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"

usage() {
  echo "usage: $0 [build] | $0 serve [PORT] [--host ADDR]" >&2
  exit 2
}

serve() {
  local port=8000 host=127.0.0.1
  while [ $# -gt 0 ]; do
    case "$1" in
      --host) [ $# -ge 2 ] || usage; host="$2"; shift 2 ;;
      --host=*) host="${1#--host=}"; shift ;;
      [0-9]*) port="$1"; shift ;;
      *) usage ;;
    esac
  done
  [ -f build-web/site/umbral.wasm ] || { echo "$0: build-web/site is not built: run $0 first" >&2; exit 1; }
  exec python3 tools/web_serve.py --dir build-web/site --host "$host" --port "$port"
}

case "${1:-build}" in
  serve) shift; serve "$@" ;;
  build) [ $# -le 1 ] || usage ;;
  *) usage ;;
esac

jobs="${JOBS:-$(nproc)}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

# --- What the build needs from Debian ---------------------------------------------------------
packages=(
  emscripten node-acorn nodejs   # the compiler; its optimising link runs a node tool that needs acorn
  cmake ninja-build pkg-config python3
  dpkg-dev                       # apt-get source unpacks with dpkg-source
  nlohmann-json3-dev libcli11-dev # header-only, given to emcc in a folder of their own
  fonts-dejavu-core              # the font, packed with the data (a browser has no fontconfig)
  librsvg2-bin                   # the pictures, rendered from art/ as for the desktop
  optipng                        # the pictures packed for the page, recompressed losslessly
  chromium                       # the browser tests and the benchmark
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# The browser test installs puppeteer-core with npm; a node that brings its own npm needs no other.
command -v npm > /dev/null || missing+=(npm)
updated=0
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  $SUDO apt-get update -qq
  updated=1
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# --- The libraries' sources --------------------------------------------------------------------
sources=(box2d libsdl2 libsdl2-ttf freetype libpng1.6 zlib)

# apt-get source needs a deb-src entry: one beside the system's own deb entry (same mirror and
# signing key), written once.
has_deb_src() {
  grep -Eqs '^[[:space:]]*(deb-src[[:space:]]|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
    /etc/apt/sources.list.d/*.sources
}
if ! has_deb_src; then
  uri="" key=""
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    uri=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources)
    key=$(awk '/^Signed-By:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources)
  fi
  if [ -z "$uri" ] && [ -f /etc/apt/sources.list ]; then
    uri=$(awk '$1 == "deb" { for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) { print $i; exit } }' /etc/apt/sources.list)
  fi
  uri="${uri:-http://deb.debian.org/debian}"
  key="${key:-/usr/share/keyrings/debian-archive-keyring.gpg}"
  echo "adding a deb-src entry for $uri (/etc/apt/sources.list.d/umbral-web-src.sources)"
  printf 'Types: deb-src\nURIs: %s\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: %s\n' "$uri" "$key" |
    $SUDO tee /etc/apt/sources.list.d/umbral-web-src.sources > /dev/null
  updated=0
fi
version_of() {  # the newest version of a source package apt knows
  apt-cache showsrc --only-source "$1" 2>/dev/null | awk '/^Version:/ {print $2}' | sort -V | tail -n 1
}
if [ -z "$(version_of box2d)" ] && [ "$updated" -eq 0 ]; then
  $SUDO apt-get update -qq
fi
versions=()
for s in "${sources[@]}"; do
  v=$(version_of "$s")
  [ -n "$v" ] || { echo "$0: apt knows no source package $s (is the deb-src entry there?)" >&2; exit 1; }
  versions+=("$s=$v")
done

# The recipe below is part of the key: a change to it builds the libraries again.
recipe=5
key=$( (printf '%s\n' "${versions[@]}" "recipe $recipe" "$(emcc --version | head -n 1)") | sha256sum | cut -c1-16)
if [ -n "${UMBRAL_WEB_CACHE:-}" ]; then
  cache="$UMBRAL_WEB_CACHE"
elif [ "$(id -u)" -eq 0 ]; then
  cache=/var/cache/umbral-web
else
  cache="${XDG_CACHE_HOME:-$HOME/.cache}/umbral-web"
fi
libs="$cache/$key"
prefix="$libs/prefix"

export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"  # acorn, for emcc's link
# The libraries' code is as hot as ours in a frame (SDL's copies, FreeType's glyphs).
libflags="-O2 -msimd128"

build_libraries() {
  local work="$libs.part.$$"
  rm -rf "$work"
  mkdir -p "$work/src" "$work/build" "$work/prefix/include" "$work/prefix/lib"
  local p="$work/prefix" log="$work/build.log"
  echo "building the web libraries once, into $libs:"
  echo "  ${versions[*]}"
  step() {  # what, then the command; its output goes to the log, shown if it fails
    local what="$1"
    shift
    echo "  $what"
    "$@" >> "$log" 2>&1 || { tail -n 40 "$log" >&2; echo "$0: $what failed (whole log: $log)" >&2; exit 1; }
  }
  src() { find "$work/src" -mindepth 1 -maxdepth 1 -type d -name "$1-[0-9]*" | head -n 1; }
  (cd "$work/src" && step "apt-get source ${sources[*]}" apt-get source "${versions[@]}")
  local cm=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$p" -DCMAKE_FIND_ROOT_PATH="$p"
    -DCMAKE_PREFIX_PATH="$p" -DBUILD_SHARED_LIBS=OFF -DCMAKE_C_FLAGS="$libflags" -DCMAKE_CXX_FLAGS="$libflags")
  lib() {  # name, source folder, then its CMake options
    local name="$1" dir="$2"
    shift 2
    step "$name: configure" emcmake cmake -S "$dir" -B "$work/build/$name" "${cm[@]}" "$@"
    step "$name: build" cmake --build "$work/build/$name" -j "$jobs" --target install
  }

  # zlib: its CMake fails in Debian's tree, and the core is eleven files (no gz* needed).
  local z
  z=$(src zlib)
  zlib_core() {
    local f
    for f in adler32 compress crc32 deflate infback inffast inflate inftrees trees uncompr zutil; do
      emcc $libflags -c "$z/$f.c" -o "$work/build/z-$f.o" || return 1
    done
    emar rcs "$p/lib/libz.a" "$work"/build/z-*.o && cp "$z/zlib.h" "$z/zconf.h" "$p/include/"
  }
  step "zlib: build" zlib_core
  local zlib=(-DZLIB_LIBRARY="$p/lib/libz.a" -DZLIB_INCLUDE_DIR="$p/include")

  lib png "$(src libpng1.6)" "${zlib[@]}" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DPNG_FRAMEWORK=OFF -DSKIP_INSTALL_PROGRAMS=ON
  # FreeType with zlib only (without FT_REQUIRE_ZLIB it bundles a second inflate).
  lib freetype "$(src freetype)" "${zlib[@]}" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON
  # SDL2's own emscripten back end; no threads.
  lib sdl2 "$(src libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
  lib sdl2_ttf "$(src libsdl2-ttf)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF \
    -DSDL2_DIR="$p/lib/cmake/SDL2"
  # Box2D throws nothing, but is built as the game is (wasm exceptions) so that the two link.
  lib box2d "$(src box2d)" -DCMAKE_CXX_FLAGS="$libflags -fwasm-exceptions" -DBOX2D_BUILD_TESTBED=OFF \
    -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_DOCS=OFF

  printf '%s\n' "${versions[@]}" > "$p/versions.txt"
  # Only the installed libraries are kept; the sources and objects go.
  rm -rf "$libs"
  mkdir -p "$libs"
  mv "$p" "$prefix"
  rm -rf "$work"
}
if [ ! -f "$prefix/versions.txt" ]; then
  mkdir -p "$cache"
  build_libraries
fi
echo "web libraries: $libs"

# --- The game ----------------------------------------------------------------------------------
# The header-only libraries in a folder of their own: /usr/include on emcc's path would put
# glibc's headers before emscripten's.
headers=build-web/headers
mkdir -p "$headers"
for d in nlohmann CLI; do
  rm -rf "${headers:?}/$d"
  cp -r "/usr/include/$d" "$headers/$d"
done
emcmake cmake -S . -B build-web -G Ninja -DUMBRAL_WEB=ON -DCMAKE_BUILD_TYPE=Release \
  -DUMBRAL_WEB_PREFIX="$prefix" -DUMBRAL_WEB_HEADERS="$root/$headers" > build-web/configure.log 2>&1 ||
  { cat build-web/configure.log >&2; exit 1; }
cmake --build build-web -j "$jobs"
# The page around the game: web/'s files, the icons, the offline worker named after the build.
python3 tools/web-site.py build-web/site
echo "the page: build-web/site/ ($0 serve); the node game: node build-web/node/umbral.js --headless ..."
