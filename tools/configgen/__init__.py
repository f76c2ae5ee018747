"""Builds the game's configuration tables (res/assets/configs/*.json) from the content below."""
