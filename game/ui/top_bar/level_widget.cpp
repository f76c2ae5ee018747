/*
 * Shows the player's level and the experience bar, and animates gains. Each experience event leads
 * to on_player_exper_handler(), which shows the player's present values when no level-up info is
 * waiting, or else queues a tween from the recorded start to the recorded end. The last step of
 * that tween clears the info in Currencies, so later events show the plain values again.
 */
#include "game/ui/top_bar/level_widget.h"

#include <string>

#include "engine/core/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "game/singletons/app.h"
#include "game/singletons/currencies.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"

namespace game {

namespace {

// 50 experience at a level that needs 200 gives 25.0. The cast keeps the division from being done
// in whole numbers, and the level's requirement must not be 0.
double percent_of(int64_t exp, int64_t level) {
    return static_cast<double>(exp) / Currencies::get_level_exper(level) * 100.0;
}

}  // namespace

LevelWidget::LevelWidget() : engine::HBoxContainer("LevelWidget") {
    add_theme_constant_override("separation", 10);
    level_label_ = add_new<engine::Label>("LevelLabel");
    level_label_->set_auto_translate(false);
    level_label_->add_theme_font_size_override("font_size", text_size::BODY);
    level_label_->add_theme_color_override("font_color", panel_look::ACCENT);
    level_label_->set_valign(engine::VAlign::CENTER);
    textuer_progress_ = add_new<engine::ProgressBar>("TextureProgress");
    textuer_progress_->set_max(100);
    textuer_progress_->set_show_percentage(false);
    textuer_progress_->set_custom_minimum_size({150, 26});
    textuer_progress_->set_v_size_flags(engine::SIZE_SHRINK_CENTER);
}

void LevelWidget::_ready() {
    if (auto* currencies = service<Currencies>(*this))
        currencies->player_exper_event.connect(this, &LevelWidget::on_player_exper_handler);
    // Draws the first state without waiting for an event; the handler ignores its argument.
    on_player_exper_handler(0);
}

void LevelWidget::show_level(int64_t level, double percent) {
    level_label_->set_text(std::to_string(level));
    textuer_progress_->set_value(percent);
}

void LevelWidget::on_player_exper_handler(int64_t /*exp_num*/) {
    auto* currencies = service<Currencies>(*this);
    const auto* players = service<PlayerData>(*this);
    if (!currencies || !players) return;
    const engine::Dictionary& info = currencies->get_levelup_info();
    if (info.empty()) {
        const PlayerInfo& player = players->getPlayer();
        show_level(player.level, percent_of(player.exper, player.level));
        return;
    }
    // Stops an earlier run, so two tweens do not drive the bar at once. Its closing callback is
    // dropped with it, and the info is left for the new run.
    if (sequence_) sequence_->kill();
    const int64_t start_level = info.get("start_level").to_int();
    const int64_t final_level = info.get("final_level").to_int();
    const double start = percent_of(info.get("start_exp").to_int(), start_level);
    const double final = percent_of(info.get("final_exp").to_int(), final_level);
    show_level(start_level, start);
    sequence_ = create_tween();
    sequence_->tween_interval(START_DELAY);
    auto* bar = textuer_progress_;
    const auto fill = [this, bar](double from, double to, double seconds) {
        sequence_->tween_method<double>([bar](const double& v) { bar->set_value(v); }, from, to,
                                        seconds);
    };
    double current = start;
    // One pass per level gained. From level 3 at 40% to level 5 at 25%, the bar fills from 40 to
    // 100 in 0.6 s, shows level 4 empty, fills in 1 s, then shows level 5 empty.
    for (int64_t i = 0; i < final_level - start_level; ++i) {
        fill(current, 100, (100 - current) / 100);
        const int64_t next = start_level + i + 1;
        sequence_->tween_callback([this, next] { show_level(next, 0); }, this);
        current = 0;
    }
    // After a level-up the last part takes 1 s whatever its length. Within one level the time
    // follows the distance: 40 to 70 takes 0.3 s.
    if (final_level > start_level) {
        fill(0, final, 1.0);
    } else if (final != 0) {
        fill(current, final, (final - current) / 100);
    }
    sequence_->tween_callback(
        [this, final_level, final] {
            // Ends on the exact values, and clears the info only now, so an event during the
            // animation can still start it over.
            show_level(final_level, final);
            if (auto* owner = service<Currencies>(*this)) owner->clear_levelup_info();
        },
        this);
}

}  // namespace game
