/*
 * Maps comma-separated keys to nodes of the red-point tree and connects dots to them. `_ready`
 * builds the tree from App's table, and later calls only look nodes up, so a key outside that
 * table is ignored. Count changes go through `set_num` to the node, which tells its watchers.
 * `bind_detail` finds or creates a dot on a control and registers it for a key, and `unbind_info`
 * undoes that registration.
 */
#include "game/singletons/red_point/red_point_manager.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "engine/ui/control.h"
#include "game/singletons/app.h"
#include "game/singletons/red_point/red_point.h"
#include "game/singletons/service_access.h"

namespace game {

namespace {

// The parts of a comma-separated key, in order.
std::vector<std::string_view> parts_of(std::string_view key) {
    // The parts are views into `key`, so its text must outlive them.
    std::vector<std::string_view> parts;
    size_t start = 0;
    // The `<=` keeps an empty last part: "a,b" gives "a" and "b", "a," gives "a" and "", and an
    // empty key gives one empty part.
    while (start <= key.size()) {
        const size_t comma = std::min(key.find(',', start), key.size());
        parts.push_back(key.substr(start, comma - start));
        start = comma + 1;
    }
    return parts;
}

}  // namespace

void RedPointManager::_ready() {
    const auto* app = service<App>(*this);
    // App's tables must be in place by now; otherwise the tree stays empty and later lookups find
    // nothing.
    if (!app || !app->config()) return;
    for (const GameDRRedPoint& row : app->config()->DTRedPoint.get_data_list())
        add_key(row.key_map);
}

// Keys with a common beginning share nodes: "a,b" and "a,c" make one "a" with two children, whose
// count is then their sum.
void RedPointManager::add_key(std::string_view key) {
    RedPointInfo* node = &root_;
    for (std::string_view part : parts_of(key)) node = &node->child_or_add(part);
}

// Creates nothing and gives null as soon as one part is missing. `parts_of` yields at least one
// part, so the root itself is not returned.
RedPointInfo* RedPointManager::get_red_point_node(std::string_view key) const {
    RedPointInfo* node = nullptr;
    const RedPointInfo* at = &root_;
    for (std::string_view part : parts_of(key)) {
        node = at->child(part);
        if (!node) return nullptr;
        at = node;
    }
    return node;
}

void RedPointManager::set_num(RedPointInfo& node, int64_t num) {
    // A node with children refuses a count; that leaves a debug line and no change.
    if (!node.set_red_point_num(num)) engine_of(*this).log().debug("last root");
}

void RedPointManager::set_red_point_num(std::string_view key, int64_t num) {
    if (RedPointInfo* node = get_red_point_node(key)) set_num(*node, num);
}

void RedPointManager::modify_red_point_num(std::string_view key, int64_t num) {
    if (RedPointInfo* node = get_red_point_node(key))
        set_num(*node, std::max<int64_t>(0, node->point_num + num));
}

void RedPointManager::trigger(bool show, std::string_view key, std::string_view /*addition_key*/) {
    set_red_point_num(key, show ? 1 : 0);
}

void RedPointManager::register_watcher(std::string_view key, engine::Object* owner,
                                       RedPointWatcher* watcher) {
    RedPointInfo* node = get_red_point_node(key);
    if (!node || !owner) return;
    node->add_watcher(owner, watcher);
    // The watcher is told the current count at once, even if it was listed already, so it need not
    // wait for the next change. `watcher` must not be null.
    watcher->on_num_modify_action(*node);
}

void RedPointManager::unregister_red_point(std::string_view key, const engine::Object* watcher) {
    if (RedPointInfo* node = get_red_point_node(key)) node->remove_watcher(watcher);
}

void RedPointManager::bind_detail(engine::Control* target, std::string_view key,
                                  std::string_view addition_key) {
    RedPointInfo* node = get_red_point_node(key);
    if (!node || !target) return;
    auto* dot = target->find_child_as<RedPoint>(RedPoint::NAME);
    if (!dot) {
        std::unique_ptr<engine::Node> made = engine_of(*this).scenes().instance(RedPoint::SCENE);
        auto* fresh = dynamic_cast<RedPoint*>(made.get());
        if (!fresh) {
            engine_of(*this).log().error("red point: no dot scene at " +
                                         std::string(RedPoint::SCENE));
            return;
        }
        // Set before `add_child`, because a dot entering the tree registers under the key it holds
        // at that moment.
        fresh->red_key = std::string(key);
        fresh->set_anchors_and_offsets_preset(engine::LayoutPreset::TOP_RIGHT);
        // The target owns the dot from here on; `fresh` remains as a plain pointer to it.
        target->add_child(std::move(made));
        dot = fresh;
    }
    // Replaces the node's own part with the full key. Lookups go by the keys of `child_nodes`, so
    // they still find the node.
    node->key = std::string(key);
    node->addition_key = std::string(addition_key);
    node->parent = engine::Handle<engine::Object>(target);
    node->red_point = engine::Handle<engine::Object>(dot);
    // A fresh dot may have registered already on entering the tree; `add_watcher` lists an owner
    // just once.
    register_red_point(key, dot);
}

void RedPointManager::unbind_info(std::string_view key, engine::Control* target) {
    RedPointInfo* node = get_red_point_node(key);
    if (!node || !target) return;
    if (auto* dot = target->find_child_as<RedPoint>(RedPoint::NAME)) node->remove_watcher(dot);
    // The stored binding is cleared only if it belongs to this target, so unbinding an earlier
    // control leaves a later one bound. The dot remains a child of the target.
    if (node->parent.get() == target) {
        if (engine::Object* bound = node->red_point.get()) node->remove_watcher(bound);
        node->parent.reset();
        node->red_point.reset();
    }
}

}  // namespace game
