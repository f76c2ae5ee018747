/*
 * Shows reached goals one card at a time, paced by a one-shot timer. A goal comes in by the
 * manager's signal or a direct call to popup_achievement, which either queues it or fills the
 * card, grows it in and starts the timer. The timeout begins the fade, then takes the next goal
 * from the queue or reports the end. The running timer is the only mark of a card showing; the
 * queueing and the final hide both depend on it.
 */
#include "game/ui/hud/challenge_completed_ui.h"

#include "engine/core/timer.h"
#include "engine/core/tween.h"
#include "engine/engine.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/service_access.h"
#include "game/singletons/shipped_sounds.h"
#include "game/singletons/sound_manager.h"
#include "game/ui/hud/challenge_ui.h"

namespace game {

namespace {
constexpr double POPUP_DB = -5.0;
constexpr double POPUP_PITCH_RAND = 0.2;
}  // namespace

ChallengeCompletedUI::ChallengeCompletedUI() : engine::Control("ChallengeCompletedUI") {
    set_mouse_filter(engine::MouseFilter::IGNORE);
    card_ = add_new<ChallengeUI>();
    hide_timer_ = add_new<engine::Timer>("HideTimer");
    hide_timer_->one_shot = true;
    hide_timer_->wait_time = SHOW_TIME;
    hide_timer_->timeout.connect(this, &ChallengeCompletedUI::on_hide_timeout);
    hide();
}

void ChallengeCompletedUI::_ready() {
    engine::ResourceLoader& resources = engine_of(*this).resources();
    sound_popup = resources.load_as<engine::AudioStream>(shipped_sounds::PANEL_OPEN);
    sound_popout = resources.load_as<engine::AudioStream>(shipped_sounds::PANEL_CLOSE);
    // Goals reached in the run show as they are announced.
    if (auto* challenges = service<ChallengeManager>(*this)) {
        challenges->achievement_event.connect(this,
                                              &ChallengeCompletedUI::on_achievement_completed);
    }
}

bool ChallengeCompletedUI::is_showing() const { return !hide_timer_->is_stopped(); }

void ChallengeCompletedUI::on_achievement_completed(const ItemConditionItem* condition_config) {
    popup_achievement(condition_config);
}

void ChallengeCompletedUI::popup_achievement(const ItemConditionItem* condition_config) {
    if (!condition_config) return;
    if (is_showing()) {
        // Only the pointer is kept, so the row has to outlive its wait in the queue.
        achievement_queue.push_back(condition_config);
        return;
    }
    started.emit();
    achievement = condition_config;
    card_->set_data2(*condition_config);
    if (auto* sounds = service<SoundManager>(*this); sounds && sound_popup)
        sounds->play(sound_popup, POPUP_DB, POPUP_PITCH_RAND);
    play_popup();
    show();
    hide_timer_->start();
}

void ChallengeCompletedUI::on_hide_timeout() {
    if (auto* sounds = service<SoundManager>(*this); sounds && sound_popout)
        sounds->play(sound_popout);
    play_popout();
    if (!achievement_queue.empty()) {
        // Taken from the back: with A showing and B then C waiting, C comes next and B after it.
        // popup_achievement queues again while the timer runs, so this relies on the one-shot
        // timer having stopped before its timeout.
        const ItemConditionItem* next = achievement_queue.back();
        achievement_queue.pop_back();
        popup_achievement(next);
        return;
    }
    finished.emit();
}

// "popup": the card grows in from nothing; "popout": it fades away, stopped by the next card.
void ChallengeCompletedUI::play_popup() {
    if (pop_tween_) pop_tween_->kill();
    // The last fade may have left the card at alpha 0, or somewhere between if it was cut short.
    card_->set_modulate(engine::colors::WHITE);
    // Half the size as pivot makes the card grow from its centre instead of its corner.
    card_->set_pivot_offset(card_->get_size() / 2);
    card_->set_scale({0, 0});
    pop_tween_ = create_tween();
    auto* card = card_;
    pop_tween_->tween_property<engine::Vector2>(
        card, [card] { return card->get_scale(); },
        [card](const engine::Vector2& s) { card->set_scale(s); }, engine::Vector2{1, 1}, POP_TIME);
}

void ChallengeCompletedUI::play_popout() {
    if (pop_tween_) pop_tween_->kill();
    pop_tween_ = create_tween();
    auto& tween = pop_tween_;
    auto* card = card_;
    tween->tween_property<double>(
        card, [card] { return card->get_modulate().a; },
        [card](const double& a) {
            card->set_modulate({1, 1, 1, a});
        },
        0.0, POP_TIME);
    tween->tween_callback(
        [this] {
            // Runs after the fade; the check keeps the control visible if a card has started
            // meanwhile.
            if (!is_showing()) hide();
        },
        this);
}

}  // namespace game
