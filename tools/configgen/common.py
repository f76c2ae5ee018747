"""Shared reward identifiers and small row helpers."""

STORE_PRODUCT_PREFIX = "com.morquell.games.kelb."

GOLD = 10000            # brass tokens
DIAMOND = 11000         # power crystals
POWER = 13000
TALENT = 14000
LOTTERY_KEY = 15000
QUICK_PATROL = 20000    # amount: seconds of patrol income
PATROL_HOURS = 21000    # the same, shown in hours
RANDOM_PIECES = 30000
RANDOM_CHARACTER = 40000

SIGN_FROM_VALUE = 3     # Effect sign: coloured by the value's sign


def piece_reward(character_id):
    return character_id + 20999


def character_reward(character_id):
    return character_id + 30999


def ex(reward_id, num):
    """An exchange: what and how many."""
    return {"id": reward_id, "num": num}


def product(word):
    return STORE_PRODUCT_PREFIX + word


def effect(key, value, text_key="", effect_file="", replace_file=""):
    """An effect of a level or quality row: plain, or built from the effect template named by
    `effect_file` (res/effects/characters/), optionally replacing the lower-quality effect
    filed under `replace_file`."""
    return {"effect_file": effect_file, "key": key, "key_value": value, "text_key": text_key,
            "effect_sign": SIGN_FROM_VALUE, "replace_file": replace_file}
