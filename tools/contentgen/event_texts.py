"""Texts of the daily sign-in, the seven-day event, the events page and the advert offers."""

SIGN_DAILY_TEXTS = {
    "SIGN_DAILY_TITLE": "Daily sign-in",
    "SIGN_DAILY_REFRESH": "Next day in {0}",
    "SIGN_MAKE_UP_TITLE": "Missed a day?",
    "SIGN_MAKE_UP_DESC": "Sign it in now: pay a few crystals or watch an ad.",
}

SEVEN_DAY_TEXTS = {
    "HOME_SEVEN_DAY": "7 days",
    "SEVEN_DAY_TITLE": "Seven days of scrap",
    "SEVEN_DAY_GO": "Go",
    "SEVEN_DAY_DONE": "Done",
}

ACTIVITY_TEXTS = {
    "ACTIVITY_TITLE": "Gold rush",
    "ACTIVITY_DESC": "Race through the rush zone and haul home all the tokens you can carry.",
    "ACTIVITY_CHALLENGES_LEFT": "Free runs left today: {0}",
    "ACTIVITY_START": "Rush!",
    "AD_ACTIVITY_TITLE": "One more rush",
    "AD_ACTIVITY_DESC": "Today's free runs are used up. Watch an ad for one more.",
}

GIFT_PIECE_TEXTS = {
    "GIFT_PIECE_TITLE": "Free robot parts",
    "GIFT_PIECE_DESC": "A box of random robot parts, once a day, for one ad.",
    "GIFT_PIECE_RANGE": "x{0} ~ x{1}",
}


def texts():
    """(key, English) rows in a fixed order."""
    rows = []
    for group in (SIGN_DAILY_TEXTS, SEVEN_DAY_TEXTS, ACTIVITY_TEXTS, GIFT_PIECE_TEXTS):
        rows.extend(group.items())
    return rows
