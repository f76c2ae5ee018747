// The run scene's arena and camera: the zone's copy sized by the run, the floor and its border,
// the bounds published in the zone service, and the camera's limits or fixed axes.
#include <algorithm>
#include <memory>

#include "engine/engine.h"
#include "engine/render/texture.h"
#include "engine/scene2d/sprite.h"
#include "game/global/my_tile_map.h"
#include "game/global/my_tile_map_limits.h"
#include "game/main/my_camera.h"
#include "game/main/run_scene.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/ui.h"
#include "game/singletons/utils.h"
#include "game/singletons/zone_service.h"

namespace game {

namespace {

constexpr int64_t EDGE_SIZE = 96;     // camera margin beyond the arena, pixels
constexpr int64_t MIN_MAP_SIZE = 12;  // tiles, the least arena width and height
// The camera area reaches this far below the arena, for the HUD at the bottom.
constexpr double CAMERA_BOTTOM_EXTRA = 320;

// A zone of its own for this wave, so that sizing it leaves the service's zone alone; its waves
// are the zone's own records, which nobody changes.
std::shared_ptr<ZoneData> copy_of(const ZoneData& zone) {
    auto copy = std::make_shared<ZoneData>();
    copy->my_id = zone.my_id;
    copy->unlocked_by_default = zone.unlocked_by_default;
    copy->name = zone.name;
    copy->icon = zone.icon;
    copy->width = zone.width;
    copy->height = zone.height;
    copy->waves_data = zone.waves_data;
    return copy;
}

// The zone's size in tiles scaled by 1 + map_size / 100, each way at least MIN_MAP_SIZE.
void size_arena(ZoneData& zone, double map_size) {
    const double coefficient = 1 + map_size / 100;
    const auto least = static_cast<double>(MIN_MAP_SIZE);
    zone.width =
        static_cast<int64_t>(std::max(least, static_cast<double>(zone.width) * coefficient));
    zone.height =
        static_cast<int64_t>(std::max(least, static_cast<double>(zone.height) * coefficient));
}

}  // namespace

void RunScene::build_arena() {
    auto* zones = service<ZoneService>(*this);
    const auto* run = service<RunData>(*this);
    engine::Log& log = engine_of(*this).log();
    const auto zone = zones && run ? zones->get_zone_data(run->current_zone) : nullptr;
    if (zone) {
        arena_ = copy_of(*zone);
    } else {
        log.error("run: no zone was set for the run; a default arena stands in");
        arena_ = std::make_shared<ZoneData>();
    }
    wave_data_ =
        zones && run ? zones->get_wave_data(run->current_zone, run->current_wave) : nullptr;
    if (!wave_data_) {
        log.error("run: the zone has no wave " + std::to_string(run ? run->current_wave : 0) +
                  "; a default wave stands in");
        wave_data_ = std::make_shared<WaveData>();
    }
    size_arena(*arena_, run ? rule_number(run->effects, rules::MAP_SIZE) : 0);
    floor_->init(*arena_);
    limits_->init(*arena_);
    // What the player sees of the ground is the zone's picture.
    floor_->hide();
    const auto tile = static_cast<double>(Utils::TILE_SIZE);
    const engine::Vector2 corner{static_cast<double>(arena_->width) * tile,
                                 static_cast<double>(arena_->height) * tile};
    if (zones) {
        zones->current_zone_max_position = corner;
        zones->current_camera_zone_max_position = corner + engine::Vector2{0, CAMERA_BOTTOM_EXTRA};
    }
    // The ground picture covers the arena, whatever its size.
    if (const auto& picture = map_->get_texture(); picture && picture->width() > 0) {
        map_->set_scale({corner.x / static_cast<double>(picture->width()),
                         corner.y / static_cast<double>(picture->height())});
    }
}

void RunScene::init_camera() {
    const auto* zones = service<ZoneService>(*this);
    const auto* ui = service<UI>(*this);
    if (!zones) return;
    const engine::Vector2 min = zones->current_camera_zone_min_position;
    const engine::Vector2 max = zones->current_camera_zone_max_position;
    const engine::Vector2 screen =
        ui ? ui->window_logic_size : engine::Vector2{UI::DEFAULT_WIDTH, UI::DEFAULT_HEIGHT};
    const double width = max.x - min.x;
    const double height = max.y - min.y;
    // Halves of the area measured from 0, not from its top-left corner.
    camera_->center_horizontal_pos = static_cast<int64_t>(width / 2);
    camera_->center_vertical_pos = static_cast<int64_t>(height / 2);
    const auto margin = static_cast<double>(EDGE_SIZE);
    if (width + 2 * margin <= screen.x) {
        camera_->center_horizontal = true;
    } else {
        camera_->limit_left = min.x - margin;
        camera_->limit_right = max.x + margin;
    }
    if (height + 2 * margin <= screen.y) {
        camera_->center_vertical = true;
    } else {
        camera_->limit_top = min.y - 2 * margin;
        camera_->limit_bottom = max.y + margin;
    }
}

}  // namespace game
