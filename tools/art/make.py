#!/usr/bin/env python3
"""Writes every picture source of the game under art/ and the catalogue in art/README.md.

  tools/art/make.py            write art/<group>/<name>.svg, the catalogue and the cast pieces
  tools/art/make.py --check    fail if a written file differs from what is committed
  tools/art/make.py --only boy write just the sheets whose group or name matches
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import sheets  # noqa: E402
import boy  # noqa: E402
import cast  # noqa: E402
import beings  # noqa: E402
import places_list  # noqa: E402
import props  # noqa: E402
import items  # noqa: E402
import action  # noqa: E402
import pieces  # noqa: E402
import illustrations  # noqa: E402
import ride  # noqa: E402
import puzzles  # noqa: E402
import yard  # noqa: E402
import hospital  # noqa: E402
import flood  # noqa: E402
import underground  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
BUILDERS = [boy, cast, beings, places_list, underground, props, items, action, illustrations, ride, puzzles, yard, hospital, flood]
BLOCKS = [("<!-- palette: written by tools/art/make.py -->", "<!-- end of palette -->", "palette"),
          ("<!-- catalogue: written by tools/art/make.py -->", "<!-- end of catalogue -->", "catalogue"),
          ("<!-- pieces: written by tools/art/make.py -->", "<!-- end of pieces -->", "pieces")]


def palette():
    from svg import PALETTE
    rows = ["| Name | Hex | | Name | Hex |", "|---|---|---|---|---|"]
    items = list(PALETTE.items())
    half = (len(items) + 1) // 2
    for (a, av), b in zip(items[:half], items[half:] + [("", "")]):
        rows.append(f"| `{a}` | `{av}` | | " + (f"`{b[0]}` | `{b[1]}` |" if b[0] else " | |"))
    return "\n".join(rows)


def catalogue():
    rows = ["| Sheet | Size (px) | Frame (px) | Frames | Flags | Serves |", "|---|---|---|---|---|---|"]
    for s in sheets.SHEETS:
        w, h = s.size
        rows.append(f"| `{s.path}` | {w} × {h} | {s.fw} × {s.fh} | {sheets.frame_order(s)} | {s.flags} | {s.serves} |")
    return "\n".join(rows)


def main(argv):
    check = "--check" in argv
    only = argv[argv.index("--only") + 1] if "--only" in argv else None
    for b in BUILDERS:
        b.build()
    stale = []
    for s in sheets.SHEETS:
        if only and only not in (s.group, s.name):
            continue
        out = os.path.join(ROOT, s.path)
        text = s.svg()
        if check:
            if not os.path.exists(out) or open(out, encoding="utf-8").read() != text:
                stale.append(s.path)
            continue
        os.makedirs(os.path.dirname(out), exist_ok=True)
        with open(out, "w", encoding="utf-8") as fh:
            fh.write(text)
    if not only:
        stale += pieces.write(ROOT, check)
    readme = os.path.join(ROOT, "art", "README.md")
    if os.path.exists(readme):
        doc = open(readme, encoding="utf-8").read()
        new = doc
        for begin, end, what in BLOCKS:
            if begin in new and end in new:
                text = {"palette": palette, "catalogue": catalogue, "pieces": pieces.table}[what]()
                new = new[:new.index(begin) + len(begin)] + "\n\n" + text + "\n\n" + new[new.index(end):]
        if check and new != doc:
            stale.append("art/README.md")
        elif not check and new != doc:
            with open(readme, "w", encoding="utf-8") as fh:
                fh.write(new)
    if stale:
        print("out of date (run tools/art/make.py): " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
