#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/control.h"
#include "game/assets/ui_res/offer_board.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/ui_panel.h"

namespace engine {
class BaseButton;
class Button;
class Label;
}  // namespace engine

namespace game {

struct GameDRIap;

// The zone gift "PanelChapterGift", offered after lost runs: the pack of zone `pageNo` (the
// n-th zone pack of the store table), but the first zone's pack while that one is unbought. It
// shows the pack's gold, crystals and lottery keys and its price, or "SOLD OUT" once bought.
// App grants the pack; the panel closes when its own pack is paid or any zone pack is granted.
class PanelChapterGift : public engine::Control, public MessagePanel, public ClosablePanel {
public:
    static constexpr const char* NAME = panel_names::CHAPTER_GIFT;
    static constexpr const char* SOLD_OUT = "SOLD OUT";
    static constexpr int64_t ZONE_PACK_TYPE = 4;  // `iap_type` of the zone packs

    PanelChapterGift();

    void open(const engine::Dictionary& msg) override;
    engine::BaseButton* close_control() const override;

    int64_t page() const { return page_; }
    // The pack shown; empty when the table has none for the page.
    const std::string& product_id() const { return product_id_; }
    engine::Button* buy_button() const;
    engine::Label* title_label() const { return offer_.title; }

protected:
    void _ready() override;

private:
    const GameDRIap* zone_pack_row(int64_t page) const;
    bool is_bought() const;
    void on_buy_pressed();
    void on_purchase(const std::string& iap_id);
    void on_zone_pack_granted(const std::string& iap_id);
    void close();

    OfferBoard offer_;
    int64_t page_ = 1;
    std::string product_id_;
    bool closed_ = false;
};

}  // namespace game
