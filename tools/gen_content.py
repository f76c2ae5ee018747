#!/usr/bin/env python3
"""Writes the game's generated content to res/: characters, weapons and their sets, items,
upgrades, consumables, difficulties, stats, tiers, backgrounds, their pictures and sounds, the
interface's and the units' sounds, the music, the zones' ground pictures, fences and map
icons, the enemies' pictures with each zone's skins of them, the birth mark, the pickups'
pictures and sounds, the robots' bodies, the catalogue lists of the services and the
translation table.
Deterministic: the same content gives the same files, byte for byte.
The effect templates (res/effects/characters/) and the challenges (res/challenges/) are written
by hand; this script only lists them and draws their pictures.

    python3 tools/gen_content.py           # write the files
    python3 tools/gen_content.py --check   # fail when the committed files are out of date
"""

import argparse
import sys
from pathlib import Path

from contentgen import (content, enemy_art, enemy_sounds, items, meta_art, music, pickup_art, projectile_art, structure_art, texts, ui_sounds, weapons,
                        zone_art, zone_icons)

RES = Path(__file__).resolve().parent.parent / "res"
HAND_WRITTEN = ["effects/characters", "challenges"]


def hand_written(folder):
    """The hand-written resource files of a folder, as resource paths, in name order."""
    return [content.res(folder + "/" + p.name) for p in sorted((RES / folder).glob("*.json"))]


def build():
    files = content.Files()
    stats = content.build_stats(files)
    upgrades = content.build_upgrades(files)
    consumables = [content.build_consumable(files, entry) for entry in content.CONSUMABLES]
    item_box = content.build_consumable(files, content.ITEM_BOX)
    diamond_box = content.build_consumable(files, content.DIAMOND_BOX)
    difficulties = content.build_difficulties(files)
    tiers = content.build_tiers(files)
    role_frames = content.build_role_quality_frames(files)
    content.build_evolution_step_pictures(files)
    weapon_paths, sets, starting_weapons = weapons.build(files)
    item_paths = items.build(files)
    characters = content.build_characters(files, starting_weapons)
    backgrounds = content.build_backgrounds(files)
    zone_art.build(files)
    zone_icons.build(files)
    meta_art.build(files)
    enemy_art.build(files)
    pickup_art.build_pickups(files)
    pickup_art.build_bodies(files)
    projectile_art.build(files)
    structure_art.build(files)
    pending = content.build_pending_level_icon(files)
    content.build_template_and_challenge_pictures(files)
    ui_sounds.build(files)
    enemy_sounds.build(files)
    playlist = music.build(files)

    files.json("singletons/item_service.json", {
        "items": item_paths, "weapons": weapon_paths, "consumables": consumables, "upgrades": upgrades,
        "characters": characters, "sets": sets, "difficulties": difficulties, "stats": stats,
        "res_effects": hand_written("effects/characters"), "quailtyRes": tiers,
        "roleQualityRes": role_frames, "item_box": item_box, "diamond_box": diamond_box,
        "upgrade_to_process_icon": pending,
    })
    files.json("singletons/music_manager.json", {"music_tracks": playlist})
    files.json("singletons/challenge_service.json", {"challenges": hand_written("challenges")})
    files.json("singletons/run_data.json", {
        "backgrounds": backgrounds, "background_colors": content.BACKGROUND_COLOURS})
    files.files["translations/texts.csv"] = texts.render()
    return files.files


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    args = parser.parse_args()
    stale = []
    for rel, content_of in build().items():
        path = RES / rel
        data = content_of if isinstance(content_of, bytes) else content_of.encode("utf-8")
        if args.check:
            if not path.exists() or path.read_bytes() != data:
                stale.append(rel)
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)
    if stale:
        print("out of date: " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
