/*
 * Logs how far the container moved since the previous frame while a scroll is under way. The start
 * signal stores the current position as the baseline, each processed frame logs the difference and
 * renews the baseline, and the end signal stops the logging.
 */
#include "game/custom_components/casual_scroll_container.h"

#include "engine/core/number_format.h"
#include "engine/engine.h"
#include "engine/io/log.h"

namespace game {

casual_scroll_container::casual_scroll_container(std::string name)
    : engine::ScrollContainer(std::move(name)) {}

void casual_scroll_container::_ready() {
    // Decided once, here: a scroll mode changed later does not switch the axis that is measured.
    is_v_scroll_ = get_vertical_scroll_mode() != ScrollMode::DISABLED;
    scroll_started.connect(this, [this] {
        is_scrolling_ = true;
        last_scroll_ = is_v_scroll_ ? get_v_scroll() : get_h_scroll();
    });
    scroll_ended.connect(this, [this] { is_scrolling_ = false; });
    set_process(true);
}

void casual_scroll_container::_process(double /*delta*/) {
    if (!is_scrolling_) return;
    const double now = is_v_scroll_ ? get_v_scroll() : get_h_scroll();
    engine_of(*this).log().debug("delta_scroll : " + engine::format_number(now - last_scroll_));
    last_scroll_ = now;
}

}  // namespace game
