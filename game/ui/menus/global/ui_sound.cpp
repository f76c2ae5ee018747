/*
 * Looks up the sound service and loads the stream on each call, and plays only when it has both,
 * so a null stream is passed over as silently as an empty path.
 */
#include "game/ui/menus/global/ui_sound.h"

#include <string>

#include "engine/audio/audio_stream.h"
#include "engine/engine.h"
#include "game/singletons/service_access.h"
#include "game/singletons/sound_manager.h"

namespace game {

void play_ui_sound(const engine::Node& from, std::string_view path, double volume_db,
                   double pitch_variation, bool always_play) {
    if (path.empty()) return;
    auto* sounds = service<SoundManager>(from);
    if (!sounds) return;
    auto stream = engine_of(from).resources().load_as<engine::AudioStream>(std::string(path));
    if (stream) sounds->play(stream, volume_db, pitch_variation, always_play);
}

}  // namespace game
