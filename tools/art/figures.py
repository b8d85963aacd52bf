"""People drawn from a few parameters: one body model, many faces, clothes and poses.

Every person faces right (the game flips the sprite to face left). A pose is a handful of
joint angles; the figure stands its lower foot on the ground by itself, so crouching and
running frames need no hand-placed heights.
"""

import math

from svg import INK, P, circle, ellipse, group, limb, path, polar, rect, shade, f


class Person:
    def __init__(self, name, height, skin, hair, hair_style, shirt, pants, shoes,
                 kid=False, outfit="pants", coat=None, sleeves="long", width=1.0,
                 glasses=False, extras=(), brows="calm", beard=None, tired=False, hold=None,
                 cap_color=None, stripes=None, moustache=None, freckles=False, hem=None, coat_len=0.42):
        self.name = name
        self.H = height
        self.kid = kid
        self.skin = skin
        self.hair = hair
        self.hair_style = hair_style
        self.shirt = shirt
        self.pants = pants
        self.shoes = shoes
        self.outfit = outfit          # "pants", "dress", "coat"
        self.coat = coat
        self.sleeves = sleeves        # "long" or "short"
        self.glasses = glasses
        self.extras = set(extras)     # "beanie", "backpack", "cap", "stethoscope", "apron", "tie", "scarf"
        self.brows = brows
        self.beard = beard
        self.tired = tired
        self.hold = hold              # drawn in the front hand when the pose holds nothing else
        self.cap_color = cap_color or P["red"]
        self.stripes = stripes        # colour of bands across the coat or jumper
        self.moustache = moustache
        self.freckles = freckles
        self.hem = hem                # length of a skirt, as a share of the leg
        self.coat_len = coat_len
        H = height
        if kid:
            self.head_r = 0.17 * H
            self.leg = 0.34 * H
            self.torso = 0.25 * H
            self.arm = 0.15 * H
            self.tw = 0.29 * H * width
            self.lw = 0.1 * H
        else:
            self.head_r = 0.105 * H
            self.leg = 0.46 * H
            self.torso = 0.31 * H
            self.arm = 0.17 * H
            self.tw = 0.2 * H * width
            self.lw = 0.07 * H
        self.aw = self.lw * 0.85
        self.foot_h = self.lw * 0.45
        self.ow = 1.5 if H < 100 else 1.8

    # --- geometry -----------------------------------------------------------------------
    def legs(self, pose):
        half = self.leg / 2
        out = []
        for t, k in pose["legs"]:
            kx, ky = polar(t, half)
            ax, ay = polar(t - k, half)
            out.append(((0, 0), (kx, ky), (kx + ax, ky + ay)))
        return out

    def draw(self, pose):
        """The person in `pose`, feet on the ground line y = 0 around x = 0."""
        legs = self.legs(pose)
        low = max(p[2][1] for p in legs)
        hip_y = -self.foot_h - low + pose.get("sink", 0)
        hx = pose.get("dx", 0)
        hip = (hx, hip_y)
        lean = pose.get("lean", 0)
        sx, sy = polar(180 - lean, self.torso)  # up the spine
        sh = (hip[0] - sx, hip[1] + sy * -1) if False else (hip[0] + self.torso * math.sin(math.radians(lean)),
                                                            hip[1] - self.torso * math.cos(math.radians(lean)))
        lean_r = math.radians(lean + pose.get("nod", 0))
        hr = self.head_r
        neck = hr * (0.95 if self.kid else 1.15)
        head = (sh[0] + neck * math.sin(lean_r) + pose.get("hdx", 0), sh[1] - neck * math.cos(lean_r))

        def leg_pts(l):
            return [(hip[0] + x, hip[1] + y) for x, y in l]

        def arm_pts(a, e):
            ex, ey = polar(a + lean * 0.5, self.arm)
            fx, fy = polar(a + e + lean * 0.5, self.arm * 0.95)
            s = (sh[0] - 1, sh[1] + self.lw * 0.5)
            return [s, (s[0] + ex, s[1] + ey), (s[0] + ex + fx, s[1] + ey + fy)]

        self.last_head = head
        back_leg, front_leg = (leg_pts(l) for l in legs)
        back_arm, front_arm = (arm_pts(a, e) for a, e in pose["arms"])
        out = []
        if pose.get("behind"):
            out.append(pose["behind"](self, hip, sh, head))
        if "backpack" in self.extras:
            out.append(self._backpack(sh, lean))
        out.append(self._arm(back_arm, back=True, pose=pose))
        out.append(self._leg(back_leg, back=True))
        out.append(self._leg(front_leg, back=False))
        if self.outfit == "dress":
            out.append(self._dress(hip, sh, lean, pose))
        out.append(self._torso(hip, sh, lean))
        if self.outfit == "coat":
            # a long coat folds up over raised knees instead of standing out like a board
            raised = max(t for t, _ in pose["legs"])
            out.append(self._coat(hip, sh, lean, fold=min(1.0, max(0.0, (raised - 30) / 50))))
        if "backpack" in self.extras:
            out.append(self._straps(hip, sh, lean))
        if "satchel" in self.extras:
            out.append(self._satchel(hip, sh, lean))
        out.append(self._head(head, pose))
        out.append(self._arm(front_arm, back=False, pose=pose))
        if pose.get("front"):
            out.append(pose["front"](self, hip, sh, head, front_arm))
        elif self.hold and not pose.get("empty"):
            out.append(self.hold(self, hip, sh, head, front_arm))
        return group(out)

    # --- parts --------------------------------------------------------------------------
    def _leg(self, pts3, back):
        col = self.pants
        skin_legs = self.outfit == "dress"
        if skin_legs:
            col = shade(self.skin, 0.75) if back else self.skin
            col = "#3a3246" if self.kid is False else col  # stockings for grown-ups
        elif back:
            col = shade(col, 0.78)
        lw = self.lw * (0.8 if skin_legs else 1.0)
        shoe = shade(self.shoes, 0.8) if back else self.shoes
        ax, ay = pts3[2]
        s = limb(pts3, col, lw, ow=self.ow)
        s += ellipse(ax + self.lw * 0.35, ay + self.foot_h * 0.35, self.lw * 0.85, self.foot_h * 1.05, shoe, sw=self.ow)
        return s

    def _arm(self, pts3, back, pose):
        sleeve = self.coat if self.outfit == "coat" else self.shirt
        if back:
            sleeve = shade(sleeve, 0.78)
        skin = shade(self.skin, 0.8) if back else self.skin
        s = ""
        if self.sleeves == "short" and self.outfit != "coat":
            mid = ((pts3[0][0] + pts3[1][0]) / 2, (pts3[0][1] + pts3[1][1]) / 2)
            s += limb(pts3, skin, self.aw * 0.8, ow=self.ow)
            s += limb([pts3[0], mid], sleeve, self.aw * 1.15, ow=self.ow)
        else:
            s += limb(pts3, sleeve, self.aw, ow=self.ow)
        hx, hy = pts3[2]
        s += circle(hx, hy, self.aw * 0.62, skin, sw=self.ow)
        return s

    def _torso(self, hip, sh, lean):
        tw = self.tw
        h = self.torso + self.lw * 0.6
        x, y = hip
        inner = [rect(-tw / 2, -self.torso - self.lw * 0.3, tw, h, self.shirt, sw=self.ow, rx=tw * 0.38)]
        # a fold of shade on the back half, light from the front
        inner.append(rect(-tw / 2 + 1, -self.torso + tw * 0.2, tw * 0.25, h - tw * 0.5, shade(self.shirt, 0.82), stroke=None, rx=tw * 0.12))
        if self.outfit == "pants":
            inner.append(rect(-tw / 2, -self.lw * 0.3, tw, self.lw * 0.45, shade(self.pants, 0.85), sw=self.ow, rx=2))
        if "stripe" in self.extras:
            inner.append(rect(-tw / 2 + 0.8, -self.torso * 0.55, tw - 1.6, self.torso * 0.12, shade(self.shirt, 1.35), stroke=None))
        if self.stripes and self.outfit != "coat":
            for k in range(3):
                inner.append(rect(-tw / 2 + 0.8, -self.torso * (0.8 - 0.25 * k), tw - 1.6, self.torso * 0.09, self.stripes, stroke=None))
        if "tie" in self.extras:
            inner.append(path(f"M{f(tw*0.22)},{f(-self.torso+2)} l-2,{f(self.torso*0.35)} l2,3 l2,-3 z", fill=P["blood"], sw=1))
        if "apron" in self.extras:
            inner.append(rect(-tw * 0.1, -self.torso * 0.55, tw * 0.62, self.torso * 0.95, "#b8b2a6", sw=self.ow, rx=3))
        if "stethoscope" in self.extras:
            inner.append(path(f"M{f(-tw*0.1)},{f(-self.torso)} q{f(tw*0.3)},{f(self.torso*0.6)} {f(tw*0.45)},0", stroke="#5c6a78", sw=1.4))
            inner.append(circle(tw * 0.1, -self.torso * 0.42, 1.6, "#9aa6b2", sw=0.8))
        if "number" in self.extras:
            inner.append(path(f"M{f(tw*0.05)},{f(-self.torso*0.7)} h4 l-3,{f(self.torso*0.35)}", stroke=P["red"], sw=1.4))
        if "scarf" in self.extras:
            inner.append(rect(-tw / 2 - 1, -self.torso - self.lw * 0.3, tw + 2, self.lw * 0.7, P["red"], sw=self.ow, rx=3))
        return group(inner, transform=f"translate({f(x)},{f(y)}) rotate({f(lean)})")

    def _dress(self, hip, sh, lean, pose):
        tw = self.tw
        x, y = hip
        top = -self.torso * 0.45
        flare = pose.get("flare", 0)
        hem = self.leg * (self.hem or (0.55 if not self.kid else 0.5))
        d = (f"M{f(-tw*0.5)},{f(top)} L{f(tw*0.5)},{f(top)} L{f(tw*0.85+flare)},{f(hem)} "
             f"Q0,{f(hem+4)} {f(-tw*0.85+flare)},{f(hem)} Z")
        return group([path(d, fill=self.shirt, sw=self.ow),
                      path(f"M{f(-tw*0.2)},{f(top+4)} L{f(-tw*0.35+flare)},{f(hem)}", stroke=shade(self.shirt, 0.75), sw=1.2)],
                     transform=f"translate({f(x)},{f(y)}) rotate({f(lean*0.6)})")

    def _coat(self, hip, sh, lean, fold=0.0):
        tw = self.tw * 1.08
        x, y = hip
        hem = self.leg * (self.coat_len * (1 - fold) + min(self.coat_len, 0.12) * fold)
        top = -self.torso - self.lw * 0.3
        c = self.coat
        d = f"M{f(-tw/2)},{f(top+3)} Q0,{f(top-2)} {f(tw/2)},{f(top+3)} L{f(tw*0.58)},{f(hem)} L{f(-tw*0.58)},{f(hem)} Z"
        items = [path(d, fill=c, sw=self.ow),
                 path(f"M{f(tw*0.18)},{f(top+2)} L{f(tw*0.1)},{f(hem)}", stroke=shade(c, 0.7), sw=1.2),
                 path(f"M{f(tw*0.18)},{f(top+2)} l{f(tw*0.22)},{f(self.torso*0.3)}", stroke=shade(c, 0.7), sw=1.2),
                 rect(-tw / 2 + 1, top + 6, tw * 0.22, hem - top - 8, shade(c, 0.85), stroke=None, rx=2)]
        if self.stripes:
            for yy in (top + (hem - top) * 0.45, top + (hem - top) * 0.75):
                items.append(rect(-tw * 0.56, yy, tw * 1.12, 2.6, self.stripes, stroke=None))
        if "stethoscope" in self.extras:
            items.append(path(f"M{f(-tw*0.05)},{f(top+1)} q{f(tw*0.25)},{f(self.torso*0.55)} {f(tw*0.42)},0", stroke="#5c6a78", sw=1.4))
            items.append(circle(tw * 0.15, top + self.torso * 0.58, 1.8, "#9aa6b2", sw=0.8))
        if "tie" in self.extras:
            items.append(path(f"M{f(tw*0.3)},{f(top+2)} l-1.5,{f(self.torso*0.35)} l1.5,3 l1.5,-3 z", fill=P["blood"], sw=1))
        return group(items, transform=f"translate({f(x)},{f(y)}) rotate({f(lean)})")

    def _backpack(self, sh, lean):
        w = self.tw * 0.75
        h = self.torso * 0.85
        x, y = sh
        return group([rect(-self.tw / 2 - w * 0.6, 1, w, h, P["wood2"], sw=self.ow, rx=w * 0.3),
                      rect(-self.tw / 2 - w * 0.55, h * 0.45, w * 0.7, h * 0.4, shade(P["wood2"], 0.8), sw=1, rx=2),
                      circle(-self.tw / 2 - w * 0.2, h * 0.5, 1.1, P["lamp"], stroke=None)],
                     transform=f"translate({f(x)},{f(y)}) rotate({f(lean)})")

    def _satchel(self, hip, sh, lean):
        x, y = hip
        t = self.torso
        c = "#8a8060"
        return (group([path(f"M{f(self.tw*0.3)},{f(-t)} L{f(-self.tw*0.45)},{f(-t*0.15)}", stroke=shade(c, 0.7), sw=2.6),
                       rect(-self.tw * 0.75, -t * 0.3, self.tw * 0.6, t * 0.55, c, sw=self.ow, rx=2),
                       rect(-self.tw * 0.75, -t * 0.3, self.tw * 0.6, t * 0.22, shade(c, 0.85), sw=1, rx=2),
                       circle(-self.tw * 0.45, -t * 0.1, 1.2, P["lamp"], stroke=None)],
                      transform=f"translate({f(x)},{f(y)}) rotate({f(lean)})"))

    def _straps(self, hip, sh, lean):
        x, y = sh
        t = self.torso
        return group([path(f"M{f(-self.tw*0.1)},1 Q{f(self.tw*0.25)},{f(t*0.4)} {f(-self.tw*0.05)},{f(t*0.8)}", stroke=shade(P["wood2"], 0.7), sw=2.2)],
                     transform=f"translate({f(x)},{f(y)}) rotate({f(lean)})")

    def _head(self, c, pose):
        r = self.head_r
        hx, hy = c
        U = lambda u, v: (hx + u * r, hy + v * r)
        sw = self.ow

        def P2(u, v):
            x, y = U(u, v)
            return f"{f(x)},{f(y)}"

        out = []
        out.append(self._hair_back(U, P2))
        # neck
        out.append(rect(hx - r * 0.25, hy + r * 0.6, r * 0.5, r * 0.55, shade(self.skin, 0.85), sw=sw))
        out.append(ellipse(hx, hy, r, r * 1.04, self.skin, sw=sw))
        # jaw shade on the back of the head
        out.append(path(f"M{P2(-0.7, 0.55)} Q{P2(-0.2, 1.05)} {P2(0.45, 0.92)}", stroke=shade(self.skin, 0.82), sw=r * 0.12))
        if self.beard:
            out.append(path(f"M{P2(-0.55, 0.35)} Q{P2(-0.2, 1.15)} {P2(0.75, 0.78)} L{P2(0.85, 0.45)} Q{P2(0.3, 0.75)} {P2(-0.3, 0.3)} Z",
                            fill=self.beard, stroke=None, opacity=0.85))
        # ear
        out.append(path(f"M{P2(-0.2, -0.1)} Q{P2(-0.5, 0.1)} {P2(-0.2, 0.35)}", fill=shade(self.skin, 0.9), sw=sw * 0.7))
        # nose
        out.append(path(f"M{P2(0.93, 0.0)} Q{P2(1.13, 0.2)} {P2(0.92, 0.3)}", fill=self.skin, sw=sw * 0.8))
        if self.kid:
            out.append(ellipse(hx + r * 0.62, hy + r * 0.38, r * 0.16, r * 0.1, "#d88a8a", stroke=None, opacity=0.45))
        if self.freckles:
            for u, v in ((0.5, 0.28), (0.62, 0.34), (0.74, 0.27), (0.2, 0.3), (0.3, 0.36)):
                out.append(circle(*U(u, v), r * 0.035, "#a8604a", stroke=None))
        out.append(self._eyes(U, P2, pose.get("eyes", "open")))
        out.append(self._mouth(U, P2, pose.get("mouth", "closed")))
        if self.moustache:
            out.append(path(f"M{P2(0.3, 0.4)} Q{P2(0.6, 0.28)} {P2(0.95, 0.42)} Q{P2(0.62, 0.52)} {P2(0.3, 0.4)} Z", fill=self.moustache, sw=1))
        out.append(self._hair_front(U, P2))
        if self.glasses:
            for u in (0.3, 0.72):
                out.append(circle(*U(u, -0.02), r * 0.2, "none", stroke="#1c1822", sw=1.1))
                out.append(path(f"M{P2(u - 0.1, -0.12)} l{f(r*0.08)},{f(-r*0.04)}", stroke="#ffffff", sw=0.9, opacity=0.8))
            out.append(path(f"M{P2(0.5, -0.04)} L{P2(0.52, -0.04)} M{P2(0.1, -0.05)} L{P2(-0.2, -0.1)}", stroke="#1c1822", sw=1.1))
        if "beanie" in self.extras:
            out.append(self._beanie(U, P2))
        if "cap" in self.extras:
            out.append(self._cap(U, P2))
        return group(out)

    def _eyes(self, U, P2, state):
        r = self.head_r
        out = []
        for i, u in enumerate((0.3, 0.72)):
            x, y = U(u, -0.02)
            k = 0.85 if i else 1.0
            if state == "closed":
                out.append(path(f"M{f(x - r*0.13)},{f(y)} Q{f(x)},{f(y + r*0.12)} {f(x + r*0.13)},{f(y)}", stroke=INK, sw=1.3))
            elif state == "wide":
                out.append(ellipse(x, y, r * 0.15 * k, r * 0.2, "#f0ece4", sw=1))
                out.append(circle(x + r * 0.03, y, r * 0.06, INK, stroke=None))
            elif state == "x":
                d = r * 0.11
                out.append(path(f"M{f(x-d)},{f(y-d)} L{f(x+d)},{f(y+d)} M{f(x+d)},{f(y-d)} L{f(x-d)},{f(y+d)}", stroke=INK, sw=1.3))
            elif state == "glow":
                out.append(ellipse(x, y, r * 0.13 * k, r * 0.17, P["red"], stroke=None))
                out.append(circle(x + r * 0.02, y - r * 0.04, r * 0.05, P["glow"], stroke=None))
            else:
                out.append(ellipse(x, y, r * 0.11 * k, r * 0.17, INK, stroke=None))
                out.append(circle(x + r * 0.03, y - r * 0.06, r * 0.045, "#ffffff", stroke=None))
            if self.tired and state not in ("closed", "x"):
                out.append(path(f"M{f(x - r*0.12)},{f(y + r*0.2)} Q{f(x)},{f(y + r*0.28)} {f(x + r*0.12)},{f(y + r*0.2)}", stroke=shade(self.skin, 0.7), sw=1))
            # brows
            if self.brows == "sad":
                out.append(path(f"M{f(x - r*0.14)},{f(y - r*0.26)} L{f(x + r*0.12)},{f(y - r*0.34 + (0.1*r if i else 0))}", stroke=shade(self.hair, 0.8), sw=1.3))
            elif self.brows == "angry":
                out.append(path(f"M{f(x - r*0.14)},{f(y - r*0.34)} L{f(x + r*0.14)},{f(y - r*0.24)}", stroke=shade(self.hair, 0.8), sw=1.5))
            else:
                out.append(path(f"M{f(x - r*0.13)},{f(y - r*0.3)} Q{f(x)},{f(y - r*0.37)} {f(x + r*0.13)},{f(y - r*0.3)}", stroke=shade(self.hair, 0.8), sw=1.2))
        return "".join(out)

    def _mouth(self, U, P2, state):
        r = self.head_r
        x, y = U(0.55, 0.52)
        w = r * 0.17
        if state == "open":
            return ellipse(x, y, w, r * 0.13, "#5a1f24", sw=1)
        if state == "o":
            return ellipse(x, y + 1, w * 0.6, r * 0.16, "#5a1f24", sw=1)
        if state == "smile":
            return path(f"M{f(x - w)},{f(y - 1)} Q{f(x)},{f(y + r*0.18)} {f(x + w)},{f(y - 1.5)}", stroke=INK, sw=1.2)
        if state == "frown":
            return path(f"M{f(x - w)},{f(y + 1)} Q{f(x)},{f(y - r*0.12)} {f(x + w)},{f(y + 1)}", stroke=INK, sw=1.2)
        if state == "scream":
            return ellipse(x, y + 1, w * 0.9, r * 0.22, "#3a0f14", sw=1)
        return path(f"M{f(x - w)},{f(y)} Q{f(x)},{f(y + r*0.06)} {f(x + w)},{f(y - 0.5)}", stroke=INK, sw=1.2)

    def _hair_back(self, U, P2):
        s, c = self.hair_style, self.hair
        if s == "bun":
            return circle(*U(-0.72, -0.72), self.head_r * 0.42, c, sw=self.ow) + \
                path(f"M{P2(-0.95, -0.3)} Q{P2(-1.15, 0.4)} {P2(-0.6, 0.75)} L{P2(-0.2, 0.2)} Z", fill=c, sw=self.ow)
        if s == "long":
            return path(f"M{P2(-0.6, -0.9)} Q{P2(-1.35, -0.2)} {P2(-1.05, 1.35)} L{P2(-0.2, 1.2)} L{P2(0.0, 0.2)} Z", fill=c, sw=self.ow)
        if s == "pigtails":
            out = ""
            for k in range(3):  # two braids: one in sight, one behind
                out += ellipse(*U(-0.95, 0.35 + k * 0.32), self.head_r * 0.2, self.head_r * 0.2, c, sw=self.ow)
                out += ellipse(*U(-0.55, 0.7 + k * 0.3), self.head_r * 0.17, self.head_r * 0.17, shade(c, 0.8), sw=self.ow)
            return out
        return ""

    def _hair_front(self, U, P2):
        s, c, sw = self.hair_style, self.hair, self.ow
        if s == "messy":
            return path(f"M{P2(-1.0, 0.25)} C{P2(-1.25, -0.9)} {P2(0.0, -1.55)} {P2(1.0, -0.45)} L{P2(0.85, -0.3)} "
                        f"L{P2(0.72, -0.52)} L{P2(0.52, -0.32)} L{P2(0.35, -0.58)} L{P2(0.12, -0.36)} L{P2(-0.1, -0.6)} "
                        f"L{P2(-0.35, -0.3)} L{P2(-0.55, 0.2)} Z", fill=c, sw=sw) + \
                path(f"M{P2(-0.2, -0.98)} Q{P2(0.0, -1.35)} {P2(0.25, -1.3)} Q{P2(0.1, -1.15)} {P2(0.12, -1.0)}", fill=c, sw=sw)
        if s == "short":
            return path(f"M{P2(-0.98, 0.15)} C{P2(-1.15, -0.9)} {P2(0.2, -1.4)} {P2(0.95, -0.5)} L{P2(0.7, -0.55)} "
                        f"Q{P2(0.1, -0.75)} {P2(-0.3, -0.45)} L{P2(-0.5, 0.15)} Z", fill=c, sw=sw)
        if s == "bun":
            return path(f"M{P2(-1.0, 0.2)} C{P2(-1.1, -1.0)} {P2(0.3, -1.4)} {P2(0.98, -0.35)} Q{P2(0.45, -0.75)} {P2(0.05, -0.55)} "
                        f"Q{P2(-0.3, -0.35)} {P2(-0.55, 0.25)} Z", fill=c, sw=sw)
        if s == "long":
            return path(f"M{P2(-1.02, 0.3)} C{P2(-1.1, -1.05)} {P2(0.35, -1.4)} {P2(1.0, -0.3)} L{P2(0.85, -0.1)} "
                        f"Q{P2(0.5, -0.6)} {P2(0.05, -0.55)} Q{P2(-0.3, -0.3)} {P2(-0.45, 0.45)} Z", fill=c, sw=sw)
        if s == "pigtails":
            return path(f"M{P2(-1.0, 0.2)} C{P2(-1.1, -1.0)} {P2(0.3, -1.45)} {P2(1.0, -0.4)} L{P2(0.85, -0.15)} L{P2(0.7, -0.45)} "
                        f"L{P2(0.5, -0.2)} L{P2(0.35, -0.5)} Q{P2(-0.2, -0.45)} {P2(-0.5, 0.2)} Z", fill=c, sw=sw) + \
                rect(*U(-0.15, -0.98), self.head_r * 0.32, self.head_r * 0.16, P["red"], sw=0.8)
        if s == "shaved":
            return path(f"M{P2(-1.0, 0.1)} C{P2(-1.05, -0.95)} {P2(0.35, -1.3)} {P2(0.95, -0.45)} Q{P2(0.2, -0.85)} {P2(-0.4, -0.2)} L{P2(-0.6, 0.15)} Z",
                        fill=c, stroke=None, opacity=0.55)
        if s == "bald":
            return path(f"M{P2(-0.98, 0.3)} Q{P2(-1.1, -0.3)} {P2(-0.7, -0.55)} L{P2(-0.45, -0.2)} Q{P2(-0.6, 0.1)} {P2(-0.5, 0.4)} Z", fill=c, sw=sw)
        if s == "spiky":
            return path(f"M{P2(-1.0, 0.2)} L{P2(-1.2, -0.5)} L{P2(-0.8, -0.7)} L{P2(-0.8, -1.2)} L{P2(-0.3, -1.0)} L{P2(-0.1, -1.5)} "
                        f"L{P2(0.25, -1.05)} L{P2(0.65, -1.3)} L{P2(0.7, -0.85)} L{P2(1.15, -0.75)} L{P2(0.85, -0.4)} "
                        f"Q{P2(0.2, -0.6)} {P2(-0.45, -0.3)} L{P2(-0.55, 0.2)} Z", fill=c, sw=sw)
        if s == "curly":
            out = ""
            for u, v in ((-0.95, 0.05), (-0.85, -0.45), (-0.5, -0.85), (0.0, -1.0), (0.45, -0.85), (0.8, -0.5), (-0.55, -0.35), (0.1, -0.6)):
                out += circle(*U(u, v), self.head_r * 0.38, c, sw=sw)
            return out
        if s == "neat":
            return path(f"M{P2(-1.0, 0.2)} C{P2(-1.1, -1.0)} {P2(0.3, -1.35)} {P2(1.0, -0.4)} Q{P2(0.6, -0.55)} {P2(0.2, -0.7)} "
                        f"Q{P2(0.0, -0.6)} {P2(-0.2, -0.4)} L{P2(-0.5, 0.2)} Z", fill=c, sw=sw) + \
                path(f"M{P2(0.2, -0.72)} Q{P2(0.0, -0.95)} {P2(-0.35, -1.0)}", stroke=shade(c, 1.3), sw=1)
        return ""

    def _beanie(self, U, P2):
        c = P["lamp"]
        sw = self.ow
        return path(f"M{P2(-1.05, -0.25)} C{P2(-1.1, -1.3)} {P2(0.9, -1.45)} {P2(1.05, -0.35)} Z", fill=c, sw=sw) + \
            path(f"M{P2(-1.1, -0.2)} Q{P2(0.0, -0.55)} {P2(1.1, -0.3)} L{P2(1.08, -0.05)} Q{P2(0.0, -0.3)} {P2(-1.1, 0.05)} Z", fill=shade(c, 0.78), sw=sw) + \
            path(f"M{P2(-0.5, -0.55)} L{P2(-0.45, -1.0)} M{P2(0.0, -0.6)} L{P2(0.0, -1.1)} M{P2(0.5, -0.55)} L{P2(0.45, -1.0)}", stroke=shade(c, 0.8), sw=1) + \
            circle(*U(-0.15, -1.28), self.head_r * 0.24, P["amber"], sw=sw)

    def _cap(self, U, P2):
        c = self.cap_color
        sw = self.ow
        return path(f"M{P2(-1.02, -0.2)} C{P2(-1.0, -1.3)} {P2(0.9, -1.35)} {P2(0.98, -0.35)} Z", fill=c, sw=sw) + \
            path(f"M{P2(0.6, -0.42)} Q{P2(1.3, -0.5)} {P2(1.55, -0.2)} L{P2(0.9, -0.2)} Z", fill=shade(c, 0.7), sw=sw) + \
            circle(*U(-0.05, -1.08), self.head_r * 0.09, shade(c, 0.7), stroke=None)


# --- poses ----------------------------------------------------------------------------------

def pose(legs=((-3, 0), (4, 0)), arms=((-6, 8), (6, 10)), **kw):
    d = {"legs": legs, "arms": arms}
    d.update(kw)
    return d


IDLE = pose()
BLINK = pose(eyes="closed")


def walk_cycle(n=6, stride=22, knee=28, swing=20, bob=1.5):
    out = []
    for k in range(n):
        p = 2 * math.pi * k / n
        front = stride * math.sin(p)
        back = -front
        kf = knee * max(0.0, math.sin(p + math.pi * 0.5)) ** 1.5 * (1 if math.sin(p) < 0.6 else 0.6)
        kb = knee * max(0.0, math.sin(p - math.pi * 0.5)) ** 1.5
        arm = swing * math.sin(p)
        out.append(pose(legs=((back, kb + 3), (front, kf + 3)), arms=((arm, 12), (-arm, 14)),
                        sink=-bob * abs(math.cos(p)), lean=2))
    return out


def run_cycle(n=6):
    out = []
    for k in range(n):
        p = 2 * math.pi * k / n
        front = 40 * math.sin(p)
        kf = 20 + 60 * max(0.0, math.cos(p))
        kb = 20 + 60 * max(0.0, -math.cos(p))
        arm = 40 * math.sin(p)
        out.append(pose(legs=((-front, kb), (front, kf)), arms=((arm, 80), (-arm, 80)),
                        lean=12, sink=-3 * abs(math.sin(p)), mouth="open" if k % 3 == 0 else "closed"))
    return out


TALK = [pose(mouth="open", arms=((-6, 8), (30, 55))), pose(mouth="closed", arms=((-6, 8), (24, 45)))]
ACT = pose(arms=((-6, 8), (70, 15)), lean=4, mouth="o")
HIDE = pose(legs=((70, 130), (95, 140)), arms=((40, 60), (60, 70)), lean=30, eyes="wide", mouth="o")
WAIT = pose(arms=((-10, 40), (-4, 30)), legs=((-2, 0), (2, 0)), mouth="closed")
SCARED = pose(arms=((30, 100), (40, 110)), legs=((-8, 5), (10, 5)), lean=-6, eyes="wide", mouth="scream")
