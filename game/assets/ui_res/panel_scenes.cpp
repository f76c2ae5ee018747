/*
 * Lists the game's panels and registers their factories as scenes. Small helpers build the
 * entries: panel() sets name, folder and factory, panel_with() adds a function that makes a sample
 * opening message, and on_layer() changes the layer. registered_panels() returns the whole list,
 * and register_panel_scenes() turns it into scene paths and adds two more scenes that are not in
 * it. Samples are made when they are called, from a node through which they reach the services;
 * those that depend on an optional service return an empty or reduced message when it is absent.
 */
#include "game/assets/ui_res/panel_scenes.h"

#include <memory>
#include <string>

#include "engine/engine.h"
#include "game/assets/ui_res/add_power.h"
#include "game/assets/ui_res/challenge/panel_challenge.h"
#include "game/assets/ui_res/challenge/panel_difficulty.h"
#include "game/assets/ui_res/challenge/panel_reward_ui.h"
#include "game/assets/ui_res/currency_shop_ui/panel_chest_detail.h"
#include "game/assets/ui_res/currency_shop_ui/panel_chest_offer.h"
#include "game/assets/ui_res/currency_shop_ui/panel_chest_reward.h"
#include "game/assets/ui_res/danger_pack/panel_danger_pack.h"
#include "game/assets/ui_res/gatcha/panel_gatcha.h"
#include "game/assets/ui_res/gatcha/panel_gatcha_detail.h"
#include "game/assets/ui_res/gatcha/panel_gatcha_reward.h"
#include "game/assets/ui_res/mastery_ui/stat_locked_preview.h"
#include "game/assets/ui_res/mastery_ui/stat_unlock_preview.h"
#include "game/assets/ui_res/month_card/panel_month_card.h"
#include "game/assets/ui_res/month_card/panel_monthcard_daily.h"
#include "game/assets/ui_res/month_card/panel_monthcard_timeout.h"
#include "game/assets/ui_res/panel_ad_activity.h"
#include "game/assets/ui_res/panel_ad_choices.h"
#include "game/assets/ui_res/panel_advert.h"
#include "game/assets/ui_res/panel_chapter_gift.h"
#include "game/assets/ui_res/panel_continue_game2.h"
#include "game/assets/ui_res/panel_crystals_offer.h"
#include "game/assets/ui_res/panel_frist_charge.h"
#include "game/assets/ui_res/panel_gift_piece.h"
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
#include "game/assets/ui_res/panel_up_propertices_guide.h"
#include "game/assets/ui_res/player_level_up.h"
#include "game/assets/ui_res/reward_tip/panel_ad_reward_tip.h"
#include "game/assets/ui_res/reward_tip/panel_preview_reward.h"
#include "game/assets/ui_res/reward_tip/panel_reward_tip.h"
#include "game/assets/ui_res/role_pack/panel_role_john_pack.h"
#include "game/assets/ui_res/role_pack/panel_role_pack.h"
#include "game/assets/ui_res/role_upgrades/role_upgrade_detail.h"
#include "game/assets/ui_res/role_upgrades/ui_role_evolution.h"
#include "game/assets/ui_res/seven_day/panel_seven_day.h"
#include "game/assets/ui_res/sign_daily/panel_sign_daily.h"
#include "game/assets/ui_res/statdetail_ui/panel_stat_detail.h"
#include "game/assets/ui_res/tutorial/panel_unlock_module.h"
#include "game/assets/ui_res/ui_ad_stat_upgrade/ui_ad_stat_upgrade.h"
#include "game/assets/ui_res/ui_ad_weapon_upgrade/ui_ad_weapon_upgrade.h"
#include "game/assets/ui_res/ui_daily_gift.h"
#include "game/assets/ui_res/ui_fund/panel_fund.h"
#include "game/assets/ui_res/ui_test/ui_test.h"
#include "game/assets/ui_res/zone_unlock_panel.h"
#include "game/items/upgrade_data.h"
#include "game/singletons/ad_manager.h"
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

// Makes an entry with no sample, on the layer RegisteredPanel starts with. The folder may be left
// out here, whereas panel_with() has no default for it and its callers name one.
template <class Panel>
RegisteredPanel panel(std::string name, std::string sub_dir = std::string(UI::DEFAULT_SUB_DIR)) {
    RegisteredPanel entry;
    entry.name = std::move(name);
    entry.sub_dir = std::move(sub_dir);
    // Captures nothing and builds nothing yet: a panel comes into being when the factory is
    // called, so listing them all costs no panel constructors.
    entry.make = [] { return std::make_unique<Panel>(); };
    return entry;
}

// Takes the entry by value and returns it changed, so it can wrap the result of panel() or
// panel_with() alike inside the list.
RegisteredPanel on_layer(RegisteredPanel entry, UI::UI_LAYER layer) {
    entry.layer = layer;
    return entry;
}

// The sample is kept as a function and not as a finished message, because textures, translations
// and catalogues are reached through a node that does not exist yet when the list is built.
template <class Panel>
RegisteredPanel panel_with(std::string name, std::string sub_dir,
                           std::function<engine::Dictionary(engine::Node&)> sample) {
    RegisteredPanel entry = panel<Panel>(std::move(name), std::move(sub_dir));
    entry.sample = std::move(sample);
    return entry;
}

// ---- sample messages, as the panels' openers send them

// The first difficulty's package, claimable by the first robot.
engine::Dictionary difficulty_sample(engine::Node& in_game) {
    const auto* app = service<App>(in_game);
    // The last test matters as much as the null checks: front() on an empty table is undefined.
    if (!app || !app->config() || app->config()->DTDifficulty.get_data_list().empty()) return {};
    return {{PanelDifficulty::KEY_CONFIG, app->config()->DTDifficulty.get_data_list().front().id},
            {PanelDifficulty::KEY_CHARACTER, 1},
            {PanelDifficulty::KEY_CAN_GAIN, true}};
}

// The task-completion chest's pay: crystals and pieces of two robots.
engine::Dictionary counter_chest_sample(engine::Node& /*in_game*/) {
    // Each inner array is a pair, a robot's id and then its number of pieces, so this gives one
    // piece to each of two robots. Gold and exper are sent as zeros and not left out, which keeps
    // the message's four keys together.
    return {{"diamond", 30},
            {"gold", 0},
            {"exper", 0},
            {"pieces", engine::Array{engine::Array{Characters::DEFAULT_CHARACTER_ID, 1.0},
                                     engine::Array{10002.0, 1.0}}}};
}

// The zone packs from the home page.
engine::Dictionary danger_pack_sample(engine::Node& /*in_game*/) { return {{"on_menus", true}}; }

engine::Dictionary toast_sample(engine::Node& in_game) {
    // The toast's text is translated here, so the message carries finished words and not the key.
    return {{"message_info", engine_of(in_game).translation().tr("GOLD_NOT_ENOUGH")}};
}

// Two levels gained at once, from level 2 to 3.
engine::Dictionary level_up_sample(engine::Node& /*in_game*/) {
    // The crystals and the power come from the Currencies constants, so the sample follows when
    // those are changed.
    return {{"level_count", 2},
            {"target_level", 3},
            {"diamond", Currencies::LEVEL_UP_DIAMOND},
            {"power", Currencies::LEVEL_UP_POWER}};
}

// The character tab's button: its icon, its name and its place on the bottom bar.
engine::Dictionary unlock_module_sample(engine::Node& in_game) {
    engine::Engine& eng = engine_of(in_game);
    engine::Dictionary msg;
    // The place is an array of x and then y, not a vector type. The keys of this message are plain
    // literals, so a change of spelling here has to be made where they are read as well.
    msg.set("target_gloabl_pos", engine::Array{324.0, 1840.0});
    // The message carries the loaded texture itself, not its path.
    msg.set("activity_icon", eng.textures().load("res://ui/title/tab_character.svg"));
    msg.set("activity_name", eng.translation().tr("MAIN_TAB_CHARACTER"));
    return msg;
}

// Both month cards collect today.
engine::Dictionary month_card_daily_sample(engine::Node& /*in_game*/) {
    // The message is keyed by product id, one flag for each of the two cards, and not by fixed
    // words.
    return {{std::string(PuchaseManager::iapId_monthcard1), true},
            {std::string(PuchaseManager::iapId_monthcard2), true}};
}

// The first upgrade of the lowest tier and the same one a tier up.
engine::Dictionary stat_tier_up_sample(engine::Node& in_game) {
    const auto* catalogue = service<ItemService>(in_game);
    if (!catalogue) return {};
    for (const auto& upgrade : catalogue->upgrades) {
        // Upgrades of other tiers are passed over, and the first COMMON one in the catalogue's
        // order ends the search. With none, the loop falls through to the empty message.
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
    // The price is a fixed string and is not asked of PuchaseManager, so the sample works without
    // that service but does not follow a change of price.
    return {{PanelStore::KEY_PRODUCT, std::string(PuchaseManager::iapId_noads)},
            {PanelStore::KEY_PRICE, "2.99"}};
}

// The zone gift after a loss in zone 2.
engine::Dictionary zone_gift_sample(engine::Node& /*in_game*/) { return {{"pageNo", 2}}; }

// The first robot, built from the start.
engine::Dictionary first_robot_sample(engine::Node& /*in_game*/) {
    // Serves two panels in the list, RoleUpgradeDetail and UIRoleEvolution, so a key added for one
    // reaches the other too.
    return {{"character_id", Characters::DEFAULT_CHARACTER_ID}};
}

// A node's dialog as the talent page opens it, for the first node of a chain: the buy dialog on
// the low chain, the information one on the high chain. No page stands behind it.
engine::Dictionary talent_node_sample(engine::Node& in_game, bool low) {
    // The flag `low` decides everything that differs between the two dialogs: the chain, the
    // currency, the panel name, the method and is_high_talent. They have to change together, or
    // the dialog would show one chain's node with the other's payment.
    const auto* mastery = service<MasteryManager>(in_game);
    const auto* players = service<PlayerData>(in_game);
    const std::vector<MasteryNode> chain =
        mastery ? mastery->get_chain(low) : std::vector<MasteryNode>{};
    // Covers both a missing MasteryManager and a chain without nodes, and keeps front() below off
    // an empty vector.
    if (chain.empty()) return {};
    const MasteryNode& node = chain.front();
    // The low chain is weighed against gold and the high one against talent points. Without
    // PlayerData the player holds 0, so a node with a price above zero counts as out of reach.
    const int64_t held =
        !players ? 0 : (low ? players->getPlayer().gold : players->getPlayer().talent);
    // The price is met when it equals what is held: at a price of 500, holding 500 gives
    // enough_pay true and 499 gives false.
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
    // The pieces are pairs of robot id and count, as in counter_chest_sample(): two for the
    // default robot and one for the other.
    return {{"diamond", 5},
            {"gold", 3600},
            {"exper", 240},
            {"pieces", engine::Array{engine::Array{Characters::DEFAULT_CHARACTER_ID, 2.0},
                                     engine::Array{10002.0, 1.0}}}};
}

// A missed sign-in day's make-up, as the calendar offers it.
engine::Dictionary ad_choices_sample(engine::Node& /*in_game*/) {
    // The constants of PanelAdChoices serve as keys, so sender and panel cannot drift apart in
    // spelling. The place is the advert placement from AdManager, turned into a string for the
    // message.
    return {{PanelAdChoices::KEY_CURRENCY, 20},
            {PanelAdChoices::KEY_PLACE, std::string(AdManager::COMPLEMENT_SIGNED)},
            {PanelAdChoices::KEY_REWARD, 11000},
            {PanelAdChoices::KEY_AMOUNT, 50}};
}

// Today's pieces not taken yet.
engine::Dictionary gift_piece_sample(engine::Node& /*in_game*/) {
    return {{PanelGiftPiece::KEY_GAINED, false}};
}

// A single diamond opening that gave pieces, and a gold ten-draw, as the shop shows them.
engine::Dictionary chest_reward_1_sample(engine::Node& /*in_game*/) {
    // The two arrays run side by side: the amount at an index belongs to the reward at the same
    // index, here 40 of reward 31003. They must stay equally long.
    return {{"chest_id", ChestDraws::DIAMOND_SINGLE},
            {"reward_array", engine::Array{31003}},
            {"amount_array", engine::Array{40}}};
}

// A single roll that built the first robot.
engine::Dictionary gatcha_reward_sample(engine::Node& /*in_game*/) {
    // 10004 is a character's id, while reward_array holds reward ids, so it has to be converted
    // first.
    return {{"reward_array", engine::Array{Characters::characterid_to_rewardid(10004)}},
            {"amount_array", engine::Array{1}}};
}

engine::Dictionary chest_reward_10_sample(engine::Node& /*in_game*/) {
    engine::Array ids;
    engine::Array amounts;
    // Indexes 0, 3, 6 and 9 become gold, four times 1500 or 6000 in all. The other six become the
    // ids 31001, 31002, 31004, 31005, 31007 and 31008 with 3 of each, so the ten-draw shows both
    // kinds of reward mixed.
    for (int i = 0; i < 10; ++i) {
        ids.push_back(i % 3 == 0 ? Currencies::REWARD_ID_GOLD : 31000 + i);
        // The same test as for the id, so that a gold id gets a gold amount; changing one line
        // alone would mismatch the pairs.
        amounts.push_back(i % 3 == 0 ? 1500 : 3);
    }
    return {{"chest_id", ChestDraws::GOLD_TEN}, {"reward_array", ids}, {"amount_array", amounts}};
}

}  // namespace

// Builds a fresh list on every call, so a caller owns its copy and may move parts out of it, as
// register_panel_scenes() does. The list is the single place where a panel's name, folder, layer
// and sample are joined.
std::vector<RegisteredPanel> registered_panels() {
    // An initializer list copies its entries into the vector, so RegisteredPanel must stay
    // copyable, its factory included. The fade cover is listed under FadeCover::PANEL_NAME, the
    // name its constructor uses too. The two talent dialogs share talent_node_sample(), and their
    // lambdas fix its flag: true for StatLockedPreview, false for StatUnlockPreview. Four panels
    // are moved to the MIDDLE layer: the zone page, the advert, the store and the advert choices.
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
        panel_with<PanelChapterGift>(PanelChapterGift::NAME, "/", zone_gift_sample),
        panel<PanelFristCharge>(PanelFristCharge::NAME),
        panel<UiDailyGift>(UiDailyGift::NAME),
        panel<PanelRolePack>(PanelRolePack::NAME, PanelRolePack::SUB_DIR),
        panel<PanelRoleJohnPack>(PanelRoleJohnPack::NAME),
        panel<PanelFund>(PanelFund::NAME),
        panel<SimpleMenuOptions>(SimpleMenuOptions::NAME),
        panel<PanelGoldGainGuide>(PanelGoldGainGuide::NAME),
        panel<PanelUpProperticesGuide>(PanelUpProperticesGuide::NAME),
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
        panel<PanelChallenge>(PanelChallenge::NAME),
        panel_with<PanelDifficulty>(PanelDifficulty::NAME, "/", difficulty_sample),
        panel_with<PanelRewardUi>(PanelRewardUi::NAME, "/", counter_chest_sample),
        panel_with<PanelDangerPack>(PanelDangerPack::NAME, "/", danger_pack_sample),
        panel<QuickPartrolUi>(QuickPartrolUi::NAME),
        panel_with<PartrolRewardUi>(PartrolRewardUi::NAME, "/", partrol_reward_sample),
        on_layer(panel_with<PanelAdvert>(PanelAdvert::NAME, "/", advert_sample),
                 UI::UI_LAYER::MIDDLE),
        on_layer(panel_with<PanelStore>(PanelStore::NAME, "/", store_sample), UI::UI_LAYER::MIDDLE),
        panel<PanelSignDaily>(PanelSignDaily::NAME),
        on_layer(panel_with<PanelAdChoices>(PanelAdChoices::NAME, "/", ad_choices_sample),
                 UI::UI_LAYER::MIDDLE),
        panel<PanelSevenDay>(PanelSevenDay::NAME),
        panel<PanelAdActivity>(PanelAdActivity::NAME),
        panel_with<PanelGiftPiece>(PanelGiftPiece::NAME, "/", gift_piece_sample),
    };
    return panels;
}

// Gives the scene registry a path and a factory for each panel. Layers and samples play no part
// here; callers get those from registered_panels().
void register_panel_scenes(engine::SceneRegistry& scenes, std::string_view ui_dir) {
    // The parts are joined with no separator added, so a folder has to bring its own slashes at
    // both ends. "/tutorial/" gives ui_dir, then "/tutorial/", the name and the suffix, and a
    // plain "/" puts the scene directly under ui_dir.
    const auto path_of = [ui_dir](const std::string& sub_dir, const std::string& name) {
        return std::string(ui_dir) + sub_dir + name + std::string(UI::SCENE_SUFFIX);
    };
    // The loop keeps the returned list alive until it ends, so its entries can be taken by
    // reference and their factories moved out. The name and the folder are just read, so building
    // the path does not depend on whether the move comes first.
    for (RegisteredPanel& entry : registered_panels())
        scenes.add(path_of(entry.sub_dir, entry.name), std::move(entry.make));
    // Not opened by UI: the tutorial service makes one overlay per step from it.
    scenes.add(path_of("/tutorial/", panel_names::TUTORIAL),
               [] { return std::make_unique<PanelTutorial>(); });
    // The developer panel: UI opens it, but it is no screen of the game, so neither the tour
    // nor the pilot meets it.
    scenes.add(path_of(UITest::SUB_DIR, UITest::NAME), [] { return std::make_unique<UITest>(); });
}

}  // namespace game
