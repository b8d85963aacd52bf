"""Props: the furniture and the things of the story that stand in front of the places."""

import math

from svg import INK, P, circle, ellipse, group, lin_grad, path, poly, rad_grad, rect, shade, f, line
from sheets import strip, single

GLOW = rad_grad("pglow", [(0, P["glow"], 0.85), (0.45, P["lamp"], 0.3), (1, P["lamp"], 0)])


def bed():
    w, h = 160, 80
    return (rect(6, 22, 10, 58, P["wood0"], sw=1.5, rx=3) + rect(144, 38, 10, 42, P["wood0"], sw=1.5, rx=3) +
            rect(10, 46, 140, 22, P["wood1"], sw=1.5, rx=4) +
            rect(14, 36, 134, 18, "#d8d2c4", sw=1.5, rx=6) +
            path("M40,34 Q90,24 150,34 L150,58 Q96,66 40,58 Z", fill="#3a4a7a", sw=1.5) +
            path("M60,40 q20,-4 40,0 M80,50 q30,-4 60,0", stroke="#4a5a8a", sw=2) +
            ellipse(28, 38, 16, 8, "#e8e2d4", sw=1.5) + rect(10, 68, 140, 6, "#000000", stroke=None, opacity=0.3))


def door(open_):
    w, h = 80, 128
    out = [rect(4, 4, 72, 124, P["wood0"], sw=1.5)]
    if open_:
        out.append(rect(10, 10, 60, 118, "#07060b", stroke=None))
        out.append(poly([(10, 10), (26, 16), (26, 122), (10, 128)], P["wood1"], sw=1.5))
        out.append(circle(22, 70, 2.5, P["lamp"], sw=0.8))
        out.append(poly([(30, 128), (70, 128), (80, 140), (20, 140)], P["lamp"], stroke=None, opacity=0.0))
    else:
        out.append(rect(10, 10, 60, 118, P["wood1"], sw=1.5))
        out.append(rect(18, 18, 44, 40, "none", stroke=shade(P["wood1"], 0.7), sw=2))
        out.append(rect(18, 68, 44, 50, "none", stroke=shade(P["wood1"], 0.7), sw=2))
        out.append(circle(60, 70, 3.5, P["lamp"], sw=1))
        out.append(rect(12, 12, 8, 114, shade(P["wood1"], 1.15), stroke=None, opacity=0.5))
    return "".join(out)


def lamp_table(on):
    out = []
    if on:
        out.append(ellipse(32, 28, 32, 30, "url(#pglow)", stroke=None))
    out.append(rect(29, 34, 6, 22, P["grey2"], sw=1.2))
    out.append(ellipse(32, 58, 14, 4, P["grey1"], sw=1.2))
    out.append(path("M16,34 L22,12 L42,12 L48,34 Z", fill=P["lamp"] if on else "#6a5a48", sw=1.5))
    return "".join(out)


def street_lamp(on):
    out = []
    if on:
        out.append(ellipse(58, 40, 60, 60, "url(#pglow)", stroke=None))
        out.append(poly([(46, 46), (70, 46), (110, 236), (6, 236)], P["glow"], stroke=None, opacity=0.12))
    out.append(rect(14, 30, 8, 206, P["grey0"], sw=1.5) + rect(8, 228, 20, 10, P["grey1"], sw=1.5))
    out.append(path("M18,32 q0,-18 24,-18 h10", stroke=INK, sw=6) + path("M18,32 q0,-18 24,-18 h10", stroke=P["grey0"], sw=3.5))
    out.append(path("M44,12 h26 l-4,12 h-18 z", fill=P["grey1"], sw=1.5))
    out.append(ellipse(57, 26, 9, 3.5, P["glow"] if on else "#4a4a50", stroke=None))
    return "".join(out)


def window(kind):
    out = [rect(4, 4, 88, 88, "#0b0a1c", sw=1.5)]
    if kind in ("moon", "storm"):
        out.append(rect(4, 4, 88, 88, "#141830", stroke=None))
        if kind == "moon":
            out.append(circle(64, 28, 12, P["moon"], stroke=None) + circle(64, 28, 22, P["moon"], stroke=None, opacity=0.1))
        else:
            out.append(path("M56,8 l-10,26 h10 l-14,30 l24,-36 h-10 l10,-20 z", fill="#e8ecff", stroke=None))
    if kind == "lit":
        out.append(rect(4, 4, 88, 88, P["lamp"], stroke=None) + rect(4, 4, 88, 88, "url(#pglow)", stroke=None))
    out.append(rect(4, 4, 88, 88, "none", stroke=P["wood0"], sw=8) + rect(45, 4, 6, 88, P["wood0"], sw=1.2) + rect(4, 45, 88, 6, P["wood0"], sw=1.2))
    out.append(rect(0, 0, 96, 96, "none", stroke=INK, sw=1.5))
    return "".join(out)


def locker(state):
    col = P["blue2"]
    out = [rect(4, 4, 56, 156, shade(col, 0.7), sw=1.5)]
    if state == "open":
        out.append(rect(8, 8, 48, 148, "#0a0a12", stroke=None))
        out.append(rect(10, 40, 44, 3, P["grey1"], stroke=None))
        out.append(poly([(4, 4), (-2, 10), (-2, 156), (4, 160)], col, sw=1.5) if False else "")
        out.append(rect(40, 50, 12, 30, P["wood2"], sw=1, rx=3))  # a coat on its hook
    else:
        out.append(rect(8, 8, 48, 148, col, sw=1.5))
        for k in range(5):
            y = 18 + k * 7
            out.append(rect(18, y, 28, 3, "#0e0e18" if state == "hide" else shade(col, 0.55), stroke=None))
        out.append(rect(46, 80, 6, 18, P["grey3"], sw=0.8))
        if state == "hide":  # two eyes in the slats: someone inside
            out.append(circle(27, 26.5, 1.6, P["glow"], stroke=None) + circle(36, 26.5, 1.6, P["glow"], stroke=None))
    return "".join(out)


def table():
    return (rect(6, 22, 148, 12, P["wood1"], sw=1.5, rx=3) + rect(4, 18, 152, 8, shade(P["wood1"], 1.2), sw=1.5, rx=3) +
            rect(14, 34, 10, 46, P["wood0"], sw=1.3) + rect(136, 34, 10, 46, P["wood0"], sw=1.3) +
            rect(24, 34, 112, 6, P["wood0"], sw=1))


def chair():
    return (rect(6, 4, 8, 76, P["wood0"], sw=1.3) + rect(6, 10, 30, 6, P["wood0"], sw=1) + rect(6, 22, 30, 6, P["wood0"], sw=1) +
            rect(4, 44, 40, 8, P["wood1"], sw=1.3) + rect(36, 52, 7, 28, P["wood0"], sw=1.2) + rect(8, 52, 7, 28, P["wood0"], sw=1.2))


def desk():
    return (rect(4, 30, 112, 10, P["wood1"], sw=1.5) + rect(8, 40, 40, 24, P["wood0"], sw=1.3) + rect(12, 64, 6, 16, P["grey1"], sw=1) +
            rect(102, 40, 6, 40, P["grey1"], sw=1) + rect(40, 24, 26, 6, "#d8d4c4", sw=1))


def television(on):
    out = [rect(4, 8, 88, 64, "#2a2430", sw=1.5, rx=8), rect(12, 14, 64, 52, "#101418", sw=1.5, rx=6)]
    if on:
        out.append(rect(12, 14, 64, 52, "#8aa8c8", stroke=None, rx=6, opacity=0.9))
        for y in range(16, 64, 4):
            out.append(rect(13, y, 62, 1.5, "#d8e8f8", stroke=None, opacity=0.4))
        out.append(ellipse(44, 40, 60, 44, "url(#tvglow)", stroke=None))
    out.append(circle(84, 24, 3, P["grey2"], sw=1) + circle(84, 36, 3, P["grey2"], sw=1))
    out.append(path("M30,8 L20,-4 M60,8 L72,-4", stroke=INK, sw=1.5) if False else "")
    out.append(rect(20, 72, 8, 6, INK, stroke=None) + rect(68, 72, 8, 6, INK, stroke=None))
    return "".join(out)


def mirror_frame():
    # the frame only: the glass is left open for the reflection drawn behind it
    d = "M0,0 H96 V128 H0 Z M14,14 V114 H82 V14 Z"
    return (path(d, fill=P["wood1"], sw=1.5, fill_rule="evenodd") +
            path("M6,6 H90 V122 H6 Z", stroke=shade(P["wood1"], 1.3), sw=1.5) +
            path("M14,14 V114 H82 V14 Z", stroke=INK, sw=2) +
            circle(48, 7, 3, P["lamp"], sw=0.8) + circle(48, 121, 3, P["lamp"], sw=0.8))


def padlock(open_):
    out = []
    sy = -6 if open_ else 6
    out.append(path(f"M26,{60 + sy} V{34 + sy} Q26,{8 + sy} 48,{8 + sy} Q70,{8 + sy} 70,{34 + sy} V{60 + sy}", stroke=INK, sw=13))
    out.append(path(f"M26,{60 + sy} V{34 + sy} Q26,{8 + sy} 48,{8 + sy} Q70,{8 + sy} 70,{34 + sy} V{60 + sy}", stroke=P["grey3"], sw=9))
    out.append(rect(8, 56, 80, 66, "#8a6a2a", sw=2, rx=10))
    out.append(rect(12, 60, 72, 8, "#b08a3a", stroke=None, rx=4))
    out.append(rect(14, 72, 68, 34, "#2a2018", sw=1.5, rx=3))  # the window where the four wheels show
    for k in range(1, 4):
        out.append(rect(14 + k * 17 - 0.75, 72, 1.5, 34, "#8a6a2a", stroke=None))
    out.append(circle(48, 114, 2.5, INK, stroke=None))
    return "".join(out)


def wheel(d):
    """One wheel of the padlock showing digit d, drawn as strokes (no font needed)."""
    segs = {0: "abcdef", 1: "bc", 2: "abged", 3: "abgcd", 4: "fgbc", 5: "afgcd", 6: "afgedc", 7: "abc", 8: "abcdefg", 9: "abcdfg"}[d]
    x0, y0, w, h = 5, 6, 6, 10
    pts = {"a": ((x0, y0), (x0 + w, y0)), "b": ((x0 + w, y0), (x0 + w, y0 + h)), "c": ((x0 + w, y0 + h), (x0 + w, y0 + 2 * h)),
           "d": ((x0, y0 + 2 * h), (x0 + w, y0 + 2 * h)), "e": ((x0, y0 + h), (x0, y0 + 2 * h)), "f": ((x0, y0), (x0, y0 + h)),
           "g": ((x0, y0 + h), (x0 + w, y0 + h))}
    out = [rect(0, 0, 16, 34, "#d8d0b8", stroke=None), rect(0, 0, 16, 6, "#000000", stroke=None, opacity=0.3),
           rect(0, 28, 16, 6, "#000000", stroke=None, opacity=0.3)]
    for s in segs:
        out.append(line(list(pts[s]), "#201810", 2.4))
    return "".join(out)


def camera():
    return (rect(4, 12, 56, 32, P["grey1"], sw=1.5, rx=5) + rect(10, 6, 16, 8, P["grey2"], sw=1.2, rx=2) +
            circle(36, 28, 12, P["grey0"], sw=1.5) + circle(36, 28, 7, "#2a3a5a", sw=1) + circle(33, 25, 2, "#ffffff", stroke=None, opacity=0.7) +
            rect(48, 8, 8, 5, P["glow"], sw=1) + rect(4, 20, 56, 3, P["wood1"], stroke=None))


def photo_frame(k):
    bgs = ["#4a5878", "#5a4674", "#4f7050", "#7a5238"]
    out = [rect(2, 2, 60, 76, P["wood1"], sw=1.5), rect(8, 8, 48, 64, bgs[k], sw=1)]
    if k == 0:  # a house
        out.append(poly([(18, 50), (32, 34), (46, 50)], "#2a2430", stroke=None) + rect(20, 50, 24, 16, "#2a2430", stroke=None) + rect(29, 54, 6, 8, P["lamp"], stroke=None))
    elif k == 1:  # a moon over the tunnel
        out.append(circle(40, 24, 7, P["moon"], stroke=None) + path("M12,70 V52 Q32,30 52,52 V70 Z", fill="#1a1626", stroke=None))
    elif k == 2:  # a family of three
        for x, r, hh in ((20, 5, 30), (32, 4, 24), (44, 5, 30)):
            out.append(circle(x, 70 - hh - r, r, "#e8c39e", stroke=None) + rect(x - r, 70 - hh, 2 * r, hh, "#2a2430", stroke=None))
    else:  # the river
        out.append(path("M8,50 Q20,44 32,50 T56,50 V72 H8 Z", fill="#2a4a6a", stroke=None) + circle(20, 26, 6, P["lamp"], stroke=None, opacity=0.7))
    return "".join(out)


def newspaper():
    return (poly([(4, 10), (60, 6), (62, 42), (6, 46)], "#d8d2c0", sw=1.5) + path("M10,14 h24 M10,19 h40", stroke="#3a3630", sw=2.5) +
            rect(10, 24, 18, 14, "#8a8a8a", stroke=None) + path("M32,26 h22 M32,30 h22 M32,34 h18 M10,41 h44", stroke="#6a6660", sw=1.2))


def newspaper_page(k):
    """A page to read, 320 x 400: the headline band is left empty for the translated text."""
    out = [rect(4, 4, 312, 392, "#dcd6c4", sw=2), rect(16, 16, 288, 44, "#cfc8b4", stroke=None), rect(16, 66, 288, 3, "#3a3630", stroke=None)]
    out.append(rect(16, 80, 140, 110, "#7a7a7a" if k == 0 else "#8a8478", sw=1))
    if k == 0:  # the flood photo: the river over the road
        out.append(path("M16,150 Q60,136 100,150 T156,146 V190 H16 Z", fill="#4a4a4a", stroke=None) + rect(60, 110, 20, 40, "#5a5a5a", stroke=None))
    else:
        out.append(circle(86, 130, 26, "#6a6a6a", stroke=None) + rect(60, 156, 52, 34, "#6a6a6a", stroke=None))
    for y in range(84, 190, 9):
        out.append(rect(168, y, 136, 3, "#8a8478", stroke=None))
    for c in range(3):
        for y in range(204, 380, 9):
            out.append(rect(16 + c * 98, y, 88 - (12 if y % 5 == 0 else 0), 3, "#8a8478", stroke=None))
    return "".join(out)


def stairs():
    out = []
    for k in range(8):
        out.append(rect(k * 20, 160 - (k + 1) * 20, 160 - k * 20, 20, shade(P["wood1"], 0.8 + k * 0.03), sw=1.3))
    out.append(path("M4,130 L150,10", stroke=INK, sw=5) + path("M4,130 L150,10", stroke=P["wood2"], sw=3))
    for k in range(1, 8):
        out.append(rect(k * 20 - 2, 140 - k * 18 - 10, 3, 24, P["wood0"], stroke=None))
    return "".join(out)


def sink():
    return (rect(28, 44, 8, 36, "#aab0b8", sw=1.2) + path("M4,26 h56 q0,22 -28,22 q-28,0 -28,-22 z", fill="#c8ced4", sw=1.5) +
            rect(2, 22, 60, 6, "#d8dee4", sw=1.5, rx=3) + path("M32,22 v-12 h10", stroke=INK, sw=4.5) + path("M32,22 v-12 h10", stroke=P["grey3"], sw=2.5))


def bathtub(level):
    """The bathtub, with the water at level 0 (empty) to 4 (running over)."""
    out = [path("M8,30 H184 Q184,84 150,88 H42 Q8,84 8,30 Z", fill="#d0d6dc", sw=1.8)]
    if level:
        top = 80 - level * 13
        out.append(path(f"M12,{top} H180 Q178,82 148,84 H44 Q14,82 12,{top} Z", fill="#4a6a8a", stroke=None, opacity=0.9))
        out.append(rect(14, top, 164, 3, "#8aa8c8", stroke=None, opacity=0.8))
        if level >= 4:
            out.append(path("M8,30 q-4,20 -6,60 M184,30 q4,20 6,60", stroke="#6a8aa8", sw=3, opacity=0.8))
    out.append(rect(4, 26, 184, 8, "#e0e6ec", sw=1.5, rx=4))
    out.append(path("M150,26 v-16 h14", stroke=INK, sw=5) + path("M150,26 v-16 h14", stroke=P["grey3"], sw=3))
    out.append(rect(30, 86, 10, 8, "#aab0b8", sw=1) + rect(152, 86, 10, 8, "#aab0b8", sw=1))
    return "".join(out)


def partition():
    """The wall between two rooms drawn side by side, 104 x 480 on a place's 480 px layer (floor
    line at 360): a plastered wall end fading into both rooms, a wooden casing round the doorway
    (the door prop, 80 px wide, stands in it), the skirting, and a threshold over the join of the
    floors, so the room on the left never meets the one on the right in a hard line."""
    out = [rect(0, 0, 104, 360, "url(#partfade)", stroke=None)]
    out.append(rect(10, 0, 5, 360, "#000000", stroke=None, opacity=0.25) + rect(89, 0, 5, 360, "#000000", stroke=None, opacity=0.25))
    out.append(rect(0, 0, 104, 14, "#000000", stroke=None, opacity=0.4))
    out.append(rect(8, 220, 88, 140, P["wood1"], sw=1.5, rx=2))
    out.append(rect(13, 226, 78, 134, P["wood0"], sw=1.2))
    out.append(rect(5, 214, 94, 10, shade(P["wood1"], 1.15), sw=1.5, rx=2))
    out.append(rect(0, 346, 104, 14, "url(#partskirt)", stroke=None))
    out.append(rect(0, 360, 104, 120, "url(#partfloor)", stroke=None))
    out.append(poly([(12, 360), (92, 360), (98, 372), (6, 372)], P["wood1"], sw=1.2))
    out.append(rect(0, 360, 104, 10, "#000000", stroke=None, opacity=0.35))
    return "".join(out)


def _fade(gid, col, edge):
    return lin_grad(gid, [(0, col, 0), (edge, col, 1), (1 - edge, col, 1), (1, col, 0)], x2=1, y2=0)


PARTITION_DEFS = _fade("partfade", "#3a3844", 0.1) + _fade("partskirt", shade(P["wood0"], 0.9), 0.1) + _fade("partfloor", "#2a2630", 0.3)


def radio_table():
    """The old valve radio on its little side table, 48 x 56: a wooden case with a rounded top,
    the cloth of the speaker, the dial lit warm, two knobs; the table's legs reach the floor."""
    out = [rect(6, 26, 36, 5, P["wood1"], sw=1.3, rx=1.5)]
    for x in (9, 36):
        out.append(rect(x, 31, 3.5, 25, P["wood0"], sw=1))
    out.append(rect(10, 44, 28, 3, P["wood0"], sw=0.8))
    out.append(path("M8,26 V10 Q8,2 24,2 Q40,2 40,10 V26 Z", fill=P["wood2"], sw=1.5))
    out.append(rect(11, 7, 16, 15, "#6a5a48", sw=1, rx=3))
    for y in (10, 13, 16, 19):
        out.append(line([(12.5, y), (25.5, y)], "#4a3e32", 0.8))
    out.append(ellipse(34, 6, 10, 8, "url(#pglow)", stroke=None, opacity=0.6))
    out.append(rect(29, 8, 9, 6, P["lamp"], sw=0.9, rx=1.5) + line([(33, 9), (32, 13)], P["ember"], 0.8))
    out.append(circle(31, 19, 2, P["wood0"], sw=0.8) + circle(36.5, 19, 2, P["wood0"], sw=0.8))
    return "".join(out)


def calendar():
    """The kitchen calendar of the evening of the storm, 40 x 50: October, the 12th ringed in red
    in Papa's hand, the 28th still clean (Scena_2 shows the same sheet a year on, stained)."""
    out = [rect(2, 4, 36, 44, "#e6e8d8", sw=1.3), rect(2, 4, 36, 11, P["red"], sw=1.3)]
    out.append(circle(20, 3, 1.8, P["grey2"], sw=0.8))
    out.append(path("M9,9.5 h22", stroke="#f2e6d0", sw=2))
    for r in range(5):
        for c in range(6):
            out.append(rect(5 + c * 5.2, 18 + r * 5.6, 3, 2.4, "#8a8478", stroke=None))
    out.append(ellipse(15.5, 24.2, 4.2, 3.2, "none", stroke=P["red"], sw=1.2))
    out.append(rect(20.4, 40.8, 3.6, 3, "none", stroke="#c9c0a8", sw=0.6))
    return "".join(out)


def coat_hook():
    """Papa's peg by the hallway door, 64 x 96: his grey work jacket with its two reflective
    stripes, dry on the hook; the coiled rope and the work torch hanging beside it."""
    out = [rect(4, 6, 56, 6, P["wood1"], sw=1.2, rx=2), circle(20, 12, 2, P["grey3"], sw=0.8), circle(46, 12, 2, P["grey3"], sw=0.8)]
    out.append(path("M20,12 L8,24 L6,74 L34,74 L34,24 Z", fill=P["grey2"], sw=1.5))
    out.append(path("M20,12 L14,30 M20,12 L26,30", stroke=P["grey1"], sw=1.5))
    out.append(rect(6, 46, 28, 4, "#e8eef2", stroke=None) + rect(6, 58, 28, 4, "#e8eef2", stroke=None))
    out.append(rect(6, 46, 28, 4, "none", stroke=P["lamp"], sw=0.6, opacity=0.6))
    out.append(path("M6,26 L2,66 M34,26 L36,62", stroke=P["grey1"], sw=3))
    out.append(line([(46, 12), (46, 30)], "#8a6a42", 1.6))
    for k in range(4):
        out.append(ellipse(46, 40 + k * 3, 11 - k, 9 - k, "none", stroke="#a8845a", sw=2.2))
    out.append(path("M40,52 q-2,14 4,26", stroke="#a8845a", sw=2.2))
    out.append(line([(56, 12), (56, 56)], P["grey1"], 1.2))
    out.append(rect(52, 56, 8, 22, P["grey0"], sw=1.2, rx=2) + rect(51, 76, 10, 6, P["lamp"], sw=1, rx=1.5))
    return "".join(out)


def fridge_drawing():
    """Will's crayon drawing of Pronch at five, 32 x 40, held to the fridge by a red magnet:
    round, purple, button eyes, the crayon smile; the friend as he was."""
    out = [poly([(3, 4), (30, 3), (29, 38), (2, 37)], "#f4efe0", sw=1)]
    out.append(ellipse(16, 22, 9, 8.5, "#8a5cc0", stroke="#6a3ea0", sw=1.4))
    out.append(circle(13, 20, 1.6, INK, stroke=None) + circle(19.5, 20, 1.6, INK, stroke=None))
    out.append(path("M11,25 q5,4 10,0", stroke=P["red"], sw=1.2))
    out.append(path("M7,23 l-3,3 M25,23 l3,3", stroke="#6a3ea0", sw=1.4))
    out.append(path("M5,34 h4 M12,35 h3 M19,34 h6", stroke="#3a80c0", sw=1))
    out.append(circle(16, 5, 3, P["red"], sw=0.9))
    return "".join(out)


def table_set():
    """The table laid for three on the evening of the storm, 160 x 24, set on the table's top:
    three plates and their forks, and Papa's cup still steaming at his place on the right."""
    out = []
    for x in (30, 76, 122):
        out.append(ellipse(x, 19, 15, 3.6, "#e6e8d8", sw=1.2) + ellipse(x, 18.6, 9, 2, "#d0d2c4", stroke=None))
        out.append(line([(x - 20, 16), (x - 20, 21)], P["grey3"], 1.4))
    out.append(rect(140, 10, 10, 11, "#e6e8d8", sw=1.2, rx=1.5) + path("M150,13 q4,0 4,3 q0,3 -4,3", stroke=INK, sw=1.2))
    out.append(path("M143,8 q-2,-3 0,-5 M147,8 q2,-3 0,-6", stroke="#c9cbd6", sw=1, opacity=0.7))
    return "".join(out)


def porch_lamp():
    """Ithan's porch lantern, 24 x 32, on its bracket: lit, as it is every night."""
    out = [ellipse(12, 18, 12, 12, "url(#pglow)", stroke=None)]
    out.append(path("M2,6 h8 v4", stroke=INK, sw=2))
    out.append(path("M7,10 h10 l-2,4 h-6 z", fill=P["grey1"], sw=1.1))
    out.append(rect(8, 14, 8, 12, P["glow"], sw=1.1) + line([(12, 14), (12, 26)], P["grey1"], 0.8))
    out.append(path("M7,26 h10 l-2,3 h-6 z", fill=P["grey1"], sw=1.1))
    return "".join(out)


def rope():
    """Papa's rope, 96 x 48: knotted round the foot of the street lamp at the left and pulled
    taut down into the drain at the right."""
    out = [ellipse(10, 40, 9, 4, "none", stroke=INK, sw=4.4) + ellipse(10, 40, 9, 4, "none", stroke="#d8b482", sw=2.8)]
    out.append(path("M16,42 l4,-2 l-2,5", stroke="#d8b482", sw=2.2))
    out.append(path("M18,41 Q60,38 92,46", stroke=INK, sw=4.6) + path("M18,41 Q60,38 92,46", stroke="#d8b482", sw=3))
    return "".join(out)


def build():
    single("props", "bed", (160, 80), bed(), serves="the boy's bed; sprite size [2, 1]")
    strip("props", "door", (80, 128), [("closed", door(False)), ("open", door(True))],
          flags='closed 0, open 1 (a "puerta" clip, or the door script showing its open object)', serves="every door; sprite size [1, 1.6]")
    strip("props", "lamp_table", (64, 64), [("off", lamp_table(False)), ("on", lamp_table(True))], defs=GLOW,
          flags="off 0, on 1", serves="a bedside or table lamp; sprite size [0.8, 0.8]")
    strip("props", "street_lamp", (120, 240), [("off", street_lamp(False)), ("on", street_lamp(True))], defs=GLOW,
          flags="off 0, on 1", serves="a street lamp; sprite size [1.5, 3]")
    strip("props", "window", (96, 96), [("dark", window("dark")), ("moon", window("moon")), ("storm", window("storm")), ("lit", window("lit"))], defs=GLOW,
          flags="dark 0, moon 1, lightning 2, lit from inside 3", serves="a window on its own (rooms have theirs in the middle layer); sprite size [1.2, 1.2]")
    strip("props", "locker", (64, 160), [("closed", locker("closed")), ("open", locker("open")), ("hiding", locker("hide"))],
          flags='closed 0, open 1, someone hiding 2 ("null" on the boy while he is inside)', serves="the locker to hide in (and Ed's chase); sprite size [0.8, 2]")
    single("props", "table", (160, 80), table(), serves="a table; sprite size [2, 1]")
    single("props", "chair", (48, 80), chair(), serves="a chair; sprite size [0.6, 1]")
    single("props", "desk", (120, 80), desk(), serves="a school desk; sprite size [1.5, 1]")
    strip("props", "television", (96, 80), [("off", television(False)), ("on", television(True))],
          defs=rad_grad("tvglow", [(0, "#c8e0ff", 0.5), (1, "#8aa0c8", 0)]), flags="off 0, on 1", serves="the television; sprite size [1.2, 1]")
    single("props", "mirror_frame", (96, 128), mirror_frame(), serves="the mirror's frame (the glass is open for the reflection); sprite size [1.2, 1.6]")
    strip("props", "padlock", (96, 128), [("closed", padlock(False)), ("open", padlock(True))],
          flags='closed 0, open 1 ("mover")', serves="the combination lock's body; the four wheels sit in its window at x 14-82, y 72-106; sprite size [1.2, 1.6]")
    strip("props", "padlock_wheel", (16, 34), [(f"digit {d}", wheel(d)) for d in range(10)],
          flags='"rotar0" ... "rotar9": frame = the digit', serves="one wheel of the padlock (four of them); sprite size [0.2, 0.425]")
    single("props", "camera", (64, 48), camera(), serves="the photo camera lying in a scene; sprite size [0.8, 0.6]")
    strip("props", "photo_frame", (64, 80), [(f"picture {k + 1}", photo_frame(k)) for k in range(4)],
          flags="one frame per picture: cuadro_1 ... cuadro_4", serves="the pictures on the wall of the photo puzzle; sprite size [0.8, 1]")
    single("props", "newspaper", (64, 48), newspaper(), serves="the folded newspaper on a table; sprite size [0.8, 0.6]")
    strip("props", "newspaper_page", (320, 400), [("first page", newspaper_page(0)), ("second page", newspaper_page(1))],
          flags="page 0 first, then 1; the headline band (y 16-60) is left for the translated text", serves="the newspaper opened (canvas Image 320 x 400)")
    single("props", "stairs", (160, 160), stairs(), serves="stairs going up to the right; sprite size [2, 2]")
    single("props", "sink", (64, 80), sink(), serves="a sink; sprite size [0.8, 1]")
    strip("props", "bathtub", (192, 96), [(f"water {k}", bathtub(k)) for k in range(5)],
          flags="water level: 0 empty ... 4 running over (a frame track as the water rises)", serves="the bathtub; sprite size [2.4, 1.2]")
    single("props", "partition", (104, 480), partition(), defs=PARTITION_DEFS,
           serves="the wall with a doorway between two rooms laid side by side (Scena_Alternative_1 Tabique, between the living room and the kitchen); sprite size [1.3, 6], placed like a middle layer")
    single("props", "radio_table", (48, 56), radio_table(), defs=GLOW,
           serves="the radio on its side table in the living room of the evening of the storm (Scena_Alternative_1 Radio); sprite size [0.6, 0.7]")
    single("props", "calendar", (40, 50), calendar(),
           serves="the kitchen calendar on the evening of the storm, October with the 12th ringed (Scena_Alternative_1 Calendario); sprite size [0.5, 0.62]")
    single("props", "coat_hook", (64, 96), coat_hook(),
           serves="Papa's jacket, rope and torch on their peg by the door (Scena_Alternative_1 Perchero); sprite size [0.8, 1.2]")
    single("props", "fridge_drawing", (32, 40), fridge_drawing(),
           serves="Will's crayon Pronch on the fridge door (Scena_Alternative_1 Dibujo); sprite size [0.4, 0.5]")
    single("props", "table_set", (160, 24), table_set(),
           serves="three plates and Papa's steaming cup on the table (Scena_Alternative_1 Platos, on the table's top); sprite size [2, 0.3]")
    single("props", "porch_lamp", (24, 32), porch_lamp(), defs=GLOW,
           serves="Ithan's lit porch lantern (Scena_Alternative_3 FarolIthan); sprite size [0.3, 0.4]")
    single("props", "rope", (96, 48), rope(),
           serves="Papa's rope from the street lamp's foot down into the drain (Scena_Alternative_3 Cuerda); sprite size [1.2, 0.6]")
