/*
 * Turns the mastery table into two linear chains of talent nodes, sells the nodes in chain order
 * and applies the bonuses of those already bought. Purchases pass a reachability check and a purse
 * check, then go through buy(), which records the node, takes the price and saves. Bought nodes
 * live in the mastery record of OtherData; bonuses that act outside runs are also summed in
 * memory, rebuilt by _ready() and extended by record_gain(). Stats for runs are not cached but
 * read from the record on request. Stored nodes are matched against the current table before they
 * count for anything.
 */
#include "game/singletons/mastery_manager.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "game/singletons/app.h"
#include "game/singletons/currencies.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/red_point/red_point_manager.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/ui.h"

namespace game {

namespace {

// Stands in for the table when there is no config. get_mastery_configs() returns a reference, so
// the empty list has to outlive the call.
const std::vector<GameDRMastery> NO_ROWS;

}  // namespace

// Rebuilds the out-of-run sums from the saved record, since they are held only in memory. Without
// OtherData it returns before the currency signals are connected.
void MasteryManager::_ready() {
    auto* other = service<OtherData>(*this);
    if (!other) return;
    std::string stale;
    for (const auto& [key, item] : other->get_MasteryInfo().get_all_mastery_item()) {
        if (!item->gained) continue;
        int64_t num = 0;
        const ItemMasteryItem* talent =
            matching_talent(item->id, item->mastery_id, item->index, num);
        // In-game talents come through here too, but add_out_of_game() ignores them.
        if (talent) {
            add_out_of_game(*talent, num);
        } else {
            stale += (stale.empty() ? "" : ", ") + key;
        }
    }
    // Kept on disk (the table may come back) but worth nothing; told once per launch.
    if (!stale.empty())
        engine_of(*this).log().print("mastery -> bought talents no longer in the table: " + stale);
    // Connected after the sums are rebuilt. Both signals lead to the same recount of the red
    // point.
    if (auto* currencies = service<Currencies>(*this)) {
        currencies->gold_changed_event.connect(this, &MasteryManager::on_currency_changed);
        currencies->talent_changed_event.connect(this, &MasteryManager::on_currency_changed);
    }
}

// The changed amount is not needed: the recount reads gold and talent points from the player
// record.
void MasteryManager::on_currency_changed(int64_t /*num*/) { check_unlock_talent(true); }

void MasteryManager::add_out_of_game(const ItemMasteryItem& talent, int64_t num) {
    // Talents that act in runs are left out here, because add_stat_to_run_data() takes them
    // straight from the record.
    if (talent.in_game) return;
    const std::string type = talent.mastery_type;
    // Nodes of the same type add up: amounts of 5 and 10 under one mastery_type are kept as 15.
    out_of_game_effects_.set(type, out_of_game_effects_.get(type).to_int() + num);
}

// ---- the tables ------------------------------------------------------------------------------

const std::vector<GameDRMastery>& MasteryManager::get_mastery_configs() const {
    const auto* app = service<App>(*this);
    return app && app->config() ? app->config()->DTMastery.get_data_list() : NO_ROWS;
}

const GameDRMastery* MasteryManager::get_mastery_config(int64_t id) const {
    const auto* app = service<App>(*this);
    return app && app->config() ? app->config()->DTMastery.get(id) : nullptr;
}

const ItemMasteryItem* MasteryManager::get_MasteryItem_config(int64_t id) const {
    const auto* app = service<App>(*this);
    return app && app->config() ? app->config()->TbMasteryItem.get(id) : nullptr;
}

// Flattens the rows into one list, so that a node's predecessor is simply the element before it,
// even across a row boundary. The list is built anew on each call and owns its nodes.
std::vector<MasteryNode> MasteryManager::get_chain(bool low) const {
    std::vector<MasteryNode> chain;
    for (const GameDRMastery& row : get_mastery_configs()) {
        // A row of any quality other than LOW_QUALITY belongs to the high chain.
        if ((row.quality == LOW_QUALITY) != low) continue;
        // Prices and talents are paired by position, and entries without a partner are dropped:
        // three prices and two talents make two nodes. A row with either list empty adds none.
        const size_t count = std::min(row.consume.size(), row.exchange.size());
        for (size_t i = 0; i < count; ++i) {
            MasteryNode node;
            node.row_id = row.id;
            node.index = static_cast<int64_t>(i);
            node.talent = row.exchange[i].id;
            node.amount = row.exchange[i].num;
            node.price = row.consume[i].num;
            // The first entry exists here, since the loop body runs only when count is at least 1.
            node.price_reward_id = row.consume[0].id;
            node.unlock_level = row.unlockLevel;
            node.low = low;
            node.last_of_row = i + 1 == count;
            chain.push_back(node);
        }
    }
    return chain;
}

// A stored node still counts when its row exists, its index is in range and the entry there
// teaches the same talent. The last check keeps a reordered or edited row from giving a player the
// amount of another talent. `num` is left alone when one of these checks fails.
const ItemMasteryItem* MasteryManager::matching_talent(int64_t id, int64_t mastery_id,
                                                       int64_t index, int64_t& num) const {
    const GameDRMastery* row = get_mastery_config(id);
    if (!row || index < 0 || static_cast<size_t>(index) >= row->exchange.size()) return nullptr;
    const ItemItemExchange& entry = row->exchange[static_cast<size_t>(index)];
    if (entry.id != mastery_id) return nullptr;
    num = entry.num;
    // Can still be null after `num` is written, when the talent itself is not in the item table,
    // so callers test the pointer and not the amount.
    return get_MasteryItem_config(mastery_id);
}

// ---- bought nodes ----------------------------------------------------------------------------

bool MasteryManager::get_gain_mastery(int64_t id, int64_t mastery_id, int64_t index) {
    auto& other = required_service<OtherData>(*this);
    other.get_MasteryInfo().check_mastery_item(id, mastery_id, index);
    return other.get_MasteryInfo().get_gained(id, mastery_id, index);
}

bool MasteryManager::is_gained(const MasteryNode& node) const {
    auto* other = service<OtherData>(*this);
    return other && other->get_MasteryInfo().get_gained(node.row_id, node.talent, node.index);
}

namespace {

// Where the node stands in its chain, or the chain's size when it is not in it.
size_t place_in(const std::vector<MasteryNode>& chain, int64_t id, int64_t mastery_id,
                int64_t index) {
    const auto found = std::find_if(chain.begin(), chain.end(), [&](const MasteryNode& node) {
        return node.row_id == id && node.index == index && node.talent == mastery_id;
    });
    return static_cast<size_t>(found - chain.begin());
}

}  // namespace

std::optional<MasteryNode> MasteryManager::get_node(int64_t id, int64_t mastery_id,
                                                    int64_t index) const {
    const GameDRMastery* row = get_mastery_config(id);
    if (!row) return std::nullopt;
    // The row's quality picks the chain, so place and predecessor are looked up among nodes of the
    // same kind.
    const std::vector<MasteryNode> chain = get_chain(row->quality == LOW_QUALITY);
    const size_t at = place_in(chain, id, mastery_id, index);
    if (at == chain.size()) return std::nullopt;
    return chain[at];
}

bool MasteryManager::is_reachable(int64_t id, int64_t mastery_id, int64_t index) const {
    const auto* players = service<PlayerData>(*this);
    const GameDRMastery* row = get_mastery_config(id);
    if (!players || !row) return false;
    const std::vector<MasteryNode> chain = get_chain(row->quality == LOW_QUALITY);
    const size_t at = place_in(chain, id, mastery_id, index);
    if (at == chain.size()) return false;
    // The test for position 0 comes first, which keeps chain[at - 1] from being read before the
    // start. The node below may belong to the previous row: if the first row has three nodes, the
    // first node of the second row stands at 3 and needs node 2 bought.
    return players->getPlayer().level >= chain[at].unlock_level && !is_gained(chain[at]) &&
           (at == 0 || is_gained(chain[at - 1]));
}

void MasteryManager::record_gain(int64_t id, int64_t mastery_id, int64_t index) {
    auto* other = service<OtherData>(*this);
    if (!other) return;
    MasteryInfo& info = other->get_MasteryInfo();
    // A node already bought stops here; otherwise its amount would enter the out-of-run sum twice,
    // 5 becoming 10.
    if (info.get_gained(id, mastery_id, index)) return;
    // Makes sure the entry exists before it is marked as bought.
    info.check_mastery_item(id, mastery_id, index);
    info.set_gained(id, mastery_id, index, true);
    int64_t num = 0;
    // A node that does not match the table is still recorded, but adds no bonus.
    if (const ItemMasteryItem* talent = matching_talent(id, mastery_id, index, num))
        add_out_of_game(*talent, num);
}

void MasteryManager::set_gain_mastery(int64_t id, int64_t mastery_id, int64_t index) {
    record_gain(id, mastery_id, index);
    if (auto* other = service<OtherData>(*this)) other->save();
}

// ---- purchases -------------------------------------------------------------------------------

bool MasteryManager::check_enough_pay_by_gold(int64_t consume) const {
    const auto* players = service<PlayerData>(*this);
    // Without player data nothing can be afforded. A purse exactly equal to the price is enough.
    return players && players->getPlayer().gold >= consume;
}

bool MasteryManager::check_enough_pay_by_talent(int64_t consume) const {
    const auto* players = service<PlayerData>(*this);
    return players && players->getPlayer().talent >= consume;
}

bool MasteryManager::check_gain_mastery_by_gold(int64_t consume, int64_t id, int64_t mastery_id,
                                                int64_t index) {
    // A negative price would pass the purse check and buy() would charge nothing for it, so it is
    // refused first. Zero is allowed.
    if (consume < 0 || !is_reachable(id, mastery_id, index)) return false;
    if (!check_enough_pay_by_gold(consume)) return false;
    buy(id, mastery_id, index, consume, 0, 0);
    return true;
}

bool MasteryManager::check_gain_mastery_by_talent(int64_t consume, int64_t id, int64_t mastery_id,
                                                  int64_t index) {
    if (consume < 0 || !is_reachable(id, mastery_id, index)) return false;
    const auto* players = service<PlayerData>(*this);
    auto* ui = service<UI>(*this);
    // Three talent points, for example, also cost 300 crystals.
    const int64_t diamonds = get_talent_consume_diamond(consume);
    // Points are checked before crystals, so a player short of both gets only the guide and not
    // the tip as well.
    if (!check_enough_pay_by_talent(consume)) {
        if (ui) ui->open(TALENT_GUIDE, {{"amount", consume}});
        return false;
    }
    if (!players || players->getPlayer().diamond < diamonds) {
        if (ui) ui->show_tip_message(engine_of(*this).translation().tr("DIAMOND_NOT_ENOUGH"));
        return false;
    }
    buy(id, mastery_id, index, 0, consume, diamonds);
    return true;
}

void MasteryManager::buy(int64_t id, int64_t mastery_id, int64_t index, int64_t gold,
                         int64_t talent, int64_t diamonds) {
    auto* currencies = service<Currencies>(*this);
    auto* players = service<PlayerData>(*this);
    auto* other = service<OtherData>(*this);
    // All three services are needed before anything changes, so a node is not recorded without its
    // payment.
    if (!currencies || !players || !other) return;
    // Recorded first, so that whatever hears of the spend below already finds the node bought.
    record_gain(id, mastery_id, index);
    // Each purchase passes 0 for the currencies it does not use, and those are skipped. A free
    // node therefore touches no purse at all.
    if (gold > 0) currencies->add_gold(-gold);
    if (diamonds > 0) currencies->add_diamond(-diamonds);
    if (talent > 0) currencies->add_talent(-talent);
    // Saved after the record and all the spending, so the files hold the bought node together with
    // the reduced purse.
    other->save();
    players->save();
    engine_of(*this).log().debug("mastery -> bought " + MasteryInfo::key_of(id, mastery_id, index));
}

// ---- bonuses ---------------------------------------------------------------------------------

void MasteryManager::add_stat_to_run_data() const {
    // Amounts are added and not set, so calling this twice on the same run stats would count each
    // talent twice.
    auto* other = service<OtherData>(*this);
    auto* run = service<RunData>(*this);
    if (!other || !run) return;
    for (const auto& [key, item] : other->get_MasteryInfo().get_all_mastery_item()) {
        if (!item->gained) continue;
        int64_t num = 0;
        const ItemMasteryItem* talent =
            matching_talent(item->id, item->mastery_id, item->index, num);
        if (talent && talent->in_game) run->add_stat(talent->mastery_type, num);
    }
}

int64_t MasteryManager::get_stat_to_outof_game_effect(std::string_view key) const {
    return out_of_game_effects_.get(key).to_int();
}

// Counts rows and not nodes: a row adds one as soon as any of its unbought nodes is affordable.
void MasteryManager::check_unlock_talent(bool /*refresh*/) {
    auto* other = service<OtherData>(*this);
    const auto* players = service<PlayerData>(*this);
    auto* red_points = service<RedPointManager>(*this);
    if (!other || !players || !red_points) return;
    const PlayerInfo& player = players->getPlayer();
    int64_t open_rows = 0;
    for (const bool low : {true, false}) {
        // The low chain is paid in gold, the high one in talent points.
        const int64_t purse = low ? player.gold : player.talent;
        // No row counted yet. The nodes of a row are adjacent in the chain, so remembering the
        // last counted row is enough to count each once.
        int64_t counted_row = -1;
        for (const MasteryNode& node : get_chain(low)) {
            if (node.row_id == counted_row || player.level < node.unlock_level) continue;
            // Only this node is passed over; a later, cheaper node can still count the row. With
            // 50 gold and unbought nodes priced 80 and 50, the row counts through the second.
            if (is_gained(node) || node.price > purse) continue;
            counted_row = node.row_id;
            ++open_rows;
        }
    }
    // Set even when the count is 0, so that the point clears once nothing can be bought.
    red_points->set_red_point_num(RedPointManager::MAIN_TALENT_BUTTON, open_rows);
}

}  // namespace game
