#!/usr/bin/env python3
"""Draws docs/art-overview.png: every sheet of the catalogue shrunk onto one page with its name,
so a scene author sees at a glance what there is. Uses only rsvg-convert.

  tools/art/overview.py [OUT.png]
"""

import html
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import make  # noqa: E402
import sheets  # noqa: E402

ROOT = make.ROOT
WIDTH, ROW_H, PAD = 1600, 72, 8


def main(argv):
    out = argv[0] if argv else os.path.join(ROOT, "docs", "art-overview.png")
    for b in make.BUILDERS:
        b.build()
    items, x, y = [], PAD, PAD
    groups = {}
    for s in sheets.SHEETS:
        groups.setdefault(s.group, []).append(s)
    for g, group in groups.items():
        items.append(f'<text x="{PAD}" y="{y + 14}" font-family="DejaVu Sans" font-size="14" font-weight="bold" fill="#f2c46b">{g}</text>')
        y += 22
        x = PAD
        for s in group:
            w, h = s.size
            w = min(w, 10 * s.fw)  # a long strip shows its first frames
            scale = min((ROW_H - 16) / h, 1.0)
            dw, dh = w * scale, h * scale
            if dw > WIDTH - 2 * PAD:
                scale = (WIDTH - 2 * PAD) / w
                dw, dh = w * scale, h * scale
            if x + dw > WIDTH - PAD:
                x, y = PAD, y + ROW_H
            href = html.escape(s.path)
            fw_all = s.size[0]
            items.append(f'<svg x="{x:.1f}" y="{y:.1f}" width="{dw:.1f}" height="{dh:.1f}" viewBox="0 0 {w} {h}">'
                         f'<image width="{fw_all}" height="{h}" href="{href}"/></svg>')
            items.append(f'<text x="{x:.1f}" y="{y + dh + 11:.1f}" font-family="DejaVu Sans" font-size="9" fill="#c9cbd6">{s.name}</text>')
            x += max(dw, 6 * len(s.name)) + PAD * 2
        y += ROW_H + 6
    doc = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{y:.0f}">'
           f'<rect width="100%" height="100%" fill="#2a2547"/>' + "".join(items) + "</svg>")
    # rsvg-convert reads pictures only from beside or below the file it draws
    with tempfile.NamedTemporaryFile("w", suffix=".svg", dir=ROOT, delete=False) as fh:
        fh.write(doc)
        tmp = fh.name
    try:
        subprocess.run(["rsvg-convert", "-o", out, tmp], check=True)
    finally:
        os.unlink(tmp)
    print(out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
