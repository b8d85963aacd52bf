"""Whole pictures for the screens around the story: the title and the loading screen, 800 x 400."""

import math

from svg import INK, P, Rng, circle, ellipse, group, lin_grad, path, poly, rad_grad, rect, shade, f
from sheets import single
from figures import pose
import places as pl
import places_list as plist
import boy
import beings

W, H = 800, 400


def title():
    rng = Rng(404)
    defs = (lin_grad("tsky", [(0, "#07061a"), (0.6, "#1f1b36"), (1, "#3a2f52")]) + pl.GLOW_DEFS +
            rad_grad("drain", [(0, "#ff6a4a", 0.9), (0.35, P["red"], 0.45), (1, P["blood"], 0)]) +
            lin_grad("tfog", [(0, "#8a9ab8", 0), (1, "#8a9ab8", 0.3)]))
    out = [rect(0, 0, W, H, "url(#tsky)", stroke=None), pl.stars(W, rng, 70, ymax=220), pl.moon(640, 80, 30)]
    out.append(pl.skyline(W, rng, 300, 60, 150, "#141226", lit=0.1))
    # the street, the lamp, the drain with the eyes under it
    out.append(rect(0, 300, W, 100, P["grey0"], stroke=None) + rect(0, 300, W, 20, P["grey1"], stroke=None))
    out.append(plist.street_lamp(150, 310))
    out.append(rect(470, 330, 110, 16, "#0a0810", sw=2, rx=4))
    for k in range(6):
        out.append(rect(478 + k * 17, 332, 6, 12, "#1a1626", stroke=None))
    out.append(rect(0, 240, W, 110, "url(#tfog)", stroke=None))
    out.append(ellipse(525, 336, 150, 56, "url(#drain)", stroke=None))
    for x in (505, 545):  # something looks up through the drain
        out.append(ellipse(x, 338, 8, 4.5, P["red"], stroke=None) + ellipse(x + 1, 337.5, 3.5, 2, P["glow"], stroke=None))
    # Will, from behind a little, looking at the drain
    will = boy.will()
    out.append(group([will.draw(pose(arms=((-20, 30), (10, 20)), eyes="wide", mouth="o", lean=-4))],
                     transform="translate(360,346) scale(1.6)"))
    out.append(pl.glow(360 + 10, 250, 60, 80, op=0.25))
    # a ring of shade at the edges
    defs += rad_grad("tvig", [(0.55, "#000000", 0), (1, "#000000", 0.75)])
    out.append(rect(0, 0, W, H, "url(#tvig)", stroke=None))
    return "".join(out), defs


def loading():
    rng = Rng(505)
    defs = lin_grad("lsky", [(0, "#0a0912"), (1, "#1f1b36")]) + rad_grad("lvig", [(0.5, "#000000", 0), (1, "#000000", 0.8)])
    out = [rect(0, 0, W, H, "url(#lsky)", stroke=None)]
    # the tunnel's mouth: the threshold
    out.append(path("M240,400 V220 Q400,40 560,220 V400 Z", fill="#05040a", stroke="#2a2436", sw=18))
    for k in range(9):  # the stones of the arch, on its curve
        t = k / 8
        x = (1 - t) ** 2 * 240 + 2 * t * (1 - t) * 400 + t * t * 560
        y = (1 - t) ** 2 * 220 + 2 * t * (1 - t) * 40 + t * t * 220
        ang = math.degrees(math.atan2(2 * (1 - t) * (40 - 220) + 2 * t * (220 - 40), 2 * (1 - t) * 160 + 2 * t * 160))
        out.append(group([rect(-13, -10, 26, 20, "#3a3440", sw=1.5, rx=2)], transform=f"translate({f(x)},{f(y)}) rotate({f(ang)})"))
    # Pronch as Will drew him, small and far inside, two buttons for eyes
    out.append(group([beings.pronch({"eyes": "open"})], transform="translate(400,330) scale(0.45)"))
    out.append(rect(0, 330, W, 70, "#120f1a", stroke=None))
    out.append(path("M0,330 Q200,320 400,336 T800,330", fill="none", stroke="#2a2436", sw=3))
    out.append(rect(0, 0, W, H, "url(#lvig)", stroke=None))
    return "".join(out), defs


def build():
    body, defs = title()
    single("illustrations", "title", (W, H), body, defs=defs, serves="the menu's title picture (canvas Image 800 x 400)")
    body, defs = loading()
    single("illustrations", "loading", (W, H), body, defs=defs, serves="the loading screen's picture (canvas Image 800 x 400)")
