#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "game/UINew/select/panel_select_character.h"

namespace engine {
class Label;
class TextureRect;
}  // namespace engine

namespace game {

// The weapon selection "UINew/select/PanelSelectWeapon", the last screen before a normal run:
// the run's character with its level and quality frame, then its unlocked starting weapons (a
// random one first when it has a choice) and last a weapon lent for a rewarded ad. OK adds the
// weapon (six copies in a gold challenge), the starting items, spends the run's power (not in a
// gold challenge), counts the run and goes into the run behind the fade cover; short of power it
// adds nothing. The ad weapon's
// cell asks for its ad first and starts only when its own placement pays. Return discards the
// prepared run and goes back to the title screen, which then skips its login popups once.
class PanelSelectWeapon : public PanelSelectCharacter {
public:
    static constexpr const char* PATH = "UINew/select/PanelSelectWeapon";
    static constexpr const char* DEFAULT_AD_WEAPON = "rivet_gun_3";
    static constexpr int GOLD_CHALLENGE_COPIES = 6;
    // The list's room, and its taller room on screens this much taller than the design.
    static constexpr double LIST_HEIGHT = 500;
    static constexpr double TALL_LIST_HEIGHT = 750;
    static constexpr double TALL_SCREEN_EXTRA = 250;
    static constexpr double FRAME_SIZE = 150;
    // The frame's rim around the robot's picture, a share of its size.
    static constexpr double FRAME_RIM = 0.15;

    PanelSelectWeapon();

    bool weapon_added = false;
    std::string ad_place_id;

    std::vector<std::string> get_elements_unlocked() override;
    std::vector<std::shared_ptr<ItemParentData>> get_all_possible_elements() override;
    RewardType get_reward_type() override { return RewardType::STARTING_WEAPON; }
    void on_element_focused(InventoryElement* element) override;
    void update_info_panel(const std::shared_ptr<ItemParentData>& /*item*/) override {}
    bool is_char_screen() override { return false; }
    bool is_locked_elements_displayed() override { return false; }
    void manage_back(const engine::InputEvent& event) override;
    void _on_OKButton_pressed() override;
    void _on_returnBtn2_pressed();
    void on_ad_handler(const std::string& place_id, bool given);

    SelectInventoryElement* current_weapon() const { return _current_weapon; }
    ItemPanelUI* character_card() const { return character_card_; }
    engine::Label* level_label() const { return level_label_; }
    engine::TextureRect* quality_frame() const { return quality_frame_; }
    engine::TextureRect* character_icon() const { return character_icon_; }
    engine::Label* role_tip() const { return role_tip_; }
    MyMenuButton* back_button() const { return return_button(); }

protected:
    void _ready() override;
    // The return button leads here instead of the base's return.
    void on_return_pressed() override;

private:
    void _show_character_level();
    void _show_role_tip();
    // A gold challenge is free; a normal run needs its power.
    bool has_power_for_run() const;
    void add_copies(const std::shared_ptr<WeaponData>& weapon);
    engine::Task<> start_game();

    SelectInventoryElement* _current_weapon = nullptr;
    ItemPanelUI* character_card_ = nullptr;
    engine::Label* level_label_ = nullptr;
    engine::TextureRect* quality_frame_ = nullptr;
    engine::TextureRect* character_icon_ = nullptr;
    engine::Label* role_tip_ = nullptr;
};

}  // namespace game
