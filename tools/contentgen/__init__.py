"""The game's content resources: characters, upgrades, consumables, difficulties, stats, tiers,
backgrounds, their pictures, the catalogue lists and the translation table."""
