#!/usr/bin/python3
"""Tests of tools/speakers.py: whose box a conversation gets, and a second run changing nothing."""

import copy
import importlib.machinery
import importlib.util
import json
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
_spec = importlib.util.spec_from_loader("speakers", importlib.machinery.SourceFileLoader(
    "speakers", str(ROOT / "tools" / "speakers.py")))
speakers = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(speakers)


class NoCatalogs:
    def has(self, lang, context, text, translation):
        return False


def talker(piece, name, lines, **dm):
    return {"piece": piece, "name": name, "position": [0, 0],
            "overrides": {"Conversation": {"DialogoManager": dict(sentenceList=lines, **dm)}}}


CAST = speakers.load_cast()


class Speakers(unittest.TestCase):
    def test_whose_box(self):
        cases = [
            ("Mama", ["Mamá: Hola.", "Will: Hola.", ""], ("mama", "Mamá")),
            # the talker's own character over the one with more lines
            ("ChukF0", ["Maestra Rosa: ¡Chuk!", "Maestra Rosa: Ya.", "Chuk: Chivato.", ""], ("chuk", "Chuk")),
            # else the one with most lines, the first to speak on a tie
            ("Porche", ["Ithan: A.", "Stuard: B.", "Ithan: C.", ""], ("ithan", "Ithan")),
            ("Final", ["Nancy: A.", "Chuk: B.", ""], ("nancy", "Nancy")),
            # a whispered line is still Scott's; Inés is named as most of her lines name her
            ("Timbre", ["Scott (en voz baja): A.", "Will: B.", ""], ("scott", "Scott")),
            ("Ghosty", ["Niña: A.", "Inés: B.", "Inés: C.", ""], ("ghosty", "Inés")),
            # the boy is in the cast table, for his face on his lines, but the box is never his
            ("Desayuno", ["Will: A.", "Will: B.", "Mamá: C.", ""], ("mama", "Mamá")),
            # Will alone, narration, a letter in quotes, someone outside the cast: the plain box
            ("Pensamiento", ["Will: Solo voy a mirar.", ""], None),
            ("Carta", ["Una carta.", "«Tomás: te espero.»", ""], None),
            ("Noticias", ["Televisión: Hoy.", "Will: No.", ""], None),
        ]
        for name, lines, expected in cases:
            with self.subTest(name=name):
                who = speakers.speaker(name, lines, CAST)
                self.assertEqual(None if who is None else (who[0], who[1][0]), expected)

    def test_rewrite_then_nothing_more(self):
        scene = {"objects": [
            talker("Talker", "Mama", ["Mamá: Hola.", ""]),
            {"name": "Rama", "children": [talker("ExitTalkerWithoutHint", "Papa", ["Papá: Adiós.", ""])]},
            talker("TalkerWithoutHint", "Pensamiento", ["Will: Nada.", ""]),
            # a panel named by hand stays as it is
            talker("Talker", "Otra", ["Mamá: Hola.", ""], dialoguePanel="Canvas/Panel"),
            # a conversation that lost its speaker goes back to the plain piece
            {"piece": "SpeakerTalker", "name": "Antes", "overrides": {
                "Conversation": {"DialogoManager": {"sentenceList": ["Will: Ya no.", ""]}},
                "Hablante{self}/Retrato": {"Image": {"image": "art/portraits/mama.png"}},
                "Hablante{self}/Nombre": {"TraduccionTextos": {"TextoEspañol": "Mamá"}}}},
        ]}
        changed, inline = speakers.apply("Prueba", scene, NoCatalogs(), CAST)
        self.assertEqual((changed, inline), (3, 4))
        mama, papa = scene["objects"][0], scene["objects"][1]["children"][0]
        self.assertEqual(mama["piece"], "SpeakerTalker")
        self.assertEqual(papa["piece"], "SpeakerExitTalkerWithoutHint")
        self.assertEqual(mama["overrides"]["Hablante{self}/Retrato"]["Image"]["image"], "art/portraits/mama.png")
        self.assertEqual(papa["overrides"]["Hablante{self}/Nombre"]["TraduccionTextos"],
                         {"TextoEspañol": "Papá", "TextoIngles": "Papa", "TextoPortugues": "Papai"})
        self.assertEqual([o.get("piece") for o in scene["objects"][2:]], ["TalkerWithoutHint", "Talker", "Talker"])
        self.assertNotIn("Hablante{self}/Nombre", scene["objects"][4]["overrides"])
        again = copy.deepcopy(scene)
        self.assertEqual(speakers.apply("Prueba", again, NoCatalogs(), CAST)[0], 0)
        self.assertEqual(again, scene)

    def test_the_cast_table_is_the_games(self):
        # Read from the piece the game reads, with the names in the box's three languages.
        self.assertEqual(CAST["Scott (bajito)"], ("scott", ("Scott", "Scott", "Scott")))
        self.assertEqual(CAST["Voz de papá"], ("papa", ("Voz de papá", "Papa's voice", "Voz do papai")))
        self.assertEqual(CAST["Will"], ("will", ("Will", "Will", "Will")))
        piece = json.loads(speakers.CAST.read_text(encoding="utf-8"))
        bad = [
            ("a name in two rows", lambda r: r[1]["prefijos"].append("Mamá"), "item 1: 'Mamá' is in two items"),
            ("a language missing", lambda r: r[2].pop("pt"), "item 2: no 'pt'"),
            ("a picture elsewhere", lambda r: r[0].update(retrato="mama.png"), "item 0: \"retrato\""),
            ("not a row", lambda r: r.__setitem__(3, "Scott"), "item 3: not a cast member"),
        ]
        for what, edit, says in bad:
            with self.subTest(what), tempfile.TemporaryDirectory() as tmp:
                doc = copy.deepcopy(piece)
                table = next(c for c in doc["objects"][0]["components"] if c["type"] == "HablanteLinea")
                edit(table["fields"]["reparto"])
                path = Path(tmp) / "SpeakerPanel.json"
                path.write_text(json.dumps(doc, ensure_ascii=False), encoding="utf-8")
                with self.assertRaises(speakers.CastError) as e:
                    speakers.load_cast(path)
                self.assertIn(str(path), str(e.exception))
                self.assertIn(says, str(e.exception))


if __name__ == "__main__":
    sys.exit(unittest.main())
