/*
 * Counts and optionally logs each vibration request, then on a phone passes it to SDL's first
 * haptic device.
 */
#include "engine/platform/vibration.h"

#include <SDL.h>

#include <cstring>
#include <string>

#include "engine/io/log.h"

namespace engine {

bool Vibration::is_phone() {
    const char* platform = SDL_GetPlatform();
    return std::strcmp(platform, "Android") == 0 || std::strcmp(platform, "iOS") == 0;
}

void Vibration::vibrate(int duration_ms) {
    // Counted before the platform check, so call_count also rises where nothing can vibrate.
    ++calls_;
    if (log_calls_) log_.get("vibration").debug("vibrate " + std::to_string(duration_ms) + " ms");
    if (!is_phone()) return;
    // A device without haptics ends the call quietly.
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return;
    if (SDL_Haptic* haptic = SDL_HapticOpen(0)) {
        if (SDL_HapticRumbleInit(haptic) == 0)
            SDL_HapticRumblePlay(haptic, 1.0f, static_cast<Uint32>(duration_ms));
        SDL_HapticClose(haptic);
    }
}

}  // namespace engine
