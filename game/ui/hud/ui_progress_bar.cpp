#include "game/ui/hud/ui_progress_bar.h"

#include <algorithm>
#include <memory>

#include "engine/core/timer.h"
#include "engine/ui/style_box.h"
#include "game/singletons/panel_look.h"

namespace game {

namespace {

std::shared_ptr<engine::StyleBoxFlat> bar_box(engine::Color fill) {
    auto box = std::make_shared<engine::StyleBoxFlat>();
    box->set_bg_color(fill);
    box->set_border_color(panel_look::OUTLINE);
    box->set_border_width_all(4);
    box->set_corner_radius(10);
    return box;
}

}  // namespace

UIProgressBar::UIProgressBar(std::string name, engine::Color fill)
    : engine::ProgressBar(std::move(name)), progress_color(fill) {
    set_min(0);
    set_max(100);
    set_step(0);
    add_theme_stylebox_override("background", bar_box(panel_look::BOARD));
    fill_ = bar_box(fill);
    flash_fill_ = bar_box(engine::colors::WHITE);
    add_theme_stylebox_override("fill", fill_);
    flash_timer_ = add_new<engine::Timer>("FlashTimer");
    flash_timer_->one_shot = true;
    flash_timer_->wait_time = FLASH_TIME;
    flash_timer_->timeout.connect(this, &UIProgressBar::on_flash_timeout);
}

void UIProgressBar::update_value(double current_val, double max_val) {
    // An empty maximum (a unit not set up yet) shows an empty bar rather than no number.
    const double percent = max_val > 0 ? std::max(0.0, current_val / max_val * 100) : 0.0;
    const bool healing = percent >= get_value();
    set_value(percent);
    if (_initialized && !healing) {
        // A hit during the flash only lengthens it: the same fill again would lay the bar out anew.
        if (!is_flashing()) add_theme_stylebox_override("fill", flash_fill_);
        flash_timer_->start();
    } else {
        _initialized = true;
    }
}

bool UIProgressBar::is_flashing() const { return !flash_timer_->is_stopped(); }

void UIProgressBar::on_flash_timeout() { add_theme_stylebox_override("fill", fill_); }

}  // namespace game
