#!/usr/bin/env python3
"""Lists the effects of every weapon: walks res/weapons/ depth first (a sub-folder when the
listing meets it, names in order), and for each content file of an item prints its name between
dashes, then one line per effect, its value and its key. Writes nothing.

    python3 tools/list_weapon_effects.py
    python3 tools/list_weapon_effects.py --folder res/weapons/melee
"""

import argparse
import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
WEAPONS = ROOT / "res" / "weapons"

# The content types that are owned or chosen in a run, the only ones with effects to list.
ITEM_TYPES = {"ItemData", "CharacterData", "UpgradeData", "ConsumableData", "WeaponData",
              "DifficultyData", "ChallengeData"}


def walk(folder):
    for path in sorted(Path(folder).iterdir()):
        if path.is_dir():
            yield from walk(path)
        elif path.suffix == ".json":
            yield path


def lines(folder):
    for path in walk(folder):
        data = json.loads(path.read_text(encoding="utf-8"))
        if not isinstance(data, dict) or data.get("type") not in ITEM_TYPES:
            continue
        yield "---- %s ----" % data.get("name", "")
        for effect in data.get("effects", []):
            yield "%s %s" % (effect.get("value", 0), effect.get("key", ""))


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--folder", type=Path, default=WEAPONS)
    args = parser.parse_args(argv)
    for line in lines(args.folder):
        print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main())
