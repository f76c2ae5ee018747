#include "engine/ui/button.h"
#include "game/autoplay/choices.h"
#include "game/singletons/panel_tutorial.h"
#include "game/singletons/tutorial_manager.h"

namespace game {

engine::BaseButton* tutorial_tap(const TutorialManager& tutorials) {
    // The overlays are the service's children; the last added lies on top.
    const auto overlays = tutorials.get_children();
    for (auto it = overlays.rbegin(); it != overlays.rend(); ++it) {
        const auto* overlay = dynamic_cast<const PanelTutorial*>(*it);
        // An overlay still waiting to point (its touch mask up, or out of sight until its
        // signal) takes no tap yet.
        if (!overlay || !overlay->is_visible() || overlay->touch_mask()->is_visible() ||
            !overlay->delay_content()->is_visible())
            continue;
        return overlay->close_rect();
    }
    return nullptr;
}

}  // namespace game
