#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/math/vector2.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/rewards/reward_entry.h"

namespace engine {
class Texture;
}

namespace game {

class RewardFlight;
struct ItemItemExchange;
struct ItemRewardItem;

// The one road every reward of the meta game takes: a reward id of the reward item table and
// an amount. It grants (gold, diamonds, power, talent points, lottery keys, patrol income,
// pieces and characters), shows the rewards in a tip and flies their icons to the top bar.
//
// A claim grants and saves at once; the tip it opens only shows what was paid, and its
// fly-ins play when the player closes it, so a game closed with a tip open loses nothing.
// Random rows (random pieces in a tip, a random character) are resolved once, at the claim:
// exactly those rows are paid and shown.
//
// It starts after App, whose tables it reads.
class RewardManger : public engine::Node {
public:
    // The fly-ins, by the App signal each ends with.
    static constexpr int64_t INDEX_EXP = 0;      // player_exper_event
    static constexpr int64_t INDEX_GOLD = 1;     // gold_changed_event
    static constexpr int64_t INDEX_DIAMOND = 2;  // diamond_changed_event
    static constexpr int64_t INDEX_POWER = 3;    // power_modify_event

    // Reward ids App does not name.
    static constexpr int64_t REWARD_ID_POWER = 13000;
    static constexpr int64_t REWARD_ID_TALENT = 14000;
    static constexpr int64_t REWARD_ID_LOTTERY_KEY = 15000;
    static constexpr int64_t REWARD_ID_QUICK_PARTROL = 20000;
    static constexpr int64_t REWARD_ID_PARTROL_HOURS = 21000;  // shown in hours
    // The characters whose pieces and selves are granted: 10001 + k for k up to this.
    static constexpr int64_t LAST_GRANTED_CHARACTER_OFFSET = 8;

    static constexpr const char* REWARD_TIP = panel_names::REWARD_TIP;
    static constexpr const char* AD_REWARD_TIP = panel_names::AD_REWARD_TIP;
    static constexpr const char* PREVIEW_REWARD = panel_names::PREVIEW_REWARD;

    // The fly-ins are the screens' own; the game root hands them in.
    explicit RewardManger(std::unique_ptr<RewardFlight> fly_in);

    // ---- grants
    // Grants `amount` of a reward id: gold and diamonds (announced by their fly-in when
    // `play_anim`), power, talent points, lottery keys (written at once), `amount` seconds of
    // patrol income (20000 and 21000), random pieces (all to one drawn character), a
    // character's pieces, or one quality step of a drawn or a named character (the amount is not
    // used). An id outside the table, or a negative amount, grants nothing with a line. Saves
    // the player record when `save`. `send_reward` is not looked at here.
    void gain_reward_by_id(int64_t reward_id, int64_t amount, bool save, bool play_anim = true,
                           bool send_reward = true);
    // Nothing when `send_reward` is false.
    void gain_reward(const ItemRewardItem& reward, int64_t amount, bool save, bool play_anim = true,
                     bool send_reward = true);
    void gain_exchange(const ItemItemExchange& exchange, bool save, bool play_anim = true,
                       bool send_reward = true);
    // Each in order unsaved, then one save of the player record (also without `send_reward`).
    void gain_exchanges(const std::vector<ItemItemExchange>& exchange_array, bool play_anim = true,
                        bool send_reward = true);
    void gain_rewards(const RewardEntries& rewards, bool play_anim = true, bool send_reward = true);

    // The rows a row stands for once its randomness is drawn: random pieces split over several
    // characters' pieces, a random character turned into the drawn character's row; any other
    // row as it is.
    RewardEntries deal_with_random_character(int64_t reward_id, int64_t amount);
    // The same for a list: split rows go to the end (see random_rewards.h).
    RewardEntries resolve_rewards(const RewardEntries& rewards);
    static RewardEntries entries_of(const std::vector<ItemItemExchange>& exchange_array);

    // ---- claims with their tips. Each resolves the rows, grants them unannounced and saves
    // once, then shows them: the tip (null when it cannot be opened, the rows then fly at
    // once) flies them in when closed. With `send_reward` false nothing is granted here: the
    // caller grants by itself and plays its own fly-ins once the tip says `panel_reward_tip`.
    engine::Node* ShowRewardTip(int64_t reward_id, int64_t amount, bool play_anim = true,
                                bool send_reward = true);
    engine::Node* ShowRewardsTip(const RewardEntries& rewards, bool play_anim = true,
                                 bool send_reward = true);
    engine::Node* ShowExchangeTip(const ItemItemExchange& exchange, bool play_anim = true);
    engine::Node* ShowExchangesTip(const std::vector<ItemItemExchange>& exchange_array,
                                   bool play_anim = true);
    // The same claims with the offer to double them by the rewarded ad at `ad_place_id`: the
    // base is granted now; the ad's reward for that placement, while the tip is open, grants the
    // same rows once more.
    engine::Node* ShowAdRewardTip(std::string_view ad_place_id, int64_t reward_id, int64_t amount,
                                  bool play_anim = true);
    engine::Node* ShowAdRewardsTip(std::string_view ad_place_id, const RewardEntries& rewards,
                                   bool play_anim = true);
    engine::Node* ShowAdExchangeTip(std::string_view ad_place_id, const ItemItemExchange& exchange,
                                    bool play_anim = true);
    engine::Node* ShowAdExchangesTip(std::string_view ad_place_id,
                                     const std::vector<ItemItemExchange>& exchange_array,
                                     bool play_anim = true);
    // The bubble that shows what a sign-in day, a task or a chest holds, pointing at `point`.
    engine::Node* ShowPreviewReward(engine::Vector2 point,
                                    const std::vector<ItemItemExchange>& exchange_array);
    engine::Node* ShowPreviewReward(engine::Vector2 point, const RewardEntries& rewards);

    // Grants rows already resolved, unannounced, with one save: the claim step of the tips.
    void grant_resolved(const RewardEntries& rewards);
    // Shows rows already granted in a tip that flies them in when closed (the doubled rows of
    // an advert); grants nothing.
    engine::Node* ShowGrantedTip(const RewardEntries& rewards, bool play_anim = true);

    // ---- fly-ins
    // Flies the index's icon to its counter and at once announces `num` by App's signal of the
    // index; an index outside 0 to 3 does nothing.
    void play_anim_with_index(int64_t index, int64_t num);
    // Gold (10000), diamonds (11000) and power (13000) fly and answer true; other ids false.
    bool play_anim_by_reward_id(int64_t id, int64_t num);
    // The fly-ins of every row, in order: what a tip plays as it closes.
    void play_anims(const RewardEntries& rewards);
    void play_anim_with_icon1(std::shared_ptr<engine::Texture> icon, engine::Vector2 targetpos,
                              int64_t num);
    void play_anim_with_icon2(std::shared_ptr<engine::Texture> icon, engine::Vector2 startpos,
                              engine::Vector2 targetpos, int64_t num);
    void init_top_global_pos(int64_t index, engine::Vector2 pos);
    void show_temp_top();
    RewardFlight* fly_in() const { return fly_in_; }

    // The row of a reward id, or null.
    const ItemRewardItem* get_reward(int64_t reward_id) const;

private:
    engine::Node* open_tip(const char* panel, const RewardEntries& shown, bool play_anim,
                           bool send_reward, std::string_view ad_place_id);
    void grant_one(int64_t reward_id, int64_t amount, bool play_anim);

    RewardFlight* fly_in_ = nullptr;
};

}  // namespace game
