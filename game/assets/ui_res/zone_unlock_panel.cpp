/*
 * Presents a zone with picture, name and description, then waits for a tap. _ready() calls
 * set_zone_id(), which starts the coroutine set_zone_info(); a frame later that fills in the texts
 * and has show_animation() slide and fade the container in. A tap starts a second coroutine,
 * dismiss(), which emits zone_unlocked and closes the panel. Both coroutines outlast the call that
 * starts them, so code after start() must not count on their work being done.
 */
#include "game/assets/ui_res/zone_unlock_panel.h"

#include <string>

#include "engine/core/tween.h"
#include "engine/core/waits.h"
#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/singletons/app.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"
#include "game/singletons/ui.h"
#include "game/singletons/zone_progress.h"
#include "game/zones/zone_data.h"

namespace game {

namespace {

constexpr double CONTAINER_WIDTH = 900;
constexpr double ART_SIZE = 520;

}  // namespace

ZoneUnlockPanel::ZoneUnlockPanel() : engine::Control(NAME) {
    set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    auto* backdrop = add_new<engine::ColorRect>("Backdrop", panel_look::BACKDROP);
    backdrop->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    // The backdrop, container and picture ignore the mouse, leaving the tap to the button that
    // covers the screen.
    backdrop->set_mouse_filter(engine::MouseFilter::IGNORE);
    zone_container_ = add_new<engine::VBoxContainer>("ZoneContainer");
    zone_container_->set_custom_minimum_size({CONTAINER_WIDTH, 0});
    zone_container_->add_theme_constant_override("separation", 24);
    zone_container_->set_mouse_filter(engine::MouseFilter::IGNORE);
    auto* header =
        add_board_label(zone_container_, "Header", text_size::SUBTITLE, panel_look::ACCENT);
    // The header and hint hold fixed translation keys; the name and description are translated in
    // set_zone_info(), as their keys contain the zone's number.
    header->set_auto_translate(true);
    header->set_text("ZONE_UNLOCK_HEADER");
    zone_texture_ = zone_container_->add_new<engine::TextureRect>("ZoneTexture");
    zone_texture_->set_custom_minimum_size({ART_SIZE, ART_SIZE});
    zone_texture_->set_expand(true);
    zone_texture_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    zone_texture_->set_mouse_filter(engine::MouseFilter::IGNORE);
    zone_name_ = add_board_label(zone_container_, "ZoneName", text_size::DISPLAY);
    zone_desc_ = add_board_label(zone_container_, "ZoneDesc", text_size::DESCRIPTION);
    zone_desc_->set_autowrap(true);
    auto* hint = add_board_label(zone_container_, "Hint", text_size::NOTE);
    hint->set_auto_translate(true);
    hint->set_text("PLAYER_LEVEL_UP_TAP");
    // Transparent until show_animation(), so the container is not seen at its unplaced position
    // during the frame before the slide.
    zone_container_->set_modulate({1, 1, 1, 0});

    // Above everything: a tap anywhere dismisses.
    bg_button_ = add_new<engine::Button>("BackgroundButton");
    bg_button_->set_flat(true);
    bg_button_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
}

void ZoneUnlockPanel::_ready() {
    bg_button_->pressed.connect(this, &ZoneUnlockPanel::on_bg_pressed);
    const auto* zones = service<ZoneProgress>(*this);
    // Without ZoneProgress the id falls back to 1, and set_zone_info() leaves picture, name and
    // description empty.
    set_zone_id(zones ? zones->unlocked_zone_id : 1);
}

void ZoneUnlockPanel::set_zone_id(int64_t zone_id) {
    zone_id_ = zone_id;
    start(set_zone_info());
}

engine::Task<> ZoneUnlockPanel::set_zone_info() {
    // One frame, so the layout has given the container its size before it slides.
    co_await engine::wait_idle_frame(this);
    if (const auto* zones = service<ZoneProgress>(*this)) {
        const int64_t shown = zones->get_current_zone_id();
        zone_texture_->set_texture(zones->get_current_zone_texture());
        engine::Engine& eng = engine_of(*this);
        // The number completes the key: zone 3 reads ZONE_TITLE_3 and ZONE_DESC_3.
        zone_name_->set_text(eng.translation().tr("ZONE_TITLE_" + std::to_string(shown)));
        zone_desc_->set_text(eng.translation().tr("ZONE_DESC_" + std::to_string(shown)));
    }
    // Comes after the texts, because the size used for centring depends on them.
    show_animation();
}

void ZoneUnlockPanel::show_animation() {
    const engine::Vector2 size = zone_container_->get_combined_minimum_size();
    // A panel 1080 wide and a container 900 wide give x = 90. Start and target share this x, so
    // the slide is purely vertical.
    const double x = (get_size().x - size.x) / 2;
    zone_container_->set_position({x, -SLIDE_FROM_ABOVE});
    zone_container_->set_modulate({1, 1, 1, 0});
    // With a panel 1920 high and content 1000 high the centred y is 460, from which RAISED_BY is
    // taken.
    const engine::Vector2 target{x, (get_size().y - size.y) / 2 - RAISED_BY};
    auto tween = create_tween();
    // The slide and the fade run side by side over the same time.
    tween->set_parallel(true);
    tween->set_trans(engine::TransitionType::LINEAR).set_ease(engine::EaseType::IN);
    auto* box = zone_container_;
    tween->tween_property<engine::Vector2>(
        box, [box] { return box->get_position(); },
        [box](const engine::Vector2& p) { box->set_position(p); }, target, SLIDE_SECONDS);
    tween->tween_property<double>(
        box, [box] { return box->get_modulate().a; },
        [box](const double& a) {
            // Only the alpha changes; the colour stays white, so the picture keeps its own
            // colours.
            box->set_modulate({1, 1, 1, a});
        },
        1.0, SLIDE_SECONDS);
}

engine::BaseButton* ZoneUnlockPanel::close_control() const { return bg_button_; }

void ZoneUnlockPanel::on_bg_pressed() {
    // dismiss() closes the panel a frame later, and a second tap in that time must not emit
    // zone_unlocked again.
    if (dismissed_) return;
    dismissed_ = true;
    start(dismiss());
}

engine::Task<> ZoneUnlockPanel::dismiss() {
    co_await engine::wait_idle_frame(this);
    // Emitted before UI is asked to close the panel; keep this order for the signal's listeners.
    if (auto* zones = service<ZoneProgress>(*this)) zones->zone_unlocked.emit();
    if (auto* ui = service<UI>(*this)) ui->close(*this);
}

}  // namespace game
