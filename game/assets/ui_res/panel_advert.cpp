/*
 * Counts an advert down frame by frame. `finish_watching` marks the end of the count and `close`
 * removes the panel; `watched_` and `closed_` make each take effect once, whether the clock, a
 * script or the player triggers it.
 */
#include "game/assets/ui_res/panel_advert.h"

#include <cmath>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/ui.h"

namespace game {

PanelAdvert::PanelAdvert() : BoardPanel(NAME) {
    title_label()->set_text("ADVERT_TITLE");
    text_label()->set_auto_translate(false);
    close_ = add_button("CloseButton", "MENU_CLOSE");
    close_->pressed.connect(this, &PanelAdvert::close);
    set_process(true);
}

void PanelAdvert::open(const engine::Dictionary& msg) {
    rewarded_ = msg.get(KEY_REWARDED).to_bool();
    remaining_ = msg.get(KEY_SECONDS).to_real();
    // Without a string in the message the default outcome stays and the player decides.
    if (msg.get(KEY_OUTCOME).is_string()) outcome_ = msg.get(KEY_OUTCOME).as_string();
    close_->set_disabled(!rewarded_);
    show_count();
}

void PanelAdvert::_process(double delta) {
    if (closed_) return;
    if (outcome_ == OUTCOME_REWARD) {
        // The order matters: `watched` goes out before the panel closes, so the reward is known by
        // the time it leaves.
        finish_watching();
        close();
        return;
    }
    if (outcome_ == OUTCOME_CLOSE) {
        close();
        return;
    }
    // Once counted out, the panel just waits for Close and keeps the text that `finish_watching`
    // set.
    if (watched_) return;
    remaining_ -= delta;
    if (remaining_ <= 0) {
        finish_watching();
    } else {
        show_count();
    }
}

void PanelAdvert::finish_watching() {
    if (watched_) return;
    watched_ = true;
    remaining_ = 0;
    close_->set_disabled(false);
    const auto* text = service<Text>(*this);
    const std::string key = rewarded_ ? "ADVERT_REWARD_EARNED" : "ADVERT_OVER";
    text_label()->set_text(text ? text->text(key, {}) : key);
    if (rewarded_) watched.emit();
}

void PanelAdvert::show_count() {
    const auto* text = service<Text>(*this);
    // Rounded up, so 2.3 seconds left shows 3 and 0.4 shows 1; the running count does not reach 0
    // before the advert is over.
    const std::string seconds = std::to_string(static_cast<int64_t>(std::ceil(remaining_)));
    const std::string key = rewarded_ ? "ADVERT_REWARD_IN" : "ADVERT_CLOSE_IN";
    text_label()->set_text(text ? text->text(key, {seconds}) : seconds);
}

void PanelAdvert::close() {
    if (closed_) return;
    closed_ = true;
    if (auto* ui = service<UI>(*this)) ui->close(*this);
}

engine::BaseButton* PanelAdvert::close_control() const { return close_; }

}  // namespace game
