#!/usr/bin/env python3
"""Renders one sheet on a dark ground with frame borders and numbers, enlarged, to look at.

  tools/art/preview.py art/boy/boy.svg 80 /tmp/boy.png [first last] [scale]
"""

import subprocess
import sys

src, fw, out = sys.argv[1], int(sys.argv[2]), sys.argv[3]
first = int(sys.argv[4]) if len(sys.argv) > 4 else 0
last = int(sys.argv[5]) if len(sys.argv) > 5 else 10**6
scale = int(sys.argv[6]) if len(sys.argv) > 6 else 2
subprocess.run(["rsvg-convert", "-o", "/tmp/_preview.png", src], check=True)
w, h = (int(v) for v in subprocess.run(["identify", "-format", "%w %h", "/tmp/_preview.png"], capture_output=True, text=True, check=True).stdout.split())
last = min(last, w // fw - 1)
x0, x1 = first * fw, (last + 1) * fw
draw = []
for k in range(first, last + 1):
    x = k * fw - x0
    draw += ["-draw", f"rectangle {x},0 {x + fw - 1},{h - 1}"]
subprocess.run(["convert", "/tmp/_preview.png", "-crop", f"{x1 - x0}x{h}+{x0}+0", "+repage",
                "-background", "#2a2547", "-flatten", "-fill", "none", "-stroke", "#ff00ff60"] + draw +
               ["-scale", f"{scale * 100}%", out], check=True)
