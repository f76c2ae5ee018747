"""The meta game's tables: goals, calendars, talents, packages, the store and its chests,
notices, the growth fund, patrol income, gifts and the global settings."""

from . import common as c
from .characters import GRANTABLE, ROSTER
from .zones import ZONES

PLAY = "TitleScreen.Main.StartGame"
ROLES = "TitleScreen.Role"
CHESTS = "TitleScreen.Shop.Chest"
PATROL = "TitleScreen.Main.Partrol"

# ---- conditions -------------------------------------------------------------------------------

# Shared goals: id, event name, text key (its "{0}" takes the target), console description.
# One event may feed two conditions whose counters mean different things (a challenge's
# lifetime count and a daily count, or the seven-day event's zone reached).
CONDITIONS = [
    (1, "LOGIN_COUNT", "COND_LOGIN", "days logged in"),
    (2, "PLAY_COUNT", "COND_PLAY_WAVES", "waves started in normal runs"),
    (3, "PLAY_CHALLENGE", "COND_PLAY_GOLD_RUSH", "waves started in the gold rush"),
    (4, "WAVE", "COND_CLEAR_WAVES", "waves ended"),
    (5, "ENEMY", "COND_DEFEAT_PESTS", "enemies defeated"),
    (6, "BOSS", "COND_DEFEAT_BOSSES", "bosses defeated"),
    (7, "MATERIAL", "COND_PICK_BOLTS", "scrap bolts picked up"),
    (8, "CHARACTER_PASS_DIFFICULTY", "COND_WIN_RUNS", "runs won"),
    (9, "CHARACTER_PASS_DIFFICULTY", "COND_REACH_ZONE", "highest zone won or opened"),
    (10, "TREE", "COND_FELL_TREES", "scrap trees felled"),
    (11, "HEAL", "COND_HEAL_IN_WAVE", "health repaired in one wave"),
    (12, "CANNON", "COND_TURRETS", "turrets standing at once"),
    (13, "SPEED", "COND_REACH_SPEED", "speed reached"),
    (14, "DIAMOND", "COND_SPEND_CRYSTALS", "diamonds spent"),
    (15, "GOLD", "COND_EARN_TOKENS", "gold earned"),
    (16, "GOLD", "COND_BUY_TOKENS", "gold offers taken in the shop"),
    (17, "SPEND_POWER", "COND_SPEND_POWER", "power spent"),
    (18, "BUY_POWER", "COND_REFILL_POWER", "power refills"),
    (19, "PLAYER_LEVEL", "COND_PLAYER_LEVELS", "player levels gained"),
    (20, "CHARATER_LEVEL", "COND_CHARACTER_BEST_LEVEL", "best robot level"),
    (21, "CHARATER_LEVEL", "COND_UPGRADE_CHARACTER", "robot upgrades"),
    (22, "CHEST_OPEN", "COND_OPEN_CHESTS", "chests opened"),
    (23, "WATCH_AD", "COND_WATCH_ADS", "rewarded ads watched"),
    (24, "PAY_COUNT", "COND_PURCHASES", "store purchases"),
    (25, "PATROL", "COND_COLLECT_PATROL", "patrol collections"),
    (26, "QUICK_PATROL", "COND_QUICK_PATROL", "quick patrols"),
    (27, "LOW_MASTERY", "COND_LOW_TALENTS", "low talents learnt"),
    (28, "HIGH_MASTERY", "COND_HIGH_TALENTS", "high talents learnt"),
    (29, "DIAMOND_2", "COND_EARN_CRYSTALS", "diamonds earned"),
    (30, "CHARACTER_PIECE", "COND_EARN_PIECES", "robot pieces earned"),
    (31, "MASTERY", "COND_TALENTS", "talents learnt"),
]
COND = {name: cid for cid, _, name, _ in CONDITIONS}


def zone_goal_id(index):
    return 70000 + index          # zones opened by wins with the robot at this roster position


def quality_goal_id(character_id):
    return 71000 + character_id - 10000


def unlock_goal_id(character_id):
    return 72000 + character_id - 10000


def condition_rows():
    rows = [{"id": cid, "key": key, "name": name, "desc": desc, "extra": 0}
            for cid, key, name, desc in CONDITIONS]
    for index, ch in enumerate(ROSTER, start=1):
        n = ch["id"] - 10000
        extra = str(ch["id"])
        rows.append({"id": zone_goal_id(index), "key": "CHARACTER%d_PASS_DIFFICULTY" % index,
                     "name": "COND_CHARACTER_ZONES", "desc": "zones opened with " + ch["key"],
                     "extra": extra})
        rows.append({"id": quality_goal_id(ch["id"]), "key": "CHARACTER%d_PASS_QUALITY" % n,
                     "name": "COND_CHARACTER_QUALITY", "desc": "quality steps of " + ch["key"],
                     "extra": extra})
        if ch["id"] != 10001:     # the first robot is given, never unlocked
            rows.append({"id": unlock_goal_id(ch["id"]), "key": "CHARACTER%d_UNLOCKED" % n,
                         "name": "COND_CHARACTER_UNLOCK", "desc": "unlock " + ch["key"],
                         "extra": extra})
    rows.sort(key=lambda row: row["id"])
    return rows


# ---- challenges and daily tasks ------------------------------------------------------------------

# Lifetime chains: condition, navigation, reward id, goals and amounts.
CHALLENGE_CHAINS = [
    ("COND_DEFEAT_PESTS", PLAY, c.DIAMOND, [100, 500, 2000, 5000, 10000, 25000], [10, 20, 30, 50, 80, 120]),
    ("COND_DEFEAT_BOSSES", PLAY, c.DIAMOND, [1, 5, 10, 25], [20, 40, 60, 100]),
    ("COND_PICK_BOLTS", PLAY, c.GOLD, [200, 1000, 5000, 20000], [1000, 2000, 5000, 10000]),
    ("COND_WIN_RUNS", PLAY, c.DIAMOND, [1, 3, 10, 25], [30, 50, 80, 150]),
    ("COND_FELL_TREES", PLAY, c.RANDOM_PIECES, [10, 50, 200], [3, 5, 10]),
    ("COND_HEAL_IN_WAVE", PLAY, c.DIAMOND, [20, 50, 100], [20, 40, 60]),
    ("COND_TURRETS", PLAY, c.GOLD, [2, 4, 6], [2000, 4000, 8000]),
    ("COND_REACH_SPEED", PLAY, c.DIAMOND, [20, 40, 60], [20, 30, 50]),
    ("COND_PLAY_GOLD_RUSH", "TitleScreen.Activity", c.GOLD, [5, 20, 50], [3000, 6000, 12000]),
    ("COND_SPEND_CRYSTALS", CHESTS, c.RANDOM_PIECES, [500, 2000, 10000], [5, 10, 20]),
    ("COND_EARN_TOKENS", PATROL, c.DIAMOND, [10000, 100000, 1000000], [30, 60, 120]),
    ("COND_REFILL_POWER", "TitleScreen.Main.add_power", c.POWER, [1, 5, 20], [10, 20, 30]),
    ("COND_PLAYER_LEVELS", PLAY, c.TALENT, [2, 5, 10, 15], [1, 2, 3, 5]),
    ("COND_CHARACTER_BEST_LEVEL", ROLES, c.GOLD, [5, 10, 20, 30, 50], [2000, 5000, 10000, 20000, 50000]),
    ("COND_OPEN_CHESTS", CHESTS, c.LOTTERY_KEY, [5, 20, 50], [1, 2, 3]),
    ("COND_PURCHASES", "TitleScreen.Shop.Diamond", c.DIAMOND, [1, 5], [50, 200]),
    ("COND_COLLECT_PATROL", PATROL, c.GOLD, [5, 20, 100], [2000, 5000, 10000]),
    ("COND_LOW_TALENTS", "TitleScreen.Mastery", c.TALENT, [5, 20, 60], [1, 2, 3]),
    ("COND_HIGH_TALENTS", "TitleScreen.Mastery", c.DIAMOND, [1, 5, 10], [50, 100, 200]),
]
FIRST_CHARACTER_CHALLENGE_ID = 100   # the evolution guide points at this row: Tinker's first step


def challenge_rows():
    rows = []
    next_id = 1
    for name, navi, reward, goals, amounts in CHALLENGE_CHAINS:
        for goal, amount in zip(goals, amounts):
            rows.append({"id": next_id, "condition": c.ex(COND[name], goal),
                         "exchange": c.ex(reward, amount), "navi": navi})
            next_id += 1
    assert next_id <= FIRST_CHARACTER_CHALLENGE_ID
    next_id = FIRST_CHARACTER_CHALLENGE_ID
    for index, ch in enumerate(ROSTER, start=1):
        cid = ch["id"]
        # Pieces of the robot itself where the grant can give them, crystals otherwise.
        own = (c.piece_reward(cid), [10, 20, 30, 40]) if cid in GRANTABLE else (c.DIAMOND, [50, 80, 120, 200])
        chain = []
        if cid != 10001:
            chain.append((unlock_goal_id(cid), 1, c.DIAMOND, 50, ROLES))
        chain += [(quality_goal_id(cid), q, own[0], own[1][q - 1], ROLES) for q in range(1, 5)]
        chain += [(zone_goal_id(index), g, c.DIAMOND, a, PLAY) for g, a in ((1, 20), (3, 40), (5, 80))]
        for condition, goal, reward, amount, navi in chain:
            rows.append({"id": next_id, "condition": c.ex(condition, goal),
                         "exchange": c.ex(reward, amount), "navi": navi})
            next_id += 1
    return rows


def task_daily_rows():
    """Today's tasks. Only crystal rewards are paid out by the task list, so every task pays
    crystals besides its points (120 in all; the point bar ends at 100)."""
    tasks = [
        ("COND_LOGIN", 1, 10, 10, False, "TitleScreen.Main"),
        ("COND_PLAY_WAVES", 10, 10, 15, False, "TitleScreen.Main"),
        ("COND_DEFEAT_PESTS", 300, 10, 15, False, "TitleScreen.Main"),
        ("COND_SPEND_POWER", 15, 10, 10, False, "TitleScreen.Main"),
        ("COND_UPGRADE_CHARACTER", 1, 10, 10, False, ROLES),
        ("COND_OPEN_CHESTS", 1, 10, 10, False, CHESTS),
        ("COND_COLLECT_PATROL", 1, 20, 10, True, PATROL),
        ("COND_WATCH_ADS", 3, 20, 10, False, "TitleScreen.Shop.Diamond"),
        ("COND_PLAY_GOLD_RUSH", 1, 10, 10, False, "TitleScreen.Activity"),
        ("COND_QUICK_PATROL", 1, 20, 10, True, "TitleScreen.Main.QuickPartrol"),
        ("COND_BUY_TOKENS", 1, 10, 10, False, "TitleScreen.Shop.Gold"),
    ]
    return [{"id": i, "condition": c.ex(COND[name], goal), "exchange": c.ex(c.DIAMOND, crystals),
             "point": points, "special": special, "navi": navi}
            for i, (name, goal, crystals, points, special, navi) in enumerate(tasks, start=1)]


def task_daily_reward_rows():
    chests = [
        (20, False, [c.ex(c.GOLD, 2000)]),
        (40, True, [c.ex(c.DIAMOND, 20)]),
        (60, False, [c.ex(c.RANDOM_PIECES, 3)]),
        (80, True, [c.ex(c.POWER, 10)]),
        (100, True, [c.ex(c.DIAMOND, 50), c.ex(c.LOTTERY_KEY, 1)]),
    ]
    return [{"id": i, "point": point, "double_reward": double, "exchange": exchange}
            for i, (point, double, exchange) in enumerate(chests, start=1)]


# ---- daily sign-in and the seven-day event -------------------------------------------------------

def daily_rows():
    """One first-week row and one later-week row per week day. Days 1 to 6 pay their first
    reward, day 7 all of them; every day adds 2 points (4 on day 7) to the chest track."""
    first_week = [
        [c.ex(c.GOLD, 2000)], [c.ex(c.DIAMOND, 50)], [c.ex(c.RANDOM_PIECES, 10)],
        [c.ex(c.POWER, 10)], [c.ex(c.PATROL_HOURS, 7200)], [c.ex(c.DIAMOND, 100)],
        [c.ex(c.RANDOM_CHARACTER, 1), c.ex(c.DIAMOND, 200), c.ex(c.LOTTERY_KEY, 2)],
    ]
    later_weeks = [
        [c.ex(c.GOLD, 1000)], [c.ex(c.DIAMOND, 20)], [c.ex(c.RANDOM_PIECES, 5)],
        [c.ex(c.POWER, 5)], [c.ex(c.TALENT, 1)], [c.ex(c.DIAMOND, 50)],
        [c.ex(c.DIAMOND, 100), c.ex(c.RANDOM_PIECES, 10), c.ex(c.LOTTERY_KEY, 1)],
    ]
    rows = []
    for novice, week in ((True, first_week), (False, later_weeks)):
        for day, exchange in enumerate(week, start=1):
            rows.append({"id": len(rows) + 1, "dayNo": day, "novice": novice,
                         "gain_amount": 4 if day == 7 else 2, "double_reward": day in (2, 4, 6),
                         "exchange": exchange})
    return rows


def daily_reward_rows():
    """The sign-in chest track: five chests a page, two points apart (each opened chest uses
    two points); the last one closes a cycle of 20 points."""
    chests = [
        [c.ex(c.GOLD, 1000)], [c.ex(c.DIAMOND, 10)], [c.ex(c.RANDOM_PIECES, 3)],
        [c.ex(c.POWER, 5)], [c.ex(c.DIAMOND, 30), c.ex(c.GOLD, 1000)],
        [c.ex(c.GOLD, 2000)], [c.ex(c.DIAMOND, 20)], [c.ex(c.RANDOM_PIECES, 5)],
        [c.ex(c.LOTTERY_KEY, 1)], [c.ex(c.DIAMOND, 50), c.ex(c.RANDOM_PIECES, 5)],
    ]
    return [{"id": i, "page": (i - 1) // 5 + 1, "gain_amount": 2 * i, "double_reward": i % 5 == 0,
             "exchange": exchange}
            for i, exchange in enumerate(chests, start=1)]


def seven_day_rows():
    days = [
        [("COND_LOGIN", 1, c.DIAMOND, 20), ("COND_DEFEAT_PESTS", 200, c.GOLD, 2000),
         ("COND_OPEN_CHESTS", 1, c.RANDOM_PIECES, 3), ("COND_PLAYER_LEVELS", 1, c.POWER, 10)],
        [("COND_LOGIN", 2, c.DIAMOND, 20), ("COND_DEFEAT_PESTS", 500, c.GOLD, 3000),
         ("COND_EARN_TOKENS", 10000, c.RANDOM_PIECES, 5), ("COND_TALENTS", 1, c.TALENT, 1)],
        [("COND_LOGIN", 3, c.DIAMOND, 30), ("COND_REACH_ZONE", 2, c.LOTTERY_KEY, 1),
         ("COND_EARN_PIECES", 20, c.GOLD, 4000), ("COND_QUICK_PATROL", 1, c.POWER, 10)],
        [("COND_LOGIN", 4, c.DIAMOND, 30), ("COND_DEFEAT_PESTS", 1500, c.GOLD, 5000),
         ("COND_EARN_CRYSTALS", 300, c.RANDOM_PIECES, 8), ("COND_OPEN_CHESTS", 5, c.DIAMOND, 50)],
        [("COND_LOGIN", 5, c.DIAMOND, 40), ("COND_PLAYER_LEVELS", 3, c.TALENT, 2),
         ("COND_TALENTS", 5, c.GOLD, 6000), ("COND_EARN_PIECES", 50, c.RANDOM_PIECES, 10)],
        [("COND_LOGIN", 6, c.DIAMOND, 40), ("COND_REACH_ZONE", 3, c.LOTTERY_KEY, 2),
         ("COND_DEFEAT_PESTS", 3000, c.GOLD, 8000), ("COND_QUICK_PATROL", 5, c.POWER, 20)],
        [("COND_LOGIN", 7, c.DIAMOND, 60), ("COND_HIGH_TALENTS", 1, c.TALENT, 2),
         ("COND_OPEN_CHESTS", 10, c.RANDOM_PIECES, 15), ("COND_EARN_TOKENS", 50000, c.DIAMOND, 100)],
    ]
    navi = {"COND_DEFEAT_PESTS": PLAY, "COND_PLAYER_LEVELS": PLAY, "COND_REACH_ZONE": PLAY,
            "COND_OPEN_CHESTS": CHESTS, "COND_EARN_TOKENS": PATROL, "COND_QUICK_PATROL": PATROL,
            "COND_TALENTS": "TitleScreen.Mastery", "COND_HIGH_TALENTS": "TitleScreen.Mastery",
            "COND_EARN_PIECES": ROLES, "COND_EARN_CRYSTALS": "TitleScreen.Shop.Diamond",
            "COND_LOGIN": "TitleScreen.Main"}
    rows = []
    for day, tasks in enumerate(days, start=1):
        for i, (name, goal, reward, amount) in enumerate(tasks, start=1):
            rows.append({"id": day * 10 + i, "day": day, "condition": c.ex(COND[name], goal),
                         "point": 10, "exchange": c.ex(reward, amount), "navi": navi[name]})
    return rows


def seven_day_reward_rows():
    """Four chests and, last, the end reward: the tank robot Dozer."""
    steps = [(40, [c.ex(c.DIAMOND, 50)]), (80, [c.ex(c.RANDOM_PIECES, 10)]),
             (120, [c.ex(c.LOTTERY_KEY, 2)]), (160, [c.ex(c.DIAMOND, 150)]),
             (220, [c.ex(c.character_reward(10007), 1)])]
    return [{"id": i, "point": point, "exchange": exchange}
            for i, (point, exchange) in enumerate(steps, start=1)]


# ---- mastery ------------------------------------------------------------------------------------

# Talents: id, stat key, amount of a low node, amount of a high node, whether it acts in runs.
TALENTS = [
    (1, "stat_max_hp", 1, 3, True),
    (2, "stat_percent_damage", 1, 3, True),
    (3, "stat_armor", 1, 1, True),
    (4, "stat_attack_speed", 1, 3, True),
    (5, "stat_harvesting", 2, 5, True),
    (6, "stat_luck", 2, 5, True),
    (7, "stat_speed", 1, 3, True),
    (8, "stat_crit_chance", 1, 2, True),
    (9, "stat_hp_regeneration", 1, 2, True),
    (10, "stat_patrol_income", 3, 10, False),
]
LOW_AMOUNT = {tid: low for tid, _, low, _, _ in TALENTS}
HIGH_AMOUNT = {tid: high for tid, _, _, high, _ in TALENTS}
MASTERY_ROWS = 10      # ten low rows of six nodes (60) beside ten high rows of one node (10)


def mastery_item_rows():
    rows = []
    for tid, stat, _, _, in_game in TALENTS:
        short = stat[len("stat_"):]
        rows.append({"id": tid, "in_game": in_game, "mastery_name_key": stat.upper(),
                     "mastery_icon_key": "talent_" + short,
                     "mastery_desc_key": "TALENT_" + short.upper() + "_DESC", "mastery_type": stat})
    return rows


def mastery_rows():
    """Row k of each chain opens at player level k. Low nodes cost gold; a high node costs k
    talent points (and the service adds 100 crystals per point)."""
    low_last = [10, 3, 7, 8, 9, 10, 3, 7, 8, 9]
    high = [2, 1, 4, 8, 2, 1, 7, 3, 2, 10]
    rows = []
    for k in range(1, MASTERY_ROWS + 1):
        talents = [1, 2, 4, 5, 6, low_last[k - 1]]
        rows.append({"id": k, "unlockLevel": k, "quality": 1,
                     "consume": [c.ex(c.GOLD, 300 * k + 100 * i) for i in range(len(talents))],
                     "exchange": [c.ex(t, LOW_AMOUNT[t]) for t in talents]})
    for k in range(1, MASTERY_ROWS + 1):
        talent = high[k - 1]
        rows.append({"id": MASTERY_ROWS + k, "unlockLevel": k, "quality": 2,
                     "consume": [c.ex(c.TALENT, k)], "exchange": [c.ex(talent, HIGH_AMOUNT[talent])]})
    return rows


# ---- difficulty packages ------------------------------------------------------------------------

def difficulty_rows():
    rows = []
    for d in range(6):
        exchange = [c.ex(c.GOLD, 1000 * (d + 1)), c.ex(c.DIAMOND, 20 * (d + 1))]
        if d >= 3:
            exchange.append(c.ex(c.RANDOM_PIECES, 5 * d))
        if d == 5:
            exchange.append(c.ex(c.RANDOM_CHARACTER, 1))
        rows.append({"id": d + 1, "difficulty": d, "exchange": exchange})
    return rows


# ---- the store ----------------------------------------------------------------------------------

DIAMOND_T, MONTH_CARD, DAILY_PACK, GROWTH_GIFT, ZONE_PACK, HERO_PACK, NO_ADS = range(7)
AD, IAP, FOR_DIAMONDS = 0, 1, 2


def iap_rows():
    """Store offers in shop order. The second row must be a paid crystal pack: the crystals
    offer shown when crystals run short sells it."""
    rows = []

    def add(word, iap_type, price, items, diamond=0, gold=0, pieces=0, buy=IAP, extral=""):
        rows.append({"id": c.product(word), "iap_type": iap_type, "price": price, "extral": extral,
                     "items": items, "diamond": diamond, "gold": gold, "pieces": pieces,
                     "buyType": buy, "usetype": 0 if iap_type == DIAMOND_T else 1})

    add("diamond0", DIAMOND_T, "Free", [c.ex(c.DIAMOND, 30)], diamond=30, buy=AD)
    for i, (price, amount) in enumerate([("$0.99", 80), ("$4.99", 450), ("$9.99", 1000),
                                         ("$19.99", 2200), ("$49.99", 6000), ("$99.99", 13000)], start=1):
        add("diamond%d" % i, DIAMOND_T, price, [c.ex(c.DIAMOND, amount)], diamond=amount)
    add("monthcard", MONTH_CARD, "$4.99", [c.ex(c.DIAMOND, 500)], diamond=500)
    add("advancemonthcard", MONTH_CARD, "$14.99", [c.ex(c.DIAMOND, 1200)], diamond=1200)
    add("noadspack2", NO_ADS, "$2.99", [c.ex(c.character_reward(10022), 1)])
    add("dailypack", DAILY_PACK, "$0.99",
        [c.ex(c.DIAMOND, 60), c.ex(c.GOLD, 5000), c.ex(c.RANDOM_PIECES, 5)],
        diamond=60, gold=5000, pieces=5)
    add("growthgift", GROWTH_GIFT, "$9.99", [c.ex(c.DIAMOND, 1300)])
    add("advancegrowthgift", GROWTH_GIFT, "$19.99",
        [c.ex(c.DIAMOND, 2500), c.ex(c.RANDOM_CHARACTER, 3)])
    add("heropack0", HERO_PACK, "$4.99", [c.ex(c.character_reward(10005), 1), c.ex(c.GOLD, 20000)],
        gold=20000)
    add("heropack1", HERO_PACK, "$9.99",
        [c.ex(c.character_reward(10003), 1), c.ex(c.GOLD, 30000), c.ex(c.RANDOM_PIECES, 20),
         c.ex(c.DIAMOND, 300)], diamond=300, gold=30000, pieces=20)
    add("heropack2", HERO_PACK, "$19.99",
        [c.ex(c.character_reward(10007), 1), c.ex(c.character_reward(10008), 1),
         c.ex(c.character_reward(10009), 1), c.ex(c.RANDOM_PIECES, 40), c.ex(c.DIAMOND, 800)],
        diamond=800, pieces=40)
    add("johnpack", HERO_PACK, "$1.99", [c.ex(c.piece_reward(10004), 80), c.ex(c.GOLD, 10000)],
        gold=10000)
    # Zone packs, one per zone in zone order; their "pieces" are lottery keys.
    prices = ["$4.99", "$9.99", "$9.99", "$19.99", "$19.99"]
    for zone, price in zip(ZONES, prices):
        z = zone["id"]
        gold, diamond, keys = 10000 * z, 150 * z + 50, 2 + z
        add("zonepack%d" % z, ZONE_PACK, price,
            [c.ex(c.GOLD, gold), c.ex(c.DIAMOND, diamond), c.ex(c.LOTTERY_KEY, keys)],
            diamond=diamond, gold=gold, pieces=keys,
            extral="iap_danger_pack_1" if z == 1 else "danger_pack_%d" % z)
    return rows


def gold_iap_rows():
    """Gold for crystals; the first row is also free for an ad every 6 hours."""
    offers = [(10, 1000, AD), (30, 3500, FOR_DIAMONDS), (100, 12500, FOR_DIAMONDS),
              (300, 40000, FOR_DIAMONDS), (800, 120000, FOR_DIAMONDS)]
    return [{"id": i, "price": price, "gold": gold, "buyType": buy}
            for i, (price, gold, buy) in enumerate(offers, start=1)]


def _chest(rewardid, weight, low, high_exclusive):
    """A chest entry; a draw gives `low` up to `high_exclusive` - 1 units."""
    return {"rewardid": rewardid, "weight": weight, "mincount": low, "maxcount": high_exclusive}


def shop_chest_rows():
    gold_chest = [_chest(c.GOLD, 40, 1000, 3001), _chest(c.RANDOM_PIECES, 35, 2, 6),
                  _chest(c.POWER, 15, 5, 11), _chest(c.DIAMOND, 10, 10, 31)]
    # Weights of the crystal chest add up to 100: its contents panel shows them as percents.
    diamond_chest = [_chest(c.RANDOM_PIECES, 55, 5, 11), _chest(c.GOLD, 25, 3000, 8001),
                     _chest(c.DIAMOND, 10, 50, 151), _chest(c.RANDOM_CHARACTER, 10, 1, 1)]
    return [
        {"id": 101, "reward_infos": gold_chest, "open_times": 1, "cost_currency": c.GOLD, "price": 6000},
        {"id": 110, "reward_infos": gold_chest, "open_times": 10, "cost_currency": c.GOLD, "price": 54000},
        {"id": 201, "reward_infos": diamond_chest, "open_times": 1, "cost_currency": c.DIAMOND, "price": 120},
        {"id": 210, "reward_infos": diamond_chest, "open_times": 10, "cost_currency": c.DIAMOND, "price": 1080},
    ]


def diamond_gain_role_percent_rows():
    """Chance of a robot from the n-th single crystal chest since the last robot; the last
    row is certain, so the count never outgrows the table."""
    percents = [1, 1, 2, 2, 3, 3, 4, 5, 6, 7, 8, 10, 12, 15, 20, 25, 35, 50, 75, 100]
    return [{"id": n, "percent": p} for n, p in enumerate(percents, start=1)]


# ---- notices, fund, patrol, gifts, settings -------------------------------------------------------

RED_POINT_KEYS = [
    "main,challenge,top", "main,challenge,daily", "main,challenge,common", "main,first_charge",
    "main,sign_day", "main,partrol", "main,character", "main,talent", "main,shop", "main,fund",
    "main,seven_day", "main,zone_reward", "main,daily_piece",
]


def red_point_rows():
    return [{"id": i, "key_map": key} for i, key in enumerate(RED_POINT_KEYS, start=1)]


def fund_rows():
    """The growth fund from player level 3 (where it opens) to 15."""
    rows = []
    for i, level in enumerate(range(3, 16), start=1):
        free = [c.ex(c.GOLD, 3000), c.ex(c.RANDOM_PIECES, 5), c.ex(c.TALENT, 1)][i % 3]
        fund_2 = c.ex(c.RANDOM_CHARACTER, 1) if level % 5 == 0 else c.ex(c.DIAMOND, 250)
        rows.append({"id": i, "level": level, "free": [free], "fund_1": [c.ex(c.DIAMOND, 100)],
                     "fund_2": [fund_2]})
    return rows


MAX_PATROL_LEVEL = 100


def partrol_rows():
    """Patrol income per hour for player levels 0 to 100 (row id = level + 1)."""
    return [{"id": level + 1, "gold": 300 + 60 * level, "exper": 100 + 20 * level,
             "piece": 1 + level // 5, "diamond": 5 + level // 4}
            for level in range(MAX_PATROL_LEVEL + 1)]


FIRST_PURCHASE_GIFT = 1001


def gift_rows():
    # The robot Brass is shown first; collecting the gift gives it (or 30 of its pieces).
    return [{"id": FIRST_PURCHASE_GIFT, "name": "GIFT_FIRST_PURCHASE",
             "rewardinfos": [c.ex(c.character_reward(10013), 1), c.ex(c.DIAMOND, 300),
                             c.ex(c.GOLD, 10000)]}]


def global_rows():
    return [{"TestMode": False, "DefaultDiamond": 200}]
