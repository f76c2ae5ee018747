#include "game/assets/ui_res/panel_scenes.h"

#include <memory>
#include <string>

#include "game/assets/ui_res/add_power.h"
#include "game/assets/ui_res/feature_page_panel.h"
#include "game/assets/ui_res/month_card/panel_month_card.h"
#include "game/assets/ui_res/month_card/panel_monthcard_daily.h"
#include "game/assets/ui_res/month_card/panel_monthcard_timeout.h"
#include "game/assets/ui_res/panel_advert.h"
#include "game/assets/ui_res/panel_continue_game2.h"
#include "game/assets/ui_res/panel_crystals_offer.h"
#include "game/assets/ui_res/panel_in_out_game.h"
#include "game/assets/ui_res/panel_materials_offer.h"
#include "game/assets/ui_res/panel_minigun_offer.h"
#include "game/assets/ui_res/panel_no_ads.h"
#include "game/assets/ui_res/panel_revive.h"
#include "game/assets/ui_res/panel_store.h"
#include "game/assets/ui_res/panel_tip_message.h"
#include "game/assets/ui_res/player_level_up.h"
#include "game/assets/ui_res/statdetail_ui/panel_stat_detail.h"
#include "game/assets/ui_res/tutorial/panel_tutorial.h"
#include "game/assets/ui_res/tutorial/panel_unlock_module.h"
#include "game/assets/ui_res/ui_ad_stat_upgrade/ui_ad_stat_upgrade.h"
#include "game/assets/ui_res/ui_ad_weapon_upgrade/ui_ad_weapon_upgrade.h"
#include "game/assets/ui_res/zone_unlock_panel.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/ingame/simple_menu_options.h"

namespace game {

namespace {

template <class Panel>
void add_panel(engine::SceneRegistry& scenes, std::string_view ui_dir, std::string_view name,
               std::string_view sub_dir = UI::DEFAULT_SUB_DIR) {
    scenes.add(std::string(ui_dir) + std::string(sub_dir) + std::string(name) +
                   std::string(UI::SCENE_SUFFIX),
               [] { return std::make_unique<Panel>(); });
}

// The features whose screens come later: each opens a page of its own with its title.
struct FeaturePage {
    const char* name;
    const char* sub_dir;
    const char* title_key;
};
constexpr FeaturePage FEATURE_PAGES[] = {
    {"ui_zone", "/ui_zone/", "HOME_ZONE"},
    {"ui_zone_chest", "/ui_zone/", "HOME_ZONE_CHEST"},
    {"PanelSocial", "/", "HOME_SOCIAL"},
    {"partrol_ui", "/", "HOME_PARTROL"},
    {"PanelChallenge", "/", "HOME_CHALLENGE"},
    {"PanelFund", "/", "HOME_FUND"},
    {"PanelGatcha", "/", "HOME_GATCHA"},
    {"PanelSignDaily", "/", "HOME_SIGN_DAILY"},
    {"PanelFristCharge", "/", "HOME_FIRST_CHARGE"},
    {"ui_daily_gift", "/", "HOME_DAILY_GIFT"},
    {"PanelGiftPiece", "/", "HOME_PIECE"},
    {"PanelDangerPack", "/", "HOME_DANGER_PACK"},
};

}  // namespace

void register_panel_scenes(engine::SceneRegistry& scenes, std::string_view ui_dir) {
    add_panel<PanelTipMessage>(scenes, ui_dir, PanelTipMessage::NAME);
    add_panel<PanelInOutGame>(scenes, ui_dir, FadeCover::PANEL_NAME);
    add_panel<PanelContinueGame2>(scenes, ui_dir, PanelContinueGame2::NAME);
    add_panel<AddPowerPanel>(scenes, ui_dir, AddPowerPanel::NAME);
    add_panel<PanelMinigunOffer>(scenes, ui_dir, PanelMinigunOffer::NAME);
    add_panel<PanelMaterialsOffer>(scenes, ui_dir, PanelMaterialsOffer::NAME);
    add_panel<PanelRevive>(scenes, ui_dir, PanelRevive::NAME);
    add_panel<PlayerLevelUpPanel>(scenes, ui_dir, PlayerLevelUpPanel::NAME);
    add_panel<PanelStatDetail>(scenes, ui_dir, PanelStatDetail::NAME);
    add_panel<PanelUnlockModule>(scenes, ui_dir, PanelUnlockModule::NAME);
    add_panel<PanelMonthcardDaily>(scenes, ui_dir, PanelMonthcardDaily::NAME,
                                   PanelMonthcardDaily::SUB_DIR);
    add_panel<PanelMonthCard>(scenes, ui_dir, PanelMonthCard::NAME, PanelMonthCard::SUB_DIR);
    add_panel<PanelMonthcardTimeout>(scenes, ui_dir, PanelMonthcardTimeout::NAME,
                                     PanelMonthcardTimeout::SUB_DIR);
    add_panel<ZoneUnlockPanel>(scenes, ui_dir, ZoneUnlockPanel::NAME);
    for (const FeaturePage& page : FEATURE_PAGES) {
        scenes.add(std::string(ui_dir) + page.sub_dir + page.name + std::string(UI::SCENE_SUFFIX),
                   [page] {
                       return std::make_unique<FeaturePagePanel>(page.name, page.title_key,
                                                                 "FEATURE_PAGE_SOON");
                   });
    }
    // Not opened by UI: the tutorial service makes one overlay per step from it.
    add_panel<PanelTutorial>(scenes, ui_dir, PanelTutorial::NAME, "/tutorial/");
    add_panel<UiAdWeaponUpgrade>(scenes, ui_dir, UiAdWeaponUpgrade::NAME,
                                 UiAdWeaponUpgrade::SUB_DIR);
    add_panel<UiAdStatUpgrade>(scenes, ui_dir, UiAdStatUpgrade::NAME, UiAdStatUpgrade::SUB_DIR);
    add_panel<PanelCrystalsOffer>(scenes, ui_dir, PanelCrystalsOffer::NAME);
    add_panel<PanelNoAds>(scenes, ui_dir, PanelNoAds::NAME);
    add_panel<PanelAdvert>(scenes, ui_dir, PanelAdvert::NAME);
    add_panel<PanelStore>(scenes, ui_dir, PanelStore::NAME);
    add_panel<SimpleMenuOptions>(scenes, ui_dir, SimpleMenuOptions::NAME);
}

}  // namespace game
