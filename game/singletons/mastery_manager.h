#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/node.h"
#include "engine/core/variant.h"
#include "game/scripts/gen/types.h"

namespace game {

// The mastery talents: which nodes of the two talent chains the player has bought, the stats
// that bought in-game talents add to every run, and the bonuses that act outside runs.
class MasteryManager : public engine::Node {
public:
    MasteryManager() : engine::Node("MasteryManager") {}

    const GameDRMastery* get_mastery_config(int64_t id) const;
    const ItemMasteryItem* get_MasteryItem_config(int64_t id) const;

    // Creates the node's record when missing; whether it is bought.
    bool get_gain_mastery(int64_t id, int64_t mastery_id, int64_t index);
    // Marks the node bought; a talent that acts outside runs adds its amount at once.
    void set_gain_mastery(int64_t id, int64_t mastery_id, int64_t index);

    // For every bought node whose talent acts in runs, adds its amount to the run's stat.
    void add_stat_to_run_data() const;
    // Leaves the run's stats unchanged: the run replaces its whole table before each run.
    void remove_stat_to_run_data() const {}
    // The summed amount of the bought talents outside runs for that key; 0 for none.
    int64_t get_stat_to_outof_game_effect(std::string_view key) const;

    // The talent tab's red point: the number of rows open at the player's level with a node not
    // yet bought that the player can pay (gold for the low chain, talent points for the high
    // one). `refresh` changes nothing.
    void check_unlock_talent(bool refresh = true);

protected:
    void _ready() override;

private:
    // The talent and amount of a bought node that still matches the table, or null.
    const ItemMasteryItem* matching_talent(int64_t id, int64_t mastery_id, int64_t index,
                                           int64_t& num) const;
    void add_out_of_game(const ItemMasteryItem& talent, int64_t num);

    engine::Dictionary out_of_game_effects_;
};

}  // namespace game
