"""Every place of the story, drawn with the toolkit of places.py."""

import math

from svg import INK, P, Rng, circle, ellipse, group, lin_grad, path, poly, rect, shade, f, line
from sheets import single
import places as pl
from places import FLOOR, H, MID_W, FAR_W, interior, near_layer, night_view, GLOW_DEFS


# --- decorations of a room module (ox: the module's left edge) ------------------------------

def d_frames(ox, rng, m):
    return pl.frame_pic(ox + 300, 110, 54, 66, rng) + pl.frame_pic(ox + 370, 130, 40, 46, rng)


def d_bed_poster(ox, rng, m):
    return (rect(ox + 320, 100, 70, 96, P["violet1"], sw=1.5) + circle(ox + 355, 136, 16, P["lamp"], stroke=None, opacity=0.7) +
            path(f"M{ox + 330},{180} l12,-20 l10,12 l14,-26 l16,34 z", fill=P["night2"], stroke=None) +
            pl.shelf(ox + 676, 150, 110, rng))


def d_hall(ox, rng, m):
    return (pl.door_frame(ox + 330, open_=(m == 1)) + pl.frame_pic(ox + 470, 120, 46, 60, rng) +
            pl.lamp_wall(ox + 230, 150) + pl.clock(ox + 640, 120))


def d_kitchen(ox, rng, m):
    out = []
    # cupboards on the wall, a counter below with a stove
    out.append(rect(ox + 300, 60, 260, 80, P["wood1"], sw=1.5))
    for k in range(4):
        out.append(rect(ox + 306 + k * 64, 66, 58, 68, "none", stroke=shade(P["wood1"], 0.7), sw=2))
        out.append(circle(ox + 352 + k * 64, 100, 2.5, P["lamp"], stroke=None))
    out.append(rect(ox + 280, FLOOR - 110, 320, 110, P["wood1"], sw=1.5))
    out.append(rect(ox + 276, FLOOR - 116, 328, 10, P["grey2"], sw=1.5))
    for k in range(5):
        out.append(rect(ox + 286 + k * 62, FLOOR - 100, 56, 88, "none", stroke=shade(P["wood1"], 0.7), sw=2))
    out.append(rect(ox + 640, FLOOR - 210, 90, 210, "#9aa2ac", sw=1.5, rx=6))
    out.append(rect(ox + 640, FLOOR - 210, 90, 70, "#aab2bc", sw=1.5, rx=6))
    out.append(rect(ox + 712, FLOOR - 190, 5, 40, P["grey1"], stroke=None))
    out.append(rect(ox + 712, FLOOR - 120, 5, 60, P["grey1"], stroke=None))
    out.append(pl.clock(ox + 220, 90))
    return "".join(out)


def d_living(ox, rng, m):
    out = [pl.shelf(ox + 40, 140, 150, rng), pl.shelf(ox + 40, 200, 150, rng)]
    # the sofa against the wall
    sx = ox + 360
    out.append(rect(sx, FLOOR - 90, 220, 60, "#4a3a5a", sw=1.5, rx=14))
    out.append(rect(sx - 14, FLOOR - 70, 34, 66, "#3d2f4c", sw=1.5, rx=10))
    out.append(rect(sx + 200, FLOOR - 70, 34, 66, "#3d2f4c", sw=1.5, rx=10))
    out.append(rect(sx + 10, FLOOR - 46, 200, 40, "#54446a", sw=1.5, rx=8))
    out.append(rect(sx + 20, FLOOR - 6, 8, 6, INK, stroke=None) + rect(sx + 190, FLOOR - 6, 8, 6, INK, stroke=None))
    out.append(pl.frame_pic(ox + 420, 110, 90, 64, rng))
    out.append(pl.lamp_wall(ox + 640, 140))
    return "".join(out)


def d_lockers(ox, rng, m):
    out = []
    for k in range(9):
        x = ox + 40 + k * 56 + (120 if k > 4 else 0)
        col = shade(P["blue2"], 0.85 + 0.1 * ((k + m) % 2))
        out.append(rect(x, FLOOR - 190, 52, 190, col, sw=1.5))
        for s in range(4):
            out.append(rect(x + 12, FLOOR - 180 + s * 5, 28, 2, shade(col, 0.6), stroke=None))
        out.append(rect(x + 40, FLOOR - 110, 5, 16, P["grey3"], sw=0.8))
    out.append(rect(ox + 330, 120, 120, 80, "#c8c0a8", sw=1.5))  # notice board
    for k in range(4):
        out.append(rect(ox + 340 + (k % 2) * 52, 128 + (k // 2) * 36, 44, 30, rng.choice(["#e8e0c0", "#c8d8e8", "#e8c8c8"]), sw=0.8))
    out.append(pl.lamp_ceiling(ox + 400, cord=20))
    return "".join(out)


def d_classroom(ox, rng, m):
    out = []
    if m % 2 == 0:
        out.append(rect(ox + 250, 80, 320, 150, P["wood0"], sw=1.5))
        out.append(rect(ox + 260, 90, 300, 130, "#243a30", sw=1.5))
        out.append(path(f"M{ox + 280},120 q30,-14 60,0 t60,0 M{ox + 290},150 h110 M{ox + 290},170 h80 M{ox + 440},120 l30,60 l30,-60",
                        stroke="#c8d0c8", sw=2, opacity=0.8))
        out.append(rect(ox + 260, 220, 300, 6, P["wood1"], sw=1))
    else:
        out.append(pl.clock(ox + 400, 100))
        for k in range(3):
            out.append(rect(ox + 260 + k * 90, 150, 70, 50, rng.choice(["#7a6a4a", "#4a6a7a", "#6a4a5a"]), sw=1.2))
    return "".join(out)


def d_bathroom(ox, rng, m):
    out = []
    for k in range(3):
        x = ox + 280 + k * 130
        out.append(rect(x, 90, 90, 70, "#9aaab8", sw=2))  # mirrors
        out.append(path(f"M{x + 10},100 l30,30 M{x + 50},100 l20,20", stroke="#e0eaf0", sw=2, opacity=0.5))
        out.append(path(f"M{x + 10},{FLOOR - 130} h70 q0,30 -35,30 q-35,0 -35,-30 z", fill="#c8ced4", sw=1.5))
        out.append(rect(x + 40, FLOOR - 100, 10, 100, "#aab0b8", sw=1.2))
    out.append(rect(ox + 40, FLOOR - 220, 180, 220, shade(P["blue1"], 1.1), sw=1.5))
    out.append(rect(ox + 130, FLOOR - 220, 4, 220, INK, stroke=None))
    return "".join(out)


def d_hospital(ox, rng, m):
    out = [pl.door_frame(ox + 120, w=90, h=170, col="#8aa0a8")]
    out.append(rect(ox + 140, FLOOR - 150, 50, 40, "#2a3a48", sw=1.5))
    out.append(rect(ox + 360, 120, 140, 14, "#3a8a6a", sw=1))  # a green guide stripe sign
    out.append(rect(ox + 560, FLOOR - 60, 160, 14, "#5a6a78", sw=1.5))  # bench
    for x in (570, 700):
        out.append(rect(ox + x, FLOOR - 46, 8, 46, P["grey1"], sw=1))
    out.append(rect(ox, 240, 800, 6, "#3a8a6a", stroke=None, opacity=0.7))
    out.append(ellipse(ox + 400, 20, 120, 14, "#c8d8f0", stroke=None, opacity=0.5))
    return "".join(out)


def d_basement(ox, rng, m):
    out = []
    out.append(rect(ox, 50, 800, 12, "#4a4048", sw=1.5))  # pipes
    out.append(rect(ox, 74, 800, 8, "#5a4a40", sw=1.2))
    for x in (120, 500):
        out.append(rect(ox + x, 44, 14, 44, "#3a3238", sw=1.2))
    out.append(path(f"M{ox + 620},82 q4,30 0,60 q-4,20 0,40", stroke="#4a6a7a", sw=3, opacity=0.7))  # a drip trail
    out.append(rect(ox + 300, FLOOR - 120, 100, 120, P["wood0"], sw=1.5))  # crates
    out.append(path(f"M{ox + 300},{FLOOR - 120} l100,120 M{ox + 400},{FLOOR - 120} l-100,120", stroke=shade(P["wood0"], 0.7), sw=3))
    out.append(rect(ox + 410, FLOOR - 70, 70, 70, P["wood1"], sw=1.5))
    out.append(pl.lamp_ceiling(ox + 220, cord=40))
    return "".join(out)


def water(w, top, seed=5):
    """Standing water over the floor: dark, with the light's streaks on it."""
    rng = Rng(seed)
    out = [rect(0, top, w, H - top, "#1a2a3a", stroke=None, opacity=0.85), rect(0, top, w, 3, "#6a8aa8", stroke=None, opacity=0.6)]
    for _ in range(int(w / 30)):
        x, y = rng.uniform(0, w - 60), rng.uniform(top + 8, H - 6)
        out.append(rect(x, y, rng.uniform(20, 70), 1.5, "#8aa8c8", stroke=None, opacity=0.35))
    return "".join(out)


# --- outdoor places -----------------------------------------------------------------------

def street_lamp(x, ground=FLOOR, lit=True):
    """A street lamp; lit, with its glow, its pool on the ground and a Light. Unlit (by day), the
    post and the glass alone."""
    post = (rect(x - 4, ground - 200, 8, 200, P["grey0"], sw=1.5) +
            path(f"M{x},{ground - 200} q0,-20 24,-20 h6", stroke=INK, sw=6) + path(f"M{x},{ground - 200} q0,-20 24,-20 h6", stroke=P["grey0"], sw=3.5) +
            path(f"M{x + 20},{ground - 222} h22 l-4,10 h-14 z", fill=P["grey1"], sw=1.5))
    if not lit:
        return post + ellipse(x + 31, ground - 211, 8, 3, "#d8dce0", stroke=None)
    pl.light(x + 31, ground - 211, "lamp")
    return (pl.glow(x + 20, ground - 170, 160, 200, op=0.55) + post + ellipse(x + 31, ground - 211, 8, 3, P["glow"], stroke=None) +
            pl.glow(x + 31, ground + 4, 90, 14, op=0.6))


def house(x, w, h, col, rng, ground=FLOOR, door=True):
    out = [rect(x, ground - h, w, h, col, sw=1.5),
           poly([(x - 12, ground - h), (x + w / 2, ground - h - w * 0.4), (x + w + 12, ground - h)], shade(col, 0.7), sw=1.5)]
    for k in range(int(w // 70)):
        wx = x + 20 + k * 70
        lit = rng.next() < 0.4
        out.append(rect(wx, ground - h + 30, 36, 44, P["lamp"] if lit else "#141226", sw=1.5))
        if lit:
            out.append(pl.glow(wx + 18, ground - h + 52, 40, 40, op=0.5))
            pl.light(wx + 18, ground - h + 52, "window")
        out.append(rect(wx + 16, ground - h + 30, 4, 44, shade(col, 0.6), stroke=None))
    if door:
        out.append(rect(x + w - 54, ground - 80, 36, 80, P["wood0"], sw=1.5))
    return "".join(out)


def fence(w, ground, col, step=24, h=50):
    out = [rect(0, ground - h + 10, w, 6, col, stroke=None), rect(0, ground - 18, w, 6, col, stroke=None)]
    for x in range(0, w, step):
        out.append(path(f"M{x + 2},{ground} v{-h} l6,-8 l6,8 v{h} z", fill=col, stroke=INK, sw=1))
    return "".join(out)


def ground_band(w, top, col, kind="grass", rng=None):
    out = [rect(0, top, w, H - top, col, stroke=None)]
    if kind == "grass" and rng:
        for _ in range(int(w / 6)):
            x = rng.uniform(0, w)
            hgt = rng.uniform(4, 12)
            out.append(line([(x, top + 2), (x + rng.uniform(-3, 3), top - hgt)], shade(col, 1.25), 1.5))
    if kind == "street":
        out.append(rect(0, top, w, 26, P["grey1"], stroke=None))
        out.append(rect(0, top + 26, w, 4, P["grey2"], stroke=None))
        for x in range(0, w, 60):
            out.append(rect(x, top, 2, 26, P["grey0"], stroke=None))
        for x in range(20, w, 120):
            out.append(rect(x, top + 70, 60, 5, "#8a8a78", stroke=None, opacity=0.6))
    out.append(rect(0, top, w, 8, "#000000", stroke=None, opacity=0.3))
    return "".join(out)


def outdoor(name, far_kind, mid_items, near_kind, note, defs="", far_override=None, near_col="#0a0c10"):
    if far_override:
        items, d = far_override
    else:
        items, d = night_view(FAR_W, far_kind, Rng(len(name) * 13))
    single("places", f"{name}_far", (FAR_W, H), pl.wrapped(items, FAR_W), defs=d, serves=f"{note}: far layer (parallax about 0.3)")
    single("places", f"{name}_mid", (MID_W, H), pl.wrapped(mid_items, MID_W), defs=GLOW_DEFS + defs, serves=f"{note}: middle layer (parallax 1)")
    near_layer(name, near_kind, Rng(len(name) * 7), note, col=near_col)


def street():
    rng = Rng(21)
    out = []
    for m in range(3):
        ox = m * 800
        out.append(house(ox + 40, 260, 170, shade(P["blue1"], 0.9 + 0.1 * m), rng))
        out.append(house(ox + 420, 200, 200, shade(P["violet1"], 1.0 + 0.1 * m), rng))
        out.append(fence(800, FLOOR - 4, "#1a1726") if False else "")
        out.append(street_lamp(ox + 340))
        out.append(rect(ox + 660, FLOOR - 120, 6, 120, P["grey0"], sw=1) + rect(ox + 640, FLOOR - 120, 46, 30, "#2a3a5a", sw=1.5))  # a bus stop sign
    out.append(group([fence(MID_W, FLOOR - 26, "#161322", h=36)]))
    out.append(ground_band(MID_W, FLOOR, P["grey0"], "street"))
    return "".join(out)


def school_outside():
    rng = Rng(31)
    out = []
    for m in range(3):
        ox = m * 800
        out.append(rect(ox, 60, 800, FLOOR - 60, "#4a2e2e", stroke=None))
        out.append(pl.wallpaper(0, "bricks", "#4a2e2e", rng) if False else "")
        for y in range(60, FLOOR, 24):
            out.append(rect(ox, y, 800, 2, "#3a2222", stroke=None))
        for k in range(5):
            wx = ox + 40 + k * 150
            lit = (k + m) % 3 == 0
            out.append(rect(wx, 100, 90, 80, P["lamp"] if lit else "#141226", sw=2))
            out.append(rect(wx + 43, 100, 4, 80, "#2a1a1a", stroke=None) + rect(wx, 138, 90, 4, "#2a1a1a", stroke=None))
            if lit:
                out.append(pl.glow(wx + 45, 140, 90, 70, op=0.4))
                pl.light(wx + 45, 140, "window")
        if m == 1:
            out.append(rect(ox + 330, FLOOR - 140, 140, 140, "#1a1010", sw=2))
            out.append(rect(ox + 310, FLOOR - 170, 180, 26, "#c8c0a8", sw=1.5))
            out.append(rect(ox + 398, FLOOR - 140, 4, 140, P["grey1"], stroke=None))
            out.append(pl.lamp_wall(ox + 300, FLOOR - 150) + pl.lamp_wall(ox + 500, FLOOR - 150))
        out.append(rect(ox, 50, 800, 14, "#2a1a1a", sw=1))
    out.append(fence(MID_W, FLOOR + 6, "#15121e", step=18, h=70))
    out.append(ground_band(MID_W, FLOOR, "#2a2a2e", "street"))
    return "".join(out)


def park(day=False):
    """The park's path among the trees, its benches and lamps: at night the trees dark, the lamps
    lit and a low fog; by day (the epilogue) the same park in leaf under the sun, the lamps out,
    the grass bright, the path sandy and the trees' shade on the ground, no fog."""
    rng = Rng(41)
    out = [pl.trees(MID_W, rng, FLOOR + 4, 10, "#3e6a3a" if day else "#1a2420", 220, 330)]
    for m in range(3):
        ox = m * 800
        out.append(street_lamp(ox + 520, lit=not day))
        bx = ox + 180
        out.append(rect(bx, FLOOR - 44, 120, 10, P["wood2"] if day else P["wood1"], sw=1.5) +
                   rect(bx, FLOOR - 70, 120, 10, P["wood2"] if day else P["wood1"], sw=1.5) +
                   rect(bx + 10, FLOOR - 34, 8, 34, INK, stroke=None) + rect(bx + 100, FLOOR - 34, 8, 34, INK, stroke=None))
    out.append(ground_band(MID_W, FLOOR, "#5e9a48" if day else P["green0"], "grass", rng))
    out.append(path(f"M0,{FLOOR + 30} Q{MID_W / 4},{FLOOR + 20} {MID_W / 2},{FLOOR + 34} T{MID_W},{FLOOR + 30} V{FLOOR + 60} H0 Z",
                    fill="#c8b088" if day else "#3a3630", stroke=None, opacity=0.8 if day else 0.6))
    if day:
        # the trees' shade on the grass, and the sun on the path between
        shade_rng = Rng(43)
        for _ in range(14):
            out.append(ellipse(shade_rng.uniform(0, MID_W), FLOOR + 12, shade_rng.uniform(60, 130), 9, "#2e5a2a", stroke=None, opacity=0.35))
        return "".join(out), ""
    fog = lin_grad("fog", [(0, "#8a9ab8", 0), (1, "#8a9ab8", 0.25)])
    out.append(rect(0, FLOOR - 120, MID_W, 140, "url(#fog)", stroke=None))
    return "".join(out), fog


def tunnel():
    rng = Rng(51)
    out = [rect(0, 0, MID_W, FLOOR, "#24222a", stroke=None)]
    for m in range(6):
        ox = m * 400
        out.append(path(f"M{ox},{FLOOR} V120 Q{ox + 200},-40 {ox + 400},120 V{FLOOR}", stroke="#1a181e", sw=26))
        out.append(path(f"M{ox},{FLOOR} V120 Q{ox + 200},-40 {ox + 400},120 V{FLOOR}", stroke="#34303a", sw=4))
        out.append(pl.lamp_wall(ox + 200, 110))
    for y in (200, 214):
        out.append(rect(0, y, MID_W, 8, "#3a3440", sw=1))
    for _ in range(40):
        out.append(ellipse(rng.uniform(0, MID_W), rng.uniform(20, FLOOR - 20), rng.uniform(10, 40), rng.uniform(4, 14), "#1c1a22", stroke=None, opacity=0.6))
    out.append(pl.floor(MID_W, "concrete", "#1e1c22"))
    for x in range(0, MID_W, 100):  # rails
        out.append(rect(x, FLOOR + 40, 60, 8, P["wood0"], stroke=None))
    out.append(rect(0, FLOOR + 36, MID_W, 4, P["grey2"], stroke=None))
    out.append(rect(0, FLOOR + 50, MID_W, 4, P["grey2"], stroke=None))
    return "".join(out)


def arena():
    rng = Rng(61)
    out = [rect(0, 0, MID_W, FLOOR, "#1a1020", stroke=None)]
    for m in range(3):
        ox = m * 800
        for px in (80, 720):
            out.append(rect(ox + px - 30, 40, 60, FLOOR - 40, "#2a1e2e", sw=2))
            out.append(rect(ox + px - 38, 40, 76, 20, "#3a2a3a", sw=1.5))
            out.append(rect(ox + px - 38, FLOOR - 30, 76, 30, "#3a2a3a", sw=1.5))
            for k in range(4):
                out.append(path(f"M{ox + px - 20 + rng.uniform(0, 30)},{80 + k * 60} l{rng.uniform(-8, 8)},{rng.uniform(10, 30)}", stroke="#120a14", sw=2))
        out.append(pl.glow(ox + 400, 200, 260, 200, op=0.35, gid="redglow"))
        for bx in (250, 550):  # braziers
            pl.light(ox + bx, FLOOR - 110, "fire")
            out.append(pl.glow(ox + bx, FLOOR - 110, 110, 110, op=0.6, gid="redglow"))
            out.append(path(f"M{ox + bx - 24},{FLOOR - 90} h48 l-10,26 h-28 z", fill="#3a2a2a", sw=1.5) + rect(ox + bx - 4, FLOOR - 64, 8, 64, "#2a1e22", sw=1.2))
            out.append(path(f"M{ox + bx - 18},{FLOOR - 90} q6,-30 12,-40 q4,16 8,6 q6,20 16,34 z", fill=P["amber"], stroke=None))
            out.append(path(f"M{ox + bx - 8},{FLOOR - 90} q4,-18 8,-24 q4,14 8,24 z", fill=P["glow"], stroke=None))
        # chains hanging
        for cx in (300, 500):
            for k in range(8):
                out.append(ellipse(ox + cx, 10 + k * 12, 4, 6, "none", stroke="#4a3a44", sw=2))
    out.append(pl.floor(MID_W, "concrete", "#2a1a22"))
    for _ in range(30):
        x = rng.uniform(0, MID_W)
        out.append(path(f"M{f(x)},{FLOOR + rng.uniform(5, 60)} l{f(rng.uniform(10, 40))},{f(rng.uniform(-6, 6))} l{f(rng.uniform(5, 20))},{f(rng.uniform(4, 14))}", stroke="#150c12", sw=1.5))
    return "".join(out)


def arena_far():
    rng = Rng(62)
    items = [rect(0, 0, FAR_W, H, "url(#arsky)", stroke=None)]
    d = lin_grad("arsky", [(0, "#0a0610"), (0.7, "#2a1020"), (1, "#4a1a1a")])
    for k in range(10):  # distant jagged rocks
        x = k * 160
        items.append(poly([(x, 380), (x + 30, 220 + rng.uniform(-40, 40)), (x + 70, 260), (x + 110, 180 + rng.uniform(-30, 60)), (x + 160, 380)], "#140a14", stroke=None))
    for _ in range(40):
        items.append(circle(rng.uniform(0, FAR_W), rng.uniform(150, 400), rng.uniform(1, 2.5), P["amber"], stroke=None, opacity=f(rng.uniform(0.3, 0.8))))
    return "".join(items), d


def space_far():
    rng = Rng(71)
    items = [rect(0, 0, FAR_W, H, "#06050e", stroke=None), pl.stars(FAR_W, rng, 260, ymax=H)]
    for _ in range(6):
        items.append(ellipse(rng.uniform(0, FAR_W), rng.uniform(0, H), rng.uniform(120, 260), rng.uniform(50, 120), rng.choice(["#2a1a4a", "#1a2a4a", "#3a1a3a"]), stroke=None, opacity=0.35))
    return "".join(items), ""


def space_mid():
    rng = Rng(72)
    out = []
    for m in range(3):
        ox = m * 800
        px, py, r = ox + rng.uniform(150, 650), rng.uniform(80, 300), rng.uniform(30, 70)
        col = rng.choice(["#5a4674", "#34405a", "#6a3a3a"])
        out.append(circle(px, py, r, col, sw=2) + circle(px - r * 0.3, py - r * 0.3, r * 0.8, shade(col, 1.2), stroke=None, opacity=0.35) +
                   path(f"M{f(px - r)},{f(py + r)} A{f(r)},{f(r)} 0 0 0 {f(px + r)},{f(py - r)} A{f(r * 1.2)},{f(r * 1.2)} 0 0 1 {f(px - r)},{f(py + r)}", fill="#000000", stroke=None, opacity=0.35))
        if m == 1:
            out.append(ellipse(px, py, r * 1.8, r * 0.35, "none", stroke=shade(col, 1.4), sw=4, opacity=0.7))
        out.append(pl.stars(800, rng, 30, ymax=H).replace('cx="', f'data-m="{m}" cx="') if False else "")
    return "".join(out)


def baseball_far():
    rng = Rng(81)
    items = [rect(0, 0, FAR_W, H, "url(#dusk)", stroke=None), pl.stars(FAR_W, rng, 30, ymax=160)]
    d = lin_grad("dusk", [(0, "#1a1636"), (0.45, "#4a2e5a"), (0.75, "#b0584a"), (1, "#e8a050")])
    for k in range(2):
        items.append(circle(k * 800 + 420, 330, 60, "#f8c070", stroke=None, opacity=0.8))
    items.append(pl.trees(FAR_W, rng, 380, 30, "#1a1226", 60, 120))
    return "".join(items), d


def baseball_mid():
    rng = Rng(82)
    out = []
    for m in range(3):
        ox = m * 800
        for k in range(5):  # bleachers
            out.append(rect(ox + 60, FLOOR - 40 - k * 22, 260 - k * 30, 22, shade(P["grey1"], 0.9 + k * 0.05), sw=1))
        for lx in (500, 720):
            pl.light(ox + lx + 4, 55, "flood")
            out.append(rect(ox + lx, 60, 8, FLOOR - 60, P["grey0"], sw=1))
            out.append(rect(ox + lx - 30, 40, 68, 30, P["grey1"], sw=1.5))
            for k in range(3):
                out.append(circle(ox + lx - 18 + k * 22, 55, 7, P["glow"], stroke=None))
            out.append(pl.glow(ox + lx + 4, 55, 110, 70, op=0.55))
    out.append(fence(MID_W, FLOOR - 10, "#2a3a2a", step=10, h=40).replace('stroke="#120e1a"', 'stroke="#1a241a"'))
    out.append(ground_band(MID_W, FLOOR, "#3a4a2e", "grass", rng))
    out.append(rect(0, FLOOR + 40, MID_W, 50, "#6a4a30", stroke=None, opacity=0.7))  # the base path
    return "".join(out)


def build():
    interior("house_bedroom", "stripes", "#2e2a48", "boards", P["wood0"], (120, 540), [d_bed_poster], lamps=(), far_kind="houses",
             curtain="#4a2e3e", seed=3, note="the boy's bedroom")
    # the same bedroom and kitchen on the morning after and at the breakfast of the epilogue
    interior("house_bedroom_day", "stripes", "#7a86b8", "boards", P["wood2"], (120, 540), [d_bed_poster], lamps=(),
             curtain="#b06a7a", seed=3, note="the boy's bedroom on a sunny morning", day=True)
    interior("house_kitchen_day", "tiles", "#a8c0c4", "tiles", "#8a8a90", (60,), [d_kitchen], lamps=(),
             seed=7, note="the kitchen on a sunny morning", day=True)
    interior("house_hallway", "diamonds", "#2a3040", "carpet", "#3a2430", (), [d_hall], wains="#3a2a26", far_kind="houses",
             seed=5, note="the house's hallway")
    interior("house_kitchen", "tiles", "#34404a", "tiles", "#2a2a30", (60,), [d_kitchen], lamps=(450,), far_kind="houses",
             seed=7, note="the kitchen")
    # the same kitchen at breakfast on a school day, its lamp still on, the morning at the window
    interior("house_kitchen_dawn", "tiles", "#34404a", "tiles", "#2a2a30", (60,), [d_kitchen], lamps=(450,),
             seed=7, note="the kitchen at an early breakfast, the first light at the window", dawn=True)
    interior("house_living", "stripes", "#3a2e40", "boards", P["wood1"], (230,), [d_living], wains="#2e2230", far_kind="houses",
             curtain="#5a2e2e", seed=9, note="the living room")
    interior("school_corridor", "plain", "#3a4a52", "tiles", "#2e3438", (), [d_lockers], far_kind="dark", seed=11,
             note="the school corridor with its lockers", near="beams")
    interior("school_classroom", "plain", "#4a4a3e", "boards", P["wood0"], (40, 640), [d_classroom], wains="#3a3428", far_kind="city",
             seed=13, note="a classroom", near="beams")
    day, day_defs = pl.rainy_day_view(pl.FAR_W, Rng(13 + 7))
    single("places", "school_classroom_far_day", (pl.FAR_W, pl.H), pl.wrapped(day, pl.FAR_W), defs=day_defs,
           serves="a classroom by day (the exam, Scena_5_10): far layer, a grey rainy morning through the windows (parallax about 0.3)")
    interior("school_bathroom", "tiles", "#34424a", "tiles", "#2e3638", (), [d_bathroom], far_kind="dark", seed=15,
             note="the school bathroom", near="beams")
    interior("hospital", "plain", "#3e4a50", "tiles", "#2e3638", (), [d_hospital], far_kind="dark", seed=17,
             note="the hospital corridor", near="beams")
    interior("basement", "bricks", "#3a3034", "concrete", "#22242a", (), [d_basement], far_kind="dark", seed=19,
             note="the flooded basement (lay water_surface over its floor)", near="beams")
    def mid(place, fn):
        pl.CURRENT[0] = place
        out = fn()
        pl.CURRENT[0] = None
        return out

    outdoor("street", "city", mid("street", street), "plants", "the street at night")
    outdoor("school_outside", "city", mid("school_outside", school_outside), "plants", "the school from outside")
    park_mid, d = mid("park", park)
    outdoor("park", "trees", park_mid, "plants", "the park and the forest at night", defs=d)
    # the same park on a sunny day, for the epilogue
    park_day_mid, d = mid("park_day", lambda: park(day=True))
    outdoor("park_day", None, park_day_mid, "plants", "the park on a sunny day", defs=d,
            far_override=pl.sunny_day_view(FAR_W, Rng(len("park") * 13), kind="trees"), near_col="#1e3a22")
    outdoor("tunnel", "dark", mid("tunnel", tunnel), "pillars", "the underground tunnel")
    outdoor("arena", None, mid("arena", arena), "rubble", "the boss arena", far_override=arena_far())
    outdoor("space", None, mid("space", space_mid), "space", "space, for the shooter", far_override=space_far())
    outdoor("baseball", None, mid("baseball", baseball_mid), "plants", "the baseball field at dusk", far_override=baseball_far())
    single("places", "water_surface", (800, 120), water(800, 0), serves="flooded floor: standing water, 10 x 1.5 units, tiles")
