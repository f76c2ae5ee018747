/*
 * Runs the character lottery on counters held in CustomData, so this node stores no progress
 * itself. `launch` checks and takes the payment, then `roll` picks a grade and a character for
 * each counter value and `grant` turns it into an unlock or pieces. The counter is advanced after
 * the last roll, then the launch is reported and `changed` emitted. Separately, `tick` runs the
 * cycle that moves the featured tab and restores the advert roll. Without CustomData the readers
 * fall back to zero and `launch` and `tick` do nothing.
 */
#include "game/singletons/lottery.h"

#include <algorithm>

#include "engine/engine.h"
#include "game/singletons/app.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/characters.h"
#include "game/singletons/currencies.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/seven_day_manager.h"

namespace game {

const std::vector<int64_t>& Lottery::grade_characters(Grade grade) {
    static const std::vector<int64_t> b = {10001, 10002, 10005};
    static const std::vector<int64_t> a = {10003, 10004, 10007, 10008};
    static const std::vector<int64_t> s = {10006, 10009};
    switch (grade) {
        case Grade::S: return s;
        case Grade::A: return a;
        case Grade::B: break;
    }
    return b;
}

const std::vector<int64_t>& Lottery::featured_characters() {
    static const std::vector<int64_t> tabs = {10009, 10006, 10008};
    return tabs;
}

// ---- state -----------------------------------------------------------------------------------

int64_t Lottery::rolls_made() const {
    const auto* counters = service<CustomData>(*this);
    return counters ? counters->gatcha_counter.value : 0;
}

int64_t Lottery::keys() const {
    const auto* counters = service<CustomData>(*this);
    return counters ? counters->gatcha_keys_count.value : 0;
}

// True before the first roll whatever the stored flag says, since that roll is free.
bool Lottery::ad_roll_available() const {
    const auto* counters = service<CustomData>(*this);
    return is_first_roll() || (counters && counters->gatcha_ad_view_available.value == 1);
}

// A stored index outside the list reads as tab 0, so `featured_character` can index without a
// check.
int64_t Lottery::featured_tab() const {
    const auto* counters = service<CustomData>(*this);
    const auto count = static_cast<int64_t>(featured_characters().size());
    const int64_t index = counters ? counters->gatcha_active_tab_index.value : 0;
    return index >= 0 && index < count ? index : 0;
}

int64_t Lottery::featured_character() const {
    return featured_characters()[static_cast<size_t>(featured_tab())];
}

// Wraps to an end rather than by modulo: with three tabs, 3 becomes 0 and any negative index
// becomes 2.
void Lottery::set_featured_tab(int64_t index) {
    const auto count = static_cast<int64_t>(featured_characters().size());
    if (index < 0) index = count - 1;
    if (index >= count) index = 0;
    if (auto* counters = service<CustomData>(*this))
        counters->gatcha_active_tab_index.set_value(index);
    changed.emit();
}

// A start of 0 means no cycle is running and gives the full duration. The clamp keeps the result
// in range: a clock set back before the start also gives the full duration, and a long absence
// gives 0.
int64_t Lottery::seconds_left(int64_t now) const {
    const auto* counters = service<CustomData>(*this);
    const int64_t started = counters ? counters->gatcha_timestamp.value : 0;
    if (started == 0) return App::GATCHA_REFRESH_DURATION;
    const int64_t span = std::clamp<int64_t>(now - started, 0, App::GATCHA_REFRESH_DURATION);
    return App::GATCHA_REFRESH_DURATION - span;
}

bool Lottery::tick(int64_t now) {
    auto* counters = service<CustomData>(*this);
    if (!counters) return false;
    // Starting the cycle first makes the check below see a full duration, so a call that starts a
    // cycle does not also end it. The reset to 0 at the end leaves the next call to start the new
    // one.
    if (counters->gatcha_timestamp.value == 0) counters->gatcha_timestamp.set_value(now);
    if (seconds_left(now) > 0) return false;
    // However long the lottery was not looked at, the tab moves on by one.
    counters->gatcha_timestamp.set_value(0);
    counters->gatcha_ad_view_available.set_value(1);
    set_featured_tab(featured_tab() + 1);
    return true;
}

// ---- launches --------------------------------------------------------------------------------

Lottery::Grade Lottery::grade_of(int64_t c, double x) {
    if (x <= S_CHANCE || c % S_EVERY == 0) return Grade::S;
    if (x <= A_CHANCE || c % A_EVERY == 0) return Grade::A;
    return Grade::B;
}

bool Lottery::can_again() const {
    if (is_first_roll()) return false;
    const auto* players = service<PlayerData>(*this);
    return keys() > 0 || (players && players->getPlayer().diamond >= ROLL_PRICE);
}

// A key goes before diamonds, matching the order in `can_again`; `launch` checks the payment again
// itself.
std::optional<RewardEntries> Lottery::again() {
    if (!can_again()) return std::nullopt;
    return launch(keys() > 0 ? Payment::KEY : Payment::DIAMONDS, 1);
}

std::optional<RewardEntries> Lottery::launch(Payment payment, int64_t count) {
    auto* counters = service<CustomData>(*this);
    auto* currencies = service<Currencies>(*this);
    auto* players = service<PlayerData>(*this);
    // Checked before anything is charged, so a missing service costs the player nothing.
    if (!counters || !currencies || !players) return std::nullopt;
    if (payment != Payment::DIAMONDS) count = 1;
    // Any count but ten becomes one, so a request for 5 is charged and rolled as a single.
    count = count == TEN_ROLLS ? TEN_ROLLS : 1;
    // The price first: whatever stops the game later, it is never rolled unpaid.
    switch (payment) {
        case Payment::DIAMONDS: {
            const int64_t price = count == TEN_ROLLS ? TEN_ROLL_PRICE : ROLL_PRICE;
            // A single roll is refused while the free one is waiting, but ten for diamonds may
            // open the lottery.
            if (is_first_roll() && count == 1) return std::nullopt;
            if (players->getPlayer().diamond < price) return std::nullopt;
            currencies->add_diamond(-price, false);
            break;
        }
        case Payment::KEY:
            if (is_first_roll() || keys() <= 0) return std::nullopt;
            counters->gatcha_keys_count.reduce(1);
            break;
        case Payment::ADVERT:
            if (is_first_roll() || counters->gatcha_ad_view_available.value != 1)
                return std::nullopt;
            counters->gatcha_ad_view_available.set_value(0);
            break;
        case Payment::FIRST_FREE:
            if (!is_first_roll()) return std::nullopt;
            // The free roll also uses up the advert roll, which then returns when `tick` ends a
            // cycle.
            counters->gatcha_ad_view_available.set_value(0);
            break;
    }
    RewardEntries rewards;
    const int64_t c0 = counters->gatcha_counter.value;
    // Each roll gets its own counter value: from 45, ten rolls see 45 to 54 and the sixth is an S.
    for (int64_t i = 0; i < count; ++i) rewards.push_back(roll(c0 + i));
    players->save();
    counters->gatcha_counter.set_value(c0 + count);
    report_launch();
    changed.emit();
    return rewards;
}

RewardEntry Lottery::roll(int64_t counter) {
    engine::RandomNumberGenerator& rng = engine_of(*this).rng();
    const Grade grade = grade_of(counter, rng.randf_inclusive());
    const std::vector<int64_t>& pool = grade_characters(grade);
    int64_t character = pool[rng.pick_index(pool.size())];
    // The featured character replaces the pool's pick even when it belongs to another grade's
    // list, as 10008 does.
    if (grade == Grade::S && rng.randf() < FEATURED_CHANCE) character = featured_character();
    // Counter 0 would be an S as a multiple of 50; this override comes last so that it wins over
    // both the pool and the featured pick.
    if (counter == 0) character = FIRST_ROLL_CHARACTER;
    return grant(character);
}

RewardEntry Lottery::grant(int64_t character_id) {
    auto& characters = required_service<Characters>(*this);
    // The status is read for each roll, so a character drawn twice in one launch is judged the
    // second time by what the first grant left.
    if (characters.get_unlock_status(character_id) < 2) {
        characters.character_evoluation_direct(character_id);
        return {Characters::characterid_to_rewardid(character_id), 1};
    }
    const int64_t pieces = engine_of(*this).rng().randi_range(MIN_PIECES, MAX_PIECES);
    characters.add_chracter_pieces(character_id, pieces);
    return {Characters::characterid_to_rewardpieceid(character_id), pieces};
}

void Lottery::report_launch() {
    if (auto* challenges = service<ChallengeManager>(*this)) {
        challenges->trigger_challenge_event("CHEST_OPEN", 1);
        challenges->trigger_task_daily_event("CHEST_OPEN", 1);
    }
    if (auto* seven_day = service<SevenDayManager>(*this))
        seven_day->trigger_task_event("CHEST_OPEN", 1);
}

}  // namespace game
