/*
 * Plays adverts through an in-game panel, with one loaded flag and one loading flag per format. A
 * load raises the loading flag and swaps it for the loaded flag a frame later; a show spends the
 * loaded flag, opens the panel and relays its signals to the platform's callbacks. A show asks for
 * no reload: whoever handles the close event has to ask for the next one.
 */
#include "game/scripts/sdk/desktop_ad_platform.h"

#include "engine/core/waits.h"
#include "game/scripts/sdk/advert_screen.h"
#include "game/singletons/service_access.h"
#include "game/singletons/ui.h"

namespace game {

namespace {

// NO_FILL has no word of its own and shares the player's.
const char* outcome_word(AdOutcome outcome) {
    switch (outcome) {
        case AdOutcome::REWARD: return AdvertScreen::OUTCOME_REWARD;
        case AdOutcome::CLOSE_EARLY: return AdvertScreen::OUTCOME_CLOSE;
        default: return AdvertScreen::OUTCOME_PLAYER;
    }
}

}  // namespace

DesktopAdPlatform::DesktopAdPlatform(AdOutcome outcome)
    : engine::Node("AdPlatform"), outcome_(outcome) {}

void DesktopAdPlatform::set_outcome(AdOutcome outcome) {
    outcome_ = outcome;
    if (outcome_ == AdOutcome::NO_FILL) {
        rewarded_loaded_ = false;
        interstitial_loaded_ = false;
        return;
    }
    load_interstitial();
    load_rewarded();
}

void DesktopAdPlatform::load_interstitial() {
    if (outcome_ == AdOutcome::NO_FILL || interstitial_loaded_ || interstitial_loading_) return;
    interstitial_loading_ = true;
    start(load_next_frame(&interstitial_loaded_, &interstitial_loading_));
}

void DesktopAdPlatform::load_rewarded() {
    if (outcome_ == AdOutcome::NO_FILL || rewarded_loaded_ || rewarded_loading_) return;
    rewarded_loading_ = true;
    start(load_next_frame(&rewarded_loaded_, &rewarded_loading_));
}

engine::Task<> DesktopAdPlatform::load_next_frame(bool* loaded, bool* loading) {
    co_await engine::wait_idle_frame(this);
    *loading = false;
    *loaded = true;
}

// Takes the callback's address, not a copy, so the handler set when the frame has passed is the
// one that runs; an empty one is skipped.
engine::Task<> DesktopAdPlatform::call_next_frame(std::function<void()>* event) {
    co_await engine::wait_idle_frame(this);
    if (*event) (*event)();
}

void DesktopAdPlatform::show_interstitial() {
    if (!interstitial_loaded_) return;
    interstitial_loaded_ = false;
    // Without a panel the close is still reported, so a caller waiting for it is not left hanging.
    if (!open_panel(false)) start(call_next_frame(&on_interstitial_closed));
}

void DesktopAdPlatform::show_rewarded() {
    if (!rewarded_loaded_) return;
    rewarded_loaded_ = false;
    if (!open_panel(true)) start(call_next_frame(&on_rewarded_closed));
}

bool DesktopAdPlatform::open_panel(bool rewarded) {
    auto* ui = service<UI>(*this);
    engine::Dictionary msg{
        {AdvertScreen::KEY_REWARDED, rewarded},
        {AdvertScreen::KEY_SECONDS, rewarded ? REWARDED_SECONDS : INTERSTITIAL_SECONDS},
        {AdvertScreen::KEY_OUTCOME, outcome_word(outcome_)}};
    auto* panel = ui ? ui->open_as<AdvertScreen>(AdvertScreen::NAME, msg, UI::DEFAULT_SUB_DIR,
                                                 UI::SCENE_SUFFIX, UI::UI_LAYER::MIDDLE)
                     : nullptr;
    if (!panel) return false;
    if (rewarded) {
        // AdManager's close handler ends the pending reward, so a watched event delivered after
        // the close would pay nothing.
        panel->watched.connect(this, [this] { start(call_next_frame(&on_rewarded)); });
        panel->closed().connect(this, [this] { start(call_next_frame(&on_rewarded_closed)); });
    } else {
        panel->closed().connect(this, [this] { start(call_next_frame(&on_interstitial_closed)); });
    }
    return true;
}

}  // namespace game
