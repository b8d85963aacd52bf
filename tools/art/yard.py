"""Props of the school yard, the street's end and the park: Nancy's posters, the yard drain and
Ghosty's marble (Scena_4y5), the park gate (Scena_5_17), the great storm drain and the keeper's
hut (Scena_6)."""

from svg import INK, P, Rng, circle, ellipse, group, lin_grad, path, poly, rad_grad, rect, shade, f, line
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
