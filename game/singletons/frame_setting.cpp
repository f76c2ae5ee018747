/*
 * Caches a player's switch for the length of a frame.
 */
#include "game/singletons/frame_setting.h"

#include "engine/core/scene_tree.h"

namespace game {

bool FrameSetting::on(const engine::Node& from) const {
    const engine::SceneTree* tree = from.get_tree();
    // Both counters must match, since either can advance alone; outside a tree the setting is read
    // on every call.
    if (tree && tree->physics_frame_count() == physics_frame_ &&
        tree->idle_frame_count() == idle_frame_)
        return on_;
    const ProgressData* progress = progress_.get(from);
    // Without the progress service the switch counts as on.
    on_ = !progress || progress->settings.get(key_, true).to_bool();
    if (tree) {
        physics_frame_ = tree->physics_frame_count();
        idle_frame_ = tree->idle_frame_count();
    }
    return on_;
}

}  // namespace game
