"""Texts of the store's offers: the zone gift, the first-buy gift, the daily pack, the role
packs, the growth fund and the home page's offer buttons."""

OFFER_TEXTS = {
    "FIRST_CHARGE_TITLE": "First buy bonus",
    "FIRST_CHARGE_DESC": "Buy anything once and all of this is yours, robot included.",
    "FIRST_CHARGE_COLLECT": "Collect",
    "FIRST_CHARGE_TO_SHOP": "To the shop",
    "DAILY_GIFT_TITLE": "Daily supply drop",
    "NO_ADS_ENDS": "Offer ends in {0}",
    "CRYSTALS_OFFER_PRICE": "Only {0}!",
}

ROLE_PACK_TEXTS = {
    "ROLE_PACK_TITLE": "Robot packs",
    "ROLE_PACK_1_TITLE": "Rookie rig",
    "ROLE_PACK_2_TITLE": "Bruiser bundle",
    "ROLE_PACK_3_TITLE": "Triple build kit",
    "ROLE_PACK_4_TITLE": "Quick parts deal",
    "JOHN_PACK_TITLE": "Parts deal: two hours only",
    "MENU_ROLE_PACK": "Robot packs",
    "MENU_JOHN_PACK": "Parts deal",
    "MENU_NO_ADS": "No ads",
}

FUND_TEXTS = {
    "FUND_FREE_TRACK": "Free",
    "FUND_PURCHASE": "Buy",
    "FUND_LEVEL": "Lv. {0}",
    "FUND_MARK_GAINED": "Claimed",
    "FUND_MARK_LOCKED": "Locked",
    "FUND_MARK_CLAIM": "Claim!",
    "FUND_TIP_PURCHESE": "Buy this track of the fund first",
    "FUND_TIP_LEVEL_LOCK": "Reach this level to claim it",
    "FUND_TIP_GAINED": "Already claimed",
}


def texts():
    """(key, English) rows in a fixed order."""
    rows = []
    for group in (OFFER_TEXTS, ROLE_PACK_TEXTS, FUND_TEXTS):
        rows.extend(group.items())
    return rows
