"""The close-ups of the puzzles, drawn for the interface (canvas pixels 1:1): the padlock's digit
wheel, one frame per digit, and the photo cards of the two photo puzzles, one frame per photo
and a last frame with the photos laid together."""

from svg import INK, P, circle, ellipse, group, lin_grad, path, poly, rad_grad, rect, shade, f, line
from sheets import strip

# Each digit as strokes in a 30 x 50 box, drawn like numbers stamped in brass.
DIGITS = {
    0: "M15,2 C5,2 2,14 2,25 C2,36 5,48 15,48 C25,48 28,36 28,25 C28,14 25,2 15,2 Z M9,38 L21,12",
    1: "M7,11 L17,3 V48 M8,48 H26",
    2: "M3,13 C3,5 9,2 15,2 C22,2 27,6 27,13 C27,22 17,30 3,48 H28",
    3: "M4,7 C7,3 11,2 15,2 C22,2 26,6 26,12 C26,19 21,23 13,23 C22,23 28,28 28,35 C28,43 22,48 15,48 C10,48 5,46 3,42",
    4: "M21,48 V3 L2,34 H29",
    5: "M25,3 H8 L6,22 C9,20 12,19 15,19 C23,19 28,25 28,33 C28,42 22,48 14,48 C9,48 5,46 3,42",
    6: "M24,5 C21,3 18,2 15,2 C7,2 3,12 3,27 C3,40 7,48 15,48 C23,48 27,42 27,34 C27,26 22,21 15,21 C9,21 5,25 3,30",
    7: "M2,3 H28 C20,14 14,28 12,48 M9,25 H23",
    8: ("M15,23 C8,23 4,19 4,13 C4,6 9,2 15,2 C21,2 26,6 26,13 C26,19 22,23 15,23 "
        "C7,23 3,29 3,35 C3,43 8,48 15,48 C22,48 27,43 27,35 C27,29 23,23 15,23 Z"),
    9: "M27,20 C25,25 21,29 15,29 C8,29 3,24 3,16 C3,8 8,2 15,2 C23,2 27,10 27,23 C27,38 23,48 14,48 C10,48 7,47 5,45",
}


def digit(d, x, y, scale=1.0, sy=1.0, col="#2a1c10", hi="#f6e8c0", sw=5.0, opacity=None):
    """Digit d with its box's top left at (x, y): a dark engraved stroke with a light lower edge."""
    t = f"translate({f(x)},{f(y)}) scale({f(scale)},{f(scale * sy)})"
    body = (path(DIGITS[d], stroke=hi, sw=sw, transform="translate(0.9,1.4)", opacity=0.55) +
            path(DIGITS[d], stroke=col, sw=sw))
    return group([body], transform=t, opacity=opacity)


WHEEL_W, WHEEL_H = 70, 100
WHEEL_DEFS = (lin_grad("wheelface", [(0, "#1a120a"), (0.18, "#6a4a22"), (0.38, "#c89a4a"), (0.5, "#e2b860"),
                                     (0.62, "#c89a4a"), (0.82, "#6a4a22"), (1, "#1a120a")]) +
              lin_grad("wheelside", [(0, "#000000", 0.55), (0.15, "#000000", 0), (0.85, "#000000", 0), (1, "#000000", 0.55)],
                       x2=1, y2=0))


def wheel(d):
    """The wheel turned to d: the digit in the middle, its neighbours curving away above and below."""
    w, h = WHEEL_W, WHEEL_H
    out = [rect(3, 1, w - 6, h - 2, "url(#wheelface)", sw=2.5, rx=8)]
    # the ridges of the wheel's rim, top and bottom
    for k in range(7):
        x = 10 + k * 8.3
        out.append(line([(x, 3), (x, 9)], "#2a1c10", 1.6, opacity=0.6) + line([(x, h - 9), (x, h - 3)], "#2a1c10", 1.6, opacity=0.6))
    # the digits before and after, seen edge-on as the wheel curves away
    out.append(digit((d + 1) % 10, 24, 10, 0.72, 0.42, opacity=0.55, sw=5.5))
    out.append(digit((d + 9) % 10, 24, 74, 0.72, 0.42, opacity=0.55, sw=5.5))
    out.append(digit(d, 20, 26, 1.0, 0.96, sw=5))
    out.append(rect(3, 1, w - 6, h - 2, "url(#wheelside)", stroke=None, rx=8))
    # a glint on the brass where the lamp catches it
    out.append(path("M14,44 Q14,34 20,30", stroke="#fff4d0", sw=2, opacity=0.5))
    return "".join(out)


# --- The photo cards -------------------------------------------------------------------------------
CARD_W, CARD_H = 240, 192
PX, PY, PW, PH = 12, 12, 216, 150  # the picture inside the white border

PHOTO_DEFS = (lin_grad("phwall", [(0, "#3a3a4e"), (1, "#22222e")]) +
              rad_grad("phflash", [(0, "#fff6dc", 0.55), (0.5, "#fff6dc", 0.12), (1, "#fff6dc", 0)]) +
              rad_grad("phlamp", [(0, P["glow"], 0.9), (0.4, P["lamp"], 0.35), (1, P["lamp"], 0)]) +
              lin_grad("phwater", [(0, "#1a2a3a"), (1, "#05080e")]) +
              rad_grad("phage", [(0.55, "#3a2a10", 0), (1, "#3a2a10", 0.45)]))


def card(picture, clip_id, defs, tilt=0.0, caption=None):
    """A photo print: a white border, the picture clipped to its window, a little age at the edges."""
    defs.append(f'<clipPath id="{clip_id}"><rect x="{PX}" y="{PY}" width="{PW}" height="{PH}"/></clipPath>')
    out = [rect(4, 4, CARD_W - 8, CARD_H - 8, "#e8e2d2", sw=2, rx=3),
           group([rect(PX, PY, PW, PH, "#101018", stroke=None), picture,
                  rect(PX, PY, PW, PH, "url(#phage)", stroke=None)], clip_path=f"url(#{clip_id})"),
           rect(PX, PY, PW, PH, "none", sw=1.2)]
    if caption:
        out.append(path(caption, stroke="#5a5248", sw=1.8))
    body = "".join(out)
    return group([body], transform=f"rotate({f(tilt)} {CARD_W / 2} {CARD_H / 2})") if tilt else body


def door_picture(x, y, w, h):
    """The basement door of the combined photo, in the box (x, y, w, h): planks, the chain, the
    padlock, and 7 2 9 4 scratched into the wood, one digit in each quarter."""
    sx, sy = w / PW, h / PH
    g = [rect(0, 0, PW, PH, "#1c1812", stroke=None)]
    # the stone wall around the door
    for r in range(6):
        for c in range(9):
            g.append(rect(c * 26 - (r % 2) * 13, r * 26, 25, 25, "#2a2620", stroke="#14120e", sw=1))
    g.append(rect(40, 6, 136, 150, "#4a3624", sw=2.5))
    for k in range(1, 5):
        g.append(line([(40 + k * 27.2, 8), (40 + k * 27.2, 156)], "#2a1e14", 2))
    g.append(rect(40, 6, 136, 150, "url(#phflash)", stroke=None))
    # the chain across and the padlock hanging from it
    for k in range(9):
        x0 = 44 + k * 15
        g.append(ellipse(x0, 92 + (k - 4) ** 2 * 0.5, 8, 4.5, "none", stroke="#8a8a96", sw=2.6))
    g.append(path("M100,98 V90 Q108,80 116,90 V98", stroke="#8a8a96", sw=4))
    g.append(rect(96, 98, 24, 26, "#8a6a2a", sw=2, rx=4) + rect(99, 106, 18, 8, "#2a2018", stroke=None, rx=1))
    # the number scratched in the wood, one digit to a quarter
    for d, (dx, dy) in zip((7, 2, 9, 4), ((56, 18), (132, 18), (56, 100), (132, 100))):
        g.append(digit(d, dx, dy, 0.9, 0.9, col="#e8dcc0", hi="#120e08", sw=3.2))
    return group(g, transform=f"translate({f(x)},{f(y)}) scale({f(sx)},{f(sy)})")


def quarter_clip(k, cid):
    qx, qy = PX + (k % 2) * PW / 2, PY + (k // 2) * PH / 2
    return f'<clipPath id="{cid}"><rect x="{f(qx)}" y="{f(qy)}" width="{f(PW / 2)}" height="{f(PH / 2)}"/></clipPath>'


def classroom_place(k):
    """What each spot of the classroom shows at night, lit by the flash."""
    g = [rect(PX, PY, PW, PH, "url(#phwall)", stroke=None), rect(PX, PY + 110, PW, 40, "#2a2018", stroke=None)]
    if k == 0:  # the teacher's desk, the drawer ajar
        g.append(rect(50, 86, 140, 12, P["wood1"], sw=2) + rect(58, 98, 56, 40, P["wood0"], sw=2) + rect(66, 106, 40, 12, "#1a120c", sw=1.5) +
                 rect(170, 98, 10, 44, P["wood0"], sw=1.5) + rect(120, 72, 36, 14, "#d8d4c4", sw=1.2) + rect(76, 78, 18, 8, "#c23b3b", sw=1))
    elif k == 1:  # Nancy's desk from above: her name carved, an empty chair
        g.append(poly([(40, 70), (200, 70), (214, 140), (26, 140)], P["wood1"], sw=2) +
                 path("M70,98 q10,-8 20,0 t20,0 M124,96 h40", stroke="#2a1a10", sw=2.5) + circle(176, 122, 9, "#c23b3b", sw=1.5))
    elif k == 2:  # the window with the rain and the yard lamp
        g.append(rect(62, 24, 116, 92, "#141830", sw=2) + circle(150, 50, 24, "url(#phlamp)", stroke=None) +
                 rect(62, 24, 116, 92, "none", stroke=P["wood0"], sw=7) + rect(117, 24, 6, 92, P["wood0"], sw=1.2) + rect(62, 67, 116, 6, P["wood0"], sw=1.2))
        for x in range(70, 176, 12):
            g.append(line([(x, 30), (x - 4, 44)], "#8aa0c8", 1.2, opacity=0.5))
    else:  # the lamp in the corner
        g.append(path("M196,12 V150", stroke="#1a1a22", sw=3) + circle(120, 60, 60, "url(#phlamp)", stroke=None) +
                 rect(117, 70, 6, 64, P["grey2"], sw=1.5) + ellipse(120, 136, 22, 6, P["grey1"], sw=1.5) + path("M96,70 L106,36 H134 L144,70 Z", fill=P["lamp"], sw=2))
    g.append(rect(PX, PY, PW, PH, "url(#phflash)", stroke=None))
    return "".join(g)


def classroom_cards():
    """Photos 1-4 of Scena_5_2_4 and the four laid together: each place shows, like a double
    exposure, its quarter of the basement door; together the quarters make the door and its number."""
    defs, frames = [PHOTO_DEFS], []
    door = door_picture(PX, PY, PW, PH)
    for k in range(4):
        cid = f"cq{k}"
        defs.append(quarter_clip(k, cid))
        ghost = group([door], clip_path=f"url(#{cid})", opacity=0.42)
        frames.append((f"photo {k + 1}", card(classroom_place(k) + ghost, f"cc{k}", defs)))
    whole = [door]
    whole.append(line([(PX + PW / 2, PY), (PX + PW / 2 + 1, PY + PH)], "#e8e2d2", 2.5) +
                 line([(PX, PY + PH / 2), (PX + PW, PY + PH / 2 - 1)], "#e8e2d2", 2.5))
    frames.append(("together", card("".join(whole), "ccall", defs)))
    return frames, "".join(defs)


def grate_picture(x, y, w, h):
    """The flooded grate where Nancy is: rusted bars over the dark, the water line, her hands on
    the bars and her eyes behind them."""
    sx, sy = w / PW, h / PH
    g = [rect(0, 0, PW, PH, "#0c0e14", stroke=None), rect(0, 0, PW, PH, "url(#phflash)", stroke=None)]
    g.append(ellipse(108, 64, 22, 26, "#e8c39e", stroke=None, opacity=0.55) + path("M84,58 Q108,20 132,58 Q120,44 108,46 Q96,44 84,58 Z", fill="#c2542a", stroke=None, opacity=0.7))
    g.append(circle(100, 64, 2.6, "#ffffff", stroke=None) + circle(116, 64, 2.6, "#ffffff", stroke=None))
    g.append(rect(0, 102, PW, 48, "url(#phwater)", stroke=None) + path("M0,102 Q30,98 60,102 T120,102 T180,102 T240,102", stroke="#4a6a8a", sw=2))
    g.append(rect(20, 10, 176, 8, "#6a3a22", sw=2) + rect(20, 96, 176, 8, "#6a3a22", sw=2))
    for k in range(8):
        g.append(rect(28 + k * 22, 10, 7, 130, "#7a4a2a", sw=1.8))
    g.append(ellipse(92, 78, 6, 8, "#e8c39e", sw=1.2) + ellipse(124, 78, 6, 8, "#e8c39e", sw=1.2))
    return group(g, transform=f"translate({f(x)},{f(y)}) scale({f(sx)},{f(sy)})")


def flooded_place(k):
    g = [rect(PX, PY, PW, PH, "#1a1c28", stroke=None), rect(PX, PY + 96, PW, 54, "url(#phwater)", stroke=None)]
    if k == 0:  # the teacher's desk, half under water
        g.append(rect(50, 90, 140, 12, P["wood1"], sw=2) + rect(58, 102, 56, 30, P["wood0"], sw=2, opacity=0.6))
    elif k == 1:  # the board, its drawing run in the damp
        g.append(rect(40, 24, 160, 70, "#1e3026", sw=3) + path("M60,50 q20,-14 40,0 t40,0 M70,70 h80", stroke="#cfd8d0", sw=2, opacity=0.6))
    else:  # the door to the corridor, the water coming in under it
        g.append(rect(90, 20, 60, 100, P["wood0"], sw=2) + circle(140, 74, 3, P["lamp"], sw=1))
    g.append(path(f"M{PX},{PY + 96} Q60,92 108,96 T{PX + PW},96", stroke="#4a6a8a", sw=2))
    g.append(rect(PX, PY, PW, PH, "url(#phflash)", stroke=None))
    return "".join(g)


def flooded_cards():
    """Photos 1-3 of Scena_11y12 and the three laid together: each holds a third of the grate."""
    defs, frames = [PHOTO_DEFS], []
    grate = grate_picture(PX, PY, PW, PH)
    for k in range(3):
        cid = f"fq{k}"
        defs.append(f'<clipPath id="{cid}"><rect x="{f(PX + k * PW / 3)}" y="{PY}" width="{f(PW / 3)}" height="{PH}"/></clipPath>')
        ghost = group([grate], clip_path=f"url(#{cid})", opacity=0.45)
        frames.append((f"photo {k + 1}", card(flooded_place(k) + ghost, f"fc{k}", defs)))
    whole = [grate] + [line([(PX + k * PW / 3, PY), (PX + k * PW / 3 + 1, PY + PH)], "#e8e2d2", 2.5) for k in (1, 2)]
    frames.append(("together", card("".join(whole), "fcall", defs)))
    return frames, "".join(defs)


def build():
    strip("ui", "lock_wheel", (WHEEL_W, WHEEL_H), [(f"digit {d}", wheel(d)) for d in range(10)], defs=WHEEL_DEFS,
          flags='frame = the digit: a `FrameFromField` reads the wheel\'s `CerraduraScript` field "numeros"',
          serves="a wheel of the padlock's close-up panel (Scena_5_2_5, Canvas/Panel/Rueda1-4; canvas Image 70 x 100)")
    frames, defs = classroom_cards()
    strip("ui", "photos_classroom", (CARD_W, CARD_H), frames, defs=defs,
          flags="frame k-1 = photo k (Vista1-Vista4); 4 = the photos laid together (VistaCompleta)",
          serves="the photo views of Scena_5_2_4 (canvas Image 240 x 192, colour \"#ffffff\")")
    frames, defs = flooded_cards()
    strip("ui", "photos_flooded", (CARD_W, CARD_H), frames, defs=defs,
          flags="frame k-1 = photo k (three photos); 3 = the three laid together",
          serves="the photo views of the drowned classroom, Scena_11y12 (canvas Image 240 x 192, colour \"#ffffff\")")
