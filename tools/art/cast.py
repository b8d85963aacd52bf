"""The people of Will's story, their sheets and their portraits."""

from figures import Person, IDLE, BLINK, walk_cycle, TALK, WAIT, pose
from svg import P, group, f, rect, ellipse, path, circle, document, rad_grad, shade
from sheets import strip, single
import boy

KID = (80, 96, 88)     # frame w, h, feet line
ADULT = (96, 128, 120)


def cast():
    return {
        "Papa": (Person("Papa", 116, "#d9b08c", "#2a2220", "short", "#7d8598", "#2a2c36", "#17151c",
                        outfit="coat", coat="#3a3f4f", tired=True, brows="sad", beard="#4a3a34", extras=("tie",)), ADULT),
        "Mama": (Person("Mama", 106, "#e8c39e", "#1e1410", "bun", "#7a4e6e", "#3a3246", "#221a22",
                        outfit="dress", brows="sad", tired=True, extras=("apron",)), ADULT),
        "Nancy": (Person("Nancy", 74, "#f0cfae", "#8a3b24", "pigtails", "#7f8a45", "#3a3246", "#3a2418",
                         kid=True, outfit="dress", sleeves="short"), KID),
        "Doctor": (Person("Doctor", 112, "#e0b896", "#9a9aa0", "bald", "#8aa0b0", "#33384a", "#17151c",
                          outfit="coat", coat="#cfd4da", glasses=True, extras=("stethoscope",)), ADULT),
        "Chuk": (Person("Chuk", 80, "#d9a47e", "#15121a", "spiky", "#4f7a4a", "#3d3a33", "#1c1a22",
                        kid=True, sleeves="short", brows="angry"), KID),
        "Ithan": (Person("Ithan", 78, "#8d6248", "#2a1a12", "curly", "#c0773a", "#34405a", "#1c1a22",
                         kid=True, sleeves="short"), KID),
        "Scott": (Person("Scott", 80, "#eac8a8", "#c09a5a", "short", "#c8c8c0", "#4a5878", "#2a2430",
                         kid=True, extras=("cap", "number")), KID),
        "Stuard": (Person("Stuard", 82, "#e8c7a4", "#5a4a30", "neat", "#5a4674", "#2a2c36", "#1c1a22",
                          kid=True, glasses=True, extras=("scarf",)), KID),
        "Maestra": (Person("Maestra", 104, "#e4bf9c", "#4a2e26", "long", "#4a5878", "#3a3246", "#221a22",
                           outfit="dress", glasses=True), ADULT),
    }


def at(fig, p, frame, rot=0, dx=0):
    fw, fh, ground = frame
    t = f"translate({f(fw / 2 + dx)},{f(ground)})"
    if rot:
        t += f" rotate({f(rot)})"
    sh = f'<ellipse cx="{f(fw/2)}" cy="{f(ground+1)}" rx="{f(fw*0.2)}" ry="3" fill="#000000" opacity="0.35"/>'
    return sh + group([fig.draw(p)], transform=t)


def base_frames(fig, frame):
    fr = [("idle", at(fig, IDLE, frame)), ("idle", at(fig, BLINK, frame))]
    fr += [("walk", at(fig, p, frame)) for p in walk_cycle(stride=18 if not fig.kid else 22)]
    fr += [("talk", at(fig, p, frame)) for p in TALK]
    return fr


BASE_FLAGS = '"walk" 2-7 (0.6 s loop); "habla" 8-9 (0.3 s loop); no flag: 0-1'


def cloth(fig, hip, sh, head, arm):
    x, y = arm[2]
    return path(f"M{f(x-4)},{f(y-2)} l8,-1 l1,6 l-9,2 z", fill="#b8c4cc", sw=1.2)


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
        return fr, '; "limpia" 10-13 (0.8 s loop); waiting (walk off, at rest): 14-15; "OpenPeriodico" 16'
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
        fr = [("talk", at(fig, pose(arms=((40, 60), (60, 50)), mouth="smile"), frame))]
        return fr, ' and 10 (both hands)'
    if name == "Scott":
        fr = [("throw", at(fig, pose(legs=((-20, 10), (25, 30)), arms=((10, 20), (130, 50)), front=ball_in_hand), frame))]
        return fr, '; throwing: 10'
    if name == "Nancy":
        fr = [("peek", at(fig, pose(lean=14, arms=((20, 60), (30, 70)), eyes="wide", mouth="o"), frame))]
        return fr, '; peeking, curious: 10'
    if name == "Chuk":
        fr = [("laugh", at(fig, pose(arms=((30, 90), (20, 100)), mouth="open", eyes="closed", lean=-5), frame))]
        return fr, '; laughing: 10'
    if name == "Stuard":
        fr = [("sit", at(fig, pose(legs=((88, 88), (90, 90)), arms=((30, 40), (40, 50))), frame))]
        return fr, '; sitting on the bus: 10'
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
        strip("cast", name.lower(), frame[:2], fr, flags=BASE_FLAGS + flags,
              serves=f"{name} (extras gallery; Cast_{name} piece); sprite size {size}")
    # portraits of the people (the boy's too)
    will = boy.will()
    for name, fig in [("Will", will)] + [(n, people[n][0]) for n in order]:
        body, defs = portrait(fig)
        single("portraits", name.lower(), (96, 96), body, defs=defs,
               serves=f"{name}: dialogue panel and extras gallery (canvas Image 96 x 96)")
