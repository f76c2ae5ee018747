/*
 * Builds a picture button over a points label and redraws both from the state that show_item is
 * given. The state is kept for the getters, so a listener of on_reward_click can read it from the
 * item it receives.
 */
#include "game/assets/ui_res/seven_day/seven_day_item.h"

#include <string>

#include "engine/engine.h"
#include "engine/ui/label.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/resource_manager.h"
#include "game/singletons/service_access.h"
#include "game/ui/menus/global/my_texture_button.h"

namespace game {

namespace {
constexpr const char* CHEST_PICTURE = "res://ui/panels/zone_crate_3.svg";
}  // namespace

SevenDayItem::SevenDayItem(const char* name, double size) : engine::VBoxContainer(name) {
    add_theme_constant_override("separation", 4);
    set_mouse_filter(engine::MouseFilter::IGNORE);
    button_ = add_new<MyTextureButton>("Button");
    button_->set_custom_minimum_size({size, size});
    button_->set_expand(true);
    button_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    // Emits in any state, claimed or not reached included; config() is still null if show_item has
    // not run.
    button_->pressed.connect(this, [this] { on_reward_click.emit(this); });
    points_ = add_board_label(this, "Points", text_size::CAPTION, panel_look::TEXT);
    points_->set_auto_translate(false);
}

void SevenDayItem::_ready() {
    if (!button_->get_normal_texture())
        button_->set_normal_texture(engine_of(*this).textures().load(CHEST_PICTURE));
}

void SevenDayItem::show_item(const GameDRSevenDayReward& config, bool reached, bool next,
                             bool gained) {
    // Keeps the address, not a copy, so the row must outlive this item.
    config_ = &config;
    reached_ = reached;
    next_ = next;
    gained_ = gained;
    points_->set_text(std::to_string(config.point));
    // Claimed wins over reached, and `next` counts only together with reached: an unreached next
    // chest keeps this grey.
    engine::Color tint{0.45, 0.45, 0.45, 1};
    if (gained) {
        tint = {0.3, 0.3, 0.3, 0.6};
    } else if (reached && next) {
        tint = {1.2, 1.1, 0.8, 1};
    } else if (reached) {
        tint = {1, 1, 1, 1};
    }
    button_->set_self_modulate(tint);
}

}  // namespace game
