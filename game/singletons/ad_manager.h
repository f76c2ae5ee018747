#pragma once

#include <string>
#include <string_view>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"

namespace game {

// Rewarded and interstitial ads by placement. No ad network is reached from here: an ad that
// is "loaded" (the switches below, on unless a test or a developer turns them off) counts as
// shown and watched to its end. Results arrive one idle frame after the request, never inside
// it, as the network's would.
//
// A requester listens to `ad_event`, compares the placement with its own and grants only when
// `given` is true; when no ad is loaded the player sees the "NO_ADS" toast and nothing follows.
class AdManager : public engine::Node {
public:
    // Rewarded placements.
    static constexpr std::string_view ITEM_REFRESH = "Item_Refresh";
    static constexpr std::string_view IN_GAME_SHOP_AD = "IN_GAME_SHOP_AD";
    static constexpr std::string_view AD_UPGRADE_WEAPON = "AD_UPGRADE_WEAPON";
    static constexpr std::string_view WEAPON_SELL_DOUBLE = "Weapon_Sell_Double";
    static constexpr std::string_view ATTRIBUTE_REFRESH = "Attribute_Refresh";
    static constexpr std::string_view UPGRADE_AD_CLAIM = "UPGRADE_AD_CALIM";
    static constexpr std::string_view EXTRA_OPTIONS = "Extra_Options";
    static constexpr std::string_view AD_STAT_UPGRADE = "AD_STAT_UPGRADE";
    static constexpr std::string_view CHEST_SELL_DOUBLE = "Chest_Sell_Double";
    static constexpr std::string_view AD_ITEM_BOX_REROLL = "AD_ITEM_BOX_REROLL";
    static constexpr std::string_view RESURRECTION = "Resurrection";
    static constexpr std::string_view SETTLEMENT_TRIPLE = "Settlement_Triple";
    static constexpr std::string_view QUICK_PARTROL = "Quick_Patrol";
    static constexpr std::string_view ADD_STAMINA = "Add_Stamina";
    static constexpr std::string_view ADD_DIAMOND = "Add_Diamond";
    static constexpr std::string_view ADD_GOLD = "Add_Gold";
    static constexpr std::string_view DIAMOND_AD_CHEST = "DIAMOND_AD_CHEST";
    // The character tab: a view toward building an advert robot, and the advert level-up.
    static constexpr std::string_view PORVENA_GLIMMER_KNOT = "Porvena_GlimmerKnot";
    static constexpr std::string_view AD_CHARACTER_UPGRADE = "AD_CHARACTER_UPGRADE";
    // The run's offers: a weapon at wave 2, materials after even waves.
    static constexpr std::string_view AD_MINIGUN_OFFER = "AD_MINIGUN_OFFER";
    static constexpr std::string_view AD_MATERIALS_OFFER = "AD_MATERIALS_OFFER";
    // Interstitial placements.
    static constexpr std::string_view IN_GAME_SHOP_INTER = "IN_GAME_SHOP_INTER";
    static constexpr std::string_view GAME_END_INTER = "GAME_END_INTER";
    static constexpr std::string_view QUIT_BATTLE_ITNER = "QUIT_BATTLE_ITNER";
    // Interstitials show only once this many runs have ended.
    static constexpr int64_t INTER_MIN_GAME_END_COUNT = 5;

    AdManager() : engine::Node("AdManager") {}

    // Whether the network has a rewarded ad, and an interstitial, ready.
    bool reward_loaded = true;
    bool interstitial_loaded = true;
    // While set (the advanced month card), every rewarded placement pays without an ad.
    bool no_ad_reward = false;

    // Asks for a rewarded ad at `reward_place`; with `use_couple` (or `no_ad_reward`) it pays
    // without one. A shown ad counts toward `accumulated_ad_rewards`; a request that shows an
    // ad or pays without one counts one "WATCH_AD" daily-task event unless `use_couple` is set.
    void show_reward(std::string_view reward_place, bool use_couple = false);
    // One frame later: shows the interstitial at `inte_place` when one is loaded, once the
    // player has ended enough runs and never after the no-ads purchase; `ad_inter_event` when
    // it closes. Nothing comes back otherwise.
    void show_inter(std::string_view inte_place, bool force_show = false);
    bool has_interstitial() const { return interstitial_loaded; }

    // Every rewarded result, for every listener; `given` is true whenever it is emitted.
    engine::Signal<std::string, bool> ad_event;
    engine::Signal<std::string> ad_inter_event;

private:
    engine::Task<> pay_next_frame(std::string reward_place);
    engine::Task<> interstitial_next_frame(std::string inte_place);
};

}  // namespace game
