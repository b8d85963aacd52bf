#!/usr/bin/env python3
"""The headless game under node (build-web/node/umbral.js) against the native one: every run
prints the same bytes, ends with the same status and leaves the same files in its save folder.

  node_replays.py [--native BIN] [--node JS] [--full] [-j N] [--keep DIR]

The runs, each from an empty save folder:
  roads     the four replays of tests/playthrough/, whole;
  segments  every scene's own replay (tests/playthrough/scenes/), alone in the scene it starts
            in (--scene NAME --input SEGMENT);
  --full    also every scene of data/scenes and tests/scenes for 1800 frames, and every input
            script of tests/*/scripts against every one of them (tools/replay-dumps.sh's runs).
Prints one line per failure and "N passed, N failed"; exit status 1 when any failed."""

import argparse
import concurrent.futures
import filecmp
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]


class Script:
    """What the runner makes of a composed input script: its frames and its scenes."""

    def __init__(self, path, seen=()):
        self.path = path
        self.length = None  # the `length` line, if any
        self.frames = 0  # one past the last event
        self.expects = []  # the `expect scene` names, in order
        cursor = 0
        for raw in path.read_text(encoding="utf-8").splitlines():
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            words = line.split()
            if words[0] == "length":
                self.length = int(words[1])
            elif words[0] == "include":
                inner = (path.parent / words[1]).resolve()
                if inner in seen:
                    raise ValueError(f"{path}: includes itself through {inner}")
                sub = Script(inner, (*seen, path))
                self.frames = max(self.frames, cursor + sub.frames)
                self.expects += sub.expects
                cursor += sub.length or 0
            else:
                frame = cursor + int(words[0][1:]) if words[0].startswith("+") else int(words[0])
                self.frames = max(self.frames, frame + 1)
                if words[1:3] == ["expect", "scene"]:
                    self.expects.append(line.split(None, 3)[3])


def cases(full):
    out = []  # (name, runner arguments)
    roads = sorted((ROOT / "tests/playthrough").glob("*.txt"))
    segments = {}  # segment file -> the scene it starts in
    for road in roads:
        script = Script(road)
        # Two frames more: a chapter scene's save holds its own marker from its second frame on.
        out.append((f"road_{road.stem}", ["--input", str(road), "--frames", str(script.frames + 2)]))
        scene = None  # the launch scene
        for raw in road.read_text(encoding="utf-8").splitlines():
            words = raw.split()
            if words[:1] != ["include"]:
                continue
            seg = (road.parent / words[1]).resolve()
            segments.setdefault(seg, scene)
            expects = Script(seg).expects
            if expects:
                scene = expects[-1]
    for seg, scene in sorted(segments.items()):
        args = ["--input", str(seg), "--frames", str(Script(seg).length or Script(seg).frames)]
        if scene:
            args += ["--scene", scene]
        out.append((f"segment_{seg.stem}", args))
    if full:
        scripts = sorted(ROOT.glob("tests/*/scripts/*.txt"))
        for scene in sorted([*ROOT.glob("data/scenes/*.json"), *ROOT.glob("tests/scenes/*.json")]):
            s = scene.stem
            out.append((f"scene_{s}", ["--scene", s, "--frames", "1800"]))
            for script in scripts:
                t = f"{script.parent.parent.name}_{script.stem}"
                out.append((f"scene_{s}__{t}", ["--scene", s, "--frames", "2400", "--input", str(script)]))
    return out


def run(cmd, save, args):
    save.mkdir(parents=True)
    common = ["--headless", "--data", "data", "--scene-dir", "tests/scenes", "--save-dir", str(save), "--dump-state"]
    p = subprocess.run([*cmd, *common, *args], cwd=ROOT, capture_output=True, timeout=900)
    return p.returncode, p.stdout, p.stderr


def differences(a, b):
    """The files that differ between two save folders (missing on one side counts)."""
    names = sorted({p.name for p in a.iterdir()} | {p.name for p in b.iterdir()})
    return [n for n in names if not ((a / n).is_file() and (b / n).is_file() and filecmp.cmp(a / n, b / n, False))]


def check(name, args, native, node, work):
    case = work / name
    save = case / "save"  # the same path for both: it shows in the dumps
    first = run(native, save, args)
    save.rename(case / "native-save")
    second = run(node, save, args)
    problems = []
    if first[0] != second[0]:
        problems.append(f"exit status {first[0]} (native) against {second[0]} (node)")
    for what, i in (("standard output", 1), ("standard error", 2)):
        if first[i] != second[i]:
            (case / f"native.{what.split()[1]}").write_bytes(first[i])
            (case / f"node.{what.split()[1]}").write_bytes(second[i])
            problems.append(f"{what} differs ({len(first[i])} against {len(second[i])} bytes)")
    if diff := differences(case / "native-save", save):
        problems.append("save files differ: " + ", ".join(diff))
    if not problems:
        shutil.rmtree(case)
    return name, args, problems


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--native", default="build/umbral")
    parser.add_argument("--node", default="build-web/node/umbral.js")
    parser.add_argument("--full", action="store_true")
    parser.add_argument("-j", "--jobs", type=int, default=int(os.environ.get("JOBS") or os.cpu_count() or 1))
    parser.add_argument("--keep", help="keep the failed runs' output and save folders here")
    a = parser.parse_args()
    native = [str((ROOT / a.native).resolve())]
    node_js = (ROOT / a.node).resolve()
    for f in (pathlib.Path(native[0]), node_js):
        if not f.is_file():
            sys.exit(f"node_replays: {f} is missing (tools/build.sh release; tools/web.sh)")
    node = [shutil.which("node") or "node", str(node_js)]
    work = pathlib.Path(a.keep or tempfile.mkdtemp(prefix="umbral-node-replays-"))
    work.mkdir(parents=True, exist_ok=True)
    passed = failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, a.jobs)) as pool:
        futures = [pool.submit(check, n, args, native, node, work) for n, args in cases(a.full)]
        for f in concurrent.futures.as_completed(futures):
            name, args, problems = f.result()
            if problems:
                failed += 1
                print(f"FAILED {name} ({' '.join(args)}): {'; '.join(problems)}", flush=True)
            else:
                passed += 1
    if failed:
        print(f"the failed runs' output and save folders: {work}")
    elif not a.keep:
        shutil.rmtree(work, ignore_errors=True)
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
