/*
 * Stacks three full-size buttons and a dark cover in one control and shows exactly one of the
 * four, picked from three flags. A press on a button leaves through the control's matching signal.
 */
#include "game/assets/ui_widget/goto_button.h"

#include "engine/ui/color_rect.h"
#include "game/ui/menus/global/my_texture_button.h"

namespace game {

Goto_Button::Goto_Button(std::string name) : engine::Control(std::move(name)) {
    auto button = [this](const char* button_name, engine::Signal<>& tells) {
        auto* b = add_new<MyTextureButton>(button_name);
        b->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
        b->set_expand(true);
        // The captured reference names a signal member of this same control, not a local, so it
        // outlives the constructor.
        b->pressed.connect(this, [&tells] { tells.emit(); });
        return b;
    };
    gainBtn = button("GainBtn", click_normal);
    adBtn = button("AdBtn", click_ad);
    gotoBtn = button("GotoBtn", click_goto);
    auto* cover = add_new<engine::ColorRect>("Mask");
    cover->set_color({0, 0, 0, 0.45});
    cover->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    mask = cover;
    show_btn(false, false, false);
}

void Goto_Button::show_btn(bool is_ad, bool can_gain, bool is_gained) {
    _is_ad = is_ad;
    _can_gain = can_gain;
    _is_gained = is_gained;
    // Gained outranks the other flags. With is_ad true, can_gain true gives adBtn and can_gain
    // false gives gotoBtn.
    mask->set_visible(is_gained);
    gainBtn->set_visible(!is_gained && can_gain && !is_ad);
    adBtn->set_visible(!is_gained && can_gain && is_ad);
    gotoBtn->set_visible(!is_gained && !can_gain);
}

}  // namespace game
