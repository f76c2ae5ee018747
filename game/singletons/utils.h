#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/variant.h"
#include "engine/math/color.h"
#include "engine/math/random.h"
#include "engine/math/vector2.h"
#include "game/effects/stat_reader.h"
#include "game/items/item_parent_data.h"
#include "game/singletons/service_access.h"
#include "game/zones/direction.h"

namespace game {

class RunData;
class TempStats;
class LinkedStats;

// Small shared functions: the full stat value, random choices, positions near the arena's
// edges, the physics frame unit, a deep merge of maps, colours and short number texts.
class Utils : public engine::Node, public StatReader {
public:
    static constexpr engine::Color GOLD_COLOR{0.0, 141 / 255.0, 217 / 255.0};
    static constexpr std::string_view GOLD_COIN_COLOR = "#F2D01D";
    static constexpr int EDGE_MAP_DIST = 64;  // pixels kept from the arena's edges
    static constexpr int TILE_SIZE = 64;

    Utils() : engine::Node("Utils") {}

    // Read from the project settings at start-up.
    int physics_fps = 60;
    int project_width = 1080;
    int project_height = 1920;
    // The element last chosen on a selection screen, so that the screen can focus it again.
    std::shared_ptr<ItemParentData> last_elt_selected;

    // ---- stats and units
    double get_stat(std::string_view stat_name) const override;
    double physics_one(double delta) const override { return physics_fps * delta; }

    // ---- random (the first two draw from the service's own generator)
    int64_t get_random_int(int64_t from, int64_t to) const;
    // A uniform element of a list; null for an empty one.
    template <class T>
    const T* get_rand_element(const std::vector<T>& list) const {
        return list.empty() ? nullptr : &list[own_rng().pick_index(list.size())];
    }
    // The first index whose running sum of weights exceeds a draw in [0, sum); 0 when none does.
    size_t get_rand_index(const std::vector<double>& weights) const;

    // ---- geometry
    static bool is_between(double number, double min_value, double max_value,
                           bool including = true);
    static bool vectors_approx_equal(engine::Vector2 a, engine::Vector2 b, double precision) {
        return a.distance_to(b) <= precision;
    }
    Direction get_direction_from_pos(engine::Vector2 pos, engine::Vector2 min_pos,
                                     engine::Vector2 max_pos, int distance) const;
    engine::Vector2 get_rand_pos_from_direction_at_distance(Direction direction,
                                                            engine::Vector2 min_pos,
                                                            engine::Vector2 max_pos,
                                                            int distance) const;
    engine::Vector2 get_rand_pos_from_direction_within_distance(Direction direction,
                                                                engine::Vector2 min_pos,
                                                                engine::Vector2 max_pos,
                                                                int distance) const;

    // ---- nodes
    // Detaches every child of `parent` and hands them over.
    static std::vector<std::unique_ptr<engine::Node>> remove_all_children(engine::Node& parent);

    // ---- maps and texts
    // A deep copy of `a` with every key of `b` laid over it; maps on both sides merge alike.
    static engine::Dictionary merge_dictionaries(const engine::Dictionary& a,
                                                 const engine::Dictionary& b);
    static std::string get_lang_key(std::string_view lang);
    // " - 76%" for the gold challenge's scaling; empty for none.
    static std::string get_enemy_scaling_text(double enemy_health, double enemy_damage,
                                              double enemy_speed, bool with_hyphen = true);
    std::string get_scaling_stat_text(std::string_view stat, double scaling = 1.0) const override;
    // Fills "{0}" with the count; with a count of 1, "times", "enemies" and "days" become singular.
    static std::string task_text_format(std::string tr_text, int64_t condition_num);
    // 9999, 10K, 999K, 1M, 1a ... 999j, then the number unchanged.
    static std::string formatCash(double n);
    static std::string get_currency_text(double origin_value);

protected:
    void _ready() override;

private:
    engine::RandomNumberGenerator& own_rng() const;
    engine::RandomNumberGenerator& shared_rng() const;

    CachedService<RunData> run_;
    CachedService<TempStats> temp_;
    CachedService<LinkedStats> linked_;
};

}  // namespace game
