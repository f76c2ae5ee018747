#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/control.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/ui_panel.h"

namespace engine {
class Button;
class Label;
class PanelContainer;
}  // namespace engine

namespace game {

class UI;

// The crystals offer "PanelCrystalsOffer", opened when the crystals fall short of something:
// one pack of the store table for its price. It stays open until the store has been paid (App
// grants the crystals, whichever screen is open) and then closes. What its
// closing leads to depends on where it was opened from: from the shop it only closes; from the
// quick patrol it also emits `ui_close`; from the revive offer it brings that panel back.
class PanelCrystalsOffer : public engine::Control, public ClosablePanel {
public:
    static constexpr const char* NAME = panel_names::CRYSTALS_OFFER;
    static constexpr const char* PRODUCT_WORD = "diamond1";
    static constexpr const char* REVIVE_PANEL = panel_names::REVIVE;

    enum class PREV_PANEL_TYPE { NONE, SHOP, PARTROL, REVIVE };

    PanelCrystalsOffer();

    void set_previous_panel_type(PREV_PANEL_TYPE type) { previous_ = type; }
    PREV_PANEL_TYPE previous_panel_type() const { return previous_; }
    // The store product on offer.
    const std::string& product_id() const { return product_id_; }

    engine::Signal<> ui_close;

    engine::Button* buy_button() const { return buy_; }
    engine::Button* close_button() const { return close_; }
    engine::BaseButton* close_control() const override;
    engine::Label* amount_label() const { return amount_; }

protected:
    void _ready() override;
    void _exit_tree() override;

private:
    void on_buy_pressed();
    void on_purchase(const std::string& iap_id);
    void close();
    // Brings the waiting revive offer back to the top with its countdown running again.
    void back_to_revive(UI* ui);

    std::string product_id_;
    PREV_PANEL_TYPE previous_ = PREV_PANEL_TYPE::NONE;
    engine::PanelContainer* board_ = nullptr;
    engine::Label* amount_ = nullptr;
    engine::Button* buy_ = nullptr;
    engine::Button* close_ = nullptr;
    bool closed_ = false;
};

}  // namespace game
