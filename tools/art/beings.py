"""Who is not quite a person: Pronch the imaginary friend and his dark face, Ed, and Ghosty."""

import math

from svg import INK, P, circle, ellipse, group, limb, path, polar, rect, shade, f, rad_grad, document
from sheets import strip, single
from cast import portrait_box


# --- Pronch -------------------------------------------------------------------------------

PFW, PFH, PG = 192, 192, 180


def pronch(p, ugly=False):
    """Pronch standing on y = 0; p: dy, lean, arms ((a, e), (a, e)), legs (a, a), mouth, eyes, squash, fire."""
    # as Will drew him: round, soft, purple; as he is now: grey and wet, slumped, long-armed
    fur = "#4a4652" if ugly else "#6a4a8a"
    fur_b = shade(fur, 0.75)
    belly = "#5a5060" if ugly else "#9a88b6"
    reach = 1.25 if ugly else 0.6
    dy = p.get("dy", 0)
    lean = p.get("lean", 0) + (14 if ugly else 0)
    sq = p.get("squash", 1.0)
    out = []
    legs = p.get("legs", (-4, 6))
    hip_y = -26 * sq + dy
    # legs
    for i, a in enumerate(legs):
        x0 = -14 if i == 0 else 16
        kx, ky = polar(a, 26)
        col = fur_b if i == 0 else fur
        out.append(limb([(x0, hip_y), (x0 + kx, hip_y + ky)], col, 17, ow=2.2))
        out.append(ellipse(x0 + kx + 5, hip_y + ky + 3, 13, 6, shade(col, 0.8), sw=2))
    body = []
    # back arm
    (a0, e0), (a1, e1) = p.get("arms", ((-10, 10), (10, 15)))

    def arm(a, e, sx, col, claw):
        ex, ey = polar(a, 38 * reach)
        fx, fy = polar(a + e, 36 * reach)
        pts3 = [(sx, -98), (sx + ex, -98 + ey), (sx + ex + fx, -98 + ey + fy)]
        s = limb(pts3, col, 15, ow=2.2)
        hx, hy = pts3[2]
        fingers = ""
        for d in (-30, 0, 30):
            tx, ty = polar(a + e + d, 12 if not claw else 17)
            fingers += limb([(hx, hy), (hx + tx, hy + ty)], col, 6, ow=1.8)
            if claw:
                fingers += circle(hx + tx, hy + ty, 2, P["pale"], sw=1)
        return s + fingers + circle(hx, hy, 8, col, sw=2)

    body.append(arm(a0, e0, -24, fur_b, ugly))
    # torso: a soft pear
    body.append(path("M-40,-60 C-48,-110 -28,-150 4,-150 C38,-150 50,-110 44,-60 C40,-24 -36,-24 -40,-60 Z", fill=fur, sw=2.4))
    body.append(ellipse(8, -62, 26, 28, belly, sw=2))
    if ugly:
        for x, y in ((-30, -120), (-20, -80), (30, -70), (-34, -60), (20, -136)):  # wet: drips and sheen
            body.append(path(f"M{x},{y} q2,10 0,16 q-2,-6 0,-16", fill="#8a9aa8", stroke=None, opacity=0.7))
        body.append(path("M-30,-130 Q-20,-146 0,-148", stroke="#9aa6b2", sw=2.5, opacity=0.5))
        body.append(path("M-10,-60 l8,6 M20,-50 l-6,8 M-20,-90 l10,2", stroke=shade(fur, 0.6), sw=1.6))
    # two small round ears
    body.append(ellipse(-18, -150, 9, 12, shade(fur, 0.85), sw=2))
    body.append(ellipse(24, -152, 9, 12, shade(fur, 0.85), sw=2))
    eyes = p.get("eyes", "open")

    def button(x, y, r, col):
        out = circle(x, y, r, col, sw=2)
        for dx, dyy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
            out += circle(x + dx * r * 0.33, y + dyy * r * 0.33, r * 0.15, INK, stroke=None)
        return out

    if ugly:
        # one button hangs on its thread; the hole behind it glows
        body.append(circle(0, -124, 8, "#1a0c12", sw=2) + circle(1, -124, 3.5, P["red"], stroke=None))
        body.append(path("M0,-118 q4,10 -2,22", stroke=P["pale"], sw=1.2))
        body.append(button(-3, -92, 7, "#8a8a96"))
        body.append(button(25, -124, 10, "#8a8a96") if eyes != "closed" else path("M16,-124 Q25,-118 34,-124", stroke=INK, sw=2.4))
    elif eyes == "closed":
        body.append(path("M-8,-124 Q0,-118 8,-124 M16,-124 Q25,-118 34,-124", stroke=INK, sw=2.4))
    else:
        body.append(button(0, -124, 9, P["pale"]) + button(25, -124, 10, P["pale"]))
    mouth = "wide" if ugly and p.get("mouth", "closed") == "closed" else p.get("mouth", "closed")
    crayon = "#2a1424"
    if mouth == "closed":
        # the crayon smile, drawn twice a little apart like a child's stroke
        body.append(path("M-8,-104 Q14,-88 40,-106", stroke=crayon, sw=3.2))
        body.append(path("M-6,-102 Q15,-90 38,-103", stroke="#c23b3b", sw=1.2, opacity=0.6))
    else:
        h = 14 if mouth == "open" else 22
        body.append(path(f"M-8,-104 Q14,{-104 + h * 1.4} 40,-106 Q14,-94 -8,-104 Z", fill="#1a0810", stroke=crayon, sw=3))
        n = 11 if ugly else 4
        teeth = ""
        for k in range(n):
            x = -5 + k * (44 / n)
            teeth += f"M{f(x)},-103 l{f(22 / n)},{6 if ugly else 4} l{f(22 / n)},-{6 if ugly else 4} "
            if ugly:
                teeth += f"M{f(x)},{f(-104 + h * 1.1)} l{f(22 / n)},-6 l{f(22 / n)},6 "
        body.append(path(teeth, fill=P["pale"], sw=0.8))
    body.append(arm(a1, e1, 30, fur, ugly))
    t = f"translate(0,{f(dy)}) rotate({f(lean)},0,-30)"
    if sq != 1.0:
        t += f" translate(0,{f(-30 * (1 - sq))}) scale({f(1 + (1 - sq) * 0.6)},{f(sq)})"
    out.append(group(body, transform=t))
    if p.get("fire"):
        out.append(flames(p["fire"], width=90, height=140, base=0))
    return group(out)


def flames(phase, width=60, height=80, base=0, alpha=0.92):
    """Tongues of fire rising from y = base, three phases that flicker in turn."""
    out = []
    n = 7
    for k in range(n):
        x = -width / 2 + width * (k + 0.5) / n
        hgt = height * (0.55 + 0.45 * abs(math.sin(k * 1.7 + phase * 2.1)))
        w = width / n * 1.3
        sway = 6 * math.sin(k + phase * 1.3)
        d = f"M{f(x - w)},{f(base)} Q{f(x - w * 0.6 + sway)},{f(base - hgt * 0.6)} {f(x + sway)},{f(base - hgt)} Q{f(x + w * 0.6 + sway)},{f(base - hgt * 0.5)} {f(x + w)},{f(base)} Z"
        out.append(path(d, fill=P["ember"], stroke=None, opacity=alpha))
        d2 = f"M{f(x - w * 0.55)},{f(base)} Q{f(x + sway * 0.5)},{f(base - hgt * 0.5)} {f(x + sway * 0.7)},{f(base - hgt * 0.7)} Q{f(x + w * 0.4)},{f(base - hgt * 0.3)} {f(x + w * 0.55)},{f(base)} Z"
        out.append(path(d2, fill=P["amber"], stroke=None, opacity=alpha))
        d3 = f"M{f(x - w * 0.25)},{f(base)} Q{f(x)},{f(base - hgt * 0.3)} {f(x + sway * 0.3)},{f(base - hgt * 0.4)} Q{f(x + w * 0.2)},{f(base - hgt * 0.15)} {f(x + w * 0.25)},{f(base)} Z"
        out.append(path(d3, fill=P["glow"], stroke=None, opacity=alpha))
    return group(out)


def pronch_frames(ugly):
    fr = []

    def put(label, p):
        sh = f'<ellipse cx="{PFW/2}" cy="{PG+1}" rx="46" ry="6" fill="#000000" opacity="0.4"/>'
        return (label, sh + group([pronch(p, ugly)], transform=f"translate({PFW/2 - 4},{PG}) scale(0.84)"))

    fr += [put("idle", {}), put("idle", {"dy": 2, "eyes": "closed"})]
    for k in range(6):
        ph = 2 * math.pi * k / 6
        a = 24 * math.sin(ph)
        fr.append(put("walk", {"legs": (-a, a), "arms": ((a * 0.8, 15), (-a * 0.8, 20)), "dy": -3 * abs(math.cos(ph)), "lean": 4}))
    fr += [put("talk", {"mouth": "open", "arms": ((-10, 10), (40, 50))}), put("talk", {"arms": ((-10, 10), (30, 40))})]
    fr += [put("strike", {"arms": ((-20, 10), (170, 20)), "lean": -8, "mouth": "open"}),
           put("strike", {"arms": ((-30, 20), (80, 10)), "lean": 14, "mouth": "wide", "legs": (-16, 20)}),
           put("strike", {"arms": ((-10, 10), (30, 30)), "lean": 6})]
    if not ugly:
        fr += [put("jump", {"squash": 0.8, "arms": ((-40, 20), (-30, 20)), "legs": (30, 40)}),
               put("jump", {"dy": -8, "arms": ((150, 20), (160, 20)), "legs": (40, -30), "mouth": "open"}),
               put("fall", {"arms": ((130, 20), (140, 20)), "legs": (20, -20), "eyes": "closed", "mouth": "wide"}),
               put("fall", {"squash": 0.7, "arms": ((60, 20), (-60, 20)), "legs": (60, -60), "eyes": "closed"}),
               put("hit", {"lean": -14, "arms": ((40, 60), (50, 60)), "eyes": "closed", "mouth": "open"})]
        fr += [put("burn", {"fire": k + 1, "lean": -6 + 4 * k, "arms": ((150 - 20 * k, 30), (160 - 10 * k, 20)), "mouth": "wide", "eyes": "closed"}) for k in range(3)]
    else:
        fr += [put("roar", {"mouth": "wide", "lean": -10, "arms": ((100, 20), (110, 20))})]
    return fr


# --- Ed -----------------------------------------------------------------------------------

EFW, EFH, EG = 160, 160, 150


def ed(p):
    """Ed, hunched, a pale mask for a face; p: phase legs (a, b), arms ((a, e), (a, e)), lean, dy, mouth."""
    skin = "#5a4632"          # the caretaker's overall, hanging off him
    skin_b = shade(skin, 0.7)
    hand = "#8a9488"
    dy = p.get("dy", 0)
    lean = p.get("lean", 20)
    out = []
    la, lb = p.get("legs", (-6, 8))
    hip = (0, -58 + dy)
    for i, a in enumerate((la, lb)):
        col = skin_b if i == 0 else skin
        kx, ky = polar(a + 25, 30)
        ax, ay = polar(a - 20, 30)
        pts3 = [(hip[0] + (i * 8 - 4), hip[1]), (hip[0] + kx, hip[1] + ky), (hip[0] + kx + ax, hip[1] + ky + ay)]
        out.append(limb(pts3, col, 8, ow=2))
        out.append(path(f"M{f(pts3[2][0]-2)},{f(pts3[2][1])} l14,2 l-14,2 z", fill=col, sw=1.6))
    (a0, e0), (a1, e1) = p.get("arms", ((10, 20), (20, 25)))
    sx, sy = hip[0] + 50 * math.sin(math.radians(lean)), hip[1] - 50 * math.cos(math.radians(lean))

    def arm(a, e, col):
        ex, ey = polar(a, 40)
        fx, fy = polar(a + e, 40)
        pts3 = [(sx, sy), (sx + ex, sy + ey), (sx + ex + fx, sy + ey + fy)]
        s = limb(pts3[:2], col, 8, ow=2) + limb(pts3[1:], shade(hand, 0.8 if col == skin_b else 1.0), 5, ow=2)
        hx, hy = pts3[2]
        for d in (-25, 0, 25):
            tx, ty = polar(a + e + d, 14)
            s += limb([(hx, hy), (hx + tx, hy + ty)], hand, 2.5, ow=1.2)
        return s

    out.append(arm(a0, e0, skin_b))
    # body: a long rag-like torso bent forward, tattered hem
    body = group([path("M-16,0 C-22,-20 -20,-44 -8,-56 C6,-64 20,-58 18,-40 C16,-20 14,-6 16,4 L10,10 L6,2 L0,12 L-6,2 L-12,10 Z",
                       fill=skin, sw=2.2),
                  path("M-6,-50 C0,-30 0,-16 4,0", stroke=shade(skin, 1.25), sw=2),
                  rect(-8, -44, 16, 12, shade(skin, 0.85), sw=1.2), path("M-8,-44 L-12,-56 M8,-44 L12,-56", stroke=shade(skin, 0.6), sw=2.4)],
                 transform=f"translate({f(hip[0])},{f(hip[1])}) rotate({f(lean)}) scale(1.0,0.92)")
    out.append(body)
    # a bucket where the head should be; only two glints in its shadow
    hx, hy = sx + 8, sy - 10
    mouth = p.get("mouth", "closed")
    face = [path("M-15,-18 L15,-18 L11,16 L-11,16 Z", fill="#6a6e78", sw=2.2),
            rect(-16, -21, 32, 6, "#7a7e88", sw=1.8, rx=2),
            path("M-12,-18 Q0,-34 12,-18", stroke=INK, sw=1.6),
            path("M-11,16 L11,16 L12,10 L-12,10 Z", fill="#08060c", stroke=None),
            path("M-8,-10 L-6,8 M6,-12 L4,6", stroke="#8a8e98", sw=1.4, opacity=0.7),
            circle(-4, 13, 1.2, P["red"] if mouth != "closed" else P["glow"], stroke=None),
            circle(5, 13, 1.2, P["red"] if mouth != "closed" else P["glow"], stroke=None)]
    out.append(group(face, transform=f"translate({f(hx)},{f(hy)}) rotate({f(lean * 0.4)})"))
    # the ring of keys at his belt
    kx, ky = hip[0] + 10, hip[1] - 6
    out.append(circle(kx, ky, 4, "none", stroke=P["grey3"], sw=1.4) +
               path(f"M{f(kx - 1)},{f(ky + 4)} l-1,7 M{f(kx + 2)},{f(ky + 4)} l2,6 M{f(kx + 0.5)},{f(ky + 4)} l0,8", stroke=P["lamp"], sw=1.3))
    out.append(arm(a1, e1, skin))
    return group(out)


def ed_frames():
    fr = []

    def put(label, p):
        sh = f'<ellipse cx="{EFW/2}" cy="{EG+1}" rx="34" ry="5" fill="#000000" opacity="0.4"/>'
        return (label, sh + group([ed(p)], transform=f"translate({EFW/2 - 12},{EG})"))

    fr += [put("idle", {}), put("idle", {"dy": 2, "lean": 24})]
    for k in range(6):
        ph = 2 * math.pi * k / 6
        a = 20 * math.sin(ph)
        fr.append(put("walk", {"legs": (-a, a), "arms": ((a * 0.5 + 10, 20), (-a * 0.5 + 20, 25)), "dy": -2 * abs(math.cos(ph))}))
    for k in range(6):
        ph = 2 * math.pi * k / 6
        a = 38 * math.sin(ph)
        fr.append(put("run", {"legs": (-a, a), "arms": ((60 + a, 30), (70 - a, 30)), "lean": 40, "dy": -4 * abs(math.sin(ph)), "mouth": "open"}))
    fr += [put("catch", {"arms": ((80, 10), (90, 5)), "lean": 30, "mouth": "open"}),
           put("catch", {"arms": ((110, -20), (120, -30)), "lean": 20, "mouth": "wide"}),
           put("catch", {"arms": ((140, -40), (150, -50)), "lean": 5, "mouth": "wide", "dy": -4})]
    return fr


def tentacle_frames():
    fr = []
    for k in range(4):
        ph = k * math.pi / 2
        pts = []
        for i in range(9):
            t = i / 8
            pts.append((8 + t * 84, 50 - t * 20 + 10 * math.sin(ph + t * 5) * t))
        d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts)
        body = path(d, stroke=INK, sw=14) + path(d, stroke="#2e2a3a", sw=10) + path(d, stroke="#4a4058", sw=3)
        for i in range(2, 8, 2):
            x, y = pts[i]
            body += circle(x, y + 3, 1.8, "#8a7a9a", stroke=None)
        fr.append(("wriggle", body))
    return fr


# --- Ghosty -------------------------------------------------------------------------------

def ghost(p):
    """Ghosty, a girl lost long ago: nightgown, hair floating as under water, lantern eyes."""
    dy = p.get("dy", 0)
    ph = p.get("wave", 0)
    gown = P["ghost"]
    hem = ""
    for k in range(6):
        x = 20 - k * 8
        hem += f" Q{f(x - 4)},{f(6 + 4 * math.sin(ph + k))} {f(x - 8)},0"
    out = []
    # hair drifting up and back
    for k, (x0, c1, c2) in enumerate(((-10, -22, -66), (-4, -10, -70), (4, 4, -68), (-14, -30, -58))):
        sway = 4 * math.sin(ph + k)
        out.append(path(f"M{x0},-52 Q{f(c1 + sway)},-66 {f(c1 * 1.3 + sway)},{c2}", stroke="#9fb8c8", sw=6, opacity=0.75))
    out.append(path(f"M-16,-30 Q-20,-14 -20,0 L20,0{hem} Z".replace("L20,0 Q", "L20,0 Q") if False else
                    f"M-14,-32 Q-22,-12 -20,0{''} L-20,0 L20,0 Q22,-14 14,-32 Z", fill=gown, sw=2, opacity=0.85))
    out.append(path(f"M-20,0{hem.replace(' Q', ' Q', 1)}".replace("M-20,0", "M20,0"), fill=gown, sw=2, opacity=0.85))
    out.append(path("M-8,-30 q8,6 16,0", stroke="#9fb8c8", sw=1.4))
    arm = p.get("arm", 0)
    out.append(path(f"M12,-26 q10,{f(4 - arm)} 12,{f(-4 - arm)}", stroke=INK, sw=5.5) + path(f"M12,-26 q10,{f(4 - arm)} 12,{f(-4 - arm)}", stroke=gown, sw=3))
    out.append(circle(0, -46, 15, "#dcebf0", sw=2, opacity=0.92))
    out.append(path("M-15,-48 Q-10,-66 6,-62 Q14,-58 14,-50 Q4,-56 -6,-54 Z", fill="#9fb8c8", sw=1.4))
    eyes = p.get("eyes", "open")
    for x in (0, 9):
        if eyes == "closed":
            out.append(path(f"M{x-3},-44 Q{x},-41 {x+3},-44", stroke=INK, sw=1.5))
        else:
            out.append(circle(x, -44, 5, P["lamp"], stroke=None, opacity=0.35))
            out.append(circle(x, -44, 2.8, P["glow"], sw=1))
    m = p.get("mouth", "closed")
    out.append(ellipse(6, -36, 2.2 if m == "open" else 1.6, 2.6 if m == "open" else 1, "#3a4a5a", stroke=None))
    return group(out, transform=f"translate(0,{f(dy)})")


def ghost_frames():
    fr = []

    def put(label, p):
        sh = '<ellipse cx="40" cy="89" rx="14" ry="3" fill="#000000" opacity="0.25"/>'
        glow = '<ellipse cx="40" cy="58" rx="34" ry="38" fill="url(#gglow)"/>'
        return (label, sh + glow + group([ghost(p)], transform="translate(40,84)"))

    fr += [put("idle", {}), put("idle", {"eyes": "closed", "dy": 1})]
    fr += [put("float", {"dy": -4 * math.sin(k * math.pi / 2), "wave": k * 1.6, "arm": 3 * math.cos(k * math.pi / 2)}) for k in range(4)]
    fr += [put("talk", {"mouth": "open", "arm": 6}), put("talk", {"arm": 3})]
    return fr


def build():
    portraits()
    strip("boss", "pronch", (PFW, PFH), pronch_frames(False),
          flags=('"walk" 2-7 (0.7 s loop); "habla" 8-9; "pegar" 10-12 (0.5 s one-shot); "saltar" 13-14 (hold 14); '
                 '"caer" 15-16 (hold 16); "hit" 17; burning (LuzRojaBool, the fire of the arena) 18-20 (0.3 s loop); no flag: 0-1'),
          serves="Pronch, the imaginary friend and boss (PronchJefe); sprite size [2.4, 2.4]")
    strip("boss", "pronch_feo", (PFW, PFH), pronch_frames(True),
          flags='"walk" 2-7; "habla" 8-9; "pegar" 10-12; "subeSegunFase" 13 (roar); no flag: 0-1',
          serves="PronchFEO, his dark face: the second phase; sprite size [2.4, 2.4]")
    strip("creatures", "ed", (EFW, EFH), ed_frames(),
          flags='"walk" 2-7 (0.8 s loop); rushing (outside his zone) 8-13 (0.4 s loop); catching 14-16 (one-shot); no flag: 0-1',
          serves="Ed, the chasing creature (FuncionalidadEd, tag \"boss\"); sprite size [2, 2]")
    strip("creatures", "ed_tentacle", (96, 64), tentacle_frames(),
          flags="loop 0-3 (0.5 s); flip it for the left one",
          serves="Ed's tentacles tentaculo_D / tentaculo_H; sprite size [1.2, 0.8]")
    strip("cast", "ghosty", (80, 96), ghost_frames(),
          defs='<radialGradient id="gglow"><stop offset="0" stop-color="#cfe3ea" stop-opacity="0.35"/><stop offset="1" stop-color="#cfe3ea" stop-opacity="0"/></radialGradient>',
          flags='"Mov" 2-5 (0.8 s loop); "habla" 6-7; no flag: 0-1',
          serves="Ghosty, the ghost companion (GhostMove); sprite size [1, 1.2]")


def portraits():
    for name, inner, hx, hy, sc, bg, light in (
            ("pronch", pronch({}), 10, -115, 0.85, "#2a2547", P["lamp"]),
            ("pronch_feo", pronch({"mouth": "open"}, True), 10, -115, 0.85, "#3a1822", P["red"]),
            ("ed", ed({}), 24, -104, 1.25, "#1f1b36", P["pale"]),
            ("ghosty", ghost({}), 2, -34, 1.35, "#223044", P["ghost"])):
        body, defs = portrait_box(name, inner, hx, hy, sc, bg, light)
        single("portraits", name, (96, 96), body, defs=defs,
               serves=f"{name}: dialogue panel and extras gallery (canvas Image 96 x 96)")
