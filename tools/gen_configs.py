#!/usr/bin/env python3
"""Writes the game's 32 configuration tables to res/assets/configs/ from the content in
tools/configgen/. Deterministic: the same content gives the same files, byte for byte.

    python3 tools/gen_configs.py           # write the tables
    python3 tools/gen_configs.py --check   # fail when the committed tables are out of date
"""

import argparse
import json
import sys
from pathlib import Path

from configgen import characters, meta, rewards, zones

OUT = Path(__file__).resolve().parent.parent / "res" / "assets" / "configs"


def tables():
    zone_rows, group_rows, unit_rows = zones.build()
    return {
        "item_tbitem": rewards.item_rows(),
        "item_tbmasteryitem": meta.mastery_item_rows(),
        "item_tbrewarditem": rewards.reward_item_rows(),
        "item_tbconditionitem": meta.condition_rows(),
        "game_dtdaily": meta.daily_rows(),
        "game_dtdailyreward": meta.daily_reward_rows(),
        "game_dtiap": meta.iap_rows(),
        "game_dtpartrol": meta.partrol_rows(),
        "global_dtglobal": meta.global_rows(),
        "game_dtmastery": meta.mastery_rows(),
        "game_dtcharacter": characters.character_rows(),
        "game_dtcharacterlevel": characters.level_rows(),
        "game_dtcharacterlevelcost": characters.level_cost_rows(),
        "game_dtgift": meta.gift_rows(),
        "game_dtquality": characters.quality_rows(),
        "game_dtchallenge": meta.challenge_rows(),
        "game_dttaskdaily": meta.task_daily_rows(),
        "game_dttaskdailyreward": meta.task_daily_reward_rows(),
        "game_dtshopchest": meta.shop_chest_rows(),
        "game_dtdifficulty": meta.difficulty_rows(),
        "game_dtgoldiap": meta.gold_iap_rows(),
        "game_dtroleiap": characters.role_offer_rows(),
        "game_dtdiamondgainrolepercent": meta.diamond_gain_role_percent_rows(),
        "game_dtredpoint": meta.red_point_rows(),
        "game_dtfund": meta.fund_rows(),
        "game_dtgamezone": zone_rows,
        "game_dtwavegroup": group_rows,
        "game_dtwaveunit": unit_rows,
        "game_dtsevenday": meta.seven_day_rows(),
        "game_dtsevendayreward": meta.seven_day_reward_rows(),
        "game_dtgamezonereward": zones.zone_reward_rows(),
        "game_dtchallengetier": zones.challenge_tier_rows(),
    }


def render(rows):
    """One row per line, so that a change shows as the rows it touches."""
    lines = [json.dumps(row, ensure_ascii=False, separators=(", ", ": ")) for row in rows]
    return "[\n" + ",\n".join(lines) + "\n]\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    args = parser.parse_args()
    stale = []
    OUT.mkdir(parents=True, exist_ok=True)
    for name, rows in tables().items():
        path = OUT / (name + ".json")
        text = render(rows)
        if args.check:
            if not path.exists() or path.read_text(encoding="utf-8") != text:
                stale.append(path.name)
        else:
            path.write_text(text, encoding="utf-8")
    if stale:
        print("out of date: " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
