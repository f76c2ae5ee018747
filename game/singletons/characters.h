#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "game/effects/effect.h"
#include "game/items/character_data.h"
#include "game/scripts/gen/types.h"
#include "game/singletons/data/player_info.h"

namespace game {

class PlayerData;

// A character's configuration row and the player's progress with it; either may be missing.
struct CharacterRecord {
    const GameDRCharacter* config = nullptr;
    std::shared_ptr<CharacterGrow> store;
};

// The characters: the roster of the character table, each with its progress record in the
// player record. Quality 0 is locked; a locked character is never selected nor levelled. Every
// change of progress is saved at once. It turns a character's level and quality rows into the
// effects of its runs (characters_effects.cpp) and draws random characters by their piece
// weights. App starts it (`character_init`) with its tables.
class Characters : public engine::Node {
public:
    using Effects = std::vector<std::shared_ptr<Effect>>;

    static constexpr int64_t DEFAULT_CHARACTER_ID = 10001;
    // The character whose normal run skips the weapon selection.
    static constexpr int64_t CHARACTER_ID_BULL = 10009;
    // A character that the title screen gives away.
    static constexpr int64_t CHARACTER_BRAWLSER_ID = 10002;
    static constexpr int64_t MAX_CHARACTER_LEVEL = 50;
    static constexpr int64_t MAX_CHARACTER_QUALITY = 5;
    // Reward ids of a random character's pieces and of a random character.
    static constexpr int64_t REWARD_ID_PIECE_RAN = 30000;
    static constexpr int64_t REWARD_ID_CHARACTER_RAN = 40000;
    // A character's pieces are its id + 20999 (31000 for 10001), the character itself its id +
    // 30999 (41000); thirty of each are recognised.
    static constexpr int64_t PIECE_REWARD_OFFSET = 20999;
    static constexpr int64_t CHARACTER_REWARD_OFFSET = 30999;
    static constexpr int64_t FIRST_PIECE_REWARD_ID = 31000;
    static constexpr int64_t LAST_PIECE_REWARD_ID = 31029;
    static constexpr int64_t FIRST_CHARACTER_REWARD_ID = 41000;
    static constexpr int64_t LAST_CHARACTER_REWARD_ID = 41029;
    // The characters that rewards grant and the red point counts: 10001 to 10009.
    static constexpr int64_t LAST_REWARD_CHARACTER_ID = 10009;
    // Pieces given in place of a character a pack or chest grants when it is already unlocked.
    static constexpr int64_t ROLE_SWITCH_PIECE_COUNT = 40;

    Characters() : engine::Node("Characters") {}

    // Start-up step: keeps the tables, counts the watched rewarded ads from now on, and on the
    // first launch selects character 10001 and unlocks it at quality 1, level 0, and saves.
    void character_init(const Types& tables);
    // Counts a watched rewarded ad, whatever its placement, toward every locked character that
    // is unlocked by ad views; saves the player record when one counted.
    void on_ad_event_handler(const std::string& place, bool given);

    int64_t get_current_character_id() const;
    // The pair of a character id, cached on the first ask.
    CharacterRecord get_character_by_id(int64_t id);
    // The progress record; a new empty one (stored at the next save) when there is none.
    std::shared_ptr<CharacterGrow> get_character_store(int64_t id);
    // The pairs of the rows whose `active` is `active`, in table order.
    std::vector<CharacterRecord> get_all_characters(bool active);
    // The 1-based table position of the row whose `key` is `my_id`; 0 when none.
    int64_t get_character_index_by_myId(std::string_view my_id) const;
    const GameDRCharacter* get_character_by_myId(std::string_view my_id) const;
    int64_t get_character_current_quality(int64_t id);
    // The rarity class of the character whose pieces or self the reward id is; 0 for none.
    int64_t get_character_role_quality(int64_t reward_id) const;
    static bool is_piece_by_rewardid(int64_t reward_id) {
        return reward_id >= FIRST_PIECE_REWARD_ID && reward_id <= LAST_PIECE_REWARD_ID;
    }
    static bool is_character_by_rewardid(int64_t reward_id) {
        return reward_id >= FIRST_CHARACTER_REWARD_ID && reward_id <= LAST_CHARACTER_REWARD_ID;
    }
    static int64_t characterid_to_rewardid(int64_t id) {
        return static_cast<int64_t>(id) + CHARACTER_REWARD_OFFSET;
    }
    static int64_t characterid_to_rewardpieceid(int64_t id) {
        return static_cast<int64_t>(id) + PIECE_REWARD_OFFSET;
    }

    // Unlocking: 0 locked and short of pieces (of ad views for an ad character), 1 locked and
    // ready, 2 unlocked. Diamonds are not looked at.
    int64_t get_unlock_status(int64_t id);
    // The pieces (or ad views) the unlock takes while locked; 0 once unlocked.
    int64_t get_unlock_nums(int64_t id);
    // The pieces and diamonds of the next quality step; 0 at the highest quality.
    int64_t get_target_pieces(int64_t id);
    int64_t get_target_diamond(int64_t id);
    // {pieces held, pieces the next step takes}; empty at the highest quality.
    std::vector<int64_t> get_evolution_pieces(int64_t id);
    // An unlocked character below the highest quality with the pieces and diamonds of its step.
    bool can_evolution(int64_t id);
    // The paid quality step (the unlock at quality 0): its diamonds are looked at first (short:
    // the "DIAMOND_NOT_ENOUGH" toast and nothing else); with the pieces (ad views for a locked
    // ad character) it takes them and the diamonds, steps, emits `character_evoluation_event`,
    // saves and counts the challenge. The red point is refreshed after a step or a shortage of
    // pieces.
    void character_evoluation(int64_t id);
    // A free quality step (the grant of a character): below the highest quality it steps,
    // emits, saves and counts the challenge.
    void character_evoluation_direct(int64_t id);

    // Levels: the gold of reaching a level (0, with a line, for a level without a row).
    int64_t get_level_cost(int64_t level) const;
    bool can_character_level_up(int64_t id);
    // One level up for `level_cost` gold when an unlocked character is below the highest level
    // and the gold suffices: spends it, raises the best character level of the statistics,
    // counts the challenge and the daily task "CHARATER_LEVEL", saves the player record and the
    // other data. Otherwise nothing.
    void character_level_up(int64_t level_cost, int64_t id);
    // Unlocked, below the highest level and the gold of its next level held.
    bool character_can_upgrade(int64_t id);
    // How many of the characters 10001 to 10009 can take a quality step now.
    int64_t character_evolutaion_count();
    // The character tab's red point: the evolvable characters' count, else 1 while some
    // unlocked character can pay its next level, else 0.
    void check_character_redpoint();
    // Adds pieces to one character: saves, counts the seven-day "CHARACTER_PIECE", refreshes
    // the red point and emits `character_piece_event`.
    void add_chracter_pieces(int64_t id, int64_t count);

    // Selection: the preview is not saved; selecting a locked character is ignored, else it
    // drops the saved run, becomes the player's (saved) and the run state's character, so that
    // the menus show its stats.
    void character_select_temp(int64_t id);
    void character_select(int64_t id);
    // Prepares the run state for a character: reset, the zone's drop rate, the character.
    void add_temp_character(int64_t id);
    void trigger_piece_changed(int64_t id, int64_t pieces) {
        pieces_changed.emit(static_cast<int64_t>(id), pieces);
    }
    // The character previewed on the character screen; 0 for none.
    int64_t temp_select_character_id = 0;

    // ---- character effects (characters_effects.cpp)
    // The character resource whose `my_id` is the row's `key`; null when none.
    std::shared_ptr<CharacterData> get_character_res(const GameDRCharacter& row) const;
    std::shared_ptr<CharacterData> get_character_res_by_id(int64_t id) const;
    static int64_t get_character_effect_id(int64_t character_id, int64_t level) {
        return character_id * 100 + level;
    }
    // The effect of one entry of a level or quality row (`index` counts from 0).
    std::shared_ptr<Effect> createEffect(int64_t effect_id, size_t index,
                                         const Gamestat_effect& entry) const;
    // Whether an entry's effect file names that resource (".json" is added to a bare name).
    static bool is_effect_file_euqal(std::string_view effect_file, std::string_view resource_path);
    Effects get_character_effects_of_level(int64_t character_id, int64_t level) const;
    // Every effect of the level rows 1 to the character's level, in level and row order.
    Effects get_character_all_level_effects(int64_t character_id);
    // The effects of one quality row; nothing when the row is missing.
    std::optional<Effects> get_character_quality_effects(int64_t character_id,
                                                         int64_t quality) const;
    // The quality effects in force at `quality`: later qualities replace earlier effects filed
    // under the same name (`replace_file`, else `effect_file`).
    Effects get_character_quality_effects_to_level(int64_t character_id, int64_t quality) const;
    Effects get_character_all_quailty_effects(int64_t character_id);
    // The coloured texts of one quality row's effects, a line break after each text that is
    // not empty but the last effect's; empty for a missing row.
    std::string get_character_quality_effect_text(int64_t character_id, int64_t quality) const;
    // The sum of the values of one level row's effects on that stat; 0 when none.
    double get_character_level_stat_velue(std::string_view stat_key, int64_t character_id,
                                          int64_t level) const;

    // ---- random characters (characters_effects.cpp): drawn by the rows' piece weights among
    // the active rows (10001 when the weights add up to 0), for random pieces and random
    // characters alike.
    int64_t ran_character_piece();
    int64_t ran_character() { return ran_character_piece(); }
    // The character of the draw `r` (a number of 32 bits) among `rows`: the first whose running
    // sum of weights exceeds r modulo the total; inactive rows take no part.
    static int64_t character_of_draw(const std::vector<GameDRCharacter>& rows, uint32_t r);
    // `piece_count` draws counted per character, in the order first drawn.
    std::vector<std::pair<int64_t, int64_t>> generate_random_pieces(int64_t piece_count);
    std::vector<std::pair<int64_t, int64_t>> get_rand_piece_map(int64_t pieces) {
        return generate_random_pieces(pieces);
    }
    // Adds every count to its character's pieces, then saves once (even for none) and refreshes
    // the red point; no signal, no seven-day count.
    void add_random_pieces(const std::vector<std::pair<int64_t, int64_t>>& piece_map);

    engine::Signal<int64_t> character_evoluation_event;
    engine::Signal<int64_t> character_piece_event;
    engine::Signal<int64_t> role_selected;
    engine::Signal<int64_t, int64_t> pieces_changed;  // character, pieces

private:
    PlayerData* players() const;
    void save_player() const;
    void report_quality_step(int64_t id, int64_t quality);

    const Types* config_ = nullptr;  // App's tables, from the start-up on
    std::vector<std::pair<int64_t, CharacterRecord>> character_map_;
};

}  // namespace game
