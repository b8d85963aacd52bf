#!/usr/bin/env python3
"""Every picture source renders, matches its catalogue entry in art/README.md, and has something
drawn in every frame; no place's near layer covers the band where people stand; the generated
sources are what tools/art/make.py writes today."""

import concurrent.futures
import os
import re
import struct
import subprocess
import sys
import tempfile
import zlib

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
# A place's near layer is drawn over everyone; between these rows of its 480 px (above the heads of
# the grown-ups down to the boy's ankles; grass may touch the feet) it must be clear, or it hides
# the boy and whoever he talks to. Space has no one standing in it, only the ship below its stars.
NEAR_BAND = (200, 340)
ROW = re.compile(r"^\| `(art/[^`]+\.svg)` \| (\d+) × (\d+) \| (\d+) × (\d+) \|")


def catalogue():
    rows = {}
    with open(os.path.join(ROOT, "art", "README.md"), encoding="utf-8") as fh:
        for n, line in enumerate(fh, 1):
            m = ROW.match(line)
            if m:
                if m.group(1) in rows:
                    raise SystemExit(f"art/README.md:{n}: {m.group(1)} is listed twice")
                rows[m.group(1)] = tuple(int(m.group(i)) for i in range(2, 6))
    return rows


def png_size(path):
    data = open(path, "rb").read(32)
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    return struct.unpack(">II", data[16:24])


def read_png(path):
    """Width, height and the RGBA rows of an 8-bit RGBA PNG, as rsvg-convert writes them."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, w = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            w, h, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                raise ValueError(f"unexpected PNG format depth {depth} colour {colour}")
            if colour == 2:
                return w, h, None  # no alpha: opaque everywhere
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = w * 4
    rows, prev = [], bytearray(stride)
    for y in range(h):
        ft = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b = prev[i]
            c = prev[i - 4] if i >= 4 else 0
            if ft == 1:
                line[i] = (line[i] + a) & 255
            elif ft == 2:
                line[i] = (line[i] + b) & 255
            elif ft == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif ft == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return w, h, rows


def render(src, out, zoom=None):
    cmd = ["rsvg-convert", "-o", out] + (["-z", str(zoom)] if zoom else []) + [os.path.join(ROOT, src)]
    r = subprocess.run(cmd, capture_output=True, text=True)
    return r.stderr.strip() if r.returncode != 0 else None


def check(src, entry, tmp):
    w, h, fw, fh = entry
    out = os.path.join(tmp, src.replace("/", "_") + ".png")
    err = render(src, out)
    if err is not None:
        return [f"{src}: rsvg-convert failed: {err}"]
    pw, ph = png_size(out)
    errors = []
    if (pw, ph) != (w, h):
        errors.append(f"{src}: renders {pw} × {ph}, the catalogue says {w} × {h}")
    if fh != h or w % fw:
        errors.append(f"{src}: frames of {fw} × {fh} do not tile a {w} × {h} sheet")
        return errors
    # Something is drawn in every frame (a quarter-size render is enough to see it).
    small = out + ".small.png"
    if render(src, small, 0.25) is not None:
        return errors + [f"{src}: rsvg-convert failed at quarter size"]
    sw, sh, rows = read_png(small)
    if rows is None:
        return errors
    if re.fullmatch(r"art/places/[a-z_]+_near\.svg", src) and src != "art/places/space_near.svg":
        y0, y1 = (int(y * sh / h) for y in NEAR_BAND)
        covered = sum(1 for row in rows[y0:y1 + 1] for x in range(sw) if row[x * 4 + 3] > 16)
        if covered:
            errors.append(f"{src}: {covered} of its quarter-size pixels cover the band where people stand (rows {NEAR_BAND[0]}-{NEAR_BAND[1]})")
    n = w // fw
    for k in range(n):
        x0, x1 = int(k * sw / n), max(int((k + 1) * sw / n), int(k * sw / n) + 1)
        if not any(row[x * 4 + 3] > 16 for row in rows for x in range(x0, x1)):
            errors.append(f"{src}: frame {k} is empty")
    return errors


def walk_objects(objs):
    for o in objs:
        yield o
        yield from walk_objects(o.get("children", []))


def check_pieces(rows):
    """The art's pieces name real sheets, at their frames' proportions, and play only frames that exist."""
    import json
    errors = []
    folder = os.path.join(ROOT, "data", "pieces")
    for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
        if not name.endswith(".json"):
            continue
        where = f"data/pieces/{name}"
        doc = json.load(open(os.path.join(folder, name), encoding="utf-8"))
        for o in walk_objects(doc.get("objects", [])):
            comps = {c["type"]: c.get("fields", {}) for c in o.get("components", [])}
            sprite = comps.get("Sprite")
            if not sprite or not sprite.get("image", "").startswith("art/") or "size" not in sprite:
                continue
            src = "art/" + sprite["image"][len("art/"):-len(".png")] + ".svg"
            if src not in rows:
                errors.append(f"{where}: {o['name']} shows {sprite['image']}, which no catalogued sheet makes")
                continue
            w, h, fw, fh = rows[src]
            sw, sh = sprite["size"]
            if abs(sw / sh - fw / fh) > 0.01:
                errors.append(f"{where}: {o['name']} is {sw} × {sh} units, its frames are {fw} × {fh} px")
            for clip in comps.get("AnimationController", {}).get("clips", []):
                for t in clip.get("tracks", []):
                    if t["property"] == "frame":
                        for key in t["keys"]:
                            if not 0 <= key[1] < w // fw:
                                errors.append(f"{where}: clip \"{clip['flag']}\" plays frame {key[1]}; {src} has {w // fw}")
    return errors


def main():
    errors = []
    r = subprocess.run([sys.executable, os.path.join(ROOT, "tools", "art", "make.py"), "--check"], capture_output=True, text=True)
    if r.returncode != 0:
        errors.append(r.stderr.strip() or "tools/art/make.py --check failed")
    rows = catalogue()
    on_disk = set()
    for d, _, files in os.walk(os.path.join(ROOT, "art")):
        if os.path.relpath(d, os.path.join(ROOT, "art")).split(os.sep)[0] == "fixture":
            continue  # the pipeline's own test pictures, not the game's
        for name in files:
            if name.endswith(".svg"):
                on_disk.add(os.path.relpath(os.path.join(d, name), ROOT).replace(os.sep, "/"))
    errors += [f"{p}: not in the catalogue of art/README.md" for p in sorted(on_disk - rows.keys())]
    errors += [f"art/README.md lists {p}, which does not exist" for p in sorted(rows.keys() - on_disk)]
    with tempfile.TemporaryDirectory() as tmp, concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
        for errs in pool.map(lambda p: check(p, rows[p], tmp), sorted(rows.keys() & on_disk)):
            errors += errs
    errors += check_pieces(rows)
    for e in errors:
        print(e, file=sys.stderr)
    print(f"{len(rows)} sheets checked, {len(errors)} problems")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
