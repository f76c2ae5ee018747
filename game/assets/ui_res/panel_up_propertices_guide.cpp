#include "game/assets/ui_res/panel_up_propertices_guide.h"

#include <memory>

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/assets/ui_widget/item_guide_go.h"
#include "game/singletons/app.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tutorial_manager.h"

namespace game {

namespace {
constexpr const char* SHOP_ENTRY_KEY = "UP_PROPERTIES_DEC_SHOP";
}  // namespace

PanelUpProperticesGuide::PanelUpProperticesGuide() : BoardPanel(NAME) {
    title_label()->set_text("GAME_LOST");
    text_label()->set_text("UP_PROPERTIES_TEXT");
    auto* entries = column()->add_new<engine::VBoxContainer>("Entries");
    entries->add_theme_constant_override("separation", 16);
    column()->move_child(entries, button_row()->get_index());
    const auto entry = [entries](const char* name, const char* key, const char* action,
                                 const char* icon) {
        return entries->add_child(std::make_unique<ItemGuideGo>(name, key, action, icon));
    };
    gold_ = entry("GoldEntry", SHOP_ENTRY_KEY, ItemGuideGo::GO_SHOP, "res://ui/hud/token.svg");
    character_ = entry("CharacterEntry", "UP_PROPERTIES_DEC_ROLE", ItemGuideGo::GO_ROLE,
                       "res://ui/title/tab_character.svg");
    talent_ = entry("TalentEntry", "UP_PROPERTIES_DEC_TALENT", ItemGuideGo::GO_TALENT,
                    "res://ui/title/tab_talent.svg");
    close_ = add_button("CloseButton", "MENU_CLOSE");
    close_->pressed.connect(this, &BoardPanel::close_panel);
    for (ItemGuideGo* item : {gold_, character_, talent_})
        item->pressed_item.connect(this, &PanelUpProperticesGuide::on_entry_pressed);
}

engine::BaseButton* PanelUpProperticesGuide::close_control() const { return close_; }

void PanelUpProperticesGuide::open(const engine::Dictionary& /*msg*/) {
    const auto* tutorials = service<TutorialManager>(*this);
    const auto unlocked = [tutorials](int64_t module) {
        return tutorials && tutorials->is_module_unlock(module);
    };
    gold_->set_visible(unlocked(TutorialManager::CURRENCY));
    character_->set_visible(unlocked(TutorialManager::CHARACTER));
    talent_->set_visible(unlocked(TutorialManager::TALENT));
    if (gold_->is_visible() && character_->is_visible() && talent_->is_visible()) return;
    close_panel();
}

void PanelUpProperticesGuide::on_entry_pressed(const std::string& dec_key) {
    // The shop's entry leads to its token rows, as the gold guide's does.
    if (dec_key == SHOP_ENTRY_KEY) {
        if (auto* app = service<App>(*this)) app->shop_scroll_target.emit("gold");
    }
    close_panel();
}

}  // namespace game
