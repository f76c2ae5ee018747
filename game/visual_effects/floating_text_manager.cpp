#include "game/visual_effects/floating_text_manager.h"

#include "engine/core/tween.h"
#include "engine/ui/label.h"
#include "game/assets/ui_res/panel_look.h"

namespace game {

void FloatingTextManager::display(const std::string& text, engine::Vector2 pos, engine::Color color,
                                  bool always_display) {
    if (texts_ >= MAX_TEXTS && !always_display) return;
    auto* label = add_new<engine::Label>("FloatingText", text);
    label->add_theme_font_size_override("font_size", 40);
    label->add_theme_color_override("font_color", color);
    label->add_theme_color_override("font_outline_color", panel_look::OUTLINE);
    label->add_theme_constant_override("outline_size", 8);
    label->set_mouse_filter(engine::MouseFilter::IGNORE);
    label->set_position(pos);
    ++texts_;
    auto tween = label->create_tween();
    tween->tween_property<engine::Vector2>(
        label, [label] { return label->get_position(); },
        [label](const engine::Vector2& at) { label->set_position(at); }, pos + direction, duration);
    tween->tween_callback(
        [this, label] {
            --texts_;
            label->queue_free();
        },
        label);
}

void FloatingTextManager::on_levelled_up() {
    const engine::Node2D* unit = player.get();
    if (!unit) return;
    display("LEVEL_UP", unit->get_global_position() - engine::Vector2{0, LEVEL_UP_HEIGHT},
            panel_look::ACCENT);
}

}  // namespace game
