#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/variant.h"
#include "game/scripts/gen/types.h"

namespace game {

// One talent node of a chain as the table lays it out: its row, its place in the row, the
// talent it teaches with the amount, and its price (brass tokens for the low chain, talent
// points for the high one, which also cost crystals).
struct MasteryNode {
    int64_t row_id = 0;
    int64_t index = 0;  // within its row
    int64_t talent = 0;
    int64_t amount = 0;
    int64_t price = 0;
    int64_t price_reward_id = 0;  // whose icon the price shows: the row's first price entry
    int64_t unlock_level = 0;
    bool low = true;
    bool last_of_row = false;
};

// The mastery talents: the two talent chains of the mastery table, which nodes of them the
// player has bought (the mastery record of the other data), the stats that bought in-game
// talents add to every run, the bonuses that act outside runs (patrol income) and the talent
// tab's red point.
//
// A purchase is paid, recorded and saved in one call: the player record and the other data are
// both on disk when it returns, so a quit at any later moment neither loses the talent nor
// leaves it unpaid. What the talent page shows afterwards only displays it.
//
// Starts after App, the save services and the red points; it follows App's gold and talent
// signals to keep the red point current.
class MasteryManager : public engine::Node {
public:
    static constexpr int64_t LOW_QUALITY = 1;
    static constexpr int64_t DIAMONDS_PER_TALENT = 100;
    static constexpr const char* TALENT_GUIDE = "PanelTalentGainGuide";

    MasteryManager() : engine::Node("MasteryManager") {}

    const std::vector<GameDRMastery>& get_mastery_configs() const;
    const GameDRMastery* get_mastery_config(int64_t id) const;
    const ItemMasteryItem* get_MasteryItem_config(int64_t id) const;

    // The low chain (rows of quality 1) or the high chain, each in table order, bottom first.
    std::vector<MasteryNode> get_chain(bool low) const;
    // The node of that row, talent and place in the row, when the table still has it.
    std::optional<MasteryNode> get_node(int64_t id, int64_t mastery_id, int64_t index) const;

    // Creates the node's record when missing; whether it is bought.
    bool get_gain_mastery(int64_t id, int64_t mastery_id, int64_t index);
    bool is_gained(const MasteryNode& node) const;
    // Whether the node is for sale now: it is in a chain, not bought, its row's level is
    // reached and the node below it in its chain is bought.
    bool is_reachable(int64_t id, int64_t mastery_id, int64_t index) const;

    bool check_enough_pay_by_gold(int64_t consume) const;
    bool check_enough_pay_by_talent(int64_t consume) const;
    static int64_t get_talent_consume_diamond(int64_t consume) {
        return consume * DIAMONDS_PER_TALENT;
    }
    // Buys a reachable node for `consume` brass tokens (0 for the tutorial's free node): false,
    // with nothing changed and nothing said, when it is not reachable or the tokens are short.
    bool check_gain_mastery_by_gold(int64_t consume, int64_t id, int64_t mastery_id, int64_t index);
    // Buys a reachable node for `consume` talent points and 100 crystals a point. Short of
    // points it opens the talent guide with {"amount": consume}; short of crystals only, it
    // shows "DIAMOND_NOT_ENOUGH"; either way false with nothing changed.
    bool check_gain_mastery_by_talent(int64_t consume, int64_t id, int64_t mastery_id,
                                      int64_t index);
    // Marks the node bought and saves the other data; a talent that acts outside runs adds its
    // amount at once. Pays nothing: the purchases above pay.
    void set_gain_mastery(int64_t id, int64_t mastery_id, int64_t index);

    // For every bought node whose talent acts in runs, adds its amount to the run's stat.
    void add_stat_to_run_data() const;
    // Leaves the run's stats unchanged: the run rebuilds its whole table before each run.
    void remove_stat_to_run_data() const {}
    // The summed amount of the bought talents outside runs for that key; 0 for none.
    int64_t get_stat_to_outof_game_effect(std::string_view key) const;

    // The talent tab's red point: the number of rows open at the player's level with a node not
    // yet bought that the player can pay (gold for the low chain, talent points for the high
    // one; crystals and the order along the chain are not looked at). `refresh` changes nothing.
    void check_unlock_talent(bool refresh = true);

protected:
    void _ready() override;

private:
    // The talent and amount of a node that still matches the table, or null.
    const ItemMasteryItem* matching_talent(int64_t id, int64_t mastery_id, int64_t index,
                                           int64_t& num) const;
    void add_out_of_game(const ItemMasteryItem& talent, int64_t num);
    // The record and the out-of-game effect, in memory.
    void record_gain(int64_t id, int64_t mastery_id, int64_t index);
    // Records the node, takes the price and saves both files: the one road of every purchase.
    void buy(int64_t id, int64_t mastery_id, int64_t index, int64_t gold, int64_t talent,
             int64_t diamonds);
    void on_currency_changed(int64_t num);

    engine::Dictionary out_of_game_effects_;
};

}  // namespace game
