/*
 * Settles an ended run and leads back to the title screen. `_ready` copies the run's result,
 * updates the counts and zone progress, computes the rewards and starts the entry animation of one
 * of two layouts. The amounts then wait in members until a claim button or a rewarded ad's result
 * reaches `grant`. `claimed_` closes every path to a second grant, and `grant` starts `leave`,
 * which fades out, resets the run data and changes the scene.
 */
#include "game/UINew/game_end/game_end.h"

#include "engine/engine.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "game/UINew/game_end/game_end_animation.h"
#include "game/UINew/game_end/game_end_reward.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/analysis_manager.h"
#include "game/singletons/app.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/characters.h"
#include "game/singletons/currencies.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/data/player_info.h"
#include "game/singletons/fade_cover.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/role_packs.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/seven_day_manager.h"
#include "game/singletons/store_products.h"
#include "game/singletons/text.h"
#include "game/singletons/ui.h"
#include "game/singletons/zone_progress.h"
#include "game/ui/menus/global/my_menu_button.h"

namespace game {

GameEnd::GameEnd() : engine::Control("GameEnd") {
    set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    auto* backdrop = add_new<engine::ColorRect>("Background", panel_look::OUTLINE);
    backdrop->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    normal_ = add_child(std::make_unique<GameEndAnimation>("Normal", true));
    gold_challenge_ = add_child(std::make_unique<GameEndAnimation>("GoldChallenge", false));
    // Both layouts share the handlers, which read only this object's state, so it doesn't matter
    // which layout was clicked.
    for (GameEndAnimation* layout : {normal_, gold_challenge_}) {
        layout->claim_button()->pressed.connect(this, &GameEnd::_onClickClaim);
        layout->x3_button()->pressed.connect(this, &GameEnd::_onclickClaimX3);
    }
}

GameEndAnimation* GameEnd::layout() const {
    return gold_challenge_run_ ? gold_challenge_ : normal_;
}

void GameEnd::_ready() {
    auto* zones = service<ZoneProgress>(*this);
    auto* run = service<RunData>(*this);
    auto* players = service<PlayerData>(*this);
    // Without these three services nothing is counted or shown. `report_zone_progress` relies on
    // this check, as it uses the zone service without testing it.
    if (!zones || !run || !players) return;
    PlayerInfo& player = players->getPlayer();
    player_data = &player;
    run_won_ = run->run_won;
    gold_challenge_run_ = run->is_gold_challenge;

    // Counted before the rewards and the triple button are worked out, so both see this run
    // included: the player's second ended run already reaches `TRIPLE_MIN_GAME_END_COUNT`.
    ++player.game_end_count;
    players->save();
    // The wave a run is lost on was not completed, so losing on wave 5 records 4. A win records
    // the pass flag instead, and a gold challenge leaves the zone's record alone.
    if (!gold_challenge_run_)
        zones->set_zone_max_wave(run_won_ ? ZoneProgress::PASS_WAVE_FLAG : run->current_wave - 1);
    trigger_role_pack();
    if (auto* ads = service<AdManager>(*this)) ads->ad_event.connect(this, &GameEnd::on_ad_event);
    // Cleared before `report_zone_progress`, which sets it only when this run opens a new zone;
    // otherwise an earlier run's unlock would still be there.
    zones->unlocked_zone_id = -1;
    _current_zone_id = zones->get_current_zone_id();
    if (auto* analytics = service<AnalysisManager>(*this))
        analytics->game_end(_current_zone_id, run_won_, run->current_wave, run->kill_enemies);
    if (!gold_challenge_run_) report_zone_progress(run_won_, run->current_wave - 1);

    GameEndRun ended;
    ended.won = run_won_;
    ended.gold_challenge = gold_challenge_run_;
    ended.gold_coin_drop = run->gold_coin_drop;
    ended.diamond_drop = run->diamond_drop;
    ended.level_completed_reward = run->get_stat("level_completed_reward");
    ended.difficulty = run->get_current_difficulty();
    ended.game_end_count = player.game_end_count;
    ended.player_level = player.level;
    // Sets the reward members that `show_animation` is given below, so it has to come first.
    show_rewards(compute_game_end_rewards(ended));

    normal_->set_visible(!gold_challenge_run_);
    gold_challenge_->set_visible(gold_challenge_run_);
    layout()->show_animation(_exper, _talent_drop,
                             {run->gold_coin_drop > 0, run->diamond_drop > 0});
    layout()->x3_button()->set_visible(player.game_end_count >= TRIPLE_MIN_GAME_END_COUNT);
}

// Counts a lost run towards opening the window of role pack 4. It goes on only if the role pack's
// own start time is set, the pack is not bought and the run was played with `ROLE_PACK_CHARACTER`.
// Once the window has started, runs are still recorded but can't start it again.
void GameEnd::trigger_role_pack() {
    auto* role_packs = service<RolePacks>(*this);
    auto* other = service<OtherData>(*this);
    const auto* run = service<RunData>(*this);
    if (!role_packs || !other || !run || run->run_won) return;
    const bool window_started = role_packs->get_role_pack_4_start_time() != 0;
    // A started window that has no show time yet is left as it is.
    if (window_started && role_packs->get_role_pack_4_last_show_time() == 0) return;
    AchievementInfo& packs = other->get_RolePackInfo();
    const bool bought = packs.get_stat_event(store_product_id("johnpack")) == 1;
    const bool ranger =
        run->current_character && run->current_character->my_id == ROLE_PACK_CHARACTER;
    if (role_packs->get_role_pack_start_time() == 0 || bought || !ranger) return;
    const bool first_trigger = !window_started;
    const int64_t launches = other->get_StatisticsInfo().today_login_count;
    // The trigger count belongs to one value of the login count. With 3 stored and 4 now, 4 is
    // stored and the count restarts at 0; with 4 stored the count carries on.
    if (first_trigger && packs.get_stat_event(ROLE_PACK_4_TRIGGER_DAY) < launches) {
        packs.set_stat_event(ROLE_PACK_4_TRIGGER_DAY, launches, true);
        packs.set_stat_event(ROLE_PACK_4_TRIGGER_COUNT, 0, true);
    }
    packs.set_persist_event(ROLE_PACK_4_TRIGGER_COUNT, 1);
    other->save();
    // Read after the event above was recorded, so this run counts towards the
    // `ROLE_PACK_4_TRIGGERS` needed.
    if (first_trigger && packs.get_stat_event(ROLE_PACK_4_TRIGGER_COUNT) >= ROLE_PACK_4_TRIGGERS) {
        role_packs->set_role_pack_4_start();
        role_packs->set_role_pack_4_last_show_time();
    }
}

void GameEnd::report_zone_progress(bool won, int64_t completed_waves) {
    auto* zones = service<ZoneProgress>(*this);
    // Runs for losses too, since chests depend on the completed waves; everything after it is for
    // wins.
    zones->unlock_zone_reward(_current_zone_id, won, completed_waves);
    // The last zone has no next one to open.
    if (!won || _current_zone_id >= zones->game_max_zone_id) return;
    const int64_t next_zone = _current_zone_id + 1;
    // The unlock call decides whether the zone is new for the character. If it says no, the events
    // below are not sent, so winning the same zone again doesn't count twice.
    if (!zones->unlock_current_character_max_zone(next_zone)) return;
    zones->unlocked_zone_id = next_zone;
    const auto* run = service<RunData>(*this);
    const auto* characters = service<Characters>(*this);
    // Falls back to index 0 when the run has no character or the character service is absent.
    const int64_t character_index =
        run && run->current_character && characters
            ? characters->get_character_index_by_myId(run->current_character->my_id)
            : 0;
    if (auto* challenges = service<ChallengeManager>(*this)) {
        challenges->trigger_challenge_event(
            "CHARACTER" + std::to_string(character_index) + "_PASS_DIFFICULTY", 1);
        challenges->trigger_pass_difficulty(character_index, next_zone);
    }
    if (auto* seven_days = service<SevenDayManager>(*this))
        seven_days->trigger_task_event2("CHARACTER_PASS_DIFFICULTY", next_zone);
}

int64_t GameEnd::max_unlocked_zone_id() const {
    const auto* zones = service<ZoneProgress>(*this);
    return zones ? zones->get_max_unlocked_zoned_id() : 1;
}

// Stores the amounts for `grant` before showing them, so what is claimed comes from the same
// numbers as the labels.
void GameEnd::show_rewards(const GameEndRewards& rewards) {
    _exper = rewards.exper;
    _gold_drop = rewards.gold;
    _diamond_drop = rewards.diamond;
    _talent_drop = rewards.talent;
    const auto* run = service<RunData>(*this);
    const Text* text = service<Text>(*this);
    GameEndAnimation* shown = layout();
    shown->title()->set_text(tr(run_won_ ? "RUN_WON" : "RUN_LOST"));
    // A gold challenge belongs to no zone of the progress, so it shows 0.
    const std::string zone = std::to_string(gold_challenge_run_ ? 0 : _current_zone_id);
    shown->zone_label()->set_text(text ? text->text("GAME_END_CHAPTER", {zone}) : zone);
    shown->wave_label()->set_text("Wave: " + std::to_string(run ? run->current_wave : 0));
    shown->kill_label()->set_text("Kills: " + std::to_string(run ? run->kill_enemies : 0));
    if (run_won_) {
        shown->reward()->show_game_won(_gold_drop, _diamond_drop, _exper, 0);
    } else {
        shown->reward()->show_game_lost(_gold_drop, _diamond_drop, _exper);
    }
}

void GameEnd::_onClickClaim() {
    if (claimed_) return;
    // The grant follows at once and doesn't depend on the ad's result, or on there being an ad
    // service.
    if (auto* ads = service<AdManager>(*this)) ads->show_inter(AdManager::GAME_END_INTER);
    grant(1);
}

// Only asks for the ad. The grant comes from `on_ad_event`, so a refused or unfinished ad leaves
// both claims open.
void GameEnd::_onclickClaimX3() {
    if (claimed_) return;
    if (auto* ads = service<AdManager>(*this)) ads->show_reward(AdManager::SETTLEMENT_TRIPLE);
}

void GameEnd::on_ad_event(const std::string& place, bool given) {
    // The signal reports a place name with each result, so results for other places are dropped
    // here. The `claimed_` test covers a plain claim made while the ad was pending.
    if (place != AdManager::SETTLEMENT_TRIPLE || !given || claimed_) return;
    grant(TRIPLE);
}

void GameEnd::grant(int64_t multi) {
    // Set before anything is added, and never cleared, so clicks and ad results that arrive during
    // the fade find the claim closed.
    claimed_ = true;
    if (auto* currencies = service<Currencies>(*this)) {
        currencies->add_diamond(_diamond_drop * multi, false);
        currencies->add_gold(_gold_drop * multi, false);
        currencies->add_exper(_exper * multi, false);
    }
    start(leave());
}

// A coroutine that waits for the fade before it changes the scene. If no cover can be opened it
// goes on without the wait.
engine::Task<> GameEnd::leave() {
    const auto* run = service<RunData>(*this);
    // Copied now because the run data is reset further down, and the wait comes in between.
    const int64_t wave = run ? run->current_wave : 0;
    auto* ui = service<UI>(*this);
    if (auto* cover = ui ? dynamic_cast<FadeCover*>(ui->open(FadeCover::PANEL_NAME)) : nullptr) {
        cover->play_anim_in();
        // A cover freed before it covered the screen leaves the screen all the same.
        co_await cover->animation_in_completed;
    }
    if (auto* app = service<App>(*this)) app->change_from_game(true);
    // Told before the change, so that the title screen finds them as it opens.
    if (!run_won_ && (max_unlocked_zone_id() > 1 || wave > PROPERTIES_GUIDE_WAVE)) {
        if (auto* other = service<OtherData>(*this))
            other->get_StatisticsInfo().showProperticesGuide = true;
    }
    // Comes after the last use of the run's result and before the title screen is opened, which
    // then finds the run cleared.
    if (auto* data = service<RunData>(*this)) data->reset();
    const auto* menus = service<MenuData>(*this);
    if (menus && get_tree()->change_scene(menus->title_screen_scene) != engine::Error::OK)
        engine_of(*this).log().error("game end: no title screen at " + menus->title_screen_scene);
}

}  // namespace game
