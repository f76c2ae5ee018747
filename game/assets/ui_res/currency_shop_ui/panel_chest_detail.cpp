/*
 * Lists what a chest can give and how likely each entry is. The constructor builds an empty board
 * and stores the chest id; _ready looks the chest's row up, sums its weights in a first pass and
 * adds a line per entry in a second. The two subclasses differ in panel name and chest id alone.
 */
#include "game/assets/ui_res/currency_shop_ui/panel_chest_detail.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/scripts/gen/types.h"
#include "game/singletons/characters.h"
#include "game/singletons/chest_draws.h"
#include "game/singletons/resource_manager.h"
#include "game/singletons/reward_manger.h"
#include "game/singletons/service_access.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_menu_button.h"

namespace game {

namespace {

// "12.5%": a share with at most one decimal.
std::string share_text(int64_t weight, int64_t total) {
    // A total of 0 gives 0% instead of a division by zero.
    const double share =
        total > 0 ? 100.0 * static_cast<double>(weight) / static_cast<double>(total) : 0.0;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", share);
    std::string out = text;
    // Drops a bare ".0": 1 of 4 reads "25%" while 1 of 8 keeps "12.5%". Shares are rounded one by
    // one, so three equal entries read 33.3% each and add up to 99.9%.
    if (out.size() > 2 && out.compare(out.size() - 2, 2, ".0") == 0) out.resize(out.size() - 2);
    return out + "%";
}

}  // namespace

PanelChestDetail::PanelChestDetail(const char* name, int64_t chest_id)
    : engine::Control(name), chest_id_(chest_id) {
    const PanelBoard parts = add_centred_board(*this, {.name = "Content", .width = 820});
    auto* title = add_board_label(parts.column, "Title", text_size::TITLE, panel_look::ACCENT);
    title->set_auto_translate(true);
    title->set_text("SHOP_CHEST_CONTENTS");
    rows_ = parts.column->add_new<engine::VBoxContainer>("Rows");
    rows_->add_theme_constant_override("separation", 14);
    close_ = parts.column->add_child(std::make_unique<MyMenuButton>("BtnClose", "MENU_CLOSE"));
    close_->set_custom_minimum_size({0, 90});
    close_->add_theme_font_size_override("font_size", text_size::LABEL);
    board_ = parts.board;
}

void PanelChestDetail::_ready() {
    // The animation and the close button are set up before the early return below, so a panel
    // without a chest row still opens, empty, and can be closed.
    start(pop_in(this, board_));
    close_->pressed.connect(this, [this] {
        if (auto* ui = service<UI>(*this)) ui->close(*this);
    });
    const auto* chests = service<ChestDraws>(*this);
    const auto* rewards = service<RewardManger>(*this);
    const GameDRShopChest* row = chests ? chests->chest_row(chest_id_) : nullptr;
    if (!row || !rewards) return;
    // The full total is needed before the first line can state its share.
    int64_t total = 0;
    for (const Chest_reward& entry : row->reward_infos) total += entry.weight;
    engine::Engine& eng = engine_of(*this);
    for (const Chest_reward& entry : row->reward_infos) {
        auto* line = rows_->add_new<engine::HBoxContainer>("Row");
        std::string what;
        // A random character has no single reward item to name, so its text comes from the piece
        // count constant and not from the entry's own counts.
        if (entry.rewardid == Characters::REWARD_ID_CHARACTER_RAN) {
            what = eng.translation().tr("ROLE_PIECE") + " " +
                   std::to_string(Characters::ROLE_SWITCH_PIECE_COUNT);
        } else {
            const ItemRewardItem* item = rewards->get_reward(entry.rewardid);
            // maxcount is treated as exclusive: counts 5 and 11 read "5-10". With 1 and 2, or 3
            // and 3, the upper end equals mincount and a single number is shown. The max keeps the
            // upper end from falling below mincount.
            const int64_t most = std::max(entry.mincount, entry.maxcount - 1);
            what =
                (item
                     ? eng.translation().tr(ResourceManager::get_rewardNameI8n_by_rewardItem(*item))
                     : std::to_string(entry.rewardid)) +
                " " + std::to_string(entry.mincount) +
                (most > entry.mincount ? "-" + std::to_string(most) : "");
        }
        auto* dec = add_board_label(line, "Dec", text_size::BODY);
        dec->set_text(what);
        // The description takes the spare width, which pushes the share to the right edge.
        dec->set_h_size_flags(engine::SIZE_EXPAND_FILL);
        add_board_label(line, "TxtProbability", text_size::BODY)
            ->set_text(share_text(entry.weight, total));
    }
}

engine::BaseButton* PanelChestDetail::close_control() const { return close_; }

PanelChestDiamondDetail::PanelChestDiamondDetail()
    : PanelChestDetail(NAME, ChestDraws::DIAMOND_SINGLE) {}

PanelChestGoldDetail::PanelChestGoldDetail() : PanelChestDetail(NAME, ChestDraws::GOLD_SINGLE) {}

}  // namespace game
