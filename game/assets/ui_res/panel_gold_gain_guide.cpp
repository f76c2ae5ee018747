/*
 * Points a player short of gold to places that give some: the shop, the daily task and the
 * activity. The constructor registers the three entries with the base panel, and `open()` lets the
 * base show those that are open.
 */
#include "game/assets/ui_res/panel_gold_gain_guide.h"

#include "game/assets/ui_widget/item_guide_go.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"

namespace game {

PanelGoldGainGuide::PanelGoldGainGuide()
    : ModuleGuidePanel(NAME, "GOLD_GAIN_TITLE", "GOLD_GAIN_TEXT") {
    gold_ = add_entry("GoldEntry", SHOP_ENTRY_KEY, ItemGuideGo::GO_SHOP, "res://ui/hud/token.svg",
                      TutorialManager::CURRENCY);
    task_ = add_entry("TaskEntry", "GOLD_GAIN_DEC_TASK", ItemGuideGo::GO_CHALLENGE,
                      "res://ui/title/tab_home.svg", TutorialManager::DAILY_TASK);
    activity_ = add_entry("ActivityEntry", "GOLD_GAIN_DEC_ACTIVITY", ItemGuideGo::GO_ACTIVITY,
                          "res://ui/title/tab_activity.svg", TutorialManager::ACTIVITY);
}

void PanelGoldGainGuide::open(const engine::Dictionary& /*msg*/) {
    // With no entry to show, a tip takes the place of an empty panel, which then closes itself.
    if (show_open_entries()) return;
    if (auto* ui = service<UI>(*this)) ui->show_tip_message("GOLD_NOT_ENOUGH");
    close_panel();
}

}  // namespace game
