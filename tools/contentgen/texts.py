"""The translation table: every text key of the content and the run rules with its English text.

Texts of keys that name a signed value ("STAT_ARMOR") have no "{0}": the value with its sign
is put in front. Other effect texts place their value with "{0}" themselves.
"""

import csv
import io

from configgen import characters as config_characters
from configgen import meta as config_meta

from . import (challenge_texts, content, event_texts, items, meta_screen_texts, offer_texts,
               options_texts, robots, shop_texts, stats, ui_texts, weapons)

LANGUAGES = [("en", "English"), ("fr", "Français"), ("zh", "简体中文"), ("zh_TW", "繁體中文"),
             ("ja", "日本語"), ("ko", "한국어"), ("ru", "Русский"), ("pl", "Polski"),
             ("es", "Español"), ("pt", "Português"), ("de", "Deutsch")]

UPGRADE_NAMES = {key: upgrade for key, _, _, _, upgrade, _ in stats.BASE_STATS}

EFFECT_TEXTS = {
    # Rule keys that the content's plain effects change.
    "ENEMY_STRENGTH": "{0}% enemy strength",
    "NUMBER_OF_ENEMIES": "{0} enemies",
    "ENEMY_SPEED": "{0} enemy speed",
    "DOUBLE_BOSS": "Bosses arrive in pairs",
    "EXPLOSION_DAMAGE": "{0} explosion damage",
    "EXPLOSION_SIZE": "{0} explosion size",
    "EFFECT_PICKUP_RANGE": "{0} pickup range",
    "EFFECT_CHANCE_DOUBLE_GOLD": "{0} chance that a scrap bolt counts twice",
    "EFFECT_NO_WEAPON_SLOTS": "Fights with no weapons",
    # The character effect templates.
    "EFFECT_TINKER_DRIVE": "Tinker's Drive: +{0}% damage",
    "EFFECT_DOZER_PLATING": "Dozer Plating: +{0} armor",
    "EFFECT_MAGNET_FIELD": "Magnet Field: +{0}% pickup range",
}

CONSUMABLE_TEXTS = {
    "CONSUMABLE_OIL_CAN": "Oil Can",
    "CONSUMABLE_SPARE_CELL": "Spare Cell",
    "CONSUMABLE_POWER_CORE": "Power Core",
    "CONSUMABLE_GOLDEN_GEAR": "Golden Gear",
    "CONSUMABLE_ITEM_BOX": "Scrap Crate",
    "CONSUMABLE_DIAMOND_BOX": "Crystal Crate",
}

CHALLENGE_TEXTS = {
    "CHAL_HOARDER": "Hoarder",
    "CHAL_HOARDER_DESC": "Hold {0} scrap bolts at once",
    "CHAL_MEDICINE": "Field Medic",
    "CHAL_MEDICINE_DESC": "Repair {0} health in a single wave",
    "CHAL_SURVIVOR": "Exterminator",
    "CHAL_SURVIVOR_DESC": "Defeat {0} enemies in all",
    "CHAL_GATHERER": "Scrap Collector",
    "CHAL_GATHERER_DESC": "Pick up {0} scrap bolts in all",
    "CHAL_LUMBERJACK": "Tree Feller",
    "CHAL_LUMBERJACK_DESC": "Fell {0} scrap trees in all",
}

TIER_TEXTS = {
    "TIER_COMMON": "Common", "TIER_UNCOMMON": "Uncommon", "TIER_RARE": "Rare",
    "TIER_LEGENDARY": "Legendary", "CATEGORY_ITEM": "Item", "CATEGORY_WEAPON": "Weapon",
}

WEAPON_CLASS_TEXTS = {
    "WEAPON_CLASS_GUN": "Gun", "WEAPON_CLASS_PRIMITIVE": "Primitive", "WEAPON_CLASS_HEAVY": "Heavy",
    "WEAPON_CLASS_ELEMENTAL": "Elemental", "WEAPON_CLASS_UNARMED": "Unarmed",
    "WEAPON_CLASS_PRECISE": "Precise", "WEAPON_CLASS_BLUNT": "Blunt", "WEAPON_CLASS_SUPPORT": "Support",
    "WEAPON_CLASS_MEDICAL": "Medical", "WEAPON_CLASS_ETHEREAL": "Ethereal", "WEAPON_CLASS_TOOL": "Tool",
    "WEAPON_CLASS_EXPLOSIVE": "Explosive", "WEAPON_CLASS_BLADE": "Blade", "WEAPON_CLASS_NONE": "None",
}

BACKGROUND_TEXTS = {
    "BACKGROUND_SCRAP_YARD": "Scrap Yard", "BACKGROUND_RUST_FLATS": "Rust Flats",
    "BACKGROUND_NIGHT_SHIFT": "Night Shift", "BACKGROUND_OIL_SLICK": "Oil Slick",
}

GAIN_PATH_TEXTS = {
    "GAIN_PATH_DEFAULT": "Your first robot",
    "GAIN_PATH_PIECES": "Collect its pieces to build it",
    "GAIN_PATH_ADS": "Watch ads to build it",
    "GAIN_PATH_FIRST_PURCHASE": "A gift for your first purchase",
    "GAIN_PATH_NO_ADS": "Comes with the no-ads pack",
}

TALENT_TEXTS = {
    "TALENT_MAX_HP_DESC": "+{0} Max HP in every run",
    "TALENT_PERCENT_DAMAGE_DESC": "+{0}% damage in every run",
    "TALENT_ARMOR_DESC": "+{0} armor in every run",
    "TALENT_ATTACK_SPEED_DESC": "+{0}% attack speed in every run",
    "TALENT_HARVESTING_DESC": "+{0} harvesting in every run",
    "TALENT_LUCK_DESC": "+{0} luck in every run",
    "TALENT_SPEED_DESC": "+{0}% speed in every run",
    "TALENT_CRIT_CHANCE_DESC": "+{0}% crit chance in every run",
    "TALENT_HP_REGENERATION_DESC": "+{0} HP regeneration in every run",
    "TALENT_PATROL_INCOME_DESC": "+{0}% patrol income",
    "TALENT_LOW_CHAIN": "Bench Tricks",
    "TALENT_HIGH_CHAIN": "Master Secrets",
    "TALENT_LEVEL_BADGE": "Lv {0}",
    "TALENT_LEARN": "Learn",
    "TALENT_LEARNT": "Learnt already",
    "TALEN_UNLOCK_TIP": "Opens at player level {0}",
    "TALENT_ORDER_TIP": "Learn the trick below it first",
    "TALENT_GUIDE_TITLE": "Not enough know-how",
    "TALENT_GUIDE_DEC":
        "You need {0} more know-how points. Challenges, daily tasks and zone chests pay them.",
    "TALENT_GUIDE_GO": "Go",
}

# The interface's own texts: toasts, panels and the screens around a run.
INTERFACE_TEXTS = {
    "NO_ADS": "No ad is ready yet. Try again in a moment",
    "NO_ADS_PURCHASED": "Ads are gone for good. Thank you!",
    "MONTH_CARD_EXPIRES": "Your month card has run out",
    "PANEL_CLOSE_TIP": "Tap to close",
    "POWER_TITLE": "Power",
    "POWER_HINT": "A run costs {0} power. Power comes back one point every 20 minutes.",
    "POWER_REFILL_AD": "Watch an ad: +{0}",
    "POWER_LEFT_TODAY": "{0} left today",
    "POWER_REFILL_DIAMOND": "{0} crystals: +{1}",
    "DIAMOND_NOT_ENOUGH": "Not enough crystals",
    "GOLD_NOT_ENOUGH": "Not enough brass tokens",
    "PLAYER_LEVEL_UP_TITLE": "Level up!",
    "PLAYER_LEVEL_UP_LEVEL": "Level {0}",
    "PLAYER_LEVEL_UP_TAP": "Tap to collect",
    "SELECT_WEAPON_TITLE": "Pick a weapon",
    "MENU_BACK": "Back",
    "MENU_LEAVE_RUN": "Leave run",
    "WAVE_TITLE": "Wave {0}",
    "BOSS_WAVE": "Boss wave",
}

# The run's own texts: the HUD, the choices and offers over the arena, the pause menu, the shop.
RUN_TEXTS = {
    "WAVE_CLEARED": "Wave cleared!",
    "RUN_WON": "The heap is safe!",
    "RUN_LOST": "Scrapped...",
    "LEVEL_UP": "Level up!",
    # The floating texts over the arena: a dodged hit, an enemy changing its ways.
    "DODGE": "Dodged",
    "MUTATION": "Mutation!",
    "LEVEL_UP_TITLE": "Pick an upgrade",
    "UPGRADE_CLAIM_ALL": "Watch an ad: take all",
    "ITEM_BOX_TITLE": "Crate opened",
    "START_ITEMS_TITLE": "Pick a part",
    "ELITE_WARNING": "Something big is coming!",
    "INFO_ITEM_BOX": "Crates picked up this wave. You open them when the wave ends.",
    "INFO_LEVEL_UP": "Levels gained this wave. You pick their upgrades when the wave ends.",
    "INFO_BONUS_GOLD": "{0} scrap bolts were left lying around. The next wave drops extra bolts "
                       "until they are used up.",
    "PAUSE_TITLE": "Paused",
    "MENU_RESUME": "Resume",
    "OPTION_CHARACTER_HIGHLIGHTING": "Outline my robot",
    "OPTION_HP_BAR_ON_CHARACTER": "Health bar over my robot",
    "OPTION_WEAPON_HIGHLIGHTING": "Outline my weapons",
    "MENU_OPTIONS": "Options",
    "MENU_RESTART": "Restart",
    "MENU_QUIT": "Quit",
    "MENU_CONFIRM": "Start over",
    "RESTART_TITLE": "Start over?",
    "RESTART_DESC": "The run starts again from wave 1 with the same robot and weapon. "
                    "No power is spent.",
    "ENDLESS": "Endless",
    "LEAVE_TITLE": "Leave the run?",
    "LEAVE_DESC": "You go back to the workshop. What this run collected is lost.",
    "OPTIONS_TITLE": "Options",
    "OPTION_MUSIC_VOLUME": "Music",
    "OPTION_SOUND_VOLUME": "Sounds",
    "OPTION_VIBRATION": "Vibration",
    "MINIGUN_OFFER_TITLE": "A loaner!",
    "MINIGUN_OFFER_DESC": "Take the {0} for this run",
    "MATERIALS_OFFER_TITLE": "Spare parts",
    "MATERIALS_OFFER_DESC": "Take {0} scrap bolts",
    "OFFER_WATCH_AD": "Watch an ad",
    "OFFER_NO_THANKS": "No, thanks",
    "REVIVE_TITLE": "Back on your feet?",
    "REVIVE_DESC": "Your robot is down. Patch it up and fight on.",
    "REVIVE_DIAMOND": "Revive for {0} crystals",
    "REVIVE_AD": "Watch an ad: revive",
    "REVIVE_GIVE_UP": "Give up",
    "REVIVE_GET_CRYSTALS": "Get more crystals",
    "SHOP_TITLE": "Wave {0} done",
    "SHOP_GOLD": "{0} scrap bolts",
    "SHOP_GO": "Go!",
    "MENU_SHOP": "Shop",
    "WAVE": "Wave {0}",
    "WEAPONS": "Weapons",
    "ITEMS": "Items",
    "WEAPON_REACH_LIMIT": "No free weapon slot: recycle a weapon first",
    "SHOP_BUY_AD": "Watch an ad",
    "SHOP_AD_REROLL": "Ad reroll",
    "SHOP_AD_REROLL_TIP": "One rare part guaranteed",
    "MENU_CHOOSE": "Choose",
    "MENU_COMBINE_FREE": "Combine for free",
    "AD_WEAPON_TITLE": "Tune it up!",
    "AD_WEAPON_DESC": "Watch an ad and your new weapon climbs [color=#ad5aff]one more tier[/color].",
    "MENU_POWER_UP": "Power up",
    "CRYSTALS_OFFER_TITLE": "Need crystals?",
    "CRYSTALS_OFFER_AMOUNT": "{0} power crystals",
    "NO_ADS_TITLE": "No more ads",
    "NO_ADS_DESC": "Ads gone for good, and Hush joins your crew.",
    "Stats Choose": "Pick an upgrade",
    "CHOOSE_MORE": "Pick one more",
    "MENU_REROLL_AD": "Ad reroll",
    "UPGRADE_AD_REROLL_TIP": "One rare card guaranteed",
    "MENU_CHOOSE_ALL": "Watch an ad: take all three",
    "MENU_CHOOSE_AD": "Watch an ad: choose",
    "MENU_FINISH": "Done",
    "AD_STAT_TITLE": "Overclock it!",
    "AD_STAT_DESC": "Watch an ad and this upgrade climbs [color=#ad5aff]one more tier[/color].",
    "MENU_TAKE": "Take",
    "GAME_END_REWARDS": "Salvage",
    "GAME_END_CHAPTER": "Zone {0}",
    "MENU_CLAIM": "Claim",
    "MENU_CLAIM_X3": "Watch an ad: claim x3",
    "QUIT_TITLE": "Leave the run?",
    "MENU_YES": "Yes",
    "MENU_NO": "No",
}

# The menus' own texts: the title screen and its tabs, the tutorial, the unlock popup and the
# month cards' panels.
MENU_TEXTS = {
    "MAIN_TAB_SHOP": "Shop",
    "MAIN_TAB_CHARACTER": "Robots",
    "MAIN_TAB_HOME": "Home",
    "MAIN_TAB_ACTIVITY": "Events",
    "MAIN_TAB_TALENT": "Know-how",
    "MAIN_BUTTON_SHOP": "The shop opens after your second run",
    "MAIN_BUTTON_ACTIVITY": "Events open after your second run",
    "MAIN_BUTTON_MASTERY": "Know-how opens at player level 1",
    "TAB_ACTIVITY_DESC": "Special runs and limited events of the junkyard will start here.",
    "MENU_START": "Start",
    "MENU_CLOSE": "Close",
    "MENU_OK": "OK",
    "HOME_POWER": "Power {0}/{1}",
    "TUTORIAL_MOVE": "Drag anywhere to steer your robot. Tap to begin!",
    "TUTORIAL_COLLECT_GOLD": "Scrap bolts! Walk over them to pick them up.",
    "TUTORIAL_SHOP_BUY":
        "Scrap bolts buy weapons and items.\nWhen you buy three,\nyou can refresh them for free.",
    "TUTORIAL_CHARACTER_TAB": "Unlock and strengthen robots here.",
    "UNLOCK_NEW_FUN_TITLE": "Something new!",
    "UNLOCK_NEW_FUN_DEC": "Now open: {0}",
    "MONTH_CARD_TITLE": "Month cards",
    "MONTH_CARD_DAILY_TITLE": "Crystals of the day",
    "MONTH_CARD_DAILY_DESC": "Your month cards bring {0} crystals today",
    "MONTH_CARD_COLLECT": "Collect",
    "MONTH_CARD_1_NAME": "Tinker card",
    "MONTH_CARD_2_NAME": "Foreman card",
    "MONTH_CARD_DESC": "Crystals every day for 30 days.\nTinker card: {0} days left\n"
                       "Foreman card: {1} days left",
    "MONTH_CARD_1_DESC": "500 crystals now, 150 every day for 30 days, a quick patrol more a day",
    "MONTH_CARD_2_DESC": "1200 crystals now, 300 every day for 30 days, +20 power and no ads to "
                         "watch for rewards",
    "REMAIN_DAY": "{0} left",
    "MONTH_REMAINING_DAY": "Cards run for {0} more",
    "MONTH_CARD_TIMEOUT_GO": "See the cards",
    "ADVERT_TITLE": "Advert",
    "ADVERT_REWARD_IN": "Your reward comes in {0} s",
    "ADVERT_CLOSE_IN": "You can close this in {0} s",
    "ADVERT_REWARD_EARNED": "Reward earned! Close to collect it",
    "ADVERT_OVER": "Thanks for watching",
    "STORE_TITLE": "Store",
    "STORE_ASK": "Buy {0} for {1}?",
    "STORE_BUY": "Buy",
    "STORE_CANCEL": "Cancel",
    "PURCHASE_FAILED": "The payment did not go through. Nothing was charged",
}

# The character tab, its robot cards, the refit screen and the guide to more brass tokens.
ROBOT_TEXTS = {
    "ROLE_SELECT": "Pick",
    "ROLE_UNLOCK": "Build",
    "ROLE_DETAIL": "Details",
    "ROLE_UPGRADE": "Upgrade",
    "ROLE_EVOLUTION": "Refit",
    "ROLE_DISABLED": "Still in the workshop",
    "LOCKED": "Not built yet",
    "TUTORIAL_ROLE_SELECT": "Tap this robot",
    "GOLD_GAIN_TITLE": "Short of brass tokens?",
    "GOLD_GAIN_TEXT": "Here is where they come from:",
    "GOLD_GAIN_DEC_SHOP": "Buy them in the shop",
    "GOLD_GAIN_DEC_TASK": "Finish the daily tasks",
    "GOLD_GAIN_DEC_ACTIVITY": "Play the token runs of the events",
}

# The reward tips.
REWARD_TIP_TEXTS = {
    "REWARD_TIP_TITLE": "Loot hauled in!",
    "REWARD_TIP_OK": "Stash it",
    "REWARD_TIP_GAIN": "Stash it",
    "REWARD_TIP_DOUBLE": "Double it",
}

# The home page, its entries, the zone card and the selection screens.
HOME_TEXTS = {
    "HOME_ZONE": "Zones",
    "HOME_ZONE_CHEST": "Zone crates",
    "HOME_OPTIONS": "Options",
    "HOME_SOCIAL": "Community",
    "HOME_QUALIFYING": "Qualifying",
    "HOME_PARTROL": "Patrol",
    "HOME_QUICK_PARTROL": "Quick patrol",
    "HOME_CHALLENGE": "Challenges",
    "HOME_FUND": "Growth fund",
    "HOME_GATCHA": "Lucky wheel",
    "HOME_SIGN_DAILY": "Sign-in",
    "HOME_MONTH_CARD": "Month cards",
    "HOME_FIRST_CHARGE": "First buy",
    "HOME_DAILY_GIFT": "Daily pack",
    "HOME_PIECE": "Free parts",
    "HOME_DANGER_PACK": "Zone packs",
    "ZONE_TITLE_MAX_WAVE": "Best wave {0}",
    "ZONE_UNLOCK_HEADER": "New zone open!",
    "ZONE_TITLE_1": "Scrap Yard",
    "ZONE_DESC_1": "Where it all began: heaps of bent metal and the pests that nest in them.",
    "ZONE_TITLE_2": "Tire Mountain",
    "ZONE_DESC_2": "A rubber peak that bounces back every blow. Mind the rolling treads.",
    "ZONE_TITLE_3": "Oil Swamp",
    "ZONE_DESC_3": "Black puddles, slick ground and things that breathe under the sludge.",
    "ZONE_TITLE_4": "Crusher Row",
    "ZONE_DESC_4": "The presses never stop here, and neither do the machines gone rogue.",
    "ZONE_TITLE_5": "Furnace Pit",
    "ZONE_DESC_5": "The hottest corner of the heap. Only the toughest robots come back.",
    "ZONE_TITLE_6": "Signal Tower",
    "ZONE_DESC_6": "Something up there is calling the pests together. Not open yet.",
    "ZONE_TITLE_999": "Gold Rush",
    "ZONE_DESC_999": "Short, crowded and shiny: everything here drops twice the bolts.",
    "SELECT_OK": "Go!",
    "SELECT_RANDOM": "Surprise me",
    "SELECT_LEVEL": "Lv.{0}",
    "NOT_SET": "Not set",
    "NO_RECORDS_YET": "No records yet",
    "MAX_DIFFICULTY_BEATEN": "Best danger beaten",
    "MAX_ENDLESS_WAVE_BEATEN": "Best endless wave",
    "CHARACTER_TINKER_WEAPON_TIP": "Tinker fixes what it breaks: pick the tool you like to swing.",
    "CHARACTER_DENT_WEAPON_TIP": "Dent takes the hits up close. A heavy weapon suits it.",
}

# Goal texts: "{0}" takes the target (a count of 1 turns "times" and "enemies" singular);
# the character goals take the robot's name first.
CONDITION_TEXTS = {
    "COND_LOGIN": "Log in on {0} days",
    "COND_PLAY_WAVES": "Start {0} waves in normal runs",
    "COND_PLAY_GOLD_RUSH": "Start {0} waves of the gold rush",
    "COND_CLEAR_WAVES": "Clear {0} waves",
    "COND_DEFEAT_PESTS": "Defeat {0} enemies",
    "COND_DEFEAT_BOSSES": "Defeat a boss {0} times",
    "COND_PICK_BOLTS": "Pick up {0} scrap bolts",
    "COND_WIN_RUNS": "Win a run {0} times",
    "COND_REACH_ZONE": "Open zone {0}",
    "COND_FELL_TREES": "Fell {0} scrap trees",
    "COND_HEAL_IN_WAVE": "Repair {0} health in one wave",
    "COND_TURRETS": "Have {0} turrets standing at once",
    "COND_REACH_SPEED": "Reach {0}% speed",
    "COND_SPEND_CRYSTALS": "Spend {0} crystals",
    "COND_EARN_TOKENS": "Earn {0} brass tokens",
    "COND_BUY_TOKENS": "Take a token offer in the shop {0} times",
    "COND_SPEND_POWER": "Spend {0} power",
    "COND_REFILL_POWER": "Refill power {0} times",
    "COND_PLAYER_LEVELS": "Gain {0} player levels",
    "COND_CHARACTER_BEST_LEVEL": "Raise a robot to level {0}",
    "COND_UPGRADE_CHARACTER": "Upgrade a robot {0} times",
    "COND_OPEN_CHESTS": "Open a chest {0} times",
    "COND_WATCH_ADS": "Watch an ad {0} times",
    "COND_PURCHASES": "Make a purchase {0} times",
    "COND_COLLECT_PATROL": "Collect patrol income {0} times",
    "COND_QUICK_PATROL": "Take a quick patrol {0} times",
    "COND_LOW_TALENTS": "Learn {0} low talents",
    "COND_HIGH_TALENTS": "Learn {0} high talents",
    "COND_EARN_CRYSTALS": "Earn {0} crystals",
    "COND_EARN_PIECES": "Earn {0} robot pieces",
    "COND_TALENTS": "Learn {0} talents",
    "COND_CHARACTER_ZONES": "Open {1} zones with {0}",
    "COND_CHARACTER_QUALITY": "Raise {0} to {1}",
    "COND_CHARACTER_UNLOCK": "Build {0}",
}


def table():
    """(key, English) rows in a fixed order."""
    rows = []
    for key, name, *_ in stats.BASE_STATS + [(k, n) for k, n, _, _ in stats.OTHER_STATS]:
        rows.append((key.upper(), name))
    for key, upgrade in UPGRADE_NAMES.items():
        rows.append((content.upgrade_name_key(key), upgrade))
    for row in config_characters.ROSTER:
        rows.append((config_characters.name_key(row), robots.name_of(row["key"])))
    rows.append(("DIFFICULTY_NAME", "Danger {0}"))
    rows.extend(weapons.texts())
    rows.extend(items.texts())
    for group in (EFFECT_TEXTS, CONSUMABLE_TEXTS, CHALLENGE_TEXTS, TIER_TEXTS, WEAPON_CLASS_TEXTS,
                  BACKGROUND_TEXTS, GAIN_PATH_TEXTS, TALENT_TEXTS, CONDITION_TEXTS,
                  INTERFACE_TEXTS, RUN_TEXTS, MENU_TEXTS, HOME_TEXTS, ROBOT_TEXTS,
                  REWARD_TIP_TEXTS):
        rows.extend(group.items())
    rows.extend(ui_texts.texts())
    rows.extend(meta_screen_texts.texts())
    rows.extend(challenge_texts.texts())
    rows.extend(offer_texts.texts())
    rows.extend(options_texts.texts())
    rows.extend(event_texts.texts())
    rows.extend(shop_texts.texts())
    rows.extend(("LANGUAGE_" + code.upper(), name) for code, name in LANGUAGES)
    keys = [k for k, _ in rows]
    assert len(keys) == len(set(keys)), "a text key is listed twice"
    missing = {name for _, _, name, _ in config_meta.CONDITIONS} - set(keys)
    assert not missing, "condition texts missing: %s" % sorted(missing)
    return rows


def render():
    out = io.StringIO()
    writer = csv.writer(out, lineterminator="\n")
    writer.writerow(["keys", "en"])
    writer.writerows(table())
    return out.getvalue()
