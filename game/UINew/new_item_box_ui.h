#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/ui/control.h"
#include "game/items/item_data.h"

namespace engine {
class Label;
class PanelContainer;
class StyleBoxTexture;
}  // namespace engine

namespace game {

class FocusManager;
class ItemDescription;
class MyMenuButton;
class StatPopup;
class StatsContainer;

// An item box opened at a wave's end ("UI/ItemBoxUI"), hidden between boxes: the box's item on
// its card, with the run's stats beside it. The player takes the item or recycles it for its
// recycling value. An item below RARE can be rerolled once for an ad into a RARE or LEGENDARY
// one; an item of RARE or higher (a rerolled one included) can instead be recycled for twice
// the value for an ad.
//
// Each box ends with exactly one of `item_take_button_pressed`, `item_discard_button_pressed`
// or `item_ad_discard_button_pressed`, followed by `item_box_processed`.
class NewItemBoxUI : public engine::Control {
public:
    static constexpr int64_t AD_DISCARD_MULTI = 2;

    NewItemBoxUI();

    std::shared_ptr<ItemData> item_data;
    bool taken = false;

    // Shows the panel with one item; `has_reroll` marks the item of the ad reroll.
    void set_item_data(std::shared_ptr<ItemData> item, bool has_reroll = false);
    void focus();

    // What the panel's buttons do.
    void _on_TakeButton_pressed();
    void _on_DiscardButton_pressed();
    void _on_AdDiscardButton_pressed();
    void _on_AdRerollButton_pressed();

    engine::Signal<std::shared_ptr<ItemData>> item_take_button_pressed;
    engine::Signal<std::shared_ptr<ItemData>> item_discard_button_pressed;
    engine::Signal<std::shared_ptr<ItemData>, int64_t> item_ad_discard_button_pressed;
    engine::Signal<> item_box_processed;

    ItemDescription* description() const { return description_; }
    MyMenuButton* take_button() const { return take_; }
    MyMenuButton* discard_button() const { return discard_; }
    MyMenuButton* ad_discard_button() const { return ad_discard_; }
    MyMenuButton* ad_reroll_button() const { return ad_reroll_; }
    StatsContainer* stats() const { return stats_; }
    // The materials a plain recycle of the item on offer pays at this wave.
    int64_t recycling_value() const;

protected:
    void _ready() override;

private:
    void on_ad_event(const std::string& place, bool given);
    // Hides the panel and tells the run scene the box is done; only once a box.
    void finish();

    engine::PanelContainer* board_ = nullptr;
    engine::PanelContainer* frame_panel_ = nullptr;
    std::shared_ptr<engine::StyleBoxTexture> frame_;
    ItemDescription* description_ = nullptr;
    MyMenuButton* take_ = nullptr;
    MyMenuButton* discard_ = nullptr;
    MyMenuButton* ad_discard_ = nullptr;
    MyMenuButton* ad_reroll_ = nullptr;
    StatsContainer* stats_ = nullptr;
    StatPopup* stat_popup_ = nullptr;
    FocusManager* focus_manager_ = nullptr;
    bool open_ = false;
};

}  // namespace game
