#pragma once

#include <functional>

namespace game {

// What the game needs of an advert network: one load, one "loaded" question and one show per
// format, and the events the network sends back. A network calls its events on a later frame
// than the request that caused them, never inside it. AdManager owns the one in use.
class AdPlatform {
public:
    virtual ~AdPlatform() = default;

    virtual void load_interstitial() = 0;
    virtual void load_rewarded() = 0;
    // A shown advert is used up: these answer false from its show until the load asked for at
    // its close has come in.
    virtual bool is_interstitial_loaded() const = 0;
    virtual bool is_rewarded_loaded() const = 0;
    virtual void show_interstitial() = 0;
    virtual void show_rewarded() = 0;

    // The video was watched far enough to pay.
    std::function<void()> on_rewarded;
    // The video closed, paid or not.
    std::function<void()> on_rewarded_closed;
    std::function<void()> on_interstitial_closed;
};

}  // namespace game
