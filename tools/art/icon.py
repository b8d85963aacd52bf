#!/usr/bin/env python3
"""Writes the web app's icon source, web/icon.svg: a lit window in a dark house under the moon,
the menu's night drawn small enough to read at 48 px. Everything that matters sits inside the
middle 80 %, so a phone may cut it to a circle or a rounded square ("maskable").
The web build renders it at 192 and 512 px with rsvg-convert.
Run it after changing the drawing: python3 tools/art/icon.py"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svg import PALETTE as P  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


def icon():
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">
  <!-- The web app's icon: the menu's night, a house with one window still lit, the moon above. -->
  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{P["night0"]}"/>
      <stop offset="0.6" stop-color="{P["night2"]}"/>
      <stop offset="1" stop-color="{P["blue1"]}"/>
    </linearGradient>
    <radialGradient id="moonGlow" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0" stop-color="{P["moon"]}" stop-opacity="0.4"/>
      <stop offset="1" stop-color="{P["moon"]}" stop-opacity="0"/>
    </radialGradient>
    <radialGradient id="window" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0" stop-color="{P["glow"]}" stop-opacity="0.7"/>
      <stop offset="1" stop-color="{P["lamp"]}" stop-opacity="0"/>
    </radialGradient>
  </defs>
  <rect width="512" height="512" fill="url(#sky)"/>
  <g fill="{P["pale"]}" opacity="0.75">
    <circle cx="118" cy="120" r="3"/><circle cx="196" cy="84" r="2.5"/><circle cx="150" cy="190" r="2"/>
    <circle cx="420" cy="250" r="2.5"/><circle cx="90" cy="260" r="2"/>
  </g>
  <circle cx="350" cy="150" r="110" fill="url(#moonGlow)"/>
  <circle cx="350" cy="150" r="52" fill="{P["moon"]}"/>
  <circle cx="372" cy="136" r="46" fill="{P["night2"]}" opacity="0.35"/>
  <path d="M0 400 Q128 360 256 380 T512 370 V512 H0 Z" fill="{P["night3"]}"/>
  <g stroke="{P["ink"]}" stroke-width="8" stroke-linejoin="round">
    <path d="M136 430 V292 L236 212 L336 292 V430 Z" fill="{P["violet0"]}"/>
    <rect x="256" y="214" width="30" height="56" fill="{P["violet0"]}"/>
  </g>
  <circle cx="236" cy="322" r="70" fill="url(#window)"/>
  <rect x="210" y="296" width="52" height="52" fill="{P["lamp"]}" stroke="{P["ink"]}" stroke-width="7"/>
  <path d="M236 296 V348 M210 322 H262" stroke="{P["ink"]}" stroke-width="5"/>
  <rect x="0" y="430" width="512" height="82" fill="{P["night1"]}"/>
  <path d="M96 430 H416" stroke="{P["ink"]}" stroke-width="8" stroke-linecap="round"/>
</svg>
'''


def main():
    out = os.path.join(ROOT, "web", "icon.svg")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w") as f:
        f.write(icon())


if __name__ == "__main__":
    main()
