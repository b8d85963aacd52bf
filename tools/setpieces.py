#!/usr/bin/env python3
"""Replaces the set pieces that scene files copy by hand with includes of their pieces.

- The ride's obstacles (the bins, cars and puddles of Scena_4): each root object that is,
  but for its name and position, the root of `RideBin`, `RideCar` or `RidePuddle` becomes
  `{"piece": "RideBin", "name": "Cubo3", "position": [x, y]}`.
- Ghosty's reappearing points: `BoyHat` and `BoyBag` carry `GhostPoints` themselves, so the
  `{"piece": "GhostPoints"}` first in an include's `"add": {"Boy": [...]}` goes.

    tools/setpieces.py [FILE ...]      default: every data/scenes/*.json
    tools/setpieces.py --check         exit 1 if a file would change (nothing written)

Safe to run again: a file already rewritten has nothing left to replace.
"""

import argparse
import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SET_PIECES = ("RideBin", "RideCar", "RidePuddle")
CARRY_GHOST_POINTS = ("BoyHat", "BoyBag")


def layout(text):
    data = json.loads(text)
    for ascii_only in (False, True):
        for end in ("\n", ""):
            if json.dumps(data, indent=1, ensure_ascii=ascii_only) + end == text:
                return ascii_only, end
    return False, "\n"


def bare(o):
    """The object without what an include sets on it."""
    return json.dumps({k: v for k, v in o.items() if k not in ("name", "position")}, sort_keys=True)


def rewrite(data, pieces):
    n = 0
    out = []
    for o in data.get("objects", []):
        if isinstance(o, dict) and "piece" not in o and "name" in o:
            match = next((p for p, root in pieces.items() if bare(o) == root), None)
            if match:
                entry = {"piece": match, "name": o["name"]}
                if "position" in o:
                    entry["position"] = o["position"]
                out.append(entry)
                n += 1
                continue
        out.append(o)
    data["objects"] = out

    def walk(objects):
        nonlocal n
        for o in objects or []:
            if not isinstance(o, dict):
                continue
            if o.get("piece") in CARRY_GHOST_POINTS:
                add = o.get("add") or {}
                boy = add.get("Boy") or []
                if boy and boy[0] == {"piece": "GhostPoints"}:
                    boy.pop(0)
                    n += 1
                    if not boy:
                        del add["Boy"]
                    if not add:
                        del o["add"]
            walk(o.get("children"))

    walk(data.get("objects"))
    return n


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("files", nargs="*", type=Path)
    ap.add_argument("--check", action="store_true", help="change nothing; exit 1 if a file would change")
    args = ap.parse_args()
    pieces = {}
    for name in SET_PIECES:
        roots = json.loads((ROOT / "data/pieces" / (name + ".json")).read_text(encoding="utf-8"))["objects"]
        pieces[name] = bare(roots[0])
    files = args.files or sorted((ROOT / "data/scenes").glob("*.json"))
    total, changed = 0, 0
    for f in files:
        text = f.read_text(encoding="utf-8")
        data = json.loads(text)
        n = rewrite(data, pieces)
        if not n:
            continue
        total += n
        changed += 1
        if not args.check:
            ascii_only, end = layout(text)
            f.write_text(json.dumps(data, indent=1, ensure_ascii=ascii_only) + end, encoding="utf-8")
    print("setpieces: %s %d copies in %d files" % ("would replace" if args.check else "replaced", total, changed))
    return 1 if args.check and changed else 0


if __name__ == "__main__":
    sys.exit(main())
