"""The floodwater of the drowned hospital wing (Scena_11): knee-deep black water over the whole
floor, its lit edge along the walls, slow ripples, the rings round the legs that stand in it, and
the film a mirror lays over it so that the lit corridor shows upside down on the surface."""

import math

from svg import INK, P, Rng, ellipse, f, lin_grad, path, rect
from sheets import single, strip

W, H = 640, 96  # 8 x 1.2 units: from the water line on the walls to below the view's bottom
EDGE = "#d2e2f0"  # where the water meets a wall or a leg: the lamps' light on the meniscus
RIPPLE = "#9cb4cc"


def _rows():
    """The ripples' rows, closer together far off (at the top) as a flat surface seen from above."""
    ys, y, gap = [], 7.0, 3.2
    while y < H - 4:
        ys.append(y)
        y += gap
        gap *= 1.28
    return ys


def _stroke(x, y, length, lift, op, sw):
    """A ripple: one shallow arc, drawn twice where it crosses the tile's edge so the tile repeats."""
    out = []
    for dx in (0, -W):
        x0 = x + dx
        if x0 + length < 0 or x0 > W:
            continue
        out.append(path(f"M{f(x0)},{f(y)} q{f(length / 2)},{f(-lift)} {f(length)},0", stroke=RIPPLE, sw=sw, opacity=op))
    return "".join(out)


def water_frame(k, frames):
    """One frame of the water: the ripples drift a little to the right and swell and settle."""
    rng = Rng(41)
    out = [rect(0, 0, W, H, "url(#flood_body)", stroke=None)]
    # Broad, dim sheen where the corridor's light lies on the water, still from frame to frame.
    for _ in range(9):
        x, y = rng.uniform(0, W), rng.uniform(14, H - 10)
        rx, ry = rng.uniform(60, 150), rng.uniform(3, 7)
        for dx in (0, -W, W):
            out.append(ellipse(x + dx, y, rx, ry, "#4a6684", stroke=None, opacity=0.16))
    rows = _rows()
    for i, y in enumerate(rows):
        near = i / max(1, len(rows) - 1)  # 0 far, 1 near
        count = int(26 - 16 * near)
        for _ in range(count):
            x = rng.uniform(0, W)
            length = rng.uniform(10, 26) * (1 + 3.2 * near)
            phase = rng.uniform(0, 6.28)
            swell = 0.5 + 0.5 * math.sin(phase + 6.28 * k / frames)
            drift = (k / frames) * (6 + 10 * near)
            op = (0.5 - 0.28 * near) * (0.55 + 0.45 * swell)
            out.append(_stroke((x + drift) % W, y + 0.6 * swell, length, 0.8 + 1.6 * near, op, 1.0 + 0.5 * near))
    # The edge along the wall: a bright broken line with a soft glow just under it.
    out.append(rect(0, 0, W, 7, "url(#flood_edge)", stroke=None))
    d = "M0,1.2" + "".join(f" q10,{f(0.7 if (j + k) % 2 else -0.7)} 20,0" for j in range(W // 20))
    out.append(path(d, stroke=EDGE, sw=1.6, opacity=0.9))
    return "".join(out)


def leg_ripple(k):
    """The rings round legs standing in the water, 64 x 16 (0.8 x 0.2 units), centred on the
    water line: a bright front arc, the back arc broken where the legs stand, a fainter ring
    spreading out."""
    grow = 1.0 + 0.12 * k
    out = [ellipse(32, 8, 30 * grow, 6.5 * grow, "none", stroke=EDGE, sw=0.9, opacity=0.35 - 0.12 * k)]
    out.append(path(f"M{f(32 - 20 * grow)},8 A{f(20 * grow)},{f(4.2 * grow)} 0 0 0 {f(32 + 20 * grow)},8", stroke=EDGE, sw=1.5, opacity=0.85))
    for side in (-1, 1):
        x0, x1 = 32 + side * 20 * grow, 32 + side * 9
        out.append(path(f"M{f(x0)},8 Q{f(32 + side * 15 * grow)},{f(8 - 4 * grow)} {f(x1)},{f(8 - 4.1 * grow)}", stroke=EDGE, sw=1.1, opacity=0.55))
    return "".join(out)


def floating_mop():
    """Mama's mop left floating when she is gone, 96 x 24 (1.2 x 0.3 units), the water line 12 px
    down: the handle lying almost flat, the grey head half under, a ring spreading round it."""
    out = [ellipse(66, 12, 28, 5, "none", stroke=EDGE, sw=0.9, opacity=0.4)]
    out.append(path("M6,9 L60,11.5", stroke=INK, sw=4.2) + path("M6,9 L60,11.5", stroke=P["wood2"], sw=2.4))
    out.append(path("M56,12 q10,-8 22,-1 q-4,2 -22,1 z", fill="#b8b4a4", sw=1.2))
    out.append(path("M60,12 l-1,2 M66,12 l0,2.5 M72,12 l1,2", stroke="#8a8678", sw=1.2, opacity=0.6))
    out.append(rect(0, 12, 96, 12, "#0b1320", stroke=None, opacity=0.55))  # what lies under the surface
    out.append(path("M40,12.5 q13,2.5 26,0 t26,0", stroke=EDGE, sw=1.2, opacity=0.8))
    return "".join(out)


def film():
    """The mirror's own surface, 32 x 32: a barely-there dark film; what shows is the reflection."""
    return rect(0, 0, 32, 32, "#04070c", stroke=None, opacity=0.12)


def build():
    defs = (lin_grad("flood_body", [(0, "#142134", 0.95), (0.25, "#0b1320", 0.96), (1, "#03060b", 0.98)]) +
            lin_grad("flood_edge", [(0, "#6f8eae", 0.55), (1, "#6f8eae", 0)]))
    frames = 3
    strip("places", "flood_water", (W, H), [("ripple", water_frame(k, frames)) for k in range(frames)], defs=defs,
          flags="loop 0-2 (2.4 s), no flag",
          serves="knee-deep black water over the drowned wing's floor (Scena_11 Agua/Superficie0-2), its top edge the line "
                 "where it meets the walls; tiles left to right; sprite size [8, 1.2], drawn over the people (order 6)")
    strip("fx", "leg_ripple", (64, 16), [("rings", leg_ripple(k)) for k in range(2)], flags="loop 0-1 (1.2 s), no flag",
          serves="the rings round legs standing in the floodwater (Scena_11: under the boy and Mama); sprite size [0.8, 0.2] "
                 "or [1, 0.25], centred on the water line, over the water (order 8)")
    single("props", "floating_mop", (96, 24), floating_mop(),
           serves="Mama's mop floating on the floodwater once she is gone (Scena_11 Fregona); sprite size [1.2, 0.3], "
                  "centred on the water line, over the water (order 7)")
    single("fx", "water_film", (32, 32), film(),
           serves="the surface of a reflection laid over water (a MirrorReflectionScript's sprite: its colour's alpha is the "
                  "reflection's opacity; Scena_11 Rig/Reflejo); any size")
