/*
 * Lists three ways to grow stronger, each entry pairing a destination with the tutorial module it
 * depends on. The constructor adds the entries, and open lets the base class decide whether they
 * can be shown.
 */
#include "game/assets/ui_res/panel_up_propertices_guide.h"

#include "game/assets/ui_widget/item_guide_go.h"
#include "game/singletons/tutorial_manager.h"

namespace game {

PanelUpProperticesGuide::PanelUpProperticesGuide()
    : ModuleGuidePanel(NAME, "GAME_LOST", "UP_PROPERTIES_TEXT") {
    gold_ = add_entry("GoldEntry", "UP_PROPERTIES_DEC_SHOP", ItemGuideGo::GO_SHOP,
                      "res://ui/hud/token.svg", TutorialManager::CURRENCY);
    character_ = add_entry("CharacterEntry", "UP_PROPERTIES_DEC_ROLE", ItemGuideGo::GO_ROLE,
                           "res://ui/title/tab_character.svg", TutorialManager::CHARACTER);
    talent_ = add_entry("TalentEntry", "UP_PROPERTIES_DEC_TALENT", ItemGuideGo::GO_TALENT,
                        "res://ui/title/tab_talent.svg", TutorialManager::TALENT);
}

void PanelUpProperticesGuide::open(const engine::Dictionary& /*msg*/) {
    // The panel may already be closing when open returns, so a caller must not count on it staying
    // up.
    if (!show_open_entries()) close_panel();
}

}  // namespace game
