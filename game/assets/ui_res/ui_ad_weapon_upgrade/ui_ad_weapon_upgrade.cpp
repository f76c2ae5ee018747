/*
 * Hands AdTierUpOffer the name, ad id, text keys and sizes from which this offer is made; the
 * class itself adds only its button handlers and the signal that carries the answer.
 */
#include "game/assets/ui_res/ui_ad_weapon_upgrade/ui_ad_weapon_upgrade.h"

#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/center_container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/rich_text_label.h"
#include "game/assets/ui_widget/panel_close.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/panel_look.h"
#include "game/ui/menus/global/my_menu_button.h"

namespace game {

// The button names given here are the ones in _on_AdButton_pressed and _on_CloseButton_pressed, so
// keep them in step.
UiAdWeaponUpgrade::UiAdWeaponUpgrade()
    : AdTierUpOffer(NAME, AdManager::AD_UPGRADE_WEAPON,
                    {.title_key = "AD_WEAPON_TITLE",
                     .description_key = "AD_WEAPON_DESC",
                     .width = 820,
                     .separation = 30,
                     .ad_button_name = "AdButton",
                     .refuse_button_name = "CloseButton"}) {}

}  // namespace game
