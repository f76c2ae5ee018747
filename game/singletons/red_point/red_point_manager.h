#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/core/node.h"
#include "game/singletons/red_point/red_point_info.h"

namespace engine {
class Control;
}

namespace game {

// The red points: small dots on the title screen's buttons saying that something waits behind
// them. A tree of counts keyed by comma-separated paths, built from the red-point table when the
// service starts; features set the counts of the leaves whenever their state may have changed,
// a parent shows the sum of its children, and the watchers of a key (dots, shaking widgets,
// screens) are told of every change. Counts are not stored: every feature sets its own again
// after a launch.
//
// It reads App's tables when it starts, so it starts after App.
class RedPointManager : public engine::Node {
public:
    static constexpr std::string_view MAIN_CHALLENGE_BUTTON = "main,challenge";
    static constexpr std::string_view MAIN_CHALLENGE_TOP = "main,challenge,top";
    static constexpr std::string_view MAIN_CHALLENGE_DAILY = "main,challenge,daily";
    static constexpr std::string_view MAIN_CHALLENGE_COMMON = "main,challenge,common";
    static constexpr std::string_view MAIN_FIRST_CHARGE_BUTTON = "main,first_charge";
    static constexpr std::string_view MAIN_BUTTON_SIGN_DAY = "main,sign_day";
    static constexpr std::string_view MAIN_BUTTON_PARTROL = "main,partrol";
    static constexpr std::string_view MAIN_CHARACTER_BUTTON = "main,character";
    static constexpr std::string_view MAIN_TALENT_BUTTON = "main,talent";
    static constexpr std::string_view MAIN_SHOP_BUTTON = "main,shop";
    static constexpr std::string_view MAIN_FUND_BUTTON = "main,fund";
    static constexpr std::string_view MAIN_SEVEN_DAY_BUTTON = "main,seven_day";
    static constexpr std::string_view MAIN_ZONE_REWARD = "main,zone_reward";
    static constexpr std::string_view MAIN_DAILY_PIECE = "main,daily_piece";
    // The key of the tree's root, which every path starts below.
    static constexpr std::string_view ROOT_KEY = "main";

    RedPointManager() : engine::Node("RedPointManager") {}

    // Sets the count of a leaf (a key with children is refused with the line "last root").
    // A key that is not in the tree changes nothing, here and below.
    void set_red_point_num(std::string_view key, int64_t num);
    // Changes the count by `num`, never below 0.
    void modify_red_point_num(std::string_view key, int64_t num);
    // The count becomes 1 with `show`, else 0.
    void trigger(bool show, std::string_view key, std::string_view addition_key = "");

    // Lists the watcher on the key unless it is listed already, then tells it the count at
    // once (also when it was listed). The watcher is an engine object: one freed without
    // leaving is skipped from then on.
    template <class W>
    void register_red_point(std::string_view key, W* watcher) {
        static_assert(std::is_base_of_v<engine::Object, W> && std::is_base_of_v<RedPointWatcher, W>,
                      "a red-point watcher is an engine object");
        register_watcher(key, watcher, watcher);
    }
    void unregister_red_point(std::string_view key, const engine::Object* watcher);
    void remove_red_point(std::string_view key, const engine::Object* watcher) {
        unregister_red_point(key, watcher);
    }

    // Gives `target` a dot that watches the key: its descendant named "RedPoint" when it has
    // one, else a new dot from the dot scene, put in its top right corner. A key that is not in
    // the tree binds nothing.
    void bind_detail(engine::Control* target, std::string_view key,
                     std::string_view addition_key = "");
    // The dot bound for `target` stops watching the key.
    void unbind_info(std::string_view key, engine::Control* target);

    // The node of a key: found only when every part of the path is found in order; else null.
    RedPointInfo* get_red_point_node(std::string_view key) const;
    const RedPointInfo& root() const { return root_; }

protected:
    void _ready() override;

private:
    // Follows the key's parts from the root, making the missing ones.
    void add_key(std::string_view key);
    void register_watcher(std::string_view key, engine::Object* owner, RedPointWatcher* watcher);
    void set_num(RedPointInfo& node, int64_t num);

    RedPointInfo root_{std::string(ROOT_KEY)};
};

}  // namespace game
