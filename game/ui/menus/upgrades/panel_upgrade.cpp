#include "game/ui/menus/upgrades/panel_upgrade.h"

#include "engine/core/waits.h"
#include "engine/ui/button.h"
#include "game/singletons/item_service.h"
#include "game/singletons/service_access.h"

namespace game {

PanelUpgrade::PanelUpgrade() : ChoiceBoard("UpgradesUI", "LEVEL_UP_TITLE") {
    _ad_cliam_button = add_new<engine::Button>("AdClaimButton", "UPGRADE_CLAIM_ALL");
    _ad_cliam_button->set_anchors_and_offsets_preset(engine::LayoutPreset::CENTER_BOTTOM);
    _ad_cliam_button->set_position({-200, -320});
    _ad_cliam_button->set_custom_minimum_size({400, 100});
    _ad_cliam_button->hide();
}

void PanelUpgrade::show_upgrade_options(int64_t level, int64_t /*levelUpCount*/,
                                        bool /*is_start_buff*/) {
    const auto* catalogue = service<ItemService>(*this);
    options_ = catalogue ? catalogue->get_upgrades(level, NB_CARDS) : ItemService::Upgrades{};
    show_cards({options_.begin(), options_.end()});
    start(take_first_card());
}

void PanelUpgrade::focus() {
    if (engine::Control* middle = card(card_count() / 2)) middle->grab_focus();
}

engine::Task<> PanelUpgrade::take_first_card() {
    co_await engine::wait_idle_frame(this);
    const std::shared_ptr<UpgradeData> chosen = options_.empty() ? nullptr : options_.front();
    hide();
    upgrade_selected.emit(chosen);
}

}  // namespace game
