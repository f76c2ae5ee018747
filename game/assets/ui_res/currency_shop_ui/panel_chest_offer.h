#pragma once

#include "engine/core/signal.h"
#include "engine/ui/control.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/ui_panel.h"

namespace engine {
class PanelContainer;
}  // namespace engine

namespace game {

class MyMenuButton;

// The one-time chest offer "PanelChestOffer": taking it gives the diamond chest one free opening,
// shows the home tab with the home button's unlock popup, and points a finger at the home page's
// lottery button; it is not offered again. Closed without taking, it is offered again at the next
// popup check.
class PanelChestOffer : public engine::Control, public ClosablePanel {
public:
    static constexpr const char* NAME = panel_names::CHEST_OFFER;
    static constexpr double FINGER_DELAY = 0.3;

    PanelChestOffer();

    // Whether the popup check may offer it: from the second run on, until it was taken.
    static bool is_due(const engine::Node& from);

    MyMenuButton* buy_button() const { return buy_; }
    engine::BaseButton* close_control() const override;

    engine::Signal<> offer_processed;

protected:
    void _ready() override;

private:
    void on_take();
    void close();

    engine::PanelContainer* board_ = nullptr;
    MyMenuButton* buy_ = nullptr;
    MyMenuButton* close_ = nullptr;
    bool closed_ = false;
};

}  // namespace game
