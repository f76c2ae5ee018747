/*
 * Loads the zone list from its configuration at start-up, then serves wave copies and random arena
 * points for the run in progress. The point methods read the arena's corners at the moment of the
 * call, so the corners must be set for the current wave before a point is drawn.
 */
#include "game/singletons/zone_service.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"

namespace game {

namespace {

// The range of one coordinate of a random arena point.
double draw_in_arena(engine::RandomNumberGenerator& rng, double min, double max, double edge) {
    // For an arena from 0 to 1000 and an edge of 64 the range is 64 to 936. At a width of 100 the
    // edges would cross, at 64 and 36, so the centre bounds take over and give 49 to 51. Taking
    // max / 2 as the centre relies on the arena starting at 0.
    const double from = std::min(min + edge, max / 2 - 1);
    const double to = std::max(max - edge, max / 2 + 1);
    return rng.randf_range(from, to);
}

// The centre of an area, moved inside the arena: below the lower bound it takes the lower
// bound, otherwise above the upper bound the upper one.
double area_centre(double wanted, double max, double edge, double half) {
    const double low = edge + half;
    const double high = max - edge - half;
    if (wanted < low) return low;
    if (wanted > high) return high;
    return wanted;
}

}  // namespace

void ZoneService::_ready() {
    engine::Engine& eng = engine_of(*this);
    std::shared_ptr<const engine::Variant> config;
    // The read's result is tested first, so the configuration is not dereferenced after a failed
    // read.
    if (eng.files().read_json(CONFIG_PATH, config) != engine::Error::OK ||
        !config->is_dictionary()) {
        eng.log().error("zone service: cannot read " + std::string(CONFIG_PATH));
        return;
    }
    engine::ResourceLoader& loader = eng.resources();
    for (const engine::Variant& path : config->get("zones").as_array()) {
        // An entry that does not load is skipped, so later zones move up and a place in this list
        // may differ from the place in the configuration.
        if (auto zone = loader.load_field_as<ZoneData>(path, "zone service zones")) {
            zones.push_back(std::move(zone));
        }
    }
    challenge_zone = loader.load_field_as<ZoneData>(config->get("challenge_zone"),
                                                    "zone service challenge_zone");
}

std::shared_ptr<ZoneData> ZoneService::get_zone_data(int64_t) const { return current_zone; }

std::shared_ptr<WaveData> ZoneService::get_wave_data(int64_t, int64_t index) const {
    if (!current_zone || index < 1 ||
        index > static_cast<int64_t>(current_zone->waves_data.size())) {
        return nullptr;
    }
    const WaveData& wave = *current_zone->waves_data[static_cast<size_t>(index - 1)];
    auto copy = std::make_shared<WaveData>();
    copy->wave_duration = wave.wave_duration;
    copy->max_enemies = wave.max_enemies;
    // Fields are copied one by one, so a field added to WaveData must be added here too, or
    // callers get its default.
    copy->groups_data = wave.groups_data;
    return copy;
}

engine::Vector2 ZoneService::get_rand_pos(int64_t edge) const {
    engine::RandomNumberGenerator& rng = engine_of(*this).rng();
    const auto e = static_cast<double>(edge);
    const double x =
        draw_in_arena(rng, current_zone_min_position.x, current_zone_max_position.x, e);
    const double y =
        draw_in_arena(rng, current_zone_min_position.y, current_zone_max_position.y, e);
    return {x, y};
}

engine::Vector2 ZoneService::get_rand_pos_in_area(engine::Vector2 base_pos, double area,
                                                  int64_t edge) const {
    engine::RandomNumberGenerator& rng = engine_of(*this).rng();
    const double half = area / 2;
    const auto e = static_cast<double>(edge);
    const double cx = area_centre(base_pos.x, current_zone_max_position.x, e, half);
    const double cy = area_centre(base_pos.y, current_zone_max_position.y, e, half);
    // With a base of 50, an area of 200, an edge of 64 and an arena 1000 wide, the centre moves to
    // 164 and x falls between 64 and 264.
    const double x = rng.randf_range(cx - half, cx + half);
    const double y = rng.randf_range(cy - half, cy + half);
    return {x, y};
}

}  // namespace game
