#pragma once

#include <cstdint>
#include <string>

#include "engine/core/task.h"
#include "engine/ui/control.h"
#include "game/UINew/game_end/game_end_rewards.h"

namespace game {

class GameEndAnimation;
struct PlayerInfo;

// The end-of-run scene "GameEnd" (MenuData's `game_end_scene`). As it enters the tree it
// counts the ended run, reports it to the meta game (the role-pack trigger, analytics, the
// zone progress) and works out what the run earned; it shows that on the layout of the run's
// mode with its entry animation. Nothing is granted before a claim: Claim grants it once (after
// the interstitial's turn), the triple claim three times once its rewarded ad has paid. Either
// way the grants save themselves and the screen fades back to the title screen and clears the
// run. A second claim, or an ad result after a claim, grants nothing.
class GameEnd : public engine::Control {
public:
    static constexpr const char* PATH = "UINew/game_end/game_end";
    static constexpr int64_t TRIPLE = 3;
    // From this many ended runs on the triple claim is offered.
    static constexpr int64_t TRIPLE_MIN_GAME_END_COUNT = 2;
    // A lost run beyond this wave (or any loss once a second zone is open) asks the title
    // screen for the properties guide.
    static constexpr int64_t PROPERTIES_GUIDE_WAVE = 6;
    static constexpr const char* ROLE_PACK_CHARACTER = "character_ranger";
    static constexpr const char* ROLE_PACK_4_TRIGGER_DAY = "role_pack_4_trigger_day";
    static constexpr const char* ROLE_PACK_4_TRIGGER_COUNT = "role_pack_4_trigger_count";
    static constexpr int64_t ROLE_PACK_4_TRIGGERS = 2;

    GameEnd();

    int64_t _current_zone_id = 0;
    const PlayerInfo* player_data = nullptr;
    int64_t _exper = 0;
    int64_t _gold_drop = 0;
    int64_t _diamond_drop = 0;
    int64_t _talent_drop = 0;

    // The claim buttons' handlers.
    void _onClickClaim();
    void _onclickClaimX3();

    GameEndAnimation* normal_layout() const { return normal_; }
    GameEndAnimation* gold_challenge_layout() const { return gold_challenge_; }
    // The layout of the run's mode.
    GameEndAnimation* layout() const;
    bool claimed() const { return claimed_; }

protected:
    void _ready() override;

private:
    void trigger_role_pack();
    // The zone's chests the run earned and, on a win, the unlock of the next zone with its
    // challenge and seven-day counts.
    void report_zone_progress(bool won, int64_t completed_waves);
    int64_t max_unlocked_zone_id() const;
    void show_rewards(const GameEndRewards& rewards);
    void on_ad_event(const std::string& place, bool given);
    void grant(int64_t multi);
    engine::Task<> leave();

    GameEndAnimation* normal_ = nullptr;
    GameEndAnimation* gold_challenge_ = nullptr;
    bool claimed_ = false;
    bool run_won_ = false;
    bool gold_challenge_run_ = false;
};

}  // namespace game
