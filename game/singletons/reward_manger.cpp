/*
 * Pays rewards into the services that hold them and shows what was paid. Every grant ends in
 * `grant_one`, which picks the service from the reward id. The claiming tips first resolve random
 * rows, then grant and save, and then open a panel with those same rows, so the player sees
 * exactly what was received. Tips for rewards already granted and previews open a panel without
 * paying. The fly-in functions pass icons to `fly_in_` and announce amounts through events, but
 * add nothing to a balance themselves.
 */
#include "game/singletons/reward_manger.h"

#include <string>
#include <utility>

#include "engine/engine.h"
#include "game/scripts/gen/types.h"
#include "game/singletons/app.h"
#include "game/singletons/characters.h"
#include "game/singletons/currencies.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/mastery_manager.h"
#include "game/singletons/power.h"
#include "game/singletons/rewards/partrol_income.h"
#include "game/singletons/rewards/random_rewards.h"
#include "game/singletons/rewards/reward_flight.h"
#include "game/singletons/service_access.h"
#include "game/singletons/ui.h"

namespace game {

namespace {

// The rows travel as two parallel arrays: entry i of one belongs to entry i of the other. Rows {7,
// 100} and {9, 5} become ids [7, 9] and amounts [100, 5]. Numbers are stored as doubles, which
// hold whole numbers exactly up to 2^53.
engine::Dictionary tip_message(const RewardEntries& rows, bool play_anim, bool send_reward) {
    engine::Array ids;
    engine::Array amounts;
    for (const RewardEntry& row : rows) {
        ids.emplace_back(static_cast<double>(row.id));
        amounts.emplace_back(static_cast<double>(row.amount));
    }
    engine::Dictionary msg;
    msg.set("reward_array", std::move(ids));
    msg.set("amount_array", std::move(amounts));
    msg.set("play_anim", play_anim);
    msg.set("send_reward", send_reward);
    return msg;
}

}  // namespace

RewardManger::RewardManger(std::unique_ptr<RewardFlight> fly_in) : engine::Node("RewardManger") {
    // Icons fly on over a paused tree, as the panels that grant do.
    set_process_mode(engine::ProcessMode::ALWAYS);
    // The flight node becomes a child of this one, and the fly-in functions use `fly_in_` without
    // a null check, so the constructor must be given a real one.
    fly_in_ = add_child(std::move(fly_in));
}

const ItemRewardItem* RewardManger::get_reward(int64_t reward_id) const {
    const auto* app = service<App>(*this);
    // Null means either that the tables are not available or that the id has no row; callers
    // cannot tell which.
    if (!app || !app->config()) return nullptr;
    return app->config()->TbRewardItem.get(reward_id);
}

// ---- grants ----------------------------------------------------------------------------------

void RewardManger::grant_one(int64_t reward_id, int64_t amount, bool play_anim) {
    auto* currencies = service<Currencies>(*this);
    auto* characters = service<Characters>(*this);
    // Both services are required whatever the id is; without either one nothing is granted and
    // nothing is logged.
    if (!currencies || !characters) return;
    engine::Engine& eng = engine_of(*this);
    // The row only supplies a name for the log lines. What is granted depends on the id alone, so
    // an id without a row can still pay out.
    const ItemRewardItem* row = get_reward(reward_id);
    const std::string named = "reward id " + std::to_string(reward_id) + " (" +
                              (row ? "row " + row->name : "no row") + " of item_tbrewarditem)";
    // Only negative amounts are refused; 0 goes on to the branches below.
    if (amount < 0) {
        eng.log().error("rewards: " + named + " with the negative amount " +
                        std::to_string(amount) + " grants nothing");
        return;
    }
    const int64_t first_piece = Characters::FIRST_PIECE_REWARD_ID;
    const int64_t first_character = Characters::FIRST_CHARACTER_REWARD_ID;
    const int64_t last_offset = LAST_GRANTED_CHARACTER_OFFSET;
    const int64_t first_id = Characters::DEFAULT_CHARACTER_ID;
    // This call both tests the id and grants it: true means the amount has been added. It
    // therefore has to be the first link of the chain, and the later branches see only ids it did
    // not take.
    if (currencies->add_currency_by_reward_id(reward_id, amount, play_anim)) {
        // Gold and diamonds, saved as they are gained.
    } else if (reward_id == REWARD_ID_POWER) {
        // Without the power service nothing is added, yet the id counts as known, so the error at
        // the end of the chain is not logged.
        auto* power = service<Power>(*this);
        if (power && play_anim) {
            power->add_power_direct(amount);
        } else if (power) {
            power->power_modify(amount, false);
        }
    } else if (reward_id == REWARD_ID_TALENT) {
        currencies->add_talent(amount);
    } else if (reward_id == REWARD_ID_LOTTERY_KEY) {
        if (auto* counters = service<CustomData>(*this)) counters->gatcha_keys_count.add(amount);
    } else if (reward_id == REWARD_ID_QUICK_PARTROL || reward_id == REWARD_ID_PARTROL_HOURS) {
        // Both patrol ids take this path with `amount` passed on unchanged. App and the player
        // data are needed and go in by reference; the mastery manager goes in as a pointer and may
        // be null.
        auto* app = service<App>(*this);
        if (auto* players = service<PlayerData>(*this); app && players) {
            PartrolIncome(*app, *players, service<MasteryManager>(*this))
                .task_quick_partrol(amount);
        }
    } else if (reward_id == Characters::REWARD_ID_PIECE_RAN) {
        // The character is drawn once, so all the pieces of this grant go to the same one.
        characters->add_chracter_pieces(characters->ran_character_piece(), amount);
    } else if (reward_id >= first_piece && reward_id <= first_piece + last_offset) {
        // Piece ids run in step with character ids, so the distance from the first piece id is the
        // distance from the first character id: `first_piece` + 2 gives pieces of character
        // `first_id` + 2. The upper bound is inclusive, so `LAST_GRANTED_CHARACTER_OFFSET` itself
        // still counts.
        characters->add_chracter_pieces(first_id + reward_id - first_piece, amount);
    } else if (reward_id == Characters::REWARD_ID_CHARACTER_RAN) {
        // The two character branches do not read `amount`: one call evolves one character once.
        characters->character_evoluation_direct(characters->ran_character());
    } else if (reward_id >= first_character && reward_id <= first_character + last_offset) {
        // Mapped like the piece ids above, but counted from `first_character`.
        characters->character_evoluation_direct(first_id + reward_id - first_character);
    } else {
        eng.log().error("rewards: " + named + " grants nothing");
    }
}

void RewardManger::gain_reward_by_id(int64_t reward_id, int64_t amount, bool save, bool play_anim,
                                     bool /*send_reward*/) {
    // The save below runs whether or not the id granted something. Callers with several rows pass
    // `save` as false and save once themselves.
    grant_one(reward_id, amount, play_anim);
    if (!save) return;
    if (auto* players = service<PlayerData>(*this)) players->save();
}

void RewardManger::gain_reward(const ItemRewardItem& reward, int64_t amount, bool save,
                               bool play_anim, bool send_reward) {
    // Without `send_reward` the function leaves before the save as well, unlike `gain_rewards`,
    // which saves in either case.
    if (!send_reward) return;
    gain_reward_by_id(reward.id, amount, save, play_anim, send_reward);
}

void RewardManger::gain_exchange(const ItemItemExchange& exchange, bool save, bool play_anim,
                                 bool send_reward) {
    if (!send_reward) return;
    gain_reward_by_id(exchange.id, exchange.num, save, play_anim, send_reward);
}

void RewardManger::gain_exchanges(const std::vector<ItemItemExchange>& exchange_array,
                                  bool play_anim, bool send_reward) {
    // Each row is granted unsaved, and the single save after the loop covers them all, so ten rows
    // cost one save instead of ten.
    for (const ItemItemExchange& exchange : exchange_array)
        gain_exchange(exchange, false, play_anim, send_reward);
    if (auto* players = service<PlayerData>(*this)) players->save();
}

void RewardManger::gain_rewards(const RewardEntries& rewards, bool play_anim, bool send_reward) {
    if (send_reward) {
        for (const RewardEntry& row : rewards) grant_one(row.id, row.amount, play_anim);
    }
    // Stands outside the condition: the player data is saved even when no row was granted.
    if (auto* players = service<PlayerData>(*this)) players->save();
}

// Grants without animation, because the tip opened afterwards receives `play_anim` itself, or
// `open_tip` flies the rows in when no tip opens. Animating here too would show the gain twice.
void RewardManger::grant_resolved(const RewardEntries& rewards) { gain_rewards(rewards, false); }

RewardEntries RewardManger::deal_with_random_character(int64_t reward_id, int64_t amount) {
    return resolve_rewards({{reward_id, amount}});
}

RewardEntries RewardManger::resolve_rewards(const RewardEntries& rewards) {
    auto* characters = service<Characters>(*this);
    // Random rows are turned into definite ones here, before anything is granted or shown.
    // Resolving the same rows a second time could draw differently, so callers keep the result and
    // use it for both. If the characters service is absent, a drawn character is the default one.
    return random_rewards::resolve(rewards, engine_of(*this).rng(), [characters] {
        return characters ? characters->ran_character() : Characters::DEFAULT_CHARACTER_ID;
    });
}

RewardEntries RewardManger::entries_of(const std::vector<ItemItemExchange>& exchange_array) {
    RewardEntries rows;
    rows.reserve(exchange_array.size());
    for (const ItemItemExchange& exchange : exchange_array)
        rows.push_back({exchange.id, exchange.num});
    return rows;
}

// ---- claims and tips -------------------------------------------------------------------------

engine::Node* RewardManger::open_tip(const char* panel, const RewardEntries& shown, bool play_anim,
                                     bool send_reward, std::string_view ad_place_id) {
    engine::Dictionary msg = tip_message(shown, play_anim, send_reward);
    // The key is present only for ad tips; other messages do not contain it at all, rather than
    // holding an empty text.
    if (!ad_place_id.empty()) msg.set("ad_place_id", std::string(ad_place_id));
    auto* ui = service<UI>(*this);
    // `tip` is null when there is no UI service as well as when the panel does not open, and both
    // cases take the fly-in path below.
    engine::Node* tip = ui ? ui->open(panel, msg) : nullptr;
    // Without a tip the rows were still paid: they fly in now.
    if (!tip && send_reward && play_anim) play_anims(shown);
    return tip;
}

engine::Node* RewardManger::ShowRewardTip(int64_t reward_id, int64_t amount, bool play_anim,
                                          bool send_reward) {
    return ShowRewardsTip({{reward_id, amount}}, play_anim, send_reward);
}

engine::Node* RewardManger::ShowRewardsTip(const RewardEntries& rewards, bool play_anim,
                                           bool send_reward) {
    // A caller that grants by itself has resolved its rows already.
    const RewardEntries shown = send_reward ? resolve_rewards(rewards) : rewards;
    // Granting and saving come before the panel, so the payment does not depend on the tip opening
    // or on how it is closed.
    if (send_reward) grant_resolved(shown);
    return open_tip(REWARD_TIP, shown, play_anim, send_reward, {});
}

engine::Node* RewardManger::ShowGrantedTip(const RewardEntries& rewards, bool play_anim) {
    // Passes `send_reward` as true although nothing is granted here: the caller has already paid
    // these rows, and the flag lets `open_tip` fly them in if the panel does not open.
    return open_tip(REWARD_TIP, rewards, play_anim, true, {});
}

engine::Node* RewardManger::ShowExchangeTip(const ItemItemExchange& exchange, bool play_anim) {
    return ShowRewardTip(exchange.id, exchange.num, play_anim);
}

engine::Node* RewardManger::ShowExchangesTip(const std::vector<ItemItemExchange>& exchange_array,
                                             bool play_anim) {
    return ShowRewardsTip(entries_of(exchange_array), play_anim);
}

engine::Node* RewardManger::ShowAdRewardTip(std::string_view ad_place_id, int64_t reward_id,
                                            int64_t amount, bool play_anim) {
    return ShowAdRewardsTip(ad_place_id, {{reward_id, amount}}, play_anim);
}

engine::Node* RewardManger::ShowAdRewardsTip(std::string_view ad_place_id,
                                             const RewardEntries& rewards, bool play_anim) {
    // Has no `send_reward` switch: calling it always pays. It must therefore be called only once
    // the ad has earned the reward, and once per ad.
    const RewardEntries shown = resolve_rewards(rewards);
    grant_resolved(shown);
    return open_tip(AD_REWARD_TIP, shown, play_anim, true, ad_place_id);
}

engine::Node* RewardManger::ShowAdExchangeTip(std::string_view ad_place_id,
                                              const ItemItemExchange& exchange, bool play_anim) {
    return ShowAdRewardTip(ad_place_id, exchange.id, exchange.num, play_anim);
}

engine::Node* RewardManger::ShowAdExchangesTip(std::string_view ad_place_id,
                                               const std::vector<ItemItemExchange>& exchange_array,
                                               bool play_anim) {
    return ShowAdRewardsTip(ad_place_id, entries_of(exchange_array), play_anim);
}

engine::Node* RewardManger::ShowPreviewReward(engine::Vector2 point,
                                              const std::vector<ItemItemExchange>& exchange_array) {
    return ShowPreviewReward(point, entries_of(exchange_array));
}

engine::Node* RewardManger::ShowPreviewReward(engine::Vector2 point, const RewardEntries& rewards) {
    // Both flags are false, so nothing is paid or animated. The rows are not resolved either: a
    // random reward appears under its own id, not as a drawn result.
    engine::Dictionary msg = tip_message(rewards, false, false);
    // The position travels as a two-element array, x first.
    msg.set("rect_global_pos", engine::Array{point.x, point.y});
    auto* ui = service<UI>(*this);
    return ui ? ui->open(PREVIEW_REWARD, msg) : nullptr;
}

// ---- fly-ins ---------------------------------------------------------------------------------

void RewardManger::play_anim_with_index(int64_t index, int64_t num) {
    // The events below are sent only when `fly_index` returns true; otherwise the call ends here
    // without announcing anything.
    if (!fly_in_->fly_index(index, num)) return;
    auto* currencies = service<Currencies>(*this);
    auto* power = service<Power>(*this);
    if (!currencies || !power) return;
    switch (index) {
        // Each event carries the amount of this fly-in, not a new total. Nothing is added to a
        // balance here; that is the work of `grant_one`.
        case INDEX_EXP: currencies->player_exper_event.emit(num); break;
        case INDEX_GOLD: currencies->gold_changed_event.emit(num); break;
        case INDEX_DIAMOND: currencies->diamond_changed_event.emit(num); break;
        case INDEX_POWER: power->power_modify_event.emit(num); break;
        default: break;
    }
}

bool RewardManger::play_anim_by_reward_id(int64_t id, int64_t num) {
    // Stays -1 for an id that has no fly-in, which is what the false result reports. Experience
    // has no reward id here, so `INDEX_EXP` is reached only by calling `play_anim_with_index`
    // directly.
    int64_t index = -1;
    if (id == Currencies::REWARD_ID_GOLD) index = INDEX_GOLD;
    if (id == Currencies::REWARD_ID_DIAMOND) index = INDEX_DIAMOND;
    if (id == REWARD_ID_POWER) index = INDEX_POWER;
    if (index < 0) return false;
    play_anim_with_index(index, num);
    // True means that the id has a fly-in, not that icons really flew: `play_anim_with_index` does
    // not report that.
    return true;
}

void RewardManger::play_anims(const RewardEntries& rewards) {
    for (const RewardEntry& row : rewards) {
        // Rows of 0 or less are skipped. The result is ignored on purpose of mixed lists: rows
        // without a fly-in, such as character pieces, are simply passed over.
        if (row.amount > 0) play_anim_by_reward_id(row.id, row.amount);
    }
}

void RewardManger::play_anim_with_icon1(std::shared_ptr<engine::Texture> icon,
                                        engine::Vector2 targetpos, int64_t num) {
    fly_in_->play_anim_with_icon1(std::move(icon), targetpos, num);
}

void RewardManger::play_anim_with_icon2(std::shared_ptr<engine::Texture> icon,
                                        engine::Vector2 startpos, engine::Vector2 targetpos,
                                        int64_t num) {
    fly_in_->play_anim_with_icon2(std::move(icon), startpos, targetpos, num);
}

void RewardManger::init_top_global_pos(int64_t index, engine::Vector2 pos) {
    fly_in_->init_top_global_pos(index, pos);
}

void RewardManger::show_temp_top() { fly_in_->show_temp_top(); }

}  // namespace game
