/*
 * Plays a warning text as a timed sequence: play shows the label, puts the opacity steps and the
 * final hide on one tween, and starts a coroutine that waits on its own for the sound. The sound
 * is loaded in _ready, so play belongs after that.
 */
#include "game/ui/hud/invade_notify_ui.h"

#include "engine/core/tween.h"
#include "engine/core/waits.h"
#include "engine/engine.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"
#include "game/singletons/shipped_sounds.h"
#include "game/singletons/sound_manager.h"

namespace game {

namespace {
// Each blink: the opacity it goes to, and in how many seconds.
struct Blink {
    double alpha;
    double seconds;
};
// The steps add up to 2.5 seconds and end at opacity 0, just before the label is hidden.
constexpr Blink BLINKS[] = {{0, 0.5}, {1, 0.3}, {0, 0.7}, {1, 0.3}, {0, 0.7}};
constexpr double SOUND_DELAY = 0.5;
}  // namespace

InvadeNotifyUI::InvadeNotifyUI() : engine::Label("InvadeNotifyUI", "ELITE_WARNING") {
    add_theme_font_size_override("font_size", text_size::DISPLAY);
    add_theme_color_override("font_color", panel_look::ACCENT);
    add_theme_color_override("font_outline_color", panel_look::OUTLINE);
    add_theme_constant_override("outline_size", 10);
    set_align(engine::HAlign::CENTER);
    set_mouse_filter(engine::MouseFilter::IGNORE);
    hide();
}

void InvadeNotifyUI::_ready() {
    sound =
        engine_of(*this).resources().load_as<engine::AudioStream>(shipped_sounds::INVADE_NOTIFY);
}

void InvadeNotifyUI::play() {
    // The last run ended at opacity 0, so without this the first fade would have nothing to fade.
    set_modulate(engine::colors::WHITE);
    show();
    auto tween = create_tween();
    for (const Blink& blink : BLINKS) {
        tween->tween_property<double>(
            this, [this] { return get_modulate().a; },
            [this](const double& a) {
                set_modulate({1, 1, 1, a});
            },
            blink.alpha, blink.seconds);
    }
    tween->tween_callback([this] { hide(); }, this);
    start(play_sound_later());
}

engine::Task<> InvadeNotifyUI::play_sound_later() {
    co_await engine::wait_seconds(this, SOUND_DELAY);
    // Looked up after the wait; without a service or a loaded sound the warning just stays silent.
    if (auto* sounds = service<SoundManager>(*this); sounds && sound) sounds->play(sound);
}

}  // namespace game
