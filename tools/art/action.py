"""Creatures of the chases and the pieces of the action sequences, and small effects."""

import math

from svg import INK, P, Rng, circle, ellipse, group, limb, path, poly, rect, shade, f, line, rad_grad, lin_grad
from sheets import strip, single
from beings import flames
import boy


# --- the eyes of the chases ---------------------------------------------------------------

def eye(p, ugly=False):
    """A great eye rolling after the boy, trailing roots from the drains; ground at y = 0."""
    cx, cy, r = 0, -62 + p.get("dy", 0), 56
    out = []
    for k in range(5):  # roots dragging behind
        a = 150 + k * 14 + p.get("wave", 0) * 6 * math.sin(k)
        x1, y1 = cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))
        x2, y2 = x1 - 40 - k * 6, y1 + 20 + 8 * math.sin(p.get("wave", 0) + k)
        out.append(path(f"M{f(x1)},{f(y1)} Q{f(x1 - 20)},{f(y1 - 10)} {f(x2)},{f(min(y2, -2))}", stroke=INK, sw=7) +
                   path(f"M{f(x1)},{f(y1)} Q{f(x1 - 20)},{f(y1 - 10)} {f(x2)},{f(min(y2, -2))}", stroke="#3a2a3a", sw=4))
    white = "#e4ddd0" if not ugly else "#d8c8b8"
    out.append(circle(cx, cy, r, white, sw=2.5))
    rng = Rng(7 if not ugly else 9)
    for k in range(9 if not ugly else 16):  # veins
        a = rng.uniform(0, 360)
        x1, y1 = cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))
        x2, y2 = cx + r * 0.55 * math.cos(math.radians(a + 10)), cy + r * 0.55 * math.sin(math.radians(a + 10))
        out.append(path(f"M{f(x1)},{f(y1)} Q{f((x1 + x2) / 2 + 6)},{f((y1 + y2) / 2)} {f(x2)},{f(y2)}", stroke="#b04a4a", sw=1.4 if not ugly else 2))
    look = p.get("look", 18)
    iris = "#4a6a5a" if not ugly else P["red"]
    pr = p.get("pupil", 10)
    out.append(circle(cx + look, cy + 2, 24, iris, sw=2))
    out.append(circle(cx + look, cy + 2, pr, INK, stroke=None))
    out.append(circle(cx + look - 8, cy - 8, 5, "#ffffff", stroke=None, opacity=0.8))
    lid = p.get("lid", 0)
    if lid:
        out.append(path(f"M{-r},{f(cy)} A{r},{r} 0 0 1 {r},{f(cy)} Q0,{f(cy - r + lid * 2 * r)} {-r},{f(cy)} Z", fill="#3a2a3a", sw=2))
    out.append(circle(cx, cy, r, "none", stroke=INK, sw=2.5))
    return group(out)


def eye_frames(ugly):
    fr = []

    def put(label, p):
        sh = '<ellipse cx="80" cy="151" rx="46" ry="6" fill="#000000" opacity="0.4"/>'
        return (label, sh + group([eye(p, ugly)], transform="translate(84,150)"))

    fr += [put("idle", {"lid": 0.6, "look": 0}), put("idle", {"lid": 0.3, "look": 8})]
    fr += [put("run", {"dy": -4 * abs(math.sin(k * math.pi / 4)), "wave": k, "look": 20}) for k in range(4)]
    if ugly:
        fr += [put("shock", {"look": 24, "pupil": 4}), put("shock", {"look": 22, "pupil": 5, "dy": -3})]
    return fr


# --- the worm -----------------------------------------------------------------------------

def worm(phase):
    out = []
    n = 9
    pts = []
    for i in range(n):
        t = i / (n - 1)
        x = 300 - t * 270
        y = 96 - 30 * max(0.0, math.sin(phase + t * 6)) * (1 - t * 0.3)
        pts.append((x, y))
    for i in reversed(range(n)):
        x, y = pts[i]
        r = 20 - i * 1.2
        out.append(circle(x, y, r, shade("#6a4a5a", 0.85 + 0.03 * (i % 2)), sw=2))
        out.append(path(f"M{f(x - r * 0.6)},{f(y - r * 0.6)} q{f(r * 0.6)},{f(-r * 0.3)} {f(r * 1.2)},0", stroke="#8a6a7a", sw=1.5))
    hx, hy = pts[0]
    out.append(circle(hx + 6, hy, 24, "#7a5a6a", sw=2.2))
    out.append(ellipse(hx + 22, hy + 2, 8, 14, "#1a0810", sw=2))
    for k in range(5):
        a = -60 + k * 30
        out.append(path(f"M{f(hx + 22 + 7 * math.cos(math.radians(a)))},{f(hy + 2 + 12 * math.sin(math.radians(a)))} l-4,1 l4,2", fill=P["pale"], sw=0.8))
    return "".join(out)


# --- the shooter --------------------------------------------------------------------------

def ship(k, dead=False):
    out = []
    if not dead:
        fl = 10 + 6 * (k % 2)
        out.append(path(f"M18,28 L{18 - fl},32 L18,36 Z", fill=P["amber"], stroke=None) + path(f"M18,30 L{18 - fl * 0.6},32 L18,34 Z", fill=P["glow"], stroke=None))
    col = "#8a98b0" if not dead else "#4a4a56"
    out.append(path("M18,22 L64,26 Q84,32 64,38 L18,42 Z", fill=col, sw=2))
    out.append(path("M30,22 L40,8 L50,24 Z M30,42 L40,56 L50,40 Z", fill=shade(col, 0.75), sw=2))
    out.append(ellipse(58, 31, 9, 5, "#6ac8e8" if not dead else "#2a3a48", sw=1.5))
    out.append(rect(22, 30, 30, 3, P["red"], stroke=None))
    if dead:
        out.append(flames(k, width=40, height=30, base=30).replace("<g>", '<g transform="translate(48,0)">', 1))
    return "".join(out)


def asteroid(k):
    rng = Rng(100 + k)
    pts = []
    for i in range(11):
        a = i / 11 * 2 * math.pi
        rr = 26 * rng.uniform(0.75, 1.0)
        pts.append((32 + rr * math.cos(a), 32 + rr * math.sin(a)))
    out = [poly(pts, shade("#6a6070", rng.uniform(0.8, 1.1)), sw=2)]
    for _ in range(3):
        x, y, r = rng.uniform(20, 44), rng.uniform(20, 44), rng.uniform(3, 7)
        out.append(circle(x, y, r, "#4a4252", stroke=None) + path(f"M{f(x - r)},{f(y)} a{f(r)},{f(r)} 0 0 1 {f(2 * r)},0", stroke="#8a8090", sw=1))
    return "".join(out)


def mothership(state):
    """The mothership of the dream: Pronch's round face rising out of a saucer's rim; the
    diamonds sit on the rim (y 123 at x 27, 160 and 293, the sprite [6, 3] placed 0.1 below its
    ship's centre). The face is kept low in the frame: the top of the frame is above the view."""
    out = []
    face = []
    broken = state == "broken"
    fur = "#4a4652" if broken else "#6a4a8a"
    # the face: round and soft as Will drew it, with ears, above the hull
    face.append(ellipse(112, 22, 12, 15, shade(fur, 0.85), sw=2) + ellipse(208, 20, 12, 15, shade(fur, 0.85), sw=2))
    face.append(ellipse(160, 66, 76, 56, fur, sw=2.5))
    face.append(path("M104,40 Q130,16 170,14", stroke=shade(fur, 1.35), sw=4, opacity=0.6))

    def button(x, y, r, col):
        b = circle(x, y, r, col, sw=2)
        for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
            b += circle(x + dx * r * 0.33, y + dy * r * 0.33, r * 0.15, INK, stroke=None)
        return b

    if broken:
        # one button eye hangs on its thread; the hole behind it glows red
        face.append(circle(132, 54, 12, "#1a0c12", sw=2) + circle(133, 54, 5, P["red"], stroke=None))
        face.append(path("M132,66 q6,12 -2,22", stroke=P["pale"], sw=1.4) + button(130, 92, 8, P["grey3"]))
        face.append(button(190, 52, 14, P["grey3"]))
    elif state == "blink":
        face.append(path("M118,54 Q132,62 146,54 M176,52 Q190,60 204,52", stroke=INK, sw=3))
    else:
        face.append(button(132, 54, 13, P["pale"]) + button(190, 52, 14, P["pale"]))
    # the crayon smile with too many teeth, drawn twice a little apart like a child's stroke
    crayon = "#2a1424"
    face.append(path("M110,76 Q160,104 214,74 Q160,90 110,76 Z", fill="#1a0810", stroke=crayon, sw=3))
    teeth = "".join(f"M{f(116 + k * 9)},{f(78 + 2.2 * math.sin(k / 10 * math.pi))} l4.5,6 l4.5,-6 " for k in range(11))
    face.append(path(teeth, fill=P["pale"], sw=0.8))
    face.append(path("M112,74 Q160,100 212,72", stroke=P["red"], sw=1.3, opacity=0.6))
    out.append(group(face, transform="translate(160,120) scale(0.8) translate(-160,-120)"))
    # the saucer's rim in front of the chin, with its lamps
    body = "#3a3048" if not broken else "#2a2430"
    out.append(ellipse(160, 118, 150, 26, body, sw=2.5))
    out.append(path("M14,116 Q160,150 306,116", stroke=shade(body, 0.7), sw=3))
    out.append(path("M30,108 Q160,88 290,108", stroke=shade(body, 1.5), sw=2, opacity=0.7))
    for k in range(7):
        x = 44 + k * 39
        lit = state == "idle" or (state == "blink" and k % 2) or state == "hit"
        out.append(circle(x, 108, 5, P["lamp"] if lit else "#3a2a2a", sw=1.5))
    if state == "hit":
        out.append(group([ellipse(160, 66, 76, 56, "#ffffff", stroke=None, opacity=0.35)], transform="translate(160,120) scale(0.8) translate(-160,-120)"))
        out.append(ellipse(160, 118, 150, 26, "#ffffff", stroke=None, opacity=0.3))
    if broken:
        out.append(group([path("M100,50 l24,30 l-10,22 M214,40 l-16,28 l18,26 M150,16 l8,22 l-6,14", stroke=INK, sw=3)], transform="translate(160,120) scale(0.8) translate(-160,-120)"))
        out.append(flames(2, width=70, height=50, base=110).replace("<g>", '<g transform="translate(130,0)">', 1))
    return "".join(out)


def diamond(state):
    out = [poly([(16, 2), (30, 14), (16, 30), (2, 14)], "#6ac8e8" if state != "broken" else "#2a3a48", sw=2),
           poly([(16, 2), (22, 14), (16, 30), (10, 14)], "#a8e8f8" if state != "broken" else "#3a4a58", stroke=None, opacity=0.7)]
    if state == "cracked":
        out.append(path("M10,8 l6,8 l-2,8 M20,6 l-2,10", stroke=INK, sw=1.5))
    if state == "broken":
        out.append(path("M4,14 l24,0 M16,2 l0,28", stroke=INK, sw=2))
    return "".join(out)


def laser(col, w, h):
    return (rect(0, h * 0.2, w, h * 0.6, col, stroke=None, rx=h * 0.3, opacity=0.5) + rect(0, h * 0.38, w, h * 0.24, "#ffffff", stroke=None, rx=h * 0.12))


def lightning(k):
    rng = Rng(200 + k)
    x, y = 48 + rng.uniform(-10, 10), 0.0
    pts = [(x, y)]
    while y < 392:
        y += rng.uniform(24, 48)
        x = max(8, min(88, x + rng.uniform(-22, 22)))
        pts.append((x, min(y, 396)))
    out = [line(pts, "#8aa0ff", 12, opacity=0.35), line(pts, "#d8e0ff", 5), line(pts, "#ffffff", 2)]
    bx, by = pts[len(pts) // 2]
    out.append(line([(bx, by), (bx + rng.uniform(-30, 30), by + 40), (bx + rng.uniform(-40, 40), by + 70)], "#d8e0ff", 2.5))
    return "".join(out)


# --- the bicycle --------------------------------------------------------------------------

def bicycle(k, rider, fall=0):
    out = []
    wheel_r = 22
    rot = k * 45
    for wx in (34, 104):
        out.append(circle(wx, 102, wheel_r, "none", stroke=INK, sw=5) + circle(wx, 102, wheel_r, "none", stroke=P["grey1"], sw=2.5))
        for s in range(4):
            a = math.radians(rot + s * 45)
            out.append(line([(wx - wheel_r * math.cos(a), 102 - wheel_r * math.sin(a)), (wx + wheel_r * math.cos(a), 102 + wheel_r * math.sin(a))], P["grey2"], 1))
    frame = "#c23b3b"
    out.append(line([(34, 102), (60, 102), (88, 72), (50, 72), (34, 102)], INK, 6) + line([(34, 102), (60, 102), (88, 72), (50, 72), (34, 102)], frame, 3.5))
    out.append(line([(60, 102), (46, 66)], frame, 3.5) + line([(88, 72), (104, 102)], frame, 3.5) + line([(88, 72), (86, 60), (96, 58)], INK, 3))
    out.append(rect(38, 62, 16, 5, INK, stroke=None, rx=2))
    bike = "".join(out)
    # the rider: Will with his cap, legs on the pedals
    pa = math.radians(k * 90)
    foot = (60 + 10 * math.cos(pa), 102 + 10 * math.sin(pa))
    from figures import pose
    p = pose(legs=((40 + 30 * math.sin(pa), 70 + 30 * math.cos(pa)), (40 - 30 * math.sin(pa), 70 - 30 * math.cos(pa))),
             arms=((70, -10), (75, -15)), lean=28, empty=True)
    body = group([rider.draw(p)], transform="translate(48,94)")
    if fall:
        return group([bike], transform=f"rotate({f(-35 * fall)},70,120) translate({f(10 * fall)},{f(8 * fall)})") + \
            group([rider.draw(pose(legs=((60, 40), (80, 50)), arms=((150, 20), (170, 10)), lean=-40, eyes="wide", mouth="scream"))],
                  transform=f"translate({f(70 + 20 * fall)},{f(100 - 14 * (2 - fall))}) rotate({f(-60 * fall)})")
    return bike + body


# --- baseball, the arena ------------------------------------------------------------------

def ball():
    return circle(8, 8, 6.5, "#ece8dc", sw=1.5) + path("M4,3 q3,5 0,10 M12,3 q-3,5 0,10", stroke=P["red"], sw=1)


def bat():
    return path("M4,9 L54,4 Q62,4 62,8 Q62,12 54,12 L4,10 Z", fill=P["wood2"], sw=1.5) + rect(2, 7, 10, 5, "#2a2430", stroke=None, rx=2)


def lever(on):
    out = [rect(12, 70, 40, 22, P["grey1"], sw=2, rx=4), rect(18, 76, 28, 6, "#1a1420", stroke=None, rx=3)]
    a = 30 if on else -30
    out.append(group([rect(-3, -46, 6, 46, P["grey3"], sw=1.5), circle(0, -48, 7, P["red"] if on else "#4a8a4a", sw=1.5)],
                     transform=f"translate(32,80) rotate({a})"))
    return "".join(out)


def light_bulb(col):
    return ellipse(24, 24, 22, 22, f"url(#lb_{col[1:]})", stroke=None) + circle(24, 24, 8, col, sw=1.5) + circle(21, 21, 2.5, "#ffffff", stroke=None, opacity=0.7)


# --- effects ------------------------------------------------------------------------------

def glow_disc(gid):
    return ellipse(64, 64, 64, 64, f"url(#{gid})", stroke=None)


def splash(k):
    out = []
    for i in range(7):
        a = math.radians(-160 + i * 23)
        d = 8 + k * 7
        x, y = 32 + d * math.cos(a), 40 + d * math.sin(a) * 0.9 + k * k * 1.2
        out.append(circle(x, y, 3.2 - k * 0.6, "#8aa8c8", stroke=None, opacity=f(1 - k * 0.2)))
    out.append(ellipse(32, 42, 8 + k * 5, 2 + k, "none", stroke="#8aa8c8", sw=1.5, opacity=f(1 - k * 0.22)))
    return "".join(out)


def hit_spark(k):
    out = []
    for i in range(8):
        a = math.radians(i * 45 + k * 10)
        r0, r1 = 4 + k * 5, 12 + k * 7
        out.append(line([(32 + r0 * math.cos(a), 32 + r0 * math.sin(a)), (32 + r1 * math.cos(a), 32 + r1 * math.sin(a))], P["glow"], 3 - k * 0.6))
    out.append(circle(32, 32, 8 - k * 2, "#ffffff", stroke=None, opacity=f(1 - k * 0.25)))
    return "".join(out)


def smoke(k):
    out = []
    for i in range(4):
        out.append(circle(20 + i * 8 + k * 2, 44 - i * 6 - k * 6, 8 + k * 3, "#6a6878", stroke=None, opacity=f(0.6 - k * 0.13)))
    return "".join(out)


def dark_splat():
    # what is left after a death: dark ink, never gore
    return (path("M10,34 Q4,24 18,22 Q20,8 34,14 Q50,6 52,22 Q62,26 54,36 Q50,46 32,42 Q14,46 10,34 Z", fill="#2a0c18", stroke=None, opacity=0.9) +
            circle(58, 14, 3, "#2a0c18", stroke=None) + circle(6, 16, 2, "#2a0c18", stroke=None))


def arrow():
    return path("M8,24 H36 V12 L58,32 L36,52 V40 H8 Z", fill=P["red"], sw=2.5) + path("M12,28 H38", stroke="#e87a6a", sw=2)


def question():
    return (circle(16, 16, 15, P["lamp"], sw=2) + path("M11,12 Q11,6 16,6 Q22,6 22,12 Q22,16 16,18 V21", stroke=INK, sw=3) +
            circle(16, 26, 1.8, INK, stroke=None))


def particles():
    return [("rain", line([(10, 2), (6, 30)], "#9ab0d0", 1.6, opacity=0.8)),
            ("dust", circle(16, 16, 3, "#c8c0b0", stroke=None, opacity=0.7)),
            ("ember", circle(16, 16, 4, P["amber"], stroke=None) + circle(16, 16, 2, P["glow"], stroke=None)),
            ("snow or ash", circle(16, 16, 3.5, "#e8e8f0", stroke=None, opacity=0.85))]


def build():
    strip("creatures", "eye", (160, 160), eye_frames(False), flags='"idle" 0-1 (1 s loop); "run" 2-5 (0.4 s loop)',
          serves="the first eye (OjoScript); sprite size [2, 2]")
    strip("creatures", "eye_ugly", (160, 160), eye_frames(True), flags='"run" 2-5 (0.4 s loop); "shockfijo" 6-7; no flag: 0-1',
          serves="the second eye (OjoFeoScript); sprite size [2, 2]")
    strip("creatures", "worm", (320, 128), [("crawl", worm(k * math.pi / 2)) for k in range(4)], flags="loop 0-3 (0.6 s)",
          serves="the worm of the tunnels (touching it counts numeroMuertesGusano); sprite size [4, 1.6]")
    strip("creatures", "ship", (96, 64), [("fly", ship(0)), ("fly", ship(1)), ("dead", ship(0, True)), ("dead", ship(1, True))],
          flags='flying 0-1 (0.15 s loop); "muere" 2-3 (0.2 s loop)', serves="the boy's ship in the shooter (tag \"Player\"); sprite size [1.2, 0.8]")
    strip("creatures", "asteroid", (64, 64), [(f"rock {k + 1}", asteroid(k)) for k in range(4)],
          flags="one frame per rock, chosen at random or by spawn point", serves="the asteroids of the shooter; sprite size [0.8, 0.8]")
    strip("creatures", "mothership", (320, 160), [("idle", mothership("idle")), ("idle", mothership("blink")), ("hit", mothership("hit")), ("destroyed", mothership("broken"))],
          flags='0-1 (0.5 s loop); "hit" 2; naveDestruida 3', serves="the enemy mothership (BossScript); sprite size [4, 2]")
    strip("creatures", "diamond", (32, 32), [("whole", diamond("whole")), ("cracked", diamond("cracked")), ("broken", diamond("broken"))],
          flags="life over 100: 0; under 100: 1; 0 or less: 2", serves="the mothership's three life diamonds (DiamantesVida); sprite size [0.4, 0.4]")
    single("creatures", "laser_ship", (32, 8), laser("#6ac8e8", 32, 8), serves="the boy's laser shot; sprite size [0.4, 0.1]")
    single("creatures", "laser_enemy", (480, 24), laser(P["red"], 480, 24), serves="the mothership's sweeping laser (LaserD / LaserH); sprite size [6, 0.3]")
    strip("fx", "lightning", (96, 400), [(f"bolt {k + 1}", lightning(k)) for k in range(3)], flags="one bolt per flash (RayoOject)",
          serves="lightning in the shooter's storm; sprite size [1.2, 5]")
    rider = boy.will(("cap",))
    strip("creatures", "bicycle", (144, 128), [("ride", bicycle(k, rider)) for k in range(4)] + [("fall", bicycle(0, rider, 1)), ("fall", bicycle(0, rider, 2))],
          flags='riding 0-3 (0.3 s loop while mov); "caer" 4-5 (one-shot, hold 5)', serves="Will on his bicycle; sprite size [1.8, 1.6]")
    single("creatures", "ball", (16, 16), ball(), serves="the baseball (PelotaScript); sprite size [0.2, 0.2]")
    single("creatures", "bat", (64, 16), bat(), serves="the bat lying in the field (Bate); sprite size [0.8, 0.2]")
    strip("fx", "fire", (96, 128), [("burn", group([flames(k * 0.8, width=80, height=110, base=0)], transform="translate(48,126)")) for k in range(4)],
          flags="loop 0-3 (0.4 s)", serves="the arena's fire and any fire; sprite size [1.2, 1.6]")
    strip("props", "lever", (64, 96), [("off", lever(False)), ("on", lever(True))], flags='"on" 1, otherwise 0',
          serves="the arena's fire lever; sprite size [0.8, 1.2]")
    lb = "".join(rad_grad(f"lb_{c[1:]}", [(0, c, 0.7), (1, c, 0)]) for c in ("#5ad86a", "#e84a3a"))
    strip("props", "signal_light", (48, 48), [("green", light_bulb("#5ad86a")), ("red", light_bulb("#e84a3a"))], defs=lb,
          flags="green 0 (LuzVerde), red 1 (LuzRojo)", serves="the arena's signal lights; sprite size [0.6, 0.6]")
    glows = (rad_grad("g_warm", [(0, P["glow"], 0.9), (0.4, P["lamp"], 0.35), (1, P["lamp"], 0)]) +
             rad_grad("g_cold", [(0, "#d8e4ff", 0.8), (0.4, "#8aa0c8", 0.3), (1, "#8aa0c8", 0)]) +
             rad_grad("g_red", [(0, "#ff8a5a", 0.9), (0.4, P["red"], 0.35), (1, P["blood"], 0)]))
    strip("fx", "glow", (128, 128), [("warm", glow_disc("g_warm")), ("cold", glow_disc("g_cold")), ("red", glow_disc("g_red"))], defs=glows,
          flags="warm 0 (lamps), cold 1 (moon, screens), red 2 (danger)", serves="a light's halo, drawn over the scene; sprite size to taste (square)")
    strip("fx", "splash", (64, 48), [("splash", splash(k)) for k in range(4)], flags="loop 0-3 (0.4 s) while EfectoAgua shows",
          serves="the splash at the boy's feet in water; sprite size [0.8, 0.6]")
    strip("fx", "hit", (64, 64), [("spark", hit_spark(k)) for k in range(4)], flags="one-shot 0-3 (0.25 s)",
          serves="a hit (the bat on the ball, a blow); sprite size [0.8, 0.8]")
    strip("fx", "smoke", (64, 64), [("puff", smoke(k)) for k in range(4)], flags="one-shot 0-3 (0.5 s)", serves="dust or smoke; sprite size [0.8, 0.8]")
    single("fx", "dark_splat", (64, 48), dark_splat(), serves="what a death leaves (Sangre objects): dark ink, no gore; sprite size [0.8, 0.6]")
    single("fx", "arrow", (64, 64), arrow(), serves="the warning arrow of Ed's side (flip it for the left); sprite size [0.8, 0.8] or a canvas Image")
    single("fx", "question", (32, 32), question(), serves="the question mark over a zone (interrogante); sprite size [0.4, 0.4]")
    strip("fx", "particles", (32, 32), particles(), flags="rain 0, dust 1, ember 2, ash or snow 3", serves="particle pictures; sprite size [0.4, 0.4]")
