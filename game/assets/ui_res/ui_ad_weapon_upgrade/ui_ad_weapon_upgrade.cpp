#include "game/assets/ui_res/ui_ad_weapon_upgrade/ui_ad_weapon_upgrade.h"

#include "game/singletons/ad_manager.h"

namespace game {

UiAdWeaponUpgrade::UiAdWeaponUpgrade()
    : AdTierUpOffer(NAME, AdManager::AD_UPGRADE_WEAPON,
                    {.title_key = "AD_WEAPON_TITLE",
                     .description_key = "AD_WEAPON_DESC",
                     .width = 820,
                     .separation = 30,
                     .ad_button_name = "AdButton",
                     .refuse_button_name = "CloseButton"}) {}

}  // namespace game
