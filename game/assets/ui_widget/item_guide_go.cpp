/*
 * Lays out a guide entry as a button with a picture and a text line, and decides where a press
 * leads. The text and picture are filled in on entering the tree, where the translation and
 * texture services are fetched. A press goes either to the callback from set_callback or to the
 * action named by func_name, which opens a panel through UI or switches the bottom bar through
 * App.
 */
#include "game/assets/ui_widget/item_guide_go.h"

#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/singletons/app.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/service_access.h"
#include "game/singletons/ui.h"

namespace game {

namespace {

constexpr double ROW_HEIGHT = 130;

}  // namespace

ItemGuideGo::ItemGuideGo(std::string name, std::string key, std::string action, std::string icon)
    : MyTextureButton(std::move(name)),
      dec_key(std::move(key)),
      func_name(std::move(action)),
      icon_path_(std::move(icon)) {
    set_custom_minimum_size({0, ROW_HEIGHT});
    set_expand(true);
    auto* row = add_new<engine::HBoxContainer>("Row");
    row->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    row->add_theme_constant_override("separation", 24);
    // The row and its children cover the whole button, so they ignore the mouse to let presses
    // through to it.
    row->set_mouse_filter(engine::MouseFilter::IGNORE);
    icon_ = row->add_new<engine::TextureRect>("Icon");
    icon_->set_custom_minimum_size({ROW_HEIGHT, ROW_HEIGHT});
    icon_->set_expand(true);
    icon_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    icon_->set_mouse_filter(engine::MouseFilter::IGNORE);
    description_ = row->add_new<engine::Label>("Description");
    // The label gets text that _enter_tree has already translated, so automatic translation stays
    // off.
    description_->set_auto_translate(false);
    description_->set_autowrap(true);
    description_->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    description_->set_valign(engine::VAlign::CENTER);
    description_->add_theme_font_size_override("font_size", text_size::BODY);
    description_->add_theme_color_override("font_color", panel_look::TEXT);
    description_->set_mouse_filter(engine::MouseFilter::IGNORE);
    pressed.connect(this, &ItemGuideGo::on_press);
}

void ItemGuideGo::_enter_tree() {
    MyTextureButton::_enter_tree();
    description_->set_text(engine_of(*this).translation().tr(dec_key));
    if (!icon_path_.empty()) icon_->set_texture(engine_of(*this).textures().load(icon_path_));
}

void ItemGuideGo::set_callback(engine::Object* owner, std::function<void()> callback) {
    callback_owner_ = owner;
    btn_go_funcref = std::move(callback);
}

void ItemGuideGo::on_press() {
    // Both conditions matter: the function object can outlive its owner, and whatever it captured
    // may be gone by then.
    if (btn_go_funcref && callback_owner_.is_valid()) {
        btn_go_funcref();
    } else {
        run_own_action();
    }
    // Emitted on both paths. The entry is still used here after the callback returns, so a
    // callback must not destroy it on the spot.
    pressed_item.emit(dec_key);
}

void ItemGuideGo::run_own_action() {
    // Handled before App is requested, because this action needs only UI; without that service the
    // press opens nothing.
    if (func_name == GO_CHALLENGE) {
        if (auto* ui = service<UI>(*this)) ui->open(panel_names::CHALLENGE);
        return;
    }
    auto& app = required_service<App>(*this);
    // The numbers are the bottom bar's toggle indices, and their order must match the bar. A
    // func_name that equals none of the names presses no toggle.
    if (func_name == GO_SHOP) app.bottom_toggle_pressed(0);
    if (func_name == GO_ROLE) app.bottom_toggle_pressed(1);
    if (func_name == GO_HOME) app.bottom_toggle_pressed(2);
    if (func_name == GO_ACTIVITY) app.bottom_toggle_pressed(3);
    if (func_name == GO_TALENT) app.bottom_toggle_pressed(4);
}

}  // namespace game
