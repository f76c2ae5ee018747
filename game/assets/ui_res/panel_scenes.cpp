#include "game/assets/ui_res/panel_scenes.h"

#include <memory>
#include <string>

#include "engine/engine.h"
#include "game/assets/ui_res/add_power.h"
#include "game/assets/ui_res/currency_shop_ui/panel_chest_detail.h"
#include "game/assets/ui_res/currency_shop_ui/panel_chest_offer.h"
#include "game/assets/ui_res/currency_shop_ui/panel_chest_reward.h"
#include "game/assets/ui_res/feature_page_panel.h"
#include "game/assets/ui_res/gatcha/panel_gatcha.h"
#include "game/assets/ui_res/gatcha/panel_gatcha_detail.h"
#include "game/assets/ui_res/gatcha/panel_gatcha_reward.h"
#include "game/assets/ui_res/mastery_ui/stat_locked_preview.h"
#include "game/assets/ui_res/mastery_ui/stat_unlock_preview.h"
#include "game/assets/ui_res/month_card/panel_month_card.h"
#include "game/assets/ui_res/month_card/panel_monthcard_daily.h"
#include "game/assets/ui_res/month_card/panel_monthcard_timeout.h"
#include "game/assets/ui_res/panel_advert.h"
#include "game/assets/ui_res/panel_continue_game2.h"
#include "game/assets/ui_res/panel_crystals_offer.h"
#include "game/assets/ui_res/panel_gold_gain_guide.h"
#include "game/assets/ui_res/panel_in_out_game.h"
#include "game/assets/ui_res/panel_materials_offer.h"
#include "game/assets/ui_res/panel_minigun_offer.h"
#include "game/assets/ui_res/panel_no_ads.h"
#include "game/assets/ui_res/panel_revive.h"
#include "game/assets/ui_res/panel_social.h"
#include "game/assets/ui_res/panel_store.h"
#include "game/assets/ui_res/panel_talent_gain_guide.h"
#include "game/assets/ui_res/panel_tip_message.h"
#include "game/assets/ui_res/player_level_up.h"
#include "game/assets/ui_res/reward_tip/panel_ad_reward_tip.h"
#include "game/assets/ui_res/reward_tip/panel_preview_reward.h"
#include "game/assets/ui_res/reward_tip/panel_reward_tip.h"
#include "game/assets/ui_res/role_upgrades/role_upgrade_detail.h"
#include "game/assets/ui_res/role_upgrades/ui_role_evolution.h"
#include "game/assets/ui_res/statdetail_ui/panel_stat_detail.h"
#include "game/assets/ui_res/tutorial/panel_unlock_module.h"
#include "game/assets/ui_res/ui_ad_stat_upgrade/ui_ad_stat_upgrade.h"
#include "game/assets/ui_res/ui_ad_weapon_upgrade/ui_ad_weapon_upgrade.h"
#include "game/assets/ui_res/zone_unlock_panel.h"
#include "game/items/upgrade_data.h"
#include "game/singletons/app.h"
#include "game/singletons/characters.h"
#include "game/singletons/chest_draws.h"
#include "game/singletons/currencies.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/item_service.h"
#include "game/singletons/mastery_manager.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/panel_tutorial.h"
#include "game/singletons/puchase_manager.h"
#include "game/singletons/service_access.h"
#include "game/ui/menus/ingame/simple_menu_options.h"
#include "game/ui/partrol_ui/partrol_reward_ui.h"
#include "game/ui/partrol_ui/partrol_ui.h"
#include "game/ui/partrol_ui/quick_partrol_ui.h"
#include "game/ui/zone_ui/ui_zone.h"
#include "game/ui/zone_ui/ui_zone_chest.h"

namespace game {

namespace {

template <class Panel>
RegisteredPanel panel(std::string name, std::string sub_dir = std::string(UI::DEFAULT_SUB_DIR)) {
    RegisteredPanel entry;
    entry.name = std::move(name);
    entry.sub_dir = std::move(sub_dir);
    entry.make = [] { return std::make_unique<Panel>(); };
    return entry;
}

RegisteredPanel on_layer(RegisteredPanel entry, UI::UI_LAYER layer) {
    entry.layer = layer;
    return entry;
}

template <class Panel>
RegisteredPanel panel_with(std::string name, std::string sub_dir,
                           std::function<engine::Dictionary(engine::Node&)> sample) {
    RegisteredPanel entry = panel<Panel>(std::move(name), std::move(sub_dir));
    entry.sample = std::move(sample);
    return entry;
}

// The features whose screens come later: each opens a page of its own with its title.
struct FeaturePage {
    const char* name;
    const char* sub_dir;
    const char* title_key;
    UI::UI_LAYER layer;
};
constexpr FeaturePage FEATURE_PAGES[] = {
    {panel_names::CHALLENGE, "/", "HOME_CHALLENGE", UI::UI_LAYER::NORMAL},
    {panel_names::FUND, "/", "HOME_FUND", UI::UI_LAYER::NORMAL},
    {panel_names::SIGN_DAILY, "/", "HOME_SIGN_DAILY", UI::UI_LAYER::NORMAL},
    {panel_names::FIRST_CHARGE, "/", "HOME_FIRST_CHARGE", UI::UI_LAYER::NORMAL},
    {panel_names::DAILY_GIFT, "/", "HOME_DAILY_GIFT", UI::UI_LAYER::NORMAL},
    {panel_names::GIFT_PIECE, "/", "HOME_PIECE", UI::UI_LAYER::NORMAL},
    {panel_names::DANGER_PACK, "/", "HOME_DANGER_PACK", UI::UI_LAYER::NORMAL},
};

// ---- sample messages, as the panels' openers send them

engine::Dictionary toast_sample(engine::Node& in_game) {
    return {{"message_info", engine_of(in_game).translation().tr("GOLD_NOT_ENOUGH")}};
}

// Two levels gained at once, from level 2 to 3.
engine::Dictionary level_up_sample(engine::Node& /*in_game*/) {
    return {{"level_count", 2},
            {"target_level", 3},
            {"diamond", Currencies::LEVEL_UP_DIAMOND},
            {"power", Currencies::LEVEL_UP_POWER}};
}

// The character tab's button: its icon, its name and its place on the bottom bar.
engine::Dictionary unlock_module_sample(engine::Node& in_game) {
    engine::Engine& eng = engine_of(in_game);
    engine::Dictionary msg;
    msg.set("target_gloabl_pos", engine::Array{324.0, 1840.0});
    msg.set("activity_icon", eng.textures().load("res://ui/title/tab_character.svg"));
    msg.set("activity_name", eng.translation().tr("MAIN_TAB_CHARACTER"));
    return msg;
}

// Both month cards collect today.
engine::Dictionary month_card_daily_sample(engine::Node& /*in_game*/) {
    return {{std::string(PuchaseManager::iapId_monthcard1), true},
            {std::string(PuchaseManager::iapId_monthcard2), true}};
}

// The first upgrade of the lowest tier and the same one a tier up.
engine::Dictionary stat_tier_up_sample(engine::Node& in_game) {
    const auto* catalogue = service<ItemService>(in_game);
    if (!catalogue) return {};
    for (const auto& upgrade : catalogue->upgrades) {
        if (upgrade->tier != Tier::COMMON) continue;
        return {{"current", upgrade}, {"next", catalogue->get_next_level_stat(upgrade)}};
    }
    return {};
}

// A rewarded advert the player watches or closes.
engine::Dictionary advert_sample(engine::Node& /*in_game*/) {
    return {{PanelAdvert::KEY_REWARDED, true},
            {PanelAdvert::KEY_SECONDS, 5},
            {PanelAdvert::KEY_OUTCOME, PanelAdvert::OUTCOME_PLAYER}};
}

// The no-ads pack at its price.
engine::Dictionary store_sample(engine::Node& /*in_game*/) {
    return {{PanelStore::KEY_PRODUCT, std::string(PuchaseManager::iapId_noads)},
            {PanelStore::KEY_PRICE, "2.99"}};
}

// The first robot, built from the start.
engine::Dictionary first_robot_sample(engine::Node& /*in_game*/) {
    return {{"character_id", Characters::DEFAULT_CHARACTER_ID}};
}

// A node's dialog as the talent page opens it, for the first node of a chain: the buy dialog on
// the low chain, the information one on the high chain. No page stands behind it.
engine::Dictionary talent_node_sample(engine::Node& in_game, bool low) {
    const auto* mastery = service<MasteryManager>(in_game);
    const auto* players = service<PlayerData>(in_game);
    const std::vector<MasteryNode> chain =
        mastery ? mastery->get_chain(low) : std::vector<MasteryNode>{};
    if (chain.empty()) return {};
    const MasteryNode& node = chain.front();
    const int64_t held =
        !players ? 0 : (low ? players->getPlayer().gold : players->getPlayer().talent);
    return {{"name", low ? StatLockedPreview::NAME : StatUnlockPreview::NAME},
            {"row", node.row_id},
            {"talent", node.talent},
            {"idx", 0},
            {"level_idx", node.index},
            {"price", node.price},
            {"enough_pay", node.price <= held},
            {"method", low ? "gain_low_item" : "gain_high_item"},
            {"is_high_talent", !low}};
}

// Three talent points short of a high node.
engine::Dictionary talent_guide_sample(engine::Node& /*in_game*/) { return {{"amount", 3}}; }

// A collection that rolled crystals and pieces of two robots.
engine::Dictionary partrol_reward_sample(engine::Node& /*in_game*/) {
    return {{"diamond", 5},
            {"gold", 3600},
            {"exper", 240},
            {"pieces", engine::Array{engine::Array{Characters::DEFAULT_CHARACTER_ID, 2.0},
                                     engine::Array{10002.0, 1.0}}}};
}

// A single diamond opening that gave pieces, and a gold ten-draw, as the shop shows them.
engine::Dictionary chest_reward_1_sample(engine::Node& /*in_game*/) {
    return {{"chest_id", ChestDraws::DIAMOND_SINGLE},
            {"reward_array", engine::Array{31003}},
            {"amount_array", engine::Array{40}}};
}

// A single roll that built the first robot.
engine::Dictionary gatcha_reward_sample(engine::Node& /*in_game*/) {
    return {{"reward_array", engine::Array{Characters::characterid_to_rewardid(10004)}},
            {"amount_array", engine::Array{1}}};
}

engine::Dictionary chest_reward_10_sample(engine::Node& /*in_game*/) {
    engine::Array ids;
    engine::Array amounts;
    for (int i = 0; i < 10; ++i) {
        ids.push_back(i % 3 == 0 ? Currencies::REWARD_ID_GOLD : 31000 + i);
        amounts.push_back(i % 3 == 0 ? 1500 : 3);
    }
    return {{"chest_id", ChestDraws::GOLD_TEN}, {"reward_array", ids}, {"amount_array", amounts}};
}

}  // namespace

std::vector<RegisteredPanel> registered_panels() {
    std::vector<RegisteredPanel> panels = {
        panel_with<PanelTipMessage>(PanelTipMessage::NAME, "/", toast_sample),
        panel<PanelInOutGame>(FadeCover::PANEL_NAME),
        panel<PanelContinueGame2>(PanelContinueGame2::NAME),
        panel<AddPowerPanel>(AddPowerPanel::NAME),
        panel<PanelMinigunOffer>(PanelMinigunOffer::NAME),
        panel<PanelMaterialsOffer>(PanelMaterialsOffer::NAME),
        panel<PanelRevive>(PanelRevive::NAME),
        panel_with<PlayerLevelUpPanel>(PlayerLevelUpPanel::NAME, "/", level_up_sample),
        panel<PanelStatDetail>(PanelStatDetail::NAME),
        panel_with<PanelUnlockModule>(PanelUnlockModule::NAME, "/", unlock_module_sample),
        panel_with<PanelMonthcardDaily>(PanelMonthcardDaily::NAME, PanelMonthcardDaily::SUB_DIR,
                                        month_card_daily_sample),
        panel<PanelMonthCard>(PanelMonthCard::NAME, PanelMonthCard::SUB_DIR),
        panel<PanelMonthcardTimeout>(PanelMonthcardTimeout::NAME, PanelMonthcardTimeout::SUB_DIR),
        panel<ZoneUnlockPanel>(ZoneUnlockPanel::NAME),
        panel<UiAdWeaponUpgrade>(UiAdWeaponUpgrade::NAME, UiAdWeaponUpgrade::SUB_DIR),
        panel_with<UiAdStatUpgrade>(UiAdStatUpgrade::NAME, UiAdStatUpgrade::SUB_DIR,
                                    stat_tier_up_sample),
        panel<PanelCrystalsOffer>(PanelCrystalsOffer::NAME),
        panel<PanelNoAds>(PanelNoAds::NAME),
        panel<SimpleMenuOptions>(SimpleMenuOptions::NAME),
        panel<PanelGoldGainGuide>(PanelGoldGainGuide::NAME),
        panel_with<PanelTalentGainGuide>(PanelTalentGainGuide::NAME, "/", talent_guide_sample),
        panel_with<StatLockedPreview>(
            StatLockedPreview::NAME, StatLockedPreview::SUB_DIR,
            [](engine::Node& in_game) { return talent_node_sample(in_game, true); }),
        panel_with<StatUnlockPreview>(
            StatUnlockPreview::NAME, StatUnlockPreview::SUB_DIR,
            [](engine::Node& in_game) { return talent_node_sample(in_game, false); }),
        panel_with<RoleUpgradeDetail>(RoleUpgradeDetail::NAME, RoleUpgradeDetail::SUB_DIR,
                                      first_robot_sample),
        panel_with<UIRoleEvolution>(UIRoleEvolution::NAME, "/", first_robot_sample),
        panel<PanelRewardTip>(PanelRewardTip::NAME),
        panel<PanelAdRewardTip>(PanelAdRewardTip::NAME),
        panel<PanelPreviewReward>(PanelPreviewReward::NAME),
        on_layer(panel<UiZone>(UiZone::NAME, UiZone::SUB_DIR), UI::UI_LAYER::MIDDLE),
        panel<UiZoneChest>(UiZoneChest::NAME, UiZoneChest::SUB_DIR),
        panel<PanelSocial>(PanelSocial::NAME),
        panel_with<PanelChestReward1>(PanelChestReward1::NAME, panel_names::CURRENCY_SHOP_DIR,
                                      chest_reward_1_sample),
        panel_with<PanelChestReward10>(PanelChestReward10::NAME, panel_names::CURRENCY_SHOP_DIR,
                                       chest_reward_10_sample),
        panel<PanelChestDiamondDetail>(PanelChestDiamondDetail::NAME,
                                       panel_names::CURRENCY_SHOP_DIR),
        panel<PanelChestGoldDetail>(PanelChestGoldDetail::NAME, panel_names::CURRENCY_SHOP_DIR),
        panel<PanelChestOffer>(PanelChestOffer::NAME),
        panel<PanelGatcha>(PanelGatcha::NAME),
        panel_with<PanelGatchaReward>(PanelGatchaReward::NAME, "/", gatcha_reward_sample),
        panel<PanelGatchaDetail>(PanelGatchaDetail::NAME),
        panel<PartrolUi>(PartrolUi::NAME),
        panel<QuickPartrolUi>(QuickPartrolUi::NAME),
        panel_with<PartrolRewardUi>(PartrolRewardUi::NAME, "/", partrol_reward_sample),
        on_layer(panel_with<PanelAdvert>(PanelAdvert::NAME, "/", advert_sample),
                 UI::UI_LAYER::MIDDLE),
        on_layer(panel_with<PanelStore>(PanelStore::NAME, "/", store_sample), UI::UI_LAYER::MIDDLE),
    };
    for (const FeaturePage& page : FEATURE_PAGES) {
        RegisteredPanel entry;
        entry.name = page.name;
        entry.sub_dir = page.sub_dir;
        entry.layer = page.layer;
        entry.make = [page] {
            return std::make_unique<FeaturePagePanel>(page.name, page.title_key,
                                                      "FEATURE_PAGE_SOON");
        };
        panels.push_back(std::move(entry));
    }
    return panels;
}

void register_panel_scenes(engine::SceneRegistry& scenes, std::string_view ui_dir) {
    const auto path_of = [ui_dir](const std::string& sub_dir, const std::string& name) {
        return std::string(ui_dir) + sub_dir + name + std::string(UI::SCENE_SUFFIX);
    };
    for (RegisteredPanel& entry : registered_panels())
        scenes.add(path_of(entry.sub_dir, entry.name), std::move(entry.make));
    // Not opened by UI: the tutorial service makes one overlay per step from it.
    scenes.add(path_of("/tutorial/", panel_names::TUTORIAL),
               [] { return std::make_unique<PanelTutorial>(); });
}

}  // namespace game
