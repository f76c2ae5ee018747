#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/ui/control.h"
#include "game/singletons/panel_names.h"

namespace engine {
class GridContainer;
class Label;
class TextureRect;
}  // namespace engine

namespace game {

class ItemRoleUpgrade;
class MyMenuButton;
class RoleInfoPanel;

// The character tab "PanelRoleUpgrade": a card for every active robot, the information block of
// the robot in detail, and its three actions: build it (Unlock: with its pieces and crystals,
// or with advert views for an advert robot), raise its level with brass tokens (Upgrade), and
// raise its quality on the evolution screen (Evolution). It also runs the steps of the module
// guides that lead through these controls.
//
// Every number belongs to App, which spends, grants and saves; the tab only asks and redraws.
// It lives as long as the title screen.
class UIRoleUpgrade : public engine::Control {
public:
    static constexpr const char* NAME = "PanelRoleUpgrade";
    static constexpr const char* EVOLUTION_PANEL = panel_names::ROLE_EVOLUTION;
    static constexpr const char* GOLD_GUIDE = panel_names::GOLD_GUIDE;
    static constexpr int64_t GUIDED_UPGRADES = 5;
    static constexpr int GRID_COLUMNS = 4;

    UIRoleUpgrade();

    std::vector<ItemRoleUpgrade*> items;
    ItemRoleUpgrade* current_item_role = nullptr;
    int64_t detail_character_id = 0;
    ItemRoleUpgrade* tutorial_select_item = nullptr;
    int64_t currency_2_upgrade_count = 3;

    void check_show_tutorial(int64_t step);
    void refresh_role_items(int64_t unlockid = 0);
    void show_selected_character(int64_t id);
    void show_buttom_buttons(int64_t id);
    void refresh_upgrade_button();
    void on_unlock_pressed();
    void on_upgrade_pressed();
    void on_evolution_pressed();
    void on_ad_upgrade_pressed();

    ItemRoleUpgrade* item_of(int64_t id) const;
    RoleInfoPanel* role_info() const { return role_info_; }
    MyMenuButton* unlock_button() const { return unlock_; }
    engine::TextureRect* unlock_ad_mark() const { return unlock_ad_; }
    MyMenuButton* upgrade_button() const { return upgrade_; }
    engine::Label* gold_amount() const { return gold_amount_; }
    engine::TextureRect* arrow() const { return arrow_; }
    MyMenuButton* evolution_button() const { return evolution_; }
    engine::TextureRect* evolution_red_point() const { return evolution_rp_; }
    MyMenuButton* ad_upgrade_button() const { return ad_upgrade_; }
    engine::Label* tutorial_select_msg() const { return tutorial_select_msg_; }

protected:
    void _ready() override;
    void _exit_tree() override;

private:
    void build_grid();
    void on_character_pressed(int64_t id);
    void on_character_evoluation(int64_t id);
    void on_role_selected(int64_t id);
    void on_pieces_changed(int64_t id, int64_t piece);
    void on_ad_event(const std::string& place, bool given);
    void on_visibility_changed();
    void on_direct_unlock();
    // The level-up of the detail robot for `cost` brass tokens, after the gold test.
    void level_up(int64_t cost);
    int64_t shown_level_cost() const;
    void point_at(engine::Control* target, void (UIRoleUpgrade::*press)());
    engine::Task<> guide_next_upgrade();
    engine::Task<> start_guided_upgrades();

    RoleInfoPanel* role_info_ = nullptr;
    engine::GridContainer* grid_ = nullptr;
    MyMenuButton* unlock_ = nullptr;
    engine::TextureRect* unlock_ad_ = nullptr;
    MyMenuButton* upgrade_ = nullptr;
    engine::Label* gold_amount_ = nullptr;
    engine::TextureRect* arrow_ = nullptr;
    MyMenuButton* evolution_ = nullptr;
    engine::TextureRect* evolution_rp_ = nullptr;
    MyMenuButton* ad_upgrade_ = nullptr;
    engine::Label* tutorial_select_msg_ = nullptr;
    bool built_ = false;
};

}  // namespace game
