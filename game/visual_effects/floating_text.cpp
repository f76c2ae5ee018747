/*
 * Runs a small state machine from _process: display sets the start, movement and tint and enters
 * MOVING, after which come FADING and IDLE. Both moving phases take the full duration, so a text
 * given 0.5 s lives for about 1 s. At the end the text hands itself back to its manager, which
 * undoes the zero scale and zero alpha left by the fade.
 */
#include "game/visual_effects/floating_text.h"

#include <algorithm>
#include <cctype>

#include "engine/core/easing.h"
#include "engine/engine.h"
#include "engine/render/texture.h"
#include "engine/ui/texture_rect.h"
#include "game/singletons/panel_look.h"
#include "game/visual_effects/floating_text_manager.h"

namespace game {

FloatingText::FloatingText() : engine::Label("FloatingText") {
    add_theme_font_size_override("font_size", FONT_SIZE);
    // White, so that the text's tint is its colour.
    add_theme_color_override("font_color", engine::colors::WHITE);
    add_theme_color_override("font_outline_color", panel_look::OUTLINE);
    add_theme_constant_override("outline_size", OUTLINE_SIZE);
    set_mouse_filter(engine::MouseFilter::IGNORE);
    set_process(true);
}

void FloatingText::display(FloatingTextManager* manager, const std::string& content,
                           engine::Vector2 direction, double duration, double spread,
                           engine::Color color, bool uppercase) {
    manager_ = engine::Handle<FloatingTextManager>(manager);
    set_modulate(color);
    std::string shown = tr(content);
    if (uppercase) {
        std::transform(shown.begin(), shown.end(), shown.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    }
    set_text(std::move(shown));
    // Asking for no size lets the label fall back to its minimum, so the size read next fits this
    // text even if a longer one was shown before.
    set_size({0, 0});
    const engine::Vector2 size = get_size();
    // Scaling works around the pivot, so the fade shrinks the text towards its middle.
    set_pivot_offset(size / 2);
    // The text is centred on where it was placed.
    set_position(get_position() - size / 2);
    start_ = get_position();
    double turn = 0;
    // A spread of 1 turns the direction by -0.5 to 0.5 radians. Without a manager there is no
    // generator, and the text keeps the exact direction.
    if (manager) turn = manager->rng().randf_range(-spread / 2, spread / 2);
    movement_ = direction.rotated(turn);
    // Keeps the division in _process away from zero when the duration is 0 or negative.
    duration_ = std::max(duration, 0.001);
    elapsed_ = 0;
    phase_ = Phase::MOVING;
}

void FloatingText::show_icon(const std::shared_ptr<engine::Texture>& icon) {
    if (!icon) return;
    if (!icon_) {
        icon_ = add_new<engine::TextureRect>("Icon");
        icon_->set_mouse_filter(engine::MouseFilter::IGNORE);
        icon_->set_scale({ICON_SCALE, ICON_SCALE});
    }
    icon_->set_texture(icon);
    // Measured from the current text, so display must have set it first.
    icon_->set_position({get_combined_minimum_size().x + ICON_GAP, 0});
    icon_->show();
}

void FloatingText::hide_icon() {
    if (icon_) icon_->hide();
}

void FloatingText::_process(double delta) {
    if (phase_ == Phase::IDLE) return;
    elapsed_ += delta;
    const double t = std::min(1.0, elapsed_ / duration_);
    if (phase_ == Phase::MOVING) {
        // The elastic curve overshoots before it settles, so the text swings past its goal and
        // rests on start_ + movement_ at t = 1.
        set_position(start_ + movement_ * engine::ease(engine::TransitionType::ELASTIC,
                                                       engine::EaseType::OUT, t));
        if (t < 1.0) return;
        phase_ = Phase::FADING;
        elapsed_ = 0;
        return;
    }
    const double scale =
        1.0 - engine::ease(engine::TransitionType::ELASTIC, engine::EaseType::IN_OUT, t);
    set_scale({scale, scale});
    engine::Color tint = get_modulate();
    tint.a = 1.0 - t;
    set_modulate(tint);
    if (t < 1.0) return;
    // return_text leaves the phase alone; without this step the text would be returned again on
    // each later frame.
    phase_ = Phase::IDLE;
    if (FloatingTextManager* manager = manager_.get()) {
        manager->return_text(this);
    } else {
        // With its manager gone the text can't be rented again, so it frees itself.
        queue_free();
    }
}

}  // namespace game
