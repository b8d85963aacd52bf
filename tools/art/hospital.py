"""Props of the hospital's corridors: the steel trolley in the drowned wing and the wet letter
on it, the lift, the curtain and the bed of the last room (Scena_11), the waiting bench and the patients' trolley of the morning after
(Scena_Alternative_0.1)."""

from svg import INK, P, circle, ellipse, line, path, poly, rect, shade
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


def bench():
    """A waiting-room bench, 192 x 72, its feet on the bottom edge: three moulded seats on a steel
    rail, the seat at the height where a grown-up sitting (Mama's frames 17-18) rests, a backrest
    tall enough to hide the bench the corridor's wall has painted behind it."""
    seat_y = 46
    out = [ellipse(96, 69, 90, 3, "#000000", stroke=None, opacity=0.35)]
    for x in (18, 170):
        out.append(rect(x, seat_y + 6, 5, 72 - seat_y - 7, STEEL_DARK, sw=1.2))
        out.append(rect(x - 6, 68, 17, 3, STEEL_DARK, sw=1))
    out.append(rect(4, seat_y + 4, 184, 5, STEEL, sw=1.3, rx=1.5))
    for k in range(3):
        x = 8 + k * 60
        out.append(path(f"M{x + 4},{seat_y + 2} Q{x + 28},{seat_y - 2} {x + 52},{seat_y + 2} L{x + 54},{seat_y + 6} H{x + 2} Z", fill="#4a6a88", sw=1.4))
        out.append(path(f"M{x + 6},{seat_y - 4} Q{x + 4},8 {x + 10},4 H{x + 46} Q{x + 52},8 {x + 50},{seat_y - 4} Z", fill="#4a6a88", sw=1.4))
        out.append(path(f"M{x + 12},10 H{x + 40}", stroke="#6a8aa8", sw=2, opacity=0.6))
        out.append(rect(x + 24, seat_y - 5, 8, 8, STEEL_DARK, sw=0.8))
    return "".join(out)


def stretcher():
    """The patients' trolley, 144 x 64, its wheels on the bottom edge: a thin mattress and a white
    sheet on a steel frame, a rail at the head, a drip stand at the foot (the mattress's top is
    16 px down)."""
    out = [ellipse(72, 61, 64, 3, "#000000", stroke=None, opacity=0.35)]
    for x in (20, 124):
        out.append(rect(x - 2, 28, 4, 27, STEEL_DARK, sw=1) + circle(x, 58, 3.5, "#26252d", sw=1))
    out.append(line([(20, 44), (124, 44)], STEEL_DARK, 3))
    out.append(rect(8, 24, 128, 6, STEEL, sw=1.3, rx=1.5))
    out.append(rect(10, 16, 124, 9, "#c9cbd6", sw=1.3, rx=4))                 # the mattress
    out.append(path("M14,17 H132 L134,28 Q100,31 60,28 L16,28 Z", fill="#e6e8ec", sw=1, opacity=0.9))  # the sheet
    out.append(path("M6,24 V8 Q6,4 10,4 H14", stroke=INK, sw=4) + path("M6,24 V8 Q6,4 10,4 H14", stroke=STEEL, sw=2.2))
    out.append(line([(140, 58), (140, 0)], STEEL_DARK, 2) + rect(135, 2, 9, 12, "#b8d0e0", sw=1, rx=2, opacity=0.85))
    return "".join(out)


def lift():
    """The lift at the end of the drowned corridor, 112 x 192: a steel surround, two doors shut
    on their seam, the call panel, the number lit above, water at its sill."""
    out = [rect(2, 2, 108, 188, STEEL_DARK, sw=2, rx=2)]
    out.append(rect(12, 20, 88, 170, "#3a3a44", sw=1.5))
    for x in (13, 57):
        out.append(rect(x, 21, 42, 168, "#5c606c", sw=1.2))
        out.append(rect(x + 4, 25, 34, 160, "#6a6e7a", stroke=None, opacity=0.5))
    out.append(line([(56, 21), (56, 189)], INK, 2))
    out.append(rect(44, 6, 24, 10, "#1a1a22", sw=1) + rect(48, 8, 16, 6, P["lamp"], stroke=None, opacity=0.9))
    out.append(rect(100, 90, 8, 26, "#4a4a54", sw=1) + circle(104, 98, 2, P["glow"], sw=0.6) + circle(104, 108, 2, "#8a8a96", sw=0.6))
    out.append(rect(2, 180, 108, 12, "#6b88b0", stroke=None, opacity=0.3))
    return "".join(out)


def curtain():
    """The curtain round the last bed, 112 x 176: a rail near the top, the cloth hanging in folds,
    drawn back to the left so the bed behind shows, its hem clear of the water."""
    col = "#6b7898"
    out = [rect(0, 4, 112, 4, STEEL, sw=1, rx=1.5)]
    for k in range(7):
        out.append(circle(4 + k * 7, 8, 1.6, STEEL_DARK, stroke=None))
    out.append(path("M0,8 H50 Q46,80 54,168 H0 Z", fill=col, sw=1.5))
    for x in (10, 22, 34):
        out.append(path(f"M{x},10 Q{x + 4},90 {x + 2},166", stroke=shade(col, 0.72), sw=2.2))
    out.append(path("M50,8 Q46,80 54,168", stroke=shade(col, 1.2), sw=1.2, opacity=0.6))
    return "".join(out)


def bed():
    """A hospital bed seen from its side, 128 x 40: a steel frame, the mattress with its sheet
    turned down, a pillow at the head."""
    out = [rect(6, 18, 116, 6, STEEL, sw=1.2, rx=1.5)]
    for x in (10, 116):
        out.append(rect(x, 22, 3, 16, STEEL_DARK, sw=0.8) + circle(x + 1.5, 38, 2, "#26252d", sw=0.6))
    out.append(rect(0, 2, 4, 28, STEEL_DARK, sw=1, rx=1.5))
    out.append(rect(6, 10, 116, 9, "#c9cbd6", sw=1.2, rx=3))
    out.append(ellipse(20, 9, 12, 4.5, "#e6e8ec", sw=1))
    out.append(path("M40,10 H120 V18 H40 Z", fill="#9aa8c0", sw=1))
    return "".join(out)


def pressed_flower():
    """Ghosty's pressed flower, 20 x 10: a red flower gone flat and dry on its bent stalk."""
    return (path("M2,8 Q8,6 12,5", stroke="#4f7050", sw=1.2) + path("M6,7 q1,-3 3,-3", stroke="#4f7050", sw=1) +
            circle(14, 5, 3.2, "#a83a3a", sw=0.9) + circle(11.5, 3.5, 1.8, "#c25050", sw=0.6) + circle(16.5, 3.2, 1.8, "#c25050", sw=0.6) +
            circle(14, 5, 1, P["lamp"], stroke=None))


def build():
    single("props", "trolley", (96, 64), trolley(),
           serves="the steel trolley in the drowned wing of the hospital (Scena_11 Carrito); sprite size [1.2, 0.8]")
    single("props", "wet_letter", (32, 8), wet_letter(),
           serves="the wet letter lying on the trolley (Scena_11 Carrito/Carta); sprite size [0.4, 0.1]")
    single("props", "bench", (192, 72), bench(),
           serves="a hospital waiting bench where Will wakes and Mama sits (Scena_Alternative_0.1 Banco); sprite size [2.4, 0.9], its feet on the floor")
    single("props", "stretcher", (144, 64), stretcher(),
           serves="the patients' trolley Nancy lies on (Scena_Alternative_0.1 Camilla); sprite size [1.8, 0.8], its wheels on the floor")
    single("props", "lift", (112, 192), lift(), serves="the lift at the end of the drowned corridor, shut (Scena_11 AscensorDibujo); sprite size [1.4, 2.4]")
    single("props", "ward_curtain", (112, 176), curtain(), serves="the curtain round the last bed, drawn back (Scena_11 Cortina); sprite size [1.4, 2.2]")
    single("props", "ward_bed", (128, 40), bed(), serves="the bed behind the curtain, where the flower lies (Scena_11 Cortina/Cama); sprite size [1.6, 0.5]")
    single("props", "pressed_flower", (20, 10), pressed_flower(), serves="Ghosty's pressed flower on the last bed (Scena_11 FlorSeca); sprite size [0.25, 0.125]")
