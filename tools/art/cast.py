"""The people of Will's story, their sheets and their portraits."""

import copy

from figures import Person, IDLE, BLINK, walk_cycle, TALK, WAIT, pose
from svg import INK, P, group, f, rect, ellipse, path, circle, document, rad_grad, shade
from sheets import strip, single
import boy

KID = (80, 96, 88)     # frame w, h, feet line
ADULT = (96, 128, 120)


def torch(fig, hip, sh, head, arm):
    x, y = arm[2]
    return (path(f"M{f(x + 3)},{f(y - 1)} L{f(x + 44)},{f(y - 12)} L{f(x + 44)},{f(y + 14)} Z", fill="#ffe3a3", stroke=None, opacity=0.22) +
            rect(x - 3, y - 2.5, 9, 5, P["grey1"], sw=1) + rect(x + 5, y - 3.5, 3, 7, P["glow"], sw=0.8))


def lantern(fig, hip, sh, head, arm):
    x, y = arm[2]
    return (ellipse(x + 2, y + 12, 22, 22, "url(#lanternglow)", stroke=None) +
            path(f"M{f(x - 3)},{f(y + 2)} q5,-6 10,0", stroke=INK, sw=1.2) +
            rect(x - 4, y + 3, 12, 15, P["lamp"], sw=1.2, rx=2) + rect(x - 5, y + 2, 14, 3, P["grey1"], sw=1) +
            rect(x - 5, y + 17, 14, 3, P["grey1"], sw=1))


def clipboard(fig, hip, sh, head, arm):
    x, y = arm[2]
    return group([rect(-2, -14, 14, 18, P["wood2"], sw=1.2), rect(0, -11, 10, 13, "#e0ddd2", stroke=None),
                  path("M2,-8 h6 M2,-5 h6 M2,-2 h4", stroke="#6a6660", sw=0.8), rect(3, -15.5, 6, 3, P["grey2"], stroke=None)],
                 transform=f"translate({f(x)},{f(y)})")


def keys(fig, hip, sh, head, arm):
    x, y = arm[2]
    return (circle(x + 1, y + 5, 4, "none", stroke=P["grey3"], sw=1.2) +
            path(f"M{f(x)},{f(y + 9)} l-1,6 M{f(x + 3)},{f(y + 9)} l2,5 M{f(x + 1.5)},{f(y + 9)} l0,7", stroke=P["lamp"], sw=1.2))


def pipe(fig, hip, sh, head, arm):
    x, y = arm[2]
    return path(f"M{f(x)},{f(y - 1)} l7,-2 l0,-4 l4,0 l0,5 z", fill=P["wood0"], sw=1)


def cast():
    return {
        "Papa": (Person("Papa", 118, "#d9b08c", "#2a2220", "short", "#7d8598", "#2a2c36", "#17151c",
                        outfit="coat", coat="#5c5c68", stripes="#c9d4d0", extras=("cap",), beard="#4a3a34"), ADULT),
        "Mama": (Person("Mama", 106, "#f0d8c4", "#1e1410", "bun", "#8a9aa8", "#3a3246", "#221a22",
                        outfit="coat", coat="#5a4a62", coat_len=0.7, brows="sad", tired=True), ADULT),
        "Nancy": (Person("Nancy", 74, "#f0cfae", "#8a3b24", "pigtails", "#7f8a45", "#3a3246", "#3a2418",
                         kid=True, outfit="coat", coat="#4f7050", coat_len=0.45, freckles=True), KID),
        "Doctor": (Person("Doctor", 112, "#e0b896", "#9a9aa0", "bald", "#8aa0b0", "#33384a", "#17151c",
                          outfit="coat", coat="#cfd4da", coat_len=0.5, glasses=True, extras=("stethoscope",), hold=clipboard), ADULT),
        "Chuk": (Person("Chuk", 88, "#d9a47e", "#2a2622", "shaved", "#8a3a3a", "#3d3a33", "#1c1a22",
                        kid=True, width=1.25, outfit="coat", coat="#4a5a7a", coat_len=0.2, brows="angry"), KID),
        "Ithan": (Person("Ithan", 104, "#c99a76", "#e8e6e0", "bald", "#6a5a4a", "#3a3630", "#1c1a22",
                         beard="#e8e6e0", moustache="#e8e6e0", brows="sad", hold=pipe, outfit="coat", coat="#6a5a4a"), ADULT),
        "Scott": (Person("Scott", 72, "#eac8a8", "#c09a5a", "messy", "#7a3a4a", "#4a5878", "#2a2430",
                         kid=True, glasses=True, stripes="#e0c060", hold=torch, brows="sad"), KID),
        "Stuard": (Person("Stuard", 114, "#e0b090", "#3a2e24", "short", "#34405a", "#2a2c40", "#17151c",
                          width=1.4, outfit="coat", coat="#34405a", coat_len=0.35, moustache="#3a2e24",
                          extras=("cap",), cap_color="#222a40", hold=lantern), ADULT),
        "Maestra": (Person("Maestra", 112, "#e4bf9c", "#9a9aa0", "bun", "#6a4a3a", "#3a3246", "#221a22",
                           outfit="dress", hem=0.85, glasses=True, brows="angry"), ADULT),
    }


CAST_DEFS = '<radialGradient id="lanternglow"><stop offset="0" stop-color="#ffe3a3" stop-opacity="0.55"/><stop offset="1" stop-color="#f2c46b" stop-opacity="0"/></radialGradient>'


def at(fig, p, frame, rot=0, dx=0):
    fw, fh, ground = frame
    t = f"translate({f(fw / 2 + dx)},{f(ground)})"
    if rot:
        t += f" rotate({f(rot)})"
    sh = f'<ellipse cx="{f(fw/2)}" cy="{f(ground+1)}" rx="{f(fw*0.2)}" ry="3" fill="#000000" opacity="0.35"/>'
    return sh + group([fig.draw(p)], transform=t)


def rocking_chair(fig, hip, sh, head):
    x, y = hip
    c = P["wood1"]
    return (path(f"M{f(x - 26)},{f(-2)} Q{f(x + 6)},{f(8)} {f(x + 34)},{f(-4)}", stroke=INK, sw=5) +
            path(f"M{f(x - 26)},{f(-2)} Q{f(x + 6)},{f(8)} {f(x + 34)},{f(-4)}", stroke=c, sw=3) +
            rect(x - 16, y - 2, 44, 6, c, sw=1.2) + rect(x - 18, y - 58, 7, 60, c, sw=1.2) +
            rect(x - 14, y + 4, 4, -y - 4 if y < -4 else 1, c, sw=1) + rect(x + 22, y + 4, 4, -y - 6 if y < -6 else 1, c, sw=1))


def blanket_and_pipe(fig, hip, sh, head, arm):
    x, y = hip
    return (path(f"M{f(x - 6)},{f(y - 8)} h{f(fig.leg * 0.55)} q6,0 6,8 v{f(fig.leg * 0.3)} h-10 q-4,-10 -{f(fig.leg * 0.45)},-6 z",
                 fill="#7a3a3a", sw=1.4) +
            path(f"M{f(x)},{f(y - 2)} h{f(fig.leg * 0.5)}", stroke="#c8a060", sw=1.4, opacity=0.8) + pipe(fig, hip, sh, head, arm))


SIT = dict(legs=((88, 88), (90, 90)), arms=((30, 40), (45, 45)), behind=rocking_chair, front=blanket_and_pipe)


def base_frames(fig, frame):
    if fig.name == "Ithan":
        fr = [("rock", at(fig, pose(**SIT), frame, rot=-3)), ("rock", at(fig, pose(eyes="closed", **SIT), frame, rot=3))]
    else:
        fr = [("idle", at(fig, IDLE, frame)), ("idle", at(fig, BLINK, frame))]
    fr += [("walk", at(fig, p, frame)) for p in walk_cycle(stride=18 if not fig.kid else 22)]
    if fig.name == "Ithan":
        fr += [("talk", at(fig, pose(mouth="open", **SIT), frame)), ("talk", at(fig, pose(**SIT), frame))]
    else:
        fr += [("talk", at(fig, p, frame)) for p in TALK]
    return fr


BASE_FLAGS = '"walk" 2-7 (0.6 s loop); "habla" 8-9 (0.3 s loop); no flag: 0-1'


def cloth(fig, hip, sh, head, arm):
    x, y = arm[2]
    return path(f"M{f(x-4)},{f(y-2)} l8,-1 l1,6 l-9,2 z", fill="#b8c4cc", sw=1.2)


def mop(sweep):
    """A mop held in both hands, its head on the floor `sweep` px ahead of the feet."""
    def draw(fig, hip, sh, head, arm):
        x, y = arm[2]
        fx = 30 + sweep
        return (path(f"M{f(x - 4)},{f(y - 10)} L{f(fx)},-3", stroke=INK, sw=4.2) + path(f"M{f(x - 4)},{f(y - 10)} L{f(fx)},-3", stroke=P["wood2"], sw=2.4) +
                path(f"M{f(fx - 9)},0 q9,-8 18,0 z", fill="#b8b4a4", sw=1.2) +
                path(f"M{f(fx - 7)},0 l-2,2 M{f(fx - 2)},0 l-1,2.5 M{f(fx + 3)},0 l1,2.5 M{f(fx + 8)},0 l2,2", stroke="#8a8678", sw=1.2))
    return draw


def paper(fig, hip, sh, head, arm):
    x, y = arm[2]
    return group([rect(-6, -16, 16, 20, "#d8d4c4", sw=1.3), path("M-3,-12 h10 M-3,-8 h10 M-3,-4 h7 M-3,0 h10", stroke="#6a6660", sw=1)],
                 transform=f"translate({f(x)},{f(y)})")


def ball_in_hand(fig, hip, sh, head, arm):
    x, y = arm[2]
    return circle(x + 1, y - 1, 2.6, "#e8e4d8", sw=1)


def extra_frames(name, fig, frame):
    if name == "Mama":
        limpia = [pose(arms=((-6, 8), (a, e)), front=cloth, lean=6) for a, e in ((60, 30), (75, 15), (90, 5), (75, 15))]
        fr = [("limpia", at(fig, p, frame)) for p in limpia]
        fr += [("wait", at(fig, WAIT, frame)), ("wait", at(fig, pose(arms=((-10, 40), (-4, 30)), nod=-8, eyes="closed"), frame))]
        fr += [("periodico", at(fig, pose(arms=((40, 60), (55, 40)), front=paper, lean=3, mouth="frown"), frame))]
        # sitting on a bench (its seat at the height of her knees), hands in her lap
        sit = dict(legs=((88, 88), (90, 90)), arms=((25, 55), (35, 50)), mouth="closed")
        fr += [("sit", at(fig, pose(**sit), frame)), ("sit", at(fig, pose(eyes="closed", **sit), frame))]
        # mopping the floor: the mop's head swept to and fro
        fr += [("mop", at(fig, pose(arms=((30, 40), (45, 35)), front=mop(d), lean=10, eyes="closed" if k == 2 else "open"), frame))
               for k, d in enumerate((-6, 2, 10, 2))]
        return fr, ('; "limpia" 10-13 (0.8 s loop); waiting (walk off, at rest): 14-15; "OpenPeriodico" 16; sitting on a bench: 17-18 (18 blinks); '
                    'mopping the floor: 19-22 (a "limpia" clip of its own where she mops, Scena_11)')
    if name == "Papa":
        lanza = [pose(legs=((-8, 4), (30, 50)), arms=((20, 30), (132, 40)), front=ball_in_hand, lean=-8),
                 pose(legs=((-20, 10), (25, 30)), arms=((10, 20), (112, 55)), front=ball_in_hand, lean=4),
                 pose(legs=((-25, 20), (20, 10)), arms=((-20, 30), (60, 10)), lean=18, mouth="open"),
                 pose(legs=((-20, 10), (12, 4)), arms=((-10, 20), (20, 20)), lean=10)]
        fr = [("lanza", at(fig, p, frame)) for p in lanza]
        fr += [("sit", at(fig, pose(legs=((88, 88), (90, 90)), arms=((30, 40), (40, 30)), eyes="closed"), frame))]
        return fr, '; "lanza" 10-13 (0.7 s one-shot; the ball leaves the hand at 12); tired, sitting: 14'
    if name == "Doctor":
        fr = [("write", at(fig, pose(arms=((40, 60), (55, 40)), front=paper, lean=3), frame))]
        return fr, '; writing a prescription: 10'
    if name == "Maestra":
        fr = [("point", at(fig, pose(arms=((-6, 8), (120, 10)), mouth="open"), frame))]
        return fr, '; pointing at the board: 10'
    if name == "Ithan":
        fr = [("standing", at(fig, IDLE, frame))]
        return fr, '; standing: 10 (0-1 and 8-9 sit in his rocking chair)'
    if name == "Scott":
        fr = [("scared", at(fig, pose(arms=((30, 100), (60, 40)), legs=((-8, 5), (10, 5)), lean=-6, eyes="wide", mouth="o"), frame))]
        return fr, '; scared, torch up: 10'
    if name == "Nancy":
        fr = [("behind glass", at(fig, pose(arms=((150, 20), (160, 15)), eyes="wide", mouth="o"), frame))]
        return fr, '; hands up against the glass: 10'
    if name == "Chuk":
        fr = [("shove", at(fig, pose(arms=((40, 40), (85, 5)), legs=((-18, 8), (20, 10)), lean=12, mouth="frown"), frame))]
        return fr, '; shoving: 10'
    if name == "Stuard":
        fr = [("lantern up", at(fig, pose(arms=((-6, 8), (100, 20))), frame))]
        return fr, '; lantern raised: 10'
    return [], ""


def portrait_box(name, inner, hx, hy, s, bg="#2a2547", light=P["lamp"]):
    """Head and shoulders, 96 x 96: `inner` scaled by s with the point (hx, hy) at the centre."""
    gid = f"pg_{name}"
    defs = rad_grad(gid, [(0, shade(bg, 1.25)), (0.7, bg), (1, P["night0"])], cx=0.62, cy=0.4, r=0.7) + \
        f'<clipPath id="c_{name}"><rect x="2" y="2" width="92" height="92" rx="10"/></clipPath>'
    body_svg = (rect(2, 2, 92, 92, f"url(#{gid})", stroke=None, rx=10) +
                ellipse(70, 30, 26, 26, light, stroke=None, opacity=0.12) +
                group([group([inner], transform=f"translate({f(46 - s * hx)},{f(44 - s * hy)}) scale({f(s)})")],
                      clip_path=f"url(#c_{name})") +
                rect(2, 2, 92, 92, "none", stroke=P["ink"], sw=3, rx=10))
    return body_svg, defs


def portrait(fig, eyes="open"):
    inner = fig.draw(pose(eyes=eyes))
    hx, hy = fig.last_head
    return portrait_box(fig.name, inner, hx, hy, 24.0 / fig.head_r)


def build():
    people = cast()
    order = ["Papa", "Mama", "Nancy", "Doctor", "Chuk", "Ithan", "Scott", "Stuard", "Maestra"]
    for name in order:
        fig, frame = people[name]
        fr = base_frames(fig, frame)
        more, flags = extra_frames(name, fig, frame)
        fr += more
        size = "[1.2, 1.6]" if frame == ADULT else "[1, 1.2]"
        strip("cast", name.lower(), frame[:2], fr, flags=BASE_FLAGS + flags, defs=CAST_DEFS,
              serves=f"{name} (extras gallery; Cast_{name} piece); sprite size {size}")
    # Papa once he has given his red cap to Will (Scena_3, after the gift): the same man, bare-headed
    papa, frame = people["Papa"]
    bare = copy.copy(papa)
    bare.extras = set(papa.extras) - {"cap"}
    strip("cast", "papa_nocap", frame[:2], base_frames(bare, frame), flags=BASE_FLAGS, defs=CAST_DEFS,
          serves="Papa without his cap, after giving it to Will (Scena_3; Cast_PapaNoCap piece); sprite size [1.2, 1.6]")
    # Mama lying down: collapsed on the kitchen floor (Scena_5_6) and in the hospital bed; the
    # same figure turned on her back, head to the left, in a frame long enough to hold her
    mama, _ = people["Mama"]
    lw, lh = 192, 80
    lying = []
    for label, p in (("lying", pose(eyes="closed", mouth="closed", arms=((-4, 10), (4, 14)))),
                     ("lying", pose(eyes="closed", mouth="o", arms=((-4, 12), (4, 16)), nod=-4)),
                     ("awake", pose(eyes="open", mouth="frown", arms=((-4, 10), (8, 70))))):
        shadow = f'<ellipse cx="{f(lw / 2)}" cy="{f(lh - 7)}" rx="{f(lw * 0.42)}" ry="4" fill="#000000" opacity="0.35"/>'
        lying.append((label, shadow + group([mama.draw(p)], transform=f"translate({f(lw / 2 + mama.H / 2)},{f(lh - 19)}) rotate(-90)")))
    strip("cast", "mama_lying", (lw, lh), lying, defs=CAST_DEFS,
          flags='"agonisa" 0-1 (1.6 s loop, breathing); awake, weak: 2',
          serves="Mama lying on her back: collapsed (Scena_5_6 MamaSuelo/Tendida) and in the hospital bed; sprite size [2.4, 1]")
    # Mama asleep behind the glass of a ward, seen from the corridor (Scena_21, the lonely ending)
    gw, gh = 160, 112
    inside = group([mama.draw(pose(eyes="closed", mouth="closed", arms=((-4, 10), (4, 14))))],
                   transform=f"translate({f(gw / 2 + mama.H * 0.55 / 2)},{f(66)}) scale(0.55) rotate(-90)")
    ward = (rect(0, 0, gw, gh, "#8aa0a8", sw=2, rx=2) + rect(8, 8, gw - 16, gh - 16, "#141a22", sw=1.5) +
            rect(8, 8, gw - 16, gh - 16, "url(#wardlight)", stroke=None) +
            rect(30, 74, 100, 6, "#8a909c", sw=1) + rect(30, 68, 100, 7, "#c9cbd6", sw=1, rx=2) + inside +
            path("M64,61 Q96,57 128,62 V72 H64 Z", fill="#9aa8c0", sw=1) +
            rect(124, 40, 18, 14, "#1a2a22", sw=1) + path("M126,48 h4 l2,-4 l2,8 l2,-4 h4", stroke="#6ad08a", sw=1) +
            path("M20,14 L44,14 L18,60 Z M60,14 L72,14 L46,60 L34,60 Z", fill="#ffffff", stroke=None, opacity=0.06) +
            rect(4, gh - 10, gw - 8, 6, "#a8b4bc", sw=1.2))
    single("props", "ward_window", (gw, gh), ward, defs=rad_grad("wardlight", [(0, "#5a7a8a", 0.5), (1, "#141a22", 0)], cy=0.6),
           serves="the glass of a ward with Mama asleep in her bed behind it (Scena_21, the corridor's lonely ending); sprite size [2, 1.4]")
    # Nancy lying on the trolley, wrapped in a blanket up to her chin (Scena_Alternative_0.1)
    nancy, _ = people["Nancy"]
    nw, nh = 128, 56
    wrapped = []
    for label, eyes in (("asleep", "closed"), ("awake", "open")):
        body = group([nancy.draw(pose(eyes=eyes, mouth="closed", arms=((-4, 8), (4, 10))))],
                     transform=f"translate({f(nw / 2 + nancy.H / 2)},{f(nh - 15)}) rotate(-90)")
        x0, x1, top, low = nw / 2 - nancy.H / 2 + 25, nw / 2 + nancy.H / 2 + 6, nh - 29, nh - 5
        pillow = ellipse(nw / 2 - nancy.H / 2 + 4, nh - 12, 16, 6, "#d8dce4", sw=1.2)
        blanket = (path(f"M{f(x0)},{f(top + 4)} Q{f((x0 + x1) / 2)},{f(top - 3)} {f(x1)},{f(top + 6)} L{f(x1 + 2)},{f(low)} L{f(x0 - 2)},{f(low)} Z",
                        fill="#8a4a4a", sw=1.5) +
                   path(f"M{f(x0 + 20)},{f(top + 2)} q3,8 0,{f(low - top - 3)} M{f(x0 + 44)},{f(top + 2)} q3,8 0,{f(low - top - 3)}", stroke="#6a3434", sw=1.2) +
                   path(f"M{f(x0)},{f(top + 4)} Q{f((x0 + x1) / 2)},{f(top - 3)} {f(x1)},{f(top + 6)}", stroke="#b87070", sw=2))
        wrapped.append((label, pillow + body + blanket))
    strip("cast", "nancy_lying", (nw, nh), wrapped, defs=CAST_DEFS,
          flags="asleep 0, awake 1 (no flag: set the sprite's frame)",
          serves="Nancy lying on her back under a blanket, on the trolley (Scena_Alternative_0.1 NancyFigura); sprite size [1.6, 0.7]")
    # portraits of the people (the boy's too), and of two classmates who speak in Scena_5 and
    # are never drawn whole: only their faces in the dialogue box
    will = boy.will()
    classmates = [("Marta", Person("Marta", 72, "#e8c4a0", "#2a1c16", "pigtails", "#c0704a", "#3a3246", "#2a2430",
                                   kid=True, freckles=False, brows="sad")),
                  ("Leo", Person("Leo", 74, "#c9966e", "#1c1410", "short", "#4a7a8a", "#3a3246", "#2a2430",
                                 kid=True, brows="sad"))]
    for name, fig in [("Will", will)] + [(n, people[n][0]) for n in order] + classmates:
        body, defs = portrait(fig)
        defs += CAST_DEFS
        where = "dialogue panel (Scena_5)" if fig in dict(classmates).values() else "dialogue panel and extras gallery"
        single("portraits", name.lower(), (96, 96), body, defs=defs,
               serves=f"{name}: {where} (canvas Image 96 x 96)")
