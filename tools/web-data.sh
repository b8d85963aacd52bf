#!/usr/bin/env bash
# Stages what the page packs: data/ without the translators' sources (the game reads the
# compiled catalogs), its pictures recompressed losslessly, about a sixth smaller and the same
# pixels. A picture is recompressed only when its rendering is newer than its staged copy.
# web-data.sh SOURCE_DATA STAGED_DATA
set -euo pipefail
src="$1"
out="$2"
mkdir -p "$out"
# Mirror the tree: copy what is new or changed, drop what the source no longer has.
(cd "$src" && find . -type f ! -path './po/*' ! -name '*.part.*' -print0) | sort -z > "$out.list"
while IFS= read -r -d '' f; do
  if [ ! -e "$out/$f" ] || [ "$src/$f" -nt "$out/$f" ]; then
    mkdir -p "$out/$(dirname "$f")"
    cp -p "$src/$f" "$out/$f.new"
    case "$f" in
      *.png) optipng -quiet -o2 -strip all "$out/$f.new" ;;
    esac
    touch -r "$src/$f" "$out/$f.new"
    mv "$out/$f.new" "$out/$f"
  fi
done < "$out.list"
(cd "$out" && find . -type f -print0) | sort -z | comm -z -23 - "$out.list" | (cd "$out" && xargs -0 -r rm -f)
rm -f "$out.list"
