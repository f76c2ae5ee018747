"""Texts of the run's interface: buttons, cards, inventories and the stat explanations.

A stat explanation has a general text ("INFO_STAT_ARMOR") and one for a value of 0 or more
("INFO_POS_") and one for a negative value ("INFO_NEG_"); "{0}" and the further places take
the numbers the stat popup works out; the percent signs of the stats counted in percent
come with the numbers (see the Text service's tables).
"""

BUTTON_TEXTS = {
    "MENU_REROLL": "Reroll",
    "MENU_RECYCLE": "Recycle",
    "MENU_COMBINE": "Combine",
    "MENU_CANCEL": "Cancel",
    "MENU_FREE": "Free",
}

CARD_TEXTS = {
    "CHARACTER": "Robot",
    "UPGRADE": "Upgrade",
    "DIFFICULTY": "Danger level",
    "UNIQUE": "Unique",
    "LIMITED": "Limited to {0}",
    "ITEM": "Item",
    "INVENTORY_WEAPONS": "Weapons",
    "INVENTORY_ITEMS": "Items",
    "STATS_TITLE": "Stats",
    "STAT_DETAIL_TITLE": "What the stats do",
}

# (stat key, general text, text for 0 or more, text for a negative value)
STAT_INFO = [
    ("STAT_MAX_HP", "How much damage your robot takes before it breaks down.",
     "You can take {0} damage.", "You can take {0} damage."),
    ("STAT_HP_REGENERATION", "Repairs your robot a little at a time.",
     "Repairs {0} HP every {1} s ({2} HP a second).",
     "Repairs {0} HP every {1} s ({2} HP a second)."),
    ("STAT_LIFESTEAL", "A chance for each hit to repair your robot.",
     "{0} chance to repair 1 HP on a hit (at most {1} times a second).",
     "No repair on hits ({0} below zero)."),
    ("STAT_PERCENT_DAMAGE", "Raises or lowers all the damage you deal.",
     "You deal {0} more damage.", "You deal {0} less damage."),
    ("STAT_MELEE_DAMAGE", "Added to the damage of close-range weapons.",
     "Close-range weapons deal {0} more damage.", "Close-range weapons deal {0} less damage."),
    ("STAT_RANGED_DAMAGE", "Added to the damage of weapons that shoot.",
     "Shooting weapons deal {0} more damage.", "Shooting weapons deal {0} less damage."),
    ("STAT_ELEMENTAL_DAMAGE", "Added to fire, shocks and other elemental damage.",
     "Elemental damage is {0} higher.", "Elemental damage is {0} lower."),
    ("STAT_ATTACK_SPEED", "How fast your weapons strike and shoot.",
     "Weapons attack {0} faster.", "Weapons attack {0} slower."),
    ("STAT_CRIT_CHANCE", "The chance for a hit to be critical.",
     "{0} chance of a critical hit.", "Critical hits are {0} less likely."),
    ("STAT_ENGINEERING", "Makes turrets, mines and other builds stronger.",
     "Your builds are {0} stronger.", "Your builds are {0} weaker."),
    ("STAT_RANGE", "How far your weapons reach.",
     "Weapons reach {0} further.", "Weapons reach {0} less far."),
    ("STAT_ARMOR", "Lowers the damage each hit does to your robot.",
     "Hits do {0} less damage to you.", "Hits do {0} more damage to you."),
    ("STAT_DODGE", "The chance to dodge a hit entirely.",
     "{0} chance to dodge a hit (at most {1}).", "Hits are {0} harder to dodge."),
    ("STAT_SPEED", "How fast your robot drives.",
     "You drive {0} faster.", "You drive {0} slower."),
    ("STAT_LUCK", "Better odds of rare offers, crates and drops.",
     "{0} better odds of rare finds.", "{0} worse odds of rare finds."),
    ("STAT_HARVESTING", "Scrap bolts gained at the end of each wave.",
     "You gain {0} scrap bolts each wave; harvesting grows by {1} a wave.",
     "You lose {0} scrap bolts each wave."),
]


def texts():
    """(key, English) rows in a fixed order."""
    rows = list(BUTTON_TEXTS.items()) + list(CARD_TEXTS.items())
    for key, general, positive, negative in STAT_INFO:
        rows.append(("INFO_" + key, general))
        rows.append(("INFO_POS_" + key, positive))
        rows.append(("INFO_NEG_" + key, negative))
    return rows
