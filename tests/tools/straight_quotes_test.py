"""The Latin font draws a straight quote as a wedge, so no text that a player reads may have one."""

import json
import unittest
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def strings(value, place):
    if isinstance(value, dict):
        for key, member in value.items():
            yield from strings(member, f"{place}/{key}")
    elif isinstance(value, list):
        for index, member in enumerate(value):
            yield from strings(member, f"{place}/{index}")
    elif isinstance(value, str):
        yield place, value


class StraightQuotesTest(unittest.TestCase):
    def test_texts_use_curly_quotes(self):
        files = [*(ASSETS / "tables").glob("*.json"), *(ASSETS / "packages").rglob("*.json")]
        faults = [
            f"{path.relative_to(ASSETS)}{place}: {text}"
            for path in files
            for place, text in strings(json.loads(path.read_text("utf-8")), "")
            if "'" in text or '"' in text
        ]
        self.assertEqual(faults, [])


if __name__ == "__main__":
    unittest.main()
