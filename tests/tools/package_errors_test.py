"""A faulty package stops the build with one line that names the file and the place."""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]

CASES = {
    '{"a": {"size": 9,}}': "line 1 column 18",
    '{"a": {"size": 9}, "a": {"size": 9}}': '"a" is given twice',
    '{"a": {"size": 9, "picture": "nowhere"}}': 'a/n0/picture: there is no picture "nowhere"',
    '{"a": {"size": 9, "children": {"n1": {"colour": "ink"}}}}': 'a/n1: "colour" has no meaning',
    '{"a": {"size": 9, "children": {"n1": {"at": [1, 2, 3]}}}}': "a/n1: a value has the wrong form",
    '{"a": {"size": 9, "children": {"n1": {"item": "a"}}}}': 'a/n1: "a" contains itself',
    '{"a": {"size": 9, "transitions": {"t0": [{"on": "n5"}]}}}': 'a/t0/0: there is no object "n5"',
    '{"a": {"size": 9, "transitions": {"t0": [{"play": "t9"}]}}}': 'a/t0: there is no transition "t9"',
    '{"a": {"size": 9, "children": {"n1": {"follow": "down"}}}}': 'a/n1/follow: there is no way to follow "down"',
    '{"a": {"size": 9, "children": {"n1": {"follow": ["top", "height"]}}}}': "a/n1/follow: it follows two ways along one axis",
    '{"a": {"size": 9, "children": {"n1": {}}, "transitions": {"t0": [{"on": "n1", "dy": ["100%", 9]}]}}}':
        "keyframes given as shares of the parent must all be shares",
}


class PackageErrorsTest(unittest.TestCase):
    def test_faults_are_named(self):
        with tempfile.TemporaryDirectory() as assets:
            package = Path(assets, "packages/Components")
            package.mkdir(parents=True)
            shutil.copy(PROJECT / "assets/packages/theme.json", package.parent)
            for text, message in CASES.items():
                with self.subTest(text):
                    (package / "Bad.json").write_text(text)
                    result = subprocess.run(
                        [sys.executable, PROJECT / "tools/build_packages.py", "--check", "--assets", assets],
                        capture_output=True, text=True, check=False)
                    self.assertEqual(result.returncode, 1)
                    self.assertEqual(len(result.stderr.splitlines()), 1)
                    self.assertIn("Bad.json: ", result.stderr)
                    self.assertIn(message, result.stderr)


if __name__ == "__main__":
    unittest.main()
