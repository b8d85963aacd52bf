#!/usr/bin/env python3
"""Tests of tools/readtime.py: the time a segment spends in conversations, which branch of a
choice a road reads, and how long a line takes."""

import importlib.util
import unittest
from pathlib import Path

_found = importlib.util.spec_from_file_location("readtime", Path(__file__).resolve().parent / "readtime.py")
readtime = importlib.util.module_from_spec(_found)
_found.loader.exec_module(readtime)

TALK = "Canvas/Controles/Botones/BotonInteractive"


def dm(lines, **fields):
    return {"type": "DialogoManager", "fields": dict(fields, sentenceList=lines, typingSpeed=fields.get("typingSpeed", 1.0))}


class ConversationFrames(unittest.TestCase):
    def test_runs_of_taps_on_one_button(self):
        cases = [
            # (events, frames in conversations)
            ([(10, "press", "Canvas/Controles/Derecha"), (100, "release", "Canvas/Controles/Derecha")], 0),
            ([(100, "click", TALK + "Mama"), (160, "click", TALK + "Mama"), (220, "click", TALK + "Mama")], 120),
            # A dump inside the conversation does not end it; a walk or another button does.
            ([(100, "click", TALK + "Mama"), (150, "dump", "Boy"), (160, "click", TALK + "Mama"),
              (170, "click", "Canvas/PanelEleccion/Opcion1"), (200, "click", TALK + "MamaF0"),
              (260, "click", TALK + "MamaF0"), (300, "click", TALK + "Mama")], 120),
            # One tap alone opens a line the road never stays in.
            ([(100, "click", TALK + "Gorra"), (200, "press", "Canvas/Controles/Derecha")], 0),
        ]
        for events, frames in cases:
            with self.subTest(events=events):
                self.assertEqual(readtime.conversation_frames(events), frames)


class Branches(unittest.TestCase):
    scene = {"objects": [
        {"name": "Eleccion", "components": [{"type": "EleccionesScript", "fields": {
            "Opcion": "Canvas/PanelEleccion", "SigDialogo_1": "BRama", "SigDialogo_2": "ARama", "SigDialogo_3": "CRama"}}]},
        {"name": "Mama", "components": [dm(["Hola.", ""])]},
        {"name": "BRama", "children": [{"name": "B", "components": [dm(["B" * 30, ""])]}]},
        {"name": "ARama", "children": [{"name": "A", "components": [dm(["A" * 15, ""])]}]},
        {"name": "CRama", "children": [{"name": "C", "components": [dm(["C" * 45, ""])]}]},
        {"name": "Solo", "components": [dm(["Se cierra sola.", ""], dialogoCerrarPorTiempo=True)]},
    ]}

    def test_only_the_branch_the_road_answers_is_read(self):
        # The choice's second answer opens the branch it names, whatever the branch is called.
        events = [(900, "click", "Canvas/PanelEleccion/Opcion2")]
        skipped = readtime.chosen_branch("Scena_X", self.scene, events, "scena_x_f1.txt")
        self.assertEqual(sorted(skipped), ["BRama", "CRama"])
        seconds, lines = readtime.reading_seconds(self.scene, skipped, "es", 1.0, 15.0)
        self.assertEqual(lines, 2)  # "Hola." and the A branch; the closing "" and the timed box are not read
        self.assertAlmostEqual(seconds, (1 + 5 / 15) + (1 + 15 / 15))

    def test_a_slowly_typed_line_takes_its_typing(self):
        scene = {"objects": [{"name": "Voz", "components": [dm(["x" * 60], typingSpeed=30.0)]}]}
        self.assertAlmostEqual(readtime.reading_seconds(scene, [], "es", 1.0, 15.0)[0], 30.0)


if __name__ == "__main__":
    unittest.main()
