/*
 * Builds a menu button with two corner marks and lets its owner set three independent states:
 * picked, locked and dotted. A press passes the lock check and leaves as select_tab with the
 * zero-based index. The tab does not pick itself, so the look changes only through
 * show_select_state, on the old tab as well as the new one.
 */
#include "game/assets/ui_res/seven_day/seven_day_tab.h"

#include <string>

#include "engine/engine.h"
#include "engine/ui/texture_rect.h"
#include "game/singletons/panel_look.h"

namespace game {

namespace {
constexpr const char* LOCK_ICON = "res://ui/panels/locked_icon.svg";
constexpr const char* RED_DOT = "res://ui/panels/red_dot.svg";
constexpr engine::Color PICKED = panel_look::ACCENT;
constexpr engine::Color UNPICKED = engine::Color::from_rgba8(96, 88, 104);
constexpr double TAB_WIDTH = 124;
constexpr double TAB_HEIGHT = 90;
constexpr double MARK_SIZE = 34;

// A small mark inside the tab's corner: the top right one, or with `bottom` the bottom right.
engine::TextureRect* mark(engine::Node* tab, const char* name, bool bottom) {
    // Offsets count from the anchored corner: with a size of 34, the top right mark spans -34 to 0
    // across and 0 to 34 down, the bottom right one -34 to 0 both ways.
    auto* rect = tab->add_new<engine::TextureRect>(name);
    rect->set_anchors_preset(bottom ? engine::LayoutPreset::BOTTOM_RIGHT
                                    : engine::LayoutPreset::TOP_RIGHT);
    rect->set_offset(engine::Side::LEFT, -MARK_SIZE);
    rect->set_offset(engine::Side::RIGHT, 0);
    rect->set_offset(engine::Side::TOP, bottom ? -MARK_SIZE : 0);
    rect->set_offset(engine::Side::BOTTOM, bottom ? 0 : MARK_SIZE);
    rect->set_expand(true);
    rect->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    rect->set_mouse_filter(engine::MouseFilter::IGNORE);
    rect->hide();
    return rect;
}

}  // namespace

SevenDayTab::SevenDayTab(int64_t index)
    : MyMenuButton("Tab" + std::to_string(index + 1)), index_(index) {
    // Index 0 reads "Day1", while select_tab sends the 0.
    set_text("Day" + std::to_string(index + 1));
    add_theme_font_size_override("font_size", text_size::CAPTION);
    set_custom_minimum_size({TAB_WIDTH, TAB_HEIGHT});
    lock_ = mark(this, "Lock", true);
    dot_ = mark(this, "RedDot", false);
    // The lock is read at press time, so show_lock_state takes effect without reconnecting.
    pressed.connect(this, [this] {
        if (!locking_) select_tab.emit(index_);
    });
    // Gives the tab its fill and font colour before the owner's first call.
    show_select_state(false);
}

void SevenDayTab::_ready() {
    MyMenuButton::_ready();
    engine::Engine& eng = engine_of(*this);
    lock_->set_texture(eng.textures().load(LOCK_ICON));
    dot_->set_texture(eng.textures().load(RED_DOT));
}

void SevenDayTab::show_select_state(bool selected) {
    selected_ = selected;
    add_theme_stylebox_override("normal", panel_look::board(selected ? PICKED : UNPICKED, 8));
    add_theme_color_override("font_color", selected ? panel_look::OUTLINE : panel_look::TEXT);
}

// The button itself stays enabled; locking_ alone holds back select_tab.
void SevenDayTab::show_lock_state(bool locked) {
    locking_ = locked;
    lock_->set_visible(locked);
}

void SevenDayTab::show_red_point_state(bool shown) { dot_->set_visible(shown); }

}  // namespace game
