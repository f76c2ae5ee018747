/*
 * Keeps a power readout in step with two sources, Power's change event and App's global timer. The
 * constructor builds the child nodes; _ready() loads the icon, connects the events and draws the
 * first values. From then on show_power_info() redraws on a change, with a count-up tween for a
 * gain, and on_global_timer() redraws on a tick unless that tween is running. Both take the amount
 * from PlayerData and the limit from Power, so the widget stores no number itself: the label's own
 * text is the record of what was last shown.
 */
#include "game/ui/top_bar/power_widget.h"

#include <charconv>
#include <string>

#include "engine/core/tween.h"
#include "engine/engine.h"
#include "engine/ui/label.h"
#include "game/singletons/app.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/power.h"
#include "game/singletons/service_access.h"
#include "game/singletons/time_util.h"
#include "game/singletons/tween_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_texture_button.h"

namespace game {

namespace {

constexpr const char* POWER_ICON = "res://ui/panels/power_battery.svg";

engine::Label* amount(engine::Node* parent, const char* name, int size) {
    auto* label = parent->add_new<engine::Label>(name);
    label->set_auto_translate(false);
    label->add_theme_font_size_override("font_size", size);
    label->add_theme_color_override("font_color", panel_look::TEXT);
    label->set_valign(engine::VAlign::CENTER);
    label->set_mouse_filter(engine::MouseFilter::IGNORE);
    return label;
}

}  // namespace

PowerWidget::PowerWidget() : engine::HBoxContainer("PowerWidget") {
    add_theme_constant_override("separation", 8);
    texture_button_ = add_new<MyTextureButton>("TextureButton");
    texture_button_->set_custom_minimum_size({64, 64});
    texture_button_->set_expand(true);
    auto* texts = add_new<engine::VBoxContainer>("Texts");
    texts->set_mouse_filter(engine::MouseFilter::IGNORE);
    // Beside the battery's middle, alone or with the countdown under it.
    texts->set_alignment(engine::BoxContainer::Alignment::CENTER);
    label_ = amount(texts, "Label", text_size::LABEL);
    count_down_label_ = amount(texts, "CountDownLabel", text_size::TAG);
}

void PowerWidget::_ready() {
    texture_button_->set_normal_texture(engine_of(*this).textures().load(POWER_ICON));
    texture_button_->pressed.connect(this, [this] {
        if (auto* ui = service<UI>(*this)) ui->open(panel_names::ADD_POWER);
    });
    if (auto* power = service<Power>(*this))
        power->power_modify_event.connect(this, &PowerWidget::show_power_info);
    if (auto* app = service<App>(*this))
        app->global_timer_event.connect(this, &PowerWidget::on_global_timer);
    // Zero means no gain, so the first text appears without a count. It also leaves a "/" in the
    // label, which a later gain needs to find its starting number.
    show_power_info(0);
}

// A null tween, before the first gain or after a plain redraw, counts as not running.
bool PowerWidget::counting() const { return tween_power_ && tween_power_->is_running(); }

// Only the sign of `factor` matters here; the amount comes from PlayerData, which must hold the
// new power before the event fires. If a service is missing the labels stay as they are.
void PowerWidget::show_power_info(int64_t factor) {
    const auto* app = service<App>(*this);
    const auto* meta_power = service<Power>(*this);
    const auto* players = service<PlayerData>(*this);
    if (!app || !meta_power || !players) return;
    const int64_t power = players->get_power_info().power;
    const int64_t max = meta_power->get_max_power();
    // Stops an unfinished count before the label is written again, or two writers would compete
    // for it.
    if (tween_power_) tween_power_->kill();
    tween_power_.reset();
    const std::string suffix = "/" + std::to_string(max);
    auto* tweens = service<TweenManager>(*this);
    if (factor > 0 && tweens) {
        // From the number shown before the "/".
        const std::string shown = label_->get_text();
        // With "12/30" shown and 17 stored, the count runs from 12 to 17. Text that doesn't parse
        // makes it start at the stored power.
        int64_t from = power;
        const char* end = shown.data() + shown.find('/');
        if (shown.find('/') == std::string::npos ||
            std::from_chars(shown.data(), end, from).ec != std::errc())
            from = power;
        tween_power_ = tweens->do_number_increase(label_, from, power, "%s" + suffix);
    } else {
        label_->set_text(std::to_string(power) + suffix);
    }
    count_down_label_->set_visible(power < max);
    show_time_label(app->get_timestamp());
}

void PowerWidget::show_time_label(int64_t ticks) {
    const auto* players = service<PlayerData>(*this);
    if (!players) return;
    // A recovery stamp of 1000, a duration of 600 and a tick of 1200 would leave 400 to show.
    count_down_label_->set_text(
        TimeUtil::formatTimeHMS(players->get_power_info().power_recover_timestamp +
                                Power::POWER_RECOVERY_DURATION - ticks));
}

void PowerWidget::on_global_timer(int64_t ticks) {
    const auto* meta_power = service<Power>(*this);
    const auto* players = service<PlayerData>(*this);
    // A tick during a count would overwrite the rising number with the final one, so it is
    // skipped.
    if (!meta_power || !players || counting()) return;
    const int64_t power = players->get_power_info().power;
    const int64_t max = meta_power->get_max_power();
    label_->set_text(std::to_string(power) + "/" + std::to_string(max));
    count_down_label_->set_visible(power < max);
    if (power < max) show_time_label(ticks);
}

}  // namespace game
