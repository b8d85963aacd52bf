#!/usr/bin/env python3
"""Makes a screenshot of every scene on the story's chain from the replays: docs/screens/*.png
and the page that shows them, docs/screens.md.

    tools/screens.py                   every shot (needs build/umbral, build/savetool, xvfb-run, convert)
    tools/screens.py --only Scena_1    only the shots of these scenes; the page is written in full
    tools/screens.py --plan            where each shot comes from, without rendering anything
    tools/screens.py --candidates Scena_1 [--every 60]
                                       a contact sheet of one scene's frames, to choose a shot's frame

A scene's frame is taken from the first replay road of its language (tests/playthrough/*.txt)
that plays the scene's segment; a scene no road reaches yet is started from a save written with
build/savetool (the language, and what the table below adds), through the menu's loading
screen, and played on with its segment where one is written (or left alone, where none is). A
scene that is still a placeholder is left out with a note. Every shot is checked: the window's
dump at the shot's frame must name the scene.

The window plays at fixed frames, so the same data give the same pictures; they are reduced to
400 x 200 and a palette, without time stamps, so a rerun rewrites the same bytes.
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import storycheck  # noqa: E402  (the chain's parser and the acts)

ROOT = Path(__file__).resolve().parent.parent
REPLAYS = ROOT / "tests/playthrough"
SEGMENTS = REPLAYS / "scenes"
OUT = ROOT / "docs/screens"
PAGE = ROOT / "docs/screens.md"

# The roads, in the order they are asked; each plays in the language of its first segment.
ROADS = ["ending_0_es.txt", "ending_1_en.txt", "ending_2_pt.txt", "ghost_es.txt"]
LANGS = ["es", "en", "pt"]
LANG_NAMES = {"es": "Spanish", "en": "English", "pt": "Portuguese"}
SAVE_LANG = {"es": "Espanol", "en": "Ingles", "pt": "Portugues"}
SEED = "2026"
SIZE = "400x200"
COLOURS = "160"

# One row a shot: scene, languages, segment (None: the scene's own, by its name and the
# language's option; "": none, the game started from a save on its launch scene), frames into that segment, what the picture shows, and save members a
# scene started from a save needs. The frame is counted from the segment's first frame, so it
# holds whichever road or save plays it. Scenes of the chain missing here get a default row.
SHOTS = [
    ("Scena_Menu", "es en pt", "", 240, "The main menu, as a player who comes back finds it.", {}),
    ("Scena_Idiomas", "es", "first_start_es", 3, "The first start: one question, three languages.", {}),
    ("Scena_Ghost", "es", None, 200, "A second play-through: Ghosty waits by the bed.", {}),
    ("Scena_Extras", "es", None, 330, "The gallery of the cast: Papa (Tomás), after his story.", {}),
    ("Scena_0.0.1", "es en pt", None, 1866, "Mama in the hallway, and the first choice.", {}),
    ("Scena_1", "es", None, 3235, "The eye rolls after Will: run for the porch light.", {}),
    ("EntreScena_1y2", "en", None, 100, "Home again, under the porch light, mid-sentence.", {}),
    ("Scena_2", "pt", None, 300, "Breakfast: Mama in the kitchen.", {}),
    ("Scena_3", "es", None, 300, "Papa at the baseball field at dusk.", {}),
    ("Scena_4", "en", None, 300, "The bicycle ride: cars and bins in the rain.", {}),
    ("Scena_4y5", "pt", None, 300, "Scott at the school gate.", {}),
    ("Scena_5", "es", None, 300, "The classroom: the teacher, and Nancy's empty chair.", {}),
    ("Scena_5_1", "es", None, None, "The school at night: Scott whispers, Stuard's lantern.", {}),
    ("Scena_5_2_1", "en", None, 760, "The bathroom mirror: Will in it, turned, and someone behind him.", {}),
    ("Scena_5_2_2", "pt", None, 1000, "From inside the locker: Ed goes by the slits.", {}),
    ("Scena_5_2_3", "es", None, None, "The locked door, and the voice that answers.", {}),
    ("Scena_5_2_4", "en", None, None, "The classroom at night: Will takes what he needs.", {}),
    ("Scena_5_2_5", "pt", None, None, "The stairs down, opened.", {}),
    ("Scena_5_2_6", "es", None, None, "The flooded basement.", {}),
    ("Scena_5_3", "en", None, None, "Ithan on his porch remembers the first flood.", {}),
    ("Scena_5_4", "pt", None, None, "The hallway: something new in the bag.", {}),
    ("Scena_5_6", "es", None, None, "The kitchen: two bottles of pills, the choice.", {}),
    ("Scena_5_7", "en", None, None, "The hospital corridor: the doctor and Mama.", {}),
    ("Scena_5_8", "pt", None, None, "The waiting room: the television.", {}),
    ("Scena_5_10", "es", None, None, "The exam in Miss Rosa's class.", {}),
    ("Scena_5_11", "en", None, None, "Chuk by the lockers.", {}),
    ("Scena_5_12", "pt", None, None, "The four bags in the rain.", {}),
    ("Scena_5_14", "es", None, None, "The bedroom: the lunch box.", {}),
    ("Scena_5_15", "en", None, 2175, "Mama's promise in the hospital; she falls asleep holding Will's hand.", {}),
    ("Scena_5_17", "pt", None, None, "The street in the fog, on the way to the park.", {}),
    ("Scena_6", "es", None, None, "The park at night: Papa's old lamp.", {}),
    ("Scena_7", "en", None, None, "The tunnel: the ladder, the worm below.", {}),
    ("Scena_7y8", "pt", None, 4880, "The pump room: the sluice's four valves, set in the pumps' order.", {}),
    ("Scena_8", "es", None, None, "The broken wall: Ed's keys this far down.", {}),
    ("Scena_9", "en", None, 3100, "The dream of space: the mothership with Pronch's face, the ship's beam on a diamond.", {}),
    ("Scena_11", "pt", None, None, "The drowned wing, knee-deep in black water: Papa's words in the wet letter.", {}),
    ("Scena_11y12", "es", None, None, "The drowned classroom: the words behind a photo.", {}),
    ("Scena_12", "en", None, None, "Nancy behind the grate.", {}),
    ("Scena_14", "pt", None, None, "The bridge in the tunnel: the echo.", {}),
    ("Scena_14 - copia", "es", None, None, "The bridge again, the mirrored doorway's light.", {}),
    ("Scena_14y15", "en", None, None, "Inés tells the town of 1973 on the far bank.", {}),
    ("Scena_15", "pt", None, None, "Pronch's hall: the drawings, and the cloth.", {}),
    ("Scena_16", "es", None, None, "The garden that was: Pronch on the swing.", {}),
    ("Scena_17", "en", None, None, "The tunnel to the round door.", {}),
    ("Scena_18", "pt", None, None, "Pronch: the fight by the fire, faster now.", {}),
    ("Scena_19", "es", None, None, "The wrecked arena, quiet.", {}),
    ("Scena_Alternative_1", "en", None, 2543, "The other side, the evening of the storm: the goodbye that cannot be said to Papa.", {}),
    ("Scena_Alternative_3", "es", None, 2612, "The night of the flood: Papa ties his rope to the street lamp.", {}),
    ("Scena_21", "en", None, 175, "The lonely ending: Will alone in the corridor, Mama asleep behind the ward's glass.", {}),
    ("Scena_Alternative_0.1", "en", None, 1157, "Waking in the hospital: Mama and the goodbye neither of them could say.", {}),
    ("Scena_Final", "es en pt", None, 300, "The statistics of the play-through (from a save: no play time).", {}),
    ("Scena_21y22", "es", None, None, "Ghosty goes free: a promise.", {}),
    ("Scena_22", "en", None, None, "The morning after: the pictures on the wall.", {}),
    ("Escena1", "pt", None, None, "Epilogue: breakfast with Mama.", {}),
    ("Escena2", "es", None, None, "Epilogue: the park by day.", {}),
]

# Scenes the chain holds that a picture cannot show on its own (none yet).
LEFT_OUT = {}


def slug(scene):
    s = scene.replace(" - ", "_")
    return "".join("_" if c == "." else c.lower() for c in s)


class Segment:
    def __init__(self, path):
        self.path = path
        self.length = None
        self.leads_to = None
        for line in path.read_text(encoding="utf-8").splitlines():
            words = line.split(None, 1)
            if not words or words[0].startswith("#"):
                continue
            if words[0] == "length":
                self.length = int(words[1])
            m = re.match(r"^\+?\d+\s+expect scene (.+)$", line.strip())
            if m:
                self.leads_to = m.group(1)
        if self.length is None:
            raise SystemExit("screens: %s: a segment without a length line" % path.relative_to(ROOT))


def road_segments(road):
    """(segment stem, first frame) of each include of a road, in order, up to the first
    segment not written yet: a road plays only as far as its segments go."""
    out, cursor = [], 0
    for line in (REPLAYS / road).read_text(encoding="utf-8").splitlines():
        words = line.split()
        if len(words) == 2 and words[0] == "include":
            if not (REPLAYS / words[1]).exists():
                break
            seg = Segment(REPLAYS / words[1])
            out.append((seg.path.stem, cursor))
            cursor += seg.length
    return out


def road_script(tmp, road):
    """The road's segments as far as they are written, without its probes."""
    path = Path(tmp) / ("road-" + road)
    path.write_text("".join("include %s\n" % (SEGMENTS / (stem + ".txt")) for stem, _ in road_segments(road)),
                    encoding="utf-8")
    return path


def road_lang(road):
    return re.search(r"_(es|en|pt)\.txt$", road).group(1)


def placeholder(scene):
    path = ROOT / "data/scenes" / (scene + ".json")
    if not path.exists():
        return True
    data = json.loads(path.read_text(encoding="utf-8"))
    return bool(storycheck.PLACEHOLDER.match(data.get("description", "")))


def own_segment(scene, lang):
    """The scene's segment in a language's road: its option variant first (f0 Spanish, f1
    English, f2 Portuguese, as the roads choose), then its only one, then the first option."""
    base = slug(scene)
    for stem in (base + "_f%d" % LANGS.index(lang), base, base + "_f0"):
        if (SEGMENTS / (stem + ".txt")).exists():
            return stem
    return None


def default_frame(stem):
    """A frame where something happens: just after the middle one of the segment's taps on
    a talk button (a sentence being typed), else two fifths in."""
    if stem is None:
        return 180
    taps = []
    for line in (SEGMENTS / (stem + ".txt")).read_text(encoding="utf-8").splitlines():
        m = re.match(r"^(\d+) click \S*BotonInteractive", line)
        if m:
            taps.append(int(m.group(1)))
    if taps:
        return taps[len(taps) // 2] + 25
    return Segment(SEGMENTS / (stem + ".txt")).length * 2 // 5


class Shot:
    def __init__(self, scene, lang, stem, at, caption, save):
        self.scene, self.lang, self.stem, self.at, self.caption, self.save = scene, lang, stem, at, caption, save
        self.road = None      # the road that plays it, or None: from a save
        self.frame = None     # the frame of the run that is shot
        self.note = ""        # why there is no picture
        self.triple = False   # one of a scene shown in the three languages
        self.out = None       # where the picture goes, if not docs/screens/

    @property
    def png(self):
        return self.out or OUT / ("%s_%s.png" % (slug(self.scene), self.lang))

    def source(self):
        if self.road:
            return "`%s`, frame %d" % (self.road, self.frame)
        if self.stem == "":
            return "a save, frame %d of the launch scene" % self.at
        if self.stem:
            return "a save, then `scenes/%s.txt`, frame %d" % (self.stem, self.at)
        return "a save, frame %d of the scene" % self.at


def act_of(scene):
    for title, names in storycheck.ACTS:
        if scene in names:
            return title
    return "Around the game"


def plan(from_saves=False):
    edges, _ = storycheck.read_map(ROOT / "docs/story.md")
    scenes = []
    for a, b, _ in edges:
        for n in (a, b):
            if n not in scenes:
                scenes.append(n)
    rows = {r[0]: r for r in SHOTS}
    roads = {road: road_segments(road) for road in ROADS if (REPLAYS / road).exists()}
    shots = []
    for i, scene in enumerate(scenes):
        row = rows.get(scene) or (scene, LANGS[i % 3], None, None, "", {})
        _, langs, stem_given, at, caption, save = row
        langs = langs.split()
        for lang in langs:
            stem = stem_given.replace("_es", "_" + lang) if stem_given and len(langs) > 1 else stem_given
            if stem_given is None:
                stem = own_segment(scene, lang)
            shot = Shot(scene, lang, stem, at if at is not None else default_frame(stem), caption, save)
            shot.triple = len(langs) > 1
            if scene in LEFT_OUT:
                shot.note = LEFT_OUT[scene]
            elif placeholder(scene):
                shot.note = "not written yet (a placeholder scene)"
            elif stem and not from_saves:
                # A road in the shot's language first; the ghost road last, for what only it plays.
                for road in sorted(roads, key=lambda r: (road_lang(r) != lang, r.startswith("ghost"))):
                    starts = [s for name, s in roads[road] if name == stem]
                    if starts and road_lang(road) == lang:
                        shot.road, shot.frame = road, starts[0] + shot.at
                        break
            shots.append(shot)
    return shots


def run(cmd, **kw):
    return subprocess.run(cmd, capture_output=True, text=True, **kw)


def window(binary, data, save_dir, script, shots_at, pattern, frames):
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    cmd = ["xvfb-run", "-a", "-s", "-screen 0 1024x768x24", str(binary), "--data", str(data),
           "--save-dir", str(save_dir), "--seed", SEED, "--input", str(script), "--frames", str(frames),
           "--unpaced", "--screenshot-at", ",".join(str(f) for f in shots_at), "--screenshot", pattern]
    return run(cmd, env=env)


def probe_script(tmp, n, include, frames):
    """A script that plays `include` and dumps the state at each of `frames`."""
    path = Path(tmp) / ("probe-%d.txt" % n)
    lines = ["%d dump" % f for f in sorted(set(frames))] + ["include %s" % include]
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")
    return path


def scenes_dumped(stdout):
    got = {}
    for line in stdout.splitlines():
        if line.startswith("{"):
            d = json.loads(line)
            if "scene" in d:
                got[d["frame"] - 1] = d["scene"]
    return got


def reduce(raw, png):
    """800 x 400 to the page's size and a palette; no time stamps, so reruns write the same bytes."""
    png.parent.mkdir(parents=True, exist_ok=True)
    r = run(["convert", str(raw), "-background", "black", "-alpha", "remove", "-resize", SIZE, "-strip", "-dither", "None", "-colors", COLOURS,
             "-define", "png:exclude-chunks=date,time", "PNG8:" + str(png)])
    if r.returncode != 0:
        raise SystemExit("screens: convert failed on %s: %s" % (raw, r.stderr.strip()))


def render(shots, args):
    binary, savetool, data = Path(args.binary), Path(args.savetool), ROOT / "data"
    for tool in ("xvfb-run", "convert"):
        if not shutil.which(tool):
            raise SystemExit("screens: %s is not installed (tools/install-deps.sh)" % tool)
    for b in (binary, savetool):
        if not b.exists():
            raise SystemExit("screens: %s is missing: build first (tools/build.sh release)" % b)
    with tempfile.TemporaryDirectory(prefix="umbral-screens-") as tmp:
        jobs = []  # (shots, script, save dir)
        by_road, by_save = {}, {}
        for s in shots:
            if s.note:
                continue
            if s.road:
                by_road.setdefault(s.road, []).append(s)
            else:
                by_save.setdefault((s.scene, s.lang, s.stem, json.dumps(s.save, sort_keys=True)), []).append(s)
        for (scene, lang, stem, members), group in by_save.items():
            # From a save: the language, what the row adds, and the loading screen to the scene.
            n = len(jobs)
            save = Path(tmp) / ("save-%d" % n)
            save.mkdir()
            record = {"InicioJuego": True, "Espanol": False, "Ingles": False, "Portugues": False}
            record[SAVE_LANG[lang]] = True
            record.update(json.loads(members))
            w = run([str(savetool), "write", str(save / "Saved.dat")], input=json.dumps(record))
            if w.returncode != 0:
                raise SystemExit("screens: savetool: %s" % w.stderr.strip())
            road = Path(tmp) / ("road-%d.txt" % n)
            if stem == "":
                # The launch scene, as a player who comes back finds it.
                road.write_text("length %d\n" % (max(s.at for s in group) + 1), encoding="utf-8")
                for s in group:
                    s.frame = s.at
                jobs.append((group, road, save))
                continue
            jump = Path(tmp) / ("jump-%d.txt" % n)
            jump.write_text("length 5\n2 call PantallaDeCarga CargarEscena %s\n4 expect scene %s\n" % (scene, scene),
                            encoding="utf-8")
            road = Path(tmp) / ("road-%d.txt" % n)
            lines = ["include %s" % jump]
            if stem:
                lines.append("include %s" % (SEGMENTS / (stem + ".txt")))
            else:
                lines.insert(0, "length %d" % (5 + max(s.at for s in group) + 1))
            road.write_text("\n".join(lines) + "\n", encoding="utf-8")
            for s in group:
                s.frame = 5 + s.at
            jobs.append((group, road, save))
        for road, group in by_road.items():
            save = Path(tmp) / ("save-%d" % len(jobs))
            save.mkdir()
            jobs.append((group, road_script(tmp, road), save))

        def play(n):
            group, script, save = jobs[n]
            frames = sorted({s.frame for s in group})
            probe = probe_script(tmp, n, script, frames)
            pattern = str(Path(tmp) / ("shot-%d-%%d.png" % n))
            what = group[0].road or group[0].scene + " from a save"
            print("screens: %s: %d shot(s), %d frames" % (what, len(group), frames[-1] + 1), flush=True)
            for attempt in range(3):
                # Displays started side by side may pick the same number: try again.
                r = window(binary, data, save, probe, frames, pattern, frames[-1] + 1)
                if r.returncode not in (1, 3) or "xvfb" not in r.stderr.lower() and r.returncode != 3:
                    break
                time.sleep(1 + n % 5)
            if r.returncode != 0:
                err = "\n".join(l for l in r.stderr.splitlines() if not l.startswith("log: ")).strip()
                for s in group:
                    s.note = "the run failed: %s" % (err.splitlines()[-1][:120] if err else r.returncode)
                print("screens: %s failed:\n%s" % (what, err), file=sys.stderr)
                return
            seen = scenes_dumped(r.stdout)
            for s in group:
                if seen.get(s.frame) != s.scene:
                    s.note = "frame %d shows %s, not this scene" % (s.frame, seen.get(s.frame))
                    print("screens: %s: %s" % (s.scene, s.note), file=sys.stderr)
                    continue
                reduce(pattern.replace("%d", str(s.frame)), s.png)

        # The long roads first, so that they do not finish last alone.
        order = sorted(range(len(jobs)), key=lambda n: -max(s.frame for s in jobs[n][0]))
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            for n, f in [(n, pool.submit(play, n)) for n in order]:
                f.result()


def page(shots):
    out = ["# Every scene, on screen",
           "",
           "One picture of every scene on the story's chain (docs/story.md), made by `tools/screens.py`",
           "from the replays: each scene is played in the window under Xvfb on the first road of its",
           "language that reaches it (`tests/playthrough/`), or started from a save where no road",
           "reaches it yet, and shot at a frame where something happens. The menu, the first choice",
           "and the statistics are shown in the three languages. Rerun the tool after changing a",
           "scene; it writes the same pictures for the same data.",
           ""]
    acts = []
    for s in shots:
        act = act_of(s.scene)
        if act not in acts:
            acts.append(act)
    for act in acts:
        out += ["## %s" % act, "", "| Picture | Scene | Language | What it shows | Taken from |",
                "|---|---|---|---|---|"]
        for s in shots:
            if act_of(s.scene) != act:
                continue
            rel = s.png.relative_to(PAGE.parent)
            picture = "![%s](%s)" % (s.scene, rel) if not s.note and s.png.exists() else "(none: %s)" % s.note
            out.append('| %s | "%s" | %s | %s | %s |' % (picture, s.scene, LANG_NAMES[s.lang],
                                                        s.caption or "", s.source() if not s.note else ""))
        out.append("")
    PAGE.write_text("\n".join(out), encoding="utf-8")


def candidates(scene, args):
    """A contact sheet of one scene's frames every --every frames, to choose a shot's frame."""
    shots = [s for s in plan() if s.scene == scene]
    if not shots:
        raise SystemExit("screens: %s is not on the chain" % scene)
    s = shots[0]
    if s.note:
        raise SystemExit("screens: %s: %s" % (scene, s.note))
    length = Segment(SEGMENTS / (s.stem + ".txt")).length if s.stem else 900
    with tempfile.TemporaryDirectory(prefix="umbral-sheet-") as tmp:
        made = []
        for at in range(args.every // 2, length, args.every):
            c = Shot(s.scene, s.lang, s.stem, at, "", s.save)
            if s.road:
                c.road, c.frame = s.road, s.frame - s.at + at
            c.out = Path(tmp) / ("%05d.png" % at)
            made.append(c)
        render(made, args)
        files = sorted(str(p) for p in Path(tmp).glob("0*.png"))
        r = run(["montage", "-font", "DejaVu-Sans", "-label", "%t"] + files + ["-tile", "4x", "-geometry", "+2+2", args.sheet])
        if r.returncode != 0:
            raise SystemExit("screens: montage: %s" % r.stderr.strip())
    print("screens: wrote %s (%d frames, every %d, from %s)" % (args.sheet, len(files), args.every, s.source()))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--only", nargs="+", metavar="SCENE", help="render only these scenes' shots")
    ap.add_argument("--plan", action="store_true", help="print where each shot comes from; render nothing")
    ap.add_argument("--candidates", metavar="SCENE", help="a contact sheet of one scene's frames")
    ap.add_argument("--every", type=int, default=90, help="with --candidates: frames between pictures")
    ap.add_argument("--sheet", default="/tmp/umbral-sheet.png", help="with --candidates: the sheet's file")
    ap.add_argument("--from-saves", action="store_true",
                    help="start every scene from a save, even where a road reaches it (quicker; no road's state)")
    ap.add_argument("--jobs", type=int, default=3, help="windows played at once (default 3)")
    ap.add_argument("--binary", default=str(ROOT / "build/umbral"))
    ap.add_argument("--savetool", default=str(ROOT / "build/savetool"))
    args = ap.parse_args()
    if args.candidates:
        candidates(args.candidates, args)
        return 0
    shots = plan()
    if args.from_saves:
        # Only the shots rendered now come from saves; the page keeps the others' roads.
        quick = plan(True)
        shots = [q if not args.only or q.scene in args.only else s for s, q in zip(shots, quick)]
    if args.plan:
        for s in shots:
            print("%-24s %s  %s" % (s.scene, s.lang, s.note or s.source()))
        return 0
    todo = [s for s in shots if not args.only or s.scene in args.only]
    render(todo, args)
    for s in shots:
        if not s.note and s not in todo and not s.png.exists():
            s.note = "not rendered yet"
    page(shots)
    total = sum(p.stat().st_size for p in OUT.glob("*.png"))
    digest = hashlib.sha256(b"".join(p.read_bytes() for p in sorted(OUT.glob("*.png")))).hexdigest()[:16]
    missing = [s for s in shots if s.note]
    print("screens: %d pictures, %.1f MB in %s (sha256 %s); %d shots without a picture"
          % (len(shots) - len(missing), total / 1e6, OUT.relative_to(ROOT), digest, len(missing)))
    for s in missing:
        print('screens:   "%s" (%s): %s' % (s.scene, s.lang, s.note))
    return 0


if __name__ == "__main__":
    sys.exit(main())
