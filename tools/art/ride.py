"""The things of the bicycle ride: bins and oncoming cars on the road, the gate at the finish, the bicycle shed.
Each part is drawn to the exact size of the sprite it dresses, so the ride's sizes and colliders stay as they are."""

from svg import INK, P, circle, ellipse, path, rad_grad, rect, shade
from sheets import single

HEAD = rad_grad("rglow", [(0, P["glow"], 1), (0.5, P["lamp"], 0.6), (1, P["lamp"], 0)])


def bin_body():
    """A street bin, 48 x 56: a green tub with ribs and two wheels."""
    c = P["green1"]
    return (path("M4,2 H44 L40,48 H8 Z", fill=c, sw=2) +
            path("M8,2 H14 L13,46 H10 Z", fill=shade(c, 1.2), stroke=None, opacity=0.6) +
            path("M34,2 H44 L40,48 H32 Z", fill=shade(c, 0.7), stroke=None) +
            path("M16,10 L16,40 M24,10 L24,40 M32,10 L32,40", stroke=P["green0"], sw=2) +
            circle(12, 50, 5, P["grey0"], sw=1.5) + circle(36, 50, 5, P["grey0"], sw=1.5))


def bin_lid():
    """The bin's lid, 56 x 8, with its handle."""
    return rect(1, 1, 54, 6, P["green0"], sw=1.5, rx=3) + rect(4, 2, 30, 2, shade(P["green0"], 1.4), stroke=None, opacity=0.7)


def car_body():
    """An oncoming car's body, 128 x 48, its nose to the left: bumper, door line, two wheels."""
    c = P["violet2"]
    return (path("M3,14 Q4,6 16,5 H120 Q126,6 126,16 V32 Q126,36 120,36 H8 Q3,36 3,30 Z", fill=c, sw=2) +
            path("M6,26 H124 V32 Q124,35 120,35 H8 Q5,35 5,30 Z", fill=shade(c, 0.7), stroke=None) +
            path("M58,8 V32 M94,8 V32", stroke=shade(c, 0.6), sw=1.5) +
            rect(66, 16, 8, 3, P["grey3"], sw=0.8, rx=1) + rect(100, 16, 8, 3, P["grey3"], sw=0.8, rx=1) +
            rect(1, 24, 10, 6, P["grey2"], sw=1.2, rx=2) + rect(118, 10, 8, 7, P["red"], sw=1, rx=2) +
            circle(28, 36, 10, P["grey0"], sw=2) + circle(28, 36, 4, P["grey3"], sw=1) +
            circle(102, 36, 10, P["grey0"], sw=2) + circle(102, 36, 4, P["grey3"], sw=1))


def car_cabin():
    """The car's cabin, 72 x 28: the roof and two windows, a faint lamp gleam on the glass."""
    c = P["violet1"]
    return (path("M2,27 L14,4 Q16,2 20,2 H64 Q70,2 70,8 V27 Z", fill=c, sw=2) +
            path("M12,24 L20,8 H34 V24 Z", fill=P["blue1"], sw=1.2) +
            path("M40,8 H64 V24 H40 Z", fill=P["blue1"], sw=1.2) +
            path("M22,10 L16,22 M46,10 L42,22", stroke=P["glow"], sw=1.5, opacity=0.4))


def car_light():
    """The car's headlight, 8 x 11: a warm glow."""
    return ellipse(4, 5.5, 4, 5.5, "url(#rglow)", stroke=None) + ellipse(4, 5.5, 2, 3, P["glow"], stroke=None)


def gate():
    """The school gate at the finish of the ride, 160 x 128: two iron leaves with pointed bars."""
    out = [rect(2, 10, 12, 116, P["grey1"], sw=2), rect(146, 10, 12, 116, P["grey1"], sw=2),
           circle(8, 8, 6, P["grey2"], sw=1.5), circle(152, 8, 6, P["grey2"], sw=1.5)]
    for x in range(22, 144, 12):
        out.append(path(f"M{x},124 V22 L{x + 3},14 L{x + 6},22 V124 Z", fill=P["grey2"], sw=1.5))
    out.append(rect(14, 34, 132, 6, P["grey1"], sw=1.5) + rect(14, 104, 132, 6, P["grey1"], sw=1.5))
    out.append(path("M78,40 V104 M82,40 V104", stroke=INK, sw=1.5))
    return "".join(out)


def shed():
    """The bicycle shed, 208 x 120: plank walls, a dark open front."""
    c = P["wood0"]
    out = [rect(2, 2, 204, 116, c, sw=2)]
    for x in range(14, 204, 16):
        out.append(path(f"M{x},4 V116", stroke=shade(c, 0.7), sw=1.5))
    out.append(rect(16, 20, 176, 96, "#0d0a10", sw=1.5, opacity=0.85))
    out.append(rect(16, 20, 176, 6, "#000000", stroke=None, opacity=0.35))
    out.append(rect(2, 110, 204, 8, shade(c, 0.8), sw=1.5))
    return "".join(out)


def shed_roof():
    """The shed's tin roof, 240 x 20, corrugated."""
    out = [path("M2,18 L8,2 H232 L238,18 Z", fill=P["grey0"], sw=2)]
    for x in range(18, 232, 12):
        out.append(path(f"M{x},3 V17", stroke=P["grey1"], sw=2))
    return "".join(out)


def shed_bike(color):
    """A bicycle parked in the shed, 64 x 40."""
    return (circle(14, 26, 11, "none", stroke=INK, sw=3) + circle(14, 26, 11, "none", stroke=color, sw=1.5) +
            circle(50, 26, 11, "none", stroke=INK, sw=3) + circle(50, 26, 11, "none", stroke=color, sw=1.5) +
            path("M14,26 L26,12 H44 L50,26 M26,12 L32,26 L44,12 M24,8 H30 M44,12 L42,6 H48", stroke=INK, sw=3.5) +
            path("M14,26 L26,12 H44 L50,26 M26,12 L32,26 L44,12 M24,8 H30 M44,12 L42,6 H48", stroke=color, sw=2))


def puddle():
    """A rain puddle on the road, 96 x 20: dark water with the sky's sheen and rings of falling drops."""
    return (ellipse(48, 10, 46, 8.5, P["blue1"], stroke=P["blue0"], sw=1.5) +
            ellipse(40, 8, 30, 4, P["blue2"], stroke=None, opacity=0.5) +
            ellipse(22, 10, 6, 2, "none", stroke=P["blue3"], sw=1, opacity=0.7) +
            ellipse(70, 12, 8, 2.5, "none", stroke=P["blue3"], sw=1, opacity=0.6))


def puddle_eye():
    """What looks back from the puddle, 14 x 10: a red eye with a pale glint."""
    return (ellipse(7, 5, 6.5, 4.5, P["blood"], stroke=None, opacity=0.9) + ellipse(7, 5, 4, 3, P["red"], stroke=None) +
            ellipse(7, 5, 1.6, 2.6, P["ink"], stroke=None) + circle(5.5, 3.5, 1, P["pale"], stroke=None))


def build():
    single("ride", "bin", (48, 56), bin_body(), serves="a bin on the road of the bicycle ride (Scena_4, Cubo*/Cuerpo); sprite size [0.6, 0.7]")
    single("ride", "bin_lid", (56, 8), bin_lid(), serves="the bin's lid (Cubo*/Cuerpo/Tapa); sprite size [0.7, 0.1]")
    single("ride", "car", (128, 48), car_body(), serves="an oncoming car's body, nose to the left (Scena_4, Coche*/Cuerpo); sprite size [1.6, 0.6]")
    single("ride", "car_cabin", (72, 28), car_cabin(), serves="the car's cabin (Coche*/Cuerpo/Cabina); sprite size [0.9, 0.35]")
    single("ride", "car_light", (8, 11), car_light(), defs=HEAD, serves="the car's headlight (Coche*/Cuerpo/Faro); sprite size [0.1, 0.14]")
    single("ride", "gate", (160, 128), gate(), serves="the school gate at the finish of the ride (Meta/Verja); sprite size [2, 1.6]")
    single("ride", "shed", (208, 120), shed(), serves="the bicycle shed (Scena_4y5, Cobertizo); sprite size [2.6, 1.5]")
    single("ride", "shed_roof", (240, 20), shed_roof(), serves="the shed's roof (Cobertizo/Techo); sprite size [3, 0.25]")
    single("ride", "shed_bike", (64, 40), shed_bike(P["grey3"]), serves="a bicycle parked in the shed (Cobertizo/Bici0, Bici1); sprite size [0.8, 0.5]")
    single("ride", "puddle", (96, 20), puddle(), serves="a puddle on the road of the ride (Scena_4, Charco*/Agua); sprite size [1.2, 0.25]")
    single("ride", "puddle_eye", (14, 10), puddle_eye(), serves="the eye looking back from a puddle (Charco*/Agua/Reflejo); sprite size [0.18, 0.12]")
