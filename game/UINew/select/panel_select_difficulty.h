#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/UINew/select/panel_select_character.h"

namespace engine {
class CheckButton;
class GridContainer;
class ScrollContainer;
}  // namespace engine

namespace game {

class ItemUI;
struct GameDRDifficulty;
struct ZoneDifficultyInfo;

// The difficulty selection "UINew/select/PanelSelectDiffculty": the run's robot with the
// weapons it carries, the dangers up to the highest it may choose in the run's zone (the others
// locked), the package each danger earns once passed (a wobbling icon while it can be claimed,
// which opens the package panel), the endless switch, and OK, which spends the run's power,
// applies the danger and starts the run. With too little power OK does nothing. Return puts the
// prepared run back as the weapon selection found it.
class PanelSelectDifficulty : public PanelSelectCharacter {
public:
    static constexpr const char* PATH = "UINew/select/PanelSelectDiffculty";
    static constexpr double ICON_SCALE = 0.7;
    // The room of the robot's card; the robot with no weapon slots shows a longer one.
    static constexpr double DESCRIPTION_HEIGHT = 300;
    static constexpr double BULL_DESCRIPTION_HEIGHT = 500;

    PanelSelectDifficulty();

    bool difficulty_selected = false;
    bool cancelled = false;

    std::vector<std::string> get_elements_unlocked() override;
    std::vector<std::shared_ptr<ItemParentData>> get_all_possible_elements() override;
    RewardType get_reward_type() override { return RewardType::DIFFICULTY; }
    void on_element_pressed(InventoryElement* element) override;
    void on_element_focused(InventoryElement* element) override;
    void update_info_panel(const std::shared_ptr<ItemParentData>& /*item*/) override {}
    bool is_char_screen() override { return false; }
    void _on_OKButton_pressed() override;
    void _on_EndlessButton_toggled(bool button_pressed);
    void _on_returnBtn3_pressed();
    void on_click_item_ui(ItemUI* node);
    // The package icon of a difficulty number, in the description card or the locked panel.
    void refresh_difficulty(int64_t difficulty);

    SelectInventoryElement* current_difficulty() const { return _current_difficulty; }
    ItemPanelUI* character_card() const { return character_card_; }
    engine::GridContainer* weapon_grid() const { return weapon_grid_; }
    engine::GridContainer* package_grid() const { return package_grid_; }
    engine::GridContainer* locked_package_grid() const { return locked_package_grid_; }
    engine::CheckButton* endless_button() const { return endless_button_; }

protected:
    void _ready() override;
    void on_return_pressed() override { _on_returnBtn3_pressed(); }

private:
    void deal_with_weapon();
    void deal_with_difficulty();
    // The robot's position in the character table and its record in the run's zone.
    int64_t character_index() const;
    std::shared_ptr<ZoneDifficultyInfo> zone_record() const;
    // Fills `icon` for the package row; a claimed package hides it.
    void show_package(ItemUI& icon, const GameDRDifficulty& row, bool claimable_shown);

    SelectInventoryElement* _current_difficulty = nullptr;
    engine::ScrollContainer* character_scroll_ = nullptr;
    ItemPanelUI* character_card_ = nullptr;
    engine::GridContainer* weapon_grid_ = nullptr;
    engine::GridContainer* package_grid_ = nullptr;
    engine::GridContainer* locked_package_grid_ = nullptr;
    engine::CheckButton* endless_button_ = nullptr;
    bool endless_focus_set_ = false;
};

}  // namespace game
