"""Places in three depths: far (what lies behind), middle (the place itself), near (what stands in
front of the boy). Every layer tiles left to right; the feet line is 360 px down a 480 px layer.
"""

import math

from svg import INK, P, Rng, circle, ellipse, group, lin_grad, path, poly, rad_grad, rect, shade, f, line
from sheets import single

H = 480
FLOOR = 360
FAR_W, MID_W, NEAR_W = 1600, 2400, 2400


def wrapped(body, w):
    """The layer drawn again one width to each side: whatever overhangs an edge comes back in at
    the other, so the picture tiles without a seam."""
    return group([body]) + group([body], transform=f"translate({-w},0)") + group([body], transform=f"translate({w},0)")


def sky(w, top, bottom, gid):
    return rect(0, 0, w, H, f"url(#{gid})", stroke=None), lin_grad(gid, [(0, top), (1, bottom)])


def stars(w, rng, n, ymax=300):
    out = []
    for _ in range(n):
        x, y = rng.uniform(4, w - 4), rng.uniform(4, ymax)
        r = rng.uniform(0.5, 1.6)
        out.append(circle(x, y, r, "#e8e6f0", stroke=None, opacity=f(rng.uniform(0.3, 0.9))))
    return "".join(out)


def moon(x, y, r=28):
    return (circle(x, y, r * 3, P["moon"], stroke=None, opacity=0.06) + circle(x, y, r * 1.7, P["moon"], stroke=None, opacity=0.08) +
            circle(x, y, r, P["moon"], stroke=None) + circle(x - r * 0.3, y - r * 0.2, r * 0.18, "#c8cab8", stroke=None) +
            circle(x + r * 0.35, y + r * 0.25, r * 0.12, "#c8cab8", stroke=None))


def skyline(w, rng, base, hmin, hmax, col, lit=0.15, wmin=40, wmax=110):
    """Rows of houses and blocks; a few windows lit warm."""
    out, x = [], 0.0
    while x < w:
        bw = rng.uniform(wmin, wmax)
        bw = min(bw, w - x) if w - x > wmin * 0.5 else w - x
        bh = rng.uniform(hmin, hmax)
        roof = rng.choice(["flat", "gable", "flat"])
        if roof == "gable":
            out.append(poly([(x, base), (x, base - bh), (x + bw / 2, base - bh - bw * 0.35), (x + bw, base - bh), (x + bw, base)], col, stroke=None))
        else:
            out.append(rect(x, base - bh, bw + 0.5, bh, col, stroke=None))
        for wy in range(int(base - bh + 10), int(base - 10), 16):
            for wx in range(int(x + 6), int(x + bw - 8), 14):
                if rng.next() < lit:
                    out.append(rect(wx, wy, 6, 8, P["lamp"], stroke=None, opacity=f(rng.uniform(0.5, 0.95))))
        x += bw
    return "".join(out)


def trees(w, rng, base, n, col, hmin=80, hmax=160, bare=False):
    out = []
    for k in range(n):
        x = (k + rng.uniform(0.1, 0.9)) * w / n
        h = rng.uniform(hmin, hmax)
        tw = h * 0.07
        out.append(poly([(x - tw, base), (x - tw * 0.5, base - h * 0.6), (x + tw * 0.5, base - h * 0.6), (x + tw, base)], col, stroke=None))
        if bare:
            for b in range(5):
                a = rng.uniform(-60, 60)
                L = h * rng.uniform(0.2, 0.4)
                y0 = base - h * rng.uniform(0.4, 0.65)
                out.append(line([(x, y0), (x + L * math.sin(math.radians(a)), y0 - L * math.cos(math.radians(a)))], col, tw * 0.4))
        else:
            for b in range(4):
                out.append(circle(x + rng.uniform(-h * 0.18, h * 0.18), base - h * rng.uniform(0.6, 0.95), h * rng.uniform(0.16, 0.26), col, stroke=None))
    return "".join(out)


# The lamps and windows each place's middle layer draws, in layer pixels, so its piece can put a
# Light where the picture shows one: {place: [(x, y, kind), ...]}.
LIGHTS = {}
CURRENT = [None]


def light(x, y, kind):
    if CURRENT[0]:
        LIGHTS.setdefault(CURRENT[0], []).append((x, y, kind))


def glow(x, y, rx, ry, col=None, op=0.35, gid="glow"):
    return ellipse(x, y, rx, ry, f"url(#{gid})", stroke=None, opacity=f(op))


GLOW_DEFS = (rad_grad("glow", [(0, P["glow"], 0.9), (0.4, P["lamp"], 0.35), (1, P["lamp"], 0)]) +
             rad_grad("coldglow", [(0, "#c8d8f0", 0.6), (1, "#8aa0c8", 0)]) +
             rad_grad("redglow", [(0, "#ff7a4a", 0.8), (0.5, P["red"], 0.3), (1, P["blood"], 0)]))


# --- interior toolkit -----------------------------------------------------------------------

def wall_with_holes(w, holes, gid):
    d = f"M0,0 H{w} V{FLOOR} H0 Z " + " ".join(f"M{f(x)},{f(y)} h{f(ww)} v{f(hh)} h{f(-ww)} Z" for x, y, ww, hh in holes)
    return f'<clipPath id="{gid}"><path d="{d}" clip-rule="evenodd"/></clipPath>', d


def wallpaper(w, kind, base, rng):
    out = [rect(0, 0, w, FLOOR, base, stroke=None)]
    light, dark = shade(base, 1.12), shade(base, 0.82)
    if kind == "stripes":
        for x in range(0, w, 40):
            out.append(rect(x, 0, 14, FLOOR, dark, stroke=None))
            out.append(rect(x + 24, 0, 3, FLOOR, light, stroke=None, opacity=0.6))
    elif kind == "diamonds":
        for y in range(0, FLOOR, 48):
            for x in range(0, w, 48):
                ox = 24 if (y // 48) % 2 else 0
                out.append(poly([(x + ox, y + 14), (x + ox + 8, y + 24), (x + ox, y + 34), (x + ox - 8, y + 24)], dark, stroke=None))
    elif kind == "tiles":
        for y in range(0, FLOOR, 32):
            out.append(rect(0, y, w, 1.5, dark, stroke=None))
        for y in range(0, FLOOR, 32):
            for x in range(0 if (y // 32) % 2 == 0 else 16, w, 32):
                out.append(rect(x, y, 1.5, 32, dark, stroke=None))
    elif kind == "bricks":
        for y in range(0, FLOOR, 24):
            out.append(rect(0, y, w, 2, dark, stroke=None))
            for x in range(0 if (y // 24) % 2 == 0 else 30, w, 60):
                out.append(rect(x, y, 2, 24, dark, stroke=None))
                if rng.next() < 0.12:
                    out.append(rect(x + 3, y + 3, 54, 18, shade(base, rng.uniform(0.75, 1.1)), stroke=None))
    elif kind == "plain":
        for k in range(int(w / 90)):
            out.append(rect(rng.uniform(0, w), rng.uniform(0, FLOOR), rng.uniform(20, 90), rng.uniform(10, 50), dark, stroke=None, opacity=0.25))
    return "".join(out)


def wainscot(w, top, col):
    out = [rect(0, top, w, FLOOR - top, col, stroke=None), rect(0, top - 4, w, 6, shade(col, 1.2), stroke=None)]
    for x in range(10, w, 80):
        out.append(rect(x, top + 12, 60, FLOOR - top - 24, "none", stroke=shade(col, 0.75), sw=2))
    return "".join(out)


def floor(w, kind, col):
    out = [rect(0, FLOOR, w, H - FLOOR, col, stroke=None)]
    dark = shade(col, 0.75)
    if kind == "boards":
        for k, y in enumerate((FLOOR + 14, FLOOR + 34, FLOOR + 62, FLOOR + 100)):
            out.append(rect(0, y, w, 2, dark, stroke=None))
        for y0, y1, step in ((FLOOR, FLOOR + 14, 120), (FLOOR + 14, FLOOR + 34, 150), (FLOOR + 34, FLOOR + 62, 190), (FLOOR + 62, FLOOR + 100, 240)):
            for x in range(int(step * 0.3 * (y0 % 3)), w, step):
                out.append(rect(x, y0, 2, y1 - y0, dark, stroke=None))
    elif kind == "tiles":
        for y in (FLOOR + 12, FLOOR + 30, FLOOR + 56, FLOOR + 92):
            out.append(rect(0, y, w, 2, dark, stroke=None))
        for x in range(0, w, 40):
            out.append(line([(x, FLOOR), (x + (x % 800 - 400) * 0.25, H)], dark, 1.5))
    elif kind == "carpet":
        out.append(rect(0, FLOOR + 8, w, H - FLOOR - 8, shade(col, 1.1), stroke=None))
        for x in range(0, w, 24):
            out.append(rect(x, FLOOR + 16, 12, 4, dark, stroke=None, opacity=0.5))
    elif kind == "concrete":
        for x in range(0, w, 160):
            out.append(line([(x, FLOOR), (x + 30, H)], dark, 1.5))
        out.append(rect(0, FLOOR + 40, w, 1.5, dark, stroke=None))
    # the floor meets the wall in shadow
    out.append(rect(0, FLOOR, w, 10, "#000000", stroke=None, opacity=0.35))
    return "".join(out)


def skirting(w, col):
    return rect(0, FLOOR - 14, w, 14, col, stroke=None) + rect(0, FLOOR - 14, w, 2, shade(col, 1.3), stroke=None)


def window_frame(x, y, ww, hh, col=P["wood0"], curtain=None):
    out = [rect(x - 6, y - 6, ww + 12, hh + 12, "none", stroke=col, sw=10),
           rect(x - 6, y - 6, ww + 12, hh + 12, "none", stroke=INK, sw=1.5),
           rect(x + ww / 2 - 3, y, 6, hh, col, sw=1.2), rect(x, y + hh / 2 - 3, ww, 6, col, sw=1.2),
           rect(x - 14, y + hh + 4, ww + 28, 8, shade(col, 1.2), sw=1.5)]
    if curtain:
        for side in (-1, 1):
            cx = x - 14 if side < 0 else x + ww - 14
            out.append(path(f"M{f(cx)},{f(y - 14)} h28 q-8,{f(hh * 0.5)} 4,{f(hh + 20)} h-32 q10,{f(-hh * 0.5)} 0,{f(-hh - 20)} z", fill=curtain, sw=1.5))
        out.append(rect(x - 24, y - 18, ww + 48, 6, P["wood0"], sw=1.2))
    return "".join(out)


def moonlight(x, y, ww, hh):
    """The moon's light falling from a window onto the floor."""
    return poly([(x, y + hh), (x + ww, y + hh), (x + ww + 80, FLOOR + 60), (x + 40, FLOOR + 60)], "#aab8e0", stroke=None, opacity=0.08)


def sunlight(x, y, ww, hh):
    """The morning sun falling from a window across the floor, warm and wide."""
    return poly([(x, y + hh), (x + ww, y + hh), (x + ww + 120, FLOOR + 80), (x + 60, FLOOR + 80)], "#fff0c0", stroke=None, opacity=0.22)


def dawnlight(x, y, ww, hh):
    """The first light of the morning falling from a window, low and warm, onto the floor."""
    return poly([(x, y + hh), (x + ww, y + hh), (x + ww + 100, FLOOR + 70), (x + 50, FLOOR + 70)], "#ffcf90", stroke=None, opacity=0.16)


def frame_pic(x, y, w, h, rng):
    out = [rect(x, y, w, h, P["wood1"], sw=1.5), rect(x + 5, y + 5, w - 10, h - 10, shade(P["blue1"], rng.uniform(0.7, 1.1)), sw=1)]
    out.append(circle(x + w * 0.5, y + h * 0.45, min(w, h) * 0.16, shade(P["grey3"], 0.9), stroke=None))
    out.append(rect(x + w * 0.3, y + h * 0.6, w * 0.4, h * 0.25, shade(P["grey2"], 0.9), stroke=None, rx=3))
    return "".join(out)


def door_frame(x, w=72, h=150, col=P["wood1"], open_=False):
    y = FLOOR - h
    out = [rect(x - 8, y - 8, w + 16, h + 8, shade(col, 0.8), sw=1.5)]
    out.append(rect(x, y, w, h, "#0a0810" if open_ else col, sw=1.5))
    if not open_:
        out.append(rect(x + 10, y + 12, w - 20, h * 0.35, "none", stroke=shade(col, 0.7), sw=2))
        out.append(rect(x + 10, y + h * 0.55, w - 20, h * 0.35, "none", stroke=shade(col, 0.7), sw=2))
        out.append(circle(x + w - 12, y + h * 0.52, 4, P["lamp"], sw=1))
    return "".join(out)


def lamp_wall(x, y):
    light(x, y + 4, "lamp")
    return (glow(x, y + 10, 120, 90, op=0.5) + rect(x - 3, y - 16, 6, 14, P["grey1"], sw=1) +
            path(f"M{x - 14},{y + 8} L{x - 8},{y - 4} L{x + 8},{y - 4} L{x + 14},{y + 8} Z", fill=P["lamp"], sw=1.5))


def lamp_ceiling(x, y=0, cord=60):
    light(x, y + cord + 18, "lamp")
    return (glow(x, y + cord + 40, 180, 150, op=0.45) + rect(x - 1, y, 2, cord, INK, stroke=None) +
            path(f"M{x - 22},{y + cord + 18} Q{x},{y + cord - 6} {x + 22},{y + cord + 18} Z", fill=P["grey1"], sw=1.5) +
            ellipse(x, y + cord + 18, 8, 4, P["glow"], stroke=None))


def clock(x, y):
    return (circle(x, y, 16, P["pale"], sw=2) + line([(x, y), (x, y - 11)], INK, 2) + line([(x, y), (x + 8, y + 3)], INK, 2))


def shelf(x, y, w, rng):
    out = [rect(x, y, w, 6, P["wood1"], sw=1.2)]
    bx = x + 4
    while bx < x + w - 10:
        bw = rng.uniform(6, 12)
        bh = rng.uniform(18, 30)
        out.append(rect(bx, y - bh, bw, bh, rng.choice([P["blood"], P["blue2"], P["green1"], P["violet2"], P["wood2"]]), sw=1))
        bx += bw + 1
    return "".join(out)


def interior(name, wall_kind, wall_col, floor_kind, floor_col, windows, decor, wains=None, lamps=(), far_kind="houses",
             curtain=None, seed=1, skirt=None, note="", near="room", day=False, dawn=False):
    """A room: the night outside (far), the room with its windows open on it (middle), the dark
    furniture edges between the boy and the camera (near). With `day`, a sunny morning outside
    and the sun falling in through the windows instead of the moon; with `dawn`, the room as it is
    at night with the first light of an early morning at its windows."""
    rng = Rng(seed)
    # far: what the windows show
    if day:
        far_items, defs = sunny_day_view(FAR_W, Rng(seed + 7))
    elif dawn:
        far_items, defs = dawn_view(FAR_W, Rng(seed + 7))
    else:
        far_items, defs = night_view(FAR_W, far_kind, Rng(seed + 7))
    single("places", f"{name}_far", (FAR_W, H), wrapped(far_items, FAR_W), defs=defs,
           serves=f"{note}: far layer, seen through the windows (parallax about 0.3)")
    # middle: the room, one 800 px module three times with its own furniture
    CURRENT[0] = name
    holes = []
    for m in range(3):
        for wx in windows:
            holes.append((m * 800 + wx, 80, 110, 130))
    clip, d = wall_with_holes(MID_W, holes, f"wall_{name}")
    items = [group([wallpaper(MID_W, wall_kind, wall_col, rng)] + ([wainscot(MID_W, 240, wains)] if wains else []),
                   clip_path=f"url(#wall_{name})")]
    items.append(path(d, fill="none", stroke=INK, sw=1, opacity=0.4))
    for m in range(3):
        ox = m * 800
        for wx in windows:
            if day:
                items.append(sunlight(ox + wx, 80, 110, 130))
                light(ox + wx + 55, 145, "sun")
            elif dawn:
                items.append(dawnlight(ox + wx, 80, 110, 130))
                light(ox + wx + 55, 145, "dawn")
            else:
                items.append(moonlight(ox + wx, 80, 110, 130))
                light(ox + wx + 55, 145, "moon")
            items.append(window_frame(ox + wx, 80, 110, 130, curtain=curtain))
        for item in decor:
            items.append(item(ox, rng, m))
        for lx in lamps:
            items.append(lamp_ceiling(ox + lx))
    items.append(skirting(MID_W, skirt or shade(wall_col, 0.6)))
    items.append(floor(MID_W, floor_kind, floor_col))
    items.append(rect(0, 0, MID_W, 14, "#000000", stroke=None, opacity=0.4))
    CURRENT[0] = None
    single("places", f"{name}_mid", (MID_W, H), "".join(items), defs=clip + GLOW_DEFS,
           serves=f"{note}: middle layer, the room itself (parallax 1, moves with the world; windows are see-through)")
    near_layer(name, near, Rng(seed + 3), note)


def night_view(w, kind, rng):
    body, defs = sky(w, "#0b0a1c", "#2a2547", "sky")
    items = [body, stars(w, rng, 90)]
    items.append(moon(560, 90))
    if kind == "houses":
        items.append(skyline(w, rng, 330, 60, 140, "#1a1730", lit=0.08))
        items.append(trees(w, rng, 360, 14, "#120f22", 120, 200, bare=True))
    elif kind == "city":
        items.append(skyline(w, rng, 300, 120, 240, "#1c1a33", lit=0.12, wmin=50, wmax=130))
        items.append(skyline(w, rng, 360, 60, 140, "#141226", lit=0.18))
    elif kind == "trees":
        items.append(trees(w, rng, 330, 20, "#1c1a33", 160, 260))
        items.append(trees(w, rng, 380, 26, "#110f20", 120, 220, bare=True))
    elif kind == "dark":
        items = [rect(0, 0, w, H, "#0a0912", stroke=None)]
        for _ in range(30):
            items.append(ellipse(rng.uniform(0, w), rng.uniform(0, H), rng.uniform(40, 160), rng.uniform(20, 80), "#16142a", stroke=None, opacity=0.5))
    items.append(rect(0, 0, w, H, "url(#mist)", stroke=None))
    defs += lin_grad("mist", [(0, "#000000", 0), (0.6, "#4a5878", 0.0), (0.85, "#6b7898", 0.18), (1, "#2a2547", 0.3)])
    return "".join(items), defs


def sunny_day_view(w, rng, kind="houses"):
    """What a window shows on a clear morning: a pale blue sky with a few clouds, the sun, the
    neighbours' roofs and trees in full daylight. With kind "trees", the far side of the park:
    the town's roofs low behind two rows of trees in leaf, and a meadow."""
    body, defs = sky(w, "#8ec0ec", "#d8ecf8", "sunsky")
    items = [body, circle(1180, 70, 90, "#fff6d0", stroke=None, opacity=0.25), circle(1180, 70, 36, "#fff2b8", stroke=None)]
    for _ in range(10):  # fair-weather clouds
        cx, cy = rng.uniform(0, w), rng.uniform(30, 150)
        for k in range(3):
            items.append(ellipse(cx + k * 34 - 34, cy - (k == 1) * 12, rng.uniform(30, 50), rng.uniform(14, 22), "#ffffff", stroke=None, opacity=0.85))
    if kind == "trees":
        items.append(skyline(w, rng, 300, 30, 80, "#a8a0b0", lit=0.0, wmin=50, wmax=130))  # the town, pale in the distance
        items.append(trees(w, rng, 330, 20, "#8ab47a", 90, 160))
        items.append(trees(w, rng, 380, 26, "#5e9050", 80, 150))
        items.append(rect(0, 370, w, H - 370, "#86b060", stroke=None))
        return "".join(items), defs
    items.append(skyline(w, rng, 330, 60, 140, "#b08a78", lit=0.0))
    items.append(trees(w, rng, 360, 14, "#5a8a4e", 120, 200))
    items.append(rect(0, 330, w, H - 330, "#7a9a5a", stroke=None))
    return "".join(items), defs


def dawn_view(w, rng):
    """What a window shows early on a clear morning: the sky pale blue above and warm gold low
    down, where the sun has just come up over the neighbours' roofs; the roofs and trees soft
    in the morning haze, no windows lit and no stars."""
    defs = lin_grad("dawnsky", [(0, "#7fa6d6"), (0.22, "#d4c4d8"), (0.4, "#ffcf9e"), (1, "#ffb870")])
    items = [rect(0, 0, w, H, "url(#dawnsky)", stroke=None)]
    for sx in (380, 1180):  # the sun low over the roofs, twice so the window finds it
        items.append(circle(sx, 180, 130, "#ffe6b0", stroke=None, opacity=0.45))
        items.append(circle(sx, 180, 32, "#fff6dc", stroke=None))
    for _ in range(9):  # thin clouds lit pink from below
        cx, cy = rng.uniform(0, w), rng.uniform(40, 150)
        items.append(ellipse(cx, cy, rng.uniform(50, 110), rng.uniform(5, 10), "#f6c8c0", stroke=None, opacity=0.7))
    items.append(skyline(w, rng, 330, 60, 140, "#8a8498", lit=0.0))
    items.append(trees(w, rng, 360, 14, "#6e7a74", 120, 200))
    items.append(rect(0, 330, w, H - 330, "#74786c", stroke=None))
    items.append(rect(0, 0, w, H, "url(#dawnmist)", stroke=None))
    defs += lin_grad("dawnmist", [(0, "#fff0e0", 0), (0.6, "#fff0e0", 0.0), (0.8, "#ffe8d0", 0.3), (1, "#f0e0d0", 0.4)])
    return "".join(items), defs


def rainy_day_view(w, rng):
    """What a window shows on a grey rainy morning: a low sky of cloud, the town's roofs pale in
    the wet air, no lamps lit, the rain drawn as fine slanted streaks."""
    body, defs = sky(w, "#5a6272", "#8c93a0", "daysky")
    items = [body]
    for _ in range(22):  # the cloud's folds
        items.append(ellipse(rng.uniform(0, w), rng.uniform(10, 170), rng.uniform(80, 220), rng.uniform(18, 40), "#6c7382", stroke=None, opacity=f(rng.uniform(0.35, 0.7))))
    # low, so the roofs show in the lower half of a classroom's windows
    items.append(skyline(w, rng, 220, 20, 70, "#6a7280", lit=0.0, wmin=50, wmax=130))
    items.append(trees(w, rng, 240, 12, "#58606c", 50, 90))
    items.append(skyline(w, rng, 300, 50, 110, "#4e5564", lit=0.0))
    items.append(rect(0, 296, w, H - 296, "#464c58", stroke=None))
    for _ in range(160):
        x, y = rng.uniform(0, w), rng.uniform(0, H)
        items.append(line([(x, y), (x - 5, y + 22)], "#b8c0cc", 1, opacity=f(rng.uniform(0.2, 0.45))))
    items.append(rect(0, 0, w, H, "url(#daymist)", stroke=None))
    defs += lin_grad("daymist", [(0, "#9aa2ae", 0), (0.6, "#9aa2ae", 0.15), (1, "#9aa2ae", 0.45)])
    return "".join(items), defs


# The near layers leave the band between these two rows clear: it is where the boy and the one he
# talks to stand (their heads from about 230 px down, their feet on the feet line at 360).
NEAR_TOP, NEAR_BOTTOM = 170, 392


def near_layer(name, kind, rng, note, col="#0a0c10"):
    """Dark shapes in front of the boy, at the bottom and the top edges; the middle stays clear.
    `col` is the plants' colour (in shadow at night, a deep green by day)."""
    items = []
    for m in range(3):
        ox = m * 800
        x = ox + rng.uniform(60, 300)
        if kind == "room":
            # a chair back and the edge of a table in the dark
            items.append(path(f"M{f(x)},{H} v-110 q0,-12 12,-12 h40 q12,0 12,12 v110 z", fill="#0c0a14", stroke=None))
            items.append(rect(x + 10, H - 96, 44, 6, "#1a1626", stroke=None))
            x2 = ox + rng.uniform(480, 700)
            items.append(rect(x2, H - 70, 150, 12, "#0c0a14", stroke=None))
            items.append(rect(x2 + 10, H - 60, 10, 60, "#0c0a14", stroke=None))
            items.append(rect(x2 + 130, H - 60, 10, 60, "#0c0a14", stroke=None))
        elif kind == "beams":
            # the ceiling's beams and one pillar's edge, dark against the light of the room
            items.append(rect(ox, 0, 800, 22, "#0a0912", stroke=None))
            for bx in (ox + 120, ox + 520):
                items.append(rect(bx, 0, 60, 40, "#0a0912", stroke=None))
            # a pillar's head and foot only: whole, it would hide whoever stands behind it
            items.append(rect(ox + 770, 0, 30, NEAR_TOP, "#0a0912", stroke=None))
            items.append(rect(ox + 772, 0, 3, NEAR_TOP, "#1a1626", stroke=None))
            items.append(rect(ox + 764, NEAR_TOP - 10, 42, 10, "#0a0912", stroke=None))
            items.append(rect(ox + 766, NEAR_BOTTOM, 38, H - NEAR_BOTTOM, "#0a0912", stroke=None))
        elif kind == "plants":
            for k in range(3):
                bx = ox + rng.uniform(20, 780)
                for b in range(6):
                    a = rng.uniform(-50, 50)
                    L = rng.uniform(60, 130)
                    items.append(path(f"M{f(bx)},{H} q{f(L * 0.2 * math.sin(math.radians(a)))},{f(-L * 0.6)} {f(L * math.sin(math.radians(a)))},{f(-L)}",
                                      stroke=col, sw=rng.uniform(5, 10)))
        elif kind == "pillars":
            # the pillar's capital and its plinth, the shaft between left out
            items.append(rect(x, 0, 46, NEAR_TOP, "#0a0912", stroke=None))
            items.append(rect(x + 6, 0, 4, NEAR_TOP, "#1a1626", stroke=None))
            items.append(rect(x - 8, NEAR_TOP - 14, 62, 14, "#0a0912", stroke=None))
            items.append(rect(x - 8, NEAR_BOTTOM, 62, H - NEAR_BOTTOM, "#0a0912", stroke=None))
        elif kind == "roots":
            # roots and dripping rock hanging from the roof, stones on the ground
            for k in range(5):
                bx = ox + rng.uniform(0, 800)
                L = rng.uniform(50, NEAR_TOP - 10)
                items.append(path(f"M{f(bx - 14)},0 q{f(rng.uniform(-10, 10))},{f(L * 0.6)} 14,{f(L)} q4,{f(-L * 0.5)} 14,{f(-L)} z", fill="#0a0912", stroke=None))
            for k in range(3):
                items.append(ellipse(ox + rng.uniform(0, 800), H - 6, rng.uniform(30, 60), rng.uniform(14, H - NEAR_BOTTOM - 20), "#0a0912", stroke=None))
        elif kind == "pipes":
            # pipes along the roof with their brackets; a valve box on the ground
            items.append(rect(ox, 8, 800, 26, "#0a0912", stroke=None) + rect(ox, 14, 800, 3, "#1a1626", stroke=None))
            for bx in (ox + 140, ox + 540):
                items.append(rect(bx, 0, 18, 60, "#0a0912", stroke=None))
                items.append(path(f"M{bx + 9},34 v{f(rng.uniform(40, NEAR_TOP - 40))}", stroke="#0a0912", sw=10))
            x2 = ox + rng.uniform(300, 700)
            items.append(rect(x2, NEAR_BOTTOM + 20, 70, H - NEAR_BOTTOM - 20, "#0a0912", stroke=None))
        elif kind == "rubble":
            for k in range(4):
                bx = ox + rng.uniform(0, 760)
                items.append(ellipse(bx, H - 4, rng.uniform(30, 70), rng.uniform(14, 30), "#0a0912", stroke=None))
        elif kind == "space":
            for k in range(4):
                items.append(circle(ox + rng.uniform(0, 800), rng.uniform(0, H), rng.uniform(1.5, 3.5), "#e0e4f0", stroke=None, opacity=0.7))
                items.append(line([(ox + rng.uniform(0, 800), rng.uniform(0, H))] * 1 + [(ox + rng.uniform(0, 800), rng.uniform(0, H))], "#c8d0e0", 1, opacity=0.0))
    single("places", f"{name}_near", (NEAR_W, H), wrapped("".join(items), NEAR_W),
           serves=f"{note}: near layer, in front of everyone (parallax about 1.3; mostly transparent)")
