/*
 * Covers the screen with one colour whose visibility is driven by the modulate's alpha alone, so
 * the backdrop colour stays untouched.
 */
#include "game/ui/hud/ui_dim_screen.h"

#include "engine/core/tween.h"
#include "game/singletons/panel_look.h"

namespace game {

UIDimScreen::UIDimScreen() : engine::ColorRect("DimScreen", panel_look::BACKDROP) {
    set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    set_mouse_filter(engine::MouseFilter::IGNORE);
    set_opacity(0);
}

void UIDimScreen::set_opacity(double alpha) {
    engine::Color tint = get_modulate();
    tint.a = alpha;
    set_modulate(tint);
}

void UIDimScreen::dim() {
    // Starts from clear even when the screen was already dark.
    set_opacity(0);
    auto tween = create_tween();
    tween->tween_property<double>(
        this, [this] { return opacity(); }, [this](const double& a) { set_opacity(a); }, 1.0,
        DIM_TIME);
}

}  // namespace game
