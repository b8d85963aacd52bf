#!/usr/bin/env python3
"""Moves each conversation of the scene files to one include of a talker piece.

A conversation used to take three includes in three places of the scene, tied by hand-written
paths: the `Conversation` (or `ExitConversation`) with its `interrogante` and `botonInteractive`,
its "?" (`QuestionMark`, under the scene's `Canvas`) and its "!" (`InteractButton`, added to
`PlayHud`'s `Controles/Botones`, its `onClick` calling the conversation's `StartDilogue`). The
talker pieces (`Talker`, `TalkerWithoutHint`, `ExitTalker`, `ExitTalkerWithoutHint`) make the
three from one include and wire them by the include's own name; this tool rewrites every
conversation whose three parts follow that wiring, and leaves any other as it is.

    tools/talkers.py [FILE ...]      default: every data/scenes/*.json
    tools/talkers.py --check         exit 1 if a file would change (nothing written)

The "?" and "!" keep their places among the objects around them: where the talker's mounts
would put them elsewhere than they stood (the "?" not just before the `PlayHud`, the "!" not
last among the buttons), the tool leaves a mount point `{"mountPoint": true}` where the first
of them stood. It is safe to run again: a file already moved has nothing left to move.
"""

import argparse
import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

PIECES = {  # (the old piece, whether it has a "?") -> the talker
    ("Conversation", True): "Talker",
    ("Conversation", False): "TalkerWithoutHint",
    ("ExitConversation", True): "ExitTalker",
    ("ExitConversation", False): "ExitTalkerWithoutHint",
}
BUTTONS = "Canvas/Controles/Botones/BotonInteractive"
HINTS = "Canvas/Interrogante"


def layout(text):
    """The json.dumps arguments that write this file back as it was written."""
    data = json.loads(text)
    for ascii_only in (False, True):
        for end in ("\n", ""):
            if json.dumps(data, indent=1, ensure_ascii=ascii_only) + end == text:
                return ascii_only, end
    return False, "\n"


def conversations(objects, parent=""):
    """(path, include entry) of every conversation include among the scene's own objects."""
    for o in objects or []:
        if not isinstance(o, dict):
            continue
        if "piece" in o:
            if o["piece"] in ("Conversation", "ExitConversation"):
                yield (parent + "/" if parent else "") + o.get("name", "Conversation"), o
            continue
        yield from conversations(o.get("children"), (parent + "/" if parent else "") + str(o.get("name", "")))


def migrate(data):
    """Rewrites the scene in place; returns how many conversations moved."""
    canvas = next((o for o in data.get("objects", []) if isinstance(o, dict) and o.get("name") == "Canvas"
                   and "piece" not in o), None)
    if canvas is None:
        return 0
    kids = canvas.get("children", [])
    hud = next((o for o in kids if isinstance(o, dict) and o.get("piece") == "PlayHud"), None)
    if hud is None:
        return 0
    buttons = (hud.get("add") or {}).get("Controles/Botones", [])
    hints = {o.get("name"): o for o in kids if isinstance(o, dict) and o.get("piece") == "QuestionMark"}
    by_name = {o.get("name"): o for o in buttons if isinstance(o, dict) and o.get("piece") == "InteractButton"}

    moves = []
    for path, conv in conversations(data.get("objects")):
        name = path.rsplit("/", 1)[-1]
        dm = ((conv.get("overrides") or {}).get("Conversation") or {}).get("DialogoManager") or {}
        if dm.get("botonInteractive") != BUTTONS + name:
            continue
        button = by_name.get("BotonInteractive" + name)
        if button is None or set(button) - {"piece", "name", "overrides", "active"}:
            continue
        over = button.get("overrides") or {}
        if set(over) - {"BotonInteractive"} or set(over.get("BotonInteractive", {})) - {"Button"} or \
                set(over.get("BotonInteractive", {}).get("Button", {})) - {"onClick"}:
            continue
        clicks = over.get("BotonInteractive", {}).get("Button", {}).get("onClick") or []
        if not clicks or clicks[0] != {"target": path, "method": "StartDilogue"}:
            continue
        hint = None
        if "interrogante" in dm:
            hint = hints.get("Interrogante" + name)
            if dm["interrogante"] != HINTS + name or hint is None or set(hint) - {"piece", "name", "position"}:
                continue
        moves.append((path, conv, dm, button, clicks, hint))

    if not moves:
        return 0
    # Where the mounts will put them, and where they stood: a mount point keeps the place.
    moved_hints = [m[5] for m in moves if m[5] is not None]
    moved_buttons = [m[3] for m in moves]
    place_hints = mount_point(kids, moved_hints, lambda rest: rest and rest[0] is hud)
    place_buttons = mount_point(buttons, moved_buttons, lambda rest: not rest)

    for path, conv, dm, button, clicks, hint in moves:
        conv["piece"] = PIECES[(conv["piece"], hint is not None)]
        dm.pop("botonInteractive")
        dm.pop("interrogante", None)
        overrides = conv["overrides"]
        if not dm:
            del overrides["Conversation"]["DialogoManager"]
            if not overrides["Conversation"]:
                del overrides["Conversation"]
        if hint is not None and "position" in hint:
            overrides["Interrogante{self}"] = {"position": hint["position"]}
        change = {}
        if "active" in button:
            change["active"] = button["active"]
        if len(clicks) > 1:
            change["Button"] = {"onClick": [{"target": "{path}", "method": "StartDilogue"}] + clicks[1:]}
        if change:
            overrides["BotonInteractive{self}"] = change
        if not overrides:
            del conv["overrides"]
    canvas["children"] = replace(kids, moved_hints, place_hints)
    hud["add"]["Controles/Botones"] = replace(buttons, moved_buttons, place_buttons)
    if not hud["add"]["Controles/Botones"]:
        del hud["add"]["Controles/Botones"]
    if not hud["add"]:
        del hud["add"]
    return len(moves)


def mount_point(entries, moved, where_mounts_go):
    """The index of the first moved entry when the mounts would not bring them back there."""
    if not moved:
        return None
    ids = [i for i, e in enumerate(entries) if any(e is m for m in moved)]
    contiguous = ids == list(range(ids[0], ids[0] + len(ids)))
    if contiguous and where_mounts_go(entries[ids[-1] + 1:]):
        return None
    return ids[0]


def replace(entries, moved, point):
    out = []
    for i, e in enumerate(entries):
        if i == point:
            out.append({"mountPoint": True})
        if not any(e is m for m in moved):
            out.append(e)
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("files", nargs="*", type=Path)
    ap.add_argument("--check", action="store_true", help="change nothing; exit 1 if a file would change")
    args = ap.parse_args()
    files = args.files or sorted((ROOT / "data/scenes").glob("*.json"))
    total, changed = 0, []
    for f in files:
        text = f.read_text(encoding="utf-8")
        data = json.loads(text)
        n = migrate(data)
        if not n:
            continue
        total += n
        changed.append(f)
        if not args.check:
            ascii_only, end = layout(text)
            f.write_text(json.dumps(data, indent=1, ensure_ascii=ascii_only) + end, encoding="utf-8")
    verb = "would move" if args.check else "moved"
    print("talkers: %s %d conversations in %d files" % (verb, total, len(changed)))
    return 1 if args.check and changed else 0


if __name__ == "__main__":
    sys.exit(main())
