/*
 * Plays a timed reveal of a reward list: a box picture first, then one grid cell after another.
 * open() builds hidden cells and starts the reveal() coroutine, which shows them and finishes in
 * end_reveal(). Skip reaches end_reveal() early. generation_ and revealing_ are the shared state
 * that tells a waiting coroutine whether it may still touch the cells.
 */
#include "game/assets/ui_res/currency_shop_ui/panel_chest_reward_anim.h"

#include <memory>

#include "engine/core/waits.h"
#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/texture_rect.h"
#include "game/assets/ui_res/reward_tip/reward_cells.h"
#include "game/assets/ui_res/reward_tip/reward_item.h"
#include "game/singletons/characters.h"
#include "game/singletons/panel_look.h"
#include "game/ui/menus/global/my_menu_button.h"

namespace game {

namespace {
constexpr double BOX_SIZE = 220;
}  // namespace

PanelChestRewardAnim::PanelChestRewardAnim() : engine::VBoxContainer("PanelChestRewardAnim") {
    engine::VBoxContainer* column = this;
    add_theme_constant_override("separation", 28);
    box_ = column->add_new<engine::TextureRect>("Box");
    box_->set_custom_minimum_size({BOX_SIZE, BOX_SIZE});
    box_->set_expand(true);
    box_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    box_->set_h_size_flags(engine::SIZE_SHRINK_CENTER);
    grid_ = column->add_new<engine::GridContainer>("ManyItems");
    grid_->set_columns(COLUMNS);
    grid_->add_theme_constant_override("h_separation", 16);
    grid_->add_theme_constant_override("v_separation", 16);
    grid_->set_h_size_flags(engine::SIZE_SHRINK_CENTER);
    auto* buttons = column->add_new<engine::HBoxContainer>("Buttons");
    buttons->set_alignment(engine::BoxContainer::Alignment::CENTER);
    buttons->add_theme_constant_override("separation", 24);
    skip_ = buttons->add_child(std::make_unique<MyMenuButton>("BtnSkip", "CHEST_SKIP"));
    close_ = buttons->add_child(std::make_unique<MyMenuButton>("ButtonClose", "MENU_CLOSE"));
    for (engine::Button* button : {skip_, close_}) {
        button->set_custom_minimum_size({300, 100});
        button->add_theme_font_size_override("font_size", text_size::LABEL);
    }
    skip_->pressed.connect(this, &PanelChestRewardAnim::on_skip);
    close_->pressed.connect(this, [this] { panel_close_event.emit(); });
    skip_->hide();
    close_->hide();
}

void PanelChestRewardAnim::open(const RewardEntries& rewards, bool diamond_luck) {
    show();
    // Raised before the cells are replaced, so a coroutine still waiting from an earlier open()
    // sees a different number and stops instead of showing the new cells too early.
    ++generation_;
    for (RewardItem* cell : cells_) cell->queue_free();
    cells_ = reward_cells::add_cells(*grid_, rewards, rewards.size() > 1, false);
    for (RewardItem* cell : cells_) cell->root()->hide();
    // Reset on each open; one character among the rewards is enough to set it, whatever its place
    // in the list.
    new_character_unlocked_ = false;
    for (const RewardEntry& row : rewards) {
        if (Characters::is_character_by_rewardid(row.id)) new_character_unlocked_ = true;
    }
    box_->set_texture(
        engine_of(*this).textures().load(diamond_luck ? ICON_CHEST_DIAMOND : ICON_CHEST_GOLD));
    skip_->set_visible(rewards.size() > 1);
    close_->hide();
    revealing_ = true;
    start(reveal(generation_));
}

engine::Task<> PanelChestRewardAnim::reveal(uint64_t generation) {
    // With ten rewards the first cell shows after 0.4 s and the last after 0.4 + 9 * 0.2 = 2.2 s.
    // An empty list runs no loop and ends right after the box.
    co_await engine::wait_seconds(this, BOX_SECONDS);
    for (size_t i = 0; i < cells_.size(); ++i) {
        if (generation != generation_ || !revealing_) co_return;
        if (i > 0) co_await engine::wait_seconds(this, REVEAL_GAP);
        // Checked again after the gap, since Skip or a new open() may have come during the wait
        // and cells_ may hold other cells by now.
        if (generation != generation_ || !revealing_) co_return;
        cells_[i]->root()->show();
        cells_[i]->show_animation();
    }
    if (generation == generation_ && revealing_) end_reveal();
}

void PanelChestRewardAnim::end_reveal() {
    revealing_ = false;
    // Shows the cells the coroutine had not reached, which matters when Skip cuts it short.
    for (RewardItem* cell : cells_) cell->root()->show();
    skip_->hide();
    close_->show();
    anim_complete.emit();
}

void PanelChestRewardAnim::on_skip() {
    // A running reveal ends first, so listeners get anim_complete before panel_close_event.
    if (revealing_) end_reveal();
    panel_close_event.emit();
}

}  // namespace game
