"""The reward items every grant is made of, and the (unread) inventory item table."""

from . import common as c
from .characters import ROSTER, name_key

# id, name key, icon file in assets/texture_new/common/icon_for_load/, quality
CURRENCIES = [
    (c.GOLD, "REWARD_GOLD", "icon_gold", 1),
    (c.DIAMOND, "REWARD_DIAMOND", "icon_diamond", 3),
    (c.POWER, "REWARD_POWER", "icon_power", 2),
    (c.TALENT, "REWARD_TALENT", "icon_talent", 3),
    (c.LOTTERY_KEY, "REWARD_LOTTERY_KEY", "icon_lottery_key", 3),
    (c.QUICK_PATROL, "REWARD_QUICK_PATROL", "icon_quick_patrol", 2),
    (c.PATROL_HOURS, "REWARD_PATROL_HOURS", "icon_patrol_hours", 2),
    (c.RANDOM_PIECES, "REWARD_RANDOM_PIECES", "icon_random_pieces", 3),
    (c.RANDOM_CHARACTER, "REWARD_RANDOM_CHARACTER", "icon_random_character", 4),
]


def reward_item_rows():
    rows = [{"id": rid, "name": name, "icon_key": icon, "quality": quality, "param": 0}
            for rid, name, icon, quality in CURRENCIES]
    # Pieces and whole robots show the robot's own pictures, so they name no icon file.
    for character in ROSTER:
        quality = character["role_quality"] + 1
        rows.append({"id": c.piece_reward(character["id"]), "name": name_key(character) + "_PIECES",
                     "icon_key": "", "quality": quality, "param": character["id"]})
    for character in ROSTER:
        quality = character["role_quality"] + 1
        rows.append({"id": c.character_reward(character["id"]), "name": name_key(character),
                     "icon_key": "", "quality": quality, "param": character["id"]})
    rows.sort(key=lambda row: row["id"])
    return rows


def item_rows():
    """Stackable inventory items; nothing in the game reads this table yet."""
    return [
        {"id": 1, "name": "ITEM_LOTTERY_KEY", "desc": "ITEM_LOTTERY_KEY_DESC", "price": 0,
         "upgrade_to_item_id": 0, "batch_useable": True, "quality": 3,
         "exchange_stream": c.ex(c.LOTTERY_KEY, 1), "exchange_list": [c.ex(c.LOTTERY_KEY, 1)],
         "exchange_column": c.ex(c.LOTTERY_KEY, 1)},
        {"id": 2, "name": "ITEM_POWER_CELL", "desc": "ITEM_POWER_CELL_DESC", "price": 0,
         "upgrade_to_item_id": 0, "expire_time": None, "batch_useable": True, "quality": 2,
         "exchange_stream": c.ex(c.POWER, 5), "exchange_list": [c.ex(c.POWER, 5)],
         "exchange_column": c.ex(c.POWER, 5)},
    ]
