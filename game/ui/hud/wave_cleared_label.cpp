/*
 * Reveals a text one character per timer tick: start() sets the count back to zero and runs the
 * timer, and on_tick() uncovers the next character, plays a sound and stops the timer at the
 * text's end.
 */
#include "game/ui/hud/wave_cleared_label.h"

#include "engine/core/timer.h"
#include "engine/engine.h"
#include "engine/text/utf8.h"
#include "game/singletons/service_access.h"
#include "game/singletons/shipped_sounds.h"
#include "game/singletons/sound_manager.h"
#include "game/singletons/text.h"

namespace game {

WaveClearedLabel::WaveClearedLabel() : engine::Label("WaveClearedLabel", "WAVE_CLEARED") {
    timer_ = add_new<engine::Timer>("Timer");
    timer_->wait_time = REVEAL_PERIOD;
    timer_->timeout.connect(this, &WaveClearedLabel::on_tick);
    hide();
}

void WaveClearedLabel::_ready() {
    set_visible_characters(0);
    character_appearing_sounds = {
        engine_of(*this).resources().load_as<engine::AudioStream>(shipped_sounds::WAVE_TICK)};
}

void WaveClearedLabel::start(bool is_last_wave, bool is_run_lost) {
    if (is_last_wave) set_text("RUN_WON");
    if (is_run_lost) set_text("RUN_LOST");
    revealed_ = 0;
    set_visible_characters(0);
    show();
    timer_->start();
}

void WaveClearedLabel::on_tick() {
    const auto* text = service<Text>(*this);
    // The label holds a text key, so the length to reach is that of the translation, not of the
    // key.
    const std::string shown = text ? text->tr(get_text()) : get_text();
    ++revealed_;
    set_visible_characters(revealed_);
    auto* sounds = service<SoundManager>(*this);
    if (sounds && !character_appearing_sounds.empty()) {
        const size_t pick = engine_of(*this).rng().pick_index(character_appearing_sounds.size());
        if (const auto& sound = character_appearing_sounds[pick]) sounds->play(sound, -10.0, 0.2);
    }
    // Counts decoded characters, not bytes, so multi-byte letters do not keep the timer running
    // past the end; an empty text stops it on the first tick.
    if (revealed_ >= static_cast<int>(engine::utf8_decode(shown).size())) timer_->stop();
}

}  // namespace game
