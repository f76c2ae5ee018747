/*
 * Builds a title over a row of four reward cells once, in the constructor, then writes the counts
 * when the run's result is known. One table of names and icons drives the building, and the
 * containers, items, icons and counts are stored under the same index, so a cell is reached
 * everywhere by its Item value. Icon textures wait for _enter_tree, because they come from the
 * engine the node belongs to. A lost run goes through the same count writing as a won one and then
 * drops the talent cell.
 */
#include "game/UINew/game_end/game_end_reward.h"

#include <string>

#include "engine/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/texture_rect.h"
#include "game/singletons/panel_look.h"

namespace game {

namespace {

constexpr double ITEM_SIZE = 190;
constexpr double ICON_SIZE = 110;

struct ItemLook {
    const char* container;
    const char* item;
    const char* icon;
};
// Rows must stay in the order of the Item enum, since the index is all that ties a row to its
// cell.
constexpr ItemLook LOOKS[GameEndReward::ITEM_COUNT] = {
    {"RewardGold", "RewardItemGold", "res://effects/characters/icons/effect_brass_penny.svg"},
    {"RewardDiamond", "RewardItemDiamond", "res://ui/panels/crystal.svg"},
    {"RewardExper", "RewardItemExper", "res://ui/hud/token.svg"},
    {"RewardTalent", "RewardItemTalent", "res://ui/title/tab_talent.svg"},
};

}  // namespace

GameEndReward::GameEndReward() : engine::VBoxContainer("GameEndReward") {
    add_theme_constant_override("separation", 20);
    title_ = add_new<engine::Label>("Title", "GAME_END_REWARDS");
    title_->add_theme_font_size_override("font_size", text_size::HEADING);
    title_->add_theme_color_override("font_color", panel_look::ACCENT);
    title_->set_align(engine::HAlign::CENTER);
    auto* panel = add_new<engine::PanelContainer>("Panel");
    panel->add_theme_stylebox_override("panel", panel_look::board(panel_look::OUTLINE, 24));
    panel_ = panel;
    auto* row = panel->add_new<engine::HBoxContainer>("Items");
    row->add_theme_constant_override("separation", 24);
    row->set_alignment(engine::BoxContainer::Alignment::CENTER);
    for (int i = 0; i < ITEM_COUNT; ++i) {
        auto* container = row->add_new<engine::Control>(LOOKS[i].container);
        container->set_custom_minimum_size({ITEM_SIZE, ITEM_SIZE + 60});
        auto* item = container->add_new<engine::PanelContainer>(LOOKS[i].item);
        item->add_theme_stylebox_override("panel", panel_look::board(panel_look::BOARD, 12));
        // The item gets the container's full 190 by 250 by hand: its parent is a plain Control,
        // not a box that would size it.
        item->set_size({ITEM_SIZE, ITEM_SIZE + 60});
        auto* column = item->add_new<engine::VBoxContainer>("Column");
        icons_[i] = column->add_new<engine::TextureRect>("Icon");
        icons_[i]->set_custom_minimum_size({ICON_SIZE, ICON_SIZE});
        icons_[i]->set_expand(true);
        icons_[i]->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
        counts_[i] = column->add_new<engine::Label>("Count");
        counts_[i]->add_theme_font_size_override("font_size", text_size::ACTION);
        counts_[i]->add_theme_color_override("font_color", panel_look::TEXT);
        counts_[i]->set_align(engine::HAlign::CENTER);
        containers_[i] = container;
        items_[i] = item;
    }
}

void GameEndReward::_enter_tree() {
    for (int i = 0; i < ITEM_COUNT; ++i)
        icons_[i]->set_texture(engine_of(*this).textures().load(LOOKS[i].icon));
}

void GameEndReward::show_game_won(int64_t gold, int64_t diamond, int64_t exper, int64_t talent) {
    // Same order as the Item enum, so a gold value of 120 lands in the GOLD cell as "x120".
    const int64_t values[ITEM_COUNT] = {gold, diamond, exper, talent};
    for (int i = 0; i < ITEM_COUNT; ++i) counts_[i]->set_text("x" + std::to_string(values[i]));
}

void GameEndReward::show_game_lost(int64_t gold, int64_t diamond, int64_t exper) {
    show_game_won(gold, diamond, exper, 0);
    // Hiding the container rather than the item inside it takes the whole cell out of the row.
    containers_[TALENT]->hide();
}

}  // namespace game
