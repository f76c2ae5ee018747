"""Texts of the patrol screens, the zone and zone-crate carousels and the community panel."""

PATROL_TEXTS = {
    "PATROL_TITLE": "Night patrol",
    "PARTROL_TIME": "On patrol for {0}",
    "PARTROL_MAX_TIME": "12 hours: the bins are full!",
    "Patrol_Max_Duration": "Scrap piles up for at most {0}",
    "PATROL_REWARD_TITLE": "The patrol is back!",
    "QUICK_PATROL_DESC": "Send the robots out at once: {0} hours of patrol scrap, right now.",
    "QUICK_PATROL_AD": "Watch an ad",
    "QUICK_PATROL_POWER": "{0} power",
    "QUICK_PATROL_DIAMOND": "{0} crystals",
    "QUICK_PATROL_LEFT": "Quick patrols left: {0}/{1}",
    "QUICK_PATROL_REFRESH": "More quick patrols in {0}",
}

ZONE_SCREEN_TEXTS = {
    "ZONE_SELECT": "Play here",
    "ZONE_UNLOCK_CONDITION": "Win zone {0} to open it",
    "LOCK_NEW_ZONE_TITLE": "Still fenced off",
    "LOCK_NEW_ZONE_DESC": "Our scouts have not found a way in yet. More zones are coming.",
    "CHAPTER_CHEST_TITLE": "Zone crates",
    "CHAPTER_CHEST": "Zone {0} crate",
    "ZONE_PASSED": "Win zone {0}",
    "ZONE_WAVE": "Clear wave {0}",
    "ZONE_REWARD_TIP": "{0} and this crate is yours:",
    "ZONE_CHEST_PASS_WAVE": "Pass Wave {0}",
    "ZONE_CHEST_PASS_CHAPTER": "Pass Chapter {0}",
    "ZONE_CHEST_OPENED": "Opened",
    "ZONE_CHEST_ALL_CLAIMED": "Every crate is open. Well scavenged!",
}

SOCIAL_TEXTS = {
    "SOCIAL_DESC": "Swap tips with other tinkerers and hear about new robots first.",
    "SOCIAL_FORUM": "Forum",
    "SOCIAL_VIDEOS": "Videos",
    "SOCIAL_CHAT": "Chat",
}


def texts():
    """(key, English) rows in a fixed order."""
    rows = []
    for group in (PATROL_TEXTS, ZONE_SCREEN_TEXTS, SOCIAL_TEXTS):
        rows.extend(group.items())
    return rows
