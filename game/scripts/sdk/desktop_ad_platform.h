#pragma once

#include <functional>

#include "engine/core/node.h"
#include "engine/core/task.h"
#include "game/scripts/sdk/ad_outcome.h"
#include "game/scripts/sdk/ad_platform.h"

namespace game {

// The advert network of every build: no network is linked, so each advert is the in-game panel
// "PanelAdvert" with its countdown. A rewarded video pays when its countdown ends and closes
// when the player closes it (early: no pay); an interstitial can be closed once its countdown
// has run. Loads come in one frame after they are asked for, and every event one frame after
// what caused it, as a network's callbacks would. With a scripted outcome the panel ends at
// once by itself; with NO_FILL nothing ever loads.
class DesktopAdPlatform : public engine::Node, public AdPlatform {
public:
    static constexpr double REWARDED_SECONDS = 5;
    static constexpr double INTERSTITIAL_SECONDS = 3;

    explicit DesktopAdPlatform(AdOutcome outcome);

    void load_interstitial() override;
    void load_rewarded() override;
    bool is_interstitial_loaded() const override { return interstitial_loaded_; }
    bool is_rewarded_loaded() const override { return rewarded_loaded_; }
    void show_interstitial() override;
    void show_rewarded() override;

    AdOutcome outcome() const { return outcome_; }
    // From now on: with NO_FILL the loaded adverts are dropped, else the missing ones load.
    void set_outcome(AdOutcome outcome);

private:
    engine::Task<> load_next_frame(bool* loaded, bool* loading);
    engine::Task<> call_next_frame(std::function<void()>* event);
    // Opens the panel; false when it cannot be had.
    bool open_panel(bool rewarded);

    AdOutcome outcome_;
    bool rewarded_loaded_ = false;
    bool rewarded_loading_ = false;
    bool interstitial_loaded_ = false;
    bool interstitial_loading_ = false;
};

}  // namespace game
