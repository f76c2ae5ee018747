/*
 * Draws one chest of the track from a SignChestSlot and passes presses on with the slot's index.
 * The picture is set once in _ready, and show_chest changes only the points and the tint.
 */
#include "game/assets/ui_res/sign_daily/sign_daily_progress_item.h"

#include <string>

#include "engine/engine.h"
#include "engine/ui/label.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/singletons/panel_look.h"
#include "game/ui/menus/global/my_texture_button.h"

namespace game {

namespace {
constexpr const char* CHEST_PICTURE = "res://ui/panels/zone_crate_2.svg";
constexpr double CHEST_SIZE = 130;
}  // namespace

// The node's name counts from 1 and the slot from 0: slot 0 is named "Chest1", but chest_pressed
// carries 0.
SignDailyProgressItem::SignDailyProgressItem(size_t slot)
    : engine::VBoxContainer("Chest" + std::to_string(slot + 1)), slot_(slot) {
    add_theme_constant_override("separation", 4);
    set_mouse_filter(engine::MouseFilter::IGNORE);
    button_ = add_new<MyTextureButton>("Button");
    button_->set_custom_minimum_size({CHEST_SIZE, CHEST_SIZE});
    button_->set_expand(true);
    button_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    button_->pressed.connect(this, [this] { chest_pressed.emit(slot_); });
    points_ = add_board_label(this, "Points", text_size::CAPTION, panel_look::TEXT);
    points_->set_auto_translate(false);
}

void SignDailyProgressItem::_ready() {
    button_->set_normal_texture(engine_of(*this).textures().load(CHEST_PICTURE));
}

void SignDailyProgressItem::show_chest(const SignChestSlot& chest) {
    chest_ = chest;
    points_->set_text(std::to_string(chest.point));
    // Bright while it waits to be opened; the next one in line is the brightest.
    engine::Color tint{0.45, 0.45, 0.45, 1};
    // Opened is tested first, since an opened chest may be reached as well. Being next counts only
    // together with reached; a next chest whose points are missing keeps the grey 0.45 tint.
    if (chest.opened) {
        tint = {0.3, 0.3, 0.3, 0.6};
    } else if (chest.reached && chest.next) {
        tint = {1.2, 1.1, 0.8, 1};
    } else if (chest.reached) {
        tint = {1, 1, 1, 1};
    }
    button_->set_self_modulate(tint);
}

}  // namespace game
