"""Props of the hospital's corridors: the steel trolley in the drowned wing and the wet letter
on it (Scena_11)."""

from svg import INK, P, circle, ellipse, line, path, rect, shade
from sheets import single

STEEL, STEEL_DARK = "#8a909c", "#5c606c"


def trolley():
    """A steel instrument trolley, 96 x 64: two shelves on four legs, a push handle at the left,
    castors standing in the floodwater, a folded towel forgotten on the lower shelf."""
    out = [ellipse(48, 61, 44, 3, "#000000", stroke=None, opacity=0.35)]
    out.append(path("M6,8 Q2,8 2,12 V22", stroke=INK, sw=4.4) + path("M6,8 Q2,8 2,12 V22", stroke=STEEL, sw=2.4))  # handle
    for x in (10, 84):
        out.append(rect(x, 10, 4, 44, STEEL_DARK, sw=1.2))
    out.append(rect(6, 8, 86, 6, STEEL, sw=1.5, rx=1.5))          # the top tray
    out.append(rect(8, 9, 80, 1.5, "#c8ccd6", stroke=None, opacity=0.7))
    out.append(rect(6, 38, 86, 5, STEEL_DARK, sw=1.5, rx=1.5))      # the lower shelf
    out.append(rect(40, 32, 22, 6, "#b8c4cc", sw=1, rx=2))          # a folded towel
    out.append(line([(44, 35), (58, 35)], "#8a98a4", 1))
    for x in (12, 86):
        out.append(line([(x, 54), (x, 57)], STEEL_DARK, 2) + circle(x, 58.5, 3, "#26252d", sw=1))
    out.append(rect(0, 55, 96, 9, "#6b88b0", stroke=None, opacity=0.25))  # the water round the castors
    out.append(path("M2,56 q10,-2 20,0 t20,0 t20,0 t20,0 t12,0", stroke="#aac0e0", sw=0.8, opacity=0.5))
    return "".join(out)


def wet_letter():
    """The letter on the trolley, 32 x 8: a sheet lying flat, its ink running in the wet."""
    return (path("M1,6 L4,2 H31 L28,6 Z", fill="#e6e8d8", sw=1) +
            path("M7,4 h10 M19,4 h6", stroke="#4a5a8a", sw=0.8, opacity=0.8) +
            ellipse(22, 4.5, 5, 1.4, "#8aa0c8", stroke=None, opacity=0.45))


def build():
    single("props", "trolley", (96, 64), trolley(),
           serves="the steel trolley in the drowned wing of the hospital (Scena_11 Carrito); sprite size [1.2, 0.8]")
    single("props", "wet_letter", (32, 8), wet_letter(),
           serves="the wet letter lying on the trolley (Scena_11 Carrito/Carta); sprite size [0.4, 0.1]")
