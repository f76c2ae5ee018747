/*
 * Groups waiting goals by event name and hands out those a counter has reached, removing them as
 * it goes.
 */
#include "game/singletons/goal_index.h"

#include <algorithm>

namespace game {

void GoalIndex::add(const ItemItemExchange& condition, const ItemTbConditionItem& conditions) {
    const ItemConditionItem* row = conditions.get(condition.id);
    if (!row) return;
    auto list = std::find_if(lists_.begin(), lists_.end(),
                             [&](const auto& entry) { return entry.first == row->key; });
    if (list == lists_.end()) {
        lists_.emplace_back(row->key, std::vector<const ItemItemExchange*>{});
        list = std::prev(lists_.end());
    }
    // Only the address is kept, so the condition has to stay in place until its goal is taken or
    // the index is cleared.
    list->second.push_back(&condition);
}

std::vector<const ItemConditionItem*> GoalIndex::take_reached(
    std::string_view key, int64_t count, const ItemTbConditionItem& conditions) {
    std::vector<const ItemConditionItem*> reached;
    auto list = std::find_if(lists_.begin(), lists_.end(),
                             [&](const auto& entry) { return entry.first == key; });
    if (list == lists_.end()) return reached;
    std::vector<const ItemItemExchange*>& goals = list->second;
    // Walking backwards keeps the unvisited indexes valid across `erase`. With targets 5, 10 and
    // 20 and a count of 10, the 10 goes out first, then the 5, and the 20 stays.
    for (size_t i = goals.size(); i-- > 0;) {
        const ItemConditionItem* row = conditions.get(goals[i]->id);
        // A goal whose condition row is not found stays listed, as does one with a higher target.
        if (goals[i]->num > count || !row) continue;
        reached.push_back(row);
        goals.erase(goals.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return reached;
}

}  // namespace game
