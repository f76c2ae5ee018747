/*
 * Advances through the textures by elapsed time, at most one picture per call, and counts down a
 * finite number of passes when the index wraps.
 */
#include "game/assets/ui_widget/atals_anim.h"

namespace game {

AtalsAnim::AtalsAnim(std::string name) : engine::TextureRect(std::move(name)) {}

void AtalsAnim::_process(double delta) {
    if (cycle_times == 0 || !is_visible_in_tree() || textures.empty()) return;
    timer_ += delta;
    if (timer_ <= frame_interval) return;
    timer_ = 0;
    set_texture(textures[index]);
    ++index;
    if (index >= textures.size()) {
        index = 0;
        if (cycle_times > 0) --cycle_times;
    }
}

}  // namespace game
