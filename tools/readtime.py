#!/usr/bin/env python3
"""How long a first play-through lasts for a player who reads every line, per act, for each road
of tests/playthrough/ and each language.

    tools/readtime.py [--bin build/umbral] [--lang es|en|pt] [--road FILE]... [--check [MINUTES]]

A road's scenes are the segments it includes (tests/playthrough/scenes/, one a scene; the menus'
segments count as game time of act one). Of each scene, as `umbral --resolve-scene` binds it,
every conversation counts once, however often the road opens it: the required ones and the
optional looks, but of a choice only the branch the road's segment takes (its click on
"Canvas/PanelEleccion/OpcionN", the pill shelf's "Canvas/PanelPastillas/OpcionN", the ending of
its "scena_21_fN" segment). A conversation that closes by itself is left out: its time is in the
road's frames already.

A line takes the longer of its typing and its reading, as a reader reads while it types: typing
is the box's `typingSpeed` frames a character at the "normal" text speed (one character a frame
at 1.0), reading is 1 s and 1 s per 15 characters (--line-seconds, --chars-per-second). To that
comes the road's own game time for walking, puzzles and action: its frames / 60, less the time
its segments spend in those conversations (from a conversation's first tap of its button to the
last tap of a run of taps on that same button).

Each road counts as far as it plays: the ending roads stop as "Scena_22" begins, the ghost
road goes on through it and the kitchen epilogue and counts up to its second New game.
--check fails (status 1) when a road's first play-through in a language reads in less than
MINUTES (default 65).
"""
import argparse
import json
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PLAY = os.path.join(ROOT, "tests", "playthrough")
ROADS = ["ending_0_es.txt", "ending_1_en.txt", "ending_2_pt.txt", "ghost_es.txt"]
LISTS = {"es": "sentenceList", "en": "sentenceListIngles", "pt": "sentenceListPortugues"}
ACTS = ["act one", "act two", "act three", "the end"]
# The first scene of each act after the first (docs/story.md, "The acts in brief").
ACT_STARTS = {"Scena_5_1": 1, "Scena_7": 2, "Scena_15": 3}
VARIANT = re.compile(r"_(f[0-2]|ghost|canica)$")


def stem(scene):
    """A scene's segment name: lower case, "." and " - " as "_"."""
    return scene.replace(" - ", "_").replace(".", "_").lower()


def read_segment(path):
    """(length in frames, [(frame, verb, target)]) of one segment."""
    length, events = 0, []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            words = line.split()
            if not words or words[0].startswith("#"):
                continue
            if words[0] == "length":
                length = int(words[1])
            elif words[0].isdigit():
                events.append((int(words[0]), words[1], words[2] if len(words) > 2 else ""))
            elif words[0] == "include":
                sys.exit(f"{path}:{number}: a segment that includes another is not read")
    if not length:
        sys.exit(f"{path}: no length")
    return length, events


def road_segments(road):
    """The segment files of a road's first play-through, in order."""
    out, new_games = [], 0
    with open(road, encoding="utf-8") as f:
        for line in f:
            words = line.split()
            if len(words) == 2 and words[0] == "include":
                name = os.path.basename(words[1])
                if name.startswith("new_game"):
                    new_games += 1
                    if new_games > 1:
                        break
                out.append(os.path.join(os.path.dirname(road), words[1]))
    return out


def conversation_frames(events):
    """Frames a segment spends in conversations: each run of taps on one conversation button,
    from its first tap to its last."""
    total, button, first, last = 0, None, 0, 0
    for frame, verb, target in events:
        if verb in ("dump", "expect"):
            continue
        talk = verb == "click" and "/BotonInteractive" in target
        if talk and target == button:
            last = frame
            continue
        total += last - first
        button, first, last = (target, frame, frame) if talk else (None, 0, 0)
    return total + last - first


class Scenes:
    def __init__(self, binary):
        self.binary = binary
        self.cache = {}
        names = [f[:-5] for f in os.listdir(os.path.join(ROOT, "data", "scenes")) if f.endswith(".json")]
        self.by_stem = {stem(n): n for n in names}

    def resolve(self, name):
        if name not in self.cache:
            run = subprocess.run([self.binary, "--data", os.path.join(ROOT, "data"), "--resolve-scene", name],
                                 capture_output=True, text=True)
            if run.returncode != 0:
                sys.exit(f"{self.binary} --resolve-scene {name}: {run.stderr.strip()}")
            self.cache[name] = json.loads(run.stdout)
        return self.cache[name]

    def of_segment(self, path):
        s = VARIANT.sub("", os.path.basename(path)[:-4])
        return self.by_stem.get(s)


def walk(objects, prefix=""):
    for o in objects:
        path = f"{prefix}/{o['name']}" if prefix else o["name"]
        yield path, o
        yield from walk(o.get("children", []), path)


def chosen_branch(scene, resolved, events, segment):
    """The path prefixes of the branches a segment does not take, from the scene's choices."""
    skipped = []
    clicks = [t for _, v, t in events if v == "click"]

    def option(panel):
        for t in clicks:
            m = re.fullmatch(panel + r"/Opcion([1-3])", t)
            if m:
                return int(m.group(1))
        return None

    for path, o in walk(resolved["objects"]):
        for c in o.get("components", []):
            if c["type"] != "EleccionesScript":
                continue
            f = c["fields"]
            k = option(re.escape(f.get("Opcion") or "Canvas/PanelEleccion"))
            if k is None:
                print(f"readtime: {segment}: no answer to the choice of {scene}; counting its first", file=sys.stderr)
                k = 1
            skipped += [f[f"SigDialogo_{i}"] for i in (1, 2, 3) if i != k and f.get(f"SigDialogo_{i}")]
    # The pill shelf answers with a panel of its own, and the ending is the road's.
    k = option(r"Canvas/PanelPastillas")
    if k:
        skipped += [f"RamaF{i}" for i in range(3) if i != k - 1]
    m = re.search(r"_f([0-2])\.txt$", segment)
    if scene == "Scena_21" and m:
        skipped += [f"DialogoFinal_{i}" for i in range(3) if i != int(m.group(1))]
    return skipped


def reading_seconds(resolved, skipped, lang, line_s, cps):
    seconds, lines = 0.0, 0
    for path, o in walk(resolved["objects"]):
        if any(path == s or path.startswith(s + "/") for s in skipped):
            continue
        for c in o.get("components", []):
            if c["type"] != "DialogoManager":
                continue
            f = c["fields"]
            if f.get("dialogoCerrarPorTiempo") or f.get("DialogoNextSolo"):
                continue
            for text in f.get(LISTS[lang]) or []:
                if not text:
                    continue
                n = len(text)
                seconds += max(n * float(f.get("typingSpeed", 1.0)) / 60.0, line_s + n / cps)
                lines += 1
    return seconds, lines


def measure(road, scenes, langs, line_s, cps):
    """{lang: [per act: {"game": s, "read": s, "lines": n}]}"""
    out = {lang: [{"game": 0.0, "read": 0.0, "lines": 0} for _ in ACTS] for lang in langs}
    act, seen = 0, set()
    for segment in road_segments(road):
        length, events = read_segment(segment)
        scene = scenes.of_segment(segment)
        act = ACT_STARTS.get(scene, act)
        game = (length - conversation_frames(events)) / 60.0
        for lang in langs:
            out[lang][act]["game"] += game
        if scene and scene not in seen:
            seen.add(scene)
            resolved = scenes.resolve(scene)
            skipped = chosen_branch(scene, resolved, events, segment)
            for lang in langs:
                s, n = reading_seconds(resolved, skipped, lang, line_s, cps)
                out[lang][act]["read"] += s
                out[lang][act]["lines"] += n
    return out


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--bin", default=os.path.join(ROOT, "build", "umbral"))
    p.add_argument("--lang", choices=sorted(LISTS), action="append")
    p.add_argument("--road", action="append", help="a road of tests/playthrough (default: the four first play-throughs)")
    p.add_argument("--line-seconds", type=float, default=1.0)
    p.add_argument("--chars-per-second", type=float, default=15.0)
    p.add_argument("--check", type=float, nargs="?", const=65.0, metavar="MINUTES")
    a = p.parse_args()
    langs = a.lang or ["es", "en", "pt"]
    roads = [r if os.path.isabs(r) or os.path.exists(r) else os.path.join(PLAY, r) for r in (a.road or ROADS)]
    scenes = Scenes(a.bin)
    short = []
    print(f"reading: 1 line = max(typing, {a.line_seconds:g} s + 1 s per {a.chars_per_second:g} characters)")
    print(f"{'road':<16}{'lang':<6}" + "".join(f"{x:>11}" for x in ACTS) + f"{'total':>9}{'lines':>7}{'game':>7}")
    for road in roads:
        figures = measure(road, scenes, langs, a.line_seconds, a.chars_per_second)
        for lang in langs:
            acts = figures[lang]
            minutes = [(x["game"] + x["read"]) / 60.0 for x in acts]
            total = sum(minutes)
            game = sum(x["game"] for x in acts) / 60.0
            lines = sum(x["lines"] for x in acts)
            print(f"{os.path.basename(road):<16}{lang:<6}" + "".join(f"{m:>11.1f}" for m in minutes) +
                  f"{total:>9.1f}{lines:>7}{game:>7.1f}")
            if a.check is not None and total < a.check:
                short.append(f"{os.path.basename(road)} in {lang}: {total:.1f} min")
    if short:
        print(f"readtime: a first play-through reads in less than {a.check:g} minutes: " + "; ".join(short),
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
