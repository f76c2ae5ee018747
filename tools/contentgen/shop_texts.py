"""Texts of the currency shop, its chests and the lucky wheel."""

from configgen import characters as config_characters
from . import robots

SHOP_TEXTS = {
    "SHOP_GROUP_CHESTS": "Scrap crates",
    "SHOP_GROUP_ROLES": "Robot parts",
    "SHOP_GROUP_DIAMONDS": "Crystals",
    "SHOP_GROUP_ZONE_PACKS": "Zone packs",
    "SHOP_GROUP_GOLD": "Brass tokens",
    "SHOP_ZONE_PACKS_OPEN": "See the zone packs",
    "SHOP_CRYSTALS": "crystals",
    "SHOP_TOKENS": "tokens",
    "SHOP_DOUBLE": "First buy: double +{0}",
    "MENU_FREE_COUNT": "Free ({0} left)",
    "SHOP_SOLD_OUT": "Sold out",
    "SHOP_REFRESH_ROLES": "New offers",
    "REFRESH_TIME_LEFT": "New offers in {0}",
    "DIAMOND_DOUBLE_LIMIT": "Double crystals on every first buy: {0} left",
    "SHOP_GOLD_CHEST": "Brass crate",
    "SHOP_DIAMOND_CHEST": "Crystal crate",
    "SHOP_CHEST_AD": "Open free",
    "SHOP_CHEST_FREE": "Open your gift",
    "SHOP_CHEST_OPEN_1": "Open 1: {0} {1}",
    "SHOP_CHEST_OPEN_10": "Open 10: {0} {1}",
    "SHOP_CHEST_CONTENTS": "What's inside",
    "SHOP_NEXT_FREE": "Next free: {0}",
    "ROLE_PIECE": "Robot parts",
}

CHEST_TEXTS = {
    "CHEST_REWARD_TITLE": "Crate opened!",
    "CHEST_SKIP": "Skip",
    "CHEST_AGAIN": "Again: {0} {1}",
    "CHEST_OFFER_TITLE": "A crate for you",
    "CHEST_OFFER_TEXT": "Take a crystal crate on the house, then give the lucky wheel a spin "
                        "for new robots!",
    "CHEST_OFFER_TAKE": "Take it",
}

GATCHA_TEXTS = {
    "GATCHA_FEATURED": "This cycle's star: {0}",
    "GATCHA_TIME_LEFT": "Next star in {0}",
    "GATCHA_ROLL": "Spin: {0} crystals",
    "GATCHA_ROLL_10": "Spin 10: {0} crystals",
    "GATCHA_ROLL_FREE": "Spin for free",
    "GATCHA_ROLL_AD": "Spin: watch an advert",
    "GATCHA_ROLL_KEY": "Spin with a key ({0})",
    "GATCHA_DETAIL": "Spins made",
    "GATCHA_ROLLS_MADE": "Spins made so far",
    "GATCHA_NEW_ROBOT": "New robot!",
    "GATCHA_AGAIN": "Again: {0} crystals",
    "GATCHA_AGAIN_KEY": "Again with a key ({0})",
}


def texts():
    """(key, English) rows in a fixed order: the groups, then each robot's parts by the name of
    its reward item."""
    rows = []
    for group in (SHOP_TEXTS, CHEST_TEXTS, GATCHA_TEXTS):
        rows.extend(group.items())
    for row in config_characters.ROSTER:
        rows.append((config_characters.name_key(row) + "_PIECES",
                     robots.name_of(row["key"]) + " parts"))
    return rows
