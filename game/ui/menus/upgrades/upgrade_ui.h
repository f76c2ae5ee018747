#pragma once

#include <memory>

#include "engine/core/signal.h"
#include "engine/ui/panel_container.h"
#include "game/items/upgrade_data.h"

namespace engine {
class StyleBoxTexture;
class TextureButton;
}  // namespace engine

namespace game {

class ItemDescription;
class MyMenuButton;

// One upgrade card of the level-up choice: the upgrade's description in its tier's frame, with
// either a Choose button under it or the whole card as the button (the claim-all panels and the
// tier-up offer). Both emit `choose_button_pressed`; the ad choose button, shown only by
// `fresh_upgrade`, emits `ad_choose_button_pressed`.
class UpgradeUI : public engine::PanelContainer {
public:
    static constexpr double WIDTH = 900;
    static constexpr double BUTTON_HEIGHT = 100;

    explicit UpgradeUI(std::string name = "UpgradeUI");

    std::shared_ptr<UpgradeData> upgrade_data;

    // Fills the card and picks its button: Choose with `show_choose_button`, else the whole
    // card. The ad choose button hides.
    void set_upgrade(std::shared_ptr<UpgradeData> upgrade, bool show_choose_button = true);
    // Fills the card and leaves its buttons as they are (a reroll's refill).
    void set_upgrade2(std::shared_ptr<UpgradeData> upgrade, bool show_choose_button = true);
    void focus();
    void fresh_upgrade();

    engine::Signal<std::shared_ptr<UpgradeData>> choose_button_pressed;
    engine::Signal<std::shared_ptr<UpgradeData>> ad_choose_button_pressed;

    engine::TextureButton* card_button() const { return card_button_; }
    MyMenuButton* choose_button() const { return choose_; }
    MyMenuButton* ad_choose_button() const { return ad_choose_; }
    ItemDescription* description() const { return description_; }

private:
    void fill(std::shared_ptr<UpgradeData> upgrade);

    std::shared_ptr<engine::StyleBoxTexture> frame_;
    engine::TextureButton* card_button_ = nullptr;
    ItemDescription* description_ = nullptr;
    MyMenuButton* choose_ = nullptr;
    MyMenuButton* ad_choose_ = nullptr;
};

}  // namespace game
