#!/usr/bin/env python3
"""Checks the scene files in data/scenes against the story's map in docs/story.md.

The map holds two blocks this tool reads: the chain (one edge a line,
`"From" -> "To" : kind`) between `<!-- chain -->` markers, and the class table
(`| `Class` | "Scene", ... |`) between `<!-- class-table -->` markers.

    tools/storycheck.py                 report; fail only on what is wrong today
    tools/storycheck.py --strict        also fail on unwritten scenes, missing classes, demos
    tools/storycheck.py --write-dot     rewrite docs/story.dot from the chain

The scenes come from the game itself: `umbral --resolve-scene` gives each as its loader binds
it (pieces and mounts in), and `umbral --list-components` the scenes that classes load by
themselves. The binary is build/umbral unless --umbral or $UMBRAL_BIN names another.

UMBRAL_STORY_STRICT=1 in the environment has the effect of --strict.
Exit status: 0 clean, 1 problems found, 2 the map cannot be read or the game cannot be run.
"""

import argparse
import json
import os
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# Every scene name the game's code knows: the contract between code and scene data.
CATALOGUE = [
    "Scena_Idiomas", "Scena_Menu", "Scena_Extras", "Scena_Ghost", "Scena_0.0.1", "Scena_1",
    "EntreScena_1y2", "Scena_2", "Scena_3", "Scena_4", "Scena_4y5", "Scena_5", "Scena_5_1",
    "Scena_5_2_1", "Scena_5_2_2", "Scena_5_2_3", "Scena_5_2_4", "Scena_5_2_5", "Scena_5_2_6",
    "Scena_5_3", "Scena_5_4", "Scena_5_6", "Scena_5_7", "Scena_5_8", "Scena_5_10",
    "Scena_5_11", "Scena_5_12", "Scena_5_14", "Scena_5_15", "Scena_5_17", "Scena_6",
    "Scena_7", "Scena_7y8", "Scena_8", "Scena_9", "Scena_11", "Scena_11y12", "Scena_12",
    "Scena_14", "Scena_14 - copia", "Scena_14y15", "Scena_15", "Scena_16", "Scena_17",
    "Scena_18", "Scena_19", "Scena_Alternative_1", "Scena_Alternative_0.1",
    "Scena_Alternative_3", "Scena_21", "Scena_21y22", "Scena_22", "Scena_Final", "Escena1",
    "Escena2",
]
START = "Scena_0.0.1"

EDGE_KINDS = {"conversation", "trigger", "finish", "minigame", "newspaper", "loading",
              "button", "retry", "menu", "credits"}

ESCENAS = {0: "Escena1", 1: "Escena2"}
PLACEHOLDER = re.compile(r"^Placeholder\b")


class MapError(Exception):
    pass


def block(text, name):
    m = re.search(r"<!-- %s -->(.*?)<!-- /%s -->" % (name, name), text, re.S)
    if not m:
        raise MapError("docs/story.md: no <!-- %s --> block" % name)
    start = text[: m.start(1)].count("\n") + 1
    return start, m.group(1).split("\n")


def read_map(path):
    text = path.read_text(encoding="utf-8")
    edges = []
    first, lines = block(text, "chain")
    edge_re = re.compile(r'^"([^"]+)"\s*->\s*"([^"]+)"\s*:\s*(\w+)\s*$')
    for i, line in enumerate(lines):
        line = line.strip()
        if not line or line.startswith("```"):
            continue
        m = edge_re.match(line)
        if not m:
            raise MapError("%s:%d: not an edge: %s" % (path.name, first + i, line))
        if m.group(3) not in EDGE_KINDS:
            raise MapError("%s:%d: unknown kind of exit '%s'" % (path.name, first + i,
                                                                m.group(3)))
        edges.append((m.group(1), m.group(2), m.group(3)))
    classes = {}
    first, lines = block(text, "class-table")
    row_re = re.compile(r"^\|\s*`([^`]+)`\s*\|(.*)\|\s*$")
    for i, line in enumerate(lines):
        m = row_re.match(line.strip())
        if not m:
            continue
        scenes = re.findall(r'"([^"]+)"', m.group(2))
        if not scenes:
            raise MapError("%s:%d: class %s names no scene" % (path.name, first + i,
                                                                m.group(1)))
        classes[m.group(1)] = scenes
    return edges, classes


# The acts, as the map draws them side by side.
ACTS = [
    ("Around the game", ["Scena_Menu", "Scena_Idiomas", "Scena_Extras", "Scena_Ghost"]),
    ("Act one", ["Scena_0.0.1", "Scena_1", "EntreScena_1y2", "Scena_2", "Scena_3", "Scena_4", "Scena_4y5",
                 "Scena_5"]),
    ("Act two", ["Scena_5_1", "Scena_5_2_1", "Scena_5_2_2", "Scena_5_2_3", "Scena_5_2_4", "Scena_5_2_5",
                 "Scena_5_2_6", "Scena_5_3", "Scena_5_4", "Scena_5_6", "Scena_5_7", "Scena_5_8", "Scena_5_10",
                 "Scena_5_11", "Scena_5_12", "Scena_5_14", "Scena_5_15", "Scena_5_17", "Scena_6"]),
    ("Act three", ["Scena_7", "Scena_7y8", "Scena_8", "Scena_9", "Scena_11", "Scena_11y12", "Scena_12",
                   "Scena_14", "Scena_14 - copia", "Scena_14y15", "Scena_Alternative_1", "Scena_Alternative_3",
                   "Scena_Alternative_0.1"]),
    ("The end", ["Scena_15", "Scena_16", "Scena_17", "Scena_18", "Scena_19", "Scena_21", "Scena_Final",
                 "Scena_21y22", "Scena_22", "Escena1", "Escena2"]),
]


def dot_text(edges):
    out = ["// Written by tools/storycheck.py --write-dot from docs/story.md; do not edit.",
           "digraph story {",
           '  rankdir=TB; ranksep=0.22; nodesep=0.25; node [shape=box, style=rounded, fontname="DejaVu Sans", fontsize=10];',
           '  edge [fontname="DejaVu Sans", fontsize=8];']
    styles = {"retry": 'color="#b03030", style=dashed', "menu": 'color="#888888"',
              "credits": 'color="#3060b0"', "loading": 'color="#307030"'}
    seen = []
    for a, b, _ in edges:
        for n in (a, b):
            if n not in seen:
                seen.append(n)
    placed = set()
    for i, (title, names) in enumerate(ACTS):
        inside = [n for n in names if n in seen]
        if not inside:
            continue
        out.append('  subgraph cluster_%d { label="%s"; style=rounded; color="#999999";' % (i, title))
        for n in inside:
            out.append('    "%s";' % n)
        out.append("  }")
        placed.update(inside)
    for n in seen:
        if n not in placed:
            out.append('  "%s";' % n)
    for a, b, kind in edges:
        attrs = 'label="%s"' % kind
        if kind in styles:
            attrs += ", " + styles[kind]
        out.append('  "%s" -> "%s" [%s];' % (a, b, attrs))
    out.append("}")
    return "\n".join(out) + "\n"


def walk_objects(objs, visit):
    for o in objs or []:
        visit(o)
        walk_objects(o.get("children"), visit)


class GameError(Exception):
    pass


class Game:
    """The game's own answers: the scenes as its loader binds them (--resolve-scene) and the
    scenes its classes load by themselves (their registration, in --list-components)."""

    def __init__(self, binary, data):
        self.binary, self.data = str(binary), str(data)
        listing = json.loads(self.run("--list-components"))
        self.class_exits, self.method_exits = {}, {}
        for c in listing["components"]:
            if c.get("loads"):
                self.class_exits[c["type"]] = [(e["scene"], e.get("when")) for e in c["loads"]]
            for m in c["methods"]:
                if m.get("loads"):
                    self.method_exits.setdefault(m["name"], []).extend(m["loads"])

    def run(self, *args):
        try:
            r = subprocess.run([self.binary, "--data", self.data, *args], capture_output=True, text=True)
        except OSError as e:
            raise GameError("cannot run %s: %s" % (self.binary, e))
        if r.returncode != 0:
            raise GameError((r.stderr.strip().splitlines() or ["exit %d" % r.returncode])[-1])
        return r.stdout

    def resolve(self, name):
        return json.loads(self.run("--resolve-scene", name))


def scene_facts(path, game):
    """Classes used and exits named by one scene file (its objects and templates, as the game
    binds them, the pieces and mounts it includes among them)."""
    data = game.resolve(path.stem)
    classes, exits = set(), set()

    def bindings(value):
        if isinstance(value, dict):
            if "method" in value:
                yield value
            for v in value.values():
                yield from bindings(v)
        elif isinstance(value, list):
            for v in value:
                yield from bindings(v)

    def called(b):
        if b.get("method") == "CargarEscena" and b.get("arg"):
            exits.add(b["arg"])
        exits.update(game.method_exits.get(b.get("method"), []))

    def visit(o):
        for c in o.get("components", []):
            kind = c.get("type")
            fields = c.get("fields", {}) or {}
            classes.add(kind)
            for scene, when in game.class_exits.get(kind, []):
                if not when or fields.get(when):
                    exits.add(scene)
            if kind == "DialogoManager" and fields.get("sceneName"):
                exits.add(fields["sceneName"])
            if kind in ("DestroyObjetos", "BicicletaMov") and fields.get("nombreScena"):
                exits.add(fields["nombreScena"])
            if kind == "CambiarScena":
                value = fields.get("cargarEscena", 0)
                exits.add(ESCENAS.get(value, value) if isinstance(value, int) else value)
            # buttons' bindings and clip events call methods
            for b in bindings(fields):
                called(b)

    walk_objects(data.get("objects"), visit)
    walk_objects(data.get("templates"), visit)
    description = json.loads(path.read_text(encoding="utf-8")).get("description", "")
    return classes, exits, bool(PLACEHOLDER.match(description))


def reachable(edges, start):
    nxt = {}
    for a, b, _ in edges:
        nxt.setdefault(a, []).append(b)
    seen, todo = {start}, [start]
    while todo:
        for b in nxt.get(todo.pop(), []):
            if b not in seen:
                seen.add(b)
                todo.append(b)
    return seen


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--strict", action="store_true",
                    help="placeholders, missing classes and demo scenes are errors")
    ap.add_argument("--write-dot", action="store_true", help="rewrite docs/story.dot")
    ap.add_argument("--root", default=str(ROOT), help="repository root (default: this one)")
    ap.add_argument("--umbral", help="the game's binary (default: $UMBRAL_BIN, or build/umbral of this repository)")
    args = ap.parse_args()
    strict = args.strict or os.environ.get("UMBRAL_STORY_STRICT") == "1"
    root = Path(args.root)
    story, dot, scenes_dir = root / "docs/story.md", root / "docs/story.dot", root / "data/scenes"

    try:
        edges, class_table = read_map(story)
    except (OSError, MapError) as e:
        print("storycheck: %s" % e, file=sys.stderr)
        return 2

    if args.write_dot:
        dot.write_text(dot_text(edges), encoding="utf-8")
        print("storycheck: wrote %s" % dot.relative_to(root))

    errors, pending = [], []
    on_map = {n for a, b, _ in edges for n in (a, b)}
    edge_set = {(a, b) for a, b, _ in edges}

    for name in sorted(on_map - set(CATALOGUE)):
        errors.append('"%s" is on the map but the game knows no such scene' % name)
    for name in CATALOGUE:
        if name not in on_map:
            errors.append('"%s" is in the catalogue but not on the map' % name)
    for name in sorted(set(CATALOGUE) - reachable(edges, START)):
        errors.append('"%s" cannot be reached from "%s" on the map' % (name, START))

    if not dot.exists() or dot.read_text(encoding="utf-8") != dot_text(edges):
        errors.append("docs/story.dot is out of date: run tools/storycheck.py --write-dot "
                      "and dot -Tpng docs/story.dot -o docs/story.png")

    binary = Path(args.umbral or os.environ.get("UMBRAL_BIN") or ROOT / "build/umbral")
    try:
        game = Game(binary, root / "data")
    except (GameError, ValueError, KeyError) as e:
        print("storycheck: the game cannot list its classes (build it first: tools/build.sh release): %s" % e,
              file=sys.stderr)
        return 2
    files = {p.stem: p for p in sorted(scenes_dir.glob("*.json"))}
    facts = {}
    for name, path in files.items():
        try:
            facts[name] = scene_facts(path, game)
        except (GameError, ValueError, OSError, AttributeError, TypeError) as e:
            errors.append("%s: cannot be read: %s" % (path.relative_to(root), e))
    for name in CATALOGUE:
        if name not in files:
            errors.append('"%s" has no file data/scenes/%s.json' % (name, name))
    for name in sorted(set(files) - on_map):
        msg = 'data/scenes/%s.json is not on the map' % name
        (pending if name.startswith("Demo") and not strict else errors).append(msg)

    unwritten = []
    for name in CATALOGUE:
        if name not in facts:
            continue
        classes, exits, placeholder = facts[name]
        if placeholder:
            unwritten.append(name)
        for target in sorted(exits):
            if (name, target) in edge_set:
                continue
            msg = ('data/scenes/%s.json leads to "%s", which the map does not draw from it'
                   % (name, target))
            # An old road into a scene nobody has written yet is work in progress; a road
            # into a written scene is a wrong turn a player could take today.
            target_unwritten = target in facts and facts[target][2]
            (pending if target_unwritten and not strict else errors).append(msg)
    missing = {}
    for cls, scenes in sorted(class_table.items()):
        for name in scenes:
            if name in facts and cls not in facts[name][0]:
                missing.setdefault(name, []).append(cls)
    # The ghost of a second play-through follows the boy wherever he walks.
    for name, (classes, _, _) in facts.items():
        if name in on_map and "PlayerMove" in classes and "Ghost_Activation" not in classes:
            missing.setdefault(name, []).append("Ghost_Activation")
    for name in CATALOGUE:
        if name in unwritten:
            msg = '"%s" is not yet written' % name
        elif name in missing:
            msg = '"%s" does not use yet' % name
        else:
            continue
        if name in missing:
            msg += " (the map puts there: %s)" % ", ".join(missing[name])
        (errors if strict else pending).append(msg)

    for line in pending:
        print("storycheck: pending: %s" % line)
    for line in errors:
        print("storycheck: error: %s" % line, file=sys.stderr)
    written = len([n for n in CATALOGUE if n in facts and n not in unwritten])
    print("storycheck: %d of %d scenes written, %d pending, %d errors%s"
          % (written, len(CATALOGUE), len(pending), len(errors), " (strict)" if strict else ""))
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
