#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/audio.h"
#include "engine/core/node.h"
#include "engine/core/tween.h"
#include "engine/engine.h"

namespace game {

// The music service: every change of the music's loudness goes through it, on the audio bus
// "Music". It keeps running while the tree is paused, like the other sound services.
class MusicManager : public engine::Node {
public:
    static constexpr std::string_view BUS = "Music";

    MusicManager() : engine::Node("MusicManager") { set_process_mode(engine::ProcessMode::ALWAYS); }

    // Moves the music bus to `volume_db` over `seconds` (at once for 0 or less); a new fade
    // replaces the one under way.
    void fade_to(double volume_db, double seconds) {
        engine::Audio& audio = engine_of(*this).audio();
        if (fade_) fade_->kill();
        fade_.reset();
        if (seconds <= 0) {
            audio.set_bus_volume_db(BUS, volume_db);
            return;
        }
        fade_ = create_tween();
        fade_->tween_property<double>(
            nullptr, [&audio] { return audio.get_bus_volume_db(BUS); },
            [&audio](const double& db) { audio.set_bus_volume_db(BUS, db); }, volume_db, seconds);
    }

private:
    std::shared_ptr<engine::Tween> fade_;
};

}  // namespace game
