#pragma once

#include "engine/core/node.h"
#include "game/singletons/data/custom_data_int_value.h"

namespace game {

// Small counters kept across launches, one file each; readers use `value` directly and change
// a counter through add, reduce and set_value, which write its file at once.
class CustomData : public engine::Node {
public:
    CustomData() : engine::Node("CustomData") {}

    CustomDataIntValue accumulated_ad_rewards{"accumulated_ad_rewards", 0};
    CustomDataIntValue completed_daily_tasks{"completed_daily_tasks", 0};
    // Quick patrols in the window, 0 to 5.
    CustomDataIntValue partrol_counter{"partrol_counter", 0};
    CustomDataIntValue partrol_timestamp{"partrol_timestamp", 0};
    CustomDataIntValue autocombine_offers_count{"autocombine_offers_count", 0};
    CustomDataIntValue revives_count{"revives_count", 0};  // revives in the current run
    CustomDataIntValue gatcha_counter{"gatcha_counter", 0};
    CustomDataIntValue gatcha_keys_count{"gatcha_keys_count", 0};
    CustomDataIntValue gatcha_timestamp{"gatcha_timestamp", 0};
    CustomDataIntValue gatcha_active_tab_index{"gatcha_active_tab_index", 0};
    CustomDataIntValue gatcha_ad_view_available{"gatcha_ad_view_available", 1};
    CustomDataIntValue gatcha_offer_viewed{"gatcha_offer_viewed", 0};
    CustomDataIntValue gatcha_offer_received{"gatcha_offer_received", 0};
    // Its file keeps the older spelling of the name.
    CustomDataIntValue start_reward_gained{"start_rewarded_gained", 0};
    CustomDataIntValue currency_shop_chest_offer_available{"currency_shop_chest_offer_available",
                                                           0};
    CustomDataIntValue currency_shop_free_chest_available{"currency_shop_free_chest_available", 0};

protected:
    // Opens the counters' folder (through SaveFolder, which must start first) and loads every
    // counter, in the order above.
    void _ready() override;
};

}  // namespace game
