"""Zones with their waves, spawn groups and unit entries; zone chests; the gold rush's picks."""

from . import common as c

NORMAL, GOLD_CHALLENGE, LOCKED = 0, 1, 2
ENEMY, NEUTRAL, BOSS = 1, 2, 4
TREE = 100          # the scrap tree's scene: entities/units/enemies/100/
WAVES = 20
GOLD_RUSH_WAVES = 10

# Numbers of each enemy kind at wave 1 of the first zone: health, health per wave, speed,
# speed spread, damage, damage per wave, materials dropped, armour, armour per wave,
# consumable chance, item box chance.
KINDS = {
    1: (4, 2.0, 240, 30, 1, 0.6, 1, 0, 0.0, 0.01, 0.01),      # Nibbler: the plain chaser
    13: (3, 1.5, 320, 50, 1, 0.5, 1, 0, 0.0, 0.01, 0.01),     # Skitter: fast and frail
    5: (6, 2.5, 200, 30, 1, 0.7, 1, 0, 0.0, 0.01, 0.01),      # Revver: speeds up until it hits
    25: (12, 5.0, 150, 20, 2, 0.8, 2, 1, 0.1, 0.02, 0.02),    # Lugnut: slow and plated
    8: (8, 3.0, 180, 30, 1, 0.6, 1, 0, 0.0, 0.01, 0.01),      # Spitter: spits back when hurt
    9: (5, 2.0, 260, 40, 2, 1.0, 1, 0, 0.0, 0.01, 0.01),      # Fuse: a walking timer
    16: (10, 4.0, 200, 30, 1, 0.7, 2, 0, 0.0, 0.02, 0.02),    # Splitter: bursts into three
    12: (10, 3.5, 190, 30, 1, 0.5, 2, 0, 0.0, 0.02, 0.02),    # Medic: patches up its friends
    20: (9, 3.5, 170, 20, 2, 0.8, 2, 0, 0.0, 0.02, 0.02),     # Double Tap: fires twice
    7: (14, 4.0, 160, 20, 1, 0.6, 2, 1, 0.1, 0.02, 0.02),     # Booster: pumps up a neighbour
    23: (12, 4.0, 140, 20, 1, 0.5, 2, 0, 0.0, 0.02, 0.02),    # Hatcher: lays pests and pops
    26: (150, 30.0, 280, 20, 4, 1.2, 10, 2, 0.2, 0.5, 0.5),   # Charger: the elite rammer
    TREE: (20, 4.0, 0, 0, 0, 0.0, 3, 0, 0.0, 0.5, 0.05),      # scrap tree, a neutral
}

# The bosses, same columns without the drop chances (a boss always drops an item box).
BOSSES = {
    10: (1500, 60.0, 200, 0, 5, 1.0, 50, 3, 0.2),     # Grinder
    11: (2400, 90.0, 220, 0, 6, 1.0, 60, 4, 0.2),     # Scrapjaw
    22: (3500, 120.0, 210, 0, 7, 1.2, 70, 5, 0.3),    # Sludge King
    27: (5000, 160.0, 240, 0, 8, 1.3, 80, 6, 0.3),    # Compactor
    28: (6500, 200.0, 230, 0, 9, 1.5, 100, 8, 0.4),   # Furnace Heart
}

HEALTH_SCALE = {1: 1.0, 2: 1.35, 3: 1.75, 4: 2.2, 5: 2.7}
DAMAGE_SCALE = {1: 1.0, 2: 1.15, 3: 1.3, 4: 1.45, 5: 1.6}
PACKS = [(1, 2), (2, 3), (3, 5), (4, 7)]     # units per spawn, by pack size
SLOW_KINDS = {25, 7, 23, 12}                 # these come in small packs only

# Each zone brings its swarm kind, extra kinds from a given wave on, its elites and its bosses.
ZONES = [
    dict(id=1, name="scrap_yard", drop_rate=1.0, tier=1, swarm=1,
         extras=[(13, 4)], elites=[], bosses=[10]),
    dict(id=2, name="tire_mountain", drop_rate=0.95, tier=2, swarm=1,
         extras=[(13, 1), (5, 3), (25, 7)], elites=[25], bosses=[11]),
    dict(id=3, name="oil_swamp", drop_rate=0.9, tier=3, swarm=13,
         extras=[(5, 1), (25, 2), (8, 3), (9, 6), (16, 10)], elites=[16, 8], bosses=[22]),
    dict(id=4, name="crusher_row", drop_rate=0.85, tier=4, swarm=5,
         extras=[(13, 1), (25, 1), (8, 1), (16, 2), (12, 3), (20, 6), (7, 10)],
         elites=[20, 7], bosses=[27]),
    dict(id=5, name="furnace_pit", drop_rate=0.8, tier=5, swarm=13,
         extras=[(9, 1), (25, 1), (8, 1), (16, 1), (12, 2), (20, 2), (23, 3), (7, 4)],
         elites=[26], bosses=[28, 22]),
]
LOCKED_ZONE = dict(id=6, name="signal_tower", drop_rate=0.75)
# The gold rush: short, dense and rich (its enemies drop twice the materials).
GOLD_RUSH = dict(id=999, name="gold_rush", drop_rate=1.0, tier=2, swarm=1,
                 extras=[(13, 1), (5, 2), (25, 4), (8, 6)], elites=[], bosses=[11])


def _n(value):
    """Whole numbers as ints, others rounded to two places, so the JSON reads cleanly."""
    value = round(value, 2)
    return int(value) if value == int(value) else value


class ZoneBuilder:
    def __init__(self):
        self.units = {}
        self.groups = []

    # ---- unit entries ----------------------------------------------------------------------

    def _unit(self, uid, kind, unit_type, pack, stats, spread=0):
        if uid in self.units:
            return uid
        health, health_inc, speed, speed_rand, damage, damage_inc, value, armor, armor_inc, \
            consumable, item_box = stats
        low, high = pack
        self.units[uid] = {
            "id": uid, "type": unit_type, "unit_space": str(kind),
            "min_number": low, "max_number": high, "space_chance": 1.0,
            "health": _n(health), "health_increase_each_wave": _n(health_inc),
            "speed": _n(speed), "speed_randomization": speed_rand,
            "damage": _n(damage), "damage_increase_each_wave": _n(damage_inc),
            "attack_cd": -1, "value": value, "gold_spread": spread, "can_drop_consumables": 1,
            "base_drop_chance": consumable, "item_drop_chance": item_box,
            "armor": armor, "armor_increase_each_wave": _n(armor_inc),
        }
        return uid

    def enemy(self, zone, kind, pack_size):
        h, hi, sp, sr, d, di, val, ar, ari, cons, box = KINDS[kind]
        t = zone["tier"]
        hs, ds = HEALTH_SCALE[t], DAMAGE_SCALE[t]
        value = val * (2 if zone["id"] == GOLD_RUSH["id"] else 1)
        stats = (round(h * hs), hi * hs, sp + 5 * (t - 1), sr, max(1, round(d * ds)), di * ds,
                 value, ar + (t - 1) // 2 if ar else 0, ari, cons, box)
        uid = zone["id"] * 10000 + kind * 10 + pack_size
        return self._unit(uid, kind, ENEMY, PACKS[pack_size], stats)

    def tree(self, zone, pack_size):
        h, hi, _, _, _, _, val, _, _, cons, box = KINDS[TREE]
        hs = HEALTH_SCALE[zone["tier"]]
        stats = (round(h * hs), hi * hs, 0, 0, 0, 0, val, 0, 0.0, cons, box)
        uid = zone["id"] * 10000 + TREE * 10 + pack_size
        return self._unit(uid, TREE, NEUTRAL, PACKS[pack_size], stats, spread=10)

    def elite(self, zone, kind):
        h, hi, sp, sr, d, di, _, ar, ari, _, _ = KINDS[kind]
        t = zone["tier"]
        hs, ds = HEALTH_SCALE[t], DAMAGE_SCALE[t]
        if kind == 26:      # a born elite
            stats = (round(h * hs), hi * hs, sp, sr, round(d * ds), di * ds, 10, ar, ari, 0.3, 0.5)
        else:               # a grown-up version of a plain kind
            stats = (round(h * 15 * hs), hi * 6 * hs, round(sp * 1.1), sr, round(d * 2 * ds),
                     di * 1.5 * ds, 10, ar + 2, ari + 0.2, 0.3, 0.5)
        uid = zone["id"] * 10000 + kind * 10 + 5
        return self._unit(uid, kind, ENEMY, (1, 1), stats, spread=20)

    def boss(self, zone, kind, second):
        h, hi, sp, sr, d, di, val, ar, ari = BOSSES[kind]
        grow = 1.4 if second else 1.0      # a second boss comes from an earlier zone: toughen it
        stats = (round(h * grow), hi * grow, sp, sr, round(d * (1.2 if second else 1.0)), di,
                 val, ar, ari, 0.5, 1.0)
        uid = zone["id"] * 10000 + kind * 10 + 8
        return self._unit(uid, kind, BOSS, (1, 1), stats, spread=60)

    # ---- spawn groups ----------------------------------------------------------------------

    def group(self, gid, units, timing, repeating=0, interval=3.0, reduce=0.0, min_interval=1.0,
              area=-1, edge=False, dist=0, boss=False, elite=False, neutral=False):
        self.groups.append({
            "id": gid, "spawn_chance": 1.0, "spawn_timing": _n(timing), "repeating": repeating,
            "repeating_interval": _n(interval), "reduce_repeating_interval": _n(reduce),
            "min_repeating_interval": _n(min_interval), "area": area,
            "spawn_edge_of_map": edge, "spawn_dist_away_from_edges": dist,
            "wave_units_data": units, "is_boss": boss, "is_elite": elite, "is_neutral": neutral,
            "min_difficulty": 0,
        })
        return gid

    def wave(self, zone, w, waves):
        """The spawn groups of wave w: a swarm all wave long, the zone's extra kinds in
        clumps, now and then a rush from the edges, trees, elites, and the bosses last."""
        t = zone["tier"]
        gold_rush = zone["id"] == GOLD_RUSH["id"]
        last = w == waves
        ids = []
        gid = lambda k: zone["id"] * 100000 + w * 100 + k  # noqa: E731
        if gold_rush:
            duration = 60 if last else 30
            cap = 120
        else:
            duration = 90 if last else min(20 + 4 * (w - 1), 60)
            cap = min(150, 50 + 4 * w + 12 * (t - 1))

        if gold_rush:
            pack, interval = min(3, 1 + w // 4), max(1.5, 3.0 - 0.1 * w)
        else:
            pack = min(3, w // 5 + (t - 1) // 2)
            interval = max(1.6, 4.0 - 0.08 * w - 0.25 * (t - 1))
        swarm = self.enemy(zone, zone["swarm"], pack)
        ids.append(self.group(gid(1), [swarm], 0, 999, interval, 0.05, 1.2, dist=100))

        available = [kind for kind, intro in zone["extras"] if intro <= w]
        slots = (1 if w < 5 else 2 if w < 10 else 3) + (1 if t >= 4 else 0)
        if last:
            slots = min(slots, 2)
        slots = min(slots, len(available))
        if slots:
            newest, others = available[-1], available[:-1]
            chosen = [newest] + [others[(w + i) % len(others)] for i in range(slots - 1)]
            for i, kind in enumerate(chosen):
                size = min(2, w // 8 + (t - 1) // 3)
                if kind in SLOW_KINDS:
                    size = min(size, 1)
                unit = self.enemy(zone, kind, size)
                ids.append(self.group(gid(2 + i), [unit], 4 + 5 * i, 999,
                                      max(3.0, 8.0 - 0.15 * w - 0.3 * (t - 1)), 0.1, 2.5,
                                      area=300, dist=100))

        if not last and w % 5 == 3:
            kinds_now = {zone["swarm"]} | set(available)
            fast = 13 if 13 in kinds_now else zone["swarm"]
            ids.append(self.group(gid(10), [self.enemy(zone, fast, 2)], duration // 2, 2, 4.0,
                                  0.0, 4.0, edge=True))
        if not last and w % 3 == 1:
            trees = self.tree(zone, 1 if t >= 3 else 0)
            ids.append(self.group(gid(11), [trees], 2, 1, 25.0, 0.0, 25.0, dist=150,
                                  neutral=True))
        if zone["elites"] and not last and (w in (10, 15) or (t >= 4 and w == 18)):
            elites = [self.elite(zone, kind) for kind in zone["elites"]]
            ids.append(self.group(gid(12), elites, 10, area=200, dist=200, elite=True))
        if last:
            for i, kind in enumerate(zone["bosses"]):
                ids.append(self.group(gid(20 + i), [self.boss(zone, kind, i > 0)], 0, dist=300,
                                      boss=True))
        return {"wave_index": w, "wave_duration": duration, "max_enemies": cap, "groups": ids}


def build():
    """Zone rows, group rows and unit rows."""
    builder = ZoneBuilder()
    zones = []
    for zone in ZONES:
        waves = [builder.wave(zone, w, WAVES) for w in range(1, WAVES + 1)]
        zones.append({"id": zone["id"], "type": NORMAL, "drop_rate": zone["drop_rate"],
                      "map_enemies": zone["name"], "map_name": zone["name"], "waves": waves})
    # The coming zone: shown locked on the zone road, never played.
    zones.append({"id": LOCKED_ZONE["id"], "type": LOCKED, "drop_rate": LOCKED_ZONE["drop_rate"],
                  "map_enemies": LOCKED_ZONE["name"], "map_name": LOCKED_ZONE["name"], "waves": []})
    rush = [builder.wave(GOLD_RUSH, w, GOLD_RUSH_WAVES) for w in range(1, GOLD_RUSH_WAVES + 1)]
    zones.append({"id": GOLD_RUSH["id"], "type": GOLD_CHALLENGE, "drop_rate": GOLD_RUSH["drop_rate"],
                  "map_enemies": GOLD_RUSH["name"], "map_name": GOLD_RUSH["name"], "waves": rush})
    units = [builder.units[uid] for uid in sorted(builder.units)]
    return zones, builder.groups, units


def zone_reward_rows():
    """Four chests a zone: for reaching waves 5, 10 and 15, and for winning it."""
    rows = []
    total = 0
    for zone in ZONES:
        z = zone["id"]
        chests = [
            (5, [c.ex(c.GOLD, 800 * z), c.ex(c.RANDOM_PIECES, 3 + z)]),
            (10, [c.ex(c.GOLD, 1500 * z), c.ex(c.DIAMOND, 20 + 10 * z)]),
            (15, [c.ex(c.DIAMOND, 40 + 20 * z), c.ex(c.POWER, 10), c.ex(c.TALENT, z)]),
            (WAVES, [c.ex(c.DIAMOND, 100 * z), c.ex(c.LOTTERY_KEY, z),
                     c.ex(c.RANDOM_PIECES, 10 * z)] + ([c.ex(c.RANDOM_CHARACTER, 1)] if z == 5 else [])),
        ]
        rewards = []
        for index, (wave, exchanges) in enumerate(chests, start=1):
            total += 1
            rewards.append({"total_index": total, "index": index, "is_last_wave": wave == WAVES,
                            "wave": wave, "rewards": exchanges})
        rows.append({"id": z, "rewards": rewards})
    return rows


def challenge_tier_rows():
    """Tier weights (common, uncommon, rare, legendary) of the gold rush's ten start picks,
    numbered 10 to 19; later picks lean rarer."""
    return [{"id": 10 + p, "weights": [max(0, 60 - 6 * p), 30, 10 + 3 * p, 3 * p]}
            for p in range(10)]
