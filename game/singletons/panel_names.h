#pragma once

namespace game::panel_names {

// The names UI opens the panels by, each used both by the panel (its NAME) and by those that
// open it; with the sub-folders of the panels that live in one. They are the panels' scene names
// as the game's data spells them: a misspelt one stays as it is.

// ---- in a run
inline constexpr const char* REVIVE = "PanelRevive";
inline constexpr const char* MINIGUN_OFFER = "PanelMinigunOffer";
inline constexpr const char* MATERIALS_OFFER = "PanelMaterialsOffer";
inline constexpr const char* STAT_TIER_UP = "ui_ad_stat_upgrade";
inline constexpr const char* STAT_TIER_UP_DIR = "/ui_ad_stat_upgrade/";
inline constexpr const char* WEAPON_TIER_UP = "ui_ad_weapon_upgrade";
inline constexpr const char* WEAPON_TIER_UP_DIR = "/ui_ad_weapon_upgrade/";
inline constexpr const char* STAT_DETAIL = "PanelStatDetail";
inline constexpr const char* OPTIONS = "simple_menu_options";
inline constexpr const char* LEAVE_RUN = "PanelContinueGame2";

// ---- everywhere
inline constexpr const char* TIP_MESSAGE = "PanelTipMessage";
inline constexpr const char* FADE_COVER = "PanelInOutGame";
inline constexpr const char* CRYSTALS_OFFER = "PanelCrystalsOffer";
inline constexpr const char* NO_ADS = "PanelNoAds";
inline constexpr const char* ADD_POWER = "add_power";
inline constexpr const char* LEVEL_UP = "player_level_up";
inline constexpr const char* REWARD_TIP = "PanelRewardTip";
inline constexpr const char* AD_REWARD_TIP = "PanelAdRewardTip";
inline constexpr const char* PREVIEW_REWARD = "PanelPreviewReward";
inline constexpr const char* ADVERT = "PanelAdvert";
inline constexpr const char* STORE = "PanelStore";
inline constexpr const char* TUTORIAL = "PanelTutorial";  // made by the tutorial service, not UI
inline constexpr const char* UNLOCK_MODULE = "PanelUnlockModule";
inline constexpr const char* ZONE_UNLOCK = "ZoneUnlockPanel";
// The developer panel, opened in development builds when the global table asks for it.
inline constexpr const char* TEST_PANEL = "ui_test";
inline constexpr const char* TEST_PANEL_DIR = "/ui_test/";

// ---- the title screen
inline constexpr const char* GOLD_GUIDE = "PanelGoldGainGuide";
inline constexpr const char* UP_PROPERTIES_GUIDE = "PanelUpProperticesGuide";
inline constexpr const char* DIFFICULTY_PACKAGE = "PanelDifficulty";
inline constexpr const char* ROLE_DETAIL = "role_upgrade_detail";
inline constexpr const char* ROLE_DETAIL_DIR = "/role_upgrades/";
inline constexpr const char* ROLE_EVOLUTION = "role_upgrades/ui_role_evolution";
inline constexpr const char* MONTH_CARD = "PanelMonthCard";
inline constexpr const char* MONTH_CARD_DAILY = "PanelMonthcardDaily";
inline constexpr const char* MONTH_CARD_TIMEOUT = "PanelMonthcardTimeout";
inline constexpr const char* MONTH_CARD_DIR = "/month_card/";
// The currency shop's chests and their panels.
inline constexpr const char* CURRENCY_SHOP = "PanelCurrencyShop";
inline constexpr const char* CURRENCY_SHOP_DIR = "/currency_shop_ui/";
inline constexpr const char* CHEST_REWARD_1 = "PanelChestReward1";
inline constexpr const char* CHEST_REWARD_10 = "PanelChestReward10";
inline constexpr const char* CHEST_GOLD_DETAIL = "PanelChestGoldDetail";
inline constexpr const char* CHEST_DIAMOND_DETAIL = "PanelChestDiamondDetail";
inline constexpr const char* CHEST_OFFER = "PanelChestOffer";
// The feature pages whose screens come later, and the panels still to come that a place opens.
inline constexpr const char* ZONE = "ui_zone";
inline constexpr const char* ZONE_CHEST = "ui_zone_chest";
inline constexpr const char* ZONE_DIR = "/ui_zone/";
inline constexpr const char* SOCIAL = "PanelSocial";
inline constexpr const char* PATROL = "partrol_ui";
inline constexpr const char* QUICK_PATROL = "quick_partrol_ui";
inline constexpr const char* CHALLENGE = "PanelChallenge";
inline constexpr const char* FUND = "PanelFund";
inline constexpr const char* GATCHA = "PanelGatcha";
inline constexpr const char* GATCHA_REWARD = "PanelGatchaReward";
inline constexpr const char* GATCHA_DETAIL = "PanelGatchaDetail";
inline constexpr const char* SIGN_DAILY = "PanelSignDaily";
inline constexpr const char* AD_CHOICES = "PanelAdChoices";
inline constexpr const char* SEVEN_DAY = "PanelSevenDay";
inline constexpr const char* ACTIVITY = "ui_activity";
inline constexpr const char* AD_ACTIVITY = "PanelAdActivity";
inline constexpr const char* FIRST_CHARGE = "PanelFristCharge";
inline constexpr const char* DAILY_GIFT = "ui_daily_gift";
inline constexpr const char* GIFT_PIECE = "PanelGiftPiece";
inline constexpr const char* DANGER_PACK = "PanelDangerPack";
inline constexpr const char* CHAPTER_GIFT = "PanelChapterGift";
inline constexpr const char* CONTINUE_GAME = "PanelContinueGame";
// What a counter chest of the challenge panel paid.
inline constexpr const char* COUNTER_CHEST_REWARD = "panel_reward_ui";
// ---- the store's offers and the title screen's greetings
inline constexpr const char* ROLE_PACK = "PanelRolePack";
inline constexpr const char* ROLE_PACK_DIR = "/role_pack/";
inline constexpr const char* JOHN_PACK = "PanelRoleJohnPack";

}  // namespace game::panel_names
