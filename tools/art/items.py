"""The bag's item icons, 64 x 64, each on a soft dark disc so it reads on any slot."""

from svg import INK, P, circle, ellipse, group, path, poly, rect, shade, f, line, rad_grad
from sheets import single

DEFS = rad_grad("iconbg", [(0, "#3a3458", 0.95), (0.8, "#221e36", 0.9), (1, "#221e36", 0)])


def disc():
    return circle(32, 32, 30, "url(#iconbg)", stroke=None)


def key():
    return (circle(20, 24, 11, P["lamp"], sw=2) + circle(20, 24, 4.5, "#221e36", sw=1.5) +
            path("M28,31 L50,53", stroke=INK, sw=8) + path("M28,31 L50,53", stroke=P["lamp"], sw=5) +
            path("M44,47 l6,-6 M50,53 l5,-5 M39,42 l4,-4", stroke=INK, sw=5) + path("M44,47 l6,-6 M50,53 l5,-5", stroke=P["lamp"], sw=2.6) +
            circle(17, 21, 2, "#fff4d0", stroke=None))


def lunch_box():
    return (path("M22,20 q10,-10 20,0", stroke=INK, sw=5) + path("M22,20 q10,-10 20,0", stroke=P["grey2"], sw=2.6) +
            rect(10, 20, 44, 32, "#c23b3b", sw=2, rx=6) + rect(10, 20, 44, 10, "#d85a4a", sw=2, rx=5) +
            circle(32, 41, 6, P["lamp"], sw=1.5) + path("M29,41 l2,2 l4,-4", stroke=INK, sw=1.5))


def pill(c1, c2):
    return (group([rect(-18, -8, 36, 16, c1, sw=2, rx=8), path("M0,-8 H10 A8,8 0 0 1 10,8 H0 Z", fill=c2, sw=2),
                   rect(-12, -5, 10, 3, "#ffffff", stroke=None, rx=1.5, opacity=0.6)], transform="translate(32,32) rotate(-30)") +
            circle(46, 46, 3.5, c2, sw=1.5) + circle(18, 46, 3, c1, sw=1.5))


def cap():
    c = P["red"]
    return (path("M12,40 C12,14 50,12 50,38 Z", fill=c, sw=2) + path("M40,36 Q58,34 62,42 L44,44 Z", fill=shade(c, 0.7), sw=2) +
            path("M31,15 L31,38 M20,20 q6,8 4,18", stroke=shade(c, 0.7), sw=1.5) + circle(31, 15, 2.5, shade(c, 0.7), sw=1) +
            rect(10, 38, 36, 5, shade(c, 0.8), sw=1.5, rx=2))


def medical_letter():
    return (poly([(14, 14), (50, 10), (52, 54), (16, 56)], "#e8e4d8", sw=2) +
            path("M20,24 h12 M20,30 h24 M20,35 h24 M20,40 h18", stroke="#6a6660", sw=1.6) +
            rect(34, 15, 12, 12, "#c23b3b", stroke=None, rx=2) + path("M40,17 v8 M36,21 h8", stroke="#ffffff", sw=2.2) +
            path("M24,48 q4,-4 8,0 t8,0", stroke="#3a4a7a", sw=1.5))


def petrol_can():
    return (rect(14, 18, 34, 38, "#b8402e", sw=2, rx=4) + path("M38,18 L44,8 H52 L50,16", fill="#8a3020", sw=2) +
            rect(18, 12, 14, 8, "#8a3020", sw=1.5, rx=2) + path("M20,30 L42,48 M42,30 L20,48", stroke="#8a3020", sw=3) +
            rect(14, 18, 6, 38, "#d85a4a", stroke=None, opacity=0.5))


def pipe_wrench():
    return (group([rect(-4, -4, 10, 44, P["grey2"], sw=2, rx=3), rect(-10, -20, 22, 16, P["grey3"], sw=2, rx=2),
                   rect(-12, -26, 12, 10, P["grey3"], sw=2), path("M-2,-2 v30", stroke=P["grey1"], sw=1.5),
                   rect(-4, 24, 10, 16, "#c23b3b", sw=1.5, rx=3)], transform="translate(32,34) rotate(35) scale(0.78)"))


def plug():
    return (path("M32,44 q0,10 -10,14", stroke=INK, sw=5) + path("M32,44 q0,10 -10,14", stroke=P["grey1"], sw=3) +
            rect(20, 22, 24, 24, "#2a2a32", sw=2, rx=5) + rect(24, 10, 5, 14, P["grey3"], sw=1.5) + rect(35, 10, 5, 14, P["grey3"], sw=1.5) +
            rect(22, 24, 6, 18, "#4a4a56", stroke=None, rx=2))


def cloth():
    return (path("M12,24 Q24,14 36,22 Q48,28 54,20 L52,42 Q42,52 30,44 Q20,38 12,46 Z", fill="#b8c4cc", sw=2) +
            path("M20,26 q4,8 0,16 M34,26 q4,8 2,16 M46,28 q2,6 0,12", stroke="#8a98a4", sw=1.5))


def mallet():
    return group([rect(-3, -2, 7, 40, P["wood2"], sw=2, rx=2), rect(-16, -16, 32, 16, P["grey2"], sw=2, rx=3),
                  rect(-16, -16, 6, 16, P["grey3"], stroke=None)], transform="translate(32,30) rotate(-35)")


def screwdriver():
    return group([rect(-5, 6, 11, 26, "#d9a441", sw=2, rx=4), rect(-1.5, -24, 4, 32, P["grey3"], sw=1.5),
                  path("M-1.5,-24 l2,-5 l2,5", fill=P["grey3"], sw=1.2), path("M-2,12 v16 M3,12 v16", stroke="#b08030", sw=1.2)],
                 transform="translate(32,32) rotate(40)")


def pickaxe():
    return group([rect(-3, -10, 6, 44, P["wood2"], sw=2, rx=2),
                  path("M-24,-8 Q0,-22 24,-8 L20,-4 Q0,-14 -20,-4 Z", fill=P["grey3"], sw=2)],
                 transform="translate(32,30) rotate(-25)")


def photos():
    return (group([rect(-14, -16, 28, 32, "#e8e4d8", sw=1.8), rect(-11, -13, 22, 20, "#4a5878", stroke=None)], transform="translate(26,32) rotate(-12)") +
            group([rect(-14, -16, 28, 32, "#e8e4d8", sw=1.8), rect(-11, -13, 22, 20, "#5a4674", stroke=None),
                   circle(4, -6, 4, P["moon"], stroke=None), path("M-11,7 l8,-8 l6,5 l8,-6 v9 z", fill="#2a2547", stroke=None)],
                  transform="translate(38,32) rotate(10)"))


def camera_icon():
    return (rect(8, 20, 48, 30, P["grey1"], sw=2, rx=5) + rect(14, 14, 14, 8, P["grey2"], sw=1.5, rx=2) +
            circle(34, 35, 11, P["grey0"], sw=2) + circle(34, 35, 6, "#2a3a5a", sw=1) + circle(31, 32, 2, "#ffffff", stroke=None, opacity=0.8) +
            rect(46, 16, 8, 5, P["glow"], sw=1))


def hair_clip():
    return (group([rect(-18, -5, 36, 10, "#c23b3b", sw=2, rx=5), rect(-14, -2, 12, 3, "#e87a6a", stroke=None, rx=1.5),
                   circle(12, 0, 3, P["lamp"], sw=1)], transform="translate(32,32) rotate(-20)"))


def torch():
    return (path("M40,22 L62,10 L62,36 Z", fill=P["glow"], stroke=None, opacity=0.35) +
            group([rect(-20, -6, 30, 12, P["grey1"], sw=2, rx=3), rect(10, -9, 10, 18, P["grey2"], sw=2, rx=2),
                   rect(18, -7, 3, 14, P["glow"], stroke=None), rect(-10, -8, 6, 3, "#c23b3b", sw=1)], transform="translate(30,30) rotate(-25)"))


ICONS = [
    ("key", key, "the key (LlaveScript)"),
    ("lunch_box", lunch_box, "Nancy's lunch box (LoncheraScript)"),
    ("pill_right", lambda: pill("#e8e4d8", "#4a8ac8"), "the right pill (PildoraScript)"),
    ("pill_wrong", lambda: pill("#e8e4d8", "#c23b3b"), "the wrong pill (PildoraScript)"),
    ("cap", cap, "the hat: his father's red cap (FuncionalidadGorro)"),
    ("medical_letter", medical_letter, "the medical letter (CartaMedica)"),
    ("petrol_can", petrol_can, "the petrol can (GasolinaScript)"),
    ("pipe_wrench", pipe_wrench, "the pipe wrench (LlaveTuboScript)"),
    ("plug", plug, "the plug (TaponScript)"),
    ("cloth", cloth, "the cloth (TelaScript)"),
    ("mallet", mallet, "the plain wall tool (MasaScript)"),
    ("screwdriver", screwdriver, "the screwdriver (MasaScript with Destornillador)"),
    ("pickaxe", pickaxe, "the pickaxe (MasaScript with Pico)"),
    ("photos", photos, "the photos taken (the photo counter)"),
    ("camera", camera_icon, "the photo camera"),
    ("hair_clip", hair_clip, "Nancy's red hair clip (a collectible)"),
    ("torch", torch, "Scott's torch"),
]


def build():
    for name, fn, who in ICONS:
        single("items", name, (64, 64), disc() + fn(), defs=DEFS, serves=f"{who}: bag icon (canvas Image 64 x 64)")
