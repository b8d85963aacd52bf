#!/usr/bin/python3
"""Gives every conversation with a named speaker that speaker's dialogue box.

A talker include (`Talker`, `TalkerWithoutHint`, `ExitTalker`, `ExitTalkerWithoutHint`) whose
Spanish lines have someone of the cast speaking ("Mamá: ...", "Scott (bajito): ...") becomes the
speaker variant of the same piece (`SpeakerTalker`, ...), which mounts its own `SpeakerPanel`
("Canvas/Hablante<name>") and types the conversation into it; the include then sets the
portrait and the name:

    "Hablante{self}/Retrato": {"Image": {"image": "art/portraits/mama.png"}},
    "Hablante{self}/Nombre": {"TraduccionTextos": {"TextoEspañol": "Mamá"}}

Who may speak in a box, with which portrait and under which name in each language, is the cast
table that the game itself reads line by line: `HablanteLinea`'s "reparto" on the root of
data/pieces/SpeakerPanel.json. Add someone there (and their art/portraits/<name>.svg), then run
this tool.

Who the box is set up for: the one the boy talks to. Where several of the cast speak, the one the
talker is named after ("ChukF0" is Chuk's), else the one with most lines, the first to speak
on a tie. A line of someone else of the cast shows that one's portrait and name while it is up
(the game does it, from the same table: nothing here is written per line). The boy is in the
table too, so that his own lines show his face and "Will" (keeping their colour), but a box is
never his: he is the one who talks to them. A conversation where only Will (or nobody:
narration) speaks keeps the plain box, and so does one that names its panel by hand.

    tools/speakers.py [FILE ...]     default: every data/scenes/*.json
    tools/speakers.py --check        change nothing; exit 1 if a file would change
    tools/speakers.py --voices       change nothing; list the conversations where someone of the
                                     cast other than the box's own (and the boy) speaks, and how
                                     often

The names' English and Portuguese go into the catalogs (data/po) the way any new label's do:
the tool writes them inline where a catalog lacks them and then runs tools/poextract.py, which
moves them out. Changed files go through tools/scenefmt. Both need the release build
(build/umbral, or --bin / UMBRAL_BIN). Running it again changes nothing.
"""

import argparse
import json
import os
import re
import subprocess
import sys
from pathlib import Path

import polib

ROOT = Path(__file__).resolve().parent.parent

VARIANTS = {
    "Talker": "SpeakerTalker",
    "TalkerWithoutHint": "SpeakerTalkerWithoutHint",
    "ExitTalker": "SpeakerExitTalker",
    "ExitTalkerWithoutHint": "SpeakerExitTalkerWithoutHint",
}
PLAIN = {v: k for k, v in VARIANTS.items()}

CAST = ROOT / "data/pieces/SpeakerPanel.json"


class CastError(Exception):
    pass


def load_cast(path=CAST):
    """The cast as the box shows it, from the one table the game reads (HablanteLinea's
    "reparto" in the SpeakerPanel piece): the speaker's prefix in a Spanish line -> (portrait,
    the name in the box: es, en, pt). The portrait is the picture's name, "mama" for
    "art/portraits/mama.png"."""
    try:
        doc = json.loads(path.read_text(encoding="utf-8"))
        fields = next(c.get("fields", {}) for c in doc["objects"][0]["components"] if c.get("type") == "HablanteLinea")
        rows = fields["reparto"]
    except (OSError, ValueError, KeyError, IndexError, StopIteration, AttributeError, TypeError) as e:
        raise CastError("%s: no cast table (HablanteLinea's \"reparto\" on the piece's root): %s" % (path, e))
    cast = {}
    for i, row in enumerate(rows):
        try:
            picture = row["retrato"]
            m = re.fullmatch(r"art/portraits/([a-z_]+)\.png", picture)
            if not m:
                raise CastError("\"retrato\" is not art/portraits/<name>.png: %r" % picture)
            names = (row["es"], row["en"], row["pt"])
            for prefix in row["prefijos"]:
                if prefix in cast:
                    raise CastError("%r is in two items" % prefix)
                cast[prefix] = (m.group(1), names)
        except KeyError as e:
            raise CastError("%s: reparto item %d: no %s" % (path, i, e))
        except TypeError:
            raise CastError("%s: reparto item %d: not a cast member {\"prefijos\", \"retrato\", \"es\", \"en\", \"pt\"}"
                            % (path, i))
        except CastError as e:
            raise CastError("%s: reparto item %d: %s" % (path, i, e))
    return cast


# A talker's name that says whose it is, by portrait.
NAMED = {"mama": "mama", "papa": "papa", "scott": "scott", "nancy": "nancy", "chuk": "chuk", "ithan": "ithan",
         "stuard": "stuard", "rosa": "maestra", "doctor": "doctor", "ghosty": "ghosty", "ines": "ghosty",
         "pronch": "pronch", "marta": "marta", "leo": "leo"}
PREFIX = re.compile(r"^([^:«»]{1,40}):\s")
PANEL_FIELDS = ("dialoguePanel", "displayText", "flecha")
# The boy's portrait: his lines show it in whoever's box he talks in, but no box is set up for him.
BOY = "will"


def speaker(name, lines, cast):
    """(portrait, names) of the one the box shows, or None."""
    counts, first = {}, {}
    for i, line in enumerate(lines):
        m = PREFIX.match(line) if isinstance(line, str) else None
        if not m or m.group(1) not in cast:
            continue
        portrait, names = cast[m.group(1)]
        if portrait == BOY:
            continue
        if not (ROOT / "art/portraits" / (portrait + ".svg")).exists():
            continue
        c = counts.setdefault(portrait, {})
        c[names] = c.get(names, 0) + 1
        first.setdefault(portrait, i)
        first.setdefault(names, i)
    if not counts:
        return None
    low = name.lower().replace("é", "e")
    own = [p for key, p in NAMED.items() if key in low and p in counts]
    if own:
        portrait = own[0]
    else:
        portrait = min(counts, key=lambda p: (-sum(counts[p].values()), first[p]))
    # The name most of that speaker's lines use ("Inés" over "Niña").
    names = min(counts[portrait], key=lambda n: (-counts[portrait][n], first[n]))
    return portrait, names


def strangers(lines, cast):
    """The speakers of these lines who have no box: nobody of the cast (or no portrait yet)."""
    out = set()
    for line in lines:
        m = PREFIX.match(line) if isinstance(line, str) else None
        who = re.sub(r"\s*\(.*\)$", "", m.group(1)) if m else ""
        if not who or "," in who or "." in who or len(who.split()) > 2:
            continue  # narration that opens with a colon ("Dentro: ..."), not someone speaking
        if m.group(1) != "Will" and (m.group(1) not in cast or not (
                ROOT / "art/portraits" / (cast[m.group(1)][0] + ".svg")).exists()):
            out.add(m.group(1))
    return out


def voices(data, cast):
    """(talker name, box's portrait, {prefix: lines}) of each speaker box with lines of others."""
    for t in talkers(data.get("objects")):
        over = t.get("overrides") or {}
        image = ((over.get("Hablante{self}/Retrato") or {}).get("Image") or {}).get("image", "")
        own = Path(image).stem
        lines = ((over.get("Conversation") or {}).get("DialogoManager") or {}).get("sentenceList") or []
        others = {}
        for line in lines:
            m = PREFIX.match(line) if isinstance(line, str) else None
            if m and m.group(1) in cast and cast[m.group(1)][0] not in (own, BOY):
                others[m.group(1)] = others.get(m.group(1), 0) + 1
        if image and others:
            yield t.get("name", "Conversation"), own, others


def talkers(objects):
    """Every talker include among these objects, at any depth."""
    for o in objects or []:
        if not isinstance(o, dict):
            continue
        if "piece" in o:
            if o["piece"] in VARIANTS or o["piece"] in PLAIN:
                yield o
            for added in (o.get("add") or {}).values():
                yield from talkers(added)
            continue
        yield from talkers(o.get("children"))


class Catalogs:
    """What data/po already translates, so that names it has are not written inline again."""

    def __init__(self):
        self.po = {}
        for lang in ("en", "pt"):
            path = ROOT / "data/po" / (lang + ".po")
            self.po[lang] = {(e.msgctxt, e.msgid): e.msgstr for e in polib.pofile(str(path))
                             if not e.obsolete and e.msgstr and "fuzzy" not in e.flags} if path.exists() else {}

    def has(self, lang, context, text, translation):
        return self.po[lang].get((context, text)) == translation


def apply(scene, data, catalogs, cast):
    """Rewrites the scene's talkers in place; returns (changed, inline translations written)."""
    changed = inline = 0
    for t in talkers(data.get("objects")):
        name = t.get("name", "Conversation")
        over = t.setdefault("overrides", {})
        dm = (over.get("Conversation") or {}).get("DialogoManager") or {}
        plain = PLAIN.get(t["piece"], t["piece"])
        who = None if any(f in dm for f in PANEL_FIELDS) else speaker(name, dm.get("sentenceList") or [], cast)
        before = json.dumps(t, sort_keys=True, ensure_ascii=False)
        over.pop("Hablante{self}/Retrato", None)
        nombre = over.pop("Hablante{self}/Nombre", None)
        if who is None:
            t["piece"] = plain
        else:
            portrait, (es, en, pt) = who
            t["piece"] = VARIANTS[plain]
            over["Hablante{self}/Retrato"] = {"Image": {"image": "art/portraits/%s.png" % portrait}}
            texts = {"TextoEspañol": es}
            context = "%s/Canvas/Hablante%s/Nombre" % (scene, name)
            old = ((nombre or {}).get("TraduccionTextos") or {}) if (nombre or {}).get("TraduccionTextos", {}).get(
                "TextoEspañol") == es else {}
            for lang, field, text in (("en", "TextoIngles", en), ("pt", "TextoPortugues", pt)):
                if field in old:
                    texts[field] = old[field]  # written inline and not moved yet: keep it
                elif not catalogs.has(lang, context, es, text):
                    texts[field] = text
                    inline += 1
            over["Hablante{self}/Nombre"] = {"TraduccionTextos": texts}
        if not over:
            del t["overrides"]
        if json.dumps(t, sort_keys=True, ensure_ascii=False) != before:
            changed += 1
    return changed, inline


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("files", nargs="*", type=Path)
    ap.add_argument("--check", action="store_true", help="change nothing; exit 1 if a file would change")
    ap.add_argument("--voices", action="store_true", help=__doc__.split("--voices")[1].split("\n\n")[0].strip())
    ap.add_argument("--bin", default=os.environ.get("UMBRAL_BIN", str(ROOT / "build/umbral")))
    args = ap.parse_args()
    files = args.files or sorted((ROOT / "data/scenes").glob("*.json"))
    try:
        cast = load_cast()
    except CastError as e:
        print("speakers: %s" % e, file=sys.stderr)
        return 2
    if args.voices:
        talks = lines = 0
        for f in files:
            for name, own, others in voices(json.loads(f.read_text(encoding="utf-8")), cast):
                talks, lines = talks + 1, lines + sum(others.values())
                print("%s %s (%s): %s" % (f.stem, name, own, ", ".join("%s x%d" % o for o in others.items())))
        print("speakers: %d conversations, %d lines of someone else of the cast" % (talks, lines))
        return 0
    catalogs = Catalogs()
    total, inline, changed, unknown = 0, 0, [], set()
    for f in files:
        try:
            data = json.loads(f.read_text(encoding="utf-8"))
        except (OSError, ValueError) as e:
            print("%s: %s" % (f, e), file=sys.stderr)
            return 2
        for t in talkers(data.get("objects")):
            dm = ((t.get("overrides") or {}).get("Conversation") or {}).get("DialogoManager") or {}
            unknown |= strangers(dm.get("sentenceList") or [], cast)
        n, k = apply(f.stem, data, catalogs, cast)
        if not n:
            continue
        total, inline = total + n, inline + k
        changed.append(f)
        if not args.check:
            f.write_text(json.dumps(data, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")
    if unknown:
        # Said, not failed: the box stays plain for them until the cast table names them.
        print("speakers: plain box for %s (nobody of the cast, or no portrait)" % ", ".join(sorted(unknown)))
    verb = "would change" if args.check else "changed"
    print("speakers: %s %d conversations in %d files" % (verb, total, len(changed)))
    if args.check:
        return 1 if changed else 0
    if changed:
        env = dict(os.environ, UMBRAL_BIN=args.bin)
        subprocess.run([str(ROOT / "tools/scenefmt")] + [str(f) for f in changed], check=True, env=env)
        if inline:
            subprocess.run(["/usr/bin/python3", str(ROOT / "tools/poextract.py")], check=True, env=env)
    return 0


if __name__ == "__main__":
    sys.exit(main())
