#!/usr/bin/env python3
"""Tests of tools/talkers.py: a scene whose conversations are wired by hand resolves, once
moved to talkers, to the same objects, fields and order (umbral --resolve-scene), and a second
run changes nothing."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TOOL = ROOT / "tools/talkers.py"
UMBRAL = Path(os.environ.get("UMBRAL_BIN") or ROOT / "build/umbral")


def conversation(piece, name, button, hint=None, **fields):
    dm = dict(fields, botonInteractive="Canvas/Controles/Botones/" + button,
              sentenceList=["Hola.", ""], sentenceListIngles=["Hi.", ""], sentenceListPortugues=["Oi.", ""],
              colores=["#ffffff", "#ffffff"])
    if hint:
        dm["interrogante"] = "Canvas/" + hint
    return {"piece": piece, "name": name, "position": [1, -1], "overrides": {"Conversation": {"DialogoManager": dm}}}


def button(name, target, method="StartDilogue", more=(), **keys):
    clicks = [{"target": target, "method": method}] + list(more)
    return dict({"piece": "InteractButton", "name": name,
                 "overrides": {"BotonInteractive": {"Button": {"onClick": clicks}}}}, **keys)


SCENE = {"objects": [
    {"piece": "Boy", "position": [-3, -1.25]},
    conversation("Conversation", "Vecina", "BotonInteractiveVecina", "InterroganteVecina"),
    {"name": "Rama", "children": [conversation("ExitConversation", "Hijo", "BotonInteractiveHijo",
                                               sceneName="Scena_2")]},
    {"piece": "Sounds"},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"piece": "QuestionMark", "name": "InterroganteVecina", "position": [600, 150]},
        {"name": "Rotulo"},  # between the "?" and the controls: a mount point keeps it after
        {"piece": "PlayHud", "add": {"Controles/Botones": [
            button("BotonInteractiveVecina", "Vecina"),
            button("BotonInteractiveHijo", "Rama/Hijo", more=[{"target": "Vecina", "method": "CloseDialogue"}],
                   active=True),
            button("BotonPuerta", "Vecina", method="CloseDialogue"),  # no conversation's: stays
        ]}}]},
    {"piece": "Fade"},
]}


class Talkers(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.data = Path(self.tmp.name) / "data"
        shutil.copytree(ROOT / "data/pieces", self.data / "pieces")
        (self.data / "scenes").mkdir()
        self.scene = self.data / "scenes/Prueba.json"
        self.scene.write_text(json.dumps(SCENE, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")

    def tearDown(self):
        self.tmp.cleanup()

    def resolve(self):
        r = subprocess.run([str(UMBRAL), "--data", str(self.data), "--resolve-scene", "Prueba"], capture_output=True,
                           text=True)
        self.assertEqual(r.returncode, 0, r.stderr)
        return json.loads(r.stdout)

    def talkers(self, *args):
        r = subprocess.run([sys.executable, str(TOOL), *args, str(self.scene)], capture_output=True, text=True)
        return r.returncode, r.stdout + r.stderr

    def test_the_moved_scene_resolves_as_before_and_a_second_run_changes_nothing(self):
        before = self.resolve()
        self.assertEqual(self.talkers("--check")[0], 1)
        code, out = self.talkers()
        self.assertEqual(code, 0, out)
        self.assertIn("moved 2 conversations", out)
        moved = json.loads(self.scene.read_text(encoding="utf-8"))
        pieces = [o.get("piece") for o in moved["objects"]]
        self.assertIn("Talker", pieces)
        self.assertEqual(moved["objects"][2]["children"][0]["piece"], "ExitTalkerWithoutHint")
        text = self.scene.read_text(encoding="utf-8")
        self.assertNotIn("BotonInteractiveVecina", text)
        self.assertNotIn("InterroganteVecina", text)
        self.assertEqual(text.count('"mountPoint": true'), 2)  # before "Rotulo" and before "BotonPuerta"
        self.assertEqual(self.resolve(), before)
        self.assertEqual(self.talkers("--check"), (0, "talkers: would move 0 conversations in 0 files\n"))


if __name__ == "__main__":
    unittest.main()
