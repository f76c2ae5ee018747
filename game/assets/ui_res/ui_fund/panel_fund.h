#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/control.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/ui_panel.h"

namespace engine {
class BaseButton;
class Button;
class PanelContainer;
class VBoxContainer;
}  // namespace engine

namespace game {

class FundRow;
class MyMenuButton;

// The growth fund "PanelFund": one line per row of the fund table, opened by player level, each
// with a free reward and one reward on each of two paid tracks, which the two fund products
// unlock. A claim is written to the fund record, granted and saved at once, and shown in a
// reward tip; the fund's red point follows every claim and purchase. The player's level is read
// when the panel opens.
class PanelFund : public engine::Control, public ClosablePanel {
public:
    static constexpr const char* NAME = panel_names::FUND;
    static constexpr const char* PURCHASED = "Purchased";

    PanelFund();

    engine::BaseButton* close_control() const override;
    const std::vector<FundRow*>& rows() const { return rows_; }
    // The header of paid track 1 or 2.
    engine::Button* track_button(int track) const;
    bool is_track_bought(int track) const { return track == 1 ? _fund_1_gained : _fund_2_gained; }

    void on_gained_reward(int64_t idx, int row_idx);
    void on_purchase_event(const std::string& iapID);
    void refresh_lock();

protected:
    void _ready() override;

private:
    void show_track_header(int track);
    void on_track_pressed(int track);
    FundRow* row_of(int64_t id) const;
    void close();

    int64_t _level = 0;
    bool _fund_1_gained = false;
    bool _fund_2_gained = false;
    engine::PanelContainer* board_ = nullptr;
    engine::VBoxContainer* list_ = nullptr;
    MyMenuButton* tracks_[2] = {};
    MyMenuButton* return_ = nullptr;
    std::vector<FundRow*> rows_;
    bool closed_ = false;
};

}  // namespace game
