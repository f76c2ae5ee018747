#include "game/assets/ui_res/panel_gold_gain_guide.h"

#include <memory>

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/assets/ui_widget/item_guide_go.h"
#include "game/singletons/app.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"

namespace game {

PanelGoldGainGuide::PanelGoldGainGuide() : BoardPanel(NAME) {
    title_label()->set_text("GOLD_GAIN_TITLE");
    text_label()->set_text("GOLD_GAIN_TEXT");
    auto* entries = column()->add_new<engine::VBoxContainer>("Entries");
    entries->add_theme_constant_override("separation", 16);
    column()->move_child(entries, button_row()->get_index());
    const auto entry = [entries](const char* name, const char* key, const char* action,
                                 const char* icon) {
        return entries->add_child(std::make_unique<ItemGuideGo>(name, key, action, icon));
    };
    gold_ = entry("GoldEntry", SHOP_ENTRY_KEY, ItemGuideGo::GO_SHOP, "res://ui/hud/token.svg");
    task_ = entry("TaskEntry", "GOLD_GAIN_DEC_TASK", ItemGuideGo::GO_CHALLENGE,
                  "res://ui/title/tab_home.svg");
    activity_ = entry("ActivityEntry", "GOLD_GAIN_DEC_ACTIVITY", ItemGuideGo::GO_ACTIVITY,
                      "res://ui/title/tab_activity.svg");
    close_ = add_button("CloseButton", "MENU_CLOSE");
    close_->pressed.connect(this, &BoardPanel::close_panel);
    for (ItemGuideGo* item : {gold_, task_, activity_})
        item->pressed_item.connect(this, &PanelGoldGainGuide::on_entry_pressed);
}

engine::BaseButton* PanelGoldGainGuide::close_control() const { return close_; }

void PanelGoldGainGuide::open(const engine::Dictionary& /*msg*/) {
    const auto* tutorials = service<TutorialManager>(*this);
    const auto unlocked = [tutorials](int64_t module) {
        return tutorials && tutorials->is_module_unlock(module);
    };
    gold_->set_visible(unlocked(TutorialManager::CURRENCY));
    task_->set_visible(unlocked(TutorialManager::DAILY_TASK));
    activity_->set_visible(unlocked(TutorialManager::ACTIVITY));
    if (gold_->is_visible() && task_->is_visible() && activity_->is_visible()) return;
    if (auto* ui = service<UI>(*this)) ui->show_tip_message("GOLD_NOT_ENOUGH");
    close_panel();
}

void PanelGoldGainGuide::on_entry_pressed(const std::string& dec_key) {
    if (dec_key == SHOP_ENTRY_KEY) {
        if (auto* app = service<App>(*this)) app->shop_scroll_target.emit("gold");
    }
    close_panel();
}

}  // namespace game
