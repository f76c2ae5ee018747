"""Texts of the options panel, the difficulty selection, the guides after a lost run, the
developer panel and the older title pages and run-start screens."""

OPTIONS_TEXTS = {
    "OPTIONS_SECTION_SOUND": "Sound",
    "OPTIONS_SECTION_PLAY": "Play",
    "OPTIONS_SECTION_DISPLAY": "Display",
    "OPTION_MUSIC": "Music on",
    "OPTION_SOUND": "Sounds on",
    "OPTION_MASTER_VOLUME": "All",
    "OPTION_SCREEN_SHAKE": "Screen shake",
    "OPTION_MANUAL_AIM": "Aim by hand",
    "OPTION_ENEMY_HEALTH": "Pest health",
    "OPTION_ENEMY_DAMAGE": "Pest damage",
    "OPTION_ENEMY_SPEED": "Pest speed",
    "OPTION_SCORE": "Endless record",
    "HIGHEST_WAVE": "Highest wave",
    "HIGHEST_DIFFICULTY": "Highest danger",
    "OPTION_LANGUAGE": "Language",
    "OPTION_FULLSCREEN": "Full screen",
    "OPTION_BACKGROUND": "Arena ground",
    "RANDOM": "Random",
    "OPTION_VISUAL_EFFECTS": "Hit sparks",
    "OPTION_DAMAGE_DISPLAY": "Damage numbers",
    "OPTION_EXPLOSIONS": "Blasts",
    "OPTION_GOLD_SOUNDS": "Softer bolt sounds",
}

SELECTION_TEXTS = {
    "SELECT_DIFFICULTY_TITLE": "Pick the danger",
    "ENDLESS_MODE": "Endless: keep going after the last wave",
    "ITEM_UI_CLAIM": "Claim!",
}

GUIDE_TEXTS = {
    "GAME_LOST": "Beaten this time",
    "UP_PROPERTIES_TEXT": "The pests got the better of you. Come back stronger:",
    "UP_PROPERTIES_DEC_SHOP": "Trade for brass tokens in the shop",
    "UP_PROPERTIES_DEC_ROLE": "Raise and refit your robots",
    "UP_PROPERTIES_DEC_TALENT": "Learn new know-how",
}

LEGACY_TEXTS = {
    "MENU_CONTINUE": "Continue",
    "MENU_PROGRESS": "Progress",
    "MENU_CREDITS": "Credits",
    "MENU_GOLD_CHALLENGE": "Token run",
    "MENU_COMMUNITY": "Community",
    "MENU_NEWSLETTER": "Newsletter",
    "MENU_MORE_GAMES": "More games",
    "PROGRESS_REWARD": "It gave:",
    "CREDITS_TEXT": "Built in the junkyard by the scrap heap's own tinkerers.",
    "SELECT_ZONE_TITLE": "Pick a zone",
    "SELECT_CHARACTER_TITLE": "Pick a robot",
}


def texts():
    rows = []
    for group in (OPTIONS_TEXTS, SELECTION_TEXTS, GUIDE_TEXTS, LEGACY_TEXTS):
        rows.extend(group.items())
    return rows
