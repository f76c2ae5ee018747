#include "game/ui/hud/ui_progress_bar.h"

#include <algorithm>
#include <memory>

#include "engine/core/timer.h"
#include "engine/ui/style_box.h"
#include "game/assets/ui_res/panel_look.h"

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
    : engine::ProgressBar(std::move(name)) {
    set_min(0);
    set_max(1);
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
    const double ratio = max_val > 0 ? std::clamp(current_val / max_val, 0.0, 1.0) : 0.0;
    if (updated_ && ratio < get_value()) {
        add_theme_stylebox_override("fill", flash_fill_);
        flash_timer_->start();
    }
    updated_ = true;
    set_value(ratio);
}

bool UIProgressBar::is_flashing() const { return !flash_timer_->is_stopped(); }

void UIProgressBar::on_flash_timeout() { add_theme_stylebox_override("fill", fill_); }

}  // namespace game
