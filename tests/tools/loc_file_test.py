#!/usr/bin/env python3
"""The achievement text writer: what it finds for each challenge, and that its file reads back
to the same texts, whatever quotes, backslashes, line breaks or scripts they hold."""

import csv
import io
import json
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
import loc_file  # noqa: E402


def table(rows):
    out = io.StringIO()
    csv.writer(out, lineterminator="\n").writerows(rows)
    return out.getvalue()


TABLE = [
    ["keys", "en", "fr", "zh"],
    ["CHAL_A", "Hoard {0}", "Amasser {0}", "囤积 {0}"],
    ["CHAL_A_DESC", 'Hold {0} "bolts"\nat once', "Garder {0} \\ boulons", "一次持有{0}个螺栓"],
    ["CHAL_B", "Plain title", "Titre", "标题"],
    ["CHAL_C", "Fast", "Vite", "快"],
    ["CHAL_C_DESC", "Reach {0} {1}", "Atteindre {0} {1}", "达到{0}{1}"],
    ["STAT_SPEED", "Speed", "Vitesse", "速度"],
    ["CHARACTER_WELDER", "Welder", "Soudeur", "焊工"],
    ["CHARACTER_WELDER_DESC", "Win with {0}", "Gagner avec {0}", "用{0}获胜"],
    ["CHAL_A", "Hoard {0} bolts", "Amasser {0} boulons", "囤积{0}个"],  # the last row wins
]

CHALLENGES = [
    {"my_id": "chal_a", "name": "CHAL_A", "description": "CHAL_A_DESC", "number": 3, "value": 300},
    {"my_id": "chal_b", "name": "CHAL_B", "description": "CHAL_B_MISSING", "value": 1},
    {"my_id": "chal_c", "name": "CHAL_C", "description": "CHAL_C_DESC", "value": 20,
     "stat": "stat_speed"},
    {"my_id": "chal_w", "name": "CHARACTER_WELDER", "description": "CHARACTER_WELDER_DESC"},
    {"my_id": "", "name": "CHAL_B", "description": "CHAL_B"},  # no id: left out
]


class LocFile(unittest.TestCase):
    def written(self):
        with tempfile.TemporaryDirectory() as folder:
            folder = Path(folder)
            (folder / "texts.csv").write_text(table(TABLE), encoding="utf-8")
            challenges = folder / "challenges"
            challenges.mkdir()
            (challenges / "sub").mkdir()  # sub-folders are skipped
            for n, challenge in enumerate(CHALLENGES):
                (challenges / ("%d.json" % n)).write_text(json.dumps(challenge), encoding="utf-8")
            out = folder / "out" / "loc_file.vdf"
            loc_file.main(["--out", str(out), "--table", str(folder / "texts.csv"),
                           "--challenges", str(challenges)])
            return out.read_text(encoding="utf-8")

    def test_each_language_reads_back_with_its_texts(self):
        text = self.written()
        tokens = loc_file.parse(text)["lang"]
        self.assertEqual(list(tokens), ["english", "french", "schinese"])
        cases = {
            "english": {
                "chal_a": "Hoard 3 bolts",
                "chal_a_desc": 'Hold 300 "bolts"\nat once',
                "chal_b": "Plain title",
                "chal_b_desc": "CHAL_B_MISSING",
                "chal_c": "Fast",
                "chal_c_desc": "Reach 20 Speed",
                "chal_w": "Welder",
                "chal_w_desc": "Win with Welder",
            },
            "french": {"chal_a_desc": "Garder 300 \\ boulons", "chal_c_desc": "Atteindre 20 Vitesse"},
            "schinese": {"chal_a": "囤积3个", "chal_a_desc": "一次持有300个螺栓", "chal_w_desc": "用焊工获胜"},
        }
        for language, expected in cases.items():
            with self.subTest(language=language):
                got = tokens[language]["Tokens"]
                self.assertEqual(len(got), 8)  # two lines for each challenge with an id
                for key, value in expected.items():
                    self.assertEqual(got[key], value, key)

    def test_every_entry_keeps_to_its_own_line(self):
        lines = self.written().splitlines()
        self.assertEqual(lines[:3], ['"lang" {', '"english" {', '"Tokens" {'])
        self.assertEqual(lines[-1], "}")
        self.assertEqual(len(lines), 3 * (2 + 8 + 2) + 2)
        self.assertIn('"chal_a_desc" "Hold 300 \\"bolts\\"\\nat once"', lines)


if __name__ == "__main__":
    unittest.main()
