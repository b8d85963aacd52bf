"""The places under the town, act three: the storm drains, the pump room, the lake under the
town, the hall of Will's drawings and the vault of the round iron door. Each is a place in three
depths like the others (places.py); their near layers hang from the roof and lie on the ground,
never across the band where the boy and the one he talks to stand."""

import math

from svg import INK, P, Rng, circle, ellipse, group, lin_grad, path, poly, rect, shade, f, line
from sheets import single
import places as pl
from places import FLOOR, H, MID_W, FAR_W, GLOW_DEFS


def _bricks(x0, y0, x1, y1, col, rng, bw=40, bh=16):
    out = [rect(x0, y0, x1 - x0, y1 - y0, col, stroke=None)]
    mortar = shade(col, 0.7)
    for r, y in enumerate(range(int(y0), int(y1), bh)):
        out.append(rect(x0, y, x1 - x0, 1.5, mortar, stroke=None))
        off = (r % 2) * bw / 2
        x = x0 - off
        while x < x1:
            out.append(rect(max(x, x0), y, 1.5, bh, mortar, stroke=None))
            if rng.next() < 0.08:
                out.append(rect(max(x, x0) + 2, y + 2, bw - 4, bh - 4, shade(col, rng.uniform(0.8, 1.2)), stroke=None))
            x += bw
    return "".join(out)


def _wet_floor(col, rng, water=True):
    out = [rect(0, FLOOR, MID_W, H - FLOOR, col, stroke=None), rect(0, FLOOR, MID_W, 10, "#000000", stroke=None, opacity=0.35)]
    if water:  # the channel of water running along the floor, in front of the path
        out.append(rect(0, FLOOR + 44, MID_W, 40, "#162028", stroke=None))
        for _ in range(50):
            x = rng.uniform(0, MID_W)
            out.append(line([(x, FLOOR + 50 + rng.uniform(0, 28)), (x + rng.uniform(20, 60), FLOOR + 50 + rng.uniform(0, 28))], "#5a7088", 1.5, opacity=0.5))
        out.append(rect(0, FLOOR + 40, MID_W, 4, shade(col, 1.3), stroke=None))
    return "".join(out)


# --- the storm drains ----------------------------------------------------------------------

def drain():
    """Brick culverts of the old storm drains: arched vaults, a channel of water along the floor,
    iron rungs, and grates in the roof where the street's light falls in."""
    rng = Rng(71)
    out = [_bricks(0, 0, MID_W, FLOOR, "#3a2824", rng)]
    for m in range(3):
        ox = m * 800
        # the arch of the vault, darker inside: the culvert going on into the dark
        for cx, w, h in ((ox + 200, 300, 250), (ox + 600, 220, 200)):
            out.append(path(f"M{cx - w / 2},{FLOOR} V{FLOOR - h + w / 2} A{w / 2},{w / 2} 0 0 1 {cx + w / 2},{FLOOR - h + w / 2} V{FLOOR} Z", fill="#120c0c", stroke="#5a3a30", sw=8))
            for k in range(13):  # the voussoirs
                a = math.pi + k * math.pi / 12
                r0, r1 = w / 2, w / 2 + 16
                cy = FLOOR - h + w / 2
                out.append(line([(cx + r0 * math.cos(a), cy + r0 * math.sin(a)), (cx + r1 * math.cos(a), cy + r1 * math.sin(a))], "#24160f", 2))
        # the grate in the roof and the cold light of the street through it
        gx = ox + 420
        pl.light(gx, 70, "moon")
        out.append(poly([(gx - 30, 0), (gx + 30, 0), (gx + 90, FLOOR), (gx - 90, FLOOR)], "#9ab0d0", stroke=None, opacity=0.07))
        out.append(rect(gx - 34, 0, 68, 14, "#1a1410", sw=1.5))
        for k in range(6):
            out.append(rect(gx - 30 + k * 11, 0, 4, 14, "#6a6a72", stroke=None))
        # iron rungs up the wall, and moss and drips
        for k in range(6):
            out.append(path(f"M{ox + 740},{FLOOR - 40 - k * 36} h24 v6 h-24", stroke="#6a5a50", sw=3))
        for _ in range(6):
            x = ox + rng.uniform(0, 800)
            out.append(path(f"M{f(x)},{f(rng.uniform(0, 200))} q3,{f(rng.uniform(30, 80))} 0,{f(rng.uniform(60, 140))}", stroke="#2e3a2a", sw=rng.uniform(3, 8), opacity=0.7))
        # a pipe mouth dribbling into the channel
        out.append(circle(ox + 80, FLOOR - 60, 22, "#2a2a30", sw=3) + circle(ox + 80, FLOOR - 60, 14, "#0a0808", stroke=None))
        out.append(path(f"M{ox + 80},{FLOOR - 46} q4,40 2,90", stroke="#6a88a8", sw=3, opacity=0.6))
    out.append(_wet_floor("#241a18", rng))
    return "".join(out)


# --- the pump room --------------------------------------------------------------------------

def pump_room():
    """The old pumping station where the tunnels meet: concrete walls, great pipes along them,
    the pumps with their flywheels, gauges, valves, and caged lamps."""
    rng = Rng(73)
    out = [rect(0, 0, MID_W, FLOOR, "#27302c", stroke=None)]
    for x in range(0, MID_W, 200):  # the shuttering marks of the concrete
        out.append(rect(x, 0, 2, FLOOR, "#1e2623", stroke=None))
    for y in (90, 190, 290):
        out.append(rect(0, y, MID_W, 2, "#1e2623", stroke=None))
    # two great pipes along the wall
    for y, r, col in ((60, 22, "#4a5a58"), (120, 14, "#5a4a3a")):
        out.append(rect(0, y - r, MID_W, 2 * r, col, sw=2))
        out.append(rect(0, y - r + 4, MID_W, 4, shade(col, 1.4), stroke=None, opacity=0.6))
        for x in range(60, MID_W, 240):
            out.append(rect(x, y - r - 4, 14, 2 * r + 8, shade(col, 0.8), sw=1.5))
    for m in range(3):
        ox = m * 800
        # the pump: a housing, a motor and a flywheel
        px = ox + 240
        out.append(rect(px - 90, FLOOR - 150, 180, 150, "#3a4a48", sw=2, rx=8))
        out.append(rect(px - 70, FLOOR - 190, 120, 44, "#4a3a32", sw=2, rx=6))
        out.append(circle(px + 110, FLOOR - 90, 62, "none", stroke="#20262a", sw=12) + circle(px + 110, FLOOR - 90, 62, "none", stroke="#5a6a6a", sw=3))
        for k in range(6):
            a = k * math.pi / 3 + 0.3
            out.append(line([(px + 110, FLOOR - 90), (px + 110 + 60 * math.cos(a), FLOOR - 90 + 60 * math.sin(a))], "#3a4448", 5))
        out.append(circle(px + 110, FLOOR - 90, 12, "#6a7a7a", sw=2))
        # its pipe up into the big ones, with a red valve wheel
        out.append(rect(px - 20, 120, 36, FLOOR - 310, "#4a5a58", sw=2))
        out.append(circle(px - 2, 200, 20, "none", stroke=P["red"], sw=5) + line([(px - 22, 200), (px + 18, 200)], P["red"], 3) + line([(px - 2, 180), (px - 2, 220)], P["red"], 3))
        # gauges on a board
        out.append(rect(ox + 470, 150, 120, 70, "#1e2422", sw=1.5))
        for k in range(3):
            gx = ox + 492 + k * 38
            out.append(circle(gx, 178, 14, P["pale"], sw=1.5) + line([(gx, 178), (gx + 9 * math.cos(rng.uniform(3.5, 6)), 178 + 9 * math.sin(rng.uniform(3.5, 6)))], P["red"], 1.5))
        out.append(rect(ox + 486, 202, 88, 8, "#8a8a78", stroke=None, opacity=0.6))
        # a caged lamp over the board
        out.append(pl.lamp_wall(ox + 660, 110) + path(f"M{ox + 646},{118} q14,-22 28,0 M{ox + 652},{118} v-14 M{ox + 668},{118} v-14", stroke=INK, sw=1.5))
        # the mouth of another tunnel going off
        out.append(path(f"M{ox + 700},{FLOOR} V{FLOOR - 120} Q{ox + 750},{FLOOR - 180} {ox + 800},{FLOOR - 120} V{FLOOR} Z", fill="#0c0e0e", stroke="#3a4442", sw=6))
        # oil stains on the floor and the wall
        for _ in range(3):
            out.append(ellipse(ox + rng.uniform(0, 800), rng.uniform(240, 330), rng.uniform(20, 50), rng.uniform(6, 12), "#1a201e", stroke=None, opacity=0.6))
    out.append(_wet_floor("#1e2422", rng, water=False))
    for x in range(0, MID_W, 60):  # a steel grating along the floor
        out.append(rect(x, FLOOR + 12, 40, 3, "#3a4442", stroke=None))
    return "".join(out)


# --- the lake under the town ----------------------------------------------------------------

def lake():
    """A cave the size of a church under the town: a rock vault with its teeth, the foundations
    of houses coming down through it, and black water from wall to wall."""
    rng = Rng(77)
    out = [rect(0, 0, MID_W, FLOOR, "none", stroke=None)]
    # the vault: a ragged band of rock at the top with stalactites
    top = [(0, 0)]
    for k in range(0, MID_W + 1, 40):
        top.append((k, 40 + 26 * math.sin(k / 170) + rng.uniform(0, 20)))
    top.append((MID_W, 0))
    out.append(poly(top, "#151820", stroke=None))
    for _ in range(26):
        x = rng.uniform(0, MID_W)
        L = rng.uniform(40, 140)
        w = rng.uniform(10, 24)
        y0 = 40 + 26 * math.sin(x / 170)
        out.append(poly([(x - w, y0), (x + w, y0), (x + 2, y0 + L), (x - 1, y0 + L)], "#1c2028", stroke=None))
    for m in range(3):
        ox = m * 800
        # the foundations of a house above, come down through the roof: stone piers and a cellar
        for k, px in enumerate((ox + 120, ox + 300)):
            out.append(rect(px, 0, 46, 230 + k * 30, "#2a2c34", sw=1.5))
            for y in range(12, 230 + k * 30, 22):
                out.append(rect(px, y, 46, 1.5, "#1a1c22", stroke=None))
        out.append(rect(ox + 120, 60, 226, 24, "#24262e", sw=1.5))
        # an old street lamp that fell through with the ground, still lit, on the far rocks
        lx = ox + 560
        out.append(path(f"M{lx - 60},{FLOOR - 10} q60,-50 130,-10", fill="#181a22", stroke=None))
        out.append(rect(lx - 3, FLOOR - 130, 6, 110, "#2a2a30", sw=1) + rect(lx - 12, FLOOR - 148, 24, 20, "#3a3a44", sw=1.5))
        out.append(pl.glow(lx, FLOOR - 138, 90, 70, op=0.45))
        pl.light(lx, FLOOR - 138, "lamp")
    # the water: black, with the lamps' reflections and rings
    water_top = FLOOR - 40
    out.append(rect(0, water_top, MID_W, H - water_top, "#0a0e16", stroke=None))
    out.append(rect(0, water_top, MID_W, 3, "#2a3448", stroke=None))
    for m in range(3):
        lx = m * 800 + 560
        for k in range(7):
            out.append(rect(lx - 14 + rng.uniform(-6, 6), water_top + 8 + k * 12, 28 - k * 2, 2, P["lamp"], stroke=None, opacity=f(0.5 - k * 0.06)))
    for _ in range(40):
        x, y = rng.uniform(0, MID_W), rng.uniform(water_top + 10, H - 6)
        out.append(ellipse(x, y, rng.uniform(12, 40), 2, "#3a4a62", stroke=None, opacity=0.4))
    return "".join(out)


def lake_far():
    """What the lake's dark shows: the far walls of the cave, faint, and the water going on."""
    rng = Rng(79)
    items = [rect(0, 0, FAR_W, H, "#07080c", stroke=None)]
    x = 0.0
    while x < FAR_W:  # the far wall's silhouette
        w = rng.uniform(60, 140)
        h = rng.uniform(120, 260)
        items.append(rect(x, 0, w + 1, h, "#0e1016", stroke=None))
        x += w
    for _ in range(18):  # drops of light: water dripping where a drain opens far away
        cx, cy = rng.uniform(0, FAR_W), rng.uniform(180, 300)
        items.append(circle(cx, cy, rng.uniform(1, 2.2), "#9ab0d0", stroke=None, opacity=f(rng.uniform(0.3, 0.7))))
    items.append(rect(0, 300, FAR_W, H - 300, "#05070c", stroke=None))
    for _ in range(30):
        items.append(ellipse(rng.uniform(0, FAR_W), rng.uniform(310, 470), rng.uniform(20, 60), 1.5, "#1a2436", stroke=None, opacity=0.6))
    return "".join(items), ""


# --- the hall of drawings -------------------------------------------------------------------

def _crayon(d, col, sw=5, op=0.85):
    return path(d, stroke=col, sw=sw, opacity=op)


def drawings_hall():
    """Pronch's hall: a plastered tunnel whose walls Will's crayon drawings cover, grown huge: the
    house with its smoke, the sun, Papa and Will holding hands, the bed with Pronch under it."""
    rng = Rng(83)
    out = [rect(0, 0, MID_W, FLOOR, "#3a3440", stroke=None)]
    for _ in range(60):  # stained plaster
        out.append(ellipse(rng.uniform(0, MID_W), rng.uniform(0, FLOOR), rng.uniform(20, 70), rng.uniform(10, 30), "#2e2934", stroke=None, opacity=0.6))
    for m in range(3):
        ox = m * 800
        # the house, a triangle roof and smoke in a spiral
        out.append(_crayon(f"M{ox + 60},{300} V{190} L{ox + 140},{120} L{ox + 220},{190} V{300} Z", "#e0a040"))
        out.append(_crayon(f"M{ox + 120},{300} v-50 h36 v50", "#c04a3a") + _crayon(f"M{ox + 80},{210} h30 v26 h-30 z M{ox + 170},{210} h30 v26 h-30 z", "#5a9ad8", sw=4))
        out.append(_crayon(f"M{ox + 190},{150} v-40 h16 v26 M{ox + 198},{100} q-10,-14 4,-22 q14,-8 0,-22 q-12,-10 4,-20", "#8a8a96", sw=4))
        # the sun with its rays
        out.append(_crayon(f"M{ox + 330},{80} m-30,0 a30,30 0 1 0 60,0 a30,30 0 1 0 -60,0", "#f0d040"))
        for k in range(8):
            a = k * math.pi / 4
            out.append(_crayon(f"M{f(ox + 330 + 38 * math.cos(a))},{f(80 + 38 * math.sin(a))} l{f(18 * math.cos(a))},{f(18 * math.sin(a))}", "#f0d040", sw=4))
        # Papa, big, with his red cap, and Will, small, holding hands
        for cx, s, cap in ((ox + 430, 1.0, True), (ox + 500, 0.62, False)):
            hy = 150 + (1 - s) * 120
            out.append(_crayon(f"M{cx},{f(hy)} m-{f(20 * s)},0 a{f(20 * s)},{f(20 * s)} 0 1 0 {f(40 * s)},0 a{f(20 * s)},{f(20 * s)} 0 1 0 -{f(40 * s)},0", "#d8c8b0", sw=4))
            out.append(_crayon(f"M{cx},{f(hy + 20 * s)} v{f(80 * s)} M{cx},{f(hy + 100 * s)} l-{f(22 * s)},{f(50 * s)} M{cx},{f(hy + 100 * s)} l{f(22 * s)},{f(50 * s)}", "#4a6ab0"))
            if cap:
                out.append(_crayon(f"M{f(cx - 20)},{f(hy - 14)} q20,-20 40,0 h12", "#d04030", sw=6))
        out.append(_crayon(f"M{ox + 430},{200} l35,14 l35,-4 M{ox + 430},{200} l-30,20", "#4a6ab0"))
        # the bed, and Pronch under it: round and purple with button eyes
        out.append(_crayon(f"M{ox + 580},{250} h180 v-40 h-180 z M{ox + 580},{210} v-40 M{ox + 760},{210} v-40", "#8a5aa0"))
        out.append(_crayon(f"M{ox + 640},{296} a40,26 0 1 1 80,0", "#7a4ab0", sw=7))
        out.append(circle(ox + 664, 284, 6, P["pale"], stroke=None, opacity=0.85) + circle(ox + 694, 284, 6, P["pale"], stroke=None, opacity=0.85))
        out.append(_crayon(f"M{ox + 660},{294} q18,10 38,0", "#c23b3b", sw=3))
        # scribbles, a child's letters
        for _ in range(3):
            x, y = ox + rng.uniform(20, 760), rng.uniform(20, 60)
            out.append(_crayon(f"M{f(x)},{f(y)} l10,-14 l8,16 l10,-16 l8,14", rng.choice(["#5ab05a", "#e05a9a", "#5a9ad8"]), sw=3, op=0.7))
        out.append(pl.lamp_wall(ox + 540, 40))
    out.append(_wet_floor("#26222a", rng, water=False))
    for _ in range(12):  # crayon stubs and paper on the floor
        x = rng.uniform(0, MID_W)
        out.append(rect(x, FLOOR + rng.uniform(14, 60), 16, 5, rng.choice(["#d04030", "#5a9ad8", "#f0d040", "#7a4ab0"]), sw=0.8))
    return "".join(out)


# --- the vault of the round iron door --------------------------------------------------------

def vault():
    """The last stretch of tunnel before the arena: lined with riveted iron plates, sweating rust,
    pipes along the roof and lamps in cages; the round door stands in it as a prop."""
    rng = Rng(89)
    out = [rect(0, 0, MID_W, FLOOR, "#2a2e34", stroke=None)]
    for x in range(0, MID_W, 120):
        for y in range(0, FLOOR, 90):
            out.append(rect(x + 2, y + 2, 116, 86, shade("#2e333a", rng.uniform(0.9, 1.1)), stroke="#1a1d22", sw=2))
            for rx, ry in ((8, 8), (110, 8), (8, 80), (110, 80)):
                out.append(circle(x + rx, y + ry, 2.5, "#4a5058", stroke=None))
            if rng.next() < 0.35:  # rust running down from a rivet
                sx = x + rng.uniform(10, 100)
                out.append(path(f"M{f(sx)},{y + 10} q2,{f(rng.uniform(20, 40))} -1,{f(rng.uniform(40, 80))}", stroke="#7a3a22", sw=rng.uniform(2, 5), opacity=0.6))
    for y, r in ((30, 12), (56, 8)):
        out.append(rect(0, y - r, MID_W, 2 * r, "#3a3e44", sw=1.5))
    for m in range(3):
        ox = m * 800
        for lx in (ox + 200, ox + 600):
            out.append(pl.lamp_wall(lx, 110) + path(f"M{lx - 14},{118} q14,-22 28,0 M{lx - 8},{118} v-14 M{lx + 8},{118} v-14", stroke=INK, sw=1.5))
        # a warning stripe and a stencilled number on the plates
        out.append(rect(ox + 380, 250, 100, 14, "#c8a030", stroke=None, opacity=0.55))
        for k in range(5):
            out.append(poly([(ox + 384 + k * 20, 264), (ox + 394 + k * 20, 250), (ox + 402 + k * 20, 250), (ox + 392 + k * 20, 264)], "#1a1a1a", stroke=None, opacity=0.6))
    out.append(_wet_floor("#1c1e22", rng, water=False))
    for x in range(0, MID_W, 50):
        out.append(rect(x, FLOOR + 20, 34, 3, "#3a3e44", stroke=None))
    return "".join(out)


def round_door():
    """The round iron door: a riveted disc in its frame, a wheel to turn it, red light at the seam."""
    out = [circle(100, 100, 96, "#1a1c20", sw=3)]
    out.append(circle(100, 100, 84, "#3a3e46", sw=2.5))
    out.append(circle(100, 100, 84, "none", stroke="#ff6a3a", sw=2, opacity=0.7))  # the light at the seam
    for k in range(16):
        a = k * math.pi / 8
        out.append(circle(100 + 74 * math.cos(a), 100 + 74 * math.sin(a), 3.5, "#5a606a", stroke=INK, sw=1))
    for k in range(3):  # rust
        a = 0.6 + k * 1.9
        out.append(path(f"M{f(100 + 60 * math.cos(a))},{f(100 + 60 * math.sin(a))} q3,18 -2,34", stroke="#7a3a22", sw=4, opacity=0.6))
    out.append(circle(100, 100, 34, "none", stroke="#6a5a4a", sw=7) + circle(100, 100, 34, "none", stroke=INK, sw=1.5))
    for k in range(4):
        a = k * math.pi / 2 + 0.4
        out.append(line([(100, 100), (100 + 34 * math.cos(a), 100 + 34 * math.sin(a))], "#6a5a4a", 5))
    out.append(circle(100, 100, 9, "#8a7a6a", sw=2))
    # the hinges on the left
    for y in (52, 148):
        out.append(rect(0, y - 10, 22, 20, "#2a2c30", sw=1.5))
    return "".join(out)


def build():
    def mid(place, fn):
        pl.CURRENT[0] = place
        try:
            return fn()
        finally:
            pl.CURRENT[0] = None

    from places_list import outdoor
    outdoor("drain", "dark", mid("drain", drain), "roots", "the storm drains under the town")
    outdoor("pump_room", "dark", mid("pump_room", pump_room), "pipes", "the pump room where the tunnels meet")
    outdoor("lake", None, mid("lake", lake), "roots", "the lake under the town", far_override=lake_far())
    outdoor("drawings_hall", "dark", mid("drawings_hall", drawings_hall), "roots", "Pronch's hall, Will's drawings on its walls")
    outdoor("vault", "dark", mid("vault", vault), "pipes", "the iron-lined vault before the arena")
    single("props", "round_iron_door", (200, 200), round_door(), serves="the round iron door of the vault (Scena_17); sprite size [2.5, 2.5]")
