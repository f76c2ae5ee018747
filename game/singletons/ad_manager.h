#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"

namespace game {

class AdPlatform;

// The one door to advertising. A screen that pays for a video asks `show_reward` under its
// placement and waits for `ad_event`, acting only on its own placement with `given` true; a
// screen at a set point of the flow asks `show_inter`. The adverts come from the platform
// network (the desktop stand-in of DesktopAdPlatform in every build, its outcome chosen by the
// debug service's `ad_outcome`), which keeps one rewarded video and one interstitial loaded,
// each reloaded when the shown one closes.
//
// A video pays, and counts toward `accumulated_ad_rewards` and the daily task "WATCH_AD", only
// when the network reports it watched: a video closed early pays and counts nothing. One video
// at a time: a request while one is on its way or showing gets the "NO_ADS" toast, so a reward
// is never paid to another placement than the one that asked. While `no_ad_reward` is set (the
// advanced month card) every request pays on the next frame without a video; that pay counts
// "WATCH_AD" but neither the ad views nor analytics.
class AdManager : public engine::Node {
public:
    // Rewarded placements: the text travels in `ad_event` and analytics.
    static constexpr std::string_view ITEM_REFRESH = "Item_Refresh";
    static constexpr std::string_view ATTRIBUTE_REFRESH = "Attribute_Refresh";
    static constexpr std::string_view CHEST_SELL_DOUBLE = "Chest_Sell_Double";
    static constexpr std::string_view WEAPON_SELL_DOUBLE = "Weapon_Sell_Double";
    static constexpr std::string_view EXTRA_OPTIONS = "Extra_Options";
    static constexpr std::string_view RESURRECTION = "Resurrection";
    static constexpr std::string_view QUICK_PARTROL = "Quick_Patrol";
    static constexpr std::string_view SIGN_DOUBLE = "Sign_Double";
    static constexpr std::string_view SIGN_CHEST_DOUBLE = "Sign_Chest_Double";
    static constexpr std::string_view SIGN_EARLY = "Sign_Early";
    static constexpr std::string_view COMPLEMENT_SIGNED = "Complement_Signed";
    static constexpr std::string_view TASK_CHEST_DOUBLE = "Task_Chest_Double";
    static constexpr std::string_view CHALLENGE_DOUBLE = "Challenge_Double";
    static constexpr std::string_view SETTLEMENT_TRIPLE = "Settlement_Triple";
    static constexpr std::string_view SEVEN_DAY_DOUBLE = "Seven-day_Double";
    static constexpr std::string_view ADD_STAMINA = "Add_Stamina";
    static constexpr std::string_view ADD_DIAMOND = "Add_Diamond";
    static constexpr std::string_view ADD_GOLD = "Add_Gold";
    // Asked for as this text followed by the task's id.
    static constexpr std::string_view DIAMOND_TASK = "Diamond_Task";
    static constexpr std::string_view SHOP_ROLE_REFRESH = "Shop_Role_Refresh";
    static constexpr std::string_view DAILY_FRAGMENTS = "Daily_Fragments";
    static constexpr std::string_view ADD_FREQUENCY = "Add_Frequency";
    static constexpr std::string_view GOLD_CHEST = "Gold_Chest";
    static constexpr std::string_view PORVENA_GLIMMER_KNOT = "Porvena_GlimmerKnot";
    static constexpr std::string_view IN_GAME_SHOP_AD = "IN_GAME_SHOP_AD";
    static constexpr std::string_view UPGRADE_AD_CLAIM = "UPGRADE_AD_CALIM";
    static constexpr std::string_view AD_UPGRADE_WEAPON = "AD_UPGRADE_WEAPON";
    static constexpr std::string_view AD_ITEM_BOX_REROLL = "AD_ITEM_BOX_REROLL";
    static constexpr std::string_view DIAMOND_AD_CHEST = "DIAMOND_AD_CHEST";
    // The character tab's advert level-up.
    static constexpr std::string_view AD_CHARACTER_UPGRADE = "AD_CHARACTER_UPGRADE";
    static constexpr std::string_view AD_STAT_UPGRADE = "AD_STAT_UPGRADE";
    static constexpr std::string_view AD_MATERIALS_OFFER = "AD_MATERIALS_OFFER";
    static constexpr std::string_view AD_MINIGUN_OFFER = "AD_MINIGUN_OFFER";
    static constexpr std::string_view AD_GATCHA_OFFER = "AD_GATCHA_OFFER";
    static constexpr std::string_view AD_START_PURPLE_WEAPON = "AD_START_PURPLE_WEAPON";
    // The sign-in's early seventh day, a placement of its screen's own, reported as SIGN_EARLY.
    static constexpr std::string_view PRIOR_7_AD_EVENT = "prior_7_ad_event";
    // Interstitial placements.
    static constexpr std::string_view GAME_END_INTER = "GAME_END_INTER";
    static constexpr std::string_view TALENT_INTER = "TALENT_INTER";
    static constexpr std::string_view TASK_INTER = "TASK_INTER";
    static constexpr std::string_view IN_GAME_SHOP_INTER = "IN_GAME_SHOP_INTER";
    static constexpr std::string_view QUIT_BATTLE_ITNER = "QUIT_BATTLE_ITNER";
    // Interstitials show only once this many runs have ended.
    static constexpr int64_t INTER_MIN_GAME_END_COUNT = 5;

    AdManager();
    ~AdManager() override;

    // While set (the advanced month card runs), every rewarded request pays without a video.
    bool no_ad_reward = false;
    // The placement the showing video pays, and its analytics form; "" while none shows.
    std::string current_place_id;
    std::string current_analyais_place_id;
    // The placement of the last interstitial shown; its close reports it.
    std::string current_inter_place_id;

    // Asks for a rewarded video at `reward_place`; returns at once, the pay comes later as
    // `ad_event`. With `use_couple` (no caller passes it) it pays without a video or a count.
    void show_reward(std::string_view reward_place, bool use_couple = false);
    // One frame later: shows an interstitial at `inte_place` once enough runs have ended and
    // never after the no-ads pack, when one is loaded; `ad_inter_event` when it closes.
    // `force_show` changes nothing.
    void show_inter(std::string_view inte_place, bool force_show = false);
    bool has_interstitial() const;
    // Whether a video was asked for and has not closed yet.
    bool is_reward_pending() const { return reward_pending_; }
    // No banner is ever shown: there is no banner in the game.
    void show_banner() {}
    void hide_banner() {}

    // The placement analytics hears: "Sign_Early" for "prior_7_ad_event", "Diamond_Task" for
    // every placement holding it, else the placement itself.
    static std::string analytics_placement(std::string_view reward_place);

    AdPlatform* platform() const { return platform_; }

    // A rewarded placement has paid; `given` is true on every emission.
    engine::Signal<std::string, bool> ad_event;
    // An interstitial has closed.
    engine::Signal<std::string> ad_inter_event;
    // Emitted through this service by the no-ads offer each time it opens.
    engine::Signal<> no_ads_show;

protected:
    void _ready() override;

private:
    engine::Task<> send_reward(std::string reward_place, bool status);
    engine::Task<> show_video_next_frame();
    engine::Task<> interstitial_next_frame(std::string inte_place);
    void on_reward();
    void onRewardAdClose();
    void onInterstitialAdClose();
    void count_watch_task();

    AdPlatform* platform_ = nullptr;
    bool reward_pending_ = false;
};

}  // namespace game
