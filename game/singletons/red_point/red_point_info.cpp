/*
 * Keeps the counts of the red-point tree and passes changes on to watchers. Counts are set on
 * leaves; a leaf tells its own watchers first and then has its parent sum its children again.
 */
#include "game/singletons/red_point/red_point_info.h"

#include <algorithm>

namespace game {

RedPointInfo& RedPointInfo::child_or_add(std::string_view part) {
    auto found = child_nodes.find(part);
    if (found != child_nodes.end()) return *found->second;
    auto fresh = std::make_unique<RedPointInfo>(std::string(part), this);
    // The node lives on the heap, so this reference stays good after the pointer moves into the
    // map.
    RedPointInfo& made = *fresh;
    child_nodes.emplace(std::string(part), std::move(fresh));
    return made;
}

RedPointInfo* RedPointInfo::child(std::string_view part) const {
    auto found = child_nodes.find(part);
    return found == child_nodes.end() ? nullptr : found->second.get();
}

// With sibling leaves at 2 and 3, setting the 3 to 0 takes the parent from 5 to 2.
bool RedPointInfo::set_red_point_num(int64_t num) {
    if (!child_nodes.empty()) return false;
    point_num = num;
    notify();
    if (red_point_parent) red_point_parent->recount();
    return true;
}

void RedPointInfo::recount() {
    int64_t sum = 0;
    for (const auto& [part, node] : child_nodes) sum += node->point_num;
    // An unchanged sum ends here, so setting a leaf to the value it had tells the leaf's watchers
    // but not the parent's.
    if (sum == point_num) return;
    point_num = sum;
    notify();
}

bool RedPointInfo::add_watcher(engine::Object* owner, RedPointWatcher* watcher) {
    // Listing goes by owner, so a second watcher with the same owner is refused.
    if (!owner || !watcher || has_watcher(owner)) return false;
    watchers_.push_back({engine::Handle<engine::Object>(owner), watcher});
    return true;
}

void RedPointInfo::remove_watcher(const engine::Object* owner) {
    // Entries whose owner has been freed are dropped along the way.
    std::erase_if(watchers_, [owner](const Watcher& w) {
        return !w.owner.is_valid() || w.owner.get() == owner;
    });
}

bool RedPointInfo::has_watcher(const engine::Object* owner) const {
    return std::any_of(watchers_.begin(), watchers_.end(),
                       [owner](const Watcher& w) { return w.owner.get() == owner; });
}

size_t RedPointInfo::watcher_count() const {
    return static_cast<size_t>(std::count_if(watchers_.begin(), watchers_.end(),
                                             [](const Watcher& w) { return w.owner.is_valid(); }));
}

void RedPointInfo::notify() {
    std::erase_if(watchers_, [](const Watcher& w) { return !w.owner.is_valid(); });
    // A watcher may leave, or free others, while it is told: walk a copy and skip those gone
    // from the list meanwhile.
    const std::vector<Watcher> told = watchers_;
    for (const Watcher& w : told) {
        // The raw `watcher` pointer is usable only while its owner lives, hence the check before
        // the call. A watcher added during the round is not in the copy and is not told by it.
        if (w.owner.is_valid() && has_watcher(w.owner.get()))
            w.watcher->on_num_modify_action(*this);
    }
}

}  // namespace game
