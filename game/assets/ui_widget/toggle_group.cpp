/*
 * Turns a set of buttons into tabs by passing every selection, the first one included, through a
 * single handler. That handler updates the pictures and the current tab before it tells listeners,
 * so they see the finished state.
 */
#include "game/assets/ui_widget/toggle_group.h"

#include "engine/engine.h"
#include "engine/io/log.h"

namespace game {

Toggle::Toggle(std::string name) : MyTextureButton(std::move(name)) {
    pressed.connect(this, [this] { toggle_press.emit(this); });
}

void Toggle::sel(bool selected) {
    selected_ = selected;
    set_normal_texture(selected ? sel_texture : unsel_texture);
}

ToggleGroup::ToggleGroup(std::string name) : engine::Control(std::move(name)) {
    set_mouse_filter(engine::MouseFilter::IGNORE);
}

void ToggleGroup::_ready() {
    if (ready_init) init();
}

void ToggleGroup::init() {
    // A second call would connect the same toggles twice.
    if (!toggles_.empty()) return;
    engine::Node* parent = toggle_parent_path.empty() ? this : get_node(toggle_parent_path);
    if (!parent) return;
    for (size_t i = 0; i < parent->get_child_count(); ++i) {
        auto* toggle = dynamic_cast<Toggle*>(parent->get_child(i));
        if (!toggle) continue;
        toggle->set_index(static_cast<int>(toggles_.size()));
        toggle->toggle_press.connect(this, &ToggleGroup::on_toggle_pressed);
        toggles_.push_back(toggle);
    }
    // An index out of range leaves no tab selected and `current_` null.
    if (default_index < 0 || default_index >= static_cast<int>(toggles_.size())) return;
    current_ = toggles_[static_cast<size_t>(default_index)];
    // This emits `toggle_sel_item`, so only listeners connected before `init` hear of the default
    // tab.
    on_toggle_pressed(current_);
}

void ToggleGroup::on_toggle_pressed(Toggle* toggle) {
    for (Toggle* t : toggles_) t->sel(t == toggle);
    current_ = toggle;
    engine_of(*this).log().debug("on_toggle_pressed:" + toggle->get_name());
    toggle_sel_item.emit(toggle);
}

}  // namespace game
