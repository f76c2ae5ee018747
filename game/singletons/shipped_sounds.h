#pragma once

#include <string_view>

namespace game::shipped_sounds {

// The interface's one-shot sounds, played through SoundManager.
inline constexpr std::string_view BUTTON_PRESS = "res://ui/sounds/button_press.wav";
inline constexpr std::string_view BUTTON_FOCUS = "res://ui/sounds/button_focus.wav";
inline constexpr std::string_view PANEL_OPEN = "res://ui/sounds/panel_open.wav";
inline constexpr std::string_view PANEL_CLOSE = "res://ui/sounds/panel_close.wav";
inline constexpr std::string_view REWARD = "res://ui/sounds/reward.wav";
inline constexpr std::string_view ERROR_BUZZ = "res://ui/sounds/error.wav";
inline constexpr std::string_view COIN_PICKUP = "res://ui/sounds/coin_pickup.wav";
inline constexpr std::string_view LEVEL_UP = "res://ui/sounds/level_up.wav";

// The run's: a scrap bolt picked up (and its softer alternative, played 5 dB quieter), the
// warning of an elite, the ticks of a wave's last seconds, a wave cleared, a run won and lost.
inline constexpr std::string_view GOLD_PICKUP = "res://sounds/gold_pickup.wav";
inline constexpr std::string_view GOLD_PICKUP_ALT = "res://sounds/gold_pickup_alt.wav";
inline constexpr std::string_view INVADE_NOTIFY = "res://sounds/invade_notify.wav";
inline constexpr std::string_view WAVE_TICK = "res://sounds/wave_tick.wav";
inline constexpr std::string_view END_WAVE = "res://sounds/end_wave.wav";
inline constexpr std::string_view RUN_WON = "res://sounds/run_won.wav";
inline constexpr std::string_view RUN_LOST = "res://sounds/run_lost.wav";

// The units': a hit, a critical hit, a dodge, a burning tick; a birth's mark appearing and its
// unit arriving.
inline constexpr std::string_view UNIT_HURT = "res://sounds/units/hurt.wav";
inline constexpr std::string_view UNIT_CRIT = "res://sounds/units/crit.wav";
inline constexpr std::string_view UNIT_DODGE = "res://sounds/units/dodge.wav";
inline constexpr std::string_view UNIT_BURN = "res://sounds/units/burn.wav";
inline constexpr std::string_view BIRTH_BEGIN = "res://sounds/units/birth_begin.wav";
inline constexpr std::string_view BIRTH_END = "res://sounds/units/birth_end.wav";
// The burst of a player's explosion.
inline constexpr std::string_view EXPLOSION = "res://sounds/weapons/boom.wav";

// The player's: regenerating, its two footsteps, the watching eyes firing.
inline constexpr std::string_view PLAYER_REGEN = "res://sounds/player/regen.wav";
inline constexpr std::string_view PLAYER_STEP = "res://sounds/player/step.wav";
inline constexpr std::string_view PLAYER_STEP_ALT = "res://sounds/player/step_alt.wav";
inline constexpr std::string_view PLAYER_ALIEN_EYES = "res://sounds/player/alien_eyes.wav";

inline constexpr std::string_view ALL[] = {
    BUTTON_PRESS,  BUTTON_FOCUS,    PANEL_OPEN,        PANEL_CLOSE, REWARD,
    ERROR_BUZZ,    COIN_PICKUP,     LEVEL_UP,          GOLD_PICKUP, GOLD_PICKUP_ALT,
    INVADE_NOTIFY, WAVE_TICK,       END_WAVE,          UNIT_HURT,   UNIT_CRIT,
    UNIT_DODGE,    UNIT_BURN,       BIRTH_BEGIN,       BIRTH_END,   PLAYER_REGEN,
    PLAYER_STEP,   PLAYER_STEP_ALT, PLAYER_ALIEN_EYES, EXPLOSION,   RUN_WON,
    RUN_LOST};

}  // namespace game::shipped_sounds
