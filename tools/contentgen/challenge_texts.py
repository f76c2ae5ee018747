"""Texts of the challenge panel (daily tasks, challenges, their chests), the difficulty packages
and the zone-pack pager."""

CHALLENGE_PANEL_TEXTS = {
    "DAILY TASK": "Daily jobs",
    "CHALLENGE": "Challenges",
    "Refresh time": "New jobs in",
    "TASK_GO": "Go",
    "TASK_DONE": "Done",
    "TASK_WATCH_AD": "Watch ad",
    "TASK_COMPLETION_CHEST": "Jobs done",
    "TASK_ADS_CHEST": "Ads watched",
    "COUNTER_CHEST_REWARD_TITLE": "The crate is open!",
}

DIFFICULTY_PACKAGE_TEXTS = {
    "DIFFICULTY_PACKAGE_TITLE": "Danger bonus",
    "DIFFICULTY_PACKAGE_DESC": "Beat this danger with your robot and the crate is yours.",
}

ZONE_PACK_TEXTS = {
    "ZONE_GIFT_PACK_TITLE_01": "Scrapyard starter pack",
    "ZONE_GIFT_PACK_TITLE": "Zone {0} supply pack",
    "SOLD OUT": "Sold out",
}


def texts():
    """(key, English) rows in a fixed order."""
    rows = []
    for group in (CHALLENGE_PANEL_TEXTS, DIFFICULTY_PACKAGE_TEXTS, ZONE_PACK_TEXTS):
        rows.extend(group.items())
    return rows
