/*
 * Opens the shop's chests: a request is checked, paid for, drawn, granted, saved and reported in
 * one call to `open`. A single opening goes through `draw_single` and a ten-draw through
 * `draw_ten`; both pick entries by roulette from a private copy of the row's rewards and grant
 * each one as it is drawn. What is returned is therefore a record of things already given. The
 * count of single diamond openings and the waiting free opening live in the player's data
 * services, so they carry over from one opening to the next. The draws themselves neither charge,
 * save nor report.
 */
#include "game/singletons/chest_draws.h"

#include <cmath>
#include <string>

#include "engine/engine.h"
#include "game/singletons/app.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/characters.h"
#include "game/singletons/currencies.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/reward_manger.h"
#include "game/singletons/service_access.h"
#include "game/singletons/seven_day_manager.h"
#include "game/singletons/tutorial_manager.h"

namespace game {

namespace {

constexpr int64_t SINGLE = 1;
constexpr int64_t TEN = 10;

// The currency of the price decides this, not the row's id, so a row that costs diamonds follows
// the diamond rules whatever its number.
bool is_diamond_chest(const GameDRShopChest& row) {
    return row.cost_currency == Currencies::REWARD_ID_DIAMOND;
}

}  // namespace

// ---- the working list ------------------------------------------------------------------------

int64_t ChestDraws::WorkingList::total() const {
    int64_t sum = 0;
    for (const Chest_reward& entry : entries) sum += entry.weight;
    return sum;
}

void ChestDraws::WorkingList::clear_weight(int64_t reward_id) {
    for (Chest_reward& entry : entries) {
        if (entry.rewardid == reward_id) entry.weight = 0;
    }
}

// Entries own stretches of the line from 0 to the total. With weights 50, 0 and 30 and `unit` 0.7,
// r is 56: the first sum, 50, does not exceed it, the zero entry is skipped, and 80 does, so the
// third entry wins. The pointer leads into `entries` and lasts only as long as this list.
const Chest_reward* ChestDraws::WorkingList::roulette(double unit) const {
    const int64_t whole = total();
    if (whole <= 0) return nullptr;
    const double r = unit * static_cast<double>(whole);
    int64_t sum = 0;
    for (const Chest_reward& entry : entries) {
        if (entry.weight <= 0) continue;
        sum += entry.weight;
        // The comparison is strict, so a `unit` of 0 lands on the first entry with a weight.
        if (static_cast<double>(sum) > r) return &entry;
    }
    return nullptr;
}

// ---- start-up and look-ups -------------------------------------------------------------------

void ChestDraws::_ready() {
    const auto* app = service<App>(*this);
    if (!app || !app->config()) return;
    for (const GameDRShopChest& row : app->config()->DTShopChest.get_data_list()) {
        // `chest_row` repeats this test for each request, so a row is refused there whether or not
        // it was logged here.
        if (row.open_times == SINGLE || row.open_times == TEN) continue;
        left_out_.push_back(row.id);
        engine_of(*this).log().error(
            "chests: row " + std::to_string(row.id) + " of game_dtshopchest opens " +
            std::to_string(row.open_times) + " times, neither 1 nor 10: the chest leaves it out");
    }
}

const GameDRShopChest* ChestDraws::chest_row(int64_t id) const {
    const auto* app = service<App>(*this);
    if (!app || !app->config()) return nullptr;
    const GameDRShopChest* row = app->config()->DTShopChest.get(id);
    if (!row || (row->open_times != SINGLE && row->open_times != TEN)) return nullptr;
    return row;
}

bool ChestDraws::can_pay(const GameDRShopChest& row) const {
    auto* currencies = service<Currencies>(*this);
    // The two extra flags turn the payment call into a mere question; `open` makes the same call
    // without them to take the price.
    return currencies &&
           currencies->sub_currency_by_reward_id(row.cost_currency, row.price, false, true);
}

int64_t ChestDraws::character_percent(int64_t count) const {
    const auto* app = service<App>(*this);
    if (!app || !app->config()) return 0;
    const auto& table = app->config()->DTDiamondGainRolePercent;
    // The count itself is the row's key. A count without a row takes the last row's percent: with
    // rows 1 to 20, a count of 25 reads row 20.
    if (const GameDRDiamondGainRolePercent* row = table.get(count)) return row->percent;
    const auto& rows = table.get_data_list();
    return rows.empty() ? 0 : rows.back().percent;
}

// ---- an opening ------------------------------------------------------------------------------

std::optional<ChestOpening> ChestDraws::open(int64_t id, Payment payment) {
    const GameDRShopChest* row = chest_row(id);
    if (!row) return std::nullopt;
    auto* counters = service<CustomData>(*this);
    // A free opening is good for a single draw only, and only while the counter stands at 1.
    if (payment == Payment::FREE_OFFER &&
        (!counters || counters->currency_shop_free_chest_available.value != 1 ||
         row->open_times != SINGLE)) {
        return std::nullopt;
    }
    auto* tutorials = service<TutorialManager>(*this);
    // Read before the draw, because granting a character completes this tutorial. It does not
    // depend on the payment: a priced single opening made during the tutorial is drawn as a guide
    // opening too.
    const bool guide = tutorials && tutorials->in_tutorial(TutorialManager::CURRENCY);
    if (payment == Payment::GUIDE && (!guide || row->open_times != SINGLE)) return std::nullopt;
    if (payment == Payment::PRICE) {
        // Paying is the last step that can refuse. Past this point an opening is always returned,
        // so a price is not taken for a request that is then turned down.
        auto* currencies = service<Currencies>(*this);
        // Unsaved until the draw's grants save the player record with it.
        if (!currencies || !currencies->sub_currency_by_reward_id(row->cost_currency, row->price))
            return std::nullopt;
    }
    ChestOpening opening;
    opening.row = row;
    opening.diamond_luck = is_diamond_chest(*row);
    opening.rewards = row->open_times == SINGLE ? draw_single(*row, guide) : draw_ten(*row);
    // This has to follow the draw, since `draw_single` looks at the waiting offer to choose whose
    // pieces to give. If that draw has already used the offer up, the call does nothing and the
    // signal is not sent twice.
    if (payment == Payment::FREE_OFFER) end_free_opening();
    // One save covers the price and the grants, and it comes before the challenges hear of the
    // opening.
    save_player();
    report_opening(row->open_times);
    return opening;
}

RewardEntries ChestDraws::draw_single(const GameDRShopChest& row, bool guide) {
    RewardEntries drawn;
    engine::RandomNumberGenerator& rng = engine_of(*this).rng();
    auto* shop = service<OtherData>(*this);
    if (is_diamond_chest(row) && shop) {
        ShopDbInfo& record = shop->get_ShopDBInfo();
        // The opening is recorded before the count is read for the chance below.
        record.single_open_once_diamond_chest();
        const double x = rng.randf_inclusive() * 100.0;
        // x runs from 0 to 100 with both ends possible. At 5 percent, an x of 3.2 gives the
        // character and an x of 7 goes on to the roulette; 100 percent cannot miss.
        if (guide ||
            x <= static_cast<double>(character_percent(record.single_diamond_chest_times))) {
            auto* characters = service<Characters>(*this);
            const int64_t id = guide ? FREE_OPENING_CHARACTER
                                     : (characters ? characters->ran_character()
                                                   : Characters::DEFAULT_CHARACTER_ID);
            drawn.push_back(grant_character(id, guide));
            // A character restarts the count, so the chance goes back to the start of the percent
            // table.
            record.set_single_open_diamond_times(0);
            return drawn;
        }
    }
    WorkingList list{row.reward_infos};
    const Chest_reward* entry = list.roulette(rng.randf());
    if (!entry) return drawn;
    const int64_t amount = amount_of(*entry);
    auto* counters = service<CustomData>(*this);
    if (entry->rewardid == Characters::REWARD_ID_PIECE_RAN) {
        // The waiting offer replaces both the character and the drawn amount with fixed ones.
        if (counters && counters->currency_shop_free_chest_available.value == 1) {
            drawn.push_back(
                grant_pieces(FREE_OPENING_CHARACTER, Characters::ROLE_SWITCH_PIECE_COUNT));
            end_free_opening();
        } else {
            auto* characters = service<Characters>(*this);
            drawn.push_back(grant_pieces(
                characters ? characters->ran_character_piece() : Characters::DEFAULT_CHARACTER_ID,
                amount));
        }
    } else if (entry->rewardid == Characters::REWARD_ID_CHARACTER_RAN) {
        auto* characters = service<Characters>(*this);
        drawn.push_back(grant_character(
            characters ? characters->ran_character() : Characters::DEFAULT_CHARACTER_ID, false));
        // A character from the roulette restarts the count just as one from the percent chance
        // does.
        if (shop) shop->get_ShopDBInfo().set_single_open_diamond_times(0);
    } else {
        drawn.push_back(grant_currency(entry->rewardid, amount));
    }
    return drawn;
}

// `named` is taken by value, so the counts made here end with this opening and the caller's map
// stays as it was.
RewardEntries ChestDraws::draw_ten(const GameDRShopChest& row, std::map<int64_t, int64_t> named) {
    RewardEntries drawn;
    engine::RandomNumberGenerator& rng = engine_of(*this).rng();
    // The list is a copy: weights cleared during the opening must not reach the shared table row.
    WorkingList list{row.reward_infos};
    bool character_given = false;
    auto* characters = service<Characters>(*this);
    const auto drawn_character = [characters] {
        return characters ? characters->ran_character() : Characters::DEFAULT_CHARACTER_ID;
    };
    for (int64_t i = 0; i < row.open_times; ++i) {
        // A character can come from the diamond chest's fixed first draw or from the roulette;
        // clearing here covers both before the next draw. Repeating it on later turns changes
        // nothing.
        if (character_given) list.clear_weight(Characters::REWARD_ID_CHARACTER_RAN);
        if (is_diamond_chest(row) && !character_given) {
            character_given = true;
            drawn.push_back(grant_character(drawn_character(), false));
            continue;
        }
        // A random-pieces draw with every character at its cap is drawn again without that
        // entry, for the rest of the opening.
        for (;;) {
            const Chest_reward* entry = list.roulette(rng.randf());
            // With no weight left this turn gives nothing, so the result can hold fewer than ten
            // entries.
            if (!entry) break;
            if (entry->rewardid == Characters::REWARD_ID_PIECE_RAN) {
                const std::optional<int64_t> character = limited_piece_character(named);
                if (!character) {
                    list.clear_weight(Characters::REWARD_ID_PIECE_RAN);
                    continue;
                }
                // Draws are counted, not pieces: after three draws a character is left out,
                // however many pieces they gave.
                ++named[*character];
                drawn.push_back(grant_pieces(*character, amount_of(*entry)));
            } else if (entry->rewardid == Characters::REWARD_ID_CHARACTER_RAN) {
                character_given = true;
                drawn.push_back(grant_character(drawn_character(), false));
            } else {
                // Diamonds come at most once an opening.
                const int64_t id = entry->rewardid;
                drawn.push_back(grant_currency(id, amount_of(*entry)));
                if (id == Currencies::REWARD_ID_DIAMOND) list.clear_weight(id);
            }
            break;
        }
    }
    return drawn;
}

// Two passes over the same rows: the first sums the weights, the second finds the winner. Both
// must use the same filter, or the sum would not match the walk. With weights 5 and 3, r is 0 to
// 7; 0 to 4 picks the first character, 5 to 7 the second.
std::optional<int64_t> ChestDraws::limited_piece_character(
    const std::map<int64_t, int64_t>& named) {
    const auto* app = service<App>(*this);
    if (!app || !app->config()) return std::nullopt;
    const auto under_cap = [&named](const GameDRCharacter& row) {
        const auto it = named.find(row.id);
        return row.active && row.piece_weight > 0 &&
               (it == named.end() || it->second < MAX_PIECE_DRAWS_PER_CHARACTER);
    };
    const auto& rows = app->config()->DTCharacter.get_data_list();
    int64_t total = 0;
    for (const GameDRCharacter& row : rows) {
        if (under_cap(row)) total += row.piece_weight;
    }
    if (total <= 0) return std::nullopt;
    const int64_t r =
        static_cast<int64_t>(engine_of(*this).rng().randi() % static_cast<uint32_t>(total));
    int64_t sum = 0;
    for (const GameDRCharacter& row : rows) {
        if (!under_cap(row)) continue;
        sum += row.piece_weight;
        if (sum > r) return row.id;
    }
    return std::nullopt;
}

// ---- grants ----------------------------------------------------------------------------------

int64_t ChestDraws::amount_of(const Chest_reward& entry) {
    const double u = engine_of(*this).rng().randf_inclusive();
    return entry.mincount + static_cast<int64_t>(std::trunc(
                                u * static_cast<double>(entry.maxcount - entry.mincount)));
}

RewardEntry ChestDraws::grant_character(int64_t character_id, bool guide) {
    auto* characters = service<Characters>(*this);
    // Any character grant completes the currency tutorial, even one that ends as pieces below.
    if (auto* tutorials = service<TutorialManager>(*this))
        tutorials->complete_moduel_tutorial(TutorialManager::CURRENCY, false);
    if (!characters) return {};
    const CharacterRecord character = characters->get_character_by_id(character_id);
    const bool by_ads = character.config &&
                        character.config->unlock_type == static_cast<int64_t>(Gameunlock_enum::AD);
    // A status of 2 or more counts as owned here, so a repeated character turns into pieces. The
    // returned entry follows the outcome: the character's own id with a count of 1, or its piece
    // id with the piece count.
    if (!guide && !by_ads && characters->get_unlock_status(character_id) < 2) {
        characters->character_evoluation_direct(character_id);
        return {Characters::characterid_to_rewardid(character_id), 1};
    }
    return grant_pieces(character_id, Characters::ROLE_SWITCH_PIECE_COUNT);
}

RewardEntry ChestDraws::grant_pieces(int64_t character_id, int64_t amount) {
    if (auto* characters = service<Characters>(*this))
        characters->add_chracter_pieces(character_id, amount);
    return {Characters::characterid_to_rewardpieceid(character_id), amount};
}

RewardEntry ChestDraws::grant_currency(int64_t reward_id, int64_t amount) {
    // Power and the other ids the reward service knows are granted too, unsaved here.
    if (auto* rewards = service<RewardManger>(*this))
        rewards->gain_reward_by_id(reward_id, amount, false, false);
    return {reward_id, amount};
}

void ChestDraws::end_free_opening() {
    auto* counters = service<CustomData>(*this);
    // The early return keeps the signal to one per offer, however many callers end it.
    if (!counters || counters->currency_shop_free_chest_available.value == 0) return;
    // The counter is cleared before the signal goes out, so listeners already read 0.
    counters->currency_shop_free_chest_available.set_value(0);
    free_opening_used.emit();
}

// The number of draws is passed on, so a ten-draw reports 10 and not 1.
void ChestDraws::report_opening(int64_t open_times) {
    if (auto* challenges = service<ChallengeManager>(*this)) {
        challenges->trigger_challenge_event("CHEST_OPEN", open_times);
        challenges->trigger_task_daily_event("CHEST_OPEN", open_times);
    }
    if (auto* seven_day = service<SevenDayManager>(*this))
        seven_day->trigger_task_event("CHEST_OPEN", open_times);
}

void ChestDraws::save_player() {
    if (auto* players = service<PlayerData>(*this)) players->save();
}

}  // namespace game
