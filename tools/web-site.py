#!/usr/bin/env python3
"""Finishes the web app in SITE (which already holds the compiled game: umbral.js, umbral.wasm
and the packed data): the page, its script and manifest from web/, the icons rendered from
web/icon.svg at 192 and 512 px, and the offline worker sw.js, whose cache is named after a hash
of every file of the site, so that each build with other files is a new version.

  tools/web-site.py SITE
"""

import hashlib
import json
import os
import shutil
import subprocess
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
WEB = os.path.join(ROOT, "web")
PAGE_FILES = ["index.html", "shell.js", "manifest.webmanifest"]
ICON_SIZES = [192, 512]


def site_files(site):
    out = []
    for folder, _, names in os.walk(site):
        for name in names:
            rel = os.path.relpath(os.path.join(folder, name), site).replace(os.sep, "/")
            if rel != "sw.js":
                out.append(rel)
    return sorted(out)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip())
    site = sys.argv[1]
    if not os.path.isfile(os.path.join(site, "umbral.js")):
        sys.exit(f"web-site: {site} holds no umbral.js: build the game first")
    for name in PAGE_FILES:
        shutil.copyfile(os.path.join(WEB, name), os.path.join(site, name))
    for size in ICON_SIZES:
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), os.path.join(WEB, "icon.svg"),
                        "-o", os.path.join(site, f"icon-{size}.png")], check=True)
    files = site_files(site)
    digest = hashlib.sha256()
    for rel in files:
        digest.update(rel.encode() + b"\0")
        with open(os.path.join(site, rel), "rb") as f:
            digest.update(hashlib.sha256(f.read()).digest())
    version = digest.hexdigest()[:16]
    with open(os.path.join(WEB, "sw.js")) as f:
        worker = f.read()
    worker = worker.replace("@VERSION@", version).replace("@FILES@", json.dumps(["./"] + files))
    with open(os.path.join(site, "sw.js"), "w") as f:
        f.write(worker)
    print(f"web-site: {len(files)} files, version {version}")


if __name__ == "__main__":
    main()
