"""Props of the school yard, the street and the park: Nancy's posters, the yard drain and
Ghosty's marble (Scena_4y5), the four school bags on the fence (Scena_5_12) and Will's own, the
street drain where the eye lives (Scena_1), the park gate (Scena_5_17), the great storm drain and
the keeper's hut (Scena_6)."""

from svg import INK, P, Rng, circle, ellipse, group, lin_grad, limb, path, poly, rad_grad, rect, shade, f, line
from sheets import single, strip

NANCY_SKIN, NANCY_HAIR, NANCY_SHIRT = "#f0cfae", "#8a3b24", "#7f8a45"
PAPER = "#e6e2d0"


def nancy_face(cx, cy, s):
    """Nancy's school photo: pigtails, a fringe, a small smile; s is the face's radius."""
    return (circle(cx - s * 1.05, cy + s * 0.1, s * 0.42, NANCY_HAIR, sw=1) + circle(cx + s * 1.05, cy + s * 0.1, s * 0.42, NANCY_HAIR, sw=1) +
            path(f"M{f(cx - s * 1.1)},{f(cy + s * 2)} Q{f(cx)},{f(cy + s * 1.1)} {f(cx + s * 1.1)},{f(cy + s * 2)} Z", fill=NANCY_SHIRT, sw=1) +
            circle(cx, cy, s, NANCY_SKIN, sw=1) +
            path(f"M{f(cx - s)},{f(cy - s * 0.1)} Q{f(cx - s)},{f(cy - s * 1.15)} {f(cx)},{f(cy - s * 1.1)} Q{f(cx + s)},{f(cy - s * 1.15)} {f(cx + s)},{f(cy - s * 0.1)} "
                 f"Q{f(cx + s * 0.5)},{f(cy - s * 0.55)} {f(cx)},{f(cy - s * 0.5)} Q{f(cx - s * 0.5)},{f(cy - s * 0.55)} {f(cx - s)},{f(cy - s * 0.1)} Z",
                 fill=NANCY_HAIR, sw=1) +
            circle(cx - s * 0.38, cy + s * 0.05, s * 0.12, INK, stroke=None) + circle(cx + s * 0.38, cy + s * 0.05, s * 0.12, INK, stroke=None) +
            path(f"M{f(cx - s * 0.3)},{f(cy + s * 0.45)} Q{f(cx)},{f(cy + s * 0.65)} {f(cx + s * 0.3)},{f(cy + s * 0.45)}", stroke=INK, sw=1))


def poster(k):
    """A "missing" poster on the fence, 36 x 48: a band of bold type (drawn as bars, so it needs
    no language), her photo, lines of small print, tape at the top; the second one rain-soaked."""
    out = [poly([(2, 3), (34, 2), (34, 46), (3, 46)], PAPER if k == 0 else "#d4d2c4", sw=1.2)]
    out.append(rect(6, 5, 24, 5, "#8e2a2a", stroke=None, rx=1))
    out.append(rect(8, 12, 20, 18, "#8a8a96", sw=0.8))
    out.append(group([nancy_face(18, 20, 5)], clip_path="url(#pclip)"))
    for y in (34, 37.5, 41):
        out.append(rect(7, y, 22 - (6 if y > 40 else 0), 1.6, "#5a5650", stroke=None))
    out.append(rect(13, 0, 10, 4, "#d8d0a0", stroke=None, opacity=0.8, transform="rotate(-4 18 2)"))
    if k == 1:  # the rain ran down it
        out.append(path("M10,30 q1,8 0,15 M25,28 q-1,9 1,17", stroke="#a8a8a0", sw=1.5, opacity=0.7))
        out.append(poly([(26, 46), (34, 38), (34, 46)], "#b8b6a8", sw=1))  # a corner peeling off
    return "".join(out)


POSTER_DEFS = '<clipPath id="pclip"><rect x="8" y="12" width="20" height="18"/></clipPath>'


def torn_poster():
    """The half Chuk tore down, crumpled in the mud, 40 x 18: Nancy's photo torn through."""
    out = [poly([(2, 14), (6, 6), (14, 8), (18, 3), (24, 7), (30, 4), (38, 10), (36, 16), (20, 17), (8, 17)], PAPER, sw=1.2)]
    out.append(group([nancy_face(14, 10, 3.2)], opacity=0.9))
    out.append(path("M18,3 L20,8 L17,12 L21,17", stroke="#8a8478", sw=1))
    out.append(rect(24, 9, 10, 1.4, "#5a5650", stroke=None) + rect(24, 12, 8, 1.4, "#5a5650", stroke=None))
    out.append(ellipse(20, 17, 18, 2, "#2a2418", stroke=None, opacity=0.6))
    return "".join(out)


def yard_drain():
    """The drain at the edge of the yard, 88 x 16: a grate of iron bars over the dark, set in a
    concrete curb; something glints in it (the marble lies on the grate, a sprite of its own)."""
    out = [rect(1, 3, 86, 12, "#5c5c68", sw=1.5, rx=2), rect(6, 5, 76, 8, "#07060b", sw=1)]
    for k in range(10):
        out.append(rect(8 + k * 7.5, 5, 3, 8, "#3a3a44", sw=0.8))
    out.append(rect(6, 8, 76, 1.6, "#3a3a44", stroke=None))
    out.append(line([(4, 3.5), (84, 3.5)], "#8a8a96", 1, opacity=0.6))
    return "".join(out)


def marble():
    """Ghosty's glass marble, 16 x 16: clear blue glass with a twist of colour and a glint."""
    return (circle(8, 8, 6.5, "url(#marb)", sw=1) + path("M4,9 Q8,3 12,8 Q8,13 4,9 Z", fill="#c23b3b", stroke=None, opacity=0.75) +
            path("M5,6 Q8,10 11,6", stroke="#f2c46b", sw=1, opacity=0.8) + circle(5.6, 5.2, 1.6, "#ffffff", stroke=None, opacity=0.85))


MARBLE_DEFS = rad_grad("marb", [(0, "#e8f6ff"), (0.6, "#7fb8d8"), (1, "#2a5a7a")], cx=0.4, cy=0.35)


def storm_drain():
    """The great storm drain of the park, 240 x 200: a concrete mouth in the bank, its grate
    broken open, the black tunnel going down, cold air breathing out (Scena_6)."""
    rng = Rng(66)
    out = []
    # the earth bank and the grass over it
    out.append(path("M0,200 V70 Q60,40 120,36 Q180,40 240,66 V200 Z", fill="#1c2420", sw=2))
    out.append(path("M0,72 Q60,42 120,38 Q180,42 240,68", stroke=P["green1"], sw=5))
    for _ in range(26):
        x = rng.uniform(4, 236)
        y = 70 - 34 * (1 - ((x - 120) / 120) ** 2) + 2
        out.append(line([(x, y), (x + rng.uniform(-4, 4), y - rng.uniform(5, 11))], P["green2"], 1.4))
    # the concrete head wall and the round mouth
    out.append(rect(26, 70, 188, 130, "#4a4c56", sw=2.5))
    for y in (104, 138, 172):
        out.append(line([(28, y), (212, y)], "#3a3a44", 1.5))
    out.append(path("M52,200 V138 A68,68 0 0 1 188,138 V200 Z", fill="#5c5c68", sw=2.5))
    out.append(path("M64,200 V140 A56,56 0 0 1 176,140 V200 Z", fill="url(#sdark)", sw=2))
    # the grate: bars bent and one torn away
    for k, x in enumerate((76, 92, 108, 124, 140, 156)):
        if k == 3:
            continue
        bend = 10 if k == 4 else 0
        out.append(path(f"M{x},{96 if k in (2, 3) else 104} Q{x + bend},{150} {x + bend * 1.6},{200}", stroke=INK, sw=6) +
                   path(f"M{x},{96 if k in (2, 3) else 104} Q{x + bend},{150} {x + bend * 1.6},{200}", stroke="#6a4a32", sw=3.5))
    out.append(line([(66, 150), (174, 150)], INK, 6) + line([(66, 150), (174, 150)], "#6a4a32", 3.5))
    out.append(path("M120,200 L132,178 L150,196", stroke="#6a4a32", sw=3.5))  # the torn bar on the ground
    # stains where the water ran, leaves caught on the lip
    out.append(path("M60,200 q4,-30 0,-60 M182,200 q-4,-26 0,-54", stroke="#2a2c34", sw=4, opacity=0.7))
    for _ in range(8):
        x = rng.uniform(56, 184)
        out.append(ellipse(x, 197 - rng.uniform(0, 4), 5, 2, rng.choice([P["amber"], P["ember"], "#6a5030"]), sw=0.8))
    # the cold breath
    out.append(ellipse(120, 150, 44, 30, "url(#sbreath)", stroke=None))
    return "".join(out)


DRAIN_DEFS = (rad_grad("sdark", [(0, "#000000"), (0.7, "#07060b"), (1, "#1a1a22")], cy=0.75, r=0.6) +
              rad_grad("sbreath", [(0, "#8a9ab8", 0.22), (1, "#8a9ab8", 0)]))


def park_gate():
    """The park's iron gate at the end of the street, 240 x 240: two stone posts with caps, a
    wing standing open into the fog, the other shut, the trees of the park behind (Scena_5_17)."""
    rng = Rng(517)
    out = [path("M0,240 V120 Q40,70 70,96 Q100,40 140,84 Q180,50 240,110 V240 Z", fill="#141c1a", stroke=None, opacity=0.9)]
    for x in (24, 70, 150, 206):  # trunks of the park behind
        out.append(rect(x, 110, 8 + rng.uniform(0, 5), 130, "#10141a", stroke=None))
    # the fence either side
    for x0, x1 in ((0, 34), (206, 240)):
        out.append(line([(x0, 150), (x1, 150)], INK, 4) + line([(x0, 210), (x1, 210)], INK, 4))
        for x in range(x0 + 4, x1, 9):
            out.append(line([(x, 130), (x, 236)], "#2a2a34", 3) + poly([(x - 3, 132), (x, 124), (x + 3, 132)], "#2a2a34", stroke=None))
    # the posts
    for x in (34, 178):
        out.append(rect(x, 84, 28, 156, "#5c5a62", sw=2) + rect(x - 4, 76, 36, 12, "#6e6c74", sw=2) + poly([(x - 2, 76), (x + 14, 62), (x + 30, 76)], "#6e6c74", sw=2))
        for y in range(100, 236, 22):
            out.append(line([(x + 2, y), (x + 26, y)], "#48464e", 1.2))
    # the shut wing (right half) and the open one swung in (left, narrow, seen edge-on)
    wing = []
    for x in range(124, 176, 10):
        wing.append(line([(x, 102), (x, 234)], "#1c1c24", 3.2))
        wing.append(poly([(x - 3, 104), (x, 94), (x + 3, 104)], "#1c1c24", stroke=None))
    wing.append(line([(122, 112), (176, 112)], "#1c1c24", 4) + line([(122, 224), (176, 224)], "#1c1c24", 4))
    wing.append(path("M124,168 q26,-26 52,0", stroke="#1c1c24", sw=2.5))
    out.append("".join(wing))
    out.append(poly([(62, 104), (84, 112), (84, 226), (62, 234)], "none", stroke="#1c1c24", sw=4))
    for t in (0.33, 0.66):
        x = 62 + 22 * t
        out.append(line([(x, 104 + 8 * t), (x, 234 - 8 * t)], "#1c1c24", 3))
    out.append(path("M118,170 h8", stroke=P["grey3"], sw=3))  # the latch, hanging free
    # the fog lying in the opening
    out.append(rect(62, 150, 116, 90, "url(#gfog)", stroke=None))
    return "".join(out)


GATE_DEFS = lin_grad("gfog", [(0, "#9aa4c0", 0), (1, "#9aa4c0", 0.35)])


def hut_wall():
    """The park keeper's hut, 288 x 272: a wall of boards under a tin roof, a step, a rain
    barrel; the door (left) and the window (right) are props of their own drawn over it, so the
    wall leaves their places plain (door centred 56 px from the left, window 152 px)."""
    out = [poly([(0, 62), (144, 0), (288, 62)], "#3a3a44", sw=2.5)]
    for x in range(12, 280, 16):
        out.append(line([(x, 60 - 0.43 * (144 - abs(x - 144)) + 4), (x, 62)], "#2a2a34", 1.2))
    out.append(rect(8, 58, 272, 214, P["wood0"], sw=2.5))
    for y in range(72, 272, 18):
        out.append(line([(10, y), (278, y)], shade(P["wood0"], 0.7), 1.6))
    rng = Rng(6)
    for _ in range(14):
        x, y = rng.uniform(16, 270), rng.uniform(70, 260)
        out.append(circle(x, y, 1.2, "#1a120c", stroke=None))
    out.append(rect(0, 56, 288, 8, "#4a4a54", sw=2))  # the roof's lip
    out.append(rect(8, 58, 272, 30, "#000000", stroke=None, opacity=0.3))  # its shadow
    out.append(rect(250, 210, 30, 60, P["wood1"], sw=2, rx=4) + line([(250, 226), (280, 226)], INK, 2) + line([(250, 254), (280, 254)], INK, 2))
    out.append(rect(16, 262, 80, 10, "#5c5c68", sw=1.5))  # the step
    out.append(rect(200, 110, 26, 16, "#d8d2c0", sw=1, transform="rotate(-3 213 118)"))  # a notice, long unread
    out.append(line([(204, 116), (222, 115)], "#6a6660", 1.2) + line([(204, 120), (218, 119)], "#6a6660", 1.2))
    return "".join(out)


BAG = 56  # a school bag's frame: 0.7 units, hung from the fence rail by its strap


def backpack(col, seed, wet=False, small=False):
    """A child's backpack hanging by its loop: a rounded body, a front pocket with its zip, the
    shoulder straps falling either side; the rain darkens its lower half."""
    rng = Rng(seed)
    dark, light = shade(col, 0.68), shade(col, 1.18)
    s = 0.86 if small else 1.0
    w, h = 34 * s, 38 * s
    x0, y0 = (BAG - w) / 2, 11
    out = [path(f"M{f(BAG / 2 - 5)},{f(y0 + 2)} q5,-10 10,0", stroke=INK, sw=4.2) + path(f"M{f(BAG / 2 - 5)},{f(y0 + 2)} q5,-10 10,0", stroke=dark, sw=2.4)]
    for side in (-1, 1):  # the straps behind, hanging loose
        sx = BAG / 2 + side * w * 0.36
        out.append(limb([(sx, y0 + 4), (sx + side * 3, y0 + h * 0.6), (sx + side * 1.5, y0 + h + 3)], dark, 3.2, ow=1.2))
    out.append(rect(x0, y0, w, h, col, sw=1.8, rx=10 * s))
    out.append(rect(x0 + w * 0.62, y0 + 3, w * 0.3, h - 8, light, stroke=None, rx=6 * s, opacity=0.35))
    out.append(path(f"M{f(x0 + 4)},{f(y0 + 9)} Q{f(BAG / 2)},{f(y0 + 2)} {f(x0 + w - 4)},{f(y0 + 9)}", stroke=dark, sw=1.4))  # the top zip
    px, py, pw, ph = x0 + w * 0.16, y0 + h * 0.5, w * 0.68, h * 0.4
    out.append(rect(px, py, pw, ph, shade(col, 0.86), sw=1.5, rx=5 * s))
    out.append(line([(px + 3, py + 4), (px + pw - 3, py + 4)], dark, 1.3))
    out.append(circle(px + pw - 5, py + 4, 1.4, P["grey3"], sw=0.6))  # the zip's pull
    if wet:
        out.append(path(f"M{f(x0 + 1)},{f(y0 + h * 0.45)} Q{f(BAG / 2)},{f(y0 + h * 0.58)} {f(x0 + w - 1)},{f(y0 + h * 0.4)} "
                        f"V{f(y0 + h - 8)} Q{f(x0 + w - 1)},{f(y0 + h)} {f(x0 + w - 9)},{f(y0 + h)} H{f(x0 + 9)} Q{f(x0 + 1)},{f(y0 + h)} {f(x0 + 1)},{f(y0 + h - 8)} Z",
                        fill="#0a0c18", stroke=None, opacity=0.3))
        for _ in range(3):
            dx = rng.uniform(x0 + 6, x0 + w - 6)
            out.append(ellipse(dx, y0 + h + rng.uniform(3, 7), 1.1, 1.8, "#aab8e0", stroke=None, opacity=0.7))
    return out, (x0, y0, w, h)


def bag_daniel():
    """Daniel's blue backpack, soaked through and faded, the paper tag with his name on its cord."""
    out, (x0, y0, w, h) = backpack("#3e5684", 512, wet=True)
    out.append(line([(x0 + 5, y0 + 8), (x0 + 2, y0 + 20)], "#8a8a7a", 0.9))
    out.append(rect(x0 - 5, y0 + 19, 11, 8, "#d8d2b8", sw=1, rx=1, transform=f"rotate(12 {f(x0)} {f(y0 + 23)})"))
    out.append(line([(x0 - 3, y0 + 22), (x0 + 3, y0 + 23.5)], "#4a4a5a", 0.8) + line([(x0 - 3, y0 + 24.5), (x0 + 1, y0 + 25.5)], "#4a4a5a", 0.8))
    return "".join(out)


def bag_lucia():
    """Lucía's small yellow bag, for a little girl, with a cat on its key ring."""
    out, (x0, y0, w, h) = backpack("#c9a23e", 513, small=True)
    cx, cy = x0 + w - 2, y0 + 14
    out.append(line([(cx - 3, cy - 6), (cx, cy)], P["grey3"], 1))
    out.append(circle(cx - 3, cy - 6, 1.8, "none", stroke=P["grey3"], sw=0.9))
    out.append(poly([(cx - 3.6, cy + 1), (cx - 2.6, cy - 3), (cx - 0.8, cy + 0.2), (cx + 0.8, cy + 0.2), (cx + 2.6, cy - 3), (cx + 3.6, cy + 1)], P["grey1"], sw=0.8))
    out.append(circle(cx, cy + 3.2, 3.8, P["grey1"], sw=0.9))
    out.append(circle(cx - 1.4, cy + 2.8, 0.7, P["lamp"], stroke=None) + circle(cx + 1.4, cy + 2.8, 0.7, P["lamp"], stroke=None))
    return "".join(out)


def bag_ines():
    """Inés's leather satchel from 1973: a flap with two buckled straps, the handle on top, the
    leather cracked and gone dark at the seams."""
    col = "#80573a"
    dark, light = shade(col, 0.62), shade(col, 1.25)
    x0, y0, w, h = 9, 18, 38, 30
    out = [path("M18,19 Q28,4 38,19", stroke=INK, sw=4.4) + path("M18,19 Q28,4 38,19", stroke=dark, sw=2.6)]  # the handle
    out.append(rect(x0, y0, w, h, col, sw=1.8, rx=3))
    out.append(rect(x0 + 2, y0 + h - 5, w - 4, 3, dark, stroke=None, opacity=0.6))
    out.append(path(f"M{x0 - 1},{y0} H{x0 + w + 1} V{y0 + 17} Q{x0 + w / 2},{y0 + 21} {x0 - 1},{y0 + 17} Z", fill=shade(col, 1.08), sw=1.8))  # the flap
    out.append(path(f"M{x0 + 2},{y0 + 3} H{x0 + w - 2}", stroke=light, sw=1, opacity=0.5))
    for bx in (x0 + 9, x0 + w - 13):  # the straps and their buckles
        out.append(rect(bx, y0 + 8, 4, 18, dark, sw=1))
        out.append(rect(bx - 1.5, y0 + 15, 7, 5.5, "none", stroke=P["amber"], sw=1.3))
    for px, py, d in ((14, 38, "l4,2 l2,-1"), (36, 30, "l-3,3 l1,3"), (26, 44, "l5,-1")):  # cracks in the old leather
        out.append(path(f"M{px},{py} {d}", stroke=dark, sw=0.8))
    out.append(path("M10,46 q-2,2 -1,5", stroke="#0a0c18", sw=1.2, opacity=0.6))  # water running off
    return "".join(out)


def bag_nancy():
    """Nancy's green backpack, a strawberry pinned on it, her drawing poking out of the pocket."""
    out, (x0, y0, w, h) = backpack("#4f7448", 514, wet=True)
    px, py = x0 + w * 0.16, y0 + h * 0.5
    out.insert(len(out) - 4, poly([(px + 6, py + 2), (px + 8, py - 6), (px + 18, py - 5), (px + 17, py + 2)], "#e6e2d0", sw=0.9))
    out.insert(len(out) - 4, path(f"M{f(px + 10)},{f(py - 3)} q2,-2 4,0", stroke="#3a4a7a", sw=0.8))
    sx, sy = x0 + 8, y0 + 14
    out.append(path(f"M{f(sx)},{f(sy - 3)} q4,0 3.6,3.4 q-0.6,3.6 -3.6,4.6 q-3,-1 -3.6,-4.6 q-0.4,-3.4 3.6,-3.4 z", fill=P["red"], sw=0.9))
    out.append(path(f"M{f(sx - 2)},{f(sy - 3.4)} l2,-1.6 l2,1.6", stroke=P["green2"], sw=1.2))
    out.append(circle(sx - 1, sy, 0.45, P["glow"], stroke=None) + circle(sx + 1.2, sy + 1.6, 0.45, P["glow"], stroke=None))
    return "".join(out)


def bag_will():
    """Will's own satchel, the one he wears in the boy's bag frames: khaki canvas, one strap."""
    col = "#8a8060"
    dark = shade(col, 0.68)
    x0, y0, w, h = 10, 22, 36, 28
    out = [path("M14,24 Q28,-2 42,24", stroke=INK, sw=4.4) + path("M14,24 Q28,-2 42,24", stroke=dark, sw=2.6)]
    out.append(rect(x0, y0, w, h, col, sw=1.8, rx=3))
    out.append(path(f"M{x0 - 1},{y0} H{x0 + w + 1} V{y0 + 14} Q{x0 + w / 2},{y0 + 18} {x0 - 1},{y0 + 14} Z", fill=shade(col, 0.88), sw=1.8))
    out.append(circle(28, y0 + 13, 1.8, P["lamp"], sw=0.8))
    out.append(rect(x0 + 4, y0 + 20, 10, 4, "#e6e2d0", sw=0.8, rx=1))  # a name label
    return "".join(out)


def street_drain():
    """The storm drain in the curb at the street's corner, 96 x 24: a concrete lip, the iron grate
    over a black mouth, a trickle running in, and deep inside, barely, a wet glint."""
    out = [rect(0, 6, 96, 18, "#3a3a44", sw=1.5, rx=2)]
    out.append(rect(0, 4, 96, 5, "#5c5c68", sw=1.5, rx=1.5))  # the kerb's top
    out.append(rect(8, 10, 80, 12, "#050408", sw=1.5, rx=1))
    out.append(ellipse(60, 17, 3, 1.4, "#8aa0c8", stroke=None, opacity=0.35))  # something wet, looking out
    for k in range(11):
        out.append(rect(10 + k * 7.2, 10, 2.8, 12, "#4a4a54", sw=0.7))
    out.append(rect(8, 15, 80, 2, "#4a4a54", stroke=None))
    out.append(line([(2, 4.8), (94, 4.8)], "#8a8a96", 1, opacity=0.6))
    out.append(path("M0,23 q20,-2 40,0 t40,0 t16,0", stroke="#6b7898", sw=1, opacity=0.5))  # the gutter's water
    out.append(path("M30,9 q2,2 1,5 M70,9 q-1,3 1,5", stroke="#8aa0c8", sw=0.8, opacity=0.5))
    return "".join(out)


def build():
    strip("props", "poster_missing", (36, 48), [("missing", poster(0)), ("rain-soaked", poster(1))], defs=POSTER_DEFS,
          flags="dry 0, rain-soaked 1", serves="Nancy's \"missing\" poster on the school fence (Scena_4y5 Carteles); sprite size [0.45, 0.6]")
    single("props", "poster_torn", (40, 18), torn_poster(), serves="the poster Chuk tore down, in the mud (Scena_4y5 CartelRoto); sprite size [0.5, 0.225]")
    single("props", "yard_drain", (88, 16), yard_drain(), serves="the yard drain's grate in the curb (Scena_4y5 Desague); sprite size [1.1, 0.2]")
    single("props", "marble", (16, 16), marble(), defs=MARBLE_DEFS, serves="Ghosty's glass marble on the grate (Scena_4y5 Canica); sprite size [0.16, 0.16]")
    single("props", "storm_drain", (240, 200), storm_drain(), defs=DRAIN_DEFS,
           serves="the great storm drain in the park's bank, its grate broken (Scena_6 Desague); sprite size [3, 2.5]")
    single("props", "park_gate", (240, 240), park_gate(), defs=GATE_DEFS,
           serves="the park's gate, one wing open into the fog (Scena_5_17 PuertaParque); sprite size [3, 3]")
    single("props", "hut_wall", (288, 272), hut_wall(),
           serves="the park keeper's hut: the wall and roof behind its door and window props (Scena_6 Caseta); sprite size [3.6, 3.4]")
    strip("props", "school_bags", (BAG, BAG), [("Daniel", bag_daniel()), ("Lucía", bag_lucia()), ("Inés", bag_ines()), ("Nancy", bag_nancy()), ("Will", bag_will())],
          flags="one frame a bag: 0 Daniel's, 1 Lucía's, 2 Inés's, 3 Nancy's, 4 Will's",
          serves="the four school bags on the fence (Scena_5_12 MochilaDaniel, MochilaLucia, MochilaInes, MochilaNancy) and Will's on his chair (Scena_2 MochilaDibujo); sprite size [0.7, 0.7]")
    single("props", "street_drain", (96, 24), street_drain(),
           serves="the storm drain in the kerb where the eye lives (Scena_1 and EntreScena_1y2 Sumidero); sprite size [1.2, 0.3]")
