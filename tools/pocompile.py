#!/usr/bin/python3
"""Compiles a translators' catalog (a gettext PO file) into the compact catalog the game loads.

    tools/pocompile.py data/po/en.po data/catalogs/en.json

The output is one JSON object, {"source": "po/en.po", "texts": {CONTEXT: {SPANISH: TRANSLATION}}},
which the engine reads with the scene loader's own JSON parser (src/platform/Catalogs.h). What a
translator has not finished does not go in: an untranslated or fuzzy entry is left out, so the
game shows that line in Spanish and logs it. Obsolete entries (#~) are left out too.

The PO file is read with polib (Debian's python3-polib). Run by the build for every data/po/*.po.
Exit status: 0 written, 2 the PO file cannot be read.
"""

import json
import os
import sys

try:
    import polib
except ImportError:
    sys.exit("pocompile: polib is missing (apt-get install python3-polib; tools/install-deps.sh installs it)")


def compile_po(po_path, data_dir):
    po = polib.pofile(po_path, wrapwidth=0)
    texts = {}
    for e in po:
        if e.obsolete or "fuzzy" in e.flags or not e.msgstr or not e.msgid:
            continue
        texts.setdefault(e.msgctxt or "", {})[e.msgid] = e.msgstr
    source = os.path.relpath(po_path, data_dir).replace(os.sep, "/")
    return {"source": source, "texts": dict(sorted(texts.items()))}


def main(argv):
    if len(argv) != 2:
        sys.exit("usage: pocompile.py FILE.po OUT.json")
    po_path, out = argv
    data_dir = os.path.dirname(os.path.dirname(os.path.abspath(po_path)))
    try:
        catalog = compile_po(os.path.abspath(po_path), data_dir)
    except (OSError, ValueError) as e:
        print("pocompile: %s: %s" % (po_path, e), file=sys.stderr)
        return 2
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    # Written beside and renamed: a build folder compiling at the same time never reads half a file.
    part = "%s.part.%d" % (out, os.getpid())
    with open(part, "w", encoding="utf-8") as fh:
        json.dump(catalog, fh, ensure_ascii=False, separators=(",", ":"))
        fh.write("\n")
    os.replace(part, out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
