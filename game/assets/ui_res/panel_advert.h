#pragma once

#include "engine/core/signal.h"
#include "game/assets/ui_res/board_panel.h"
#include "game/scripts/sdk/advert_screen.h"

namespace game {

// "PanelAdvert": the desktop stand-in of an advert, shown on the "Middle" layer over whatever
// asked for it. A rewarded video counts down and emits `watched` when its count ends; Close
// ends it at any time (before the end: no pay). An interstitial's Close waits for its count.
// With a scripted outcome the panel ends by itself on its first frame: "reward" as a video
// watched to its end, "close" as one closed at once. `ui_close` when it leaves.
class PanelAdvert : public BoardPanel, public AdvertScreen {
public:
    PanelAdvert();

    void open(const engine::Dictionary& msg) override;
    void close();

    engine::Signal<>& closed() override { return ui_close; }

    engine::Button* close_button() const { return close_; }
    engine::BaseButton* close_control() const override;
    double remaining() const { return remaining_; }

protected:
    void _process(double delta) override;

private:
    void finish_watching();
    void show_count();

    engine::Button* close_ = nullptr;
    bool rewarded_ = true;
    double remaining_ = 0;
    std::string outcome_ = OUTCOME_PLAYER;
    bool watched_ = false;
    bool closed_ = false;
};

}  // namespace game
