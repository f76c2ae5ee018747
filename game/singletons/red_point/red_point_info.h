#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class Control;
}

namespace game {

class RedPoint;
class RedPointInfo;

// Something that shows a red-point count: told the key's node each time its count is set.
class RedPointWatcher {
public:
    virtual void on_num_modify_action(const RedPointInfo& info) = 0;

protected:
    ~RedPointWatcher() = default;
};

// One node of the red-point tree, owned by its parent (the tree's root by RedPointManager). A
// node with children keeps no count of its own: it shows the sum of its children's, recounted
// when one of them is set.
//
// Watchers are listed once each, in the order they came, and told in that order; a watcher is
// held by a weak handle to its object, so one that is freed without leaving is skipped and
// dropped.
class RedPointInfo {
public:
    explicit RedPointInfo(std::string part, RedPointInfo* up = nullptr)
        : key(std::move(part)), red_point_parent(up) {}
    RedPointInfo(const RedPointInfo&) = delete;
    RedPointInfo& operator=(const RedPointInfo&) = delete;

    // The node's own part of its path; `bind_detail` puts the full key here.
    std::string key;
    int64_t point_num = 0;
    RedPointInfo* red_point_parent = nullptr;
    std::map<std::string, std::unique_ptr<RedPointInfo>, std::less<>> child_nodes;
    // What `bind_detail` stored last: its extra key, the control and the dot it bound.
    std::string addition_key;
    engine::Handle<engine::Object> parent;
    engine::Handle<engine::Object> red_point;

    // The child of that path part, made when missing.
    RedPointInfo& child_or_add(std::string_view part);
    RedPointInfo* child(std::string_view part) const;

    // Sets the count and tells the watchers, also when it is unchanged; then the parent (one
    // level up only) takes the sum of its children and, when that differs from its count, tells
    // its own watchers once. False, with nothing changed, for a node with children.
    bool set_red_point_num(int64_t num);

    // Lists the watcher unless it is listed already; true when it was new.
    bool add_watcher(engine::Object* owner, RedPointWatcher* watcher);
    void remove_watcher(const engine::Object* owner);
    bool has_watcher(const engine::Object* owner) const;
    size_t watcher_count() const;
    // Tells every living watcher the current count.
    void notify();

private:
    void recount();

    struct Watcher {
        engine::Handle<engine::Object> owner;
        RedPointWatcher* watcher = nullptr;
    };
    std::vector<Watcher> watchers_;
};

}  // namespace game
