"""Small SVG writing helpers shared by every drawing module of our art generator."""

import math

# The palette: a night of deep blues, violets and greys, with warm lamp light as the accent.
PALETTE = {
    "ink": "#120e1a",        # every outline
    "night0": "#0d0b14",     # deepest background
    "night1": "#161327",
    "night2": "#1f1b36",
    "night3": "#2a2547",
    "blue0": "#222c40",
    "blue1": "#34405a",
    "blue2": "#4a5878",
    "blue3": "#6b7898",
    "violet0": "#2b2139",
    "violet1": "#3d2f52",
    "violet2": "#5a4674",
    "violet3": "#7d6699",
    "grey0": "#26252d",
    "grey1": "#3a3a44",
    "grey2": "#5c5c68",
    "grey3": "#8a8a96",
    "pale": "#c9cbd6",
    "lamp": "#f2c46b",       # warm light, the accent
    "glow": "#ffe3a3",
    "amber": "#d98a3a",
    "ember": "#a8552a",
    "blood": "#8e2a2a",
    "red": "#c23b3b",
    "moon": "#e6e8d8",
    "ghost": "#cfe3ea",
    "wood0": "#3b2a22",
    "wood1": "#5a3b2a",
    "wood2": "#7a5238",
    "green0": "#243227",
    "green1": "#35503a",
    "green2": "#4f7050",
}
P = PALETTE
INK = P["ink"]


def f(v):
    """A number written short: SVG files stay small and diffs stay readable."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join(f"{f(x)},{f(y)}" for x, y in points)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append(f'{k}="{f(v) if isinstance(v, (int, float)) else v}"')
    return " ".join(out)


def rect(x, y, w, h, fill, stroke=INK, sw=1.5, rx=0, **kw):
    return f'<rect {attrs(x=x, y=y, width=w, height=h, rx=rx or None, fill=fill, stroke=stroke if stroke else None, stroke_width=sw if stroke else None, **kw)}/>'


def circle(cx, cy, r, fill, stroke=INK, sw=1.5, **kw):
    return f'<circle {attrs(cx=cx, cy=cy, r=r, fill=fill, stroke=stroke if stroke else None, stroke_width=sw if stroke else None, **kw)}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=INK, sw=1.5, **kw):
    return f'<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke if stroke else None, stroke_width=sw if stroke else None, **kw)}/>'


def poly(points, fill, stroke=INK, sw=1.5, **kw):
    return f'<polygon {attrs(points=pts(points), fill=fill, stroke=stroke if stroke else None, stroke_width=sw if stroke else None, stroke_linejoin="round", **kw)}/>'


def path(d, fill="none", stroke=INK, sw=1.5, **kw):
    return f'<path {attrs(d=d, fill=fill, stroke=stroke if stroke else None, stroke_width=sw if stroke else None, stroke_linejoin="round", stroke_linecap="round", **kw)}/>'


def line(points, stroke, sw, **kw):
    return f'<polyline {attrs(points=pts(points), fill="none", stroke=stroke, stroke_width=sw, stroke_linecap="round", stroke_linejoin="round", **kw)}/>'


def limb(points, color, width, outline=INK, ow=1.6):
    """A soft limb: a thick rounded stroke over a slightly thicker dark one."""
    return line(points, outline, width + 2 * ow) + line(points, color, width)


def group(items, transform=None, **kw):
    inner = "".join(items)
    a = attrs(transform=transform, **kw)
    return f"<g {a}>{inner}</g>" if a else f"<g>{inner}</g>"


def polar(angle_deg, length):
    """A segment hanging from a joint: angle 0 points straight down, positive swings forward (+x)."""
    a = math.radians(angle_deg)
    return length * math.sin(a), length * math.cos(a)


def lin_grad(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(f'<stop offset="{f(o)}" stop-color="{c}"' + (f' stop-opacity="{f(op)}"' if op is not None else "") + "/>"
                for o, c, *rest in stops for op in [rest[0] if rest else None])
    return f'<linearGradient id="{gid}" x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}">{s}</linearGradient>'


def rad_grad(gid, stops, cx=0.5, cy=0.5, r=0.5):
    s = "".join(f'<stop offset="{f(o)}" stop-color="{c}"' + (f' stop-opacity="{f(op)}"' if op is not None else "") + "/>"
                for o, c, *rest in stops for op in [rest[0] if rest else None])
    return f'<radialGradient id="{gid}" cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}">{s}</radialGradient>'


def document(width, height, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{d}{body}\n</svg>\n')


class Rng:
    """A tiny deterministic random source, so every run writes the same files."""

    def __init__(self, seed):
        self.s = seed & 0xFFFFFFFF or 1

    def next(self):
        # xorshift32
        x = self.s
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.s = x
        return x / 0xFFFFFFFF

    def uniform(self, a, b):
        return a + (b - a) * self.next()

    def choice(self, seq):
        return seq[int(self.next() * len(seq)) % len(seq)]


def shade(hexcol, k):
    """Darken (k < 1) or lighten (k > 1) a colour; the back limbs sit a little in shadow."""
    h = hexcol.lstrip("#")
    r, g, b = (int(h[i:i + 2], 16) for i in (0, 2, 4))
    if k <= 1:
        r, g, b = (int(c * k) for c in (r, g, b))
    else:
        t = k - 1
        r, g, b = (int(c + (255 - c) * t) for c in (r, g, b))
    return f"#{r:02x}{g:02x}{b:02x}"
