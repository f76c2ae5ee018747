/*
 * Fades a dark cover with a turning gear in and out through two animations of FADE_TIME. The
 * constructor builds the tree and the animations, and _enter_tree() loads the gear's picture and
 * ties the playback speed to the window's focus. play_anim_in() and play_anim_out() just start a
 * fade; the result comes back through on_animation_finished(), which emits the matching signal
 * and, after a fade out, closes the panel if close_self is set.
 */
#include "game/assets/ui_res/panel_in_out_game.h"

#include <numbers>

#include "engine/core/animation_player.h"
#include "engine/core/scene_tree.h"
#include "engine/engine.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/texture_rect.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"
#include "game/singletons/ui.h"

namespace game {

namespace {

constexpr double GEAR_SIZE = 220;

}  // namespace

PanelInOutGame::PanelInOutGame() : engine::Control(PANEL_NAME) {
    set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    // Starts transparent, so the cover can stand in the tree unseen until play_anim_in() raises
    // the alpha.
    set_modulate({1, 1, 1, 0});
    cover_ = add_new<engine::ColorRect>("Cover");
    cover_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    cover_->set_color(engine::Color::from_rgba8(24, 22, 30));
    auto* gear = add_new<engine::TextureRect>("Gear");
    gear->set_anchors_and_offsets_preset(engine::LayoutPreset::CENTER);
    gear->set_size({GEAR_SIZE, GEAR_SIZE});
    gear->set_position(-gear->get_size() / 2);
    // The pivot is half the size, (110, 110), so the gear turns about its middle and not its
    // corner.
    gear->set_pivot_offset(gear->get_size() / 2);
    gear->set_expand(true);
    gear->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    gear->set_mouse_filter(engine::MouseFilter::IGNORE);
    gear->set_name("Gear");

    animation_ = add_new<engine::AnimationPlayer>("AnimationPlayer");
    auto fade = [this, gear](double from, double to) {
        auto a = std::make_shared<engine::Animation>();
        a->length = FADE_TIME;
        a->add_value_track<double>("alpha",
                                   [this](const double& v) {
                                       set_modulate({1, 1, 1, v});
                                   },
                                   {{0.0, from}, {FADE_TIME, to}});
        // The gear turns by pi / 3, or 60 degrees, in 0.4 seconds, and starts from 0 again in the
        // other fade.
        a->add_value_track<double>("Gear:rotation",
                                   [gear](const double& r) { gear->set_rotation(r); },
                                   {{0.0, 0.0}, {FADE_TIME, std::numbers::pi / 3}});
        return a;
    };
    animation_->add_animation("fade_in", fade(0, 1));
    animation_->add_animation("fade_out", fade(1, 0));
    animation_->animation_finished.connect(this, &PanelInOutGame::on_animation_finished);
}

void PanelInOutGame::_enter_tree() {
    if (auto* gear = dynamic_cast<engine::TextureRect*>(get_node_or_null("Gear")))
        gear->set_texture(engine_of(*this).textures().load("res://ui/panels/cover_gear.svg"));
    engine::SceneTree* tree = get_tree();
    // Speed 0 holds a running fade where it is instead of stopping it, so its finish signal still
    // comes after the focus returns.
    tree->focus_lost.connect(this, [this] { animation_->playback_speed = 0; });
    tree->focus_gained.connect(this, [this] { animation_->playback_speed = 1; });
}

void PanelInOutGame::play_anim_in() { animation_->play("fade_in"); }

void PanelInOutGame::play_anim_out() { animation_->play("fade_out"); }

void PanelInOutGame::on_animation_finished(const std::string& name) {
    if (name == "fade_in") {
        animation_in_completed.emit();
        return;
    }
    // Emitted before close_self is read, so a listener can still change the flag.
    animation_out_completed.emit();
    if (!close_self) return;
    if (auto* ui = service<UI>(*this)) ui->close(*this);
}

}  // namespace game
