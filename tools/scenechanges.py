#!/usr/bin/env python3
"""Plays an input script headless from an empty save folder and prints the frames at which the
active scene changes: what a new segment's `length` and `expect scene` lines need.

    tools/scenechanges.py tests/playthrough/ending_0_es.txt --frames 6000 [--from 3000]

A line "after frame F: NAME" means NAME became active during frame F: a segment for the scene
before it ends with `F expect scene NAME`, and the next segment starts at frame F + 1.
Looks only at frames from --from on (each of them is dumped), so keep the window short.
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("script")
    ap.add_argument("--frames", type=int, required=True, help="frames to play")
    ap.add_argument("--from", dest="start", type=int, default=0, help="first frame to look at")
    ap.add_argument("--binary", default=str(ROOT / "build/umbral"))
    ap.add_argument("--data", default=str(ROOT / "data"))
    ap.add_argument("--seed", default="2026")
    args = ap.parse_args()

    script = Path(args.script).resolve()
    # The probe sits beside the script so that its includes resolve the same way.
    with tempfile.TemporaryDirectory() as save, \
            tempfile.NamedTemporaryFile("w", dir=script.parent, prefix=".probe-", suffix=".txt",
                                        delete=False) as probe:
        try:
            probe.write("include %s\n" % script.name)
            for f in range(max(0, args.start), args.frames):
                probe.write("%d dump\n" % f)
            probe.close()
            run = subprocess.run([args.binary, "--headless", "--data", args.data, "--save-dir", save,
                                  "--frames", str(args.frames), "--seed", args.seed, "--input", probe.name],
                                 capture_output=True, text=True)
        finally:
            os.unlink(probe.name)
    if run.returncode != 0:
        sys.stderr.write("\n".join(l for l in run.stderr.splitlines() if not l.startswith("log: ")) + "\n")
    previous = None
    for line in run.stdout.splitlines():
        d = json.loads(line)
        if "scene" in d and d["scene"] != previous:
            print("after frame %d: %s" % (d["frame"] - 1, d["scene"]))
            previous = d["scene"]
    return run.returncode


if __name__ == "__main__":
    sys.exit(main())
