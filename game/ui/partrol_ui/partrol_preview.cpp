/*
 * Shows four reward icons and updates them for a given patrol span. _ready() loads the icons and
 * first texts, then show_span() asks the patrol service for each amount, rewrites the gold and
 * experience texts and hides rewards that pay nothing.
 */
#include "game/ui/partrol_ui/partrol_preview.h"

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/ui/label.h"
#include "game/assets/ui_res/reward_tip/reward_item.h"
#include "game/scripts/gen/types.h"
#include "game/singletons/partrol_service.h"
#include "game/singletons/service_access.h"

namespace game {

namespace {

constexpr const char* GOLD_ICON = "res://ui/rewards/icon_gold.svg";
constexpr const char* EXP_ICON = "res://ui/rewards/icon_exp.svg";
constexpr const char* DIAMOND_ICON = "res://ui/rewards/icon_diamond.svg";
constexpr const char* PIECE_ICON = "res://ui/rewards/icon_random_pieces.svg";

}  // namespace

PartrolPreview::PartrolPreview() : engine::HBoxContainer("PartrolPreview") {
    set_alignment(Alignment::CENTER);
    add_theme_constant_override("separation", 24);
    set_mouse_filter(engine::MouseFilter::IGNORE);
    gold_ = add_child(std::make_unique<RewardItem>());
    gold_->set_name("GoldItem");
    exper_ = add_child(std::make_unique<RewardItem>());
    exper_->set_name("ExperItem");
    diamond_ = add_child(std::make_unique<RewardItem>());
    diamond_->set_name("DiamondItem");
    piece_ = add_child(std::make_unique<RewardItem>());
    piece_->set_name("PieceItem");
}

void PartrolPreview::_ready() {
    engine::Textures& textures = engine_of(*this).textures();
    gold_->show_item(textures.load(GOLD_ICON), "0");
    exper_->show_item(textures.load(EXP_ICON), "0");
    // The "?" stays for good: show_span() changes only the visibility of these two items.
    diamond_->show_item(textures.load(DIAMOND_ICON), "?");
    piece_->show_item(textures.load(PIECE_ICON), "?");
}

void PartrolPreview::show_span(int64_t span) {
    const auto* partrol = service<PartrolService>(*this);
    const GameDRPartrol* row = partrol ? partrol->get_dr_partrol() : nullptr;
    if (!row) {
        // Without the service or a patrol row there is nothing to calculate from, so the whole row
        // of rewards disappears.
        for (RewardItem* item : {gold_, exper_, diamond_, piece_}) item->hide();
        return;
    }
    const auto gold = static_cast<int64_t>(partrol->calc_reward(span, row->gold));
    // The reward is cut to a whole number before the division, and the visibility check below uses
    // the final value, so experience that ends up as 0 is hidden, not shown as "x0".
    const int64_t exper = static_cast<int64_t>(partrol->calc_reward(span, row->exper)) /
                          PartrolService::EXP_DECREASE_COEF;
    gold_->label()->set_text("x" + std::to_string(gold));
    exper_->label()->set_text("x" + std::to_string(exper));
    gold_->set_visible(gold > 0);
    exper_->set_visible(exper > 0);
    // Compared without cutting to a whole number: a reward of 0.6 would still show the crystals,
    // while 0.6 gold becomes 0 and hides.
    diamond_->set_visible(partrol->calc_reward(span, row->diamond) > 0);
    piece_->set_visible(partrol->calc_reward(span, row->piece) > 0);
}

}  // namespace game
