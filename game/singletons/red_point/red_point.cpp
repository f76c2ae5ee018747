/*
 * Draws a button's red dot and keeps it in step with one key of the red-point tree. The
 * constructor builds a picture with a count label over it, entering the tree registers the dot for
 * `red_key`, and leaving the tree removes it. Counts then arrive through `on_num_modify_action`,
 * which decides whether the dot shows.
 */
#include "game/singletons/red_point/red_point.h"

#include <memory>

#include "engine/core/scene_registry.h"
#include "engine/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/singletons/red_point/red_point_manager.h"
#include "game/singletons/service_access.h"

namespace game {

namespace {

constexpr const char* DOT_PICTURE = "res://ui/panels/red_dot.svg";

}  // namespace

RedPoint::RedPoint() : engine::Control(NAME) {
    set_custom_minimum_size({SIZE, SIZE});
    set_size({SIZE, SIZE});
    set_mouse_filter(engine::MouseFilter::IGNORE);
    dot_ = add_new<engine::TextureRect>("Dot");
    dot_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    dot_->set_expand(true);
    dot_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    dot_->set_mouse_filter(engine::MouseFilter::IGNORE);
    count_ = add_new<engine::Label>("Num");
    count_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    count_->set_align(engine::HAlign::CENTER);
    count_->set_valign(engine::VAlign::CENTER);
    count_->set_auto_translate(false);
    count_->add_theme_font_size_override("font_size", 28);
    count_->add_theme_color_override("font_color", engine::colors::WHITE);
    count_->set_mouse_filter(engine::MouseFilter::IGNORE);
}

void RedPoint::_enter_tree() {
    // Hidden before registering, because registering reports the current count at once and may
    // show the dot again; hiding it afterwards would lose that.
    set_visible(false);
    set_pivot_offset(get_size() * 0.5);
    // `show_num` is read here, so it must be set before the dot enters the tree.
    count_->set_visible(show_num);
    if (red_key.empty()) return;
    if (auto* red_points = service<RedPointManager>(*this))
        red_points->register_red_point(red_key, this);
}

void RedPoint::_ready() { dot_->set_texture(engine_of(*this).textures().load(DOT_PICTURE)); }

void RedPoint::_exit_tree() {
    // `red_key` must still be the key used on entering, or the removal looks at another node.
    if (red_key.empty()) return;
    if (auto* red_points = service<RedPointManager>(*this))
        red_points->remove_red_point(red_key, this);
}

// A count of 3 shows the dot with "3"; 0 hides the whole control, label included.
void RedPoint::on_num_modify_action(const RedPointInfo& info) {
    count_->set_text(std::to_string(info.point_num));
    set_visible(info.point_num > 0);
}

// Independent of the count: a later count changes the control's visibility but does not bring a
// hidden picture back.
void RedPoint::visible_redpoint_texture(bool visible) { dot_->set_visible(visible); }

void register_red_point_scene(engine::SceneRegistry& scenes) {
    scenes.add(RedPoint::SCENE, [] { return std::make_unique<RedPoint>(); });
}

}  // namespace game
