// The characters: the roster, unlocking and quality steps with pieces, ad views and diamonds,
// levels with gold, the character red point, the selection and the run's preparation.
#include "game/singletons/characters.h"

#include <algorithm>
#include <string>

#include "engine/core/number_format.h"
#include "engine/engine.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/currencies.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/red_point/red_point_manager.h"
#include "game/singletons/run_data.h"
#include "game/singletons/seven_day_manager.h"
#include "game/singletons/ui.h"
#include "game/singletons/zone_progress.h"

namespace game {

namespace {

// Entry `i` of a list column of whole numbers; 0 past its end.
int64_t entry_of(const std::vector<int64_t>& list, int64_t i) {
    // The price columns are read through here, so a row with fewer entries than there are quality
    // steps makes the missing steps cost 0 instead of reading past the end.
    if (i < 0 || static_cast<size_t>(i) >= list.size()) return 0;
    return list[static_cast<size_t>(i)];
}

// Decides which counter pays for the unlock: a PIECE row uses `pieces`, a row of another type uses
// the ad views in `unlock_nums`.
bool unlocks_by_ads(const GameDRCharacter& row) {
    return row.unlock_type != static_cast<int64_t>(Gameunlock_enum::PIECE);
}

}  // namespace

PlayerData* Characters::players() const { return service<PlayerData>(*this); }

void Characters::save_player() const {
    if (PlayerData* players = this->players()) players->save();
}

void Characters::character_init(const Types& tables) {
    // Only the address is kept, so the tables must outlive this node. The lookups below check for
    // null and give empty results until this is set.
    config_ = &tables;
    // Connected before the first-launch test below can return, so that ads are counted on later
    // launches too.
    if (auto* ads = service<AdManager>(*this))
        ads->ad_event.connect(this, &Characters::on_ad_event_handler);
    PlayerData* players = this->players();
    if (!players) return;
    PlayerInfo& player = players->getPlayer();
    // A later launch leaves the file as it was loaded: only the first one has to save.
    if (player.character_id != 0) return;
    // A `character_id` of 0 marks a record with no selection yet. Setting it here is what keeps a
    // later launch from putting the default character back to quality 1 and level 0.
    player.character_id = DEFAULT_CHARACTER_ID;
    auto store = players->getCharacterGrow(DEFAULT_CHARACTER_ID);
    store->quality = 1;
    store->level = 0;
    players->save();
}

int64_t Characters::get_current_character_id() const {
    const PlayerData* players = this->players();
    return players ? players->getPlayer().character_id : 0;
}

// Searches the cache, then builds and keeps the pair. The record is returned by value because a
// reference into `character_map_` would dangle once the vector grows; the copies still share one
// `CharacterGrow`, so progress written through one is seen through the others. Call it after
// `character_init`, since a pair built earlier is cached with a null `config`.
CharacterRecord Characters::get_character_by_id(int64_t id) {
    for (const auto& [cached_id, record] : character_map_) {
        if (cached_id == id) return record;
    }
    CharacterRecord record;
    if (config_) record.config = config_->DTCharacter.get(id);
    record.store = get_character_store(id);
    character_map_.emplace_back(id, record);
    return record;
}

std::shared_ptr<CharacterGrow> Characters::get_character_store(int64_t id) {
    PlayerData* players = this->players();
    return players ? players->getCharacterGrow(id) : nullptr;
}

std::vector<CharacterRecord> Characters::get_all_characters(bool active) {
    std::vector<CharacterRecord> out;
    if (!config_) return out;
    for (const GameDRCharacter& row : config_->DTCharacter.get_data_list()) {
        if (row.active == active) out.push_back(get_character_by_id(row.id));
    }
    return out;
}

int64_t Characters::get_character_index_by_myId(std::string_view my_id) const {
    if (!config_) return 0;
    int64_t index = 0;
    for (const GameDRCharacter& row : config_->DTCharacter.get_data_list()) {
        // Counted up before the comparison, so the first row gives 1 and 0 stays free to mean "not
        // found".
        ++index;
        if (row.key == my_id) return index;
    }
    return 0;
}

// The returned row belongs to the configuration tables; the caller must not free it or keep it
// longer than they live.
const GameDRCharacter* Characters::get_character_by_myId(std::string_view my_id) const {
    if (!config_) return nullptr;
    for (const GameDRCharacter& row : config_->DTCharacter.get_data_list()) {
        if (row.key == my_id) return &row;
    }
    return nullptr;
}

int64_t Characters::get_character_current_quality(int64_t id) {
    auto store = get_character_store(id);
    return store ? store->quality : 0;
}

int64_t Characters::get_character_role_quality(int64_t reward_id) const {
    if (!config_) return 0;
    for (const GameDRCharacter& row : config_->DTCharacter.get_data_list()) {
        // The argument is a reward id, not a character id. A row answers to two of them, the one
        // for its pieces and the one for the character itself, and both give the same class.
        if (row.piece_id == reward_id || row.character_item_id == reward_id)
            return row.role_quality;
    }
    return 0;
}

// ---- unlocking and quality steps ------------------------------------------------------------

int64_t Characters::get_unlock_status(int64_t id) {
    CharacterRecord character = get_character_by_id(id);
    if (!character.config || !character.store) return 0;
    const CharacterGrow& store = *character.store;
    if (store.quality >= 1) return 2;
    // Entry 0 of `quality_pieces` is the unlock price, in pieces or in ad views depending on the
    // row. With an entry of 30, a count of 29 gives status 0 and a count of 30 gives status 1.
    const int64_t count = unlocks_by_ads(*character.config) ? store.unlock_nums : store.pieces;
    return count >= entry_of(character.config->quality_pieces, 0) ? 1 : 0;
}

int64_t Characters::get_unlock_nums(int64_t id) {
    CharacterRecord character = get_character_by_id(id);
    if (!character.config || !character.store || character.store->quality > 0) return 0;
    return entry_of(character.config->quality_pieces, 0);
}

int64_t Characters::get_target_pieces(int64_t id) {
    CharacterRecord character = get_character_by_id(id);
    if (!character.config || !character.store) return 0;
    const int64_t quality = character.store->quality;
    // The current quality is the index of the next step's price: at quality 0 entry 0 is the
    // unlock, at quality 2 entry 2 is the step to 3. The last step is entry 4, so quality 5 has no
    // price to read.
    return quality < MAX_CHARACTER_QUALITY ? entry_of(character.config->quality_pieces, quality)
                                           : 0;
}

int64_t Characters::get_target_diamond(int64_t id) {
    CharacterRecord character = get_character_by_id(id);
    if (!character.config || !character.store) return 0;
    const int64_t quality = character.store->quality;
    return quality < MAX_CHARACTER_QUALITY ? entry_of(character.config->quality_diamond, quality)
                                           : 0;
}

std::vector<int64_t> Characters::get_evolution_pieces(int64_t id) {
    CharacterRecord character = get_character_by_id(id);
    if (!character.config || !character.store) return {};
    if (character.store->quality >= MAX_CHARACTER_QUALITY) return {};
    return {character.store->pieces, get_target_pieces(id)};
}

bool Characters::can_evolution(int64_t id) {
    CharacterRecord character = get_character_by_id(id);
    const PlayerData* players = this->players();
    if (!character.config || !character.store || !players) return false;
    const int64_t quality = character.store->quality;
    // Quality 0 is refused here, so a locked character that is ready to unlock does not count as
    // evolvable; `get_unlock_status` reports that case.
    return quality > 0 && quality < MAX_CHARACTER_QUALITY &&
           character.store->pieces >= get_target_pieces(id) &&
           players->getPlayer().diamond >= get_target_diamond(id);
}

void Characters::character_evoluation(int64_t id) {
    CharacterRecord character = get_character_by_id(id);
    PlayerData* players = this->players();
    if (!character.config || !character.store || !players) return;
    CharacterGrow& store = *character.store;
    const int64_t quality = store.quality;
    // Both values are clamped so that the highest quality needs no branch of its own. At quality 2
    // the target is 3 and the price index 2; at quality 5 the target stays 5 and the index 4, and
    // the test `quality < target` below then refuses the step.
    const int64_t target = std::min(quality + 1, MAX_CHARACTER_QUALITY);
    const int64_t step = std::min(quality, MAX_CHARACTER_QUALITY - 1);
    const int64_t pieces = entry_of(character.config->quality_pieces, step);
    const int64_t diamonds = entry_of(character.config->quality_diamond, step);
    // A locked ad character counts its ad views, every other step its pieces.
    const bool by_views = quality == 0 && unlocks_by_ads(*character.config);
    // A reference into the progress record, so the subtraction below changes the stored counter
    // itself.
    int64_t& count = by_views ? store.unlock_nums : store.pieces;
    if (diamonds > players->getPlayer().diamond) {
        if (auto* ui = service<UI>(*this))
            ui->show_tip_message(engine_of(*this).translation().tr("DIAMOND_NOT_ENOUGH"));
        return;
    }
    // Only the price is taken and any surplus stays for later steps: 45 pieces with a price of 30
    // leave 15.
    if (count >= pieces && quality < target) {
        store.quality = target;
        count -= pieces;
        auto* currencies = service<Currencies>(*this);
        if (diamonds > 0 && currencies) currencies->add_diamond(-diamonds);
        // Emitted after the quality, the counter and the diamonds have changed, so listeners read
        // the new state. The save follows the signal and therefore also includes what listeners
        // change in the player record.
        character_evoluation_event.emit(id);
        players->save();
        report_quality_step(id, target);
    }
    check_character_redpoint();
}

// Neither looks at nor takes pieces, ad views or diamonds. On a locked character the step goes
// from 0 to 1, which makes it the unlock, and it is reported as such.
void Characters::character_evoluation_direct(int64_t id) {
    auto store = get_character_store(id);
    if (!store || store->quality >= MAX_CHARACTER_QUALITY) return;
    ++store->quality;
    character_evoluation_event.emit(id);
    save_player();
    report_quality_step(id, store->quality);
}

void Characters::report_quality_step(int64_t id, int64_t quality) {
    auto* challenges = service<ChallengeManager>(*this);
    if (!challenges) return;
    // Challenge events number the characters from 1, so 10003 becomes 3. Reaching quality 1 sends
    // "CHARACTER3_UNLOCKED"; each later step sends "CHARACTER3_PASS_QUALITY", whatever quality was
    // reached.
    const std::string number = std::to_string(id - 10000);
    const std::string event =
        quality == 1 ? "CHARACTER" + number + "_UNLOCKED" : "CHARACTER" + number + "_PASS_QUALITY";
    challenges->trigger_challenge_event(event, 1);
}

// ---- levels ---------------------------------------------------------------------------------

int64_t Characters::get_level_cost(int64_t level) const {
    // `level` is the level being reached, not the one held: going from 4 to 5 is priced by row 5.
    const GameDRCharacterLevelCost* row =
        config_ ? config_->DTCharacterLevelCost.get(level) : nullptr;
    if (!row) {
        engine_of(*this).log().print("no level cost for level " + std::to_string(level));
        return 0;
    }
    return row->gold;
}

bool Characters::can_character_level_up(int64_t id) {
    auto store = get_character_store(id);
    // Looks at the level alone. Whether the character is unlocked and the gold suffices is tested
    // by `character_can_upgrade`, and again by `character_level_up` before it spends anything.
    return store && store->level < MAX_CHARACTER_LEVEL;
}

// The price comes from the caller and is not looked up here. It should be `get_level_cost` of the
// next level, the same figure `character_can_upgrade` compares with the gold.
void Characters::character_level_up(int64_t level_cost, int64_t id) {
    auto store = get_character_store(id);
    PlayerData* players = this->players();
    if (!store || !players || store->quality <= 0) return;
    // At level 50 the target is clamped to 50, so the test `level >= target` below returns before
    // any gold is spent.
    const int64_t target = std::min(store->level + 1, MAX_CHARACTER_LEVEL);
    if (players->getPlayer().gold < level_cost || store->level >= target) return;
    if (auto* currencies = service<Currencies>(*this)) currencies->add_gold(-level_cost);
    store->level = target;
    auto* other = service<OtherData>(*this);
    if (other) {
        StatisticsInfo& statistics = other->get_StatisticsInfo();
        // The statistic is the best level over all characters and never falls: with a best of 20,
        // raising another character from 12 to 13 leaves it at 20.
        statistics.max_character = std::max(statistics.max_character, target);
        if (auto* challenges = service<ChallengeManager>(*this)) {
            // The state event carries the best level reached so far, while the daily task receives
            // 1 for each level gained.
            challenges->trigger_challenge_state_event("CHARATER_LEVEL", statistics.max_character);
            challenges->trigger_task_daily_event("CHARATER_LEVEL", 1);
        }
    }
    players->save();
    if (other) other->save();
}

bool Characters::character_can_upgrade(int64_t id) {
    auto store = get_character_store(id);
    const PlayerData* players = this->players();
    if (!store || !players) return false;
    if (store->quality <= 0 || store->level >= MAX_CHARACTER_LEVEL) return false;
    return get_level_cost(std::min(store->level + 1, MAX_CHARACTER_LEVEL)) <=
           players->getPlayer().gold;
}

int64_t Characters::character_evolutaion_count() {
    int64_t count = 0;
    // Both ends are included. An id without a table row adds nothing, because `can_evolution`
    // returns false when the configuration is null.
    for (auto id = DEFAULT_CHARACTER_ID; id <= LAST_REWARD_CHARACTER_ID; ++id) {
        if (can_evolution(id)) ++count;
    }
    return count;
}

void Characters::check_character_redpoint() {
    auto* red_points = service<RedPointManager>(*this);
    if (!red_points || !config_) return;
    int64_t count = character_evolutaion_count();
    // Levels are looked at only when no quality step is possible, and they never add up: three
    // evolvable characters show 3, while none evolvable and four able to pay a level show 1. The
    // search stops at the first such character.
    if (count == 0) {
        const auto& rows = config_->DTCharacter.get_data_list();
        const bool can_upgrade = std::any_of(rows.begin(), rows.end(), [this](const auto& row) {
            return character_can_upgrade(row.id);
        });
        count = can_upgrade ? 1 : 0;
    }
    red_points->set_red_point_num(RedPointManager::MAIN_CHARACTER_BUTTON, count);
}

// ---- pieces and ad views --------------------------------------------------------------------

void Characters::add_chracter_pieces(int64_t id, int64_t count) {
    auto store = get_character_store(id);
    if (!store) return;
    store->pieces += count;
    // Saved before anything is notified. The signal comes last, when the piece count and the red
    // point are both up to date.
    save_player();
    if (auto* seven_day = service<SevenDayManager>(*this))
        seven_day->trigger_task_event("CHARACTER_PIECE", count);
    check_character_redpoint();
    character_piece_event.emit(id);
}

void Characters::on_ad_event_handler(const std::string& /*place*/, bool given) {
    // An ad that ended without giving its reward counts for nothing.
    if (!given || !config_) return;
    bool counted = false;
    for (const GameDRCharacter& row : config_->DTCharacter.get_data_list()) {
        if (row.unlock_type != static_cast<int64_t>(Gameunlock_enum::AD)) continue;
        auto store = get_character_store(row.id);
        const int64_t views = entry_of(row.quality_pieces, 0);
        // Counting stops once the views reach the unlock price, so further ads do not pile up
        // beyond it. One ad adds a view to each ad character still short, not just to the one on
        // screen.
        if (!store || store->quality != 0 || store->unlock_nums >= views) continue;
        ++store->unlock_nums;
        counted = true;
    }
    // Saved once after the loop, however many characters gained a view, and not at all when none
    // did.
    if (counted) save_player();
}

// ---- selection and the run ------------------------------------------------------------------

void Characters::character_select_temp(int64_t id) {
    // Changes only the preview; the player's `character_id` stays as it is until
    // `character_select`. Both emit `role_selected`, so a listener cannot tell from the signal
    // alone whether the choice is final.
    temp_select_character_id = id;
    role_selected.emit(id);
}

void Characters::character_select(int64_t id) {
    PlayerData* players = this->players();
    // A quality of 0 covers both a locked character and one without a progress record.
    if (!players || get_character_current_quality(id) <= 0) return;
    if (auto* progress = service<ProgressData>(*this))
        progress->current_run_state = {{"has_run_state", false}};
    // Set before the signal, so listeners that ask for the current character get the new one. The
    // run state receives its character only at the end, after the save.
    players->getPlayer().character_id = id;
    role_selected.emit(id);
    players->save();
    if (auto* run = service<RunData>(*this))
        run->add_character(get_character_res_by_id(id), id, false);
}

void Characters::add_temp_character(int64_t id) {
    auto* run = service<RunData>(*this);
    if (!run) return;
    auto character = get_character_res_by_id(id);
    // The reset comes before the drop rate and the character so that it cannot undo either of
    // them. Without a `ZoneProgress` service the rate is 1.0.
    run->reset();
    const auto* zones = service<ZoneProgress>(*this);
    run->set_zone_drop_rate(zones ? zones->get_current_zone_drop_rate() : 1.0);
    run->add_character(character, id);
}

}  // namespace game
