#!/usr/bin/env python3
"""Writes the interface's frames (menu buttons, panels, touch buttons, the bag's slots, the portrait frame) as SVG under art/ui/, one
file for each size the menus use, so that no picture is stretched out of its proportions.
Run it after adding a size: python3 tools/art/ui.py"""

import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

BUTTONS = [(44, 34), (56, 44), (110, 36), (140, 44), (160, 36), (160, 44), (200, 44), (204, 36), (220, 36), (220, 44), (260, 36), (260, 44), (344, 34)]
PANELS = [(420, 300), (460, 200), (460, 360), (520, 220), (620, 200), (660, 360), (760, 130)]
SLOTS = [(56, 56), (80, 80)]
FRAMES = [(104, 104)]
TOUCH = [(50, 50), (70, 56), (96, 96), (110, 90), (170, 90)]


def button(w, h):
    r = min(10, h // 4)
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">
  <!-- A menu button: dusk blue with a dark rim and a faint lamp-lit top edge. -->
  <defs>
    <linearGradient id="face" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#4a5878"/>
      <stop offset="1" stop-color="#2b2139"/>
    </linearGradient>
  </defs>
  <rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="{r}" fill="url(#face)" stroke="#120e1a" stroke-width="3"/>
  <path d="M{r + 4} 6 H{w - r - 4}" stroke="#f2c46b" stroke-opacity="0.45" stroke-width="2" stroke-linecap="round"/>
</svg>
'''


def panel(w, h):
    c = 26
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">
  <!-- A panel of the menus: a deep violet card with a dark outline and lamp-coloured corners. -->
  <defs>
    <linearGradient id="card" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#1f1b36"/>
      <stop offset="1" stop-color="#161327"/>
    </linearGradient>
  </defs>
  <rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="18" fill="url(#card)" fill-opacity="0.96" stroke="#120e1a" stroke-width="5"/>
  <rect x="12" y="12" width="{w - 24}" height="{h - 24}" rx="12" fill="none" stroke="#3d2f52" stroke-width="2"/>
  <g stroke="#f2c46b" stroke-width="3" stroke-linecap="round" fill="none" opacity="0.8">
    <path d="M22 {22 + c} V22 H{22 + c}"/><path d="M{w - 22 - c} 22 H{w - 22} V{22 + c}"/>
    <path d="M22 {h - 22 - c} V{h - 22} H{22 + c}"/><path d="M{w - 22 - c} {h - 22} H{w - 22} V{h - 22 - c}"/>
  </g>
</svg>
'''


def touch(w, h):
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">
  <!-- A touch button: a translucent rounded pad with a pale rim, so the scene shows through. -->
  <rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="{min(w, h) // 2 - 3}" fill="#34405a" fill-opacity="0.45"
        stroke="#c9cbd6" stroke-opacity="0.55" stroke-width="3"/>
  <rect x="8" y="8" width="{w - 16}" height="{h - 16}" rx="{min(w, h) // 2 - 8}" fill="none" stroke="#120e1a"
        stroke-opacity="0.5" stroke-width="2"/>
</svg>
'''


def slot(w, h):
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">
  <!-- A slot of the bag: a sunken pocket the item's icon sits in. -->
  <rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="12" fill="#0d0b14" fill-opacity="0.7" stroke="#3d2f52" stroke-width="3"/>
  <rect x="8" y="8" width="{w - 16}" height="{h - 16}" rx="8" fill="none" stroke="#120e1a" stroke-width="2"/>
</svg>
'''


def frame(w, h):
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">
  <!-- The frame around a speaker's portrait in the dialogue panel: dark wood with a lamp-lit edge. -->
  <rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="10" fill="none" stroke="#3b2a22" stroke-width="6"/>
  <rect x="1.5" y="1.5" width="{w - 3}" height="{h - 3}" rx="11" fill="none" stroke="#120e1a" stroke-width="3"/>
  <path d="M14 6 H{w - 14}" stroke="#f2c46b" stroke-opacity="0.6" stroke-width="2" stroke-linecap="round"/>
</svg>
'''


def main():
    out = os.path.join(ROOT, "art", "ui")
    os.makedirs(out, exist_ok=True)
    kinds = (("button", BUTTONS, button), ("panel", PANELS, panel), ("touch", TOUCH, touch), ("slot", SLOTS, slot),
             ("frame", FRAMES, frame))
    for kind, sizes, make in kinds:
        for w, h in sizes:
            with open(os.path.join(out, f"{kind}_{w}x{h}.svg"), "w", encoding="utf-8") as fh:
                fh.write(make(w, h))


if __name__ == "__main__":
    main()
