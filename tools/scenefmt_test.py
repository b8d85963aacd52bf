#!/usr/bin/env python3
"""Tests of tools/scenefmt: the layout, the defaults it leaves out (taken from a listing shaped
as `umbral --list-components` prints it) and --check."""

import importlib.machinery
import importlib.util
import json
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOL = Path(__file__).resolve().parent / "scenefmt"
_spec = importlib.util.spec_from_loader("scenefmt", importlib.machinery.SourceFileLoader("scenefmt", str(TOOL)))
scenefmt = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(scenefmt)

LISTING = {"components": [
    {"type": "Sprite", "fields": [
        {"name": "size", "type": "vec2", "default": [1.0, 1.0]},
        {"name": "color", "type": "colour", "default": [1.0, 1.0, 1.0, 1.0]},
        {"name": "order", "type": "int", "default": 0}]},
    {"type": "Talk", "fields": [
        {"name": "speed", "type": "float", "default": 0.1},
        {"name": "lines", "type": "list<string>", "default": []},
        {"name": "linesEn", "type": "list<string>", "default": [], "translationOf": "lines", "language": "en"},
        {"name": "target", "type": "object", "default": None}]},
]}


def classes():
    with tempfile.TemporaryDirectory() as tmp:
        fake = Path(tmp) / "umbral"
        fake.write_text("#!/bin/sh\ncat <<'EOF'\n%s\nEOF\n" % json.dumps(LISTING))
        fake.chmod(0o755)
        return scenefmt.load_defaults(str(fake))


PRUNER = scenefmt.Pruner(classes())


def fmt(doc):
    return scenefmt.format_text(json.dumps(doc), PRUNER)


class Layout(unittest.TestCase):
    def test_what_fits_stays_on_a_line_and_a_lone_member_takes_no_level(self):
        doc = {"objects": [{"piece": "Conversation", "name": "Vecina", "overrides": {"Conversation": {"Talk": {
            "lines": ["Una frase bastante larga para que no quepa en una sola linea de texto %d." % i
                      for i in range(3)]}}}}]}
        out = fmt(doc)
        self.assertIn('"overrides": {"Conversation": {"Talk": {"lines": [', out)
        self.assertTrue(all(len(line) <= scenefmt.WIDTH for line in out.splitlines()), out)
        self.assertEqual(json.loads(out), doc)
        self.assertEqual(fmt({"objects": [{"name": "A", "position": [1, 2]}]}),
                         '{"objects": [{"name": "A", "position": [1, 2]}]}\n')

    def test_formatting_twice_changes_nothing(self):
        doc = {"description": "x" * 150, "objects": [
            {"name": "N%d" % i, "position": [i, 0.5], "components": [
                {"type": "Sprite", "fields": {"size": [0.3, 0.25 * i], "order": i}},
                {"type": "Talk", "fields": {"lines": ["frase %d" % k for k in range(30)]}}]}
            for i in range(1, 4)]}
        once = fmt(doc)
        self.assertEqual(scenefmt.format_text(once, PRUNER), once)
        self.assertEqual(json.loads(once), doc)


class Defaults(unittest.TestCase):
    def test_values_equal_to_the_registered_default_go_on_plain_objects_only(self):
        doc = {"objects": [
            {"name": "A", "active": True, "tag": "", "position": [0, 0], "children": [], "components": [
                {"type": "Sprite", "enabled": True, "fields": {"color": "#ffffff", "size": [1, 1], "order": 2}},
                {"type": "Talk", "fields": {"speed": 0.1, "target": None, "linesEn": []}},
                {"type": "Unknown", "fields": {"color": "#ffffff"}}]},
            {"piece": "Lamp", "active": True, "overrides": {"Lamp": {"Sprite": {"color": "#ffffff"}}},
             "add": {"Lamp": [{"name": "B", "components": [{"type": "Sprite", "fields": {"color": [1, 1, 1]}}]}]}}]}
        out = json.loads(fmt(doc))
        a, include = out["objects"]
        self.assertEqual(a, {"name": "A", "components": [
            {"type": "Sprite", "fields": {"order": 2}},
            # a translation left out would mean "take it from the catalog": it stays
            {"type": "Talk", "fields": {"linesEn": []}},
            {"type": "Unknown", "fields": {"color": "#ffffff"}}]})
        # an include's keys and overrides set the piece's values, so they stay
        self.assertTrue(include["active"])
        self.assertEqual(include["overrides"], {"Lamp": {"Sprite": {"color": "#ffffff"}}})
        self.assertEqual(include["add"]["Lamp"][0], {"name": "B", "components": [{"type": "Sprite"}]})

    def test_near_values_stay(self):
        cases = [("color", "#fffffe"), ("color", [1, 1, 1, 0.5]), ("size", [1, 1.0001]), ("order", 1),
                 ("size", [1])]
        for field, value in cases:
            with self.subTest(value=value):
                doc = {"objects": [{"name": "A", "components": [{"type": "Sprite", "fields": {field: value}}]}]}
                self.assertEqual(json.loads(fmt(doc)), doc)


class Check(unittest.TestCase):
    def test_check_lists_the_files_not_formatted_and_changes_nothing(self):
        with tempfile.TemporaryDirectory() as tmp:
            good, bad = Path(tmp) / "good.json", Path(tmp) / "bad.json"
            good.write_text('{"objects": []}\n')
            bad.write_text('{\n "objects": []\n}\n')
            r = subprocess.run([sys.executable, str(TOOL), "--check", "--keep-defaults", str(good), str(bad)],
                               capture_output=True, text=True)
            self.assertEqual(r.returncode, 1)
            self.assertIn("bad.json", r.stderr)
            self.assertNotIn("good.json", r.stderr)
            self.assertEqual(bad.read_text(), '{\n "objects": []\n}\n')
            broken = Path(tmp) / "broken.json"
            broken.write_text("{")
            r = subprocess.run([sys.executable, str(TOOL), "--keep-defaults", str(broken)], capture_output=True,
                               text=True)
            self.assertEqual(r.returncode, 2)
            self.assertIn("broken.json: not valid JSON", r.stderr)

    def test_a_missing_binary_is_a_clear_error(self):
        r = subprocess.run([sys.executable, str(TOOL), "--check", "--bin", os.devnull + "/umbral"],
                           capture_output=True, text=True)
        self.assertEqual(r.returncode, 2)
        self.assertIn("--list-components", r.stderr)


if __name__ == "__main__":
    unittest.main()
