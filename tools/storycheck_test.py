#!/usr/bin/env python3
"""Tests of tools/storycheck.py on a small repository of its own: a map whose chain runs
through every catalogue scene, one scene file a scene, and pieces."""

import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOL = Path(__file__).resolve().parent / "storycheck.py"
sys.path.insert(0, str(TOOL.parent))
import storycheck  # noqa: E402


def scene(description="A written scene.", objects=()):
    return {"description": description, "objects": list(objects)}


def talk(target):
    return {"name": "Talk", "components": [{"type": "DialogoManager", "fields": {"sceneName": target}}]}


class Fixture:
    """A repository root with a map, scene files and pieces, all written on request."""

    def __init__(self, tmp):
        self.root = Path(tmp)
        names = storycheck.CATALOGUE
        chain = [n for n in names if n not in ("Scena_Menu", "Scena_Idiomas", "Scena_Extras", "Scena_Ghost")]
        self.edges = [("Scena_Menu", "Scena_Idiomas"), ("Scena_Menu", "Scena_Extras"), ("Scena_Menu", "Scena_Ghost"),
                      ("Scena_Ghost", "Scena_0.0.1")]
        self.edges += list(zip(chain, chain[1:])) + [(chain[-1], "Scena_Menu")]
        self.scenes = {n: scene() for n in names}
        self.pieces = {}
        self.classes = "| `PlayerMove` | \"Scena_1\" |\n"

    def write(self, dot=True):
        lines = "\n".join('"%s" -> "%s" : conversation' % e for e in self.edges)
        story = ("# Map\n<!-- class-table -->\n| Class | Scenes |\n|---|---|\n%s<!-- /class-table -->\n"
                 "<!-- chain -->\n```text\n%s\n```\n<!-- /chain -->\n" % (self.classes, lines))
        (self.root / "docs").mkdir(exist_ok=True)
        (self.root / "docs/story.md").write_text(story, encoding="utf-8")
        for folder, files in (("data/scenes", self.scenes), ("data/pieces", self.pieces)):
            (self.root / folder).mkdir(parents=True, exist_ok=True)
            for old in (self.root / folder).glob("*.json"):
                old.unlink()
            for name, data in files.items():
                (self.root / folder / ("%s.json" % name)).write_text(json.dumps(data), encoding="utf-8")
        if dot:
            self.run("--write-dot")

    def run(self, *args):
        r = subprocess.run([sys.executable, str(TOOL), "--root", str(self.root), *args], capture_output=True,
                           text=True)
        return r.returncode, r.stdout + r.stderr


class StoryCheck(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.f = Fixture(self.tmp.name)
        self.f.scenes["Scena_1"] = scene(objects=[{"name": "Boy", "components": [
            {"type": "PlayerMove"}, {"type": "Ghost_Activation"}]}, talk("Scena_2")])

    def tearDown(self):
        self.tmp.cleanup()

    def test_a_map_that_matches_its_scenes_passes_and_placeholders_wait_for_strict(self):
        self.f.scenes["Scena_2"] = scene("Placeholder until the scene's content is made.")
        self.f.write()
        code, out = self.f.run()
        self.assertEqual(code, 0, out)
        code, out = self.f.run("--strict")
        self.assertEqual(code, 1)
        self.assertIn('"Scena_2" is not yet written', out)

    def test_an_exit_off_the_map_fails_also_through_a_piece_override(self):
        self.f.pieces["Door"] = {"objects": [talk("Scena_3")]}
        self.f.scenes["Scena_4"] = scene(objects=[{"piece": "Door", "overrides": {
            "Talk": {"DialogoManager": {"sceneName": "Scena_9"}}}}])
        self.f.write()
        code, out = self.f.run()
        self.assertEqual(code, 1)
        self.assertIn('Scena_4.json leads to "Scena_9"', out)
        self.assertNotIn('leads to "Scena_3"', out)

    def test_classes_and_the_ghost_count_from_pieces(self):
        self.f.pieces["Boy"] = {"objects": [{"name": "Boy", "components": [{"type": "PlayerMove"}]}]}
        self.f.scenes["Scena_1"] = scene(objects=[{"piece": "Boy"}, talk("Scena_2")])
        self.f.write()
        code, out = self.f.run("--strict")
        self.assertEqual(code, 1)
        self.assertIn('"Scena_1" does not use yet (the map puts there: Ghost_Activation)', out)
        self.assertNotIn("PlayerMove)", out)

    def test_exits_of_a_class_come_from_its_registration_and_a_broken_scene_names_the_loaders_error(self):
        # GusanoScript's own code loads Scena_7; ActivadorColliderScript's only with ChangeScene set.
        self.f.scenes["Scena_4"] = scene(objects=[{"name": "Worm", "components": [{"type": "GusanoScript"}]},
                                                  {"name": "Zone", "components": [{"type": "ActivadorColliderScript"}]}])
        self.f.scenes["Scena_9"] = scene(objects=[{"name": "A", "components": [{"type": "Nope"}]}])
        self.f.write()
        code, out = self.f.run()
        self.assertEqual(code, 1)
        self.assertIn('Scena_4.json leads to "Scena_7"', out)
        self.assertNotIn('leads to "Scena_5_2_3"', out)
        self.assertIn("data/scenes/Scena_9.json: cannot be read", out)
        self.assertIn("unknown component type 'Nope'", out)

    def test_a_scene_off_the_chain_is_unreachable_and_missing_files_are_named(self):
        self.f.edges = [e for e in self.f.edges if "Scena_Extras" not in e]
        del self.f.scenes["Scena_7"]
        self.f.write()
        code, out = self.f.run()
        self.assertEqual(code, 1)
        self.assertIn('"Scena_Extras" is in the catalogue but not on the map', out)
        self.assertIn('"Scena_Extras" cannot be reached', out)
        self.assertIn('"Scena_7" has no file data/scenes/Scena_7.json', out)

    def test_a_bad_chain_line_and_a_stale_picture(self):
        self.f.write()
        story = self.f.root / "docs/story.md"
        story.write_text(story.read_text().replace('"Scena_3" -> "Scena_4" : conversation', '"Scena_3" => "Scena_4"'))
        code, out = self.f.run()
        self.assertEqual(code, 2)
        self.assertRegex(out, r"story\.md:\d+: not an edge")
        self.f.edges.append(("Scena_5", "Scena_5"))
        self.f.write(dot=False)
        code, out = self.f.run()
        self.assertEqual(code, 1)
        self.assertIn("docs/story.dot is out of date", out)


if __name__ == "__main__":
    unittest.main()
