/*
 * Turns a panel message into reward rows and the rows into cells. The panels call `rows_of` first
 * and pass its result to `add_cells`, which uses `amount_text` for each label. No state is kept
 * here.
 */
#include "game/assets/ui_res/reward_tip/reward_cells.h"

#include <memory>

#include "engine/core/node.h"
#include "engine/core/number_format.h"
#include "game/assets/ui_res/reward_tip/reward_item.h"
#include "game/singletons/app.h"
#include "game/singletons/characters.h"
#include "game/singletons/resource_manager.h"
#include "game/singletons/reward_manger.h"
#include "game/singletons/service_access.h"

namespace game::reward_cells {

RewardEntries rows_of(const engine::Dictionary& msg) {
    RewardEntries rows;
    const engine::Variant ids = msg.get("reward_array");
    const engine::Variant amounts = msg.get("amount_array");
    // If either list is missing or is no array, the result is empty and the panel simply gets no
    // new cells.
    if (!ids.is_array() || !amounts.is_array()) return rows;
    const engine::Array& id_list = ids.as_array();
    const engine::Array& amount_list = amounts.as_array();
    // Stops at the shorter list: three ids with two amounts give two rows.
    for (size_t i = 0; i < id_list.size() && i < amount_list.size(); ++i)
        rows.push_back({id_list[i].to_int(), amount_list[i].to_int()});
    return rows;
}

std::string amount_text(const RewardEntry& row, bool exact_hours) {
    if (row.id != RewardManger::REWARD_ID_PARTROL_HOURS) return std::to_string(row.amount);
    if (exact_hours) return engine::format_number(static_cast<double>(row.amount) / App::UNIX_HOUR);
    // Integer division drops the part of an hour: an hour and a half shows as 1 here, but as 1.5
    // with `exact_hours`.
    return std::to_string(row.amount / App::UNIX_HOUR);
}

std::vector<RewardItem*> add_cells(engine::Node& parent, const RewardEntries& rows, bool small,
                                   bool exact_hours) {
    const auto* pictures = service<ResourceManager>(parent);
    const auto* characters = service<Characters>(parent);
    std::vector<RewardItem*> cells;
    for (const RewardEntry& row : rows) {
        // The parent owns the cell; the returned pointers are only for access and are good as long
        // as the cells live.
        auto* cell = parent.add_child(std::make_unique<RewardItem>(small));
        const bool hours = row.id == RewardManger::REWARD_ID_PARTROL_HOURS;
        // Quality 0 hides the role tag. It is used for patrol hours, which are no character, and
        // when the Characters service is absent.
        const int64_t quality =
            hours || !characters ? 0 : characters->get_character_role_quality(row.id);
        // The cell is filled without its animation, so a caller that wants the pop starts it
        // itself.
        cell->show_item(pictures ? pictures->get_rewardIconTexture_by_reward_id(row.id) : nullptr,
                        amount_text(row, exact_hours), false, quality);
        cells.push_back(cell);
    }
    return cells;
}

}  // namespace game::reward_cells
