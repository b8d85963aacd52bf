#!/usr/bin/python3
"""Moves the translated texts out of the scene files into the translators' catalogs.

    tools/poextract.py            move them; rewrite data/po/umbral.pot, en.po and pt.po
    tools/poextract.py --check    change nothing; fail if a scene still holds a text to move,
                                  or the catalogs are not what the scenes need

Which fields are translations, of which source field and into which language, comes from the
engine's registration (`umbral --list-components`: "translationOf", "language"). A scene file
is rewritten in the layout it had (tools/scenefmt's, or plain JSON). A text's context is "Scene/Object/Path", the path
the loader gives the object once the pieces are in; the Spanish text is the msgid.

Re-runnable: a translation written inline in a scene (a new conversation, an edit) goes into the
catalog and out of the scene; one already in a catalog stays as the translator left it. A site
is left inline, and said so, when its lists differ in length, when a translation is empty
against a written source, or when the same Spanish line under the same context would need two
translations. Entries no scene uses any more stay as obsolete entries (#~), which the game
never reads and an editor offers as suggestions; a source line that no catalog
translates yet goes in untranslated (msgfmt --statistics then counts it, and the test command
fails until a translator fills it).

The binary is build/umbral unless --bin or UMBRAL_BIN names another. Exit status: 0 done,
1 --check found work, 2 a file or the binary cannot be read.
"""

import argparse
import importlib.machinery
import importlib.util
import json
import os
import sys
import time
from pathlib import Path

import polib

ROOT = Path(__file__).resolve().parent.parent
LANGUAGES = {"en": "English", "pt": "Portuguese"}

_spec = importlib.util.spec_from_loader(
    "scenefmt", importlib.machinery.SourceFileLoader("scenefmt", str(ROOT / "tools" / "scenefmt")))
scenefmt = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(scenefmt)


def translated_fields(binary):
    """{class: [(translation field, source field, language), ...]} from the registration."""
    listing = scenefmt.run_listing(binary)
    out = {}
    for c in listing.get("components", []):
        for f in c.get("fields", []):
            if f.get("translationOf"):
                out.setdefault(c["type"], []).append((f["name"], f["translationOf"], f["language"]))
    return out


class Site:
    """One place in a scene file that gives a class's source texts: a component's fields, or an
    override of them on an include."""

    def __init__(self, scene, context, fields, cls):
        self.scene, self.context, self.fields, self.cls = scene, context, fields, cls


def piece_doc(name, pieces):
    try:
        return json.loads((pieces / ("%s.json" % name)).read_text(encoding="utf-8"))
    except (OSError, ValueError, TypeError):
        return None


def piece_root(name, pieces):
    """The name of the piece's one root object (following a root that is itself an include)."""
    for _ in range(16):
        doc = piece_doc(name, pieces)
        objs = doc.get("objects") if isinstance(doc, dict) else None
        if not isinstance(objs, list) or len(objs) != 1 or not isinstance(objs[0], dict):
            return None
        if isinstance(objs[0].get("name"), str):
            return objs[0]["name"]
        name = objs[0].get("piece")
    return None


def mount_place(name, head, pieces, depth=0):
    """Where the piece (or a piece it includes) mounts the object it names `head`, or None."""
    doc = piece_doc(name, pieces)
    if not isinstance(doc, dict) or depth > 16:
        return None
    for place, objects in (doc.get("mounts") or {}).items():
        for o in objects if isinstance(objects, list) else []:
            if isinstance(o, dict) and o.get("name") == head:
                return place
    for o in doc.get("objects") or []:
        if isinstance(o, dict) and "piece" in o:
            found = mount_place(o["piece"], head, pieces, depth + 1)
            if found is not None:
                return found
    return None


def walk_scene(scene, doc, classes, pieces=ROOT / "data" / "pieces"):
    """Every site of the scene, with the object path the loader will give it."""
    sites = []

    def entries(lst, parent):
        if isinstance(lst, list):
            for e in lst:
                entry(e, parent)

    def join(parent, name):
        return name if parent is None else parent + "/" + name

    def entry(e, parent):
        if not isinstance(e, dict):
            return
        if "piece" in e:
            rename = e.get("name") if isinstance(e.get("name"), str) else None

            def resolved(path):
                # Override and add paths use the piece's own names; the include may rename its root.
                head, _, rest = path.partition("/")
                self_name = rename or piece_root(e.get("piece"), pieces)
                place = mount_place(e.get("piece"), head, pieces) if "{self}" in head and self_name else None
                if place is not None:
                    # An object the piece mounts into the scene: it lives at the mount's place.
                    return join(place, head.replace("{self}", self_name) + ("/" + rest if rest else ""))
                return join(parent, (rename or head) + ("/" + rest if rest else ""))

            overrides = e.get("overrides")
            if isinstance(overrides, dict):
                for path, change in overrides.items():
                    if not isinstance(change, dict):
                        continue
                    for key, fields in change.items():
                        cls = key.split("#")[0]
                        if cls in classes and isinstance(fields, dict):
                            sites.append(Site(scene, scene + "/" + resolved(path), fields, cls))
            add = e.get("add")
            if isinstance(add, dict):
                for path, objects in add.items():
                    entries(objects, resolved(path))
            return
        name = e.get("name")
        if not isinstance(name, str):
            return
        path = join(parent, name)
        for c in e.get("components", []) if isinstance(e.get("components"), list) else []:
            if isinstance(c, dict) and c.get("type") in classes and isinstance(c.get("fields"), dict):
                sites.append(Site(scene, scene + "/" + path, c["fields"], c["type"]))
        entries(e.get("children"), path)

    if isinstance(doc, dict):
        entries(doc.get("objects"), None)
        entries(doc.get("templates"), "@templates")
    return sites


def written_like(text, doc):
    """The document in the layout its file had: tools/scenefmt's, or else plain JSON indented by
    one space, so that the change shows as the lines taken out."""
    if scenefmt.layout(json.loads(text), 0, 0) + "\n" == text:
        return scenefmt.layout(doc, 0, 0) + "\n"
    return json.dumps(doc, indent=1, ensure_ascii=False) + ("\n" if text.endswith("\n") else "")


def as_list(v):
    return v if isinstance(v, list) else [v]


class Catalog:
    """The entries of one language: (context, Spanish) -> translation, in first-use order."""

    def __init__(self, path):
        self.path = path
        self.old = {}
        self.obsolete = {}  # key -> translation, of lines no scene uses any more
        self.metadata = {}
        if path.exists():
            po = polib.pofile(str(path), wrapwidth=0)
            self.metadata = dict(po.metadata)
            for e in po:
                if e.msgid and e.obsolete:
                    self.obsolete[(e.msgctxt or "", e.msgid)] = e.msgstr
                elif e.msgid:
                    self.old[(e.msgctxt or "", e.msgid)] = (e.msgstr, "fuzzy" in e.flags)
        self.used = {}  # key -> (translation, fuzzy, reference)

    def translation(self, key):
        if key in self.used:
            return self.used[key][0]
        if key in self.old:
            return self.old[key][0]
        return None


def po_file(lang, entries, template, old_metadata, obsolete=None):
    po = polib.POFile(wrapwidth=0)
    po.metadata = {
        "Project-Id-Version": "Umbral",
        "PO-Revision-Date": "YEAR-MO-DA HO:MI+ZONE" if template else time.strftime("%Y-%m-%d %H:%M+0000", time.gmtime()),
        "Last-Translator": "FULL NAME <EMAIL@ADDRESS>" if template else "Umbral translators",
        "Language-Team": "none" if template else LANGUAGES[lang],
        "Language": "" if template else lang,
        "MIME-Version": "1.0",
        "Content-Type": "text/plain; charset=UTF-8",
        "Content-Transfer-Encoding": "8bit",
        "Plural-Forms": "nplurals=2; plural=(n != 1);",
    }
    # What a translator's editor wrote in the header stays.
    for key in ("PO-Revision-Date", "Last-Translator", "Language-Team"):
        if old_metadata.get(key) and not template:
            po.metadata[key] = old_metadata[key]
    po.header = ("The dialogue and interface texts of Umbral, Spanish source to %s.\n"
                 "Written by tools/poextract.py; translators edit the msgstr lines (docs/translating.md)."
                 % ("every language" if template else LANGUAGES[lang]))
    for (ctx, msgid), (msgstr, fuzzy, ref) in entries.items():
        e = polib.POEntry(msgctxt=ctx, msgid=msgid, msgstr="" if template else msgstr, occurrences=[(ref, "")])
        if fuzzy and not template:
            e.flags.append("fuzzy")
        po.append(e)
    # A line no scene uses any more stays as an obsolete entry (#~): the game never reads it,
    # and a translator's editor offers it when the Spanish line comes back changed.
    for (ctx, msgid), msgstr in (obsolete or {}).items():
        if (ctx, msgid) not in entries and msgstr:
            po.append(polib.POEntry(msgctxt=ctx, msgid=msgid, msgstr=msgstr, obsolete=True))
    return str(po)


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--bin", default=os.environ.get("UMBRAL_BIN", str(ROOT / "build" / "umbral")))
    ap.add_argument("--data", type=Path, default=ROOT / "data")
    args = ap.parse_args(argv)
    try:
        fields = translated_fields(args.bin)
    except scenefmt.FormatError as e:
        print("poextract: %s" % e, file=sys.stderr)
        return 2
    po_dir = args.data / "po"
    catalogs = {lang: Catalog(po_dir / ("%s.po" % lang)) for lang in LANGUAGES}
    left, changed = [], {}
    scene_files = sorted((args.data / "scenes").glob("*.json"))
    for path in scene_files:
        scene = path.stem
        text = path.read_text(encoding="utf-8")
        doc = json.loads(text)
        ref = "scenes/" + path.name
        dirty = False
        for site in walk_scene(scene, doc, fields, args.data / "pieces"):
            for field, source_field, lang in fields[site.cls]:
                if source_field not in site.fields:
                    continue
                sources = as_list(site.fields[source_field])
                cat = catalogs[lang]
                inline = field in site.fields
                given = as_list(site.fields[field]) if inline else None
                why = None
                if inline and len(given) != len(sources):
                    why = "%s has %d texts, %s %d" % (field, len(given), source_field, len(sources))
                elif inline:
                    here = {}
                    for s, t in zip(sources, given):
                        if not isinstance(s, str) or not isinstance(t, str):
                            why = "a text that is not a string"
                        elif s and not t:
                            why = "an empty translation of \"%s\"" % s
                        elif not s and t:
                            why = "a translation \"%s\" of an empty text" % t
                        elif s and here.setdefault(s, t) != t or (
                                s and (site.context, s) in cat.used and cat.used[(site.context, s)][0] != t):
                            why = "\"%s\" under %s needs two translations" % (s, site.context)
                        if why:
                            break
                if why:
                    left.append("%s: %s, %s: left inline (%s)" % (ref, site.context, field, why))
                    for s in sources:
                        if isinstance(s, str) and s:
                            cat.used.setdefault((site.context, s), (cat.translation((site.context, s)) or "",
                                                                    False, ref))
                    continue
                for i, s in enumerate(sources):
                    if not isinstance(s, str) or not s:
                        continue
                    key = (site.context, s)
                    if inline:
                        cat.used[key] = (given[i], False, ref)
                    elif key not in cat.used:
                        old = cat.old.get(key)
                        cat.used[key] = (old[0], old[1], ref) if old else ("", False, ref)
                if inline:
                    del site.fields[field]
                    dirty = True
        if dirty:
            changed[path] = written_like(text, doc)

    pot = po_dir / "umbral.pot"
    outputs = {pot: po_file(None, catalogs["en"].used | catalogs["pt"].used, True, {})}
    for lang, cat in catalogs.items():
        gone = {k: v[0] for k, v in cat.old.items() if k not in cat.used}
        gone.update({k: v for k, v in cat.obsolete.items() if k not in cat.used})
        outputs[cat.path] = po_file(lang, cat.used, False, cat.metadata, gone)
    for line in left:
        print("poextract: " + line, file=sys.stderr)
    stale = [p for p in changed] + [p for p, t in outputs.items() if not p.exists() or p.read_text(encoding="utf-8") != t]
    if args.check:
        for p in stale:
            print("poextract: out of date: %s (run tools/poextract.py)" % os.path.relpath(p, Path.cwd()), file=sys.stderr)
        return 1 if stale else 0
    po_dir.mkdir(parents=True, exist_ok=True)
    for p, t in list(changed.items()) + list(outputs.items()):
        p.write_text(t, encoding="utf-8")
    untranslated = {lang: sum(1 for v in cat.used.values() if not v[0]) for lang, cat in catalogs.items()}
    print("poextract: %d scene files changed; %s" % (
        len(changed), ", ".join("%s: %d entries, %d untranslated" % (lang, len(cat.used), untranslated[lang])
                                for lang, cat in catalogs.items())))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
