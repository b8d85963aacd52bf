#!/usr/bin/python3
"""Tests of the translators' catalogs: tools/poextract.py on a small data folder of its own,
and, with the shipped data, that a line edited in en.po is what the English game then holds,
with no scene edit (tools/pocompile.py, then the game binary). Needs the release build."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import polib

ROOT = Path(__file__).resolve().parent.parent
BIN = os.environ.get("UMBRAL_BIN", str(ROOT / "build" / "umbral"))
EXTRACT = ROOT / "tools" / "poextract.py"
COMPILE = ROOT / "tools" / "pocompile.py"


def talk(name, es, en=None, pt=None):
    fields = {"sentenceList": es}
    if en is not None:
        fields["sentenceListIngles"] = en
    if pt is not None:
        fields["sentenceListPortugues"] = pt
    return {"name": name, "components": [{"type": "DialogoManager", "fields": fields}]}


def run(*args):
    return subprocess.run([sys.executable, *map(str, args)], capture_output=True, text=True)


def entries(po_path):
    return {(e.msgctxt, e.msgid): e.msgstr for e in polib.pofile(str(po_path))}


class Extract(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.data = Path(self.tmp.name)
        (self.data / "scenes").mkdir()

    def tearDown(self):
        self.tmp.cleanup()

    def scene(self, name, objects):
        (self.data / "scenes" / (name + ".json")).write_text(json.dumps({"objects": objects}, ensure_ascii=False))

    def extract(self, *more):
        return run(EXTRACT, "--bin", BIN, "--data", self.data, *more)

    def test_texts_move_to_the_catalogs_by_place_and_a_second_run_changes_nothing(self):
        self.scene("Uno", [
            talk("Vecina", ["Hola.", ""], ["Hello.", ""], ["Olá.", ""]),
            {"piece": "Conversation", "name": "Vecino", "overrides": {"Conversation": {"DialogoManager": {
                "sentenceList": ["Hola."], "sentenceListIngles": ["Hi."], "sentenceListPortugues": ["Oi."]}}}},
            # two translations of one line in one place cannot both go in: it stays inline
            talk("Eco", ["Sí.", "Sí."], ["Yes.", "Yeah."], ["Sim.", "Sim."]),
            talk("Corta", ["A.", "B."], ["A."], ["A.", "B."])])
        r = self.extract()
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertIn("Uno/Eco, sentenceListIngles: left inline", r.stderr)
        self.assertIn("Uno/Corta, sentenceListIngles: left inline (sentenceListIngles has 1 texts", r.stderr)
        en = entries(self.data / "po" / "en.po")
        self.assertEqual(en[("Uno/Vecina", "Hola.")], "Hello.")
        self.assertEqual(en[("Uno/Vecino", "Hola.")], "Hi.")
        self.assertEqual(entries(self.data / "po" / "pt.po")[("Uno/Corta", "B.")], "B.")
        self.assertEqual(set(entries(self.data / "po" / "umbral.pot").values()), {""})
        doc = json.loads((self.data / "scenes" / "Uno.json").read_text())
        self.assertEqual(doc["objects"][0]["components"][0]["fields"], {"sentenceList": ["Hola.", ""]})
        self.assertNotIn("sentenceListPortugues", doc["objects"][1]["overrides"]["Conversation"]["DialogoManager"])
        self.assertIn("sentenceListIngles", doc["objects"][2]["components"][0]["fields"])
        before = {p: p.read_bytes() for p in self.data.rglob("*") if p.is_file()}
        self.assertEqual(self.extract("--check").returncode, 0)
        self.assertEqual(self.extract().returncode, 0)
        self.assertEqual({p: p.read_bytes() for p in self.data.rglob("*") if p.is_file()}, before)

    def test_a_text_the_include_overrides_on_an_object_its_piece_mounts_is_placed_where_it_is_mounted(self):
        # The loader gives a mounted object its place's path, not the include's: so must the catalog.
        (self.data / "pieces").mkdir()
        (self.data / "pieces" / "Caja.json").write_text(json.dumps({"objects": [{"name": "Caja"}]}))
        (self.data / "pieces" / "Hablador.json").write_text(json.dumps({
            "objects": [{"piece": "Caja"}],
            "mounts": {"Canvas": [{"name": "Nombre{self}", "components": [
                {"type": "TraduccionTextos", "fields": {"TextTraducir": "Canvas/Nombre{self}"}}]}]}}))
        self.scene("Uno", [{"piece": "Hablador", "name": "Vecina", "overrides": {"Nombre{self}": {
            "TraduccionTextos": {"TextoEspañol": "Mamá", "TextoIngles": "Mama", "TextoPortugues": "Mamãe"}}}},
            {"piece": "Hablador", "overrides": {"Nombre{self}": {"TraduccionTextos": {
                "TextoEspañol": "Papá", "TextoIngles": "Papa", "TextoPortugues": "Papai"}}}}])
        r = self.extract()
        self.assertEqual(r.returncode, 0, r.stderr)
        en = entries(self.data / "po" / "en.po")
        self.assertEqual(en.get(("Uno/Canvas/NombreVecina", "Mamá")), "Mama", en)
        self.assertEqual(en.get(("Uno/Canvas/NombreCaja", "Papá")), "Papa", en)

    def test_a_translators_edit_stays_and_a_new_line_goes_in_untranslated(self):
        self.scene("Uno", [talk("Vecina", ["Hola.", ""], ["Hello.", ""], ["Olá.", ""])])
        self.assertEqual(self.extract().returncode, 0)
        po = polib.pofile(str(self.data / "po" / "en.po"))
        po.find("Hola.", msgctxt="Uno/Vecina").msgstr = "Hello there."
        po.save()
        self.scene("Uno", [talk("Vecina", ["Hola.", "¿Qué tal?", ""])])
        self.assertEqual(self.extract("--check").returncode, 1)
        self.assertEqual(self.extract().returncode, 0)
        en = entries(self.data / "po" / "en.po")
        self.assertEqual(en, {("Uno/Vecina", "Hola."): "Hello there.", ("Uno/Vecina", "¿Qué tal?"): ""})
        # a line no scene uses any more is kept for the translator, out of the game's way
        self.scene("Uno", [talk("Vecina", ["Buenas.", ""])])
        self.assertEqual(self.extract().returncode, 0)
        po = polib.pofile(str(self.data / "po" / "en.po"))
        self.assertEqual([(e.msgid, e.msgstr) for e in po.obsolete_entries()], [("Hola.", "Hello there.")])
        self.assertEqual(entries(self.data / "po" / "en.po")[("Uno/Vecina", "Buenas.")], "")
        stats = subprocess.run(["msgfmt", "--check", "--statistics", "-o", os.devnull, str(self.data / "po" / "en.po")],
                               capture_output=True, text=True)
        self.assertIn("1 untranslated message", stats.stderr)


class EditedCatalog(unittest.TestCase):
    def test_a_line_edited_in_en_po_is_what_the_english_game_holds(self):
        context, spanish = "Scena_1/Canvas/Aviso", "¡Corre hasta la luz del porche!"
        with tempfile.TemporaryDirectory() as tmp:
            data = Path(tmp) / "data"
            (data / "po").mkdir(parents=True)
            for d in ("scenes", "pieces"):
                os.symlink(ROOT / "data" / d, data / d)
            po = polib.pofile(str(ROOT / "data" / "po" / "en.po"))
            entry = po.find(spanish, msgctxt=context)
            self.assertIsNotNone(entry, "the shipped en.po has no %s line" % context)
            entry.msgstr = "Run for the porch light, now!"
            po.save(str(data / "po" / "en.po"))
            pt = polib.pofile(str(ROOT / "data" / "po" / "pt.po"))
            pt.remove(pt.find(spanish, msgctxt=context))
            pt.save(str(data / "po" / "pt.po"))
            for lang in ("en", "pt"):
                r = run(COMPILE, data / "po" / (lang + ".po"), data / "catalogs" / (lang + ".json"))
                self.assertEqual(r.returncode, 0, r.stderr)
            script = Path(tmp) / "dump.txt"
            script.write_text("0 dump Canvas/Aviso\n")
            r = subprocess.run([BIN, "--headless", "--data", str(data), "--save-dir", tmp, "--scene", "Scena_1",
                                "--frames", "1", "--input", str(script)], capture_output=True, text=True)
            self.assertEqual(r.returncode, 0, r.stderr)
            dump = json.loads(r.stdout.splitlines()[0])
            texts = dump["components"]["TraduccionTextos"]
            self.assertEqual(texts["TextoIngles"], "Run for the porch light, now!")
            # the line taken out of pt.po shows in Spanish, and the log says where it is missing
            self.assertEqual(texts["TextoPortugues"], spanish)
            self.assertIn("scenes/Scena_1.json: po/pt.po has no line for \"%s\" (msgctxt \"%s\"" % (spanish, context),
                          r.stderr)


if __name__ == "__main__":
    if not Path(BIN).exists():
        sys.exit("po_test: %s is missing (tools/build.sh release first)" % BIN)
    unittest.main()
