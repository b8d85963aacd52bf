"""The boy, Will: plain, with his father's cap and with the school bag, in one strip.

The three variants live in one sheet because one sprite plays them all: the boy's controller
picks frames by flag, and his sprite flips as a whole when he turns.
"""

from figures import Person, IDLE, BLINK, walk_cycle, run_cycle, TALK, ACT, HIDE, pose
from svg import P, group, f
from sheets import strip

FW, FH = 80, 96
GROUND = 88  # feet line inside the frame: 0.1 world units above the bottom


def will(extras=()):
    # the yellow raincoat, too big for him, over a grey school jumper
    return Person("Will", 78, "#ecc9a6", "#241a18", "messy", "#6a6a78", "#2f3b57", "#1c1a22",
                  kid=True, outfit="coat", coat="#d9a441", coat_len=0.38, extras=tuple(extras))


def at(fig, p, rot=0, dx=0, dy=0, pivot=(0, -20)):
    body = fig.draw(p)
    t = f"translate({f(FW / 2 + dx)},{f(GROUND + dy)})"
    if rot:
        t += f" rotate({f(rot)},{f(pivot[0])},{f(pivot[1])})"
    return group([body], transform=t)


def shadow():
    return f'<ellipse cx="{FW/2}" cy="{GROUND+1}" rx="16" ry="3" fill="#000000" opacity="0.35"/>'


def frames_plain(fig):
    fr = [("idle", shadow() + at(fig, IDLE)), ("idle", shadow() + at(fig, BLINK))]
    fr += [("walk", shadow() + at(fig, p)) for p in walk_cycle()]
    fr += [("run", shadow() + at(fig, p)) for p in run_cycle()]
    fr += [("talk", shadow() + at(fig, p)) for p in TALK]
    fr += [("act", shadow() + at(fig, ACT))]
    fr += [("hide", shadow() + at(fig, HIDE))]
    # fall ("caer"): thrown back, then sat down hard
    fr += [("fall", at(fig, pose(legs=((40, 20), (60, 30)), arms=((150, 20), (170, 10)), lean=-25, eyes="wide", mouth="scream"), rot=-20, dy=-1)),
           ("fall", shadow() + at(fig, pose(legs=((88, 10), (95, 20)), arms=((-40, 10), (-30, 20)), lean=-10, eyes="closed", mouth="frown")))]
    # death ("muerto"): knees give, he falls back, lies still
    fr += [("death", shadow() + at(fig, pose(legs=((80, 120), (60, 110)), arms=((10, 10), (20, 20)), lean=20, eyes="wide", mouth="scream"))),
           ("death", shadow() + at(fig, pose(legs=((30, 40), (50, 60)), arms=((-120, 10), (-100, 20)), lean=-10, eyes="closed", mouth="o"), rot=-50, dx=12)),
           ("death", shadow() + at(fig, pose(legs=((40, 60), (60, 75)), arms=((-150, 5), (-160, 5)), eyes="closed", mouth="o"), rot=-86, dx=11, dy=-1, pivot=(0, -26))),
           ("death", shadow() + at(fig, pose(legs=((38, 60), (58, 75)), arms=((-170, 5), (-175, 5)), eyes="closed", mouth="closed"), rot=-88, dx=11, dy=-1, pivot=(0, -26)))]
    return fr


def frames_variant(fig, label):
    fr = [(label + " idle", shadow() + at(fig, IDLE)), (label + " idle", shadow() + at(fig, BLINK))]
    fr += [(label + " walk", shadow() + at(fig, p)) for p in walk_cycle()]
    return fr


def build():
    plain, hat, bag = will(), will(("cap",)), will(("satchel",))
    frames = frames_plain(plain) + frames_variant(hat, "cap") + frames_variant(bag, "bag")
    strip("boy", "boy", (FW, FH), frames,
          flags=('"walk" 2-7 (0.5 s loop); "run" 8-13 (0.36 s loop); "haciendo" 14-16; "null" 17 (or hide the sprite); '
                 '"caer" 18-19 (one-shot, hold 19); "muerto" 20-23 (hold 23); "gorro" 24-25; "walkgorro" 26-31; '
                 '"bolso" 32-33; "walkbolso" 34-39; no flag: 0-1 (blink now and then)'),
          serves="the boy (PlayerMove and every Part that sets his flags); sprite size [1, 1.2]")
    # Batting boy of the baseball game: stance, wind-up, swing, follow-through ("bataso").
    batter = will(("cap",))
    bat = lambda c: None
    fr = []
    for k, (a_back, a_front, lean, bat_angle) in enumerate(((150, 160, -6, -60), (170, 175, -12, -100), (60, 80, 10, 40), (20, 40, 16, 110))):
        fig = batter

        def front(fig_, hip, sh, head, arm, ang=bat_angle):
            hx, hy = arm[2]
            return group([f'<rect x="-2" y="-30" width="4" height="30" rx="2" fill="{P["wood2"]}" stroke="{P["ink"]}" stroke-width="1.3"/>'],
                         transform=f"translate({f(hx)},{f(hy)}) rotate({f(ang)})")
        p = pose(legs=((-14, 6), (16, 6)), arms=((a_back, 40), (a_front, 40)), lean=lean, front=front,
                 mouth="closed" if k < 2 else "open")
        fr.append(("bat" if k < 2 else "swing", shadow() + at(fig, p)))
    strip("boy", "boy_bat", (FW, FH), fr,
          flags='"bataso" 2-3 (0.25 s one-shot); otherwise 0 (waiting), 1 (wind-up)',
          serves="the batting boy of the baseball game (PlayerBate); sprite size [1, 1.2]")
