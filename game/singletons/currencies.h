#pragma once

#include <cstdint>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/core/variant.h"

namespace game {

class PlayerData;

// The player's currencies (gold, diamonds and talent points of the player record), the currency
// shop's daily free diamonds and gold by rewarded ad, and the player's experience and level.
//
// A gain is saved as it is made, so that closing the game cannot lose it; a spend is saved by its
// caller with what it bought. Gold and diamonds: a spend (a negative `num`, not checked: callers
// check first) is announced at once, a gain by its fly-in when `play_anim`, else not at all.
// Spent diamonds count toward the challenge "DIAMOND", gained ones toward the seven-day
// "DIAMOND_2"; gained gold toward the challenge and the seven-day "GOLD".
class Currencies : public engine::Node {
public:
    static constexpr int64_t REWARD_ID_GOLD = 10000;
    static constexpr int64_t REWARD_ID_DIAMOND = 11000;
    // What each player level gained brings.
    static constexpr int64_t LEVEL_UP_DIAMOND = 20;
    static constexpr int64_t LEVEL_UP_POWER = 5;
    // Free diamonds by rewarded ad a day, and free gold by ad counted for the gold offer.
    static constexpr int64_t MAX_DIAMOND_AD_COUNT = 3;
    static constexpr int64_t MAX_GOLD_AD_COUNT = 1;

    Currencies() : engine::Node("Currencies") {}

    void add_diamond(int64_t num, bool play_anim = true);
    void add_gold(int64_t num, bool play_anim = true);
    // True when the player holds `num`, spending it only with `is_sub_db`; else false with the
    // "DIAMOND_NOT_ENOUGH" (or "GOLD_NOT_ENOUGH") toast unless `is_not_tip`.
    bool try_sub_diamond(int64_t num, bool is_sub_db, bool is_not_tip = false);
    bool try_sub_gold(int64_t num, bool is_sub_db, bool is_not_tip = false);
    // Gains and spends alike are announced by `talent_changed_event`.
    void add_talent(int64_t num);
    // Gold (10000) and diamonds (11000) by reward id: true; any other id changes nothing.
    bool add_currency_by_reward_id(int64_t id, int64_t num, bool play_anim = true);
    bool sub_currency_by_reward_id(int64_t id, int64_t num, bool is_sub_db = true,
                                   bool is_not_tip = false);

    // ---- the currency shop's ad counters (currencies_ad_counters.cpp)
    // The free diamonds by ad left today.
    int64_t get_diamond_ad_count() const;
    bool can_get_diamond_by_ad() const;
    // One more free diamond ad used today: saves and recomputes the shop's red point.
    void set_diamond_ad();
    // 1 minus the free gold ads ever taken; only the gold offer's display reads it.
    int64_t get_gold_ad_count() const;
    void set_gold_ad_count();  // saves
    // The currency shop's red point: 1 while free gold by ad, free diamonds by ad or the free ad
    // chest is there, else 0.
    void check_main_shop_redpoint();

    // ---- experience and the player level
    // A finished run's experience: 1000 + 100 a difficulty, half of it for a lost run.
    static int64_t get_game_completed_for_exp(bool is_success, int64_t diffculty);
    // The experience that leaves a level: 500 at level 0, then 1800 x 1.3 to the level's power.
    static double get_level_exper(int64_t level);
    // Adds experience and raises the level while it reaches the next threshold (no cap); each
    // level gained brings LEVEL_UP_POWER power and LEVEL_UP_DIAMOND diamonds unannounced, which
    // the level-up popup "player_level_up" flies in level by level. Level 1 unlocks the talent
    // modules, level 3 the growth fund. Keeps the level-up for the top bar, counts the levels
    // gained ("PLAYER_LEVEL" challenge, daily task and seven-day), emits `player_levelUp_event`,
    // then flies the experience in (with `play_anim` and a gain) and emits `player_exper_event`;
    // saves.
    void add_exper(int64_t num, bool play_anim = true);
    // The last level-up for the top bar's level animation: "start_exp", "final_exp",
    // "start_level", "final_level"; empty when none waits.
    void set_levelup_info(int64_t start_exp, int64_t final_exp, int64_t start_level,
                          int64_t final_level);
    const engine::Dictionary& get_levelup_info() const { return level_up_info_; }
    void clear_levelup_info() { level_up_info_ = {}; }

    engine::Signal<int64_t> diamond_changed_event;
    engine::Signal<int64_t> gold_changed_event;
    engine::Signal<int64_t> talent_changed_event;
    engine::Signal<int64_t> player_exper_event;    // experience added
    engine::Signal<int64_t> player_levelUp_event;  // the new level

private:
    PlayerData* players() const;
    void save_player() const;
    // Gold and diamonds changed with their counters and announcements, unsaved.
    void change_diamond(int64_t num, bool play_anim);
    void change_gold(int64_t num, bool play_anim);
    // Starts the fly-in of a reward animation index, which announces `num` when it lands.
    void fly_in(int64_t index, int64_t num);
    void open_level_up_popup(int64_t level_count, int64_t target_level);

    engine::Dictionary level_up_info_;
};

}  // namespace game
