#pragma once

#include "engine/core/signal.h"
#include "game/singletons/panel_names.h"

namespace game {

// The desktop advert as its stand-in platform opens it by name (`NAME`, on the "Middle" layer):
// the message it reads and the signals it answers with. The advert panel is the one the game
// shows.
class AdvertScreen {
public:
    static constexpr const char* NAME = panel_names::ADVERT;
    static constexpr const char* KEY_REWARDED = "rewarded";
    static constexpr const char* KEY_SECONDS = "seconds";
    static constexpr const char* KEY_OUTCOME = "outcome";
    static constexpr const char* OUTCOME_PLAYER = "player";
    static constexpr const char* OUTCOME_REWARD = "reward";
    static constexpr const char* OUTCOME_CLOSE = "close";

    AdvertScreen() = default;
    AdvertScreen(const AdvertScreen&) = delete;
    AdvertScreen& operator=(const AdvertScreen&) = delete;
    virtual ~AdvertScreen() = default;

    // A rewarded video watched to the end of its count.
    engine::Signal<> watched;
    // Emitted when the advert leaves, by whatever road it closed.
    virtual engine::Signal<>& closed() = 0;
};

}  // namespace game
